#include "items/gui/item_picker.h"

#include <QFrame>

#include "items/item_editor_layout.h"
#include "items/item_slot.h"
#include "items/item_table.h"
#include "items/lists/gui/category_fill.h"
#include "items/tree/alpha_tree.h"
#include "items/tree/gui/alpha_tree_fill.h"
#include "platform/gui/controls/option_button.h"
#include "platform/gui/controls/sorted_list.h"
#include "platform/gui/controls/tab_strip.h"
#include "platform/gui/controls/tree_view.h"

namespace layout = qor::item_editor_layout;

namespace qor {

namespace {
// The ItemNumber carried by the list's selected entry, or 0 when no entry
// is selected or its number names no item.
int selectedItemNumber(const platform::SortedList& list) {
    const int selected = list.listIndex();
    const int n = selected < 0 ? 0 : list.itemData(selected);
    return n >= 1 && n <= ItemCount ? n : 0;
}
}  // namespace

ItemPicker::ItemPicker(QWidget* form) {
    tabStrip_ = new platform::TabStrip(form);
    tabStrip_->setGeometry(layout::PickerLeft, layout::PickerTop, layout::PickerWidth, layout::TabStripHeight);
    for (int t = 0; t < CategoryTabCount; ++t) tabStrip_->addTab(CategoryTabCaption(static_cast<CategoryTab>(t)));
    tabStrip_->hide();

    for (int t = 0; t < CategoryTabCount; ++t) {
        frames_[t] = new QFrame(form);
        const auto tab = static_cast<CategoryTab>(t);
        buildOptions(tab, tab == CategoryTab::Weapons ? WeaponOptions
                          : tab == CategoryTab::Armor ? ArmorOptions
                                                      : ItemOptions);
    }

    list_ = new platform::SortedList(form);
    list_->setGeometry(layout::PickerLeft, layout::ListTop, layout::PickerWidth, layout::ListHeight);
    list_->hide();

    tree_ = new platform::TreeView(form);
    tree_->setGeometry(layout::PickerLeft, layout::PickerTop, layout::PickerWidth, layout::TreeHeight);
    tree_->hide();

    connect(tabStrip_, &platform::TabStrip::Click, this, [this] {
        int index = tabStrip_->selectedIndex();
        tabStripClick(index);
    });
    connect(list_, &platform::SortedList::Click, this, &ItemPicker::listClicked);
    connect(list_, &platform::SortedList::DblClick, this, &ItemPicker::listDoubleClicked);
    connect(list_, &platform::SortedList::MouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int y) { Q_EMIT pressed(y); });
    connect(list_, &platform::SortedList::MouseMove, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, int, int y) { Q_EMIT moved(y); });
    connect(tree_, &platform::TreeView::MouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { treePressed(x, y); });
    connect(tree_, &platform::TreeView::MouseMove, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, int, int y) { Q_EMIT moved(y); });
    connect(tree_, &platform::TreeView::DblClick, this, &ItemPicker::treeDoubleClicked);
    connect(tree_, &platform::TreeView::Expand, this,
            [this](QTreeWidgetItem* node) { treeExpanded(platform::TreeView::nodeIndex(node)); });
}

// The options stand in columns over the tab strip's page, option 0 first.
// Each keeps its access key, also a letter that a button below shows too
// ("&Close Range " and "&Cancel"): such a key presses neither, each press
// moves the focus on to the other one, and an option that receives it is
// selected and lists its items.
void ItemPicker::buildOptions(CategoryTab tab, int count) {
    QFrame* frame = frames_[int(tab)];
    const QRect page = tabStrip_->pageArea();
    frame->setGeometry(page);
    frame->setFrameShape(QFrame::NoFrame);
    const QList<CategoryOption> captions = CategoryOptions(tab);
    const int columns = count <= 6 ? 2 : 3;
    const int rows = (count + columns - 1) / columns;
    const int columnWidth = page.width() / columns;
    for (int k = 0; k < count; ++k) {
        const QString caption = k < captions.size() ? captions.at(k).caption : QString();
        auto* button = new platform::OptionButton(caption, frame);
        button->setGeometry(4 + (k / rows) * columnWidth, 1 + (k % rows) * layout::OptionRowHeight, columnWidth - 4,
                            layout::OptionRowHeight);
        connect(button, &platform::OptionButton::GotFocus, this, [this, tab, k] { optionGotFocus(tab, k); });
        switch (tab) {
        case CategoryTab::Weapons: weapons_[k] = button; break;
        case CategoryTab::Armor: armor_[k] = button; break;
        case CategoryTab::TabItems: items_[k] = button; break;
        }
    }
    option(tab, 0)->setChecked(true);
    frame->setEnabled(false);
    frame->hide();
}

platform::OptionButton* ItemPicker::option(CategoryTab tab, int k) const {
    switch (tab) {
    case CategoryTab::Weapons: return k >= 0 && k < WeaponOptions ? weapons_[k] : nullptr;
    case CategoryTab::Armor: return k >= 0 && k < ArmorOptions ? armor_[k] : nullptr;
    case CategoryTab::TabItems: return k >= 0 && k < ItemOptions ? items_[k] : nullptr;
    }
    return nullptr;
}

void ItemPicker::setHeights(int treeHeight, int listHeight) {
    tree_->resize(tree_->width(), treeHeight);
    list_->resize(list_->width(), listHeight);
}

bool ItemPicker::branchPending(int nodeIndex) const {
    return nodeIndex >= 0 && nodeIndex < BranchFlags && branchPending_[nodeIndex];
}

void ItemPicker::markBranchesPending() {
    for (int n = 1; n <= branchCount_ && n < BranchFlags; ++n) branchPending_[n] = true;
}

void ItemPicker::addRootNode() { tree_->add(RootNodeKey(), RootNodeText()); }

void ItemPicker::buildBranches() { AddBranchesAndFirstLeaves(*tree_); }

// As its last step the builder marks the branch as built, so that a later
// expansion adds nothing.
void ItemPicker::buildLeaves(int nodeIndex) {
    if (BranchOfNodeIndex(nodeIndex) < 0) return;
    AddRemainingLeaves(*tree_, nodeIndex);
    branchPending_[nodeIndex] = false;
}

void ItemPicker::display(bool alphabetically) {
    if (alphabetically) {
        tree_->show();
        tree_->setHideSelection(false);
        list_->hide();
        tabStrip_->hide();
        tabStrip_->setEnabled(false);
        for (QFrame* f : frames_) {
            f->setEnabled(false);
            f->hide();
        }
        return;
    }
    list_->show();
    tree_->hide();
    QFrame* weapons = frame(CategoryTab::Weapons);
    weapons->setEnabled(true);
    weapons->show();
    for (QFrame* f : {frame(CategoryTab::Armor), frame(CategoryTab::TabItems)}) {
        f->setEnabled(false);
        f->hide();
    }
    tabStrip_->show();
    tabStrip_->setEnabled(true);
    weapons_[0]->setFocusByCode();
    int index = 0;
    tabStripClick(index);
}

void ItemPicker::tabStripClick(int& index) {
    // Every step goes on after a failure, with Index 1.
    if (index == 0) {
        index = tabStrip_->selectedIndex();
        if (index < 1) index = 1;
    }
    for (QFrame* f : frames_) {
        f->setEnabled(false);
        f->hide();
    }
    tabStrip_->raise();
    if (index < 1 || index > CategoryTabCount) return;
    const auto tab = static_cast<CategoryTab>(index - 1);
    QFrame* chosen = frame(tab);
    chosen->raise();
    chosen->setEnabled(true);
    chosen->show();
    if (!option(tab, 0)->setFocusByCode()) index = 1;
}

void ItemPicker::optionGotFocus(CategoryTab tab, int index) {
    // The frame describes an entry of the list that is going.
    Q_EMIT listRefilling();
    list_->clear();
    option(tab, index)->setChecked(true);
    const QList<CategoryOption> all = CategoryOptions(tab);
    if (index < 0 || index >= all.size()) return;
    for (CategoryFiller filler : all.at(index).fillers) AddCategoryEntries(*list_, filler);
}

void ItemPicker::listClicked() {
    const int n = selectedItemNumber(*list_);
    if (n == 0) return;
    Q_EMIT itemPointed(ItemGroup(ItemTable[n]), ItemSubGroup(ItemTable[n]), n);
}

// A double-click with no entry selected (on the empty part of the list)
// places nothing.
void ItemPicker::listDoubleClicked() {
    const int n = selectedItemNumber(*list_);
    if (n == 0) return;
    Q_EMIT itemChosen(list_->listText(list_->listIndex()), ItemDigits(ItemTable[n]));
}

void ItemPicker::treePressed(int x, int y) {
    Q_EMIT pressed(y);
    platform::TreeView::Node* node = tree_->hitTest(QPoint(x, y));
    if (!node) return;
    tree_->setSelectedNode(node);
    const QString key = platform::TreeView::nodeKey(node);
    if (key.isEmpty() || !key.at(0).isDigit()) return;
    Q_EMIT itemPointed(ItemGroup(key), ItemSubGroup(key), ItemNumber(key));
}

// The test lets through every key that begins below "G": the leaves (a
// digit first) and, of the grouped tree's nodes, the armour group "A",
// whose tag is no item's digits and is never written; the root "R", the
// branches "a0.." and every other group or category key do not pass.
void ItemPicker::treeDoubleClicked() {
    platform::TreeView::Node* node = tree_->selectedNode();
    if (!node) return;
    const QString key = platform::TreeView::nodeKey(node);
    if (key.isEmpty() || key.at(0) >= QLatin1Char('G')) return;
    Q_EMIT itemChosen(platform::TreeView::nodeText(node), key);
}

// Only the twelve branches have builders; the root and any other index
// (there is none in this tree) do nothing.
void ItemPicker::treeExpanded(int nodeIndex) {
    if (!branchPending(nodeIndex)) return;
    buildLeaves(nodeIndex);
}

}  // namespace qor

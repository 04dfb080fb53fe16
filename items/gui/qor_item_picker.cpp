// The item picker of the item editor: the tree, the tab strip with its
// three frames of category options, and the sorted list.
#include <QFrame>
#include <QGroupBox>

#include "items/gui/item_editor_layout.h"
#include "items/item_slot.h"
#include "items/item_table.h"
#include "items/gui/qor_item.h"
#include "platform/gui/controls/option_button.h"
#include "platform/gui/controls/sorted_list.h"
#include "platform/gui/controls/tab_strip.h"
#include "platform/gui/controls/tree_view.h"
#include "settings/settings_values.h"

namespace layout = qor::item_editor_layout;
using qor::CategoryTab;

void Qor_item::buildPicker() {
    ItemTabStrip = new platform::TabStrip(this);
    ItemTabStrip->setGeometry(layout::PickerLeft, layout::PickerTop, layout::PickerWidth, layout::TabStripHeight);
    for (int t = 0; t < qor::CategoryTabCount; ++t)
        ItemTabStrip->addTab(qor::CategoryTabCaption(static_cast<CategoryTab>(t)));
    ItemTabStrip->hide();

    fr_Weapon = new QFrame(this);
    buildOptions(fr_Weapon, Weapons, WeaponOptions, CategoryTab::Weapons);
    fr_Armor = new QFrame(this);
    buildOptions(fr_Armor, Armor, ArmorOptions, CategoryTab::Armor);
    fr_Item = new QFrame(this);
    buildOptions(fr_Item, TabItems, ItemOptions, CategoryTab::TabItems);

    ItemListBox = new platform::SortedList(this);
    ItemListBox->setGeometry(layout::PickerLeft, layout::ListTop, layout::PickerWidth, layout::ListHeight);
    ItemListBox->hide();

    ItemList = new platform::TreeView(this);
    ItemList->setGeometry(layout::PickerLeft, layout::PickerTop, layout::PickerWidth, layout::TreeHeight);
    ItemList->hide();

    connect(ItemTabStrip, &platform::TabStrip::Click, this, [this] {
        int index = ItemTabStrip->selectedIndex();
        Tabstripclick(index);
    });
    connect(ItemListBox, &platform::SortedList::Click, this, &Qor_item::ItemListBox_Click);
    connect(ItemListBox, &platform::SortedList::DblClick, this, &Qor_item::ItemListBox_DblClick);
    connect(ItemListBox, &platform::SortedList::MouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int, int y) { PressY = y; });
    connect(ItemListBox, &platform::SortedList::MouseMove, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, int, int y) { HideInfoOnMove(y); });
    connect(ItemList, &platform::TreeView::MouseDown, this,
            [this](Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) { ItemList_MouseDown(x, y); });
    connect(ItemList, &platform::TreeView::MouseMove, this,
            [this](Qt::MouseButtons, Qt::KeyboardModifiers, int, int y) { HideInfoOnMove(y); });
    connect(ItemList, &platform::TreeView::DblClick, this, &Qor_item::ItemList_DblClick);
    connect(ItemList, &platform::TreeView::Expand, this,
            [this](QTreeWidgetItem* node) { ItemList_Expand(platform::TreeView::nodeIndex(node)); });
}

// The options stand in columns over the tab strip's page, option 0 first.
// Each keeps its access key, also a letter that a button below shows too
// ("&Close Range " and "&Cancel"): such a key presses neither, each press
// moves the focus on to the other one, and an option that receives it is
// selected and lists its items.
void Qor_item::buildOptions(QFrame* frame, platform::OptionButton** options, int count, CategoryTab tab) {
    const QRect page = ItemTabStrip->pageArea();
    frame->setGeometry(page);
    frame->setFrameShape(QFrame::NoFrame);
    const QList<qor::CategoryOption> captions = qor::CategoryOptions(tab);
    const int columns = count <= 6 ? 2 : 3;
    const int rows = (count + columns - 1) / columns;
    const int columnWidth = page.width() / columns;
    for (int k = 0; k < count; ++k) {
        const QString caption = k < captions.size() ? captions.at(k).caption : QString();
        options[k] = new platform::OptionButton(caption, frame);
        options[k]->setGeometry(4 + (k / rows) * columnWidth, 1 + (k % rows) * layout::OptionRowHeight,
                                columnWidth - 4, layout::OptionRowHeight);
        connect(options[k], &platform::OptionButton::GotFocus, this, [this, tab, k] { Option_GotFocus(tab, k); });
    }
    options[0]->setChecked(true);
    frame->setEnabled(false);
    frame->hide();
}

void Qor_item::DisplayItems() {
    if (qor::SortAlphabetically) {
        ItemList->show();
        ItemList->setHideSelection(false);
        ItemListBox->hide();
        ItemTabStrip->hide();
        ItemTabStrip->setEnabled(false);
        for (QFrame* f : {fr_Weapon, fr_Armor, fr_Item}) {
            f->setEnabled(false);
            f->hide();
        }
        return;
    }
    ItemListBox->show();
    ItemList->hide();
    fr_Weapon->setEnabled(true);
    fr_Weapon->show();
    for (QFrame* f : {fr_Armor, fr_Item}) {
        f->setEnabled(false);
        f->hide();
    }
    ItemTabStrip->show();
    ItemTabStrip->setEnabled(true);
    Weapons[0]->setFocusByCode();
    int index = 0;
    Tabstripclick(index);
}

void Qor_item::Tabstripclick(int& Index) {
    // Every step goes on after a failure, with Index 1.
    if (Index == 0) {
        Index = ItemTabStrip->selectedIndex();
        if (Index < 1) Index = 1;
    }
    for (QFrame* f : {fr_Weapon, fr_Armor, fr_Item}) {
        f->setEnabled(false);
        f->hide();
    }
    ItemTabStrip->raise();
    QFrame* frame = nullptr;
    platform::OptionButton* first = nullptr;
    switch (Index) {
    case 1: frame = fr_Weapon; first = Weapons[0]; break;
    case 2: frame = fr_Armor; first = Armor[0]; break;
    case 3: frame = fr_Item; first = TabItems[0]; break;
    default: return;
    }
    frame->raise();
    frame->setEnabled(true);
    frame->show();
    if (!first->setFocusByCode()) Index = 1;
}

void Qor_item::Option_GotFocus(CategoryTab tab, int index) {
    // The frame describes an entry of the list that is going.
    ItemFrame->hide();
    ItemListBox->clear();
    platform::OptionButton* const* options =
        tab == CategoryTab::Weapons ? Weapons : tab == CategoryTab::Armor ? Armor : TabItems;
    options[index]->setChecked(true);
    const QList<qor::CategoryOption> all = qor::CategoryOptions(tab);
    if (index < 0 || index >= all.size()) return;
    for (qor::CategoryFiller filler : all.at(index).fillers) CallFiller(filler);
}

namespace {
// The ItemNumber carried by the list's selected entry, or 0 when no entry
// is selected or its number names no item.
int selectedItemNumber(const platform::SortedList& list) {
    const int selected = list.listIndex();
    const int n = selected < 0 ? 0 : list.itemData(selected);
    return n >= 1 && n <= qor::ItemCount ? n : 0;
}
}  // namespace

void Qor_item::ItemListBox_Click() {
    const int n = selectedItemNumber(*ItemListBox);
    if (n == 0) return;
    const int group = qor::ItemGroup(qor::ItemTable[n]);
    const int sub = qor::ItemSubGroup(qor::ItemTable[n]);
    if (ScenarioOpen) ClickShowInfo(group, sub, n);
}

// A double-click with no entry selected (on the empty part of the list)
// places nothing.
void Qor_item::ItemListBox_DblClick() {
    const int n = selectedItemNumber(*ItemListBox);
    if (n == 0) return;
    PlaceItem(ItemListBox->listText(ItemListBox->listIndex()), qor::ItemDigits(qor::ItemTable[n]));
}

void Qor_item::ItemList_MouseDown(int x, int y) {
    PressY = y;
    platform::TreeView::Node* node = ItemList->hitTest(QPoint(x, y));
    if (!node) return;
    ItemList->setSelectedNode(node);
    const QString key = platform::TreeView::nodeKey(node);
    if (key.isEmpty() || !key.at(0).isDigit()) return;
    const int number = qor::ItemNumber(key);
    const int group = qor::ItemGroup(key);
    const int sub = qor::ItemSubGroup(key);
    if (ScenarioOpen) ClickShowInfo(group, sub, number);
}

// The test lets through every key that begins below "G": the leaves (a
// digit first) and, of the grouped tree's nodes, the armour group "A",
// whose tag is no item's digits and is never written; the root "R", the
// branches "a0.." and every other group or category key do not pass.
void Qor_item::ItemList_DblClick() {
    platform::TreeView::Node* node = ItemList->selectedNode();
    if (!node) return;
    const QString key = platform::TreeView::nodeKey(node);
    if (key.isEmpty() || key.at(0) >= QLatin1Char('G')) return;
    PlaceItem(platform::TreeView::nodeText(node), key);
}

// Only the twelve branches have builders; the root and any other index
// (there is none in this tree) do nothing.
void Qor_item::ItemList_Expand(int nodeIndex) {
    if (nodeIndex < 0 || nodeIndex > 15 || !BranchPending[nodeIndex]) return;
    CallLeafBuilder(nodeIndex);
}

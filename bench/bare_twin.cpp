/*
 * Copies the look of an open window into a flat recipe and builds plain Qt windows from it.
 * CaptureTwin walks the child widgets depth first and appends one TwinPart for each, linked to its
 * container by index; BuildTwin goes through that list once, in order, creating each control under
 * the one already made for its parent. Both directions therefore rest on a parent standing before
 * its children in the list. Pictures are held either as pixmaps or as file paths that are read
 * again at each build.
 */
#include "bench/bare_twin.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTreeWidget>

#include "shell/gui/picture_box.h"

namespace bench {

namespace {

// Paints the background by hand under the child controls. With a null pixmap it paints nothing,
// leaving what Qt filled in from the palette.
class TwinWindow : public QWidget {
public:
    TwinWindow(const QPixmap& background, bool tiled) : background_(background), tiled_(tiled) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (background_.isNull()) return;
        QPainter p(this);
        if (tiled_)
            p.drawTiledPixmap(rect(), background_);
        else
            p.drawPixmap(0, 0, background_);
    }

private:
    QPixmap background_;
    bool tiled_;
};

// A picture drawn to the size of the control, as a plain program draws it:
// straight from the picture in every paint, without smoothing (as the
// program's picture boxes scale).
class TwinPicture : public QWidget {
public:
    TwinPicture(const QPixmap& picture, QWidget* parent) : QWidget(parent), picture_(picture) {}

protected:
    void paintEvent(QPaintEvent*) override {
        if (picture_.isNull()) return;
        QPainter p(this);
        p.drawPixmap(rect(), picture_);
    }

private:
    QPixmap picture_;
};

// Copies column 0 of an item and, recursively, the children it has at this moment. A branch whose
// leaves are added only on expansion keeps just those present, plus its expander flag.
TwinEntry entryOf(const QTreeWidgetItem* item) {
    TwinEntry e;
    e.text = item->text(0);
    e.icon = item->icon(0);
    e.expanded = item->isExpanded();
    e.expander = item->childIndicatorPolicy() == QTreeWidgetItem::ShowIndicator;
    for (int i = 0; i < item->childCount(); ++i) e.children.append(entryOf(item->child(i)));
    return e;
}

// Records one widget, then its children if it is a container. The type tests run from special to
// general: labels, lists and trees are QFrames as well, so the QFrame test must come after them or
// they would be taken for empty frames.
void capture(QWidget* w, int parent, const PictureFileOf& fileOf, TwinRecipe& recipe) {
    TwinPart part;
    part.parent = parent;
    part.geometry = w->geometry();
    // isHidden() tells whether the widget itself is hidden. isVisible() would also be false for a
    // child whose container is hidden, and the twin would then hide both.
    part.visible = !w->isHidden();
    part.enabled = w->isEnabled();
    // Only a font or palette set on the widget itself is recorded; an inherited one stays unset,
    // so the twin's control inherits in its turn.
    if (w->testAttribute(Qt::WA_SetFont)) part.font = w->font();
    if (w->testAttribute(Qt::WA_SetPalette)) part.palette = w->palette();
    part.autoFill = w->autoFillBackground();
    part.styleSheet = w->styleSheet();
    bool descend = false;

    if (auto* box = qobject_cast<qor::PictureBox*>(w)) {
        // A stretched picture is drawn to the box's size; one at its own
        // size is a label's picture.
        part.kind = box->stretch() ? TwinPart::Picture : TwinPart::Label;
        part.picture = box->picture();

    } else if (auto* label = qobject_cast<QLabel*>(w)) {
        part.kind = TwinPart::Label;
        part.text = label->text();
        part.picture = label->pixmap();
        part.scaled = label->hasScaledContents();
        part.alignment = label->alignment();
        part.wordWrap = label->wordWrap();
    } else if (auto* radio = qobject_cast<QRadioButton*>(w)) {
        part.kind = TwinPart::RadioButton;
        part.text = radio->text();
        part.checked = radio->isChecked();
    } else if (auto* check = qobject_cast<QCheckBox*>(w)) {
        part.kind = TwinPart::CheckBox;
        part.text = check->text();
        part.checked = check->isChecked();
    } else if (auto* button = qobject_cast<QPushButton*>(w)) {
        part.kind = TwinPart::PushButton;
        part.text = button->text();
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        part.kind = TwinPart::LineEdit;
        part.text = edit->text();
        part.alignment = edit->alignment();
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        part.kind = TwinPart::ListBox;
        for (int i = 0; i < list->count(); ++i)
            part.entries.append(TwinEntry{list->item(i)->text(), list->item(i)->icon(), false, false, {}});
        part.current = list->currentRow();
    } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
        part.kind = TwinPart::Tree;
        for (int i = 0; i < tree->topLevelItemCount(); ++i) part.entries.append(entryOf(tree->topLevelItem(i)));
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        part.kind = TwinPart::ComboBox;
        for (int i = 0; i < combo->count(); ++i)
            part.entries.append(TwinEntry{combo->itemText(i), combo->itemIcon(i), false, false, {}});
        part.current = combo->currentIndex();
    } else if (auto* bar = qobject_cast<QTabBar*>(w)) {
        part.kind = TwinPart::TabBar;
        for (int i = 0; i < bar->count(); ++i) part.entries.append(TwinEntry{bar->tabText(i), {}, false, false, {}});
        part.current = bar->currentIndex();
    } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
        part.kind = TwinPart::GroupBox;
        part.text = group->title();
        descend = true;
    } else if (qobject_cast<QFrame*>(w)) {
        part.kind = TwinPart::Frame;
        descend = true;
    } else {
        part.kind = TwinPart::Plain;
        descend = true;
    }
    // Read from its file by the twin too, as the window reads it.
    if ((part.kind == TwinPart::Label || part.kind == TwinPart::Picture) && fileOf) {
        part.pictureFile = fileOf(w);
        // Dropping the pixmap leaves a part with one source for its picture, so DescribeRecipe can
        // add pixmaps and files without counting a part twice.
        if (!part.pictureFile.isEmpty()) part.picture = QPixmap();
    }
    recipe.parts.append(part);
    // List, tree, combo and similar controls stop here: Qt makes their viewports, scroll bars and
    // popups itself when the twin's control is constructed, and capturing them would double them.
    if (!descend) return;
    // The index is taken after the append and before any child is added. A group box stored at
    // index 4 gives its direct children parent 4, and they follow from index 5 on. An index stays
    // valid when the list grows, where a reference to the part might not.
    const int me = static_cast<int>(recipe.parts.size()) - 1;
    for (QWidget* child : w->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) capture(child, me, fileOf, recipe);
}

// Builds an item with all its descendants but leaves it collapsed, because an item has no expanded
// state until it belongs to a tree widget; expand() sets that afterwards.
QTreeWidgetItem* treeItem(const TwinEntry& e) {
    auto* item = new QTreeWidgetItem(QStringList{e.text});
    if (!e.icon.isNull()) item->setIcon(0, e.icon);
    if (e.expander) item->setChildIndicatorPolicy(QTreeWidgetItem::ShowIndicator);
    for (const TwinEntry& c : e.children) item->addChild(treeItem(c));
    return item;
}

// Walks the items and their entries side by side, stopping at the shorter of the two.
void expand(QTreeWidgetItem* item, const TwinEntry& e) {
    if (e.expanded) item->setExpanded(true);
    for (int i = 0; i < item->childCount() && i < e.children.size(); ++i) expand(item->child(i), e.children.at(i));
}

// Creates the control for one part under the given parent, then applies what all kinds share.
// Fonts, palettes and style sheets are touched only where the recipe has them, so the other
// controls keep Qt's defaults.
QWidget* build(const TwinPart& part, QWidget* parent) {
    QWidget* w = nullptr;
    switch (part.kind) {
    case TwinPart::Plain: w = new QWidget(parent); break;
    case TwinPart::Frame: w = new QFrame(parent); break;
    case TwinPart::GroupBox: w = new QGroupBox(part.text, parent); break;
    case TwinPart::Label: {
        auto* l = new QLabel(part.text, parent);
        // Read anew, as a file may change between two openings: past
        // QPixmap's own cache of files.
        if (!part.pictureFile.isEmpty())
            l->setPixmap(QPixmap::fromImage(QImage(part.pictureFile)));
        else if (!part.picture.isNull())
            l->setPixmap(part.picture);
        l->setScaledContents(part.scaled);
        // Zero means that no alignment was recorded, as for a part taken from a PictureBox; the
        // label then keeps its default.
        if (part.alignment) l->setAlignment(part.alignment);
        l->setWordWrap(part.wordWrap);
        w = l;
        break;
    }
    case TwinPart::Picture:
        w = new TwinPicture(part.pictureFile.isEmpty() ? part.picture : QPixmap::fromImage(QImage(part.pictureFile)),
                            parent);
        break;
    case TwinPart::PushButton: w = new QPushButton(part.text, parent); break;
    case TwinPart::RadioButton: {
        auto* r = new QRadioButton(part.text, parent);
        // Radio buttons under one parent otherwise clear each other when checked. Switched off,
        // each holds exactly the state captured for it.
        r->setAutoExclusive(false);
        r->setChecked(part.checked);
        w = r;
        break;
    }
    case TwinPart::CheckBox: {
        auto* c = new QCheckBox(part.text, parent);
        c->setChecked(part.checked);
        w = c;
        break;
    }
    case TwinPart::LineEdit: {
        auto* e = new QLineEdit(part.text, parent);
        if (part.alignment) e->setAlignment(part.alignment);
        w = e;
        break;
    }
    case TwinPart::ListBox: {
        auto* l = new QListWidget(parent);
        for (const TwinEntry& e : part.entries) l->addItem(new QListWidgetItem(e.icon, e.text));
        if (part.current >= 0) l->setCurrentRow(part.current);
        w = l;
        break;
    }
    case TwinPart::ComboBox: {
        auto* c = new QComboBox(parent);
        for (const TwinEntry& e : part.entries) c->addItem(e.icon, e.text);
        if (part.current >= 0) c->setCurrentIndex(part.current);
        w = c;
        break;
    }
    case TwinPart::Tree: {
        auto* t = new QTreeWidget(parent);
        t->setHeaderHidden(true);
        for (const TwinEntry& e : part.entries) t->addTopLevelItem(treeItem(e));
        // Only now, with every item in the tree, does expanding take effect. Top-level items were
        // added in the order of the entries, so the same i fits both.
        for (int i = 0; i < t->topLevelItemCount(); ++i) expand(t->topLevelItem(i), part.entries.at(i));
        w = t;
        break;
    }
    case TwinPart::TabBar: {
        auto* b = new QTabBar(parent);
        for (const TwinEntry& e : part.entries) b->addTab(e.text);
        if (part.current >= 0) b->setCurrentIndex(part.current);
        w = b;
        break;
    }
    }
    // Geometry is relative to the parent widget, so it holds as captured because the part sits
    // under the twin of the same container.
    w->setGeometry(part.geometry);
    if (part.font) w->setFont(*part.font);
    if (part.palette) w->setPalette(*part.palette);
    if (part.autoFill) w->setAutoFillBackground(true);
    if (!part.styleSheet.isEmpty()) w->setStyleSheet(part.styleSheet);
    if (!part.enabled) w->setEnabled(false);
    // Showing the window later also shows its children, except those hidden explicitly as here.
    if (!part.visible) w->hide();
    return w;
}

}  // namespace

// The window itself gets no part: its direct children carry parent -1. Background and tiling stay
// at their defaults, since a picture painted by the window can't be read from its widgets; the
// caller fills them in.
TwinRecipe CaptureTwin(QWidget* window, const PictureFileOf& fileOf) {
    TwinRecipe recipe;
    recipe.title = window->windowTitle();
    recipe.size = window->size();
    if (window->testAttribute(Qt::WA_SetPalette)) recipe.palette = window->palette();
    for (QWidget* child : window->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (!child->isWindow()) capture(child, -1, fileOf, recipe);
    return recipe;
}

// The caller owns the window returned, and deleting it deletes all the controls, which are its
// descendants.
QWidget* BuildTwin(const TwinRecipe& recipe) {
    auto* window = new TwinWindow(recipe.background, recipe.tiled);
    window->setWindowTitle(recipe.title);
    if (recipe.palette) window->setPalette(*recipe.palette);
    QList<QWidget*> made;
    made.reserve(recipe.parts.size());
    // made runs parallel to recipe.parts, so a part's parent index finds its container directly;
    // at() needs that index to be lower than the part's own.
    for (const TwinPart& part : recipe.parts) made.append(build(part, part.parent < 0 ? window : made.at(part.parent)));
    window->resize(recipe.size);
    return window;
}

QString DescribeRecipe(const TwinRecipe& recipe) {
    int entries = 0;
    int pictures = 0;
    int files = 0;
    for (const TwinPart& p : recipe.parts) {
        // Counts top-level entries only: a tree with one root and twelve branches adds 1.
        entries += static_cast<int>(p.entries.size());
        if (!p.picture.isNull()) ++pictures;
        if (!p.pictureFile.isEmpty()) ++files;
    }
    return QStringLiteral("%1 controls, %2 entries, %3 pictures (%4 read from files at each opening)")
        .arg(recipe.parts.size())
        .arg(entries)
        .arg(pictures + files + (recipe.background.isNull() ? 0 : 1))
        .arg(files);
}

}  // namespace bench

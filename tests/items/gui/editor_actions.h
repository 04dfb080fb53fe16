#pragma once
// What a user does in the item editor, as mouse clicks and keys.
#include <QLabel>
#include <QGroupBox>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

#include "items/gui/qor_item.h"
#include "platform/gui/controls/option_button.h"
#include "platform/gui/controls/sorted_list.h"
#include "platform/gui/controls/tab_strip.h"
#include "platform/gui/controls/tree_view.h"

namespace actions {
// A move as the window system reports it: to the window, which hands it to
// the widget under the pointer (a move of the cursor alone raises none
// on the offscreen platform).
inline void moveMouse(QWidget* widget, QPoint pos) {
    QWidget* top = widget->window();
    QTest::mouseMove(top->windowHandle(), widget->mapTo(top, pos));
}

inline void clickSlotName(Qor_item* editor, int slot) {
    QTest::mouseClick(editor->ItemText(slot), Qt::LeftButton, {}, QPoint(5, 5));
}

inline void clickTab(Qor_item* editor, int tab) {
    QTabBar* bar = editor->ItemTabStrip()->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab - 1).center());
}

inline platform::OptionButton* option(Qor_item* editor, int tab, int index) {
    return tab == 1 ? editor->Weapons(index) : tab == 2 ? editor->Armor(index) : editor->TabItems(index);
}

// The tab, then the option within it.
inline void chooseOption(Qor_item* editor, int tab, int index) {
    if (editor->ItemTabStrip()->selectedIndex() != tab) clickTab(editor, tab);
    QTest::mouseClick(option(editor, tab, index), Qt::LeftButton, {}, QPoint(6, 8));
}

inline int rowOfItem(Qor_item* editor, int itemNumber) {
    for (int row = 0; row < editor->ItemListBox()->listCount(); ++row) {
        if (editor->ItemListBox()->itemData(row) == itemNumber) return row;
    }
    return -1;
}

inline QPoint entryPoint(Qor_item* editor, int row) {
    platform::SortedList* list = editor->ItemListBox();
    list->scrollToItem(list->item(row));
    return list->visualItemRect(list->item(row)).center();
}

inline void clickEntry(Qor_item* editor, int row) {
    QTest::mouseClick(editor->ItemListBox()->viewport(), Qt::LeftButton, {}, entryPoint(editor, row));
}

inline void doubleClickEntry(Qor_item* editor, int row, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint p = entryPoint(editor, row);
    QTest::mouseClick(editor->ItemListBox()->viewport(), button, {}, p);
    QTest::mouseDClick(editor->ItemListBox()->viewport(), button, {}, p);
    QTest::mouseRelease(editor->ItemListBox()->viewport(), button, {}, p);
}

inline QPoint nodePoint(Qor_item* editor, const QString& key) {
    platform::TreeView* tree = editor->ItemList();
    QTreeWidgetItem* node = tree->node(key);
    tree->scrollToItem(node);
    const QRect r = tree->visualItemRect(node);
    return QPoint(r.left() + 10, r.center().y());
}

inline void pressNode(Qor_item* editor, const QString& key) {
    QTest::mouseClick(editor->ItemList()->viewport(), Qt::LeftButton, {}, nodePoint(editor, key));
}

inline void doubleClickNode(Qor_item* editor, const QString& key, Qt::MouseButton button = Qt::LeftButton) {
    const QPoint p = nodePoint(editor, key);
    QTest::mouseClick(editor->ItemList()->viewport(), button, {}, p);
    QTest::mouseDClick(editor->ItemList()->viewport(), button, {}, p);
    QTest::mouseRelease(editor->ItemList()->viewport(), button, {}, p);
}

// Selects the node and opens it with the Right arrow, as a user would.
inline void expandNode(Qor_item* editor, const QString& key) {
    pressNode(editor, key);
    QTest::keyClick(editor->ItemList()->viewport(), Qt::Key_Right);
}

inline void collapseNode(Qor_item* editor, const QString& key) {
    pressNode(editor, key);
    QTest::keyClick(editor->ItemList()->viewport(), Qt::Key_Left);
}

}  // namespace actions

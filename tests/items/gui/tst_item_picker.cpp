// The item editor's picker on a window of its own: its two views, the
// options that fill the list, the tree's branches filled once each, and what
// it reports of the user's presses, moves and double-clicks.
#include <QFrame>
#include <QSignalSpy>
#include <QTest>

#include "editor_actions.h"
#include "items/gui/item_picker.h"
#include "items/item_editor_layout.h"
#include "items/item_slot.h"
#include "items/item_table.h"
#include "items/lists/category_lists.h"
#include "items/tree/alpha_tree.h"
#include "platform/gui/controls/option_button.h"
#include "platform/gui/controls/sorted_list.h"
#include "platform/gui/controls/tab_strip.h"
#include "platform/gui/controls/tree_view.h"
#include "support/gui/show_active.h"

namespace layout = qor::item_editor_layout;
using qor::CategoryTab;

namespace {
const QString Dagger = QStringLiteral("001000010000000000000132000000000000");
const QString Musket = QStringLiteral("008001060000003114000164000000000000");  // group 3, picture 114

// The picker on a plain window, its tree as the item editor's Load leaves it.
struct Picker {
    QWidget window;
    qor::ItemPicker* picker = nullptr;
    bool shown = false;

    explicit Picker(bool alphabetically) {
        static bool tableLoaded = false;
        if (!tableLoaded) {
            qor::Load00Items();
            qor::load01Items();
            qor::load02Items();
            tableLoaded = true;
        }
        window.resize(layout::FormWidth, layout::DesignHeight);
        picker = new qor::ItemPicker(&window);
        picker->setParent(&window);
        picker->setBranchCount(13);
        shown = showActive(&window);
        picker->display(alphabetically);
        picker->markBranchesPending();
        picker->addRootNode();
        picker->buildBranches();
        picker->display(alphabetically);
    }
    platform::SortedList* list() const { return picker->list(); }
    platform::TreeView* tree() const { return picker->tree(); }

    void clickTab(int tab) {
        QTabBar* bar = picker->tabStrip()->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(tab - 1).center());
    }
    void clickOption(CategoryTab tab, int k) {
        QTest::mouseClick(picker->option(tab, k), Qt::LeftButton, {}, QPoint(6, 8));
    }
    int rowOfItem(int itemNumber) const {
        for (int row = 0; row < list()->listCount(); ++row)
            if (list()->itemData(row) == itemNumber) return row;
        return -1;
    }
    QPoint entryPoint(int row) const {
        list()->scrollToItem(list()->item(row));
        return list()->visualItemRect(list()->item(row)).center();
    }
    QPoint nodePoint(const QString& key) const {
        QTreeWidgetItem* node = tree()->node(key);
        tree()->scrollToItem(node);
        const QRect r = tree()->visualItemRect(node);
        return QPoint(r.left() + 10, r.center().y());
    }
};
}  // namespace

class TstItemPicker : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void viewsShowOneAtATime_data();
    void viewsShowOneAtATime();
    void optionsFillTheListWithTheirFillers_data();
    void optionsFillTheListWithTheirFillers();
    void tabsReturnToTheirFirstOption();
    void branchesFillOnceEach_data();
    void branchesFillOnceEach();
    void clicksAndPressesPointAtItems();
    void doubleClicksChooseItems();
    void pressesAndMovesAreReportedWithTheirY();
};

void TstItemPicker::viewsShowOneAtATime_data() {
    QTest::addColumn<bool>("alphabetically");
    QTest::newRow("the tree") << true;
    QTest::newRow("the category lists") << false;
}

void TstItemPicker::viewsShowOneAtATime() {
    QFETCH(bool, alphabetically);
    Picker p(alphabetically);
    QVERIFY(p.shown);
    QCOMPARE(p.tree()->isVisible(), alphabetically);
    QCOMPARE(p.list()->isVisible(), !alphabetically);
    QCOMPARE(p.picker->tabStrip()->isVisible(), !alphabetically);
    QCOMPARE(p.picker->tabStrip()->isEnabled(), !alphabetically);
    QCOMPARE(p.picker->frame(CategoryTab::Weapons)->isVisible(), !alphabetically);
    QVERIFY(!p.picker->frame(CategoryTab::Armor)->isVisible());
    QVERIFY(!p.picker->frame(CategoryTab::TabItems)->isVisible());
    // The tree is built in both views; the list only in its own.
    QCOMPARE(p.tree()->nodeCount(), 25);
    QCOMPARE(p.list()->listCount(), alphabetically ? 0 : 141);
    QCOMPARE(p.tree()->hideSelection(), !alphabetically);
}

void TstItemPicker::optionsFillTheListWithTheirFillers_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("index");
    for (int t = 0; t < qor::CategoryTabCount; ++t) {
        const QList<qor::CategoryOption> options = qor::CategoryOptions(CategoryTab(t));
        for (int k = 0; k < options.size(); ++k)
            QTest::addRow("%s %d", qPrintable(qor::CategoryOptionArrayName(CategoryTab(t))), k) << t << k;
    }
}

// Each option lists exactly the entries of the fillers it stands for.
void TstItemPicker::optionsFillTheListWithTheirFillers() {
    QFETCH(int, tab);
    QFETCH(int, index);
    Picker p(false);
    QVERIFY(p.shown);
    p.clickTab(tab + 1);
    p.clickOption(CategoryTab(tab), index == 0 ? 1 : 0);
    QSignalSpy refilling(p.picker, &qor::ItemPicker::listRefilling);
    p.clickOption(CategoryTab(tab), index);
    QCOMPARE(refilling.count(), 1);
    QVERIFY(p.picker->option(CategoryTab(tab), index)->isChecked());
    QMultiMap<int, QString> listed;
    for (int row = 0; row < p.list()->listCount(); ++row)
        listed.insert(p.list()->itemData(row), p.list()->listText(row));
    QMultiMap<int, QString> expected;
    for (const qor::CategoryEntry& e : qor::CategoryOptionEntries(CategoryTab(tab), index))
        expected.insert(e.itemNumber, e.text);
    QCOMPARE(listed, expected);
}

void TstItemPicker::tabsReturnToTheirFirstOption() {
    Picker p(false);
    QVERIFY(p.shown);
    p.clickOption(CategoryTab::Weapons, 5);
    QCOMPARE(p.list()->listCount(), 11);
    p.clickTab(2);
    QVERIFY(p.picker->frame(CategoryTab::Armor)->isVisible());
    QVERIFY(!p.picker->frame(CategoryTab::Weapons)->isVisible());
    QVERIFY(p.picker->option(CategoryTab::Armor, 0)->hasFocus());
    QCOMPARE(p.list()->listCount(), 185);
    // Index 0 stands for the tab selected; a number outside the tabs shows none.
    int index = 0;
    p.picker->tabStripClick(index);
    QCOMPARE(index, 2);
    index = 7;
    p.picker->tabStripClick(index);
    for (CategoryTab t : {CategoryTab::Weapons, CategoryTab::Armor, CategoryTab::TabItems})
        QVERIFY(!p.picker->frame(t)->isVisible());
}

void TstItemPicker::branchesFillOnceEach_data() {
    QTest::addColumn<int>("nodeIndex");
    QTest::addColumn<int>("added");
    const QList<int> leaves = {14, 31, 74, 55, 54, 39, 40, 58, 47, 41, 64, 50};
    for (int b = 0; b < qor::BranchTotal; ++b) QTest::addRow("branch %d", b + 2) << b + 2 << leaves[b] - 1;
    QTest::newRow("the root") << 1 << 0;
    QTest::newRow("a first leaf") << 14 << 0;
    QTest::newRow("outside the flags") << 16 << 0;
}

void TstItemPicker::branchesFillOnceEach() {
    QFETCH(int, nodeIndex);
    QFETCH(int, added);
    Picker p(true);
    QVERIFY(p.shown);
    QCOMPARE(p.picker->branchCount(), 13);
    const bool wasPending = p.picker->branchPending(nodeIndex);
    QCOMPARE(wasPending, nodeIndex >= 1 && nodeIndex <= 13);
    p.picker->buildLeaves(nodeIndex);
    QCOMPARE(p.tree()->nodeCount(), 25 + added);
    // The root's flag stays; a branch's goes with its leaves.
    QCOMPARE(p.picker->branchPending(nodeIndex), nodeIndex == 1);
    // Opening a branch or the root now adds nothing more.
    if (nodeIndex <= 13) {
        p.tree()->nodeAtIndex(nodeIndex)->setExpanded(true);
        QCOMPARE(p.tree()->nodeCount(), 25 + added);
    }
}

void TstItemPicker::clicksAndPressesPointAtItems() {
    Picker p(false);
    QVERIFY(p.shown);
    QSignalSpy pointed(p.picker, &qor::ItemPicker::itemPointed);
    p.clickOption(CategoryTab::Weapons, 3);  // "&Firearms && Accessories"
    QTest::mouseClick(p.list()->viewport(), Qt::LeftButton, {}, p.entryPoint(p.rowOfItem(264)));
    QCOMPARE(pointed.count(), 1);
    QCOMPARE(pointed.takeFirst(), (QList<QVariant>{3, 114, 264}));

    p.picker->display(true);
    // A branch and the root are pressed, selected, and describe nothing.
    for (const QString& key : {QStringLiteral("a03"), QStringLiteral("R")}) {
        QTest::mouseClick(p.tree()->viewport(), Qt::LeftButton, {}, p.nodePoint(key));
        QCOMPARE(platform::TreeView::nodeKey(p.tree()->selectedNode()), key);
    }
    QCOMPARE(pointed.count(), 0);
    p.tree()->node(QStringLiteral("a07"))->setExpanded(true);  // L and M
    QTest::mouseClick(p.tree()->viewport(), Qt::LeftButton, {}, p.nodePoint(Musket));
    QCOMPARE(pointed.count(), 1);
    QCOMPARE(pointed.takeFirst(), (QList<QVariant>{3, 114, 264}));
}

void TstItemPicker::doubleClicksChooseItems() {
    Picker p(false);
    QVERIFY(p.shown);
    QSignalSpy chosen(p.picker, &qor::ItemPicker::itemChosen);
    p.clickTab(3);
    p.clickOption(CategoryTab::TabItems, 10);  // "&Special Items"
    QVERIFY(p.rowOfItem(217) >= 0);
    const QPoint entry = p.entryPoint(p.rowOfItem(217));
    QTest::mouseClick(p.list()->viewport(), Qt::LeftButton, {}, entry);
    QTest::mouseDClick(p.list()->viewport(), Qt::LeftButton, {}, entry);
    QCOMPARE(chosen.count(), 1);
    // The list's own shorter text, and the table's digits.
    QCOMPARE(chosen.takeFirst(), (QList<QVariant>{QStringLiteral("JADE PUZZLE CUBE").leftJustified(27),
                                                  qor::ItemDigits(qor::ItemTable[217])}));

    p.picker->display(true);
    for (const QString& key : {QStringLiteral("R"), QStringLiteral("a04")}) {
        const QPoint at = p.nodePoint(key);
        QTest::mouseClick(p.tree()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(p.tree()->viewport(), Qt::LeftButton, {}, at);
    }
    QCOMPARE(chosen.count(), 0);
    p.tree()->ensureVisible(p.tree()->node(Dagger));
    // The platform's double-click interval passes, so that the next press
    // starts a click of its own instead of being taken with the last ones.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    const QPoint leaf = p.nodePoint(Dagger);
    QTest::mouseClick(p.tree()->viewport(), Qt::LeftButton, {}, leaf);
    QTest::mouseDClick(p.tree()->viewport(), Qt::LeftButton, {}, leaf);
    QCOMPARE(chosen.count(), 1);
    QCOMPARE(chosen.takeFirst(), (QList<QVariant>{QStringLiteral("DAGGER").leftJustified(27), Dagger}));
}

void TstItemPicker::pressesAndMovesAreReportedWithTheirY() {
    Picker p(false);
    QVERIFY(p.shown);
    QSignalSpy pressed(p.picker, &qor::ItemPicker::pressed);
    QSignalSpy moved(p.picker, &qor::ItemPicker::moved);
    const QPoint entry = p.entryPoint(4);
    QTest::mouseClick(p.list()->viewport(), Qt::LeftButton, {}, entry);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.takeFirst().at(0).toInt(), p.list()->viewport()->mapTo(p.list(), entry).y());
    actions::moveMouse(p.list(), QPoint(12, 150));
    QVERIFY(!moved.isEmpty());
    QCOMPARE(moved.last().at(0).toInt(), 150);

    p.picker->display(true);
    moved.clear();
    const QPoint empty(20, p.tree()->viewport()->height() - 2);
    QTest::mouseClick(p.tree()->viewport(), Qt::LeftButton, {}, empty);
    QCOMPARE(pressed.count(), 1);
    QCOMPARE(pressed.takeFirst().at(0).toInt(), p.tree()->viewport()->mapTo(p.tree(), empty).y());
    actions::moveMouse(p.tree(), QPoint(12, 60));
    QVERIFY(!moved.isEmpty());
    QCOMPARE(moved.last().at(0).toInt(), 60);
}

QTEST_MAIN(TstItemPicker)
#include "tst_item_picker.moc"

// Where the item editor's controls go for an inner height, worked out
// without a window: the tree, the list, the buttons and the slot rows.
#include <QTest>

#include "items/item_editor_layout.h"

namespace layout = qor::item_editor_layout;

class TestItemEditorLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void followsTheInnerHeight_data();
    void followsTheInnerHeight();
    void onlyHeightsAbove330AreLaidOutOnResize_data();
    void onlyHeightsAbove330AreLaidOutOnResize();
};

void TestItemEditorLayout::followsTheInnerHeight_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("extra");
    QTest::addColumn<int>("grow");
    QTest::addColumn<int>("tree");
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("buttons");
    QTest::newRow("545: the design") << 545 << 0 << 0 << 500 << 390 << 515;
    QTest::newRow("400: icons 17, tree 355, list 245, buttons at 370") << 400 << -145 << -8 << 355 << 245 << 370;
    QTest::newRow("565: one pixel more a side") << 565 << 20 << 1 << 520 << 410 << 535;
    QTest::newRow("564: not yet") << 564 << 19 << 0 << 519 << 409 << 534;
    QTest::newRow("522: -23 rounds down to -2") << 522 << -23 << -2 << 477 << 367 << 492;
    QTest::newRow("525: -20 is exactly -1") << 525 << -20 << -1 << 480 << 370 << 495;
    QTest::newRow("331: the smallest laid out") << 331 << -214 << -11 << 286 << 176 << 301;
    QTest::newRow("330: as the design") << 330 << 0 << 0 << 500 << 390 << 515;
    QTest::newRow("0: a minimized window, as the design") << 0 << 0 << 0 << 500 << 390 << 515;
    QTest::newRow("1000: larger icons") << 1000 << 455 << 22 << 955 << 845 << 970;
    QTest::newRow("40000: extra held at 16 bits") << 40000 << 32767 << 1638 << 33267 << 33157 << 33282;
}

void TestItemEditorLayout::followsTheInnerHeight() {
    QFETCH(int, height);
    QFETCH(int, extra);
    QFETCH(int, grow);
    QFETCH(int, tree);
    QFETCH(int, list);
    QFETCH(int, buttons);
    const layout::Coords c = layout::SlotsAndPickerFor(height);
    QCOMPARE(c.extra, extra);
    QCOMPARE(c.grow, grow);
    QCOMPARE(c.treeHeight, tree);
    QCOMPARE(c.listHeight, list);
    QCOMPARE(c.buttonTop, buttons);
    // The rows stand one under another from the top, each as tall as its
    // icon is wide; the option in the middle of the icon, the name beside
    // it, ending 5 pixels inside the form's design width.
    const int side = 25 + grow;
    for (int i = 0; i < int(c.slots.size()); ++i) {
        const layout::SlotRowPlace& row = c.slots[i];
        QCOMPARE(row.icon, QRect(400, 5 + i * side + 1, side, side));
        QCOMPARE(row.option, QPoint(400 + side + 8, row.icon.top() + side / 2 - 8));
        QCOMPARE(row.text.topLeft(), QPoint(400 + side + 25, row.option.y()));
        QCOMPARE(row.text.right(), 690 - 5 - 1);
        QCOMPARE(row.text.height(), 16);
    }
}

void TestItemEditorLayout::onlyHeightsAbove330AreLaidOutOnResize_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("laidOut");
    QTest::newRow("0") << 0 << false;
    QTest::newRow("330") << 330 << false;
    QTest::newRow("331") << 331 << true;
    QTest::newRow("545") << 545 << true;
}

void TestItemEditorLayout::onlyHeightsAbove330AreLaidOutOnResize() {
    QFETCH(int, height);
    QFETCH(bool, laidOut);
    QCOMPARE(layout::ResizeLaysOut(height), laidOut);
}

QTEST_APPLESS_MAIN(TestItemEditorLayout)
#include "tst_item_editor_layout.moc"

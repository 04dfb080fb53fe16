/*
 * Checks a list that sorts its entries as they are added: how texts compare, which place and
 * number each entry has, and when Click, DblClick and the mouse signals are raised. The comparison
 * is table-driven: order_data supplies pairs with the text that must come first in front, and
 * order runs once for each pair. Tests with pointer input show the list and wait until it is
 * exposed, because item rectangles and events need a laid-out window. Mouse input goes to the
 * viewport, the child widget that receives it in a Qt item view.
 */
#include <QSignalSpy>
#include <QTest>

#include "platform/gui/controls/sorted_list.h"

using platform::SortedList;

// A move as the window system reports it: to the window, which hands it to
// the widget under the pointer (a move of the cursor alone raises none
// on the offscreen platform).
inline void moveMouse(QWidget* widget, QPoint pos) {
    // Call this after the widget has been shown: windowHandle() is null until the native window
    // exists. mapTo turns the widget's point into one of the window.
    QWidget* top = widget->window();
    QTest::mouseMove(top->windowHandle(), widget->mapTo(top, pos));
}

class TstSortedList : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void order_data();
    void order();
    void addReturnsPlaceAndKeepsDataWithEntry();
    void equalTextsKeepOrderOfAddition();
    void clickFollowsSelectionAndDoubleClick();
    void pressOnTheSelectedEntryIsAClickToo();
    void mousePointsAreRelativeToControl();
};

void TstSortedList::order_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // clang-format off
    QTest::newRow("blank before letters") << "PLATE MAIL" << "PLATEMAIL";
    QTest::newRow("digit before letter") << "VINE 1000" << "VINE ABC";
    // The first differing characters, 1 and 2, decide, although 1000 is the larger number.
    QTest::newRow("digits by character, not value") << "VINE 1000 FT." << "VINE 250 FT.";
    QTest::newRow("marks before digits") << "ROD (U)" << "ROD 2";
    // Character codes would give the opposite: the question mark is 63, the digit 1 is 49.
    QTest::newRow("question mark before digits") << "NOTE ?" << "NOTE 1";
    QTest::newRow("star before letters") << "*BOAT*" << "ACID BOMB";
    // Compared as TRANG, so O before R puts TORCH first. If the apostrophe counted as a mark,
    // T'RANG would lead.
    QTest::newRow("apostrophe left out") << "TORCH" << "T'RANG PORTBOOK";
    // Compared as TALI: B comes before L.
    QTest::newRow("hyphen left out") << "TABI BOOTS" << "TA-LI STONE";
    // Both reduce to COOP, so the hyphen serves as the tie-break and the two still do not compare
    // as equal.
    QTest::newRow("without hyphen first when otherwise equal") << "COOP" << "CO-OP";
    // By character code the lower-case a (97) would follow the capital B (66).
    QTest::newRow("case does not count") << "apple" << "BANANA";
    QTest::newRow("shorter first") << "RING" << "RING OF FIRE";
    // clang-format on
}

void TstSortedList::order() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    // Both directions are checked, since a sort needs the sign to turn round when the arguments
    // are swapped.
    QVERIFY(SortedList::compareTexts(first, second) < 0);
    QVERIFY(SortedList::compareTexts(second, first) > 0);
    SortedList list;
    // The later text goes in first, so a list that merely appended would return 1 for the next one
    // instead of 0.
    list.addItem(second);
    QCOMPARE(list.addItem(first), 0);
    QCOMPARE(list.listText(1), second);
}

void TstSortedList::addReturnsPlaceAndKeepsDataWithEntry() {
    SortedList list;
    const QList<QPair<QString, int>> entries = {{"MACE", 5}, {"AXE", 9}, {"ZWEIHANDER", 41}, {"DAGGER", 1}};
    for (const auto& [text, number] : entries) {
        // The place holds for the moment of adding: MACE 0, AXE 0, ZWEIHANDER 2, DAGGER 1. A later
        // entry can shift it, so the data is set straight away.
        const int at = list.addItem(text);
        QCOMPARE(list.newIndex(), at);
        QCOMPARE(list.listText(at), text);
        list.setItemData(at, number);
    }
    QCOMPARE(list.listCount(), 4);
    QStringList texts;
    QList<int> data;
    for (int i = 0; i < list.listCount(); ++i) {
        texts << list.listText(i);
        data << list.itemData(i);
    }
    QCOMPARE(texts, QStringList({"AXE", "DAGGER", "MACE", "ZWEIHANDER"}));
    QCOMPARE(data, QList<int>({9, 1, 5, 41}));
    // With four entries, index 7 is out of range and reads as 0.
    QCOMPARE(list.itemData(7), 0);
    list.clear();
    QCOMPARE(list.listCount(), 0);
    QCOMPARE(list.listIndex(), -1);
}

void TstSortedList::equalTextsKeepOrderOfAddition() {
    SortedList list;
    const QString resurrect = QString("RESURRECT").leftJustified(27);
    list.setItemData(list.addItem(QString("RESTFULL").leftJustified(27)), 352 - 1);
    list.setItemData(list.addItem(resurrect), 314);
    list.setItemData(list.addItem(QString("ROPE").leftJustified(27)), 7);
    // The second RESURRECT must land behind the first, at 2, and push ROPE from 2 to 3. The
    // numbers 314 and 352 tell the two equal texts apart.
    list.setItemData(list.addItem(resurrect), 352);
    QCOMPARE(list.listText(1), resurrect);
    QCOMPARE(list.listText(2), resurrect);
    QCOMPARE(list.itemData(1), 314);
    QCOMPARE(list.itemData(2), 352);
}

void TstSortedList::clickFollowsSelectionAndDoubleClick() {
    SortedList list;
    for (const char* t : {"A", "B", "C"}) list.addItem(t);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy click(&list, &SortedList::Click);
    QSignalSpy dbl(&list, &SortedList::DblClick);
    // The handler of Click finds the new entry selected.
    QList<int> seen;
    connect(&list, &SortedList::Click, &list, [&] { seen << list.listIndex(); });

    // Nothing was selected before; a selection made by code raises Click just as the mouse and the
    // keys below do.
    list.setListIndex(1);
    QCOMPARE(click.count(), 1);
    QCOMPARE(list.listIndex(), 1);

    const QPoint onC = list.visualItemRect(list.item(2)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, onC);
    QCOMPARE(click.count(), 2);
    QCOMPARE(list.listIndex(), 2);
    QTest::keyClick(list.viewport(), Qt::Key_Up);
    QCOMPARE(click.count(), 3);
    QCOMPARE(list.listIndex(), 1);

    QCOMPARE(seen, QList<int>({1, 2, 1}));
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, onC);
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, onC);
    QCOMPARE(dbl.count(), 1);

    // Read afresh, because how many Clicks the double-click added is not checked here.
    const int clicks = click.count();
    list.clear();  // emptying the list is no Click
    QCOMPARE(click.count(), clicks);
    QCOMPARE(list.listIndex(), -1);
}

void TstSortedList::pressOnTheSelectedEntryIsAClickToo() {
    SortedList list;
    for (const char* t : {"A", "B", "C"}) list.addItem(t);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    const QPoint onB = list.visualItemRect(list.item(1)).center();
    // Selects B before the spy exists. The click counted next therefore changes no selection, and
    // a Click tied to selection changes alone would be missed.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, onB);
    QSignalSpy click(&list, &SortedList::Click);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, onB);
    QCOMPARE(click.count(), 1);
    QCOMPARE(list.listIndex(), 1);
    // A double-click on it is one Click, from its first press.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, onB);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, onB);
    QCOMPARE(click.count(), 2);
    // A press on the empty part of the list is none.
    const QPoint below(5, list.visualItemRect(list.item(2)).bottom() + 10);
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, below);
    QCOMPARE(click.count(), 2);
}

void TstSortedList::mousePointsAreRelativeToControl() {
    SortedList list;
    list.resize(150, 200);
    list.addItem("A");
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy down(&list, &SortedList::MouseDown);
    QSignalSpy move(&list, &SortedList::MouseMove);
    const QPoint p(10, 150);
    QTest::mousePress(list.viewport(), Qt::LeftButton, {}, p);
    QCOMPARE(down.count(), 1);
    QCOMPARE(down.at(0).at(0).value<Qt::MouseButton>(), Qt::LeftButton);
    // Argument 3 is y in the control's own coordinates. The press is given in viewport
    // coordinates, so the expected value includes the viewport's offset within the list.
    QCOMPARE(down.at(0).at(3).toInt(), list.viewport()->mapTo(&list, p).y());
    QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, p);
    moveMouse(list.viewport(), QPoint(10, 40));
    // The move may arrive later through the event loop and more than once, hence the waiting check
    // and the use of the last report.
    QTRY_VERIFY(move.count() >= 1);
    QCOMPARE(move.last().at(3).toInt(), list.viewport()->mapTo(&list, QPoint(10, 40)).y());
}

QTEST_MAIN(TstSortedList)
#include "tst_sorted_list.moc"

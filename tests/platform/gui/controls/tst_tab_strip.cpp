/*
 * Checks a tab strip that counts its tabs from 1 and reports 0 while it has none, whereas the
 * QTabBar inside counts from 0. The tests add tabs, choose them by mouse and by code while
 * counting Clicks, and place the page area within the parent.
 */
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include "platform/gui/controls/tab_strip.h"

using platform::TabStrip;

class TstTabStrip : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tabsAreNumberedFromOne();
    void choosingATabRaisesClick();
    void pageAreaLiesBelowTheTabsInParentCoordinates();
};

void TstTabStrip::tabsAreNumberedFromOne() {
    TabStrip strip;
    QCOMPARE(strip.selectedIndex(), 0);
    QCOMPARE(strip.addTab("Weapons"), 1);
    QCOMPARE(strip.addTab("Armor"), 2);
    QCOMPARE(strip.addTab("Items"), 3);
    QCOMPARE(strip.tabCount(), 3);
    QCOMPARE(strip.tabCaption(2), QString("Armor"));
    // The first tab added is selected without anyone choosing it.
    QCOMPARE(strip.selectedIndex(), 1);
}

void TstTabStrip::choosingATabRaisesClick() {
    TabStrip strip;
    strip.resize(300, 120);
    for (const char* c : {"Weapons", "Armor", "Items"}) strip.addTab(c);
    strip.show();
    QVERIFY(QTest::qWaitForWindowExposed(&strip));
    QSignalSpy click(&strip, &TabStrip::Click);

    // tabRect(2) is the third tab, which the strip reports as 3.
    QTest::mouseClick(strip.tabBar(), Qt::LeftButton, {}, strip.tabBar()->tabRect(2).center());
    QCOMPARE(strip.selectedIndex(), 3);
    QCOMPARE(click.count(), 1);

    strip.setSelectedIndex(2);
    QCOMPARE(strip.selectedIndex(), 2);
    QCOMPARE(click.count(), 2);
    strip.setSelectedIndex(2);  // no change, no Click
    strip.setSelectedIndex(9);  // no such tab
    QCOMPARE(strip.selectedIndex(), 2);
    QCOMPARE(click.count(), 2);
}

void TstTabStrip::pageAreaLiesBelowTheTabsInParentCoordinates() {
    QWidget form;
    form.resize(400, 300);
    auto* strip = new TabStrip(&form);
    strip->setGeometry(10, 20, 300, 120);
    strip->addTab("Weapons");
    const QRect page = strip->pageArea();
    QVERIFY(strip->geometry().contains(page));
    // The strip starts at y 20 in the form, so with tabs 30 high the page may start at 50 at the
    // earliest.
    QVERIFY(page.top() >= 20 + strip->tabBar()->height());
    QVERIFY(page.height() > 50);
}

QTEST_MAIN(TstTabStrip)
#include "tst_tab_strip.moc"

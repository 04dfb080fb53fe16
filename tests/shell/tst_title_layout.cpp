// Where the title window and its hot spots go on screens of several sizes
// and densities, and the About text.
#include <QTest>

#include "shell/title_layout.h"
#include "shell/title_texts.h"

// Checks the title window's geometry and the About text without opening a window. QTest feeds the
// rows of each slot ending in _data one by one to the slot of the same name, where QFETCH reads
// the columns by name and type. The expected numbers fit a window of 800 by 600 pixels, centred,
// whose hot spots keep their pixels while their twips change with the density.
class TestTitleLayout : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowOrigin_data();
    void windowOrigin();
    void hotSpotsKeepTheirPixels_data();
    void hotSpotsKeepTheirPixels();
    void aboutMessage();
};

void TestTitleLayout::windowOrigin_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("twipsPerPixel");
    QTest::addColumn<QPoint>("origin");
    QTest::newRow("1024x768") << 1024 << 768 << 15.0 << QPoint(112, 84);
    // The origin is in pixels, so 12 twips per pixel must give the same point as 15.
    QTest::newRow("1024x768 at 120 dpi") << 1024 << 768 << 12.0 << QPoint(112, 84);
    QTest::newRow("1920x1080 at 144 dpi") << 1920 << 1080 << 10.0 << QPoint(560, 240);
    QTest::newRow("800x600") << 800 << 600 << 15.0 << QPoint(0, 0);
    // Centring alone would give (640 - 800) / 2 = -80 and (480 - 600) / 2 = -60; both must come
    // out as 0.
    QTest::newRow("640x480: never negative") << 640 << 480 << 15.0 << QPoint(0, 0);
    // The halves are 112.5 and 84.5 and must round up; rounding to even would give 112 and 84.
    QTest::newRow("odd width") << 1025 << 769 << 15.0 << QPoint(113, 85);
}

void TestTitleLayout::windowOrigin() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, twipsPerPixel);
    QFETCH(QPoint, origin);
    QCOMPARE(qor::TitleOrigin(width, height, twipsPerPixel, twipsPerPixel), origin);
}

void TestTitleLayout::hotSpotsKeepTheirPixels_data() {
    QTest::addColumn<double>("twipsPerPixel");
    QTest::newRow("96 dpi") << 15.0;
    QTest::newRow("120 dpi") << 12.0;
    QTest::newRow("144 dpi") << 10.0;
    QTest::newRow("72 dpi") << 20.0;
}

void TestTitleLayout::hotSpotsKeepTheirPixels() {
    QFETCH(double, twipsPerPixel);
    const qor::Scale scale = qor::ScaleFor(twipsPerPixel, twipsPerPixel);
    const QRect head = qor::ScaledTwips(qor::TitleHotSpot("KnightHead"), scale);
    // 104 * 12 = 1248 and 144 * 12 = 1728: the twips follow the density, while the pixels below
    // are the same in each row.
    if (twipsPerPixel == 12.0) QCOMPARE(head.topLeft(), QPoint(1248, 1728));  // twips at 12 per pixel
    QCOMPARE(qor::TwipsToPixels(head, twipsPerPixel, twipsPerPixel), QRect(104, 144, 41, 57));
    const QRect eyes = qor::ScaledTwips(qor::TitleHotSpot("Eyes"), scale);
    QCOMPARE(qor::TwipsToPixels(eyes, twipsPerPixel, twipsPerPixel), QRect(690, 494, 62, 19));
    const QRect cont = qor::ScaledTwips(qor::TitleHotSpot("ContinueImg"), scale);
    QCOMPARE(qor::TwipsToPixels(cont, twipsPerPixel, twipsPerPixel).size(), QSize(100, 35));
    for (const qor::HotSpotPlace& p : qor::TitleHotSpots()) {
        const QRect px = qor::TwipsToPixels(qor::ScaledTwips(p.twips, scale), twipsPerPixel, twipsPerPixel);
        QVERIFY2(QRect(0, 0, qor::TitleWidth, qor::TitleHeight).contains(px), p.name);
    }
}

void TestTitleLayout::aboutMessage() {
    const QString text = qor::AboutMessage();
    QVERIFY(text.endsWith("\n\n"));
    // With the two final newlines left on, split would add two empty entries to the 16 lines.
    const QStringList lines = text.chopped(2).split('\n');
    // A wrong count ends the slot here, so the indexes below stay in range.
    QCOMPARE(lines.size(), 16);
    QCOMPARE(lines[0], QStringLiteral("Quorlin Version " QUORLIN_VERSION " for Wizardry(r) 7 saved games"));
    QCOMPARE(lines[3], QStringLiteral("For more information send email to:"));
    for (int empty : {2, 4, 6, 7, 8, 11}) QVERIFY2(lines[empty].isEmpty(), qPrintable(QString::number(empty + 1)));
    for (int full : {1, 5, 9, 10, 12, 13, 14, 15}) QVERIFY(!lines[full].isEmpty());
    QCOMPARE(lines[9], QStringLiteral("Wizardry(r) 7 refers to either the Wizardry(r) Gold or"));
    QCOMPARE(lines[10], QStringLiteral("Crusaders of the Dark Savant(c) versions of the Wizardry(r) series"));
    QVERIFY(!text.contains('@'));
    QVERIFY(!text.contains("http"));
    QVERIFY(text.contains("README"));
}

QTEST_APPLESS_MAIN(TestTitleLayout)
#include "tst_title_layout.moc"

// Twips per pixel from the screen, and bitmaps by name without regard to case.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPixmapCache>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "platform/gui/bitmaps.h"
#include "platform/gui/screen_metrics.h"

// Checks the screen measures and the picture loaders of the platform layer against what Qt itself
// reports and against images of known size. The screen tests compare with the primary screen
// first, then with metrics put in by hand, which are shared state and so are reset after each
// test. The bitmap tests look names up in the compiled-in resources and expect a null pixmap for a
// name that does not fit. The file tests write their pictures to a temporary folder and load them
// by path.
class TestScreenAndBitmaps : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after every test function and data row. A failed QCOMPARE leaves testMetrics before its
    // own reset, and without this the made-up metrics would reach the next test. Zeros bring the
    // real screen back.
    void cleanup() { platform::setScreenMetricsForTests(0, 0, 0, 0); }

    void realScreen() {
        QScreen* s = QGuiApplication::primaryScreen();
        QVERIFY(s);
        QCOMPARE(platform::ScreenWidthPixels(), s->geometry().width());
        QCOMPARE(platform::ScreenHeightPixels(), s->geometry().height());
        // An inch has 1440 twips, so a screen of 96 dots per inch gives 15 twips per pixel.
        QCOMPARE(platform::TwipsPerPixelX(), 1440.0 / s->logicalDotsPerInchX());
        QCOMPARE(platform::TwipsPerPixelY(), 1440.0 / s->logicalDotsPerInchY());
    }

    void testMetrics_data() {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<double>("twips");
        QTest::newRow("96 dpi") << 96.0 << 15.0;
        QTest::newRow("120 dpi") << 120.0 << 12.0;
        QTest::newRow("144 dpi") << 144.0 << 10.0;
    }
    void testMetrics() {
        QFETCH(double, dpi);
        QFETCH(double, twips);
        platform::setScreenMetricsForTests(1024, 768, dpi, dpi);
        QCOMPARE(platform::ScreenWidthPixels(), 1024);
        QCOMPARE(platform::ScreenHeightPixels(), 768);
        QCOMPARE(platform::TwipsPerPixelX(), twips);
        QCOMPARE(platform::TwipsPerPixelY(), twips);
        // Zeros end the override: the width must again be that of the real screen, not 1024.
        platform::setScreenMetricsForTests(0, 0, 0, 0);
        QCOMPARE(platform::ScreenWidthPixels(), QGuiApplication::primaryScreen()->geometry().width());
    }

    void resourceBitmapsByName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("found");
        QTest::newRow("as stored") << "TESTPICT" << true;
        QTest::newRow("lower case") << "testpict" << true;
        QTest::newRow("mixed case") << "TestPict" << true;
        QTest::newRow("no such bitmap") << "NOSUCH" << false;
        QTest::newRow("empty") << "" << false;
        // The resource is stored as TESTPICT.png, yet callers give the bare name; neither the
        // extension nor a path may be part of it.
        QTest::newRow("with extension") << "TESTPICT.png" << false;
        QTest::newRow("path") << "../bitmaps/TESTPICT" << false;
    }
    void resourceBitmapsByName() {
        QFETCH(QString, name);
        QFETCH(bool, found);
        const QPixmap p = platform::LoadResPicture(name);
        QCOMPARE(!p.isNull(), found);
        if (found) QCOMPARE(p.size(), QSize(3, 2));
    }

    // A bitmap asked for again, by any case of its name, or after the pixmap
    // cache let it go, is the one stored: the same pixels at the same device
    // pixel ratio. A caller that paints on its copy changes no later one.
    void resourceBitmapsAskedForAgain() {
        const QImage stored(QStringLiteral(":/bitmaps/TESTPICT.png"));
        QVERIFY(!stored.isNull());
        // Images of different formats never compare equal, and a pixmap may hold another format
        // than the PNG gave, so both sides are converted first. The pixel ratio is compared on its
        // own.
        const auto asStored = [&stored](const QPixmap& p) {
            return p.devicePixelRatio() == stored.devicePixelRatio() &&
                   p.toImage().convertToFormat(QImage::Format_RGB32) == stored.convertToFormat(QImage::Format_RGB32);
        };
        QPixmap first = platform::LoadResPicture("testpict");
        QVERIFY(asStored(first));
        {
            // The inner block ends the painter before the pixmap is read back below.
            QPainter painter(&first);
            painter.fillRect(first.rect(), Qt::magenta);
        }
        // Shows that the painting took effect; otherwise the next two checks would prove nothing.
        QVERIFY(!asStored(first));
        QVERIFY(asStored(platform::LoadResPicture("testpict")));
        QVERIFY(asStored(platform::LoadResPicture("TESTPICT")));
        QPixmapCache::clear();
        QVERIFY(asStored(platform::LoadResPicture("TestPict")));
        QVERIFY(platform::LoadResPicture("NOSUCH").isNull());
    }

    // The program's own bitmaps, compiled into the forms library, by the
    // names the windows ask for.
    void programBitmaps_data() {
        QTest::addColumn<QString>("name");
        for (const char* n : {"GREYBACK", "splash", "char_0", "Char_13", "pictframe", "divine"}) QTest::newRow(n) << n;
    }
    void programBitmaps() {
        QFETCH(QString, name);
        QVERIFY(!platform::LoadResPicture(name).isNull());
    }

    void pictureFiles() {
        QTemporaryDir dir;
        QImage image(5, 4, QImage::Format_RGB32);
        image.fill(Qt::blue);
        // A BMP under a name that does not say so, as the game names its pictures.
        QVERIFY(image.save(dir.path() + "/ITEM001.PIC", "BMP"));
        const QPixmap p = platform::LoadPictureFile(dir.path() + "/ITEM001.PIC");
        QCOMPARE(p.size(), QSize(5, 4));

        // Starts with the two letters of a BMP file, so only the rest of the header gives it away.
        QFile junk(dir.path() + "/JUNK.BMP");
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("BM not really a bitmap");
        // Closing flushes the text to disk before the loader reads it.
        junk.close();
        QVERIFY(platform::LoadPictureFile(dir.path() + "/JUNK.BMP").isNull());
        QFile empty(dir.path() + "/EMPTY.BMP");
        QVERIFY(empty.open(QIODevice::WriteOnly));
        empty.close();
        QVERIFY(platform::LoadPictureFile(dir.path() + "/EMPTY.BMP").isNull());
        QVERIFY(platform::LoadPictureFile(dir.path() + "/MISSING.BMP").isNull());
        // A folder exists but is no picture: null again, as for a missing file.
        QVERIFY(platform::LoadPictureFile(dir.path()).isNull());
        QVERIFY(platform::LoadPictureFile("").isNull());
    }
};

QTEST_MAIN(TestScreenAndBitmaps)
#include "tst_screen_and_bitmaps.moc"

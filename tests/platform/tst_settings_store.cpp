// The settings store keeps texts exactly, in a folder a test chooses.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "platform/settings_store.h"

class TestSettingsStore : public QObject {
    Q_OBJECT
    QTemporaryDir folder_;

private Q_SLOTS:
    void init() { platform::setStoreFolder(folder_.path()); }
    void cleanupTestCase() { platform::setStoreFolder(QString()); }

    void storeFileIsInTheChosenFolder() {
        QVERIFY(platform::storeFile().startsWith(folder_.path() + "/"));
        QVERIFY(platform::storeFile().endsWith(".ini"));
        platform::setStoreFolder(QString());
        // The user's own store, never the test's folder.
        QVERIFY(!platform::storeFile().startsWith(folder_.path()));
        QVERIFY(platform::storeFile().contains("Quorlin"));
    }

    void missingKeyGivesDefault() {
        QCOMPARE(platform::ReadStoreText("Startup", "NeverWritten", "*.sgm"), QStringLiteral("*.sgm"));
        QCOMPARE(platform::ReadStoreText("Startup", "NeverWritten", ""), QString());
    }

    void textsRoundTripExactly_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("leading blank number") << " 2";
        QTest::newRow("one blank") << " ";
        QTest::newRow("empty") << "";
        QTest::newRow("trailing blanks") << "abc   ";
        QTest::newRow("windows path") << "C:\\WIZGOLD\\";
        QTest::newRow("comma would make a list") << "a, b,c";
        QTest::newRow("quotes") << "\"quoted\" 'and' \"";
        QTest::newRow("semicolon and hash") << "x;y #z";
        QTest::newRow("equals and brackets") << "[Startup] a=b";
        QTest::newRow("at-sign prefix") << "@Variant(int)";
        QTest::newRow("non-ASCII") << "Zweihänder ÄÖÜ €";
        QTest::newRow("tab") << "a\tb";
        QTest::newRow("pattern") << "*.sgm";
        QTest::newRow("true-looking") << "true";
    }
    void textsRoundTripExactly() {
        QFETCH(QString, text);
        platform::WriteStoreText("Startup", "Value", text);
        QCOMPARE(platform::ReadStoreText("Startup", "Value", "default"), text);
    }

    void keysAndSectionsAreSeparate() {
        platform::WriteStoreText("Startup", "QorPath", "C:\\WIZGOLD\\");
        platform::WriteStoreText("Startup", "QorExtension", ".gld");
        platform::WriteStoreText("Other", "QorPath", "elsewhere");
        platform::WriteStoreText("Startup", "QorPath", " ");
        QCOMPARE(platform::ReadStoreText("Startup", "QorPath", "d"), QStringLiteral(" "));
        QCOMPARE(platform::ReadStoreText("Startup", "QorExtension", "d"), QStringLiteral(".gld"));
        QCOMPARE(platform::ReadStoreText("Other", "QorPath", "d"), QStringLiteral("elsewhere"));
        // Names with separators stay flat names.
        platform::WriteStoreText("Start/up", "a\\b", "odd");
        QCOMPARE(platform::ReadStoreText("Start/up", "a\\b", "d"), QStringLiteral("odd"));
    }

    // A store that cannot be written (its folder is a file): a warning, the
    // defaults, no crash.
    void unwritableStore() {
        QTemporaryDir other;
        QFile blocker(other.path() + "/blocker");
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        platform::setStoreFolder(other.path() + "/blocker");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("settings could not be stored"));
        platform::WriteStoreText("Startup", "FileSpec", "*.dbs");
        QCOMPARE(platform::ReadStoreText("Startup", "FileSpec", "*.sgm"), QStringLiteral("*.sgm"));
    }

    void handEditedFileIsRead() {
        QTemporaryDir other;
        platform::setStoreFolder(other.path());
        const QString file = platform::storeFile();
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[Startup]\nWindowState=\" 2\"\nFileSpec=*.SGM\nGarbage line without equals\nItemQuantity=1, 2\n");
        f.close();
        QCOMPARE(platform::ReadStoreText("Startup", "WindowState", "0"), QStringLiteral(" 2"));
        QCOMPARE(platform::ReadStoreText("Startup", "FileSpec", "*.sgm"), QStringLiteral("*.SGM"));
        QCOMPARE(platform::ReadStoreText("Startup", "ItemQuantity", "250"), QStringLiteral("1, 2"));
    }
};

QTEST_APPLESS_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"

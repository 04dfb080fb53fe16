// The settings store keeps texts exactly, in a folder a test chooses.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

#include "platform/settings_store.h"

// Writes and reads texts through the settings store and checks that they come back unchanged, that
// defaults stand in for missing keys, and that a failed write reports failure. The store's folder
// is a setting shared by all tests: init points it at one temporary folder before each test and
// each data row. Tests that need a file in a special state choose a folder of their own, and the
// next init undoes that choice. Keys written in the common folder stay there for later tests.
class TestSettingsStore : public QObject {
    Q_OBJECT
    QTemporaryDir folder_;

private Q_SLOTS:
    void init() { platform::setStoreFolder(folder_.path()); }
    // Runs after the last test, so the store no longer points at the temporary folder when that is
    // deleted with this object.
    void cleanupTestCase() { platform::setStoreFolder(QString()); }

    void storeFileIsInTheChosenFolder() {
        QVERIFY(platform::storeFile().startsWith(folder_.path() + "/"));
        QVERIFY(platform::storeFile().endsWith(".ini"));
        // An empty folder name selects the default place. Only the path is asked for here, so
        // nothing is written to the user's store.
        platform::setStoreFolder(QString());
        // The user's own store, never the test's folder.
        QVERIFY(!platform::storeFile().startsWith(folder_.path()));
        QVERIFY(platform::storeFile().contains("Quorlin"));
    }

    void missingKeyGivesDefault() {
        // The common folder keeps what earlier tests wrote, so this key must stay one that no test
        // writes there.
        QCOMPARE(platform::ReadStoreText("Startup", "NeverWritten", "*.sgm"), QStringLiteral("*.sgm"));
        // QString compares null and empty as equal, so this accepts either.
        QCOMPARE(platform::ReadStoreText("Startup", "NeverWritten", ""), QString());
    }

    void textsRoundTripExactly_data() {
        QTest::addColumn<QString>("text");
        // The rows are texts that an INI file could easily alter: blanks trimmed, a comma
        // splitting the text, quotes dropped, a semicolon starting a comment, or a leading at-sign
        // read as a typed value.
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
        // The default differs from every row's text, so a lost write cannot pass. In the empty row
        // it also shows that a stored empty text counts as present: the result must be empty, not
        // "default".
        QCOMPARE(platform::ReadStoreText("Startup", "Value", "default"), text);
    }

    void keysAndSectionsAreSeparate() {
        platform::WriteStoreText("Startup", "QorPath", "C:\\WIZGOLD\\");
        platform::WriteStoreText("Startup", "QorExtension", ".gld");
        platform::WriteStoreText("Other", "QorPath", "elsewhere");
        // Overwrites the first text after its neighbours were written. The reads below show that
        // neither the other key in this section nor the same key in the other section changes with
        // it.
        platform::WriteStoreText("Startup", "QorPath", " ");
        QCOMPARE(platform::ReadStoreText("Startup", "QorPath", "d"), QStringLiteral(" "));
        QCOMPARE(platform::ReadStoreText("Startup", "QorExtension", "d"), QStringLiteral(".gld"));
        QCOMPARE(platform::ReadStoreText("Other", "QorPath", "d"), QStringLiteral("elsewhere"));
        // Names with separators stay flat names.
        platform::WriteStoreText("Start/up", "a\\b", "odd");
        QCOMPARE(platform::ReadStoreText("Start/up", "a\\b", "d"), QStringLiteral("odd"));
    }

    // A store that cannot be written says so and keeps its file as it was;
    // a malformed line elsewhere in the file is no failure of the write.
    // Permission bits do not stop root, so those rows skip under root; the
    // store being a folder, or below a file, fails for root too.
    void writeReportsWhetherItWasStored_data() {
        // The text steers the test by its beginning and its end: "read-only folder, malformed"
        // both takes away the folder's write permission and puts the garbage line in the file. A
        // new row has to keep to these spellings.
        QTest::addColumn<QString>("how");
        QTest::addColumn<bool>("stored");
        QTest::newRow("ordinary") << "ordinary" << true;
        QTest::newRow("malformed line elsewhere") << "malformed" << true;
        QTest::newRow("folder is a file") << "folder is a file" << false;
        QTest::newRow("settings file is a folder") << "file is a folder" << false;
        QTest::newRow("read-only file") << "read-only file" << false;
        QTest::newRow("read-only folder") << "read-only folder" << false;
        // The file can be opened, so the malformed line is found first and
        // reported in place of the write that then fails.
        QTest::newRow("read-only folder, malformed line") << "read-only folder, malformed" << false;
    }
    void writeReportsWhetherItWasStored() {
        QFETCH(QString, how);
        QFETCH(bool, stored);
        if (how.startsWith("read-only") && geteuid() == 0)
            QSKIP("running as root: permission bits do not stop root's writes");
        QTemporaryDir other;
        // A folder of its own, so that the blocked paths and changed permissions cannot disturb
        // the tests that share the common one.
        platform::setStoreFolder(other.path());
        const QString file = platform::storeFile();
        const QString folder = QFileInfo(file).absolutePath();
        QVERIFY(QDir().mkpath(folder));
        const QByteArray before = how.endsWith("malformed")
                                      ? QByteArray("[Startup]\nGarbage line without equals\nFileSpec=*.SGM\n")
                                      : QByteArray("[Startup]\nFileSpec=*.SGM\n");
        if (how == "folder is a file") {
            // The folder was just created above and has to go before a plain file can take its
            // name.
            QVERIFY(QDir(folder).removeRecursively());
            QFile blocker(folder);
            QVERIFY(blocker.open(QIODevice::WriteOnly));
        } else if (how == "file is a folder") {
            QVERIFY(QDir().mkpath(file));
        } else {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // The file is closed, and its buffer written out, when f leaves this block, before the
            // permissions change and the store opens it.
            f.write(before);
        }
        // The folder stays writable in this row, so the write has to fail on account of the file's
        // own permission.
        if (how.startsWith("read-only file")) QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));
        // The file itself stays writable, but nothing can be created in the folder. The execute
        // permission is kept because without it the file could not be reached at all.
        if (how.startsWith("read-only folder"))
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));

        const bool result = platform::WriteStoreText("Startup", "FileSpec", "*.dbs");
        // Permissions come back before the first check: a failed check returns at once, and the
        // temporary folder could not be emptied while its subfolder is read-only. The results are
        // ignored, since in some rows one of the paths does not exist.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
        QCOMPARE(result, stored);
        if (stored) {
            QCOMPARE(platform::ReadStoreText("Startup", "FileSpec", "none"), QStringLiteral("*.dbs"));
        } else if (how.startsWith("read-only")) {
            // Compares the raw bytes rather than reading through the store, so that a rewritten or
            // shortened file is noticed even if its keys still read the same.
            QFile f(file);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), before);
        } else {
            // In these rows there never was a settings file, so the default is all that can come
            // back.
            QCOMPARE(platform::ReadStoreText("Startup", "FileSpec", "none"), QStringLiteral("none"));
        }
    }

    // Several keys in one write: each is there afterwards, or the write says
    // it failed and none is.
    void severalKeysInOneWrite_data() {
        QTest::addColumn<QByteArray>("before");  // the file's bytes; empty: a folder in its place
        QTest::addColumn<bool>("stored");
        QTest::newRow("ordinary") << QByteArray("[Startup]\nFileSpec=*.SGM\n") << true;
        QTest::newRow("malformed line elsewhere")
            << QByteArray("[Startup]\nGarbage line without equals\nFileSpec=*.SGM\n") << true;
        QTest::newRow("settings file is a folder") << QByteArray() << false;
    }
    void severalKeysInOneWrite() {
        QFETCH(QByteArray, before);
        QFETCH(bool, stored);
        QTemporaryDir other;
        platform::setStoreFolder(other.path());
        const QString file = platform::storeFile();
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        if (before.isEmpty()) {
            QVERIFY(QDir().mkpath(file));
        } else {
            QFile f(file);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(before);
        }
        // Two new keys and one that the file already holds, so a single write both adds and
        // replaces.
        const platform::StoreTexts texts = {{"QorPath", "C:\\WIZGOLD\\"}, {"WindowState", " 2"}, {"FileSpec", "*.dbs"}};
        QCOMPARE(platform::WriteStoreTexts("Startup", texts), stored);
        // After a failed write each key must give "none"; one stored text among them would mean
        // that the write was done in part.
        for (const auto& [key, text] : texts)
            QCOMPARE(platform::ReadStoreText("Startup", key, "none"), stored ? text : QStringLiteral("none"));
    }

    // Several keys read at once: each its stored text or the default beside
    // it, in the order asked; a file changed after a read, by a write of the
    // store or by hand, is what the next read sees.
    void severalKeysInOneRead() {
        QTemporaryDir other;
        platform::setStoreFolder(other.path());
        // The second text of each pair is the default when reading. The same type carries the
        // texts to store when writing.
        const platform::StoreTexts asked = {{"FileSpec", "*.sgm"}, {"NeverWritten", " default "}, {"QorPath", ""}};
        // Nothing has been written in this folder yet, so all three defaults come back.
        QCOMPARE(platform::ReadStoreTexts("Startup", asked), (QList<QString>{"*.sgm", " default ", ""}));
        // Written in another order than asked, to show that the results follow the request and not
        // the file.
        QVERIFY(platform::WriteStoreTexts("Startup", {{"QorPath", " C:\\Game"}, {"FileSpec", "*.SG?"}}));
        QVERIFY(platform::WriteStoreText("Other", "NeverWritten", "elsewhere"));
        QCOMPARE(platform::ReadStoreTexts("Startup", asked), (QList<QString>{"*.SG?", " default ", " C:\\Game"}));

        // Replaces the whole file behind the store's back. FileSpec and QorPath vanish with it and
        // fall back to their defaults, while NeverWritten now has a text, whose unquoted comma
        // must not split it.
        QFile f(platform::storeFile());
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("[Startup]\nNeverWritten=by hand, at last\n");
        // Needed before the next read: f is still in scope, and its text could otherwise sit in
        // the buffer.
        f.close();
        QCOMPARE(platform::ReadStoreTexts("Startup", asked), (QList<QString>{"*.sgm", "by hand, at last", ""}));
        QCOMPARE(platform::ReadStoreTexts("Startup", {}), QList<QString>());
    }

    void handEditedFileIsRead() {
        QTemporaryDir other;
        platform::setStoreFolder(other.path());
        const QString file = platform::storeFile();
        QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Quotes around a value are taken off but the blank inside them stays, giving " 2". The
        // garbage line must not stop the reading, as ItemQuantity comes after it and is still
        // expected.
        f.write("[Startup]\nWindowState=\" 2\"\nFileSpec=*.SGM\nGarbage line without equals\nItemQuantity=1, 2\n");
        f.close();
        QCOMPARE(platform::ReadStoreText("Startup", "WindowState", "0"), QStringLiteral(" 2"));
        // The default differs from the stored text only in case, so an exact comparison tells
        // which of them came back.
        QCOMPARE(platform::ReadStoreText("Startup", "FileSpec", "*.sgm"), QStringLiteral("*.SGM"));
        QCOMPARE(platform::ReadStoreText("Startup", "ItemQuantity", "250"), QStringLiteral("1, 2"));
    }
};

QTEST_APPLESS_MAIN(TestSettingsStore)
#include "tst_settings_store.moc"

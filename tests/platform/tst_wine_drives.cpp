// Where the drive map comes from when QUORLIN_DRIVES is not set: a Wine
// prefix's dosdevices links, else C: as the file-system root.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/drive_map_source.h"
#include "platform/drives.h"

using namespace platform::drives;

// Builds small Wine prefixes in temporary folders, points the process environment at them and asks
// the drive functions what they see. A test that changes WINEPREFIX or QUORLIN_DRIVES has to call
// reloadDriveMap() before its checks. Both variables belong to the whole process, so cleanup()
// puts them back after each test; variableParsing() alone hands its text straight to the parser
// and needs neither.
class TestWineDrives : public QObject {
    Q_OBJECT

    QByteArray savedPrefix_, savedDrives_;
    // Kept beside the saved bytes because qgetenv() returns an empty array both for an unset
    // variable and for one set to nothing.
    bool hadPrefix_ = false, hadDrives_ = false;

private Q_SLOTS:
    void initTestCase() {
        hadPrefix_ = qEnvironmentVariableIsSet("WINEPREFIX");
        savedPrefix_ = qgetenv("WINEPREFIX");
        hadDrives_ = qEnvironmentVariableIsSet("QUORLIN_DRIVES");
        savedDrives_ = qgetenv("QUORLIN_DRIVES");
    }
    // Qt Test also runs this after a failed test, so an early return from QVERIFY or QCOMPARE
    // leaves no changed variable behind.
    void cleanup() {
        if (hadPrefix_)
            qputenv("WINEPREFIX", savedPrefix_);
        else
            qunsetenv("WINEPREFIX");
        if (hadDrives_)
            qputenv("QUORLIN_DRIVES", savedDrives_);
        else
            qunsetenv("QUORLIN_DRIVES");
        // Comes last, so that the map is built from the restored variables and no longer names a
        // temporary folder.
        reloadDriveMap();
    }

    void dosdevicesLinks() {
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        const QString p = prefix.path();
        QVERIFY(QDir().mkpath(p + "/dosdevices"));
        QVERIFY(QDir().mkpath(p + "/drive_c/WizGold"));
        // Opening for writing creates the empty file, and the temporary QFile closes it at once.
        // If that failed, the isFile() check below would show it.
        QFile(p + "/drive_c/WizGold/SCENARIO.GLD").open(QIODevice::WriteOnly);
        // Wine's own links are relative.
        QVERIFY(QFile::link("../drive_c", p + "/dosdevices/c:"));
        QVERIFY(QFile::link("/", p + "/dosdevices/z:"));
        QVERIFY(QFile::link(p + "/gone", p + "/dosdevices/d:"));   // dangling: not ready
        QVERIFY(QFile::link("/dev/null", p + "/dosdevices/c::"));  // a raw device, no drive
        QVERIFY(QFile::link("/", p + "/dosdevices/com1"));
        // The variable would take precedence over the prefix, so one set in the developer's shell
        // must go first.
        qunsetenv("QUORLIN_DRIVES");
        qputenv("WINEPREFIX", p.toLocal8Bit());
        reloadDriveMap();

        // The dangling d: is still listed, while c:: and com1 add no letter; the letters come in
        // alphabetical order.
        QCOMPARE(driveLetters(), (QList<QChar>{'C', 'D', 'Z'}));
        QCOMPARE(driveFolder('C'), QDir::cleanPath(p + "/drive_c"));
        // A lower-case letter finds the same drive.
        QCOMPARE(driveFolder('z'), QStringLiteral("/"));
        QVERIFY(driveReady('C'));
        QVERIFY(!driveReady('D'));
        QCOMPARE(currentDrive(), QChar('C'));
        // The file on disk is WizGold/SCENARIO.GLD, so this holds only if the lookup ignores case.
        QVERIFY(isFile("c:\\wizgold\\scenario.gld"));
        // The longer prefix wins over Z:'s root.
        QCOMPARE(fromNative(p + "/drive_c/WizGold/SCENARIO.GLD"), QStringLiteral("C:\\WizGold\\SCENARIO.GLD"));
        // Nothing exists at this path, yet it converts. It lies outside drive_c, so only Z: covers
        // it: /tmp/x/elsewhere becomes Z:\tmp\x\elsewhere.
        QCOMPARE(fromNative(p + "/elsewhere"), QStringLiteral("Z:") + QString(p + "/elsewhere").replace('/', '\\'));
    }

    // The two sources are not merged: the prefix offers a valid c:, yet only the D of the variable
    // is mapped.
    void variableWinsOverWine() {
        QTemporaryDir prefix, mine;
        QVERIFY(QDir().mkpath(prefix.path() + "/dosdevices"));
        QVERIFY(QFile::link("/", prefix.path() + "/dosdevices/c:"));
        qputenv("WINEPREFIX", prefix.path().toLocal8Bit());
        qputenv("QUORLIN_DRIVES", ("D=" + mine.path()).toLocal8Bit());
        reloadDriveMap();
        QCOMPARE(driveLetters(), (QList<QChar>{'D'}));
        // With no C, the first mapped letter is current.
        QCOMPARE(currentDrive(), QChar('D'));
    }

    void rootWhenNothingElse() {
        qputenv("QUORLIN_DRIVES", "");
        // A prefix that does not exist keeps the developer's own Wine drives out of the result.
        qputenv("WINEPREFIX", "/nonexistent/prefix");
        reloadDriveMap();
        QCOMPARE(driveLetters(), (QList<QChar>{'C'}));
        QCOMPARE(driveFolder('C'), QStringLiteral("/"));
        QCOMPARE(fromNative("/usr/share"), QStringLiteral("C:\\usr\\share"));
        QCOMPARE(fromNative("/"), QStringLiteral("C:\\"));
    }

    void variableParsing_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");  // "L=folder" joined by "|"
        QTest::newRow("two drives") << "C=/home/me/dos;D=/media/cdrom"
                                    << "C=/home/me/dos|D=/media/cdrom";
        QTest::newRow("lower-case letters, blanks, sorted") << " d = /b ; c=/a"
                                                            << "C=/a|D=/b";
        QTest::newRow("colon after the letter") << "C:=/a"
                                                << "C=/a";
        QTest::newRow("trailing separator cleaned") << "C=/a/b/"
                                                    << "C=/a/b";
        // E stays in the list with an empty folder; a missing folder does not drop the entry.
        QTest::newRow("letter with no folder") << "C=/a;E="
                                               << "C=/a|E=";
        QTest::newRow("later entry wins") << "C=/a;C=/b"
                                          << "C=/b";
        // Skipped in turn: empty entries, no letter, two letters, a digit, no equals sign. The
        // good entry at the end is still read.
        QTest::newRow("junk skipped") << ";;=/x;CC=/y;1=/z;C/x;C=/ok;"
                                      << "C=/ok";
        QTest::newRow("nothing usable") << "garbage"
                                        << "";
    }
    void variableParsing() {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        QStringList got;
        // Joined in the order the parser returns them, so the rows check the sorting too.
        for (const auto& d : platform::drives::parseDriveVariable(text)) got.append(QString(d.first) + "=" + d.second);
        QCOMPARE(got.join('|'), expected);
    }

    // A variable that is set but yields no drive must not leave the map empty; the search goes on
    // and ends at the root.
    void unusableVariableFallsBack() {
        qputenv("QUORLIN_DRIVES", "garbage");
        qputenv("WINEPREFIX", "/nonexistent/prefix");
        reloadDriveMap();
        QCOMPARE(driveFolder('C'), QStringLiteral("/"));
    }
};

QTEST_APPLESS_MAIN(TestWineDrives)
#include "tst_wine_drives.moc"

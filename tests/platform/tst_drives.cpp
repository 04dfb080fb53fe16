// Drive letters over temporary folders: names matched without regard to case,
// current drive and directory, searches, and odd path texts.
#include <QFile>
#include <QTest>
#include <functional>
#include <optional>
#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QThread>
#include <ctime>

#include "platform/drives.h"
#include "platform/folder_listing.h"
#include "support/temp_drives.h"

using namespace platform::drives;

namespace {

// While it lives, the drive layer's clock runs ten seconds ahead, so that
// every folder a test has just made counts as still and its listing is kept.
class ListingsKept {
public:
    ListingsKept() {
        folderListings().setClock([] {
            timespec t{};
            clock_gettime(CLOCK_REALTIME, &t);
            return (qint64(t.tv_sec) + 10) * 1'000'000'000 + t.tv_nsec;
        });
    }
    ~ListingsKept() { folderListings().setClock({}); }
    ListingsKept(const ListingsKept&) = delete;
    ListingsKept& operator=(const ListingsKept&) = delete;
};

#ifndef Q_OS_WIN
bool setModifiedTime(const QString& path, const timespec& t) {
    const timespec times[2] = {t, t};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

timespec modifiedTime(const QString& path) {
    struct stat st {};
    ::stat(QFile::encodeName(path).constData(), &st);
    return st.st_mtim;
}
#endif

}  // namespace

class TestDrives : public QObject {
    Q_OBJECT

    // Native path relative to a drive's folder, or the text "none".
    static QString relative(const TempDrives& drives, QChar letter, const QString& native) {
        // A path that cannot be resolved comes back from toNative as an empty text, which the data
        // rows write as "none".
        if (native.isEmpty()) return QStringLiteral("none");
        const QString folder = drives.folderOf(letter);
        if (native == folder) return QStringLiteral("/");
        // The slash is part of the comparison so that a sibling such as /tmp/cx does not pass for
        // something inside /tmp/c. The mid() below skips that slash too: for folder /tmp/c,
        // /tmp/c/SAVES gives SAVES.
        if (!native.startsWith(folder + QLatin1Char('/'))) return QStringLiteral("elsewhere: ") + native;
        return native.mid(folder.size() + 1);
    }

private Q_SLOTS:
    void resolvesWithoutRegardToCase_data();
    void resolvesWithoutRegardToCase();
    void exactSpellingWinsOverOtherCase();
    void spellingsOfOneName_data();
    void spellingsOfOneName();
    void seesChangesMadeAfterALookup();
    void keptListingsGiveTheSameAnswers_data();
    void keptListingsGiveTheSameAnswers();
    void keptListingsSeeChanges_data();
    void keptListingsSeeChanges();
    void aLinkIsLookedAtEachTime();
    void aFolderStillForTwoSecondsIsKept();
    void driveNotReady();
    void currentDirectoryPerDrive();
    void changeDirectoryFailsAndKeepsDirectory();
    void linksThatLeadNowhere_data();
    void linksThatLeadNowhere();
    void anExactNameThatLeadsNowhere_data();
    void anExactNameThatLeadsNowhere();
    void findFirstPatterns_data();
    void findFirstPatterns();
    void nameMatches_data();
    void nameMatches();
    void fromNativeUsesLongestPrefix();
    void createPaths_data();
    void createPaths();
    void listings();
    void namesThatCannotBeOpenedAreNotListed();
    void aNameNotUtf8HidesNoOther();
    void fileLengthAndIsFile();
    void oddTextsNeverCrash_data();
    void oddTextsNeverCrash();
};

void TestDrives::resolvesWithoutRegardToCase_data() {
    QTest::addColumn<QString>("onDisk");  // file made on drive C, this spelling
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");  // relative to C's folder, or "none"

    // clang-format off
    QTest::newRow("upper-case file, lower-case path")
        << "WIZGOLD/SCENARIO.GLD" << "c:\\wizgold\\scenario.gld" << "WIZGOLD/SCENARIO.GLD";
    QTest::newRow("lower-case file, upper-case path")
        << "wizgold/scenario.gld" << "C:\\WIZGOLD\\SCENARIO.GLD" << "wizgold/scenario.gld";
    QTest::newRow("mixed on disk, mixed in path")
        << "WizGold/Scenario.Gld" << "c:\\wizgold\\SCENARIO.gld" << "WizGold/Scenario.Gld";
    QTest::newRow("forward slashes") << "WizGold/Scenario.Gld" << "C:/WIZGOLD/scenario.GLD" << "WizGold/Scenario.Gld";
    QTest::newRow("mixed separators and doubled ones")
        << "A/B/C.TXT" << "c:\\a//b\\/c.txt" << "A/B/C.TXT";
    QTest::newRow("no drive letter: current drive") << "SAVES/GAME.SGM" << "\\saves\\game.sgm" << "SAVES/GAME.SGM";
    QTest::newRow("relative to the root") << "SAVES/GAME.SGM" << "saves\\game.sgm" << "SAVES/GAME.SGM";
    QTest::newRow("dot and dot-dot") << "SAVES/GAME.SGM" << "c:\\saves\\.\\..\\SAVES\\game.sgm" << "SAVES/GAME.SGM";
    QTest::newRow("dot-dot above the root stays at the root") << "GAME.SGM" << "c:\\..\\..\\game.sgm" << "GAME.SGM";
    QTest::newRow("trailing separator on a folder") << "SAVES/GAME.SGM" << "c:\\saves\\" << "SAVES";
    QTest::newRow("the root") << "X" << "C:\\" << "/";
    QTest::newRow("missing file") << "SAVES/GAME.SGM" << "c:\\saves\\other.sgm" << "none";
    QTest::newRow("missing folder") << "SAVES/GAME.SGM" << "c:\\nosuch\\game.sgm" << "none";
    QTest::newRow("a file used as a folder") << "SAVES/GAME.SGM" << "c:\\saves\\game.sgm\\x" << "none";
    QTest::newRow("colon inside a name") << "SAVES/GAME.SGM" << "c:\\saves:\\game.sgm" << "none";
    QTest::newRow("unmapped drive") << "SAVES/GAME.SGM" << "q:\\saves\\game.sgm" << "none";
    // clang-format on
}

void TestDrives::resolvesWithoutRegardToCase() {
    QFETCH(QString, onDisk);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    TempDrives drives;
    drives.addDrive('C');
    // The path has no drive letter and lands on C. Checking the result here keeps a failed setup
    // apart from a failed lookup, above all in the rows that expect "none".
    QVERIFY(!drives.makeFile(onDisk, "x").isEmpty());
    drives.apply();
    QCOMPARE(relative(drives, 'C', toNative(path)), expected);
}

void TestDrives::exactSpellingWinsOverOtherCase() {
    TempDrives drives;
    drives.addDrive('C');
    // Three files that differ only in case can stand side by side only on a file system that tells
    // case apart.
    drives.makeFile("Game.sgm", "mixed");
    drives.makeFile("GAME.SGM", "upper");
    drives.makeFile("game.sgm", "lower");
    drives.apply();
    QCOMPARE(relative(drives, 'C', toNative("C:\\GAME.SGM")), QStringLiteral("GAME.SGM"));
    QCOMPARE(relative(drives, 'C', toNative("C:\\game.sgm")), QStringLiteral("game.sgm"));
    // No exact spelling: the first in name order, the same every time.
    const QString other = relative(drives, 'C', toNative("C:\\gAmE.sGm"));
    // In character order capitals come before small letters, so the candidates are GAME.SGM,
    // Game.sgm, game.sgm and the first is taken.
    QCOMPARE(other, QStringLiteral("GAME.SGM"));
}

// Several entries whose names differ only in case, of either kind.
void TestDrives::spellingsOfOneName_data() {
    QTest::addColumn<QStringList>("files");  // made on drive C, these spellings
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    // clang-format off
    QTest::newRow("upper-case file where a folder is wanted")
        << QStringList{"SAVES", "Saves/GAME.SGM"} << QStringList{} << "c:\\saves\\game.sgm" << "Saves/GAME.SGM";
    QTest::newRow("exact file where a folder is wanted")
        << QStringList{"saves", "SAVES/GAME.SGM"} << QStringList{} << "c:\\saves\\game.sgm" << "SAVES/GAME.SGM";
    QTest::newRow("upper-case folder where the last name is a file: either kind")
        << QStringList{} << QStringList{"GAME.SGM"} << "c:\\game.sgm" << "GAME.SGM";
    QTest::newRow("upper case before mixed case")
        << QStringList{"Game.Sgm", "GAME.SGM", "gAME.SGM"} << QStringList{} << "c:\\game.sgm" << "GAME.SGM";
    QTest::newRow("mixed case only") << QStringList{"Game.Sgm"} << QStringList{} << "c:\\game.sgm" << "Game.Sgm";
    QTest::newRow("no letters") << QStringList{"SAVES/123"} << QStringList{} << "c:\\saves\\123" << "SAVES/123";
    QTest::newRow("letters beyond ASCII")
        << QStringList{QStringLiteral("SAVES/\u00c9T\u00c9.SGM")} << QStringList{}
        << QStringLiteral("c:\\saves\\\u00e9t\u00e9.sgm") << QStringLiteral("SAVES/\u00c9T\u00c9.SGM");
    // clang-format on
}

void TestDrives::spellingsOfOneName() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    TempDrives drives;
    drives.addDrive('C');
    for (const QString& f : folders) QVERIFY(!drives.makeFolder(f).isEmpty());
    for (const QString& f : files) QVERIFY(!drives.makeFile(f, "x").isEmpty());
    drives.apply();
    QCOMPARE(relative(drives, 'C', toNative(path)), expected);
}

// Nothing found once is kept: a file made, removed or replaced after a
// lookup shows at the next one.
void TestDrives::seesChangesMadeAfterALookup() {
    TempDrives drives;
    // The native folder is kept because the files are removed below by their exact native names,
    // past the lookup under test.
    const QString c = drives.addDrive('C');
    drives.makeFolder("SAVES");
    drives.apply();
    const QString path = QStringLiteral("c:\\saves\\game.sgm");
    QCOMPARE(relative(drives, 'C', toNative(path)), QStringLiteral("none"));
    QVERIFY(!isFile(path));

    drives.makeFile("SAVES/GAME.SGM", "upper");
    QCOMPARE(relative(drives, 'C', toNative(path)), QStringLiteral("SAVES/GAME.SGM"));
    // The contents have different lengths, 5, 6 and 10 bytes, so the length shows which of the
    // files was really opened.
    QCOMPARE(fileLength(path), 5);

    drives.makeFile("SAVES/game.sgm", "lower!");
    // GAME.SGM still exists, but the new file has the exact spelling of the path and takes over at
    // once.
    QCOMPARE(relative(drives, 'C', toNative(path)), QStringLiteral("SAVES/game.sgm"));
    QCOMPARE(fileLength(path), 6);

    QVERIFY(QFile::remove(c + "/SAVES/game.sgm"));
    // Both spellings have to go, or the one left would be found and the mixed-case file would not
    // be the only candidate.
    QVERIFY(QFile::remove(c + "/SAVES/GAME.SGM"));
    drives.makeFile("SAVES/Game.sgm", "mixed-case");
    QCOMPARE(relative(drives, 'C', toNative(path)), QStringLiteral("SAVES/Game.sgm"));
    QCOMPARE(fileLength(path), 10);

    // Replaced by a folder: no longer a file, but a folder to enter.
    QVERIFY(QFile::remove(c + "/SAVES/Game.sgm"));
    drives.makeFolder("SAVES/GAME.SGM");
    QVERIFY(!isFile(path));
    QCOMPARE(fileLength(path), -1);
    QVERIFY(changeDirectory(path));
    // The directory is reported with the folder's spelling on disk, not with the small letters it
    // was entered by.
    QCOMPARE(currentDirectory(), QStringLiteral("C:\\SAVES\\GAME.SGM"));
}

// The answers of a listing kept from before are those a fresh look gives:
// every row of the tables above, each path asked twice, the second time
// from the kept listings.
void TestDrives::keptListingsGiveTheSameAnswers_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("folders");
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    const auto row = [](const QString& name, const QStringList& files, const QStringList& folders, const QString& path,
                        const QString& expected) {
        // clang-format off
        QTest::newRow(qPrintable(name)) << files << folders << path << expected;
    };
    row("upper case on disk", {"WIZGOLD/RES/BITS/ITEMS/5.BMP"}, {}, "c:\\wizgold\\res\\bits\\items\\5.bmp",
        "WIZGOLD/RES/BITS/ITEMS/5.BMP");
    row("mixed case on disk", {"WizGold/Scenario.Gld"}, {}, "c:\\wizgold\\SCENARIO.gld", "WizGold/Scenario.Gld");
    row("missing file", {"SAVES/GAME.SGM"}, {}, "c:\\saves\\item_5.bmp", "none");
    row("missing folder", {"SAVES/GAME.SGM"}, {}, "c:\\nosuch\\game.sgm", "none");
    row("a file used as a folder", {"SAVES/GAME.SGM"}, {}, "c:\\saves\\game.sgm\\x", "none");
    row("exact spelling first", {"Game.sgm", "GAME.SGM", "game.sgm"}, {}, "C:\\game.sgm", "game.sgm");
    row("no exact spelling: first in name order", {"Game.sgm", "GAME.SGM", "game.sgm"}, {}, "C:\\gAmE.sGm",
        "GAME.SGM");
    row("upper-case file where a folder is wanted", {"SAVES", "Saves/GAME.SGM"}, {}, "c:\\saves\\game.sgm",
        "Saves/GAME.SGM");
    row("exact file where a folder is wanted", {"saves", "SAVES/GAME.SGM"}, {}, "c:\\saves\\game.sgm",
        "SAVES/GAME.SGM");
    row("upper-case folder where the last name is a file", {}, {"GAME.SGM"}, "c:\\game.sgm", "GAME.SGM");
    row("upper case before mixed case", {"Game.Sgm", "GAME.SGM", "gAME.SGM"}, {}, "c:\\game.sgm", "GAME.SGM");
    row("no letters", {"SAVES/123"}, {}, "c:\\saves\\123", "SAVES/123");
    row("letters beyond ASCII", {QStringLiteral("SAVES/\u00c9T\u00c9.SGM")}, {},
        QStringLiteral("c:\\saves\\\u00e9t\u00e9.sgm"), QStringLiteral("SAVES/\u00c9T\u00c9.SGM"));
    row("a folder", {"SAVES/GAME.SGM"}, {}, "c:\\Saves\\", "SAVES");
    // clang-format on
}

void TestDrives::keptListingsGiveTheSameAnswers() {
    QFETCH(QStringList, files);
    QFETCH(QStringList, folders);
    QFETCH(QString, path);
    QFETCH(QString, expected);
    ListingsKept kept;
    TempDrives drives;
    drives.addDrive('C');
    for (const QString& f : folders) QVERIFY(!drives.makeFolder(f).isEmpty());
    for (const QString& f : files) QVERIFY(!drives.makeFile(f, "x").isEmpty());
    drives.apply();
    QCOMPARE(relative(drives, 'C', toNative(path)), expected);
    QCOMPARE(relative(drives, 'C', toNative(path)), expected);
    const QString folder = drives.folderOf('C');
    QVERIFY(folderListings().kept(QFile::encodeName(folder + "/")));
}

// A file added, removed or renamed while the program runs is seen at the next
// look-up, also where the folder's listing was kept and the folder's time
// has been set back to what it was.
void TestDrives::keptListingsSeeChanges_data() {
    QTest::addColumn<bool>("timeSetBack");
    QTest::newRow("time as it falls") << false;
    QTest::newRow("time set back") << true;
}

void TestDrives::keptListingsSeeChanges() {
#ifdef Q_OS_WIN
    QSKIP("nothing is kept on Windows");
#else
    QFETCH(bool, timeSetBack);
    ListingsKept kept;
    TempDrives drives;
    const QString c = drives.addDrive('C');
    drives.makeFile("SAVES/GAME1.SGM", "x");
    drives.apply();
    const QString saves = c + "/SAVES";
    const QString path = QStringLiteral("c:\\saves\\item_5.bmp");
    // Each step changes the folder, sets its time back if the row says so,
    // and looks again.
    const auto step = [&](const std::function<bool()>& change) {
        const timespec before = modifiedTime(saves);
        if (!change()) return false;
        return !timeSetBack || setModifiedTime(saves, before);
    };
    QCOMPARE(toNativeFile(path), QString());
    QVERIFY(folderListings().kept(QFile::encodeName(saves + "/")));

    QVERIFY(step([&] { return !drives.makeFile("SAVES/Item_5.Bmp", "a").isEmpty(); }));
    QCOMPARE(relative(drives, 'C', toNativeFile(path)), QStringLiteral("SAVES/Item_5.Bmp"));
    QCOMPARE(fileLength(path), 1);

    QVERIFY(step([&] { return QFile::rename(saves + "/Item_5.Bmp", saves + "/ITEM_5.bmp"); }));
    QCOMPARE(relative(drives, 'C', toNativeFile(path)), QStringLiteral("SAVES/ITEM_5.bmp"));

    QVERIFY(step([&] { return !drives.makeFile("SAVES/item_5.bmp", "bb").isEmpty(); }));
    QCOMPARE(relative(drives, 'C', toNativeFile(path)), QStringLiteral("SAVES/item_5.bmp"));
    QCOMPARE(fileLength(path), 2);

    QVERIFY(step([&] { return QFile::remove(saves + "/item_5.bmp") && QFile::remove(saves + "/ITEM_5.bmp"); }));
    QCOMPARE(toNativeFile(path), QString());
    QCOMPARE(fileLength(path), -1);

    // A folder of that name is no file; it is a folder to enter.
    QVERIFY(step([&] { return QDir(saves).mkdir("iTEM_5.BMP"); }));
    QCOMPARE(toNativeFile(path), QString());
    QVERIFY(changeDirectory(path));
    QCOMPARE(currentDirectory(), QStringLiteral("C:\\SAVES\\iTEM_5.BMP"));
#endif
}

// What a link names is looked at each time, as its target may change while
// the folder holding the link stays as it was.
void TestDrives::aLinkIsLookedAtEachTime() {
#ifdef Q_OS_WIN
    QSKIP("QFile::link makes a shortcut on Windows, not a symbolic link");
#else
    ListingsKept kept;
    TempDrives drives;
    const QString c = drives.addDrive('C');
    drives.makeFile("TARGETS/SUB/X.TXT", "link");
    drives.makeFile("L/sUB/X.TXT", "folder");
    drives.apply();
    QVERIFY(QFile::link(c + "/TARGETS/SUB", c + "/L/Sub"));
    const QString path = QStringLiteral("c:\\l\\sub\\x.txt");
    // "Sub" comes before "sUB" in name order, and leads to a folder.
    QCOMPARE(relative(drives, 'C', toNative(path)), QStringLiteral("L/Sub/X.TXT"));
    QVERIFY(folderListings().kept(QFile::encodeName(c + "/L/")));
    // Now it leads to a file: no folder, so "sUB" is the one.
    QVERIFY(QDir(c + "/TARGETS/SUB").removeRecursively());
    QVERIFY(!drives.makeFile("TARGETS/SUB", "file").isEmpty());
    QCOMPARE(relative(drives, 'C', toNative(path)), QStringLiteral("L/sUB/X.TXT"));
    // And to nothing: a link that leads nowhere counts where a folder is
    // wanted, as the listing names it, but cannot be entered.
    QVERIFY(QFile::remove(c + "/TARGETS/SUB"));
    QCOMPARE(relative(drives, 'C', toNative(path)), QStringLiteral("none"));
    QVERIFY(!changeDirectory("c:\\l\\sub"));
#endif
}

// With the system's own clock: a folder just made is read at each look-up,
// and kept once it has been still for two seconds.
void TestDrives::aFolderStillForTwoSecondsIsKept() {
#ifdef Q_OS_WIN
    QSKIP("nothing is kept on Windows");
#else
    TempDrives drives;
    const QString c = drives.addDrive('C');
    QElapsedTimer sinceMade;
    sinceMade.start();
    drives.makeFile("SAVES/GAME1.SGM", "x");
    drives.apply();
    const QByteArray saves = QFile::encodeName(c + "/SAVES/");
    const QString path = QStringLiteral("c:\\saves\\item_5.bmp");
    QCOMPARE(toNativeFile(path), QString());
    QVERIFY(!folderListings().kept(saves));
    // Looked up again and again until it is kept: not before the system's
    // clock has passed the two seconds (less its file times' granularity),
    // and within a bound.
    QDeadlineTimer bound(10000);
    while (!folderListings().kept(saves) && !bound.hasExpired()) {
        QThread::msleep(50);
        QCOMPARE(toNativeFile(path), QString());
    }
    QVERIFY(folderListings().kept(saves));
    QVERIFY2(sinceMade.elapsed() >= 1900, qPrintable(QString::number(sinceMade.elapsed())));
    // Changed a moment ago: seen at once, and no longer kept.
    drives.makeFile("SAVES/ITEM_5.BMP", "abc");
    QCOMPARE(relative(drives, 'C', toNativeFile(path)), QStringLiteral("SAVES/ITEM_5.BMP"));
    QVERIFY(!drives.makeFile("SAVES/Item_5.bmp", "abcd").isEmpty());
    QVERIFY(QFile::remove(c + "/SAVES/ITEM_5.BMP"));
    QCOMPARE(relative(drives, 'C', toNativeFile(path)), QStringLiteral("SAVES/Item_5.bmp"));
    QCOMPARE(fileLength(path), 4);
    QVERIFY(!folderListings().kept(saves));
#endif
}

void TestDrives::driveNotReady() {
    TempDrives drives;
    drives.addDrive('C');
    drives.addMissingDrive('D');
    drives.makeFile("C:\\FILE.TXT", "abc");
    drives.apply();
    QCOMPARE(driveLetters(), (QList<QChar>{'C', 'D'}));
    QVERIFY(driveReady('C'));
    QVERIFY(driveReady('c'));
    QVERIFY(!driveReady('D'));
    QVERIFY(!driveReady('E'));  // not mapped at all
    QVERIFY(!setCurrentDrive('D'));
    QCOMPARE(currentDrive(), QChar('C'));
    QVERIFY(!changeDirectory("D:\\"));
    QVERIFY(toNative("D:\\").isEmpty());
    QVERIFY(toNativeForCreate("D:\\NEW.TXT").isEmpty());
    QString found = "untouched";
    QCOMPARE(findFirst("D:\\*.*", &found), Find::Failed);
    QCOMPARE(found, QStringLiteral("untouched"));
    QCOMPARE(fileLength("D:\\FILE.TXT"), -1);
    QVERIFY(subFolders("D:\\").isEmpty());
    // The ready drive is not disturbed.
    QCOMPARE(fileLength("c:\\file.txt"), 3);
}

void TestDrives::currentDirectoryPerDrive() {
    TempDrives drives;
    drives.addDrive('C');
    drives.addDrive('D');
    drives.makeFile("C:\\Saves\\Game1\\A.SGM", "a");
    drives.makeFile("D:\\WIZ\\B.SGM", "bb");
    drives.apply();

    QCOMPARE(currentDrive(), QChar('C'));
    QCOMPARE(currentDirectory(), QStringLiteral("C:\\"));
    QVERIFY(changeDirectory("c:\\saves\\game1"));
    // Spelt as on disk, no trailing separator.
    QCOMPARE(currentDirectory(), QStringLiteral("C:\\Saves\\Game1"));
    // A bare name is looked up in the current directory, here C:\Saves\Game1.
    QCOMPARE(fileLength("a.sgm"), 1);

    // Changing D's directory leaves the current drive where it was.
    QVERIFY(changeDirectory("d:wiz"));
    QCOMPARE(currentDrive(), QChar('C'));
    // "d:wiz" has no separator after the colon, so it starts from D's own current directory, which
    // is still the root.
    QCOMPARE(currentDirectoryOf('D'), QStringLiteral("D:\\WIZ"));
    QCOMPARE(currentDirectoryOf('d'), QStringLiteral("D:\\WIZ"));

    QVERIFY(setCurrentDrive('d'));
    QCOMPARE(currentDrive(), QChar('D'));
    QCOMPARE(currentDirectory(), QStringLiteral("D:\\WIZ"));
    // The same kind of bare name now leads to D, where B.SGM has 2 bytes; the drive change brought
    // back the directory set for D earlier.
    QCOMPARE(fileLength("b.sgm"), 2);
    // "C:" alone names C's own current directory.
    QCOMPARE(fileLength("C:a.sgm"), 1);
    QCOMPARE(currentDirectoryOf('C'), QStringLiteral("C:\\Saves\\Game1"));

    // Without a letter ".." moves the current drive, from D:\WIZ to its root. The "c:.." below
    // moves C up from Game1 instead, though D is current.
    QVERIFY(changeDirectory(".."));
    QCOMPARE(currentDirectory(), QStringLiteral("D:\\"));
    QVERIFY(changeDirectory("c:.."));
    QCOMPARE(currentDirectoryOf('C'), QStringLiteral("C:\\Saves"));

    // Reloading the map sends every drive back to its root, and C is current.
    drives.apply();
    QCOMPARE(currentDrive(), QChar('C'));
    QCOMPARE(currentDirectoryOf('C'), QStringLiteral("C:\\"));
    QCOMPARE(currentDirectoryOf('D'), QStringLiteral("D:\\"));
}

void TestDrives::changeDirectoryFailsAndKeepsDirectory() {
    TempDrives drives;
    drives.addDrive('C');
    drives.makeFile("C:\\SAVES\\FILE.TXT", "x");
    drives.apply();
    QVERIFY(changeDirectory("C:\\SAVES"));
    QVERIFY(!changeDirectory("C:\\NOSUCH"));
    QVERIFY(!changeDirectory("C:\\SAVES\\FILE.TXT"));  // a file, not a folder
    QVERIFY(!changeDirectory(""));
    QVERIFY(!changeDirectory("Q:\\"));
    QCOMPARE(currentDirectory(), QStringLiteral("C:\\SAVES"));
}

// A link whose target is gone, a loop of links and a link to a file are no
// folders: they cannot be entered or searched, and the directory list does
// not offer them. A link to a folder is that folder.
void TestDrives::linksThatLeadNowhere_data() {
    // The link's name in capitals, as made on disk. The test enters it in small letters and
    // expects the capitals back.
    QTest::addColumn<QString>("link");
    QTest::addColumn<bool>("folder");
    QTest::newRow("dangling") << "GONE" << false;
    QTest::newRow("loop") << "LOOP1" << false;
    QTest::newRow("to a file") << "TOFILE" << false;
    QTest::newRow("to a folder") << "TOSAVES" << true;
}

void TestDrives::linksThatLeadNowhere() {
    QFETCH(QString, link);
    QFETCH(bool, folder);
#if defined(Q_OS_WIN)
    QSKIP("QFile::link makes a shortcut on Windows, not a symbolic link");
#endif
    TempDrives drives;
    const QString c = drives.addDrive('C');
    drives.makeFile("C:\\SAVES\\GAME.SGM", "x");
    drives.makeFolder("C:\\LINKS");
    drives.apply();
    const QString links = c + "/LINKS/";
    // QFile::link takes the target first and the link second. The target need not exist, which
    // makes the dangling link possible.
    QVERIFY(QFile::link(c + "/NOSUCH", links + "GONE"));
    // LOOP2 is not there yet when LOOP1 is made to point to it; the next line closes the loop.
    QVERIFY(QFile::link(links + "LOOP2", links + "LOOP1"));
    QVERIFY(QFile::link(links + "LOOP1", links + "LOOP2"));
    QVERIFY(QFile::link(c + "/SAVES/GAME.SGM", links + "TOFILE"));
    QVERIFY(QFile::link(c + "/SAVES", links + "TOSAVES"));
    const QString path = "C:\\LINKS\\" + link.toLower();
    QCOMPARE(changeDirectory(path), folder);
    // A link that is entered keeps its own name, so the directory is C:\LINKS\TOSAVES and not
    // C:\SAVES. After a refusal it is still the root.
    QCOMPARE(currentDirectory(), folder ? "C:\\LINKS\\" + link : QStringLiteral("C:\\"));
    QString found;
    // The search reaches GAME.SGM through the link to its folder. For the other links the result
    // is Failed, as there is no folder to search, and not NotFound.
    QCOMPARE(findFirst(path + "\\*.sgm", &found), folder ? Find::Found : Find::Failed);
    QCOMPARE(subFolders("C:\\LINKS").contains(link), folder);
}

// A link of the exact name that leads nowhere does not hide the upper-case
// entry, whether the folder's listing is kept or not.
void TestDrives::anExactNameThatLeadsNowhere_data() {
    QTest::addColumn<bool>("listingKept");
    QTest::newRow("fresh look") << false;
    QTest::newRow("listing kept") << true;
}

void TestDrives::anExactNameThatLeadsNowhere() {
#ifdef Q_OS_WIN
    QSKIP("QFile::link makes a shortcut on Windows, not a symbolic link");
#else
    QFETCH(bool, listingKept);
    std::optional<ListingsKept> kept;
    if (listingKept) kept.emplace();
    TempDrives drives;
    const QString c = drives.addDrive('C');
    drives.makeFile("W/RES/X.TXT", "x");
    drives.makeFile("W/PIC.BMP", "p");
    drives.apply();
    QVERIFY(QFile::link(c + "/NOSUCH", c + "/W/res"));
    QVERIFY(QFile::link(c + "/NOSUCH", c + "/W/pic.bmp"));
    for (int time = 0; time < 2; ++time) {
        QCOMPARE(relative(drives, 'C', toNative("c:\\w\\res\\x.txt")), QStringLiteral("W/RES/X.TXT"));
        QCOMPARE(relative(drives, 'C', toNativeFile("c:\\w\\pic.bmp")), QStringLiteral("W/PIC.BMP"));
    }
#endif
}

void TestDrives::findFirstPatterns_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("name");

    // NotFound means the folder was searched and no file fits; Failed means there was no folder to
    // search or no pattern at all. The enum goes through the table as int.
    const int found = int(Find::Found), notFound = int(Find::NotFound), failed = int(Find::Failed);
    QTest::newRow("extension wildcard") << "c:\\wizgold\\SCENARIO.*" << found << "Scenario.Gld";
    QTest::newRow("exact name, other case") << "C:\\WIZGOLD\\scenario.gld" << found << "Scenario.Gld";
    // Each question mark takes one character, and the six of them fit the six of SAVE01.
    QTest::newRow("question marks") << "c:\\wizgold\\??????.DBS" << found << "SAVE01.dbs";
    QTest::newRow("star first in name order") << "c:\\wizgold\\*.sgm" << found << "a.SGM";
    // Name order ignores case here: in plain character order SAVE01.dbs would come before a.SGM.
    // The file .hidden.sgm would come first of all, so it must have been left out.
    QTest::newRow("star dot star") << "c:\\wizgold\\*.*" << found << "a.SGM";
    QTest::newRow("name without extension by .*") << "c:\\wizgold\\README.*" << found << "readme";
    // A path that ends in a separator has no pattern, and then any file in the folder fits.
    QTest::newRow("folder alone finds its first file") << "c:\\wizgold\\" << found << "a.SGM";
    // SUBFOLDER fits the pattern but is a folder. The search itself worked, hence NotFound.
    QTest::newRow("folders are not found") << "c:\\wizgold\\SUB*" << notFound << "";
    QTest::newRow("no match") << "c:\\wizgold\\*.xyz" << notFound << "";
    QTest::newRow("folder of the pattern missing") << "c:\\nosuch\\*.*" << failed << "";
    QTest::newRow("unmapped drive") << "q:\\*.*" << failed << "";
    QTest::newRow("empty pattern") << "" << failed << "";
    // The current directory is C's root, which holds the folder WizGold and no file. Scenario.Gld
    // lies one level below, and the search does not go down into folders.
    QTest::newRow("relative to current directory") << "scen*" << notFound << "";
    QTest::newRow("drive only, current directory") << "C:*.sgm" << notFound << "";
}

void TestDrives::findFirstPatterns() {
    QFETCH(QString, pattern);
    QFETCH(int, result);
    QFETCH(QString, name);
    TempDrives drives;
    drives.addDrive('C');
    drives.makeFile("WizGold/Scenario.Gld", "s");
    drives.makeFile("WizGold/SAVE01.dbs", "d");
    drives.makeFile("WizGold/b.sgm", "b");
    drives.makeFile("WizGold/a.SGM", "a");
    drives.makeFile("WizGold/readme", "r");
    drives.makeFile("WizGold/.hidden.sgm", "h");
    drives.makeFolder("WizGold/SUBFOLDER");
    drives.apply();
    // Rows without a match expect an empty name, so findFirst must leave this text empty in both
    // the NotFound and the Failed case.
    QString got;
    QCOMPARE(int(findFirst(pattern, &got)), result);
    QCOMPARE(got, name);
}

void TestDrives::nameMatches_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("matches");
    // clang-format off
    QTest::newRow("star") << "GAME.SGM" << "*" << true;
    QTest::newRow("case") << "game.sgm" << "*.SGM" << true;
    QTest::newRow("question mark is one character") << "GAME1.SGM" << "GAME?.SGM" << true;
    QTest::newRow("question mark is not none") << "GAME.SGM" << "GAME?.SGM" << false;
    // The star takes "AVE_OL" and the question mark takes "G".
    QTest::newRow("star in the middle") << "SAVE_OLD.SGM" << "S*D.S?M" << true;
    // The second star cannot stay empty: after the first "a" the text goes on with "aa", not "ab".
    // It has to be widened by one "a" before the final "ab" fits.
    QTest::newRow("several stars, backtracking") << "aaab" << "*a*ab" << true;
    QTest::newRow("stars, no match") << "abcde" << "*a*x*" << false;
    QTest::newRow("extension must match") << "GAME.SGX" << "*.SGM" << false;
    // A ".*" at the end also fits a name that has no dot, so README.* and *.* both find README.
    QTest::newRow("no extension by .*") << "README" << "README.*" << true;
    QTest::newRow("star dot star, no dot") << "README" << "*.*" << true;
    QTest::newRow("empty pattern") << "GAME" << "" << false;
    // An empty name fits no pattern, not even a star, which otherwise may stand for no characters.
    QTest::newRow("empty name") << "" << "*" << false;
    QTest::newRow("non-ASCII case") << "ÄRGER.TXT" << "ärger.*" << true;
    // clang-format on
}

void TestDrives::nameMatches() {
    QFETCH(QString, name);
    QFETCH(QString, pattern);
    QFETCH(bool, matches);
    // The full qualification is needed because the test slot of the same name hides the function
    // inside this class.
    QCOMPARE(platform::drives::nameMatches(name, pattern), matches);
}

void TestDrives::fromNativeUsesLongestPrefix() {
    TempDrives drives;
    const QString c = drives.addDrive('C');
    const QString outer = drives.addDrive('E');
    drives.makeFile("E:\\Games\\Wiz\\SAVE1.SGM", "x");
    // D is a folder inside E: its files are shown through D, the longer prefix.
    const QString inner = drives.makeFolder("E:\\Games\\Wiz");
    // The map is written by hand because one drive has to lie inside another: entries of
    // letter=folder parted by semicolons. D's folder is given with a slash at its end, which must
    // not change the results. reloadDriveMap then takes the new value in.
    qputenv("QUORLIN_DRIVES", QStringLiteral("C=%1;D=%2/;E=%3").arg(c, inner, outer).toLocal8Bit());
    reloadDriveMap();
    QCOMPARE(fromNative(inner + "/SAVE1.SGM"), QStringLiteral("D:\\SAVE1.SGM"));
    QCOMPARE(fromNative(inner), QStringLiteral("D:\\"));
    QCOMPARE(fromNative(outer + "/Games"), QStringLiteral("E:\\Games"));
    // The dots are worked out before the drive is chosen: Games/./Wiz/../Other becomes
    // Games/Other, which is outside D's folder and so belongs to E. The path does not have to
    // exist.
    QCOMPARE(fromNative(outer + "/Games/./Wiz/../Other"), QStringLiteral("E:\\Games\\Other"));
    // A sibling whose name only begins like the drive folder is not on it.
    QCOMPARE(fromNative(c + "x/FILE"), QString());
    // A native path outside every mapped folder has no drive text, and an empty result says so.
    QCOMPARE(fromNative("/definitely/not/mapped"), QString());
    QCOMPARE(fromNative(""), QString());
    // And the round trip.
    QCOMPARE(toNative(fromNative(inner + "/SAVE1.SGM")), inner + "/SAVE1.SGM");
}

void TestDrives::createPaths_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("new file keeps its spelling") << "c:\\saves\\New.Sgm" << "SAVES/New.Sgm";
    // If the file is there under another spelling, that one is returned, so that writing replaces
    // it and does not add a second file differing only in case.
    QTest::newRow("existing file matched") << "c:\\saves\\game.sgm" << "SAVES/GAME.SGM";
    QTest::newRow("missing folder") << "c:\\nosuch\\new.sgm" << "none";
    QTest::newRow("a folder is no file") << "c:\\saves" << "none";
    QTest::newRow("the root") << "c:\\" << "none";
    // A wildcard is no name for a new file; the text is refused and not matched with GAME.SGM.
    QTest::newRow("wildcard") << "c:\\saves\\*.sgm" << "none";
    // clang-format on
}

void TestDrives::createPaths() {
    QFETCH(QString, path);
    QFETCH(QString, expected);
    TempDrives drives;
    drives.addDrive('C');
    drives.makeFile("SAVES/GAME.SGM", "x");
    drives.apply();
    QCOMPARE(relative(drives, 'C', toNativeForCreate(path)), expected);
}

void TestDrives::listings() {
    TempDrives drives;
    drives.addDrive('C');
    drives.makeFile("W/zeta.sgm", "");
    drives.makeFile("W/Alpha.SGM", "");
    drives.makeFile("W/beta.sgm", "");
    drives.makeFile("W/notes.txt", "");
    drives.makeFile("W/.hidden.sgm", "");
    drives.makeFolder("W/saves");
    drives.makeFolder("W/Backup");
    drives.makeFolder("W/.cache");
    drives.apply();
    // Names are sorted without regard to case, and the folder .cache is left out because of its
    // leading dot.
    QCOMPARE(subFolders("c:\\w"), (QStringList{"Backup", "saves"}));
    QCOMPARE(filesMatching("c:\\w\\", "*.sgm"), (QStringList{"Alpha.SGM", "beta.sgm", "zeta.sgm"}));
    // A semicolon separates patterns. The matches form one sorted list, so Alpha.SGM comes first
    // although its pattern is the second.
    QCOMPARE(filesMatching("C:\\W", "*.txt;A*"), (QStringList{"Alpha.SGM", "notes.txt"}));
    // An empty pattern lists every visible file: the three .sgm files and notes.txt, without
    // .hidden.sgm and without the folders.
    QCOMPARE(filesMatching("C:\\W", "").size(), 4);
    QVERIFY(filesMatching("C:\\nosuch", "*").isEmpty());
    QVERIFY(changeDirectory("c:\\w"));
    // An empty folder text means the current directory, set to C:\W just before.
    QCOMPARE(subFolders(""), (QStringList{"Backup", "saves"}));
    QCOMPARE(filesMatching("", "z*"), (QStringList{"zeta.sgm"}));
}

// Names a path text cannot name again (a character no Windows name may
// hold, bytes that are not UTF-8) are not listed; every name that is listed
// can be opened by its listed name.
void TestDrives::namesThatCannotBeOpenedAreNotListed() {
#ifdef Q_OS_WIN
    QSKIP("Windows names cannot hold these characters or bytes");
#else
    TempDrives drives;
    const QString c = drives.addDrive('C');
    drives.makeFolder("C:\\W");
    drives.apply();
    const QByteArray folder = QFile::encodeName(c + "/W/");
    const QList<QByteArray> odd = {"back\\slash.sgm", "co:lon.sgm",   "star*.sgm", "what?.sgm",       "quo\"te.sgm",
                                   "le<ss.sgm",       "gr>eater.sgm", "pi|pe.sgm", "latin1-\xe9.sgm", "cut-\xc3.sgm"};
    for (const QByteArray& name : odd) {
        const int fd = ::open((folder + name).constData(), O_CREAT | O_WRONLY, 0644);
        QVERIFY2(fd >= 0, name.constData());
        ::close(fd);
        QVERIFY(::mkdir((folder + "dir-" + name).constData(), 0755) == 0);
    }
    drives.makeFile("C:\\W\\plain.sgm", "x");
    drives.makeFile(QStringLiteral("C:\\W\\caf\u00e9 \ufffd.sgm"), "x");  // valid UTF-8, U+FFFD itself
    drives.makeFolder("C:\\W\\Saves");
    const QStringList files = filesMatching("C:\\W", "*");
    QCOMPARE(files, (QStringList{QStringLiteral("caf\u00e9 \ufffd.sgm"), "plain.sgm"}));
    for (const QString& n : files) QVERIFY2(isFile("C:\\W\\" + n), qPrintable(n));
    QCOMPARE(subFolders("C:\\W"), QStringList{"Saves"});
    QString found;
    QCOMPARE(findFirst("C:\\W\\*", &found), Find::Found);
    QCOMPARE(found, QStringLiteral("caf\u00e9 \ufffd.sgm"));
#endif
}

// A folder of saved games that also holds one name that is not UTF-8 (a
// copy from an old system, in Latin-1): it stays out, every other entry, in
// whatever order the folder keeps them, is listed and found.
void TestDrives::aNameNotUtf8HidesNoOther() {
#ifdef Q_OS_WIN
    QSKIP("Windows names are never bytes that are not UTF-8");
#else
    TempDrives drives;
    const QString c = drives.addDrive('C');
    drives.makeFolder("C:\\W");
    drives.apply();
    const QByteArray folder = QFile::encodeName(c + "/W/");
    const int fd = ::open((folder + "partie-\xe9t\xe9.sgm").constData(), O_CREAT | O_WRONLY, 0644);
    QVERIFY(fd >= 0);
    ::close(fd);
    QVERIFY(::mkdir((folder + "dossier-\xe9t\xe9").constData(), 0755) == 0);
    QStringList saves;
    QStringList folders;
    for (int i = 0; i < 40; ++i) {
        saves.append(QStringLiteral("save%1.sgm").arg(i, 2, 10, QLatin1Char('0')));
        drives.makeFile("C:\\W\\" + saves.last(), "x");
        folders.append(QStringLiteral("Game%1").arg(i, 2, 10, QLatin1Char('0')));
        drives.makeFolder("C:\\W\\" + folders.last());
    }
    drives.makeFile(QStringLiteral("C:\\W\\Caf\u00e9 \ufffd.sgm"), "x");
    saves.prepend(QStringLiteral("Caf\u00e9 \ufffd.sgm"));
    QCOMPARE(filesMatching("C:\\W", "*"), saves);
    QCOMPARE(subFolders("C:\\W"), folders);
    // Looked up without regard to case, which lists the folder.
    for (int i = 0; i < 40; ++i) {
        QVERIFY2(isFile("C:\\W\\" + saves.at(i + 1).toUpper()), qPrintable(saves.at(i + 1)));
        QVERIFY2(changeDirectory("C:\\W\\" + folders.at(i).toLower()), qPrintable(folders.at(i)));
    }
    QVERIFY(isFile(QStringLiteral("C:\\W\\CAF\u00c9 \ufffd.SGM")));
    QVERIFY(isFile(QStringLiteral("C:\\W\\Caf\u00e9 \ufffd.sgm")));
    QString found;
    QCOMPARE(findFirst("C:\\W\\SAVE39.*", &found), Find::Found);
    QCOMPARE(found, QStringLiteral("save39.sgm"));
#endif
}

void TestDrives::fileLengthAndIsFile() {
    TempDrives drives;
    drives.addDrive('C');
    drives.makeFile("DATA/SIZE.BIN", QByteArray(4000, 'x'));
    drives.makeFile("DATA/EMPTY.BIN", QByteArray());
    drives.apply();
    QCOMPARE(fileLength("c:\\data\\size.bin"), 4000);
    // An empty file has length 0, which must stay distinct from the -1 given for a folder or a
    // missing name.
    QCOMPARE(fileLength("c:\\data\\empty.bin"), 0);
    QCOMPARE(fileLength("c:\\data"), -1);
    QCOMPARE(fileLength("c:\\data\\nosuch"), -1);
    QVERIFY(isFile("C:\\DATA\\SIZE.BIN"));
    QVERIFY(!isFile("C:\\DATA"));
    QVERIFY(!isFile("C:\\DATA\\NOSUCH"));
}

void TestDrives::oddTextsNeverCrash_data() {
    QTest::addColumn<QString>("path");
    for (const char* t : {"",
                          ":",
                          "C:",
                          "c:",
                          "C:\\",
                          "C:\\\\\\",
                          "\\",
                          "/",
                          "//server/share",
                          "..",
                          "C:..\\..\\..",
                          "a:b:c",
                          "1:\\x",
                          "::",
                          "C:\\dir:x\\y",
                          "C:\\*",
                          "C:\\?\\x",
                          "\t",
                          " ",
                          "C: ",
                          "\\\\?\\C:\\",
                          "C:\\a\\.\\..\\..\\.",
                          "Z",
                          "é:\\x"})
        QTest::newRow(t[0] ? t : "(empty)") << QString::fromUtf8(t);
}

void TestDrives::oddTextsNeverCrash() {
    QFETCH(QString, path);
    TempDrives drives;
    drives.addDrive('C');
    drives.makeFile("dir/x", "x");
    drives.apply();
    QString name;
    // Results are dropped from here on: many of the texts have no one right answer, and the test
    // is that each call returns.
    toNative(path);
    toNativeForCreate(path);
    platform::drives::findFirst(path, &name);
    fileLength(path);
    isFile(path);
    subFolders(path);
    // The text serves as folder and pattern at once, so both kinds of parsing get it.
    filesMatching(path, path);
    fromNative(path);
    platform::drives::nameMatches(path, path);
    // This comes last because it can succeed and move the current directory, which would change
    // what the relative texts above refer to.
    changeDirectory(path);
    // Whatever the text did, the current directory is one of drive C's.
    QVERIFY(currentDirectory().startsWith("C:\\"));
    // The reported directory must resolve again, so no odd text may leave the drive in a folder
    // that does not exist.
    QVERIFY(!toNative(currentDirectory()).isEmpty());
}

// This main creates no application object, so the functions tested here have to work without a
// QCoreApplication.
QTEST_APPLESS_MAIN(TestDrives)
#include "tst_drives.moc"

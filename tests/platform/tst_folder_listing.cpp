// Folder listings kept while a folder is unchanged: real folders in a
// temporary directory, and a clock the test sets, so that a folder counts as
// still (changed at least two seconds before its reading) or not at will.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#ifndef Q_OS_WIN
#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#endif

#include "platform/folder_listing.h"

using namespace platform::drives;

namespace {

#ifndef Q_OS_WIN
qint64 nowNs() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// The last change of a folder (the later of its modification and change times).
qint64 lastChange(const QString& folder) {
    struct stat st;
    if (::stat(QFile::encodeName(folder).constData(), &st) != 0) return -1;
    const qint64 m = qint64(st.st_mtim.tv_sec) * 1'000'000'000 + st.st_mtim.tv_nsec;
    const qint64 c = qint64(st.st_ctim.tv_sec) * 1'000'000'000 + st.st_ctim.tv_nsec;
    return std::max(m, c);
}

struct timespec modifiedTime(const QString& folder) {
    struct stat st;
    ::stat(QFile::encodeName(folder).constData(), &st);
    return st.st_mtim;
}

bool setModifiedTime(const QString& folder, const struct timespec& t) {
    const struct timespec times[2] = {t, t};
    return ::utimensat(AT_FDCWD, QFile::encodeName(folder).constData(), times, 0) == 0;
}
#endif

bool touch(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly);
}

QStringList names(const FolderListing* listing, const QString& name) {
    QStringList found;
    if (!listing) return {QStringLiteral("(no listing)")};
    if (const QList<FolderListing::Entry>* same = listing->sameFolded(name))
        for (const FolderListing::Entry& e : *same)
            if (e.name.compare(name, Qt::CaseInsensitive) == 0) found.append(e.name);
    found.sort();
    return found;
}

}  // namespace

class TestFolderListing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void groupsNamesWithoutRegardToCase_data();
    void groupsNamesWithoutRegardToCase();
    void kindsFromTheListing();
    void keptWhileUnchanged();
    void changesAreSeenAtTheNextUse_data();
    void changesAreSeenAtTheNextUse();
    void aFolderChangedLatelyIsNotKept();
    void oneLookUpLooksAtAFolderOnce();
    void keepsABoundedNumber();
    void foldersThatCannotBeListed();
};

void TestFolderListing::groupsNamesWithoutRegardToCase_data() {
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("ASCII spellings") << QStringList{"GAME.SGM", "game.sgm", "Game.Sgm", "other.sgm"} << "gAmE.sGm"
                                     << QStringList{"GAME.SGM", "Game.Sgm", "game.sgm"};
    QTest::newRow("none") << QStringList{"GAME.SGM"} << "GAME.SGX" << QStringList{};
    QTest::newRow("letters beyond ASCII")
        << QStringList{QStringLiteral("\u00c9T\u00c9.SGM"), QStringLiteral("\u00e9t\u00e9.sgm"), "ETE.SGM"}
        << QStringLiteral("\u00e9T\u00c9.sgm")
        << QStringList{QStringLiteral("\u00c9T\u00c9.SGM"), QStringLiteral("\u00e9t\u00e9.sgm")};
    // The Kelvin sign folds to k, as the comparison without regard to case has it.
    QTest::newRow("a sign that folds to a letter")
        << QStringList{QStringLiteral("\u212aEY"), "KEY"} << "key" << QStringList{"KEY", QStringLiteral("\u212aEY")};
    QTest::newRow("beyond the basic plane")
        << QStringList{QStringLiteral("\U00010400.TXT"), QStringLiteral("\U00010428.txt")}
        << QStringLiteral("\U00010428.TXT")
        << QStringList{QStringLiteral("\U00010400.TXT"), QStringLiteral("\U00010428.txt")};
}

void TestFolderListing::groupsNamesWithoutRegardToCase() {
    QFETCH(QStringList, files);
    QFETCH(QString, asked);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    for (const QString& f : files) QVERIFY2(touch(dir.filePath(f)), qPrintable(f));
    FolderListings listings;
    QCOMPARE(names(listings.listing(dir.path()), asked), expected);
}

void TestFolderListing::kindsFromTheListing() {
    QTemporaryDir dir;
    QVERIFY(touch(dir.filePath("FILE")));
    QVERIFY(QDir(dir.path()).mkdir("FOLDER"));
    FolderListings listings;
    const FolderListing* listing = listings.listing(dir.path());
    QVERIFY(listing);
    QCOMPARE(listing->sameFolded("file")->first().kind, Kind::File);
    QCOMPARE(listing->sameFolded("folder")->first().kind, Kind::Folder);
    QVERIFY(listing->holdsNonFiles());
#ifndef Q_OS_WIN
    // A link's kind depends on its target, which may change on its own.
    QVERIFY(QFile::link(dir.filePath("FOLDER"), dir.filePath("LINK")));
    listing = listings.listing(dir.path());
    QCOMPARE(listing->sameFolded("link")->first().kind, Kind::Unknown);
    QCOMPARE(listing->unknownKinds().size(), 1);
#endif
}

#ifndef Q_OS_WIN
namespace {
// A clock this far ahead of the system's: every folder made counts as still.
FolderListings::Clock ahead(qint64 ns) {
    return [ns] { return nowNs() + ns; };
}
constexpr qint64 TenSeconds = 10'000'000'000;
}  // namespace
#endif

void TestFolderListing::keptWhileUnchanged() {
#ifdef Q_OS_WIN
    QSKIP("nothing is kept on Windows");
#else
    QTemporaryDir dir;
    QVERIFY(touch(dir.filePath("A.BMP")));
    FolderListings listings(ahead(TenSeconds));
    QCOMPARE(names(listings.listing(dir.path()), "a.bmp"), QStringList{"A.BMP"});
    QCOMPARE(names(listings.listing(dir.path()), "a.bmp"), QStringList{"A.BMP"});
    QCOMPARE(listings.reads(), 1);
    QCOMPARE(listings.kept(), 1);
    // A kept listing answers for the folder as it is: nothing is looked at
    // but the folder itself.
    QVERIFY(listings.kept(QFile::encodeName(dir.path())));
    QCOMPARE(listings.reads(), 1);
#endif
}

// Every change to a kept folder is seen at the next use: the listing is read
// again. Each row changes the folder after it was kept, and some set the
// folder's modification time back to what it was.
void TestFolderListing::changesAreSeenAtTheNextUse_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("timeSetBack");
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("added") << "add" << false << "new.bmp" << QStringList{"New.Bmp"};
    QTest::newRow("added, time set back") << "add" << true << "new.bmp" << QStringList{"New.Bmp"};
    QTest::newRow("removed") << "remove" << false << "old.bmp" << QStringList{};
    QTest::newRow("removed, time set back") << "remove" << true << "old.bmp" << QStringList{};
    QTest::newRow("renamed") << "rename" << false << "old.bmp" << QStringList{"oLD.bmp"};
    QTest::newRow("renamed, time set back") << "rename" << true << "old.bmp" << QStringList{"oLD.bmp"};
    QTest::newRow("another folder in its place") << "replace" << false << "old.bmp" << QStringList{"OLD.BMP"};
    QTest::newRow("another folder in its place, time set back")
        << "replace" << true << "old.bmp" << QStringList{"OLD.BMP"};
}

void TestFolderListing::changesAreSeenAtTheNextUse() {
#ifdef Q_OS_WIN
    QSKIP("nothing is kept on Windows");
#else
    QFETCH(QString, change);
    QFETCH(bool, timeSetBack);
    QFETCH(QString, asked);
    QFETCH(QStringList, expected);
    QTemporaryDir root;
    const QString folder = root.filePath("SAVES");
    QVERIFY(QDir(root.path()).mkdir("SAVES"));
    QVERIFY(touch(folder + "/Old.Bmp"));
    QVERIFY(touch(folder + "/GAME1.SGM"));
    // Another folder made ready to take its place, with a name of another spelling.
    QVERIFY(QDir(root.path()).mkdir("OTHER"));
    QVERIFY(touch(root.filePath("OTHER/OLD.BMP")));
    const struct timespec before = modifiedTime(folder);

    FolderListings listings(ahead(TenSeconds));
    QCOMPARE(names(listings.listing(folder), "old.bmp"), QStringList{"Old.Bmp"});
    QCOMPARE(listings.kept(), 1);

    if (change == "add") {
        QVERIFY(touch(folder + "/New.Bmp"));
    } else if (change == "remove") {
        QVERIFY(QFile::remove(folder + "/Old.Bmp"));
    } else if (change == "rename") {
        QVERIFY(QFile::rename(folder + "/Old.Bmp", folder + "/oLD.bmp"));
    } else if (change == "replace") {
        QVERIFY(QDir(root.path()).rename("SAVES", "GONE"));
        QVERIFY(QDir(root.path()).rename("OTHER", "SAVES"));
    }
    if (timeSetBack) QVERIFY(setModifiedTime(folder, before));
    QCOMPARE(names(listings.listing(folder), asked), expected);
    QCOMPARE(listings.reads(), 2);
#endif
}

// A folder that changed less than two seconds before its reading could
// change again within the same coarse time stamp: it is read at every use
// until it has been still for two seconds.
void TestFolderListing::aFolderChangedLatelyIsNotKept() {
#ifdef Q_OS_WIN
    QSKIP("nothing is kept on Windows");
#else
    QTemporaryDir dir;
    QVERIFY(touch(dir.filePath("A.BMP")));
    const qint64 changed = lastChange(dir.path());
    QVERIFY(changed > 0);
    qint64 now = changed + 1'999'999'999;
    FolderListings listings([&now] { return now; });
    QCOMPARE(names(listings.listing(dir.path()), "a.bmp"), QStringList{"A.BMP"});
    QCOMPARE(listings.kept(), 0);
    QVERIFY(touch(dir.filePath("b.bmp")));
    now = lastChange(dir.path()) + 1'000'000'000;
    QCOMPARE(names(listings.listing(dir.path()), "B.BMP"), QStringList{"b.bmp"});
    QCOMPARE(listings.reads(), 2);
    QCOMPARE(listings.kept(), 0);
    // Put off until it could be still: not even looked at before then.
    listings.keepIfQuiet(QFile::encodeName(dir.path()));
    QCOMPARE(listings.reads(), 2);
    QCOMPARE(listings.kept(), 0);
    // Two seconds after its last change it is kept.
    now = lastChange(dir.path()) + 2'000'000'000;
    listings.keepIfQuiet(QFile::encodeName(dir.path()));
    QCOMPARE(listings.reads(), 3);
    QCOMPARE(listings.kept(), 1);
    QCOMPARE(names(listings.listing(dir.path()), "b.bmp"), QStringList{"b.bmp"});
    QCOMPARE(listings.reads(), 3);
#endif
}

// Within one look-up a folder found unchanged is not looked at again; the
// next look-up sees what changed meanwhile.
void TestFolderListing::oneLookUpLooksAtAFolderOnce() {
#ifdef Q_OS_WIN
    QSKIP("nothing is kept on Windows");
#else
    QTemporaryDir dir;
    QVERIFY(touch(dir.filePath("A.BMP")));
    const QByteArray path = QFile::encodeName(dir.path());
    FolderListings listings(ahead(TenSeconds));
    QVERIFY(listings.read(path));
    {
        const FolderListings::OneLookUp once(listings);
        QCOMPARE(names(listings.kept(path), "b.bmp"), QStringList{});
        QVERIFY(touch(dir.filePath("B.BMP")));
        QCOMPARE(names(listings.kept(path), "b.bmp"), QStringList{});
    }
    // The folder changed: nothing kept for it until it is read again.
    QVERIFY(!listings.kept(path));
    QCOMPARE(names(listings.listing(dir.path()), "b.bmp"), QStringList{"B.BMP"});
#endif
}

void TestFolderListing::keepsABoundedNumber() {
#ifdef Q_OS_WIN
    QSKIP("nothing is kept on Windows");
#else
    QTemporaryDir root;
    FolderListings listings(ahead(TenSeconds));
    for (int i = 0; i < FolderListings::MaxKept + 8; ++i) {
        const QString name = QStringLiteral("F%1").arg(i);
        QVERIFY(QDir(root.path()).mkdir(name));
        QVERIFY(listings.listing(root.filePath(name)));
        // The first is used all along, so it stays.
        QVERIFY(listings.listing(root.filePath("F0")));
    }
    QCOMPARE(listings.kept(), FolderListings::MaxKept);
    const int reads = listings.reads();
    QVERIFY(listings.listing(root.filePath("F0")));
    QCOMPARE(listings.reads(), reads);
#endif
}

void TestFolderListing::foldersThatCannotBeListed() {
    QTemporaryDir root;
    FolderListings listings;
    QVERIFY(!listings.listing(root.filePath("NOSUCH")));
    QVERIFY(touch(root.filePath("FILE")));
    QVERIFY(!listings.listing(root.filePath("FILE")));
    QVERIFY(!listings.listing(QString()));
    QCOMPARE(listings.kept(), 0);
}

QTEST_APPLESS_MAIN(TestFolderListing)
#include "tst_folder_listing.moc"

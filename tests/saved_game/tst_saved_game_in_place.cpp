// Saving where no new file can be made beside the saved game, and a saved
// game with more than one name: the image goes over the file in place, is
// synced, and only then counts as saved; a write in place that fails puts
// the old bytes back. Real folders: of mode 555, shared by another owner,
// marked unchangeable, mounted read-only.
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTest>
#include <optional>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "loaded_game.h"
#include "saved_game/saved_game_file.h"
#include "saved_game/saved_game_image.h"
#include "support/faulty_disk.h"
#include "support/restricted_folder.h"
#include "support/scripted_answers.h"

namespace {

const QString SaveError = QStringLiteral("Error saving changes to SAVE GAME file");

// How the folder SAVES comes to take no new file.
enum class Folder {
    Mode555,               // the user's own folder, mode 555
    SharedByAnotherOwner,  // another owner's folder (755), the file writable for the user's group
    StickyShared,          // a folder all may write to, with the sticky bit: only the owner replaces a file
    Unchangeable,          // marked immutable
    ReadOnlyMount,
};

bool asOrdinaryUser(Folder f) { return f != Folder::Unchangeable && f != Folder::ReadOnlyMount; }

#if defined(Q_OS_UNIX)
struct Identity {
    ino_t inode = 0;
    nlink_t links = 0;
    uid_t owner = 0;
    gid_t group = 0;
    mode_t mode = 0;
    bool operator==(const Identity& o) const {
        return inode == o.inode && links == o.links && owner == o.owner && group == o.group && mode == o.mode;
    }
};

// The file itself, as opposed to its bytes: a save in place keeps it.
Identity identityOf(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return {};
    return {st.st_ino, st.st_nlink, st.st_uid, st.st_gid, st.st_mode};
}

bool setMode(const QString& path, mode_t mode) { return ::chmod(QFile::encodeName(path).constData(), mode) == 0; }
#endif

}  // namespace

class TestSavedGameInPlace : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { qor::ResetSavedGame(); }
    void cleanup() { qor::ResetSavedGame(); }

    void saveWhereNoNewFileCanBeMade_data() {
        QTest::addColumn<int>("folder");
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("saved");
        QTest::newRow("folder of mode 555") << int(Folder::Mode555) << int(Change::None) << false << true;
        QTest::newRow("another owner's folder, a file the group may write")
            << int(Folder::SharedByAnotherOwner) << int(Change::None) << false << true;
        QTest::newRow("shared folder with the sticky bit, another owner's file")
            << int(Folder::StickyShared) << int(Change::None) << false << true;
        QTest::newRow("folder marked unchangeable") << int(Folder::Unchangeable) << int(Change::None) << false << true;
        QTest::newRow("read-only mount: refused") << int(Folder::ReadOnlyMount) << int(Change::None) << false << false;
        QTest::newRow("mode 555, file gone: nothing made")
            << int(Folder::Mode555) << int(Change::Deleted) << false << false;
        QTest::newRow("mode 555, file marked read-only")
            << int(Folder::Mode555) << int(Change::MadeReadOnly) << false << false;
        QTest::newRow("mode 555, grown since: cut to the image")
            << int(Folder::Mode555) << int(Change::Grown) << true << true;
        QTest::newRow("mode 555, cut short since: written whole")
            << int(Folder::Mode555) << int(Change::CutShort) << true << true;
    }
    void saveWhereNoNewFileCanBeMade() {
#if !defined(Q_OS_UNIX)
        QSKIP("folder permissions of this kind are Unix ones");
#else
        QFETCH(int, folder);
        QFETCH(int, change);
        QFETCH(bool, asks);
        QFETCH(bool, saved);
        const Folder how = Folder(folder);
        const bool byAnotherOwner = how == Folder::SharedByAnotherOwner || how == Folder::StickyShared;
        if (byAnotherOwner && !OrdinaryUser::switches())
            QSKIP("a folder and a file of another owner can only be made as root");

        LoadedGame g;
        OrdinaryUser user;
        if (asOrdinaryUser(how) && !user.isValid()) QSKIP(qPrintable(user.whyNot()));
        QVERIFY(g.write());
        const QString saves = g.native(QStringLiteral("SAVES"));
        const QString file = g.native(g.real);
        if (asOrdinaryUser(how)) QVERIFY(OrdinaryUser::giveTree(g.folder.rootFolder()));
        if (asOrdinaryUser(how)) QVERIFY(user.enter());
        QVERIFY(g.loadAndEdit());
        QVERIFY(user.leave());
        QVERIFY(g.apply(Change(change)));

        // The folder's rules, made after the change that another program
        // made to the file (which they would forbid).
        const auto writableAgain = qScopeGuard([&] { setMode(saves, 0755); });
        switch (how) {
        case Folder::Mode555: QVERIFY(setMode(saves, 0555)); break;
        case Folder::SharedByAnotherOwner:
        case Folder::StickyShared:
            QVERIFY(OrdinaryUser::giveAway(saves, false));
            QVERIFY(setMode(saves, how == Folder::StickyShared ? 01777 : 0755));
            if (QFile::exists(file)) {
                QVERIFY(OrdinaryUser::giveAway(file, true));
                QVERIFY(setMode(file, 0664));
            }
            break;
        default: break;
        }
        std::optional<ImmutableFolder> unchangeable;
        std::optional<ReadOnlyMount> readOnly;
        if (how == Folder::Unchangeable) {
            unchangeable.emplace(saves);
            if (!unchangeable->isValid()) QSKIP(qPrintable(unchangeable->whyNot()));
        }
        if (how == Folder::ReadOnlyMount) {
            readOnly.emplace(saves);
            if (!readOnly->isValid()) QSKIP(qPrintable(readOnly->whyNot()));
        }
        const FolderContents before = g.contents();
        const Identity was = identityOf(file);

        {
            if (asOrdinaryUser(how)) QVERIFY(user.enter());
            ScriptedAnswers boxes;
            if (asks) boxes.expect(qor::ChangedByAnotherProgramQuestion(), 52, platform::Answer::Yes);
            if (!saved) boxes.expect(SaveError, 16);
            QCOMPARE(qor::WriteSavedGame(), saved);
        }
        QVERIFY(user.leave());

        QCOMPARE(qor::SavedGameImage, g.edited);
        if (!saved) {
            QCOMPARE(g.contents(), before);
            QVERIFY(qor::ImageChanged());
            QVERIFY(qor::SavedGameFileOpen());
            return;
        }
        // The same file, its owner, group and mode kept, holding the image;
        // nothing else in the folder.
        FolderContents expected = before;
        expected[g.real] = g.edited;
        QCOMPARE(g.contents(), expected);
        QVERIFY(identityOf(file) == was);
        QVERIFY(!qor::ImageChanged());
        QVERIFY(!qor::SavedGameFileOpen());
#endif
    }

    // Every name of a file with more than one shows the saved game, which
    // stays one file.
    void hardLinksKeepShowingOneGame_data() {
        QTest::addColumn<QString>("other");
        QTest::newRow("second name in the same folder") << "SAVES/COPY.SGM";
        QTest::newRow("second name in another folder") << "BACKUP/GAME1.SGM";
    }
    void hardLinksKeepShowingOneGame() {
#if !defined(Q_OS_UNIX)
        QSKIP("hard links are made with link() here");
#else
        QFETCH(QString, other);
        LoadedGame g;
        QVERIFY(g.write());
        QVERIFY(QDir().mkpath(QFileInfo(g.native(other)).absolutePath()));
        QCOMPARE(
            ::link(QFile::encodeName(g.native(g.real)).constData(), QFile::encodeName(g.native(other)).constData()), 0);
        QVERIFY(g.loadAndEdit());
        const Identity was = identityOf(g.native(g.real));
        QCOMPARE(was.links, nlink_t(2));
        const FolderContents before = g.contents();

        QVERIFY(qor::WriteSavedGame());

        FolderContents expected = before;
        expected[g.real] = g.edited;
        expected[other] = g.edited;
        QCOMPARE(g.contents(), expected);
        QVERIFY(identityOf(g.native(g.real)) == was);
        QVERIFY(identityOf(g.native(other)) == was);
#endif
    }

    // A write in place that stops partway, or whose sync fails: the file
    // gets its old bytes back and stays the same file; the edits stay for
    // another try, which goes through.
    void failedWriteInPlacePutsTheOldBytesBack_data() {
        QTest::addColumn<bool>("hardLink");  // else a folder of mode 555
        QTest::addColumn<QString>("failure");
        for (const bool hardLink : {true, false}) {
            const char* route = hardLink ? "two names" : "folder of mode 555";
            QTest::addRow("%s, file size limit", route) << hardLink << "file size limit";
            QTest::addRow("%s, short write", route) << hardLink << "short write";
            QTest::addRow("%s, failed sync", route) << hardLink << "failed sync";
        }
    }
    void failedWriteInPlacePutsTheOldBytesBack() {
#if !defined(Q_OS_UNIX)
        QSKIP("hard links, folder modes and file size limits are Unix ones here");
#else
        QFETCH(bool, hardLink);
        QFETCH(QString, failure);
        LoadedGame g;
        OrdinaryUser user;
        if (!hardLink && !user.isValid()) QSKIP(qPrintable(user.whyNot()));
        QVERIFY(g.write());
        const QString saves = g.native(QStringLiteral("SAVES"));
        const QString file = g.native(g.real);
        const auto writableAgain = qScopeGuard([&] { setMode(saves, 0755); });
        if (hardLink) {
            QCOMPARE(::link(QFile::encodeName(file).constData(),
                            QFile::encodeName(g.native(QStringLiteral("SAVES/COPY.SGM"))).constData()),
                     0);
        } else {
            QVERIFY(OrdinaryUser::giveTree(g.folder.rootFolder()));
            QVERIFY(setMode(saves, 0555));
            QVERIFY(user.enter());
        }
        QVERIFY(g.loadAndEdit());
        QVERIFY(user.leave());
        const FolderContents before = g.contents();
        const Identity was = identityOf(file);

        bool result = true;
        {
            if (!hardLink) QVERIFY(user.enter());
            rlimit old{};
            QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
            auto* const previous = std::signal(SIGXFSZ, SIG_IGN);
            const auto undo = qScopeGuard([&] {
                ::setrlimit(RLIMIT_FSIZE, &old);
                std::signal(SIGXFSZ, previous);
            });
            std::optional<FaultyDisk> disk;
            if (failure == "file size limit") {
                // Gold lies at bytes 4,437 to 4,440, Level at 4,453: the write
                // stops between the two edits.
                rlimit cut = old;
                cut.rlim_cur = 4445;
                QCOMPARE(::setrlimit(RLIMIT_FSIZE, &cut), 0);
            } else {
                disk.emplace(failure == "short write" ? FaultyDisk::Fault::ShortWrite : FaultyDisk::Fault::FailedSync);
            }
            ScriptedAnswers boxes;
            boxes.expect(SaveError, 16);
            result = qor::WriteSavedGame();
        }
        QVERIFY(!result);
        QCOMPARE(g.contents(), before);
        QVERIFY(identityOf(file) == was);
        QVERIFY(qor::ImageChanged());
        QVERIFY(qor::SavedGameFileOpen());

        QVERIFY(qor::WriteSavedGame());
        QVERIFY(user.leave());
        QCOMPARE(g.contents().value(g.real), g.edited);
        QVERIFY(identityOf(file) == was);
#endif
    }
};

QTEST_APPLESS_MAIN(TestSavedGameInPlace)
#include "tst_saved_game_in_place.moc"

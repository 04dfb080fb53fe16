// Saving over a saved game that changed on disk after its load, the
// question asked when another program wrote it meanwhile, and saves cut
// short: the file at the path holds either the whole new image or its old
// bytes, nothing else is left in the folder, and only a save that went
// through makes the image unchanged.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

#if defined(Q_OS_UNIX)
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "loaded_game.h"
#include "saved_game/saved_game_image.h"
#include "support/restricted_folder.h"
#include "support/scripted_answers.h"

namespace {

const QString SaveError = QStringLiteral("Error saving changes to SAVE GAME file");
constexpr QFileDevice::Permissions ReadOnly =
    QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;

}  // namespace

class TestSavedGameSave : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { qor::ResetSavedGame(); }
    void cleanup() { qor::ResetSavedGame(); }

    // The file at the path was changed, replaced or removed since the load;
    // where its bytes are no longer those loaded the save asks first, and
    // is answered Yes here.
    void saveOverAChangedFile_data() {
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("asks");
        QTest::addColumn<bool>("saved");
        QTest::newRow("unchanged") << false << int(Change::None) << false << true;
        QTest::newRow("deleted: made anew") << false << int(Change::Deleted) << false << true;
        QTest::newRow("renamed away: made anew, the renamed one kept")
            << false << int(Change::RenamedAway) << false << true;
        QTest::newRow("replaced by another copy") << false << int(Change::ReplacedByCopy) << true << true;
        QTest::newRow("grown: no old tail") << false << int(Change::Grown) << true << true;
        QTest::newRow("replaced by a folder") << false << int(Change::ReplacedByFolder) << false << false;
        QTest::newRow("made read-only") << false << int(Change::MadeReadOnly) << false << false;
        QTest::newRow("folder gone") << false << int(Change::FolderGone) << false << false;
        QTest::newRow("replaced by a link to itself") << false << int(Change::ReplacedBySelfLoop) << false << false;
        QTest::newRow("replaced by a loop of two links") << false << int(Change::ReplacedByLoopOfTwo) << false << false;
        QTest::newRow("link: its target replaced") << true << int(Change::None) << false << true;
        QTest::newRow("link: target replaced by another copy") << true << int(Change::ReplacedByCopy) << true << true;
        QTest::newRow("link: target gone") << true << int(Change::Deleted) << false << false;
        QTest::newRow("link: target made read-only") << true << int(Change::MadeReadOnly) << false << false;
        QTest::newRow("link: made a link to itself") << true << int(Change::ReplacedBySelfLoop) << false << false;
    }
    void saveOverAChangedFile() {
        QFETCH(bool, throughLink);
        QFETCH(int, change);
        QFETCH(bool, asks);
        QFETCH(bool, saved);
#if defined(Q_OS_WIN)
        if (throughLink || Change(change) == Change::ReplacedBySelfLoop ||
            Change(change) == Change::ReplacedByLoopOfTwo)
            QSKIP("QFile::link makes a shortcut on Windows, not a symbolic link");
#endif
        LoadedGame g;
        QVERIFY(g.load(throughLink));
        QVERIFY(g.apply(Change(change)));
        const FolderContents before = g.contents();
        const QFileDevice::Permissions modeBefore = QFileInfo(g.native(g.real)).permissions();

        {
            ScriptedAnswers boxes;
            if (asks) boxes.expect(qor::ChangedByAnotherProgramQuestion(), 52, platform::Answer::Yes);
            if (!saved) boxes.expect(SaveError, 16);
            QCOMPARE(qor::WriteSavedGame(), saved);
        }

        QCOMPARE(qor::SavedGameImage, g.edited);
        if (saved) {
            FolderContents expected = before;
            expected[g.real] = g.edited;
            QCOMPARE(g.contents(), expected);
            QVERIFY(!qor::ImageChanged());
            QVERIFY(!qor::SavedGameFileOpen());
            if (throughLink) QVERIFY(QFileInfo(g.native(g.name)).isSymLink());
        } else {
            // Links that lead round stay links: nothing is made in their place.
            QCOMPARE(g.contents(), before);
            QCOMPARE(QFileInfo(g.native(g.real)).permissions(), modeBefore);
            QCOMPARE(qor::SavedGameImageAtLoad, g.game.bytes());
            QVERIFY(qor::ImageChanged());
            QVERIFY(qor::SavedGameFileOpen());  // still bound to its path: Save may be tried again
        }
    }

    // Another program (the game, another run of this editor) wrote the saved
    // game since it was loaded: the save asks before it replaces that newer
    // game. A file that holds the bytes loaded, or is gone, asks nothing; nor
    // does one the save refuses anyway, which keeps its failure message.
    void changedByAnotherProgram_data() {
        QTest::addColumn<int>("change");
        QTest::addColumn<int>("answer");  // 0: no question
        QTest::addColumn<bool>("saved");
        const int none = 0;
        const int yes = int(platform::Answer::Yes);
        const int no = int(platform::Answer::No);
        QTest::newRow("unchanged: no question") << int(Change::None) << none << true;
        QTest::newRow("replaced by the same bytes: no question") << int(Change::ReplacedBySameBytes) << none << true;
        QTest::newRow("gone: no question, made anew") << int(Change::Deleted) << none << true;
        QTest::newRow("replaced by another copy, Yes") << int(Change::ReplacedByCopy) << yes << true;
        QTest::newRow("replaced by another copy, No") << int(Change::ReplacedByCopy) << no << false;
        QTest::newRow("one byte written over, Yes") << int(Change::WrittenOver) << yes << true;
        QTest::newRow("one byte written over, No") << int(Change::WrittenOver) << no << false;
        QTest::newRow("grown, No") << int(Change::Grown) << no << false;
        QTest::newRow("cut short, Yes") << int(Change::CutShort) << yes << true;
        QTest::newRow("made unreadable: no question, refused") << int(Change::MadeUnreadable) << none << false;
    }
    void changedByAnotherProgram() {
        QFETCH(int, change);
        QFETCH(int, answer);
        QFETCH(bool, saved);
        // Root reads any file: the unreadable one is made and saved as an
        // ordinary user.
        const bool asUser = Change(change) == Change::MadeUnreadable;
        LoadedGame g;
        OrdinaryUser user;  // left before the folder goes
        if (asUser && !user.isValid()) QSKIP(qPrintable(user.whyNot()));
        QVERIFY(g.write());
        if (asUser) QVERIFY(OrdinaryUser::giveTree(g.folder.rootFolder()) && user.enter());
        QVERIFY(g.loadAndEdit());
        QVERIFY(user.leave());
        QVERIFY(g.apply(Change(change)));
        const FolderContents before = g.contents();

        {
            if (asUser) QVERIFY(user.enter());
            ScriptedAnswers boxes;
            if (answer) boxes.expect(qor::ChangedByAnotherProgramQuestion(), 52, platform::Answer(answer));
            if (!saved && !answer) boxes.expect(SaveError, 16);
            QCOMPARE(qor::WriteSavedGame(), saved);
        }
        QVERIFY(user.leave());

        QCOMPARE(qor::SavedGameImage, g.edited);
        if (saved) {
            FolderContents expected = before;
            expected[g.real] = g.edited;
            QCOMPARE(g.contents(), expected);
            QVERIFY(!qor::ImageChanged());
            QVERIFY(!qor::SavedGameFileOpen());
            return;
        }
        // No writes nothing and shows nothing more; the edits stay, and the
        // next save asks again.
        QCOMPARE(g.contents(), before);
        QVERIFY(qor::ImageChanged());
        QVERIFY(qor::SavedGameFileOpen());
        if (answer == int(platform::Answer::No)) {
            ScriptedAnswers boxes;
            boxes.expect(qor::ChangedByAnotherProgramQuestion(), 52, platform::Answer::Yes);
            QVERIFY(qor::WriteSavedGame());
            QCOMPARE(g.contents().value(g.real), g.edited);
        }
    }

    // Put right, the same save goes through.
    void saveAgainOnceTheFileIsWritable() {
        LoadedGame g;
        QVERIFY(g.load(false));
        QVERIFY(g.apply(Change::MadeReadOnly));
        {
            ScriptedAnswers boxes;
            boxes.expect(SaveError, 16);
            QVERIFY(!qor::WriteSavedGame());
        }
        QVERIFY(QFile::setPermissions(g.native(g.real), ReadOnly | QFileDevice::WriteOwner | QFileDevice::WriteUser));
        QVERIFY(qor::WriteSavedGame());
        QCOMPARE(g.contents().value(g.real), g.edited);
    }

#if defined(Q_OS_UNIX)
    // The new file takes the old one's permission bits, and its owner and
    // group where the system allows it (as an administrator).
    void saveKeepsPermissionsAndOwner() {
        LoadedGame g;
        QVERIFY(g.load(false));
        const QString file = g.native(g.real);
        // Group and others may write: more than this process's umask lets a new file have.
        const QFileDevice::Permissions mode =
            QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser |
            QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther;
        QVERIFY(QFile::setPermissions(file, mode));
        const bool admin = ::geteuid() == 0;
        if (admin) QCOMPARE(::chown(QFile::encodeName(file).constData(), 4321, 4322), 0);
        const QFileInfo old(file);
        const uint owner = old.ownerId();
        const uint group = old.groupId();
        QVERIFY(qor::WriteSavedGame());
        const QFileInfo saved(file);
        QCOMPARE(g.contents().value(g.real), g.edited);
        QCOMPARE(saved.permissions(), mode);
        QCOMPARE(saved.ownerId(), owner);
        QCOMPARE(saved.groupId(), group);
        if (!admin) QSKIP("owner kept only checked as root: a user cannot give a file away");
    }

    // A limit on the size of files this process writes cuts the write off
    // partway, as a full disk or a quota would: the file keeps its old bytes
    // and no part-written file is left beside it.
    void saveCutShortByTheFileSizeLimit() {
        LoadedGame g;
        QVERIFY(g.load(false));
        const FolderContents before = g.contents();

        rlimit old{};
        QCOMPARE(::getrlimit(RLIMIT_FSIZE, &old), 0);
        rlimit cut = old;
        // Gold lies at bytes 4,437 to 4,440, Level at 4,453: a write in place
        // would stop between the two edits.
        cut.rlim_cur = 4445;
        auto* const previous = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(::setrlimit(RLIMIT_FSIZE, &cut), 0);
        bool result = true;
        {
            ScriptedAnswers boxes;
            boxes.expect(SaveError, 16);
            result = qor::WriteSavedGame();
        }
        ::setrlimit(RLIMIT_FSIZE, &old);
        std::signal(SIGXFSZ, previous);

        QVERIFY(!result);
        QCOMPARE(g.contents(), before);
        QVERIFY(qor::ImageChanged());
        QVERIFY(qor::WriteSavedGame());
        QCOMPARE(g.contents().value(g.real), g.edited);
    }
#endif
};

QTEST_APPLESS_MAIN(TestSavedGameSave)
#include "tst_saved_game_save.moc"

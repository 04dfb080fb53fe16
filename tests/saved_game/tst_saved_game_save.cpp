// Saving over a saved game that changed on disk after its load, and saves
// cut short: the file at the path holds either the whole new image or its
// old bytes, nothing else is left in the folder, and only a save that went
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

#include "game_folder.h"
#include "saved_game/field_codec.h"
#include "saved_game/saved_game_image.h"
#include "support/folder_contents.h"
#include "support/saved_game_builder.h"
#include "support/scripted_answers.h"

namespace {

const QString SaveError = QStringLiteral("Error saving changes to SAVE GAME file");
constexpr QFileDevice::Permissions ReadOnly =
    QFileDevice::ReadOwner | QFileDevice::ReadUser | QFileDevice::ReadGroup | QFileDevice::ReadOther;

// What happens to the saved game on disk between its load and its save.
enum class Change { None, Deleted, RenamedAway, ReplacedByCopy, Grown, ReplacedByFolder, MadeReadOnly, FolderGone };

// C:\SAVES\GAME1.SGM, a party of 6 in 5,000 bytes, loaded, and seven bytes
// of its last member changed as an editor's Done changes them. With
// `throughLink` the name is a symbolic link to SAVES\STORE\REAL.SGM.
struct LoadedGame {
    GameFolder folder;
    SavedGameBuilder game{5000, 6};
    QByteArray edited;
    QString real = QStringLiteral("SAVES/GAME1.SGM");   // the file itself, below the drive's folder

    bool load(bool throughLink) {
        if (!folder.isValid()) return false;
        if (throughLink) {
            real = QStringLiteral("SAVES/STORE/REAL.SGM");
            if (!folder.write(real, game) ||
                !QFile::link(QStringLiteral("STORE/REAL.SGM"), folder.nativePath(QStringLiteral("SAVES/GAME1.SGM"))))
                return false;
        } else if (!folder.write(real, game)) {
            return false;
        }
        if (!qor::Fileloaded(QStringLiteral("SAVES\\GAME1.SGM"))) return false;
        qor::CharacterIndex = 5;
        qor::CharacterOffset = 5 * qor::CharacterRecordSize;
        qor::PutBytes(qor::MakeBytes(3000000, 4), 20, 4);   // Gold
        qor::PutBytes(qor::MakeBytes(40, 2), 36, 2);        // Level
        qor::PutBytes(QByteArray(1, char(18)), 368, 1);     // Strength
        edited = qor::SavedGameImage;
        return edited != game.bytes();
    }

    QString native(const QString& rel) const { return folder.nativePath(rel); }
    FolderContents contents() const { return folderContents(folder.nativePath(QString())); }

    bool apply(Change change) {
        const QString file = native(real);
        switch (change) {
        case Change::None: return true;
        case Change::Deleted: return QFile::remove(file);
        case Change::RenamedAway: return QFile::rename(file, native(QStringLiteral("SAVES/BACKUP.SGM")));
        case Change::ReplacedByCopy: {
            // The game itself saving: another party under the same name.
            SavedGameBuilder other(5000, 6);
            other.setName(0, "OTHER");
            return QFile::remove(file) && folder.write(real, other);
        }
        case Change::Grown: {
            QFile f(file);
            return f.open(QIODevice::Append) && f.write(QByteArray(700, 'T')) == 700;
        }
        case Change::ReplacedByFolder: return QFile::remove(file) && QDir().mkdir(file);
        case Change::MadeReadOnly: return QFile::setPermissions(file, ReadOnly);
        case Change::FolderGone: return QDir(native(QStringLiteral("SAVES"))).removeRecursively();
        }
        return false;
    }
};

}  // namespace

class TestSavedGameSave : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { qor::ResetSavedGame(); }
    void cleanup() { qor::ResetSavedGame(); }

    void saveOverAChangedFile_data() {
        QTest::addColumn<bool>("throughLink");
        QTest::addColumn<int>("change");
        QTest::addColumn<bool>("saved");
        QTest::newRow("unchanged") << false << int(Change::None) << true;
        QTest::newRow("deleted: made anew") << false << int(Change::Deleted) << true;
        QTest::newRow("renamed away: made anew, the renamed one kept") << false << int(Change::RenamedAway) << true;
        QTest::newRow("replaced by another copy") << false << int(Change::ReplacedByCopy) << true;
        QTest::newRow("grown: no old tail") << false << int(Change::Grown) << true;
        QTest::newRow("replaced by a folder") << false << int(Change::ReplacedByFolder) << false;
        QTest::newRow("made read-only") << false << int(Change::MadeReadOnly) << false;
        QTest::newRow("folder gone") << false << int(Change::FolderGone) << false;
        QTest::newRow("link: its target replaced") << true << int(Change::None) << true;
        QTest::newRow("link: target replaced by another copy") << true << int(Change::ReplacedByCopy) << true;
        QTest::newRow("link: target gone") << true << int(Change::Deleted) << false;
        QTest::newRow("link: target made read-only") << true << int(Change::MadeReadOnly) << false;
    }
    void saveOverAChangedFile() {
        QFETCH(bool, throughLink);
        QFETCH(int, change);
        QFETCH(bool, saved);
#if defined(Q_OS_WIN)
        if (throughLink) QSKIP("QFile::link makes a shortcut on Windows, not a symbolic link");
#endif
        LoadedGame g;
        QVERIFY(g.load(throughLink));
        QVERIFY(g.apply(Change(change)));
        const FolderContents before = g.contents();
        const QFileDevice::Permissions modeBefore = QFileInfo(g.native(g.real)).permissions();

        {
            ScriptedAnswers boxes;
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
            if (throughLink) QVERIFY(QFileInfo(g.native(QStringLiteral("SAVES/GAME1.SGM"))).isSymLink());
        } else {
            QCOMPARE(g.contents(), before);
            QCOMPARE(QFileInfo(g.native(g.real)).permissions(), modeBefore);
            QCOMPARE(qor::SavedGameImageAtLoad, g.game.bytes());
            QVERIFY(qor::ImageChanged());
            QVERIFY(qor::SavedGameFileOpen());   // still bound to its path: Save may be tried again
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
        const QFileDevice::Permissions mode = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                              QFileDevice::ReadUser | QFileDevice::WriteUser |
                                              QFileDevice::ReadGroup | QFileDevice::WriteGroup |
                                              QFileDevice::ReadOther | QFileDevice::WriteOther;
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

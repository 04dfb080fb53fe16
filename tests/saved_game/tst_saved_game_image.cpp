// Loading and saving, with their failures.
#include <QDir>
#include <optional>
#include <QFile>
#include <QTest>

#include "platform/end_program.h"
#include "support/game_folder.h"
#include "saved_game/character_record.h"
#include "saved_game/field_codec.h"
#include "saved_game/party_scan.h"
#include "saved_game/saved_game_file.h"
#include "saved_game/saved_game_image.h"
#include "support/faulty_disk.h"
#include "support/folder_contents.h"
#include "support/saved_game_builder.h"
#include "support/scripted_answers.h"

using platform::Answer;
using Fault = FaultyDisk::Fault;

namespace record = qor::record;

namespace {
const QString OpenError = QStringLiteral("Error opening file");
const QString SaveError = QStringLiteral("Error saving changes to SAVE GAME file");
const QString NoMember = QStringLiteral("You must have at least one memeber in your party to continue");

// A party of 4 in 10,000 bytes: PartyStart 7,665, member 3 at 9,417.
SavedGameBuilder partyOfFour() { return SavedGameBuilder(10000, 4); }

// With fewer than six members the scan meets a record without a valid Name and asks; Yes fixes the
// party at that size. With six, no box is expected. The scripted answers must exist before
// Fileloaded runs and last until it returns.
bool load(const QString& name, int members) {
    ScriptedAnswers boxes;
    if (members < 6) boxes.expect(qor::PartyQuestion(members), 52, Answer::Yes);
    return qor::Fileloaded(name);
}

// GAME1.SGM in the folder, holding the game, and loaded.
bool loadGame(GameFolder& folder, const SavedGameBuilder& game) {
    // The order matters: the file has to be written before it can be loaded, and && stops at the
    // first step that fails.
    return folder.isValid() && folder.write("GAME1.SGM", game) && load("GAME1.SGM", game.members());
}

// Index and offset are two globals that have to agree, so tests set them together here. Member 3
// gives an offset of 3 * 584 = 1,752, and 7,665 + 1,752 = 9,417. m is not checked against the
// party size.
void chooseMember(int m) {
    qor::CharacterIndex = m;
    qor::CharacterOffset = m * qor::CharacterRecordSize;
}
}  // namespace

// A load fills the image and the copy kept from loading, and leaves the file open. Edits change
// the image alone, which ImageChanged reports. A successful save clears that report and closes the
// file, while a failed load or save must leave all of this state as it was.
class TestSavedGameImage : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs before every data row, so each one begins in the start-up state. The handler that does
    // nothing keeps a request to end the program from having an effect on the test run.
    void init() {
        qor::ResetSavedGame();
        platform::setEndProgramHandler([] {});
    }
    void cleanup() {
        qor::ResetSavedGame();
        platform::setEndProgramHandler({});
    }

    void startUpState() {
        QVERIFY(qor::SavedGameImage.isEmpty());
        QVERIFY(qor::SavedGameImageAtLoad.isEmpty());
        QVERIFY(!qor::ImageChanged());
        QCOMPARE(qor::PartySize, 6);
        // No member is chosen yet. The offset is 0 all the same, which is also the offset of
        // member 0, so the index has to be asked to tell the two cases apart.
        QCOMPARE(qor::CharacterIndex, -1);
        QCOMPARE(qor::CharacterOffset, 0);
        QVERIFY(!qor::SavedGameFileOpen());
    }

    void saveChangesOnlyTheEditedField() {
        GameFolder folder;
        QVERIFY(folder.isValid());
        const SavedGameBuilder game = partyOfFour();
        QVERIFY(folder.write("Game1.sgm", game));
        QVERIFY(load("GAME1.SGM", 4));  // names are matched without regard to case
        QCOMPARE(qor::PartyStart, 7665);
        chooseMember(3);
        QCOMPARE(qor::GetByte(0), int('M'));

        // 5000 is 0x1388, so the four bytes of the field become 88 13 00 00.
        qor::PutBytes(qor::MakeBytes(5000, 4), record::Gold.offset, record::Gold.width);
        QVERIFY(qor::ImageChanged());
        QVERIFY(qor::WriteSavedGame());
        QVERIFY(!qor::ImageChanged());
        // A successful save also closes the file, so another save needs a new load first.
        QVERIFY(!qor::SavedGameFileOpen());

        const QByteArray onDisk = folder.read("Game1.sgm");
        QCOMPARE(onDisk.size(), game.length());
        const int gold = game.indexOf(3, record::Gold);
        // Ties the builder's index, counted from 0, to the file position, counted from 1.
        QCOMPARE(gold, 9417 - 1 + record::Gold.offset);  // member 3 is bytes 9,417 to 10,000
        QByteArray expected = game.bytes();
        // Four bytes replace four, so the length stays the same and the comparison covers every
        // other byte of the file as well.
        expected.replace(gold, 4, QByteArray::fromHex("88130000"));
        QCOMPARE(onDisk, expected);

        // The saved file loads again as it was written.
        QVERIFY(load("game1.sgm", 4));
        QCOMPARE(qor::SavedGameImage, expected);
        QCOMPARE(qor::GetNumber(record::Gold.offset, record::Gold.width), 5000u);
    }

    void newLoadReplacesTheOpenFile() {
        GameFolder folder;
        QVERIFY(folder.isValid());
        const SavedGameBuilder first = partyOfFour();
        const SavedGameBuilder second(6000, 2);
        QVERIFY(folder.write("FIRST.SGM", first));
        QVERIFY(folder.write("SECOND.SGM", second));
        QVERIFY(load("FIRST.SGM", 4));
        chooseMember(3);
        // The first file is still open here and has not been saved; this load has to take its
        // place.
        QVERIFY(load("SECOND.SGM", 2));
        QCOMPARE(qor::CharacterIndex, 3);  // remembered, though party 2 has no member 3
        QCOMPARE(qor::PartySize, 2);
        // 6000 - 2 * 584 + 1 = 4,833.
        QCOMPARE(qor::PartyStart, 6000 - 1168 + 1);
        // A member of this party has to be chosen before the edit: member 3 would start at 4,833 +
        // 1,752 = 6,585, beyond the 6,000 bytes.
        chooseMember(1);
        qor::PutBytes(QByteArray(1, 'Z'), record::BaseStatistics.at(0), 1);
        QVERIFY(qor::WriteSavedGame());
        // The save must go to the file loaded last and leave the first one untouched.
        QCOMPARE(folder.read("FIRST.SGM"), first.bytes());
        QByteArray expected = second.bytes();
        expected[second.indexOf(1, record::BaseStatistics)] = 'Z';
        QCOMPARE(folder.read("SECOND.SGM"), expected);
    }

    // However a load fails, the saved game loaded before stays as it was,
    // with its unsaved edits, and a save still goes to its own file.
    void failedLoadKeepsThePreviousGame_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");  // the second file; empty: none written
        QTest::addColumn<int>("fault");         // a FaultyDisk::Fault, or -1 for none
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QList<int>>("answers");  // of the party questions, in order

        const QByteArray sixValid = SavedGameBuilder(4000, 6).bytes();
        SavedGameBuilder noMember(4000, 6);
        // Record 1 from the end is the last member, so the scan stops at the very first Name and
        // asks about a party of 0.
        noMember.setCandidateName(1, ".");
        const QList<int> none;
        // The column holds the fault as an int; a negative value makes the test below run without
        // a FaultyDisk.
        const int ok = -1;
        QTest::newRow("missing file") << "MISSING.SGM" << QByteArray() << ok << QStringList{OpenError} << none;
        QTest::newRow("32,768 bytes") << "BIG.SGM" << SavedGameBuilder(32768, 6).bytes() << ok << QStringList{OpenError}
                                      << none;
        // No bytes are given, so no file is written. The test creates a folder of this name
        // instead, which cannot be opened as a file.
        QTest::newRow("open refused (a folder of that name)")
            << "FOLDER.SGM" << QByteArray() << ok << QStringList{OpenError} << none;
        QTest::newRow("read-only file") << "READONLY.SGM" << sixValid << ok << QStringList{OpenError} << none;
        QTest::newRow("open refused") << "OTHER.SGM" << sixValid << int(Fault::RefuseOpen) << QStringList{OpenError}
                                      << none;
        QTest::newRow("read failed") << "OTHER.SGM" << sixValid << int(Fault::ShortRead) << QStringList{OpenError}
                                     << none;
        // The five records in 3,000 bytes pass, and the sixth would start at 3000 - 3504 + 1 =
        // -503, so the error comes without a question.
        QTest::newRow("record before byte 1")
            << "SHORT.SGM" << SavedGameBuilder(3000, 5).bytes() << ok << QStringList{OpenError} << none;
        QTest::newRow("no member") << "NOBODY.SGM" << noMember.bytes() << ok
                                   << QStringList{qor::PartyQuestion(0), NoMember} << QList<int>{int(Answer::Yes)};
    }
    void failedLoadKeepsThePreviousGame() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(int, fault);
        QFETCH(QStringList, messages);
        QFETCH(QList<int>, answers);

        GameFolder folder;
        const SavedGameBuilder game = partyOfFour();
        QVERIFY(loadGame(folder, game));
        if (!bytes.isEmpty()) QVERIFY(folder.write(name, bytes));
        if (name == "FOLDER.SGM") QVERIFY(QDir(folder.nativePath(QString())).mkdir(name));
        // Marked read-only by its owner: refused also for an administrator,
        // whom the system would let write.
        if (name == "READONLY.SGM")
            QVERIFY(QFile::setPermissions(folder.nativePath(name), QFileDevice::ReadOwner | QFileDevice::ReadGroup));
        // The edit is made before the failing load, so that a load which put back the bytes of
        // GAME1.SGM would be noticed as well as one which brought in the other file.
        chooseMember(2);
        qor::PutBytes(QByteArray(1, 'Q'), record::BaseStatistics.at(2), 1);
        const QByteArray edited = qor::SavedGameImage;

        {
            // Optional because just two of the rows need a fault. The disk lives until the end of
            // this block, so the save further down meets a working one.
            std::optional<FaultyDisk> disk;
            if (fault >= 0) disk.emplace(Fault(fault));
            ScriptedAnswers boxes;
            for (const QString& m : messages) {
                const bool question = m.startsWith(QLatin1String(" It appears"));
                // takeFirst needs a list that is not empty, so a row has to supply one answer for
                // each question among its messages. The other boxes have style 16 and are closed
                // with Ok.
                boxes.expect(m, question ? 52 : 16, question ? Answer(answers.takeFirst()) : Answer::Ok);
            }
            QVERIFY(!qor::Fileloaded(name));
        }

        QCOMPARE(qor::SavedGameImage, edited);
        // The copy from loading still holds the bytes of GAME1.SGM, so the edit continues to count
        // as a change.
        QCOMPARE(qor::SavedGameImageAtLoad, game.bytes());
        QVERIFY(qor::ImageChanged());
        QCOMPARE(qor::PartySize, 4);
        QCOMPARE(qor::PartyStart, 7665);
        QCOMPARE(qor::CharacterOffset, 2 * 584);
        QVERIFY(qor::SavedGameFileOpen());

        // Shows that the open file is still GAME1.SGM and usable, which the state checks above
        // cannot tell.
        QVERIFY(qor::WriteSavedGame());
        QCOMPARE(folder.read("GAME1.SGM"), edited);
        // The refused file must be unchanged by both the failed load and the save after it. Rows
        // without bytes have no file to read.
        if (!bytes.isEmpty()) QCOMPARE(folder.read(name), bytes);
    }

    // A save that did not reach the disk leaves everything as it was, so the
    // user can try again.
    void failedSaveChangesNothing_data() {
        // The rows fail a save at different stages: while the bytes are written, when they are
        // flushed to disk, and at the rename.
        QTest::addColumn<int>("fault");
        QTest::newRow("short write") << int(Fault::ShortWrite);
        QTest::newRow("failed flush") << int(Fault::FailedSync);
        QTest::newRow("failed rename") << int(Fault::FailedRename);
    }
    void failedSaveChangesNothing() {
        QFETCH(int, fault);
        GameFolder folder;
        const SavedGameBuilder game = partyOfFour();
        QVERIFY(loadGame(folder, game));
        chooseMember(0);
        qor::PutBytes(qor::MakeBytes(1234, 2), record::Level.offset, record::Level.width);
        const QByteArray edited = qor::SavedGameImage;
        // Taken after the load and before the failing save, so that any difference found later
        // comes from the save.
        const FolderContents before = folderContents(folder.nativePath(QString()));

        {
            // The fault lasts until the end of this block; the second save below runs without it.
            FaultyDisk disk{Fault(fault)};
            ScriptedAnswers boxes;
            boxes.expect(SaveError, 16);
            QVERIFY(!qor::WriteSavedGame());
        }
        // The saved game as it was, and no part-written file beside it.
        QCOMPARE(folderContents(folder.nativePath(QString())), before);
        QCOMPARE(qor::SavedGameImage, edited);
        QCOMPARE(qor::SavedGameImageAtLoad, game.bytes());
        QVERIFY(qor::ImageChanged());
        // The file has to stay open after the failure, or the next attempt would fail for want of
        // a file.
        QVERIFY(qor::SavedGameFileOpen());

        // The image and the open file are the same as in the first attempt and just the fault is
        // gone, so trying again needs neither a new load nor a repeated edit.
        QVERIFY(qor::WriteSavedGame());
        QVERIFY(!qor::ImageChanged());
        QCOMPARE(folder.read("GAME1.SGM"), edited);
    }

    void saveWithNoFileOpen() {
        ScriptedAnswers boxes;
        // init has left no file open, so the save shows its error box and returns false.
        boxes.expect(SaveError, 16);
        QVERIFY(!qor::WriteSavedGame());
    }

    void saveTwiceNeedsANewLoad() {
        GameFolder folder;
        QVERIFY(loadGame(folder, partyOfFour()));
        QVERIFY(qor::WriteSavedGame());
        // Set up after the first save, which is expected to succeed without a box. That save
        // closed the file, so the second one fails although nothing is wrong with the disk.
        ScriptedAnswers boxes;
        boxes.expect(SaveError, 16);
        QVERIFY(!qor::WriteSavedGame());
    }
};

QTEST_APPLESS_MAIN(TestSavedGameImage)
#include "tst_saved_game_image.moc"

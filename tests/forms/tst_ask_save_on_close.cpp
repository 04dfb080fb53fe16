// The question of a window's close box over a loaded saved game: asked only
// when the game has changed, and what each answer does, a failed save too.
#include <QTest>
#include <optional>

#include "forms/ask_save_on_close.h"
#include "platform/end_program.h"
#include "saved_game/character_record.h"
#include "saved_game/field_codec.h"
#include "saved_game/party_scan.h"
#include "saved_game/saved_game_file.h"
#include "saved_game/saved_game_image.h"
#include "support/faulty_disk.h"
#include "support/game_folder.h"
#include "support/saved_game_builder.h"
#include "support/scripted_answers.h"

using platform::Answer;
using Fault = FaultyDisk::Fault;

namespace record = qor::record;

namespace {
// Both texts are matched against the boxes the close shows, so they have to follow the program's
// wording exactly.
const QString SaveError = QStringLiteral("Error saving changes to SAVE GAME file");
const QString SaveQuestion = QStringLiteral("Do you wish to save your current changes first?");

// GAME1.SGM in the folder, a party of 4, loaded.
bool loadGame(GameFolder& folder, const SavedGameBuilder& game) {
    // The party question comes up during the load itself, so its Yes is scripted before Fileloaded
    // is called. The script ends with this function, which leaves the test free to set up its own
    // boxes for the close.
    if (!folder.isValid() || !folder.write("GAME1.SGM", game)) return false;
    ScriptedAnswers boxes;
    boxes.expect(qor::PartyQuestion(game.members()), 52, Answer::Yes);
    return qor::Fileloaded("GAME1.SGM");
}

// Index and offset describe the same choice and are set together: member 0 starts at offset 0,
// member 1 exactly one record further on.
void chooseMember(int m) {
    qor::CharacterIndex = m;
    qor::CharacterOffset = m * qor::CharacterRecordSize;
}
}  // namespace

class TestAskSaveOnClose : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The saved game and the end handler are shared by the whole process, so each row starts from
    // a reset. With the empty handler the row that ends the program returns here and can still be
    // checked.
    void init() {
        qor::ResetSavedGame();
        platform::setEndProgramHandler([] {});
    }
    // Qt Test runs this after a failed row too, so a failure leaves no loaded game behind for the
    // next row.
    void cleanup() {
        qor::ResetSavedGame();
        platform::setEndProgramHandler({});
    }

    void askSaveOnClose_data() {
        QTest::addColumn<bool>("edit");
        QTest::addColumn<bool>("saveFirst");
        QTest::addColumn<int>("answer");  // 0: no question expected
        QTest::addColumn<bool>("writeFails");
        QTest::addColumn<bool>("mayClose");
        QTest::addColumn<bool>("ended");
        // The file's contents are compared only in rows with neither saveFirst nor writeFails.
        QTest::addColumn<bool>("written");
        QTest::newRow("unchanged: no question") << false << false << 0 << false << true << false << false;
        QTest::newRow("after a save: no question") << true << true << 0 << false << true << false << true;
        QTest::newRow("No: closes without saving")
            << true << false << int(Answer::No) << false << true << false << false;
        QTest::newRow("Yes: saves and ends") << true << false << int(Answer::Yes) << false << true << true << true;
        QTest::newRow("Yes, save fails: stays open")
            << true << false << int(Answer::Yes) << true << false << false << false;
    }
    void askSaveOnClose() {
        QFETCH(bool, edit);
        QFETCH(bool, saveFirst);
        QFETCH(int, answer);
        QFETCH(bool, writeFails);
        QFETCH(bool, mayClose);
        QFETCH(bool, ended);
        QFETCH(bool, written);

        GameFolder folder;
        const SavedGameBuilder game(10000, 4);
        QVERIFY(loadGame(folder, game));
        chooseMember(1);
        if (edit) qor::PutBytes(QByteArray(1, 'X'), record::SkillLevels.at(0), 1);
        // Copied before the close is tried, so the later comparison with the file does not depend
        // on what saving or ending does to the image.
        const QByteArray edited = qor::SavedGameImage;
        if (saveFirst) QVERIFY(qor::WriteSavedGame());
        // The fault is set up after the load and any first save, so it can only hit the save made
        // from the question. It then lasts until the row ends.
        std::optional<FaultyDisk> disk;
        if (writeFails) disk.emplace(Fault::FailedSync);

        ScriptedAnswers boxes;
        // An answer of 0 scripts nothing. With a failing write the error box follows the question,
        // in that order.
        if (answer) boxes.expect(SaveQuestion, 52, Answer(answer));
        if (writeFails) boxes.expect(SaveError, 16);
        QCOMPARE(qor::AskSaveOnClose(), mayClose);
        QVERIFY(boxes.allShown());
        QCOMPARE(platform::endProgramCalled(), ended);
        // After Yes the file must hold the edited image, with the X in it; after No, or with no
        // edit, it must still equal the bytes the builder wrote.
        if (!saveFirst && !writeFails) QCOMPARE(folder.read("GAME1.SGM"), written ? edited : game.bytes());
        // A failed save must lose nothing: the image still counts as changed and the file is still
        // open.
        if (writeFails) {
            QVERIFY(qor::ImageChanged());
            QVERIFY(qor::SavedGameFileOpen());
        }
    }
};

QTEST_APPLESS_MAIN(TestAskSaveOnClose)
#include "tst_ask_save_on_close.moc"

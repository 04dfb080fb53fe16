// Finding the party at the end of a saved game, with the user's answers.
#include <QTest>

#include "support/game_folder.h"
#include "saved_game/party_scan.h"
#include "saved_game/saved_game_image.h"
#include "support/saved_game_builder.h"
#include "support/scripted_answers.h"

using platform::Answer;

namespace {

// One message box that a load is expected to show: its exact text, its style number and the answer
// handed back to the code under test.
struct Box {
    QString text;
    int style;
    Answer answer;
};
using Boxes = QList<Box>;

// n is the number of records accepted before the doubtful one, so a bad Name in record 3 asks
// about 2 characters.
Box question(int n, Answer a) {
    return {QStringLiteral(" It appears you only have %1 character(s) - Is this correct?").arg(n), 52, a};
}
const Box OpenError{QStringLiteral("Error opening file"), 16, Answer::Ok};
const Box NoMember{QStringLiteral("You must have at least one memeber in your party to continue"), 16, Answer::Ok};

// The valid Name bytes, as the game's character set has them.
bool validByte(int b) {
    // Built on the first call and kept for the later ones. The full stop, 46, falls between 45 and
    // 47, and the small letters start at 97, above the last range, so both "." and "a" serve below
    // as bad Name bytes.
    static const QList<int> valid = [] {
        QList<int> v{0, 32, 35, 41, 42, 43, 45, 61, 158, 183, 252};
        for (int b = 47; b <= 59; ++b) v << b;
        for (int b = 63; b <= 95; ++b) v << b;
        return v;
    }();
    return valid.contains(b);
}

}  // namespace

// Lets a column of the test table hold a Boxes value. The macro specialises a Qt template, so it
// has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Boxes)

class TestPartyScan : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { qor::ResetSavedGame(); }

    void nameByteTest_data() {
        QTest::addColumn<int>("byte");
        // All 256 values are run, so a byte accepted by mistake shows up just as one refused by
        // mistake does.
        for (int b = 0; b < 256; ++b) QTest::addRow("%d", b) << b;
    }
    void nameByteTest() {
        QFETCH(int, byte);
        QCOMPARE(qor::NameByteTest(static_cast<unsigned char>(byte)), validByte(byte));
    }

    // Each of the seven Name bytes is tested; byte 7 of the record is not
    // part of the Name.
    void everyNameByteCounts_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<bool>("asks");
        for (int k = 0; k < 7; ++k) QTest::addRow("Name byte %d", k) << k << true;
        QTest::newRow("byte 7") << 7 << false;
    }
    void everyNameByteCounts() {
        QFETCH(int, offset);
        QFETCH(bool, asks);
        SavedGameBuilder game(4000, 6);
        // setByte counts members from 0 at the start of the party, while the scan counts records
        // from 1 at the end, so member 3 of six is record 6 - 3 = 3. Records 1 and 2 pass first,
        // which is why the question speaks of 2 and Yes returns 2.
        game.setByte(3, offset, 'a');
        ScriptedAnswers boxes;
        if (asks) boxes.expect(question(2, Answer::Yes).text, 52, Answer::Yes);
        // Member 3 is record 3 from the end.
        QCOMPARE(qor::ScanParty(game.bytes()), asks ? 2 : 6);
    }

    // Record r from the end starts at length - r * 584 + 1, and that must not fall below 1. The
    // scan takes records 1 to 6 in turn and asks when a Name fails: Yes ends the party before that
    // record, No counts the record and goes on.
    void load_data() {
        QTest::addColumn<int>("length");
        QTest::addColumn<QList<int>>("badRecords");  // candidate records given a bad Name
        QTest::addColumn<QByteArray>("badName");
        QTest::addColumn<Boxes>("boxes");
        QTest::addColumn<bool>("loaded");
        QTest::addColumn<int>("partySize");
        QTest::addColumn<int>("partyStart");
        const QList<int> none;
        const QByteArray dot(".");

        QTest::newRow("4,000 bytes, six valid names") << 4000 << none << dot << Boxes{} << true << 6 << 497;
        QTest::newRow("3,000 bytes: record 6 would start at -503")
            << 3000 << none << dot << Boxes{OpenError} << false << 0 << 0;
        // Records 1 to 4 are accepted, so the party starts at 3000 - 4 * 584 + 1 = 665. Record 6,
        // which would not fit, is not reached.
        QTest::newRow("3,000 bytes, Yes at record 5")
            << 3000 << QList<int>{5} << dot << Boxes{question(4, Answer::Yes)} << true << 4 << 665;
        QTest::newRow("3,000 bytes, No at record 5: record 6 would start at -503")
            << 3000 << QList<int>{5} << dot << Boxes{question(4, Answer::No), OpenError} << false << 0 << 0;
        QTest::newRow("\".\" in record 3, Yes")
            << 10000 << QList<int>{3} << dot << Boxes{question(2, Answer::Yes)} << true << 2 << 10000 - 1167;
        // After the No, record 3 counts as a member, so the next question speaks of 3. Yes there
        // gives a start of 8,249.
        QTest::newRow("\".\" in record 3, No: record 4 is tested next")
            << 10000 << QList<int>{3, 4} << dot << Boxes{question(2, Answer::No), question(3, Answer::Yes)} << true << 3
            << 10000 - 3 * 584 + 1;
        // A No at record 6 ends the scan with six members, though 10,000 bytes have room for more
        // records.
        QTest::newRow("No at every question gives six")
            << 10000 << QList<int>{1, 2, 3, 4, 5, 6} << dot
            << Boxes{question(0, Answer::No), question(1, Answer::No), question(2, Answer::No),
                     question(3, Answer::No), question(4, Answer::No), question(5, Answer::No)}
            << true << 6 << 10000 - 3504 + 1;
        QTest::newRow("small letter in a Name") << 10000 << QList<int>{2} << QByteArray("MEMaBER")
                                                << Boxes{question(1, Answer::Yes)} << true << 1 << 10000 - 584 + 1;
        QTest::newRow("Yes at record 6") << 10000 << QList<int>{6} << dot << Boxes{question(5, Answer::Yes)} << true
                                         << 5 << 10000 - 5 * 584 + 1;
        // Yes to a party of 0 leaves no member to work on, so a second box follows and the load
        // fails.
        QTest::newRow("Yes at record 1: no member")
            << 10000 << QList<int>{1} << dot << Boxes{question(0, Answer::Yes), NoMember} << false << 0 << 0;
        // The longest file accepted in this table; a single byte more, in the next row, is refused
        // without a question.
        QTest::newRow("32,767 bytes") << 32767 << none << dot << Boxes{} << true << 6 << 32767 - 3504 + 1;
        QTest::newRow("32,768 bytes") << 32768 << none << dot << Boxes{OpenError} << false << 0 << 0;
        QTest::newRow("empty file") << 0 << none << dot << Boxes{OpenError} << false << 0 << 0;
        // Record 1 fits exactly, from byte 1 to byte 584, but record 2 would start at -583.
        QTest::newRow("one record only: the second starts before byte 1")
            << 584 << none << dot << Boxes{OpenError} << false << 0 << 0;
        QTest::newRow("3,504 bytes: the party is the whole file") << 3504 << none << dot << Boxes{} << true << 6 << 1;
    }
    void load() {
        QFETCH(int, length);
        QFETCH(QList<int>, badRecords);
        QFETCH(QByteArray, badName);
        QFETCH(Boxes, boxes);
        QFETCH(bool, loaded);
        QFETCH(int, partySize);
        QFETCH(int, partyStart);

        GameFolder folder;
        QVERIFY(folder.isValid());
        // The integer division gives the number of whole records that fit, so the builder is not
        // asked for more than the length can hold: 3000 / 584 is 5, 584 gives 1 and 0 gives 0.
        SavedGameBuilder game(length, qMin(6, length / qor::CharacterRecordSize));
        // r counts from the end of the file, unlike the member index of setByte.
        for (int r : badRecords) game.setCandidateName(r, badName);
        QVERIFY(folder.write("GAME1.SGM", game));

        ScriptedAnswers answers;
        for (const Box& b : boxes) answers.expect(b.text, b.style, b.answer);
        QCOMPARE(qor::Fileloaded("GAME1.SGM"), loaded);
        // The party size alone would not reveal a skipped question: six answers of No and no
        // question at all both give a party of 6.
        QVERIFY(answers.allShown());
        if (loaded) {
            QCOMPARE(qor::PartySize, partySize);
            QCOMPARE(qor::PartyStart, partyStart);
            QCOMPARE(qor::SavedGameImage, game.bytes());
            QCOMPARE(qor::SavedGameImageAtLoad, game.bytes());
            QVERIFY(qor::SavedGameFileOpen());
        } else {
            QVERIFY(qor::SavedGameImage.isEmpty());
            // A failed first load leaves the size at its start value. The 0 in the table rows that
            // fail is a filler and is not compared.
            QCOMPARE(qor::PartySize, 6);
            QVERIFY(!qor::SavedGameFileOpen());
        }
    }
};

QTEST_APPLESS_MAIN(TestPartyScan)
#include "tst_party_scan.moc"

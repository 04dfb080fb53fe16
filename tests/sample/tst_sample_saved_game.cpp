// The sample saved game that a user without the game opens first.
#include <QFile>
#include <QTest>

#include "editors/base_fields.h"
#include "editors/spell_table.h"
#include "saved_game/party_scan.h"
#include "saved_game/saved_game_image.h"
#include "support/sample_party.h"
#include "support/scripted_answers.h"

// Holds the sample file in the source tree to the output of SampleSavedGame(), then checks that
// those bytes scan as a party and pass unchanged through the editors' load and save. The last test
// works on the global state of qor, which it sets by hand instead of loading a file.
class TestSampleSavedGame : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void committedFileIsWhatTheGeneratorMakes();
    void loadsAsAPartyOfSixWithoutAQuestion();
    void editorsDoneChangesNoByte_data();
    void editorsDoneChangesNoByte();
};

void TestSampleSavedGame::committedFileIsWhatTheGeneratorMakes() {
    QFile file(QStringLiteral(QUORLIN_SAMPLE_FILE));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(file.fileName()));
    const QByteArray committed = file.readAll();
    const QByteArray made = SampleSavedGame();
    QCOMPARE(made.size(), SampleLength);
    // The loop below indexes both arrays by the length of one, so the sizes must agree first.
    QCOMPARE(committed.size(), made.size());
    for (int i = 0; i < made.size(); ++i) {
        if (committed[i] != made[i])
            QFAIL(qPrintable(QStringLiteral("samples/SAMPLE.SGM differs from the generator at byte %1. "
                                            "Saved over? git checkout samples/SAMPLE.SGM. "
                                            "Generator changed? cmake --build build --target sample")
                                 .arg(i + 1)));
    }
}

void TestSampleSavedGame::loadsAsAPartyOfSixWithoutAQuestion() {
    const QByteArray bytes = SampleSavedGame();
    ScriptedAnswers boxes;  // none expected
    QCOMPARE(qor::ScanParty(bytes), 6);
    // The records are the last thing in the file, so the first one is found by counting back from
    // the end. This start counts from 0.
    const int start = bytes.size() - 6 * qor::CharacterRecordSize;
    for (int m = 0; m < SampleMembers; ++m) {
        const SampleMember& p = SampleMemberAt(m);
        const int record = start + qor::CharacterRecordSize * m;
        QCOMPARE(bytes.mid(record + qor::record::Name.offset, qor::record::Name.width),
                 QByteArray(p.name).leftJustified(7, ' '));
        // The character chooser has a built-in portrait for professions 0 to 13 only.
        const int profession = static_cast<unsigned char>(bytes[record + qor::record::Profession.offset]);
        QVERIFY2(profession >= 0 && profession <= 13, p.name);
    }
}

void TestSampleSavedGame::editorsDoneChangesNoByte_data() {
    QTest::addColumn<int>("member");
    // One row for each member, named after the character, so that a failure tells whose record
    // changed.
    for (int m = 0; m < SampleMembers; ++m) QTest::newRow(SampleMemberAt(m).name) << m;
}

// The walk through the real program changes one value and expects only that
// field to differ in the saved file: Done must write back every other field
// exactly as it stands.
void TestSampleSavedGame::editorsDoneChangesNoByte() {
    QFETCH(int, member);
    const QByteArray bytes = SampleSavedGame();
    qor::SavedGameImage = bytes;
    // Both images begin equal, as they are before any edit.
    qor::SavedGameImageAtLoad = bytes;
    qor::PartySize = SampleMembers;
    // PartyStart counts bytes from 1, hence the + 1, while CharacterOffset counts from 0 within
    // the party: member 2 begins two records in.
    qor::PartyStart = bytes.size() - qor::CharacterRecordSize * SampleMembers + 1;
    qor::CharacterOffset = qor::CharacterRecordSize * member;

    QString texts[qor::BaseBoxCount];
    qor::LoadBaseTexts(texts);
    qor::SaveBaseTexts(texts);
    // Each realm's text is written straight back, as if Done were pressed with nothing typed.
    for (int r = 0; r < qor::SpellRealmCount; ++r) qor::SaveSpellPoints(r, qor::SpellPointText(r));
    QCOMPARE(qor::SavedGameImage, bytes);
    // Unchanged bytes alone would also result if nothing had been loaded; this shows that the
    // texts came from the right member.
    QCOMPARE(texts[qor::BoxArmorClass].toInt(), SampleMemberAt(member).armorClass);
}

QTEST_APPLESS_MAIN(TestSampleSavedGame)
#include "tst_sample_saved_game.moc"

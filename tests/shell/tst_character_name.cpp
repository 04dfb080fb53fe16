// Member names and portrait bytes as the character chooser reads them.
#include <QTest>

#include "shell/character_name.h"
#include "saved_game/saved_game_image.h"
#include "support/saved_game_builder.h"

class TestCharacterName : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void nameText_data();
    void nameText();
    void membersOfTheLoadedParty();
};

void TestCharacterName::nameText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("seven letters") << QByteArray("GANDALF") << "GANDALF";
    QTest::newRow("blanks kept") << QByteArray("BO    X") << "BO    X";
    // The explicit length of 7 is needed: without it QByteArray would stop at the zero, and the
    // bytes after it would never reach NameText.
    QTest::newRow("zero ends the name") << QByteArray("MIRA\0XY", 7) << "MIRA";
    QTest::newRow("zero first") << QByteArray("\0ABCDEF", 7) << "";
    // Byte 9E must become ž, as in Windows-1252; Latin-1 would give a control character there.
    QTest::newRow("the three high bytes") << QByteArray("\x9E\xB7\xFC", 3) << QString::fromUtf8("ž·ü");
}

void TestCharacterName::nameText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(qor::NameText(bytes), text);
}

void TestCharacterName::membersOfTheLoadedParty() {
    SavedGameBuilder game(5000, 3);
    game.setName(0, "ALDRIC");
    game.setName(2, QByteArray("ZED\0Q", 5));
    game.setField(2, qor::record::PortraitNumber, 17);
    game.setField(2, qor::record::Profession, 13);
    // MemberName and its companions take no image argument, so the party is handed over through
    // these globals, with size and start matching the built game.
    qor::SavedGameImage = game.bytes();
    qor::SavedGameImageAtLoad = game.bytes();
    qor::PartySize = 3;
    qor::PartyStart = game.partyStart();
    // The blank after the six letters belongs to the expected text, whereas member 2's name stops
    // at its zero byte.
    QCOMPARE(qor::MemberName(0), QStringLiteral("ALDRIC "));
    QCOMPARE(qor::MemberName(2), QStringLiteral("ZED"));
    QCOMPARE(qor::MemberPortraitNumber(2), 17);
    QCOMPARE(qor::MemberProfession(2), 13);
    // Beyond the party nothing is read.
    QCOMPARE(qor::MemberName(3), QString());
    // With a party of 3 the valid indexes are 0 to 2, so both 3 and -1 must give -1.
    QCOMPARE(qor::MemberProfession(3), -1);
    QCOMPARE(qor::MemberProfession(-1), -1);
    // The record is left as it was.
    QCOMPARE(qor::SavedGameImage, game.bytes());
    // The globals outlive this test.
    qor::ResetSavedGame();
}

QTEST_APPLESS_MAIN(TestCharacterName)
#include "tst_character_name.moc"

// The spell table: its texts, the known-spells bits and the spell points.
#include <QTest>

#include "support/chosen_member.h"
#include "editors/spell_table.h"
#include "saved_game/character_record.h"
#include "saved_game/field_codec.h"
#include "saved_game/saved_game_image.h"
#include "support/saved_game_builder.h"

namespace record = qor::record;

namespace {

// A party of 2; member 1 is chosen.
SavedGameBuilder makeGame() { return SavedGameBuilder(3000, 2); }

// value(i) gives 0 past the end of the list, so a shorter list leaves the remaining spells
// unknown.
void setKnown(SavedGameBuilder& game, int member, const QList<int>& bytes) {
    for (int i = 0; i < record::KnownSpells.width; ++i)
        game.setFieldByte(member, record::KnownSpells, i, static_cast<std::uint8_t>(bytes.value(i)));
}

// The builder serves only to find the member's field; the bytes themselves are read from the live
// image, after the code under test has written to it.
QByteArray knownBytes(int member, const SavedGameBuilder& game) {
    return game.fieldIn(qor::SavedGameImage, member, record::KnownSpells);
}

// Takes the name from SpellName, so this checks the form of an entry and not the name itself.
// Tests that are about names spell them out.
QString unmarkedEntry(int k) {
    return QStringLiteral("[  ] ") + qor::SpellName(k) + QString(41, ' ') + QStringLiteral(" %1").arg(k);
}
QString markedEntry(int k) {
    return QStringLiteral("[x] ") + qor::SpellName(k) + QString(41, ' ') + QStringLiteral(" %1").arg(k);
}

}  // namespace

// The table has one text per spell, made of the bit value in three digits and the name, with a Y
// in front when the spell is known. SpellInit writes the plain texts, SpellSet adds marks from the
// chosen member's bytes, toggling or marking all changes them, and SaveSpells turns them back into
// bytes. The tests take these steps in that order and check the table, the list entries and the
// image.
class TestSpellTable : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { qor::ResetSavedGame(); }

    // The three digits are the spell's bit within its byte, 2 to the power (k - 1) % 8. Spell 12
    // gives 11 % 8 = 3 and so 008, and spell 9 begins a new byte with 001.
    void tableEntriesCarryBitValueAndName_data() {
        QTest::addColumn<int>("spell");
        QTest::addColumn<QString>("element");
        QTest::newRow("first") << 1 << "001Energy Blast";
        QTest::newRow("fire bomb") << 7 << "064Fire Bomb";
        QTest::newRow("byte end") << 8 << "128Lightning";
        QTest::newRow("next byte") << 9 << "001Prismic Missile";
        QTest::newRow("water start") << 12 << "008Chilling Touch";
        QTest::newRow("quote in name") << 73 << "001Wizard's Eye";
        QTest::newRow("last") << 96 << "128Death Wish";
    }
    void tableEntriesCarryBitValueAndName() {
        QFETCH(int, spell);
        QFETCH(QString, element);
        qor::SpellInit();
        QCOMPARE(qor::SpellTable[spell], element);
    }

    // Each realm must begin right after the one before it ends. A gap or an overlap would hide a
    // spell from the lists or show it in two of them. The counts add up to 96, so the walk ends at
    // 97.
    void realmsCoverEverySpellOnce() {
        int next = 1;
        const char* titles[] = {"Fire", "Water", "Air", "Earth", "Mental", "Divine"};
        const int counts[] = {11, 15, 17, 14, 21, 18};
        for (int r = 0; r < qor::SpellRealmCount; ++r) {
            QCOMPARE(qor::SpellRealm(r).first, next);
            QCOMPARE(qor::SpellRealm(r).last - qor::SpellRealm(r).first + 1, counts[r]);
            QCOMPARE(QString(qor::SpellRealm(r).title), QString(titles[r]));
            next = qor::SpellRealm(r).last + 1;
        }
        QCOMPARE(next, 97);
        for (int k = 1; k <= 96; ++k) QVERIFY2(!qor::SpellName(k).isEmpty(), qPrintable(QString::number(k)));
    }

    // Which spells a set of bytes marks, across the realm boundaries that
    // fall inside bytes 1, 3, 5, 7 and 9.
    void knownBitsMarkTheirSpells_data() {
        // Bit b of byte i stands for spell i * 8 + b + 1. For byte 3 with value 6, bits 1 and 2
        // are set, which gives 24 + 1 + 1 = 26 and 27.
        QTest::addColumn<int>("byteIndex");
        QTest::addColumn<int>("value");
        QTest::addColumn<QList<int>>("spells");
        QTest::newRow("spell 1 lowest bit") << 0 << 1 << QList<int>{1};
        QTest::newRow("spell 8 highest bit") << 0 << 128 << QList<int>{8};
        QTest::newRow("fire and water in 543") << 1 << 9 << QList<int>{9, 12};
        QTest::newRow("last fire, first water") << 1 << 12 << QList<int>{11, 12};
        QTest::newRow("water and air in 545") << 3 << 6 << QList<int>{26, 27};
        QTest::newRow("air and earth in 547") << 5 << 12 << QList<int>{43, 44};
        QTest::newRow("earth and mental in 548") << 7 << 3 << QList<int>{57, 58};
        QTest::newRow("mental and divine in 551") << 9 << 96 << QList<int>{78, 79};
        QTest::newRow("spell 96") << 11 << 128 << QList<int>{96};
    }
    void knownBitsMarkTheirSpells() {
        QFETCH(int, byteIndex);
        QFETCH(int, value);
        QFETCH(QList<int>, spells);
        SavedGameBuilder game = makeGame();
        QList<int> bytes(12, 0);
        bytes[byteIndex] = value;
        setKnown(game, 1, bytes);
        chooseMember(game, 1);
        // SpellInit has to come first: it lays down the unmarked texts, and SpellSet then puts the
        // Y in front of those the record knows.
        qor::SpellInit();
        qor::SpellSet();
        QList<int> marked;
        for (int k = 1; k <= 96; ++k)
            if (qor::SpellTable[k].startsWith('Y')) marked.append(k);
        QCOMPARE(marked, spells);

        // Each spell stands in its own realm's list, in the row of its number.
        for (int k : spells) {
            const int r = qor::RealmOfSpell(k);
            const QStringList entries = qor::RealmEntries(r);
            QCOMPARE(entries.at(k - qor::SpellRealm(r).first), markedEntry(k));
        }

        // And the same bytes come back out, the other member untouched.
        const QByteArray before = qor::SavedGameImage;
        // Saving straight after loading must give back the same bytes, so no spell's bit may move
        // to another place on the way.
        qor::SaveSpells();
        QCOMPARE(qor::SavedGameImage, before);
    }

    void saveWritesTheMarksIntoTwelveBytes() {
        SavedGameBuilder game = makeGame();
        setKnown(game, 1, {0xA5, 0x5A, 0, 0xFF, 1, 2, 4, 8, 16, 32, 64, 128});
        chooseMember(game, 1);
        qor::SpellInit();
        qor::SpellSet();
        // Taking off the first character is right only because 0xA5 has bit 0 set, so spell 1
        // carries a Y. On an unmarked text this would cut a digit from the bit value.
        qor::SpellTable[1].remove(0, 1);   // unmark spell 1 (bit 0 of 542)
        qor::SpellTable[17].prepend('Y');  // mark spell 17 (bit 0 of 544)
        qor::SaveSpells();
        // Byte 0 loses its lowest bit, a5 to a4, and byte 2 gains one, 00 to 01. The other ten
        // bytes keep their values.
        QCOMPARE(knownBytes(1, game), QByteArray::fromHex("a45a01ff01020408102040"
                                                          "80"));
        // Nothing around the field moved.
        QByteArray expected = game.bytes();
        // Twelve bytes take the place of twelve, so the bytes after the field stay where they were
        // and the whole image can be compared.
        expected.replace(game.indexOf(1, record::KnownSpells), record::KnownSpells.width,
                         QByteArray::fromHex("a45a01ff0102040810204080"));
        QCOMPARE(qor::SavedGameImage, expected);
    }

    void listEntriesHaveTheirFixedForm() {
        qor::SpellInit();
        qor::SpellTable[10].prepend('Y');
        const QStringList fire = qor::RealmEntries(0);
        QCOMPARE(fire.size(), 11);
        QCOMPARE(fire.at(6), QStringLiteral("[  ] Fire Bomb") + QString(41, ' ') + QStringLiteral(" 7"));
        // 5 for the mark, 9 for the name, 41 spaces and 2 for the number make 57.
        QCOMPARE(fire.at(6).size(), 57);
        QCOMPARE(fire.at(9), QStringLiteral("[x] Firestorm") + QString(41, ' ') + QStringLiteral(" 10"));
        // The number is read back from the end of the text, so numbers of one and of two digits
        // must both work. This is the link by which a row in a list finds its spell.
        for (int r = 0; r < 6; ++r) {
            const QStringList entries = qor::RealmEntries(r);
            for (int row = 0; row < entries.size(); ++row)
                QCOMPARE(qor::SpellNumberOfEntry(entries.at(row)), qor::SpellRealm(r).first + row);
        }
    }

    // The function returns the new text for the row and changes the table as it does so. Both must
    // flip together, since the list shows the one and SaveSpells reads the other. A second call
    // brings both back to the start.
    void toggleFlipsEntryAndElementTogether() {
        qor::SpellInit();
        const QString entry = unmarkedEntry(7);
        const QString on = qor::ToggleSpellEntry(entry);
        QCOMPARE(on, markedEntry(7));
        QCOMPARE(qor::SpellTable[7], QStringLiteral("Y064Fire Bomb"));
        const QString off = qor::ToggleSpellEntry(on);
        QCOMPARE(off, entry);
        QCOMPARE(qor::SpellTable[7], QStringLiteral("064Fire Bomb"));
        // Two digits at the end: spell 42.
        QCOMPARE(qor::ToggleSpellEntry(unmarkedEntry(42)), markedEntry(42));
        QCOMPARE(qor::SpellTable[42], QStringLiteral("Y002Deadly Air"));
    }

    // Covers text with nothing to read, text that does not end in a number, and the numbers just
    // outside 1 to 96.
    void entryNamingNoSpellIsLeftAlone_data() {
        QTest::addColumn<QString>("entry");
        QTest::newRow("empty") << QString();
        QTest::newRow("no number") << QStringLiteral("[  ] Fire Bomb  xy");
        QTest::newRow("zero") << QStringLiteral("[  ] Nothing  0");
        QTest::newRow("beyond 96") << QStringLiteral("[  ] Nothing 97");
    }
    void entryNamingNoSpellIsLeftAlone() {
        QFETCH(QString, entry);
        qor::SpellInit();
        // A copy of the whole table, so a change to any spell is noticed and not just a change to
        // the one named.
        const auto before = qor::SpellTable;
        QCOMPARE(qor::ToggleSpellEntry(entry), entry);
        QCOMPARE(qor::SpellTable, before);
    }

    void markAllLeavesNoDoubleMark() {
        SavedGameBuilder game = makeGame();
        // Spells 1 to 4 and spell 96 are known beforehand, so marking the rest meets marked texts
        // at both ends of the table.
        setKnown(game, 1, {0x0F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80});
        chooseMember(game, 1);
        qor::SpellInit();
        qor::SpellSet();
        qor::MarkAllSpells();
        for (int k = 1; k <= 96; ++k) {
            QVERIFY(qor::SpellTable[k].startsWith('Y'));
            // A second Y would outlast one toggle, which takes off a single character, and the
            // spell would still count as marked.
            QVERIFY(!qor::SpellTable[k].startsWith("YY"));
        }
        for (int r = 0; r < 6; ++r)
            for (const QString& e : qor::RealmEntries(r)) QVERIFY(e.startsWith("[x] "));
        qor::SaveSpells();
        QCOMPARE(knownBytes(1, game), QByteArray(12, char(0xFF)));
    }

    void spellPointsShowTheSecondWordAndWriteBoth() {
        SavedGameBuilder game = makeGame();
        // The words differ, so 25 as the text proves that the second is read. Saving it then
        // replaces the 10 in the first, and both become 19 00, the low byte first.
        game.setWords(1, record::SpellPointsOfRealm(2), 10, 25);
        game.setNumber(1, record::SecondWordAt(record::SpellPointsOfRealm(5)), 65535, record::WordWidth);
        chooseMember(game, 1);
        QCOMPARE(qor::SpellPointText(2), QStringLiteral("25"));
        QCOMPARE(qor::SpellPointText(5), QStringLiteral("65535"));
        qor::SaveSpellPoints(2, QStringLiteral("25"));
        QCOMPARE(game.fieldIn(qor::SavedGameImage, 1, record::SpellPointsOfRealm(2)), QByteArray::fromHex("19001900"));
        // The largest unsigned word passes through unchanged: the limit of 32767 belongs to the
        // box on the form and is not applied here.
        qor::SaveSpellPoints(5, QStringLiteral("65535"));
        QCOMPARE(game.fieldIn(qor::SavedGameImage, 1, record::SpellPointsOfRealm(5)), QByteArray(4, char(0xFF)));
        qor::SaveSpellPoints(0, QStringLiteral("300"));
        QCOMPARE(game.fieldIn(qor::SavedGameImage, 1, record::SpellPointsOfRealm(0)), QByteArray::fromHex("2c012c01"));
    }
};

// No application object is created, which is enough here because the tests call plain functions
// and open no window.
QTEST_APPLESS_MAIN(TestSpellTable)
#include "tst_spell_table.moc"

// The item information frame's texts: kind line, description lines from a
// scenario record, and the Unusable mark by race, gender and profession.
#include <QMap>
#include <QSet>
#include <QTest>

#include "items/item_description.h"
#include "saved_game/saved_game_image.h"
#include "support/saved_game_builder.h"
#include "support/scenario_builder.h"

namespace {

// Record offsets, as the game lays out an item record.
enum : int {
    // Three bytes, low byte first, at offsets 22 to 24. The enum has int as its fixed type, so
    // sums such as SpecialAttacks + 2 can be used as offsets.
    Value = 22,
    DamageBonus = 30,
    DamageDice = 32,
    DamageSides = 33,
    SpellCode = 34,
    SpellLevel = 35,
    // One byte per resistance: the high four bits choose the name and the low four give tens of
    // percent.
    Resist1 = 40,
    Resist2 = 41,
    // Eight one-byte percentages, one for each kind of attack, at 42 to 49. The profession mask
    // starts right after them at 50.
    SpecialAttacks = 42,
    ProfessionMask = 50,
    RaceMask = 52,
    GenderMask = 54,
    // Two four-bit numbers in one byte. The amount shown is the low one less the high one.
    Regeneration = 60,
    CurseFlag = 61,
    InvokesFlag = 62,
    ArmorClass = 64,
    ToHitBonus = 65,
    // A bit set in which bit 0 is Swing and bit 7 is Lash.
    AttackModes = 70,
};

// One value to write into a test record. The width is in bytes, so a row can set a two-byte mask
// or four attack bytes at once.
struct Field {
    int offset;
    quint32 value;
    int width;
};
using Fields = QList<Field>;

// Builds a record from the listed fields, so a row names just the bytes it is about. The row
// without fields expects "Value: 0" and nothing more, which pins down the unset bytes as zeros.
QByteArray recordOf(const Fields& fields) {
    ItemRecordBytes r;
    for (const Field& f : fields) r.set(f.offset, f.value, f.width);
    return r.bytes();
}

// Lines as the frame holds them: each ended by a carriage return.
QString linesOf(const QStringList& lines) {
    // The last line gets its carriage return too. An empty string in the list therefore becomes a
    // lone return, which is how the rows express an empty line.
    QString text;
    for (const QString& l : lines) text += l + QLatin1Char('\r');
    return text;
}

// The three masks of who may use the item.
Fields masks(quint32 profession, quint32 race, quint32 gender) {
    // Takes profession, race, gender, in the order of the record. IsItemUnusable takes race,
    // gender, profession, so take care when changing a row.
    return {{ProfessionMask, profession, 2}, {RaceMask, race, 2}, {GenderMask, gender, 1}};
}

// All three masks open: anyone may use the item.
Fields openMasks() { return masks(0xFFFF, 0xFFFF, 3); }

}  // namespace

// Needed for Fields as a test column. The alias must stay visible at global scope, where the macro
// has to stand.
Q_DECLARE_METATYPE(Fields)

class TestItemDescription : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void workedExample();
    void describe_data();
    void describe();
    void everySpellCode();
    void shortRecordReadsAsZeros();
    void groupLabel_data();
    void groupLabel();
    void unusable_data();
    void unusable();
    void unusableReadsChosenMember();
    void cursed();
};

// Puts the label and the description together as a caption. Resist1 is 19, or 0x13: the 1 names
// Fire and the 3 gives 30 %. ArmorClass 254 reads as 254 - 256 = -2, and AttackModes 3 sets bits 0
// and 1 for two lines.
void TestItemDescription::workedExample() {
    const QByteArray record = recordOf({{Value, 250, 3},
                                        {DamageDice, 1, 1},
                                        {DamageSides, 4, 1},
                                        {Resist1, 19, 1},
                                        {SpecialAttacks + 2, 25, 1},
                                        {ArmorClass, 254, 1},
                                        {AttackModes, 3, 1}});
    // The label comes without a line end, so one is added here. DescribeItem ends its own lines.
    const QString caption = qor::GroupLabel(0, 0) + QLatin1Char('\r') + qor::DescribeItem(record);
    QCOMPARE(caption, linesOf({"Close Range Weapon", "Value: 250", "Damage: 1 - 4", "Resists: Fire 30 %",
                               "Spl. Attack: Poison 25%", "Armor Class: -2", "Mode of Attack: Swing",
                               "Mode of Attack: Thrust/Shoot"}));

    qor::ItemInformation info;
    info.caption = caption;
    // The caption keeps carriage returns, and displayText gives the same lines with line feeds,
    // the last one included.
    QCOMPARE(info.displayText(), QStringLiteral("Close Range Weapon\nValue: 250\nDamage: 1 - 4\nResists: Fire 30 %\n"
                                                "Spl. Attack: Poison 25%\nArmor Class: -2\nMode of Attack: Swing\n"
                                                "Mode of Attack: Thrust/Shoot\n"));
}

// Each row names the fields it sets and the complete lines it expects, so an unwanted extra line
// fails as surely as a missing one. The value line appears even for a record of zeros.
void TestItemDescription::describe_data() {
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QStringList>("lines");

    // clang-format off
    QTest::newRow("nothing but the value line") << Fields{} << QStringList{"Value: 0"};
    // 3 * 65536 + 2 * 256 + 1 = 197121. Reading the bytes in the opposite order would give another
    // number, which is why the three differ.
    QTest::newRow("value of three bytes, low first")
        << Fields{{Value, 0x030201, 3}} << QStringList{"Value: 197121"};
    QTest::newRow("largest value") << Fields{{Value, 0xFFFFFF, 3}} << QStringList{"Value: 16777215"};
    // 21 and 25 are the neighbours of the three value bytes. Reading four bytes, or starting one
    // too early, would change the number.
    QTest::newRow("bytes around the value are not read")
        << Fields{{21, 0xFF, 1}, {25, 0xFF, 1}} << QStringList{"Value: 0"};

    // Without dice the range shrinks to the bonus: 2 + 0 to 2 + 0.
    QTest::newRow("damage bonus alone")
        << Fields{{DamageBonus, 2, 1}} << QStringList{"Value: 0", "Damage: 2 - 2"};
    // With neither bonus nor dice there is no damage line, whatever the number of sides.
    QTest::newRow("damage sides alone give no line")
        << Fields{{DamageSides, 8, 1}} << QStringList{"Value: 0"};
    // The low end is bonus plus dice, 3 + 2 = 5, and the high end is bonus plus dice times sides,
    // 3 + 2 * 6 = 15.
    QTest::newRow("bonus added to both ends")
        << Fields{{DamageBonus, 3, 1}, {DamageDice, 2, 1}, {DamageSides, 6, 1}}
        << QStringList{"Value: 0", "Damage: 5 - 15"};
    // 255 + 255 = 510 and 255 + 255 * 255 = 65280. Both are too large for a byte, so the sums have
    // to be made in a wider type.
    QTest::newRow("largest damage does not wrap")
        << Fields{{DamageBonus, 255, 1}, {DamageDice, 255, 1}, {DamageSides, 255, 1}}
        << QStringList{"Value: 0", "Damage: 510 - 65280"};

    // A code without a name still takes up a line, left empty, and its level of 7 is not shown.
    // The resistance after it shows that the lines that follow are unaffected.
    QTest::newRow("spell without entry: empty line, no level")
        << Fields{{DamageDice, 1, 1}, {DamageSides, 4, 1}, {SpellCode, 6, 1}, {SpellLevel, 7, 1},
                  {Resist1, 19, 1}}
        << QStringList{"Value: 0", "Damage: 1 - 4", "", "Resists: Fire 30 %"};
    QTest::newRow("code 102 has no entry") << Fields{{SpellCode, 102, 1}} << QStringList{"Value: 0", ""};
    QTest::newRow("code 255 has no entry") << Fields{{SpellCode, 255, 1}} << QStringList{"Value: 0", ""};
    QTest::newRow("code 100 has no entry") << Fields{{SpellCode, 100, 1}} << QStringList{"Value: 0", ""};
    // Code 0 is a spell when the level is not 0. With both at 0 there is no spell, as the first
    // row shows.
    QTest::newRow("code 0 with a level is Energy Blast")
        << Fields{{SpellLevel, 3, 1}} << QStringList{"Value: 0", "Spell: Energy Blast", "Spell Level: 3"};
    // A named spell gets both lines even at level 0, so the level line depends on the name and not
    // on the level.
    QTest::newRow("spell with level 0 keeps its level line")
        << Fields{{SpellCode, 12, 1}} << QStringList{"Value: 0", "Spell: Restfull", "Spell Level: 0"};
    QTest::newRow("19 spelt like 12")
        << Fields{{SpellCode, 19, 1}, {SpellLevel, 2, 1}}
        << QStringList{"Value: 0", "Spell: Restfull", "Spell Level: 2"};
    QTest::newRow("first spell")
        << Fields{{SpellCode, 1, 1}, {SpellLevel, 1, 1}}
        << QStringList{"Value: 0", "Spell: Blinding Flash", "Spell Level: 1"};
    QTest::newRow("Leviate as the game spells it")
        << Fields{{SpellCode, 37, 1}, {SpellLevel, 4, 1}}
        << QStringList{"Value: 0", "Spell: Leviate", "Spell Level: 4"};
    QTest::newRow("Cure Lesser Cnd.")
        << Fields{{SpellCode, 61, 1}, {SpellLevel, 2, 1}}
        << QStringList{"Value: 0", "Spell: Cure Lesser Cnd.", "Spell Level: 2"};
    QTest::newRow("last spell")
        << Fields{{SpellCode, 101, 1}, {SpellLevel, 255, 1}}
        << QStringList{"Value: 0", "Spell: Invisibility", "Spell Level: 255"};

    // Byte 5 has high half 0, which has no name, and low half 5 for 50 %. The line is still
    // written because the byte as a whole is not 0.
    QTest::newRow("resist index 0 names nothing")
        << Fields{{Resist1, 5, 1}} << QStringList{"Value: 0", "Resists: 50 %"};
    // The high half 15 has no name and the low half is 0. It is the whole byte that decides
    // whether there is a line, not the percentage.
    QTest::newRow("resist F0") << Fields{{Resist1, 0xF0, 1}} << QStringList{"Value: 0", "Resists: 0 %"};
    QTest::newRow("resist E3") << Fields{{Resist1, 0xE3, 1}} << QStringList{"Value: 0", "Resists: 30 %"};
    // 0xDF splits into 13 for Death and 15 for 150 %, so the percentage is not capped at 100.
    QTest::newRow("resist Death 150")
        << Fields{{Resist1, 0xDF, 1}} << QStringList{"Value: 0", "Resists: Death 150 %"};
    // 0xC2 gives index 12, Magic, at 20 %, and 0x61 gives index 6, Poison, at 10 %. The first byte
    // is shown first.
    QTest::newRow("two resistances in order")
        << Fields{{Resist1, 0xC2, 1}, {Resist2, 0x61, 1}}
        << QStringList{"Value: 0", "Resists: Magic 20 %", "Resists: Poison 10 %"};
    // The two bytes are tested separately, so the second can give a line while the first is 0.
    QTest::newRow("second resistance alone")
        << Fields{{Resist2, 0x39, 1}} << QStringList{"Value: 0", "Resists: Cold 90 %"};

    // The fields are written low byte first: 0x04030201 puts 1 at offset 42 and 4 at offset 45.
    // The percentages then count up from 1 in the order of the bytes.
    QTest::newRow("eight special attacks in byte order")
        << Fields{{SpecialAttacks, 0x04030201, 4},
                  {SpecialAttacks + 4, 0x08070605, 4}}
        << QStringList{"Value: 0", "Spl. Attack: Sleep 1%", "Spl. Attack: Paralysis 2%",
                       "Spl. Attack: Poison 3%", "Spl. Attack: Stone 4%", "Spl. Attack: Disease 5%",
                       "Spl. Attack: Drain 6%", "Spl. Attack: Critical 7%", "Spl. Attack: KO 8%"};
    QTest::newRow("KO alone") << Fields{{SpecialAttacks + 7, 100, 1}}
                              << QStringList{"Value: 0", "Spl. Attack: KO 100%"};

    // 0x12 has low half 2 and high half 1, and 2 - 1 = 1.
    QTest::newRow("regeneration 12h") << Fields{{Regeneration, 0x12, 1}}
                                      << QStringList{"Value: 0", "Regeneration: 1"};
    QTest::newRow("regeneration 10h") << Fields{{Regeneration, 0x10, 1}}
                                      << QStringList{"Value: 0", "Regeneration: -1"};
    // The halves cancel to 0, yet the byte itself is not 0, so the line stays.
    QTest::newRow("regeneration 11h shows 0") << Fields{{Regeneration, 0x11, 1}}
                                              << QStringList{"Value: 0", "Regeneration: 0"};
    // The lower end of the range: 0 - 15 = -15. The next row has the upper end, 15 - 0.
    QTest::newRow("regeneration F0h") << Fields{{Regeneration, 0xF0, 1}}
                                      << QStringList{"Value: 0", "Regeneration: -15"};
    QTest::newRow("regeneration 0Fh") << Fields{{Regeneration, 0x0F, 1}}
                                      << QStringList{"Value: 0", "Regeneration: 15"};

    // A flag of 9 gives the same question marks as the 1 used in a later row, so the number is not
    // shown.
    QTest::newRow("invokes") << Fields{{InvokesFlag, 9, 1}} << QStringList{"Value: 0", "Invokes: ???"};
    // The curse is reported through IsItemCursed and has no part in these lines.
    QTest::newRow("curse flag gives no line") << Fields{{CurseFlag, 1, 1}} << QStringList{"Value: 0"};
    QTest::newRow("masks give no line") << openMasks() << QStringList{"Value: 0"};

    // The byte is signed: 128 - 256 = -128, while 127 in the next row stays positive. The two rows
    // mark the edge between the signs.
    QTest::newRow("armor class 128") << Fields{{ArmorClass, 128, 1}}
                                     << QStringList{"Value: 0", "Armor Class: -128"};
    QTest::newRow("armor class 127") << Fields{{ArmorClass, 127, 1}}
                                     << QStringList{"Value: 0", "Armor Class: 127"};
    QTest::newRow("to hit 255") << Fields{{ToHitBonus, 255, 1}}
                                << QStringList{"Value: 0", "To Hit Bonus: -1"};
    QTest::newRow("to hit 3") << Fields{{ToHitBonus, 3, 1}} << QStringList{"Value: 0", "To Hit Bonus: 3"};

    // One line for each set bit, from the lowest up, so the order of the lines is fixed by the
    // bits.
    QTest::newRow("all eight modes, Swing first")
        << Fields{{AttackModes, 255, 1}}
        << QStringList{"Value: 0", "Mode of Attack: Swing", "Mode of Attack: Thrust/Shoot",
                       "Mode of Attack: Bash", "Mode of Attack: Melee", "Mode of Attack: Throw",
                       "Mode of Attack: Punch", "Mode of Attack: Kick", "Mode of Attack: Lash"};
    QTest::newRow("Lash alone") << Fields{{AttackModes, 128, 1}}
                                << QStringList{"Value: 0", "Mode of Attack: Lash"};
    // 4 is bit 2 and 64 is bit 6. The clear bits between them leave no empty lines.
    QTest::newRow("Bash and Kick") << Fields{{AttackModes, 4 + 64, 1}}
                                   << QStringList{"Value: 0", "Mode of Attack: Bash", "Mode of Attack: Kick"};

    // Sets a field for each kind of line to pin their order. Resistance 0x15 gives Fire 50 %, 0x83
    // gives Acid 30 %, byte 5 of the attacks is Drain, and 0xFE reads as -2.
    QTest::newRow("every kind of line, in order")
        << Fields{{Value, 1000, 3}, {DamageDice, 2, 1}, {DamageSides, 3, 1}, {SpellCode, 3, 1},
                  {SpellLevel, 2, 1}, {Resist1, 0x15, 1}, {Resist2, 0x83, 1},
                  {SpecialAttacks + 5, 10, 1}, {Regeneration, 0x02, 1}, {InvokesFlag, 1, 1},
                  {ArmorClass, 3, 1}, {ToHitBonus, 0xFE, 1}, {AttackModes, 16, 1}}
        << QStringList{"Value: 1000", "Damage: 2 - 6", "Spell: Fireball", "Spell Level: 2",
                       "Resists: Fire 50 %", "Resists: Acid 30 %", "Spl. Attack: Drain 10%",
                       "Regeneration: 2", "Invokes: ???", "Armor Class: 3", "To Hit Bonus: -2",
                       "Mode of Attack: Throw"};
    // clang-format on
}

void TestItemDescription::describe() {
    QFETCH(Fields, fields);
    QFETCH(QStringList, lines);
    // Compares the whole text at once, so order, empty lines and the final carriage return are all
    // checked.
    QCOMPARE(qor::DescribeItem(recordOf(fields)), linesOf(lines));
}

// Every code of 1 to 255 as an item casts it: a spell line with a name and
// the level line, or an empty line alone. The names are the description's
// own; what is checked is their shape and the landmarks the game shows.
void TestItemDescription::everySpellCode() {
    // The codes that name no spell.
    QSet<int> unnamed{6, 23, 24, 26, 29, 38, 41, 43, 57, 62, 76, 79, 92, 93, 95, 100};
    // Names end at code 101, so the rest of the byte's range is unnamed as well.
    for (int code = 102; code <= 255; ++code) unnamed.insert(code);

    QMap<int, QString> names;
    for (int code = 1; code <= 255; ++code) {
        const QString where = QStringLiteral("code %1").arg(code);
        const QStringList lines =
            qor::DescribeItem(recordOf({{SpellCode, quint32(code), 1}, {SpellLevel, 2, 1}})).split(QLatin1Char('\r'));
        if (unnamed.contains(code)) {
            // Splitting "Value: 0" and one empty line, each with its return, gives three parts.
            // The last empty string is only what follows the final return.
            QVERIFY2(lines == (QStringList{"Value: 0", "", ""}), qPrintable(where + ": " + lines.join('|')));
            continue;
        }
        // Four parts: value, spell, level and the empty rest after the last return. The size is
        // tested first, so the indexing after it stays in bounds.
        QVERIFY2(lines.size() == 4 && lines[1].startsWith(QLatin1String("Spell: ")) && lines[2] == "Spell Level: 2" &&
                     lines[3].isEmpty(),
                 qPrintable(where + ": " + lines.join('|')));
        // "Spell: " is seven characters long, so the name starts at index 7.
        const QString name = lines[1].mid(7);
        QVERIFY2(!name.isEmpty() && name == name.trimmed(), qPrintable(where + ": \"" + name + '"'));
        names.insert(code, name);
    }
    // Codes 1 to 101 less the 16 unnamed ones among them leave 85.
    QCOMPARE(names.size(), 85);
    QCOMPARE(names.firstKey(), 1);
    QCOMPARE(names.lastKey(), 101);

    // Every name is its spell's own, but for the two codes of "Restfull".
    QMap<QString, QList<int>> codesOf;
    // Turns the map round, from code to name into name to codes. A name with more than one code
    // then stands out by the length of its list.
    for (auto it = names.cbegin(); it != names.cend(); ++it) codesOf[it.value()].append(it.key());
    QStringList shared;
    for (auto it = codesOf.cbegin(); it != codesOf.cend(); ++it)
        if (it.value().size() > 1) shared << QStringLiteral("%1 %2").arg(it.key(), QString::number(it.value().size()));
    // The entry reads as name and number of codes. Codes 12 and 19 share this name, so looking a
    // spell up by name cannot give a single code.
    QCOMPARE(shared, QStringList{"Restfull 2"});

    // Landmarks, spelled as the game spells them.
    const QMap<int, QString> landmarks{
        {1, "Blinding Flash"}, {3, "Fireball"},          {12, "Restfull"},     {19, "Restfull"},      {37, "Leviate"},
        {47, "Knock-Knock"},   {61, "Cure Lesser Cnd."}, {94, "Resurrection"}, {101, "Invisibility"},
    };
    // value() gives an empty string for a code that is not in the map, so a landmark without a
    // name fails the comparison.
    for (auto it = landmarks.cbegin(); it != landmarks.cend(); ++it) QCOMPARE(names.value(it.key()), it.value());
}

void TestItemDescription::shortRecordReadsAsZeros() {
    // Only the value bytes: everything past them counts as 0.
    QByteArray shortRecord(25, '\0');
    // Offset 22 is the low byte of the value, so 7 reads as 7. The 25 bytes end with offset 24,
    // the last byte of the value.
    shortRecord[22] = 7;
    QCOMPARE(qor::DescribeItem(shortRecord), linesOf({"Value: 7"}));
    QCOMPARE(qor::DescribeItem(QByteArray()), linesOf({"Value: 0"}));
    // An empty record has masks of 0, which admit nobody. The curse byte also reads as 0, so the
    // same record is not cursed.
    QVERIFY(qor::IsItemUnusable(QByteArray(), 0, 0, 0));
    QVERIFY(!qor::IsItemCursed(QByteArray()));
}

// Covers the three ways to a label: groups with a label of their own, group 3 split by sub-group,
// and other groups named by the sub-group alone.
void TestItemDescription::groupLabel_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("subGroup");
    QTest::addColumn<QString>("text");

    QTest::newRow("0") << 0 << 55 << "Close Range Weapon";
    // Sub-group 35 means a key elsewhere, but group 0 has its own label and the sub-group is not
    // consulted.
    QTest::newRow("0, sub-group of a key") << 0 << 35 << "Close Range Weapon";
    QTest::newRow("1") << 1 << 90 << "Extended Range Weapon";
    QTest::newRow("2") << 2 << 0 << "Thrown Weapon";
    // Rows at 37 and 38 hold both sides of the edge between ranged weapons and firearms.
    QTest::newRow("3 below 38") << 3 << 37 << "Ranged Attack Weapon";
    QTest::newRow("3 at 38") << 3 << 38 << "Firearm";
    QTest::newRow("3 at 114") << 3 << 114 << "Firearm";
    QTest::newRow("4") << 4 << 83 << "Ranged Attack Weapon";
    QTest::newRow("5") << 5 << 109 << "Magical Armor/Item";
    QTest::newRow("6") << 6 << 0 << "Armor, Helm";
    QTest::newRow("7") << 7 << 0 << "Armor, Upper";
    QTest::newRow("8") << 8 << 0 << "Armor, Lower";
    QTest::newRow("9") << 9 << 0 << "Armor, Hands";
    QTest::newRow("10") << 10 << 0 << "Armor, Feet";
    QTest::newRow("11") << 11 << 24 << "Armor, Shield";
    QTest::newRow("12") << 12 << 101 << "Potion";
    // Group 13 is settled before the sub-group is looked at. Tested the other way round, 49 would
    // make this scroll a book.
    QTest::newRow("13, even with the book sub-group") << 13 << 49 << "Scroll";
    QTest::newRow("16") << 16 << 0 << "Powder";
    QTest::newRow("14 book") << 14 << 49 << "Book";
    QTest::newRow("15 key") << 15 << 35 << "Key";
    QTest::newRow("14 map") << 14 << 124 << "Map";
    QTest::newRow("14 shrubbery") << 14 << 76 << "Shrubbery";
    QTest::newRow("14 note") << 14 << 33 << "Note/Letter";
    QTest::newRow("14 at 127") << 14 << 127 << "Special Item";
    // 119 and 120 mark the lower edge of the instruments. They end at 123, since 124 is a map and
    // 125 is special again.
    QTest::newRow("14 at 119") << 14 << 119 << "Special Item";
    QTest::newRow("14 at 120") << 14 << 120 << "Instrument";
    QTest::newRow("15 at 123") << 15 << 123 << "Instrument";
    QTest::newRow("14 at 125") << 14 << 125 << "Special Item";
    // A group without a label of its own is named by its sub-group, so 17 with 49 is a book just
    // like 14 with 49.
    QTest::newRow("17 at 49") << 17 << 49 << "Book";
    QTest::newRow("200 at 0") << 200 << 0 << "Special Item";
    // -1 is below 38 and so falls on the ranged side of group 3.
    QTest::newRow("3 with an unreadable sub-group") << 3 << -1 << "Ranged Attack Weapon";
    QTest::newRow("14 with an unreadable sub-group") << 14 << -1 << "Special Item";
    // A group of -1 is treated like any other group without its own label: the sub-group 49 still
    // gives Book.
    QTest::newRow("unreadable group") << -1 << 49 << "Book";
}

void TestItemDescription::groupLabel() {
    QFETCH(int, group);
    QFETCH(int, subGroup);
    QFETCH(QString, text);
    QCOMPARE(qor::GroupLabel(group, subGroup), text);
}

// The masks say who is admitted, and the three numbers after them describe the member in the order
// race, gender, profession. Most rows open two masks fully, so that the third one alone decides.
void TestItemDescription::unusable_data() {
    QTest::addColumn<Fields>("masks");
    QTest::addColumn<int>("race");
    QTest::addColumn<int>("gender");
    QTest::addColumn<int>("profession");
    QTest::addColumn<bool>("unusable");

    // clang-format off
    QTest::newRow("everything open") << openMasks() << 3 << 1 << 5 << false;
    // A mask of 0 admits nobody, so an item whose masks were left blank is unusable for everyone.
    QTest::newRow("all masks 0") << Fields{} << 0 << 0 << 0 << true;

    // Race: bit r of the 16-bit mask, low byte first.
    QTest::newRow("race 0 bit set")
        << masks(0xFFFF, 0x0001, 3) << 0 << 0 << 0 << false;
    // Race 1 needs bit 1, value 2, and the mask has just bit 0.
    QTest::newRow("race 1 bit clear")
        << masks(0xFFFF, 0x0001, 3) << 1 << 0 << 0 << true;
    // 0x0100 is stored as 0 at offset 52 and 1 at offset 53, so race 8 finds its bit in the second
    // byte.
    QTest::newRow("race 8 is bit 0 of the high byte")
        << masks(0xFFFF, 0x0100, 3) << 8 << 0 << 0 << false;
    QTest::newRow("race 0 not admitted by the high byte")
        << masks(0xFFFF, 0x0100, 3) << 0 << 0 << 0 << true;
    QTest::newRow("race 15 is the top bit")
        << masks(0xFFFF, 0x8000, 3) << 15 << 0 << 0 << false;
    // A 16-bit mask ends at bit 15. A larger race number is barred even with every bit set, and
    // must not wrap round to bit 0.
    QTest::newRow("race 16 has no bit") << openMasks() << 16 << 0 << 0 << true;
    QTest::newRow("race 255 has no bit") << openMasks() << 255 << 0 << 0 << true;

    // Gender.
    QTest::newRow("gender mask 0 bars gender 0")
        << masks(0xFFFF, 0xFFFF, 0) << 0 << 0 << 0 << true;
    QTest::newRow("gender mask 0 bars gender 1")
        << masks(0xFFFF, 0xFFFF, 0) << 0 << 1 << 0 << true;
    // Gender 0 goes with mask value 1 and gender 1 with mask value 2.
    QTest::newRow("mask 1 admits gender 0")
        << masks(0xFFFF, 0xFFFF, 1) << 0 << 0 << 0 << false;
    QTest::newRow("mask 1 bars gender 1")
        << masks(0xFFFF, 0xFFFF, 1) << 0 << 1 << 0 << true;
    QTest::newRow("mask 2 bars gender 0")
        << masks(0xFFFF, 0xFFFF, 2) << 0 << 0 << 0 << true;
    QTest::newRow("mask 2 admits gender 1")
        << masks(0xFFFF, 0xFFFF, 2) << 0 << 1 << 0 << false;
    // Read as a bit number, gender 2 would need mask value 4. It is taken like gender 1, so mask 2
    // lets it in and mask 1 in the next row does not.
    QTest::newRow("gender 2 counts as 1")
        << masks(0xFFFF, 0xFFFF, 2) << 0 << 2 << 0 << false;
    QTest::newRow("gender 2 barred by mask 1")
        << masks(0xFFFF, 0xFFFF, 1) << 0 << 2 << 0 << true;
    // Gender 3 is not folded into gender 1 as 2 is, so mask 2 keeps it out.
    QTest::newRow("gender 3 barred by mask 2")
        << masks(0xFFFF, 0xFFFF, 2) << 0 << 3 << 0 << true;
    // With mask 3 the gender is not looked at, so even 200 passes.
    QTest::newRow("mask 3 sets no limit") << openMasks() << 0 << 200 << 0 << false;
    // 200 has neither of the two low bits set, yet it admits gender 1. A plain bit test on the
    // mask would bar it.
    QTest::newRow("mask 200 sets no limit")
        << masks(0xFFFF, 0xFFFF, 200) << 0 << 1 << 0 << false;

    // Profession: like race.
    QTest::newRow("profession 7 bit set")
        << masks(0x0080, 0xFFFF, 3) << 0 << 0 << 7 << false;
    // 0x0080 has just bit 7 set, so a neighbouring profession is left out.
    QTest::newRow("profession 6 bit clear")
        << masks(0x0080, 0xFFFF, 3) << 0 << 0 << 6 << true;
    QTest::newRow("profession 13 in the high byte")
        << masks(0x2000, 0xFFFF, 3) << 0 << 0 << 13 << false;
    QTest::newRow("profession 9 clear in the high byte")
        << masks(0x2000, 0xFFFF, 3) << 0 << 0 << 9 << true;
    QTest::newRow("profession 16 has no bit") << openMasks() << 0 << 0 << 16 << true;

    // The race and gender masks are open and the profession mask admits 0 alone, so profession 1
    // is enough to bar the item. All three checks have to pass.
    QTest::newRow("only the profession bars")
        << masks(0x0001, 0xFFFF, 3) << 2 << 1 << 1 << true;
    // clang-format on
}

void TestItemDescription::unusable() {
    QFETCH(Fields, masks);
    QFETCH(int, race);
    QFETCH(int, gender);
    QFETCH(int, profession);
    QFETCH(bool, unusable);
    // The masks go in through the record and the member through arguments, so no saved game is
    // needed here.
    QCOMPARE(qor::IsItemUnusable(recordOf(masks), race, gender, profession), unusable);
}

// Uses the overload that takes no race, gender or profession and finds the member through the
// shared saved-game state. The two members differ in all three fields, so reading the wrong one
// turns the answer round.
void TestItemDescription::unusableReadsChosenMember() {
    // Member 1 is an elf (race 1) woman (gender 1) bard (profession 9);
    // member 0 a human (0) man (0) fighter (0).
    SavedGameBuilder game(3000, 2);
    game.setField(0, qor::record::Race, 0);
    game.setField(0, qor::record::Gender, 0);
    game.setField(0, qor::record::Profession, 0);
    game.setField(1, qor::record::Race, 1);
    game.setField(1, qor::record::Gender, 1);
    game.setField(1, qor::record::Profession, 9);
    // The image, the party start and the character offset are shared state and have to be set
    // before the call that reads them.
    qor::SavedGameImage = game.bytes();
    qor::PartyStart = game.partyStart();

    // Women only, elves only, bards only.
    const QByteArray record = recordOf({{ProfessionMask, 1u << 9, 2}, {RaceMask, 1u << 1, 2}, {GenderMask, 2, 1}});
    // An offset of one record size selects member 1, and 0 below selects member 0. The record
    // stays the same, so the change of answer comes from the member alone.
    qor::CharacterOffset = qor::CharacterRecordSize;
    QVERIFY(!qor::IsItemUnusable(record));
    qor::CharacterOffset = 0;
    QVERIFY(qor::IsItemUnusable(record));

    // Clears the shared state, so that slots run after this one do not see the two test members.
    qor::ResetSavedGame();
}

void TestItemDescription::cursed() {
    QVERIFY(!qor::IsItemCursed(recordOf({})));
    QVERIFY(qor::IsItemCursed(recordOf({{CurseFlag, 1, 1}})));
    // 0x80 counts as well as 1: the whole byte is tested against 0, not just its lowest bit.
    QVERIFY(qor::IsItemCursed(recordOf({{CurseFlag, 0x80, 1}})));
    // The neighbouring bytes are not the curse.
    QVERIFY(!qor::IsItemCursed(recordOf({{Regeneration, 1, 1}, {InvokesFlag, 1, 1}})));
}

// DescribeItem and the other functions return plain values, so the tests run without an
// application object.
QTEST_APPLESS_MAIN(TestItemDescription)
#include "tst_item_description.moc"

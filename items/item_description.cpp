/*
 * Works out what the item information frame shows, without touching a widget.
 * GatherItemInformation takes the picture and the kind line from the slot's group and sub-group,
 * then reads the scenario record for the description and the two marks. The record functions fetch
 * their bytes through byteAt, so a short record reads as zeros, and a zero field mostly means that
 * its line is left out. Texts come from constant tables that are either searched by code or
 * indexed by a bit, nibble or byte position, so the order of the indexed ones must match the
 * record.
 */
#include "items/item_description.h"

#include <limits>

#include "items/item_picture.h"
#include "items/scenario_database.h"
#include "saved_game/character_record.h"
#include "saved_game/field_codec.h"

namespace qor {

namespace {

// Record offsets of the scenario item record.
enum : int {
    // Offsets count from 0, and a field with no width noted is a single byte.
    ValueAt = 22,  // 3 bytes, low byte first
    DamageBonusAt = 30,
    DamageDiceAt = 32,
    DamageSidesAt = 33,
    SpellCodeAt = 34,
    SpellLevelAt = 35,
    Resist1At = 40,
    Resist2At = 41,
    SpecialAttacksAt = 42,  // 8 bytes
    ProfessionMaskAt = 50,  // 2 bytes
    RaceMaskAt = 52,        // 2 bytes
    GenderMaskAt = 54,
    RegenerationAt = 60,
    CurseFlagAt = 61,
    InvokesFlagAt = 62,
    ArmorClassAt = 64,
    ToHitBonusAt = 65,
    AttackModesAt = 70,
};

// Looked up by comparing code, not by position, so the table may have gaps.
struct SpellName {
    int code;
    const char* text;
};

// The spell an item casts, by the code the game stores. Codes missing here
// (6, 23, 24, ...) have no name; 0 is the Energy Blast of a non-zero level.
// 12 and 19 share a name, and "Restfull"/"Leviate" are the game's spelling.
constexpr SpellName ItemSpellNames[] = {
    {1, "Blinding Flash"},  {2, "Psionic Fires"},
    {3, "Fireball"},        {4, "Fire Shield"},
    {5, "Dazzling Lights"}, {7, "Lightning"},
    {8, "Prismic Missile"}, {9, "Firestorm"},
    {10, "Nuclear Blast"},  {11, "Chilling Touch"},
    {12, "Restfull"},       {13, "Terror"},
    {14, "Weaken"},         {15, "Slow"},
    {16, "Haste"},          {17, "Cure Paralysis"},
    {18, "Ice Shield"},     {19, "Restfull"},
    {20, "Blades"},         {21, "Paralyze"},
    {22, "Superman"},       {25, "Cure Disease"},
    {27, "Missile Shield"}, {28, "Shrill Sound"},
    {30, "Air Pocket"},     {31, "Silence"},
    {32, "Poison Gas"},     {33, "Cure Poison"},
    {34, "Whirlwind"},      {35, "Purify Air"},
    {36, "Deadly Poison"},  {37, "Leviate"},
    {39, "Noxious Fumes"},  {40, "Asphyxiation"},
    {42, "Death Cloud"},    {44, "Itching Skin"},
    {45, "Shield"},         {46, "Direction"},
    {47, "Knock-Knock"},    {48, "Iceball"},
    {49, "Armorplate"},     {50, "Web"},
    {51, "Whipping Rocks"}, {52, "Acid Spray"},
    {53, "Armormelt"},      {54, "Crush"},
    {55, "Create Life"},    {56, "Cure Stone"},
    {58, "Sleep"},          {59, "Bless"},
    {60, "Charm"},          {61, "Cure Lesser Cnd."},
    {63, "Detect Secret"},  {64, "Identify"},
    {65, "Confusion"},      {66, "Watchbells"},
    {67, "Hold Monsters"},  {68, "Mindread"},
    {69, "Sane Mind"},      {70, "Mind Blast"},
    {71, "Illusion"},       {72, "Wizard Eye"},
    {73, "Spooks"},         {74, "Death"},
    {75, "Locate Object"},  {77, "Locate Person"},
    {78, "Heal Wounds"},    {80, "Magic Missile"},
    {81, "Dispel Undead"},  {82, "Enchanted Blade"},
    {83, "Blink"},          {84, "Magic Screen"},
    {85, "Conjuration"},    {86, "Anti-Magic"},
    {87, "Remove Curse"},   {88, "Healthful"},
    {89, "Lifesteal"},      {90, "Astral Gate"},
    {91, "Zap Undead"},     {94, "Resurrection"},
    {96, "Holy Water"},     {97, "Helpfood"},
    {98, "Magicfood"},      {99, "Map"},
    {101, "Invisibility"},
};

// Resistance names by the high nibble; 0, 14 and 15 name nothing.
constexpr const char* ResistNames[16] = {
    "",      "Fire ",     "Light ",   "Cold ",      "Paralysis ", "Air ",   "Poison ", "Missiles ",
    "Acid ", "Hypnosis ", "Psionic ", "Lifeforce ", "Magic ",     "Death ", "",        "",
};

// Entry k belongs to the byte at SpecialAttacksAt + k, so the order is the record's. The trailing
// space parts the name from the number put after it.
constexpr const char* SpecialAttackLines[8] = {
    "Spl. Attack: Sleep ",   "Spl. Attack: Paralysis ", "Spl. Attack: Poison ",   "Spl. Attack: Stone ",
    "Spl. Attack: Disease ", "Spl. Attack: Drain ",     "Spl. Attack: Critical ", "Spl. Attack: KO ",
};

// By bit, from value 1 up.
constexpr const char* AttackModeNames[8] = {
    "Swing", "Thrust/Shoot", "Bash", "Melee", "Throw", "Punch", "Kick", "Lash",
};

// Low and High together admit every int, so a row that uses both also takes a sub-group of -1,
// which is what unreadable digits give.
constexpr int Low = std::numeric_limits<int>::min();
constexpr int High = std::numeric_limits<int>::max();

// A row fits when both its group and its sub-group range do. The -1 rows take any group, so they
// must stay below the rows for particular groups or they would take items from them.
struct GroupText {
    int group;   // -1: any group not listed before
    int subLow;  // sub-group range, inclusive
    int subHigh;
    const char* text;
};

// Tried from the top; the first row that fits names the kind.
constexpr GroupText GroupLabels[] = {
    {0, Low, High, "Close Range Weapon"},
    {1, Low, High, "Extended Range Weapon"},
    {2, Low, High, "Thrown Weapon"},
    {3, Low, 37, "Ranged Attack Weapon"},
    {3, 38, High, "Firearm"},
    {4, Low, High, "Ranged Attack Weapon"},
    {5, Low, High, "Magical Armor/Item"},
    {6, Low, High, "Armor, Helm"},
    {7, Low, High, "Armor, Upper"},
    {8, Low, High, "Armor, Lower"},
    {9, Low, High, "Armor, Hands"},
    {10, Low, High, "Armor, Feet"},
    {11, Low, High, "Armor, Shield"},
    {12, Low, High, "Potion"},
    {13, Low, High, "Scroll"},
    {16, Low, High, "Powder"},
    {-1, 49, 49, "Book"},
    {-1, 35, 35, "Key"},
    {-1, 124, 124, "Map"},
    {-1, 76, 76, "Shrubbery"},
    {-1, 33, 33, "Note/Letter"},
    {-1, 127, 127, "Special Item"},
    {-1, 120, 123, "Instrument"},
};

constexpr char LineEnd = '\r';

// The cast matters where char is signed: a stored 200 would otherwise come out as -56. Only the
// upper end is checked, so offset must not be negative.
int byteAt(const QByteArray& record, int offset) {
    return offset < record.size() ? static_cast<unsigned char>(record.at(offset)) : 0;
}

// Two's complement: 127 stays 127, 128 becomes -128 and 255 becomes -1.
int signedByteAt(const QByteArray& record, int offset) {
    const int b = byteAt(record, offset);
    return b > 127 ? b - 256 : b;
}

// Gives nullptr for a code without a name, 0 included, so the caller must test the result before
// making a text of it.
const char* spellName(int code) {
    for (const SpellName& s : ItemSpellNames)
        if (s.code == code) return s.text;
    return nullptr;
}

// Bit k of a 16-bit mask stored low byte first at offset; k of 16 or more
// has no bit and is barred.
bool maskAdmits(const QByteArray& record, int offset, int k) {
    // Race and profession can come straight from a saved byte, up to 255, and shifting an int by
    // its width or more is undefined. Past this check, mask bytes 5 and 1 make 5 + 256 = 261,
    // which admits k = 0, 2 and 8.
    if (k < 0 || k >= 16) return false;
    const int mask = byteAt(record, offset) | (byteAt(record, offset + 1) << 8);
    return (mask >> k) & 1;
}

}  // namespace

// Group 3 with sub-group 40 passes over the row ending at 37 and gives "Firearm". Sub-group 35
// gives "Key" in group 14, but "Close Range Weapon" in group 0, whose own row comes first.
QString GroupLabel(int itemGroup, int itemSubGroup) {
    for (const GroupText& row : GroupLabels) {
        const bool groupFits = row.group == -1 || row.group == itemGroup;
        if (groupFits && itemSubGroup >= row.subLow && itemSubGroup <= row.subHigh)
            return QString::fromLatin1(row.text);
    }
    // Reached by groups without a row of their own, such as 14 or 15, when the sub-group fits none
    // of the -1 rows either.
    return QStringLiteral("Special Item");
}

// The lines appear in the order of the statements below. Value is written even when it is 0; the
// others depend on their fields.
QString DescribeItem(const QByteArray& record) {
    QString text;
    auto line = [&text](const QString& s) { text += s + QLatin1Char(LineEnd); };
    auto num = [](int n) { return QString::number(n); };

    // Bytes 10, 1, 0 give 10 + 256 = 266. Three bytes reach 16777215 at most, which fits an int.
    const int value = byteAt(record, ValueAt) + 256 * byteAt(record, ValueAt + 1) + 65536 * byteAt(record, ValueAt + 2);
    line(QStringLiteral("Value: ") + num(value));

    // The least roll is 1 on each die and the greatest is sides on each. Bonus 2 with 3 dice of 6
    // sides gives "5 - 20"; a bonus of 2 without dice gives "2 - 2".
    const int bonus = byteAt(record, DamageBonusAt);
    const int dice = byteAt(record, DamageDiceAt);
    const int sides = byteAt(record, DamageSidesAt);
    if (bonus + dice >= 1)
        line(QStringLiteral("Damage: ") + num(bonus + dice) + QStringLiteral(" - ") + num(bonus + dice * sides));

    const int spell = byteAt(record, SpellCodeAt);
    const int level = byteAt(record, SpellLevelAt);
    const QString levelLine = QStringLiteral("Spell Level: ") + num(level);
    // A code decides first, and the level alone counts only when the code is 0. With both 0 there
    // is no spell line at all.
    if (spell >= 1) {
        if (const char* name = spellName(spell)) {
            line(QStringLiteral("Spell: ") + QString::fromLatin1(name));
            line(levelLine);
        } else {
            // A code without a name leaves a blank line and drops the level line too.
            line(QString());
        }
    } else if (level >= 1) {
        line(QStringLiteral("Spell: Energy Blast"));
        line(levelLine);
    }

    // The high nibble picks the name and the low one counts tens of percent: 53 is 3 * 16 + 5, so
    // "Resists: Cold 50 %". A byte divided by 16 is at most 15, which keeps the index inside the
    // table. A nameless nibble still gets its line, with the percentage alone.
    for (int at : {Resist1At, Resist2At}) {
        const int b = byteAt(record, at);
        if (b != 0)
            line(QStringLiteral("Resists: ") + QString::fromLatin1(ResistNames[b / 16]) + num((b % 16) * 10) +
                 QStringLiteral(" %"));
    }

    for (int k = 0; k < 8; ++k) {
        // A 25 in the third byte (k = 2) gives "Spl. Attack: Poison 25%".
        const int chance = byteAt(record, SpecialAttacksAt + k);
        if (chance != 0) line(QString::fromLatin1(SpecialAttackLines[k]) + num(chance) + QLatin1Char('%'));
    }

    // The low nibble adds and the high nibble takes away: 2 gives 2, while 48 (3 * 16 + 0) gives
    // -3. The test is on the whole byte, so equal nibbles, as in 34, still write a line with 0.
    const int regeneration = byteAt(record, RegenerationAt);
    if (regeneration != 0) line(QStringLiteral("Regeneration: ") + num(regeneration % 16 - regeneration / 16));

    if (byteAt(record, InvokesFlagAt) != 0) line(QStringLiteral("Invokes: ???"));

    // Read as signed, so a stored 254 shows as -2.
    const int armorClass = signedByteAt(record, ArmorClassAt);
    if (armorClass != 0) line(QStringLiteral("Armor Class: ") + num(armorClass));

    const int toHit = signedByteAt(record, ToHitBonusAt);
    if (toHit != 0) line(QStringLiteral("To Hit Bonus: ") + num(toHit));

    // Each set bit gets its own line: 5 writes "Swing" and then "Bash".
    const int modes = byteAt(record, AttackModesAt);
    for (int k = 0; k < 8; ++k)
        if ((modes >> k) & 1) line(QStringLiteral("Mode of Attack: ") + QString::fromLatin1(AttackModeNames[k]));

    return text;
}

// Race, gender and profession can each bar the item, and no later test lifts an earlier bar. A
// mask of zero bytes admits nobody, so a record too short to hold its masks counts as unusable.
bool IsItemUnusable(const QByteArray& record, int race, int gender, int profession) {
    bool barred = !maskAdmits(record, RaceMaskAt, race);

    // A gender mask of 3 or more sets no limit. Below that, bit g of the
    // mask admits gender g; a stored gender of 2 has the highest bit of
    // 2 + 1 = 3 in common with gender 1, and 3 or more are barred.
    const int m = byteAt(record, GenderMaskAt);
    // x ^ m falls below m just when x has the highest bit of m. For m = 1, gender 0 gives 1 ^ 1 =
    // 0 and passes, while gender 1 gives 2 ^ 1 = 3 and is barred. A mask of 0 bars every gender
    // from 0 up, as no result is below 0.
    if (m < 3) {
        const int x = gender + 1;
        if ((x ^ m) >= m) barred = true;
    }

    if (!maskAdmits(record, ProfessionMaskAt, profession)) barred = true;
    return barred;
}

// The three bytes are fetched at each call, so an answer kept by the caller goes stale once
// another member is chosen or these bytes change.
bool IsItemUnusable(const QByteArray& record) {
    return IsItemUnusable(record, GetByte(qor::record::Race.offset), GetByte(qor::record::Gender.offset),
                          GetByte(qor::record::Profession.offset));
}

bool IsItemCursed(const QByteArray& record) { return byteAt(record, CurseFlagAt) != 0; }

// Works on a copy, so caption keeps its carriage returns. One character replaces one, so positions
// in both texts agree.
QString ItemInformation::displayText() const {
    QString shown = caption;
    shown.replace(QLatin1Char(LineEnd), QLatin1Char('\n'));
    return shown;
}

ItemInformation GatherItemInformation(int itemGroup, int itemSubGroup, int itemNumber) {
    ItemInformation info;
    info.picturePath = FindItemPicture(itemSubGroup);
    info.caption = GroupLabel(itemGroup, itemSubGroup) + QLatin1Char(LineEnd);
    const std::optional<QByteArray> record = ReadWholeItemRecord(itemNumber);
    // Going on with an empty record instead would read zeros: the caption would claim "Value: 0"
    // and the item would be marked unusable.
    if (!record) return info;
    info.caption += DescribeItem(*record);
    info.unusable = IsItemUnusable(*record);
    info.cursed = IsItemCursed(*record);
    return info;
}

}  // namespace qor

/*
 * Builds the bytes of a six-member saved game from two constant tables that share one index: one
 * holds a member's figures, the other the skills, spells and items. SampleSavedGame sees that the
 * item table is loaded, lets SavedGameBuilder lay out the file, then writes each member over the
 * builder's filler. The loading has to come first, because slot bytes are made from the item
 * table.
 */
#include "support/sample_party.h"

#include <initializer_list>

#include "items/item_slot.h"
#include "items/item_table.h"
#include "saved_game/character_record.h"
#include "support/saved_game_builder.h"

namespace {

namespace record = qor::record;

// clang-format off
const SampleMember Members[SampleMembers] = {
    {"VALDRIC", 0, 0, 0, 1, 14, 27, 2145800, 12450, 168, 152, 240, 2, 1,
     {18, 7, 9, 17, 14, 13, 10, 6}, {0, 0, 0, 0, 0, 0}},
    {"SELWYN", 1, 3, 1, 9, 11, 121, 1687300, 3075, 64, 70, 95, 1, 8,
     {9, 18, 11, 10, 14, 12, 13, 9}, {24, 18, 30, 12, 0, 0}},
    {"ORIANNE", 2, 1, 1, 14, 10, 31, 1102900, 820, 96, 104, 150, 3, 5,
     {12, 10, 18, 13, 9, 10, 15, 14}, {0, 22, 0, 0, 0, 35}},
    {"KESTREL", 3, 5, 0, 22, 13, 19, 1950000, 48900, 88, 110, 130, 4, -2,
     {11, 12, 8, 11, 18, 17, 12, 3}, {0, 0, 0, 0, 0, 0}},
    {"MORWEN", 9, 7, 1, 31, 9, 44, 1210400, 6600, 58, 66, 90, 1, 7,
     {8, 15, 16, 9, 11, 10, 11, 12}, {10, 8, 6, 9, 14, 20}},
    {"TAKEDA", 11, 0, 0, 6, 12, 35, 1876000, 2340, 132, 128, 205, 2, 0,
     {16, 12, 9, 15, 16, 15, 9, 10}, {12, 0, 8, 0, 0, 0}},
};
// clang-format on

struct Skill {
    // Index of the byte within SkillLevels; setFieldByte ends the program when it lies outside the
    // field.
    int skill;
    int level;
};
struct Carried {
    int slot;
    int item;      // ItemTable number
    int quantity;  // -1: the table's own byte
};
// The lists only refer to their elements. These last because Outfits is initialised in place with
// static lifetime; an Outfit filled inside a function and returned would refer to elements already
// gone.
struct Outfit {
    std::initializer_list<Skill> skills;
    std::initializer_list<int> spells;
    std::initializer_list<Carried> items;
    std::initializer_list<int> equipped;  // slots, at most eight
};

// Row m goes with row m of Members, so a change of order must be made in both. Spells count from
// 1, skills and slots from 0.
const Outfit Outfits[SampleMembers] = {
    {{{1, 62}, {2, 35}, {8, 48}, {10, 20}, {11, 25}, {22, 12}},
     {},
     {{0, 8, -1},
      {1, 157, -1},
      {2, 143, -1},
      {3, 145, -1},
      {4, 146, -1},
      {5, 155, -1},
      {6, 140, -1},
      {8, 316, 3},
      {9, 317, 2}},
     {0, 1, 2, 3, 4, 5, 6}},
    {{{0, 30}, {4, 22}, {24, 40}, {25, 55}, {27, 35}, {32, 60}},
     {1, 2, 4, 5, 8, 12, 13, 15, 27, 28, 29, 31, 44, 45},
     {{0, 18, -1}, {1, 122, -1}, {2, 123, -1}, {3, 244, -1}, {4, 335, 5}, {5, 1, -1}},
     {0, 1, 2, 3}},
    {{{3, 40}, {8, 30}, {14, 25}, {28, 20}, {30, 58}},
     {12, 14, 16, 17, 20, 79, 80, 81, 83, 84, 86, 88},
     {{0, 17, -1}, {1, 150, -1}, {2, 136, -1}, {3, 137, -1}, {4, 138, -1}, {5, 332, 4}, {6, 322, 2}},
     {0, 1, 2, 3, 4}},
    {{{0, 55}, {5, 44}, {6, 30}, {11, 35}, {12, 45}, {15, 60}, {16, 72}, {21, 10}},
     {},
     {{0, 80, -1}, {1, 29, -1}, {2, 135, -1}, {3, 171, -1}, {4, 139, -1}, {5, 161, -1}, {6, 27, 12}, {7, 439, -1}},
     {0, 1, 2, 3, 4, 5}},
    {{{4, 18}, {24, 30}, {25, 35}, {27, 20}, {29, 15}, {30, 30}, {31, 28}, {32, 26}},
     {1, 3, 12, 13, 27, 30, 44, 46, 47, 58, 59, 61, 62, 79, 82, 85},
     {{0, 294, -1}, {1, 165, -1}, {2, 166, -1}, {3, 476, -1}, {4, 363, -1}, {5, 334, 3}},
     {0, 1, 2, 3}},
    {{{1, 70}, {4, 20}, {7, 35}, {20, 18}, {33, 40}},
     {1, 2, 6, 27, 28},
     {{0, 10, -1}, {1, 32, -1}, {2, 33, 40}, {3, 142, -1}, {4, 176, -1}, {5, 183, -1}, {6, 197, -1}},
     {0, 1, 3, 4, 5, 6}},
};

// A quantity of 0 or more replaces the byte from the table: {8, 316, 3} puts item 316 in slot 8
// with quantity 3.
void setSlot(SavedGameBuilder& game, int m, const Carried& c) {
    QByteArray slot = qor::DigitsToSlotBytes(qor::ItemDigits(qor::ItemTable[c.item]));
    if (c.quantity >= 0) slot[record::slot::Quantity.offset] = static_cast<char>(c.quantity);
    game.setSlotBytes(m, c.slot, slot);
}

// Record bytes not set here keep the builder's filler, so a field that must be empty has to be
// cleared explicitly.
void setMember(SavedGameBuilder& game, int m) {
    const SampleMember& p = Members[m];
    const Outfit& o = Outfits[m];
    game.setName(m, p.name);
    game.setField(m, record::AgeInDays, 365u * p.years);
    game.setField(m, record::Experience, p.experience);
    game.setField(m, record::Gold, p.gold);
    game.setBothWords(m, record::HitPoints, p.hitPoints);
    game.setBothWords(m, record::Stamina, p.stamina);
    for (int r = 0; r < record::SpellPointsRealmCount; ++r)
        game.setBothWords(m, record::SpellPointsOfRealm(r), p.spellPoints[r]);
    game.setField(m, record::CarryCapacity, 10u * p.carry);
    game.setField(m, record::Level, p.level);
    game.setField(m, record::Life, p.life);
    // setField takes an unsigned number, so -2 is narrowed to 254 first. Widened directly it would
    // be 4294967294, which setField refuses for a field under four bytes.
    game.setField(m, record::NaturalArmorClass, static_cast<std::uint8_t>(p.armorClass & 0xff));
    for (int s = 0; s < record::BaseStatistics.width; ++s) game.setFieldByte(m, record::BaseStatistics, s, p.stats[s]);

    // Zero first, then the listed skills: without this pass the unlisted ones would show filler as
    // levels.
    for (int k = 0; k < record::SkillLevels.width; ++k) game.setFieldByte(m, record::SkillLevels, k, 0);
    for (const Skill& s : o.skills) game.setFieldByte(m, record::SkillLevels, s.skill, s.level);

    std::uint8_t known[record::KnownSpells.width] = {};
    // One bit per spell, lowest bit first: spell 12 is bit 3 of byte 1, as 11 / 8 is 1 and 11 % 8
    // is 3. A spell number of 0 would shift by -1, so the lists must start at 1.
    for (int k : o.spells) known[(k - 1) / 8] |= static_cast<std::uint8_t>(1 << ((k - 1) % 8));
    for (int i = 0; i < record::KnownSpells.width; ++i) game.setFieldByte(m, record::KnownSpells, i, known[i]);

    // Empties the slots before any item goes in; the other order would wipe the items.
    for (int i = 0; i < record::InventorySlotCount; ++i)
        game.setSlotBytes(m, i, QByteArray(record::ItemSlotSize, '\0'));
    for (const Carried& c : o.items) setSlot(game, m, c);
    // Entries are filled from the front in the order listed, and the rest stay NotEquipped. They
    // hold slot numbers, not item numbers, so a slot listed here should also be in the member's
    // items.
    for (int i = 0; i < record::EquipTable.width; ++i) game.setFieldByte(m, record::EquipTable, i, record::NotEquipped);
    int e = 0;
    for (int slot : o.equipped) game.setFieldByte(m, record::EquipTable, e++, static_cast<std::uint8_t>(slot));

    game.setField(m, record::PortraitNumber, p.portrait);
    game.setField(m, record::Race, p.race);
    game.setField(m, record::Gender, p.gender);
    game.setField(m, record::Profession, p.profession);
}

}  // namespace

// A number out of range gives the first member: both -1 and 6 return VALDRIC.
const SampleMember& SampleMemberAt(int m) { return Members[m < 0 || m >= SampleMembers ? 0 : m]; }

QByteArray SampleSavedGame() {
    // An empty entry 1 is taken to mean that no items are loaded yet, so a later call does not
    // load them again.
    if (qor::ItemTable[1].isEmpty()) {
        qor::Load00Items();
        qor::load01Items();
        qor::load02Items();
    }
    SavedGameBuilder game(SampleLength, SampleMembers);
    for (int m = 0; m < SampleMembers; ++m) setMember(game, m);
    return game.bytes();
}

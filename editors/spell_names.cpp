// The game's 96 spells by number, and the six realms they fall into.
#include "editors/spell_table.h"

namespace qor {
namespace {

// clang-format off
const char* const Names[SpellCount] = {
    // Fire, 1 to 11
    "Energy Blast", "Blinding Flash", "Psionic Fire", "Fireball", "Fire Shield", "Dazzling Lights",
    "Fire Bomb", "Lightning", "Prismic Missile", "Firestorm", "Nuclear Blast",
    // Water, 12 to 26
    "Chilling Touch", "Stamina", "Terror", "Weaken", "Slow", "Haste", "Cure Paralysis", "Ice Shield",
    "Restfull", "Iceball", "Paralyze", "Superman", "Deepfreeze", "Draining Cloud", "Cure Disease",
    // Air, 27 to 43
    "Poison", "Missile Shield", "Shrill Sound", "Stink Bomb", "Air Pocket", "Silence", "Poison Gas",
    "Cure Poison", "Whirlwind", "Purify Air", "Deadly Poison", "Levitate", "Toxic Vapors",
    "Noxious Fumes", "Asphyxiation", "Deadly Air", "Death Cloud",
    // Earth, 44 to 57
    "Acid Splash", "Itching Skin", "Armor Shield", "Direction", "Knock-Knock", "Blades", "Armorplate",
    "Web", "Whipping Rocks", "Acid Bomb", "Armormelt", "Crush", "Create Life", "Cure Stone",
    // Mental, 58 to 78
    "Mental Attack", "Sleep", "Bless", "Charm", "Cure Lesser Cnd.", "Divine Trap", "Detect Secret",
    "Identify", "Confusion", "Watchbells", "Hold Monsters", "Mindread", "Sane Mind", "Psionic Blast",
    "Illusion", "Wizard's Eye", "Spooks", "Death", "Locate Object", "Mind Flay", "Find Person",
    // Divine, 79 to 96
    "Heal Wounds", "Make Wounds", "Magic Missile", "Dispell Undead", "Enchanted Blade", "Blink",
    "Magic Screen", "Conjuration", "Anti-Magic", "Remove Curse", "Healfull", "Lifesteal",
    "Astral Gate", "Zap Undead", "Recharge", "Word of Death", "Resurrection", "Death Wish",
};
// clang-format on

const SpellRealmInfo Realms[SpellRealmCount] = {
    {"Fire", "FIRE", 1, 11},    {"Water", "WATER", 12, 26},   {"Air", "AIR", 27, 43},
    {"Earth", "EARTH", 44, 57}, {"Mental", "MENTAL", 58, 78}, {"Divine", "DIVINE", 79, 96},
};

}  // namespace

// An index out of range gives the Fire realm, so the reference is always valid. It points into a
// constant table that lasts as long as the program.
const SpellRealmInfo& SpellRealm(int r) { return Realms[r < 0 || r >= SpellRealmCount ? 0 : r]; }

// Both ends of a range belong to the realm. Spell 27 lies past Fire (to 11) and Water (to 26) and
// falls in Air, giving 2. The ranges adjoin without overlapping, so at most one realm matches.
int RealmOfSpell(int k) {
    for (int r = 0; r < SpellRealmCount; ++r)
        if (k >= Realms[r].first && k <= Realms[r].last) return r;
    // Reached for numbers outside 1 to 96, such as 0 or 97. Test for it before using the result as
    // an index: SpellRealm would turn -1 into Fire.
    return -1;
}

// Spell numbers start at 1 and the array at 0, so spell 12 reads Names[11], "Chilling Touch". Any
// other number gives an empty string, which adds nothing when joined to other text.
QString SpellName(int k) { return k >= 1 && k <= SpellCount ? QString::fromLatin1(Names[k - 1]) : QString(); }

}  // namespace qor

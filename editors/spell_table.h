#pragma once
// The spells a member knows, as the spells editor shows and changes them.
//
// KnownSpells (character_record.h) holds spell k (1 to 96) in bit (k - 1)
// mod 8 of its byte (k - 1) div 8. The six realms are runs of spell numbers
// that do not follow those byte boundaries.
//
// SpellTable element k (1 to 96) is a SpellTableEntry: "Y" when the spell is
// marked (known), then its bit value in three digits ("001" to "128"), then
// its name. A SpellListEntry is what a realm list shows: "[x] " or "[  ] ",
// the name, 41 blanks and the spell number with one leading blank, so that the
// last two characters of every entry hold the number.
#include <QString>
#include <QStringList>
#include <array>

#include "saved_game/character_record.h"

namespace qor {

constexpr int SpellCount = 8 * record::KnownSpells.width;  // 96
constexpr int SpellRealmCount = record::SpellPointsRealmCount;

struct SpellRealmInfo {
    const char* title;  // "Fire" ... "Divine"
    const char* icon;   // bitmap resource name
    int first;          // first and last spell number of the realm
    int last;
};

// Realm r = 0 to 5: Fire, Water, Air, Earth, Mental, Divine.
const SpellRealmInfo& SpellRealm(int r);
// The realm of spell k, or -1.
int RealmOfSpell(int k);
// The name of spell k (1 to 96), or an empty text.
QString SpellName(int k);

// Element 0 is not used.
extern std::array<QString, SpellCount + 1> SpellTable;

// Every element unmarked: bit value and name.
void SpellInit();
// Marks the spells of the chosen member's KnownSpells (after SpellInit).
void SpellSet();
// Writes the marks back into the chosen member's KnownSpells, all 12 bytes.
void SaveSpells();
// Select All's part in the table: marks every element not yet marked.
void MarkAllSpells();

// Builds a SpellListEntry in place from a copy of a SpellTableEntry; nBegin is
// the 1-based position of the name in an unmarked element (4).
void Bracket(QString& SpellString, int nBegin, const QString& cLast);
// The 41 blanks between a name and its number.
QString SpellSeparator();
// The list entries of realm r in row order, built from SpellTable.
QStringList RealmEntries(int r);
// The spell number held in the last two characters of a list entry, or 0.
int SpellNumberOfEntry(const QString& entry);
// Flips the mark of the entry's spell in SpellTable and returns the entry of
// the other state. An entry that names no spell is returned unchanged.
QString ToggleSpellEntry(const QString& entry);

// Spell points of realm r: the two words of SpellPointsOfRealm(r); the
// second is the one shown.
// The shown word of realm r as decimal text.
QString SpellPointText(int r);
// Writes a box's number into both words of realm r.
void SaveSpellPoints(int r, const QString& text);

}  // namespace qor

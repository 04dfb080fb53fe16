#pragma once
// The master item table: entries 1 to 570 of exactly 63 characters,
// ItemDigits (36 digits: the 12 bytes of an inventory slot, three digits a
// byte) followed by ItemName (27 characters, padded with blanks).
#include <QString>

namespace qor {

constexpr int ItemCount = 570;

// Entry 0 is empty; 1 to 570 are filled by the three loaders at start-up.
extern QString ItemTable[ItemCount + 1];

// How often a loader has changed entries so far: what is derived from the
// table holds while this stays the same.
int ItemTableLoads();

void Load00Items();  // entries 1 to 255
void load01Items();  // entries 256 to 511
void load02Items();  // entries 512 to 570

}  // namespace qor

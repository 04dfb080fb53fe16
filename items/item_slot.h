#pragma once
// Helpers over an ItemTable entry or its ItemDigits. The 36 digits are the 12
// bytes of an inventory slot (record::slot in character_record.h), three
// decimal digits a byte, in slot byte order: slot byte k is digits 3k + 1 to
// 3k + 3, so ItemNumber is digits 1-6, ItemGroup 13-15, ItemSubGroup 16-18.
// An entry is the 36 digits followed by the 27-character ItemName.
#include <QByteArray>
#include <QString>

#include "saved_game/character_record.h"

namespace qor {

constexpr int ItemSlotSize = record::ItemSlotSize;
constexpr int ItemDigitsLength = 3 * ItemSlotSize;
constexpr int ItemNameLength = 27;
constexpr int ItemTableEntryLength = ItemDigitsLength + ItemNameLength;  // 63

// Byte k (0 to 11) of the slot as written in the digits: 0 to 255, or -1 when
// the text is too short there, the group is not three decimal digits, or its
// value exceeds 255.
int DigitGroupValue(const QString& digits, int k);

// True when the first 36 characters are twelve groups "000" to "255".
bool IsItemDigits(const QString& digits);

// value(1-3) + 256 * value(4-6); 0 (the empty slot) when either group is bad.
int ItemNumber(const QString& digits);
int ItemGroup(const QString& digits);     // value(13-15), -1 when bad
int ItemSubGroup(const QString& digits);  // value(16-18), -1 when bad

QString ItemDigits(const QString& entry);  // characters 1-36
// Characters 37-63, all 27 of them with the trailing blanks; an entry that
// is shorter (entry 0 is empty) gives its name padded with blanks.
QString ItemName(const QString& entry);

// The 12 slot bytes of the digits. Malformed digits (see IsItemDigits) give
// an empty array, so a caller can refuse to write them rather than store a
// slot the table never held.
QByteArray DigitsToSlotBytes(const QString& digits);
// The 36 digits of a slot; an array that is not exactly 12 bytes gives an
// empty text.
QString SlotBytesToDigits(const QByteArray& slot);

}  // namespace qor

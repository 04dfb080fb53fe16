#pragma once
// Helpers over an ItemTable entry or its ItemDigits. The 36 digits are the 12
// bytes of an inventory slot, three decimal digits a byte, in slot byte order:
//   bytes 0-1  ItemNumber (low byte first)   digits  1-6
//   bytes 2-3  Weight (low byte first)       digits  7-12
//   byte  4    ItemGroup                     digits 13-15
//   byte  5    ItemSubGroup                  digits 16-18
//   byte  6    Quantity                      digits 19-21
//   byte  7    SlotFlags                     digits 22-24
//   bytes 8-11 SlotExtra                     digits 25-36
// An entry is the 36 digits followed by the 27-character ItemName.
#include <QByteArray>
#include <QString>

namespace qor {

constexpr int ItemSlotSize = 12;
constexpr int ItemDigitsLength = 36;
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

#pragma once
// Reading and writing fields of the chosen member's record by record offset.
// A field lies at the 1-based position PartyStart + CharacterOffset + offset.
// A field that would reach outside the image reads as 0 and is not written.
#include <QByteArray>
#include <cstdint>

namespace qor {

int GetByte(int recordOffset);  // 0 to 255
// Unsigned little-endian number of n = 1 to 4 bytes (up to 4,294,967,295).
std::uint32_t GetNumber(int recordOffset, int n);
// value as exactly n bytes, least significant first; value must fit (a wider
// one is held at the largest the n bytes take). Empty for n outside 1 to 4.
QByteArray MakeBytes(std::uint32_t value, int n);
// Replaces `length` bytes at the field position by data (exactly length
// bytes; data of another length is not written, so the image keeps its length).
void PutBytes(const QByteArray& data, int recordOffset, int length);

int SmallerOf(int a, int b);

}  // namespace qor

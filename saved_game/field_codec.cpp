#include "saved_game/field_codec.h"

#include "saved_game/saved_game_image.h"

namespace qor {
namespace {

// 0-based index into the image of a field byte, or -1 when the field would
// reach outside the image (no party loaded, or a member index left over from
// a larger party).
int fieldIndex(int recordOffset, int length) {
    const long long first = static_cast<long long>(PartyStart) + CharacterOffset + recordOffset - 1;
    if (first < 0 || length < 0 || first + length > SavedGameImage.size()) return -1;
    return static_cast<int>(first);
}

}  // namespace

int GetByte(int recordOffset) {
    const int i = fieldIndex(recordOffset, 1);
    return i < 0 ? 0 : static_cast<unsigned char>(SavedGameImage.at(i));
}

std::uint32_t GetNumber(int recordOffset, int n) {
    if (n < 1 || n > 4) return 0;
    const int i = fieldIndex(recordOffset, n);
    if (i < 0) return 0;
    std::uint32_t value = 0;
    for (int k = n - 1; k >= 0; --k) value = (value << 8) | static_cast<unsigned char>(SavedGameImage.at(i + k));
    return value;
}

QByteArray MakeBytes(std::uint32_t value, int n) {
    if (n < 1 || n > 4) return {};
    // A value wider than the field is held at the field's largest value rather
    // than cut to its low bytes, which would store an unrelated number.
    if (n < 4) {
        const std::uint32_t largest = (std::uint32_t{1} << (8 * n)) - 1;
        if (value > largest) value = largest;
    }
    QByteArray bytes(n, '\0');
    for (int k = 0; k < n; ++k) bytes[k] = static_cast<char>((value >> (8 * k)) & 0xFF);
    return bytes;
}

void PutBytes(const QByteArray& data, int recordOffset, int length) {
    // The image never changes length: a write of the wrong size, or one that
    // would reach outside the image, is not made.
    if (data.size() != length) return;
    const int i = fieldIndex(recordOffset, length);
    if (i < 0) return;
    SavedGameImage.replace(i, length, data);
}

int SmallerOf(int a, int b) { return a <= b ? a : b; }

}  // namespace qor

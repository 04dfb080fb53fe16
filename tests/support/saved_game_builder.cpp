/*
 * Fills a buffer with a position-dependent pattern, then writes names and fields over it. The
 * party is placed from the end of the buffer, so every member's index depends on the total length.
 * The setters do not check their offsets: callers must stay inside the buffer.
 */
#include "support/saved_game_builder.h"

#include <QFile>

namespace {
constexpr int RecordSize = 584;
}

std::uint8_t SavedGameBuilder::patternByte(int index) {
    // Every fourth byte is a small letter, which is never a valid Name byte,
    // so no seven bytes in a row of the pattern pass as a Name.
    if (index % 4 == 0) return static_cast<std::uint8_t>('a' + (index / 4) % 26);
    return static_cast<std::uint8_t>((index * 37 + 11) % 256);
}

// The pattern goes in first, as it would overwrite the names. The record before the party gets its
// invalid name only if the file has room for it.
SavedGameBuilder::SavedGameBuilder(int length, int members) : bytes_(length, '\0'), members_(members) {
    for (int i = 0; i < length; ++i) bytes_[i] = static_cast<char>(patternByte(i));
    for (int m = 0; m < members; ++m) setName(m, QByteArray("MEMBER") + char('0' + m));
    if (members < 6 && length >= RecordSize * (members + 1)) setCandidateName(members + 1, ".");
}

void SavedGameBuilder::setByte(int member, int recordOffset, std::uint8_t value) {
    bytes_[indexOf(member, recordOffset)] = static_cast<char>(value);
}

// Lowest byte first: 9000 is 0x2328 and is stored as 28 23 00 00 when n is 4.
void SavedGameBuilder::setNumber(int member, int recordOffset, std::uint32_t value, int n) {
    for (int k = 0; k < n; ++k) setByte(member, recordOffset + k, static_cast<std::uint8_t>(value >> (8 * k)));
}

void SavedGameBuilder::setName(int member, const QByteArray& name) {
    for (int k = 0; k < 7; ++k) setByte(member, k, k < name.size() ? static_cast<std::uint8_t>(name[k]) : ' ');
}

void SavedGameBuilder::setCandidateName(int record, const QByteArray& name) {
    const int start = length() - RecordSize * record;
    for (int k = 0; k < 7; ++k) bytes_[start + k] = k < name.size() ? name[k] : ' ';
}

bool SavedGameBuilder::writeFile(const QString& nativePath) const {
    QFile file(nativePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // write() may only fill a buffer, so flush() is needed for a disk error to show in the result.
    return file.write(bytes_) == bytes_.size() && file.flush();
}

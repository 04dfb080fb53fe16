/*
 * Makes a saved game in memory: filler over the whole length, then the party's records at the very
 * end. Setters that take a member turn member and record offset into an index through indexOf and
 * write by way of setByte. The field setters check width or range first and end the program on a
 * mismatch, while setByte and setNumber leave the range to the caller.
 */
#include "support/saved_game_builder.h"

#include <QFile>

namespace {
constexpr int RecordSize = qor::CharacterRecordSize;
}

std::uint8_t SavedGameBuilder::patternByte(int index) {
    // Every fourth byte is a small letter, which is never a valid Name byte,
    // so no seven bytes in a row of the pattern pass as a Name.
    if (index % 4 == 0) return static_cast<std::uint8_t>('a' + (index / 4) % 26);
    // The remaining three of four bytes vary with position: index 1 gives 48, index 7 gives 270 %
    // 256 = 14.
    return static_cast<std::uint8_t>((index * 37 + 11) % 256);
}

// The filler must come first, since it covers the names too. The other bytes of each record keep
// it until a setter changes them.
SavedGameBuilder::SavedGameBuilder(int length, int members) : bytes_(length, '\0'), members_(members) {
    for (int i = 0; i < length; ++i) bytes_[i] = static_cast<char>(patternByte(i));
    for (int m = 0; m < members; ++m) setName(m, QByteArray("MEMBER") + char('0' + m));
    // Candidate members + 1 is the record just before the party. With 4000 bytes and 3 members it
    // starts at 4000 - 4 * 584 = 1664; a file too short for it is left alone.
    if (members < 6 && length >= RecordSize * (members + 1)) setCandidateName(members + 1, ".");
}

void SavedGameBuilder::setByte(int member, int recordOffset, std::uint8_t value) {
    bytes_[indexOf(member, recordOffset)] = static_cast<char>(value);
}

// Lowest byte first: 5000 is 0x1388, so 0x88 is stored before 0x13.
void SavedGameBuilder::setNumber(int member, int recordOffset, std::uint32_t value, int n) {
    for (int k = 0; k < n; ++k) setByte(member, recordOffset + k, static_cast<std::uint8_t>(value >> (8 * k)));
}

void SavedGameBuilder::setField(int member, const qor::RecordField& field, std::uint32_t value) {
    // Width 4 skips the shift test, because shifting a 32-bit value by 32 is undefined. For width
    // 1, 300 >> 8 is 1, so 300 is refused.
    if (field.width < 1 || field.width > 4 || (field.width < 4 && value >> (8 * field.width) != 0))
        qFatal("SavedGameBuilder::setField: %u does not fit %s (%d bytes)", value, field.name, field.width);
    setNumber(member, field.offset, value, field.width);
}

void SavedGameBuilder::setFieldByte(int member, const qor::RecordField& field, int k, std::uint8_t value) {
    if (k < 0 || k >= field.width) qFatal("SavedGameBuilder::setFieldByte: %s has no byte %d", field.name, k);
    setByte(member, field.at(k), value);
}

void SavedGameBuilder::setWords(int member, const qor::RecordField& words, std::uint16_t first, std::uint16_t second) {
    if (words.width != 2 * qor::record::WordWidth)
        qFatal("SavedGameBuilder::setWords: %s is not two words", words.name);
    setNumber(member, qor::record::FirstWordAt(words), first, qor::record::WordWidth);
    setNumber(member, qor::record::SecondWordAt(words), second, qor::record::WordWidth);
}

void SavedGameBuilder::setSlot(int member, int slot, int itemNumber, int subGroup) {
    namespace s = qor::record::slot;
    const qor::RecordField number = qor::record::InventorySlotField(slot, s::ItemNumber);
    setNumber(member, number.offset, static_cast<std::uint32_t>(itemNumber), number.width);
    setByte(member, qor::record::InventorySlotField(slot, s::ItemSubGroup).offset, static_cast<std::uint8_t>(subGroup));
}

void SavedGameBuilder::setSlotBytes(int member, int slot, const QByteArray& twelveBytes) {
    const qor::RecordField field = qor::record::InventorySlot(slot);
    // Checked before the loop, which reads field.width bytes from the array.
    if (twelveBytes.size() != field.width) qFatal("SavedGameBuilder::setSlotBytes: not %d bytes", field.width);
    for (int k = 0; k < field.width; ++k) setByte(member, field.at(k), static_cast<std::uint8_t>(twelveBytes[k]));
}

// A longer name is cut at the field's width; a shorter one gets blanks, so none of an earlier name
// remains.
void SavedGameBuilder::setName(int member, const QByteArray& name) {
    for (int k = 0; k < qor::record::Name.width; ++k)
        setFieldByte(member, qor::record::Name, k, k < name.size() ? static_cast<std::uint8_t>(name[k]) : ' ');
}

// Counts back from the end of the file and not through indexOf, so it does not depend on the
// party's size.
void SavedGameBuilder::setCandidateName(int record, const QByteArray& name) {
    const int start = length() - RecordSize * record + qor::record::Name.offset;
    for (int k = 0; k < qor::record::Name.width; ++k) bytes_[start + k] = k < name.size() ? name[k] : ' ';
}

bool SavedGameBuilder::writeFile(const QString& nativePath) const {
    QFile file(nativePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    // The flush hands buffered bytes to the system now, so a failure there still reaches the
    // result.
    return file.write(bytes_) == bytes_.size() && file.flush();
}

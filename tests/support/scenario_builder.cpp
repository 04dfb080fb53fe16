/*
 * Makes a scenario database in memory, and single item records to put in it. The file starts as a
 * pattern tied to position; setRecord copies a record over it through setRecordByte, which does
 * the bounds check, and storedRecord reads back what the file holds.
 */
#include "support/scenario_builder.h"

#include <QFile>

ScenarioBuilder::ScenarioBuilder(int length) : bytes_(length, '\0') {
    for (int i = 0; i < length; ++i) bytes_[i] = static_cast<char>(patternByte(i));
}

std::uint8_t ScenarioBuilder::patternByte(int index) {
    // Never a blank, so a blank in a read record marks a byte the file lacked.
    std::uint8_t b = static_cast<std::uint8_t>((index * 37 + index / 256) & 0xFF);
    // Index 160 gives 5920 & 0xFF = 32, a blank, and so becomes 0x21.
    return b == ' ' ? 0x21 : b;
}

void ScenarioBuilder::setRecordByte(int itemNumber, int recordOffset, std::uint8_t value) {
    const int at = recordStart(itemNumber) + recordOffset;
    if (at >= 0 && at < bytes_.size()) bytes_[at] = static_cast<char>(value);
}

void ScenarioBuilder::setRecord(int itemNumber, const QByteArray& record) {
    // Stops at RecordSize so that a long array cannot run into the next item's record.
    for (int k = 0; k < record.size() && k < RecordSize; ++k)
        setRecordByte(itemNumber, k, static_cast<std::uint8_t>(record.at(k)));
}

QByteArray ScenarioBuilder::storedRecord(int itemNumber) const {
    const int at = recordStart(itemNumber);
    if (at >= bytes_.size()) return QByteArray();
    // mid() stops at the end: in a file of 42000 bytes item 570 starts at 41936 and yields 64
    // bytes.
    return bytes_.mid(at, RecordSize);
}

bool ScenarioBuilder::writeFile(const QString& nativePath) const {
    QFile f(nativePath);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(bytes_) == bytes_.size();
}

ItemRecordBytes& ItemRecordBytes::set(int recordOffset, std::uint32_t value, int width) {
    for (int k = 0; k < width; ++k) bytes_[recordOffset + k] = static_cast<char>((value >> (8 * k)) & 0xFF);
    return *this;
}

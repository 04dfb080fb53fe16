#pragma once
// Synthetic scenario databases for tests.
//
//   ScenarioBuilder db;                       // 42,008 bytes: every record
//   db.setRecordByte(1, 61, 1);               // item 1 is cursed
//   QVERIFY(db.writeFile(dir.filePath("SCENARIO.GLD")));
//
// Every byte not set holds a pattern that depends on its position, so a
// read at the wrong place shows. Record n (1 to 570) starts at the 0-based
// offset 72 * n + 896.
#include <QByteArray>
#include <QString>
#include <cstdint>

class ScenarioBuilder {
public:
    static constexpr int FullLength = 42008;
    static constexpr int RecordSize = 72;

    explicit ScenarioBuilder(int length = FullLength);

    static int recordStart(int itemNumber) { return RecordSize * itemNumber + 896; }
    static std::uint8_t patternByte(int index);

    int length() const { return bytes_.size(); }
    // Writes where the file holds the byte; a place beyond a short file is ignored.
    void setRecordByte(int itemNumber, int recordOffset, std::uint8_t value);
    void setRecord(int itemNumber, const QByteArray& record);
    // The record's bytes as far as the file holds them (fewer than 72 near
    // the end of a short file).
    QByteArray storedRecord(int itemNumber) const;

    const QByteArray& bytes() const { return bytes_; }
    bool writeFile(const QString& nativePath) const;

private:
    QByteArray bytes_;
};

// One 72-byte item record, zero bytes but for the fields set.
class ItemRecordBytes {
public:
    ItemRecordBytes() : bytes_(ScenarioBuilder::RecordSize, '\0') {}
    // A little-endian field of width bytes at a record offset.
    ItemRecordBytes& set(int recordOffset, std::uint32_t value, int width = 1);
    const QByteArray& bytes() const { return bytes_; }

private:
    QByteArray bytes_;
};

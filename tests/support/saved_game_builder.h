#pragma once
// Synthetic saved games for tests.
//
//   SavedGameBuilder game(4000, 3);      // 4,000 bytes, a party of 3
//   game.setName(1, "GANDALF");
//   game.setField(2, qor::record::Gold, 5000);
//   game.setSlot(2, 4, 1);               // DAGGER in member 2's slot 4
//   QVERIFY(game.writeFile(dir.filePath("GAME1.SGM")));
//
// The bytes before the party hold a fixed pattern that is never all valid
// Name bytes, and the Name of the record just before the party starts with
// "." (invalid), so loading a party of N < 6 asks
// PartyQuestion(N) (" It appears you only have N character(s) - Is this
// correct?", style 52) once: answer Yes. A party of 6 asks nothing. (When
// the file is too short to hold N + 1 records the load fails with "Error
// opening file", as the loader refuses a record before byte 1.) Members
// have valid names ("MEMBER0" to "MEMBER5"); their other bytes carry the
// pattern too, so a round trip shows any byte that moved.
#include <QByteArray>
#include <QString>
#include <cstdint>

#include "saved_game/character_record.h"

class SavedGameBuilder {
public:
    // length: the file's length in bytes; members: 0 to 6 records at its end
    // (the party must fit: 584 x members <= length).
    SavedGameBuilder(int length, int members);

    int length() const { return bytes_.size(); }
    int members() const { return members_; }
    // 1-based position of byte 0 of member 0, as the loader computes it.
    int partyStart() const { return length() - qor::CharacterRecordSize * members_ + 1; }
    // 0-based index into bytes() of a member's record offset, or of a field.
    int indexOf(int member, int recordOffset) const {
        return partyStart() - 1 + qor::CharacterRecordSize * member + recordOffset;
    }
    int indexOf(int member, const qor::RecordField& field) const { return indexOf(member, field.offset); }
    // The bytes of a member's field in an image laid out as this game is
    // (the image a test loaded from it, as an editor left it).
    QByteArray fieldIn(const QByteArray& image, int member, const qor::RecordField& field) const {
        return image.mid(indexOf(member, field), field.width);
    }

    // Fields by name (saved_game/character_record.h). A number of 1 to 4
    // bytes, little-endian, over the whole field (a field of another width,
    // or a value that does not fit, ends the test program: the test is wrong).
    void setField(int member, const qor::RecordField& field, std::uint32_t value);
    // Byte k of a field of several (a statistic, a skill, an EquipTable entry).
    void setFieldByte(int member, const qor::RecordField& field, int k, std::uint8_t value);
    // The two 16-bit words of HitPoints, Stamina or SpellPointsOfRealm(r).
    void setWords(int member, const qor::RecordField& words, std::uint16_t first, std::uint16_t second);
    void setBothWords(int member, const qor::RecordField& words, std::uint16_t value) {
        setWords(member, words, value, value);
    }
    // Inventory slot i: its ItemNumber and ItemSubGroup (the picture), the
    // other slot bytes as they are; or all twelve bytes.
    void setSlot(int member, int slot, int itemNumber, int subGroup = 0);
    void setSlotBytes(int member, int slot, const QByteArray& twelveBytes);

    // By record offset, where a test means a byte rather than a field.
    void setByte(int member, int recordOffset, std::uint8_t value);
    // Little-endian, n = 1 to 4 bytes.
    void setNumber(int member, int recordOffset, std::uint32_t value, int n);
    // Up to 7 Name bytes, padded with blanks.
    void setName(int member, const QByteArray& name);
    // Seven Name bytes of candidate record i counted from the end (record 1
    // is the last 584 bytes), whether or not it lies inside the party.
    void setCandidateName(int record, const QByteArray& name);
    // A raw byte by 0-based index.
    void setRaw(int index, std::uint8_t value) { bytes_[index] = static_cast<char>(value); }

    const QByteArray& bytes() const { return bytes_; }
    // Writes the bytes to a native path; false on failure.
    bool writeFile(const QString& nativePath) const;

    // The filler pattern byte at a 0-based index.
    static std::uint8_t patternByte(int index);

private:
    QByteArray bytes_;
    int members_;
};

#include "shell/character_name.h"

#include "saved_game/character_record.h"
#include "saved_game/saved_game_image.h"

namespace qor {

namespace {

// Windows-1252 at 0x80 to 0x9F, where Latin-1 has control codes; the five
// unused places stay as they are.
const char16_t kWestern80[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// 0-based index into the image of a field of member m, -1 outside it.
qsizetype IndexOf(int member, const RecordField& field) {
    if (member < 0 || member >= PartySize || PartyStart < 1) return -1;
    const qsizetype i = qsizetype(PartyStart) - 1 + qsizetype(member) * CharacterRecordSize + field.offset;
    if (i < 0 || i + field.width > SavedGameImage.size()) return -1;
    return i;
}

int ByteAt(int member, const RecordField& field) {
    const qsizetype i = IndexOf(member, field);
    return i < 0 ? -1 : static_cast<unsigned char>(SavedGameImage.at(i));
}

}  // namespace

QString NameText(const QByteArray& nameBytes) {
    QString text;
    for (char c : nameBytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b == 0) break;
        text += (b >= 0x80 && b < 0xA0) ? QChar(kWestern80[b - 0x80]) : QChar(b);
    }
    return text;
}

QString MemberName(int member) {
    const qsizetype i = IndexOf(member, record::Name);
    return i < 0 ? QString() : NameText(SavedGameImage.mid(i, record::Name.width));
}

int MemberPortraitNumber(int member) { return ByteAt(member, record::PortraitNumber); }
int MemberProfession(int member) { return ByteAt(member, record::Profession); }

}  // namespace qor

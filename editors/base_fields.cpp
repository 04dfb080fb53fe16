/*
 * Converts the base statistics between the member's record and the texts of the 19 boxes.
 * LoadBaseTexts reads each field at its fixed offset and turns it into the unit shown;
 * SaveBaseTexts turns the texts back and holds each value within its field. The two must agree on
 * offsets and units. The experience boxes differ: Current and Increase are only shown, and Total
 * is what gets written.
 */
#include "editors/base_fields.h"

#include <cmath>
#include <optional>

#include "editors/box_number.h"
#include "saved_game/check_number.h"
#include "saved_game/field_codec.h"

namespace qor {
namespace {

// Life is a 16-bit field; its box takes the limit of Level, 32,767.
const BaseBoxInfo Rows[BaseBoxCount] = {
    {"Strength ..........", 5, 1},
    {"Intelligence ......", 5, 1},
    {"Piety ..............", 5, 1},
    {"Vitality ...........", 5, 1},
    {"Dexterity .........", 5, 1},
    {"Speed ..............", 5, 1},
    {"Personality .....", 5, 1},
    {"Karma ............", 5, 1},
    {"Level .............................", 2, 1},
    {"Hit Points  ...................", 3, 1},
    {"Carrying Capacity .........", 4, 1},
    {"Stamina ........................", 3, 1},
    {"Age ...............................", 2, 1},
    {"Life ...............................", 2, 1},
    {"'Natural' Armor Class ..", 7, 3},
    {"Gold .....................", 1, 2},
    {"Current .................", 0, 0},
    {"Increase ................", 1, 2},
    {"Total  ...................", 0, 0},
};

// The first eight boxes are single bytes in a row from here, box i at 368 + i.
constexpr int StatisticsOffset = 368;
// The most years whose days still fit 32 bits: 11,767,033 years are 4,294,967,045 days. Limiting
// before multiplying keeps the product from wrapping.
constexpr std::uint32_t LargestYears = 0xFFFFFFFFu / 365;
// The same for 16 bits: 6,553 units are 65,530 tenths.
constexpr std::uint32_t LargestUnits = 0xFFFFu / 10;

QByteArray word(const QString& text) { return MakeBytes(FieldValue(text, 0xFFFF), 2); }
QByteArray longWord(std::uint32_t value) { return MakeBytes(value, 4); }
QByteArray oneByte(int value) { return QByteArray(1, static_cast<char>(value & 0xFF)); }

}  // namespace

// A box number out of range gets the first row, so the reference is always valid.
const BaseBoxInfo& BaseBoxRow(int box) { return Rows[box < 0 || box >= BaseBoxCount ? 0 : box]; }

// Labels run one ahead of the boxes up to Gold, then two ahead: Gold 15 has label 16, Current 16
// has label 18.
int BaseCaptionLabel(int box) { return box <= BoxGold ? box + 1 : box + 2; }

// The days beyond a full year are dropped: 800 days show as 2 years, which DaysFromYears turns
// into 730.
std::uint32_t YearsFromDays(std::uint32_t days) { return days / 365; }
std::uint32_t DaysFromYears(const QString& years) { return FieldValue(years, LargestYears) * 365; }
std::uint32_t UnitsFromTenths(std::uint32_t tenths) { return tenths / 10; }
std::uint32_t TenthsFromUnits(const QString& units) { return FieldValue(units, LargestUnits) * 10; }

// Bytes above 127 are negative: 251 shows as -5.
int ArmorClassFromByte(int byte) { return byte > 127 ? byte - 256 : byte; }

// The reverse of ArmorClassFromByte, held to -128 to 127 first: "-5" gives 251 and "200" gives
// 127.
int ArmorClassByte(const QString& text) {
    double v = BoxNumber(text);
    if (v < -128) v = -128;
    if (v > 127) v = 127;
    const int n = static_cast<int>(v);
    return n < 0 ? 256 + n : n;
}

double ExperienceSum(const QString& current, const QString& increase) {
    const std::optional<double> a = ReadNumber(current);
    const std::optional<double> b = ReadNumber(increase);
    // Infinity is above any limit, so TotalWithinLimit refuses the sum without a case of its own.
    if (!a || !b) return HUGE_VAL;
    return *a + *b;
}

bool TotalWithinLimit(double sum) { return sum <= TotalExperienceLimit; }

QString TotalLimitMessage() {
    return QStringLiteral("The upper limit for 'Total Experience Points' is 2 billion");
}

void LoadBaseTexts(QString (&texts)[BaseBoxCount]) {
    for (int i = 0; i < 8; ++i) texts[i] = QString::number(GetByte(StatisticsOffset + i));
    texts[BoxLevel] = QString::number(GetNumber(36, 2));
    texts[BoxHitPoints] = QString::number(GetNumber(26, 2));
    texts[BoxCarry] = QString::number(UnitsFromTenths(GetNumber(34, 2)));
    texts[BoxStamina] = QString::number(GetNumber(30, 2));
    texts[BoxAge] = QString::number(YearsFromDays(GetNumber(8, 4)));
    texts[BoxLife] = QString::number(GetNumber(38, 2));
    texts[BoxArmorClass] = QString::number(ArmorClassFromByte(GetByte(438)));
    texts[BoxGold] = QString::number(GetNumber(20, 4));
    texts[BoxCurrent] = NumberText(GetNumber(12, 4), true);
    texts[BoxIncrease] = NumberText(0, true);
    // Increase starts at 0, so Total starts out equal to Current.
    texts[BoxTotal] = NumberText(BoxNumber(texts[BoxCurrent]));
}

void SaveBaseTexts(const QString (&texts)[BaseBoxCount]) {
    for (int i = 0; i < 8; ++i)
        PutBytes(oneByte(static_cast<int>(FieldValue(texts[i], 255))), StatisticsOffset + i, 1);
    PutBytes(word(texts[BoxLevel]), 36, 2);
    // Hit points go into both 24 and 26, and stamina below into both 28 and 30, though loading
    // reads only the second of each pair.
    PutBytes(word(texts[BoxHitPoints]), 24, 2);
    PutBytes(word(texts[BoxHitPoints]), 26, 2);
    PutBytes(MakeBytes(TenthsFromUnits(texts[BoxCarry]), 2), 34, 2);
    PutBytes(word(texts[BoxStamina]), 28, 2);
    PutBytes(word(texts[BoxStamina]), 30, 2);
    PutBytes(longWord(DaysFromYears(texts[BoxAge])), 8, 4);
    PutBytes(word(texts[BoxLife]), 38, 2);
    PutBytes(oneByte(ArmorClassByte(texts[BoxArmorClass])), 438, 1);
    PutBytes(longWord(FieldValue(texts[BoxGold], 0xFFFFFFFFu)), 20, 4);
    // Total goes into the field that Current was loaded from, so the caller must have it up to
    // date before saving.
    PutBytes(longWord(FieldValue(texts[BoxTotal], 0xFFFFFFFFu)), 12, 4);
}

}  // namespace qor

/*
 * Converts between the chosen member's record and the texts of the base statistics boxes.
 * LoadBaseTexts reads each field and turns it into box text; SaveBaseTexts parses the texts, holds
 * them within the field's range and writes them back. The texts are indexed by box number, the
 * same index that selects a row of captions and limits. Both directions share the small unit
 * conversions, so a change to one side of a pair needs the same change to the other.
 */
#include "editors/base_fields.h"

#include <cmath>
#include <optional>

#include "editors/box_number.h"
#include "saved_game/character_record.h"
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

// The largest count whose product with 365 still fits 32 bits: 11,767,033 years make 4,294,967,045
// days. One year more would wrap.
constexpr std::uint32_t LargestYears = 0xFFFFFFFFu / 365;
// Likewise for a 16-bit field: 6,553 units make 65,530 tenths.
constexpr std::uint32_t LargestUnits = 0xFFFFu / 10;

QByteArray word(const QString& text) { return MakeBytes(FieldValue(text, 0xFFFF), 2); }
QByteArray longWord(std::uint32_t value) { return MakeBytes(value, 4); }
QByteArray oneByte(int value) { return QByteArray(1, static_cast<char>(value & 0xFF)); }

// A field of one number, and the shown (second) word of a field of two.
std::uint32_t number(const RecordField& field) { return GetNumber(field.offset, field.width); }
std::uint32_t secondWord(const RecordField& words) { return GetNumber(record::SecondWordAt(words), record::WordWidth); }
void put(const QByteArray& bytes, const RecordField& field) { PutBytes(bytes, field.offset, field.width); }
// One text sets both words, though only the second is ever loaded into a box; a save therefore
// makes the two equal.
void putBothWords(const QString& text, const RecordField& words) {
    PutBytes(word(text), record::FirstWordAt(words), record::WordWidth);
    PutBytes(word(text), record::SecondWordAt(words), record::WordWidth);
}

}  // namespace

// An index out of range gets row 0, so the reference is always valid.
const BaseBoxInfo& BaseBoxRow(int box) { return Rows[box < 0 || box >= BaseBoxCount ? 0 : box]; }

// Label 17 is the experience heading, so the captions skip it: Gold (15) uses label 16, Current
// (16) uses label 18.
int BaseCaptionLabel(int box) { return box <= BoxGold ? box + 1 : box + 2; }

std::uint32_t YearsFromDays(std::uint32_t days) { return days / 365; }
// Only whole years survive a load and a save: 7,400 days show as 20 and go back as 7,300.
std::uint32_t DaysFromYears(const QString& years) { return FieldValue(years, LargestYears) * 365; }
std::uint32_t UnitsFromTenths(std::uint32_t tenths) { return tenths / 10; }
std::uint32_t TenthsFromUnits(const QString& units) { return FieldValue(units, LargestUnits) * 10; }

int ArmorClassFromByte(int byte) { return byte > 127 ? byte - 256 : byte; }

int ArmorClassByte(const QString& text) {
    double v = BoxNumber(text);
    // Limited while still a double, because converting one outside int's range is undefined. -10
    // is then stored as 246, which ArmorClassFromByte reads back as -10.
    if (v < -128) v = -128;
    if (v > 127) v = 127;
    const int n = static_cast<int>(v);
    return n < 0 ? 256 + n : n;
}

double ExperienceSum(const QString& current, const QString& increase) {
    const std::optional<double> a = ReadNumber(current);
    const std::optional<double> b = ReadNumber(increase);
    // HUGE_VAL is above every limit, so TotalWithinLimit refuses the sum without a separate error
    // path.
    if (!a || !b) return HUGE_VAL;
    return *a + *b;
}

bool TotalWithinLimit(double sum) { return sum <= TotalExperienceLimit; }

QString TotalLimitMessage() { return QStringLiteral("The upper limit for 'Total Experience Points' is 2 billion"); }

void LoadBaseTexts(QString (&texts)[BaseBoxCount]) {
    for (int i = 0; i < record::BaseStatistics.width; ++i)
        texts[i] = QString::number(GetByte(record::BaseStatistics.at(i)));
    texts[BoxLevel] = QString::number(number(record::Level));
    texts[BoxHitPoints] = QString::number(secondWord(record::HitPoints));
    texts[BoxCarry] = QString::number(UnitsFromTenths(number(record::CarryCapacity)));
    texts[BoxStamina] = QString::number(secondWord(record::Stamina));
    texts[BoxAge] = QString::number(YearsFromDays(number(record::AgeInDays)));
    texts[BoxLife] = QString::number(number(record::Life));
    texts[BoxArmorClass] = QString::number(ArmorClassFromByte(GetByte(record::NaturalArmorClass.offset)));
    texts[BoxGold] = QString::number(number(record::Gold));
    texts[BoxCurrent] = NumberText(number(record::Experience), true);
    texts[BoxIncrease] = NumberText(0, true);
    // Total starts equal to Current because Increase starts at 0. It is read from Current's text,
    // which must be filled first.
    texts[BoxTotal] = NumberText(BoxNumber(texts[BoxCurrent]));
}

void SaveBaseTexts(const QString (&texts)[BaseBoxCount]) {
    // The first boxes match the statistics bytes one to one, so the box number is also the offset
    // within the field.
    for (int i = 0; i < record::BaseStatistics.width; ++i)
        PutBytes(oneByte(static_cast<int>(FieldValue(texts[i], 255))), record::BaseStatistics.at(i), 1);
    put(word(texts[BoxLevel]), record::Level);
    putBothWords(texts[BoxHitPoints], record::HitPoints);
    put(MakeBytes(TenthsFromUnits(texts[BoxCarry]), record::CarryCapacity.width), record::CarryCapacity);
    putBothWords(texts[BoxStamina], record::Stamina);
    put(longWord(DaysFromYears(texts[BoxAge])), record::AgeInDays);
    put(word(texts[BoxLife]), record::Life);
    put(oneByte(ArmorClassByte(texts[BoxArmorClass])), record::NaturalArmorClass);
    put(longWord(FieldValue(texts[BoxGold], 0xFFFFFFFFu)), record::Gold);
    // Experience is taken from Total; Current and Increase are never read here, so Total has to be
    // up to date before the call.
    put(longWord(FieldValue(texts[BoxTotal], 0xFFFFFFFFu)), record::Experience);
}

}  // namespace qor

#pragma once
// The base statistics editor's fields: what a box shows of its record field
// and what Done writes back. Age is kept in days and shown in whole years,
// carrying capacity in tenths and shown in whole units, the natural armour
// class as a two's-complement byte.
#include <QString>
#include <cstdint>

namespace qor {

constexpr int BaseBoxCount = 19;
// Boxes with a meaning of their own.
enum BaseBox : int {
    BoxLevel = 8,
    BoxHitPoints = 9,
    BoxCarry = 10,
    BoxStamina = 11,
    BoxAge = 12,
    BoxLife = 13,
    BoxArmorClass = 14,
    BoxGold = 15,
    BoxCurrent = 16,
    BoxIncrease = 17,
    BoxTotal = 18,
};

struct BaseBoxInfo {
    const char* caption;  // Label1 index box + 1, or 18 to 20 for the experience rows
    int upper;            // indices into UpperLimits and LowerLimits; 0 for the
    int lower;            // boxes that are never typed into
};
const BaseBoxInfo& BaseBoxRow(int box);
// The label index of a box's caption.
int BaseCaptionLabel(int box);

std::uint32_t YearsFromDays(std::uint32_t days);
std::uint32_t DaysFromYears(const QString& years);
std::uint32_t UnitsFromTenths(std::uint32_t tenths);
std::uint32_t TenthsFromUnits(const QString& units);
int ArmorClassFromByte(int byte);
int ArmorClassByte(const QString& text);

// The total rule: Current + Increase may reach 2,000,000,000 and no more.
constexpr double TotalExperienceLimit = 2000000000.0;
// The sum of the two texts as numbers; a text beyond any number counts as
// past the limit.
double ExperienceSum(const QString& current, const QString& increase);
bool TotalWithinLimit(double sum);
QString TotalLimitMessage();

// Fills the 19 box texts from the chosen member's record.
void LoadBaseTexts(QString (&texts)[BaseBoxCount]);
// Writes the boxes back into the chosen member's record, every field.
void SaveBaseTexts(const QString (&texts)[BaseBoxCount]);

}  // namespace qor

#pragma once
// The numeric entry check of every typed number, and the number-reading rule.
#include <QString>
#include <optional>

namespace qor {

// Reads the leading number of a text: blanks, tabs and line feeds are ignored
// wherever they stand; an optional sign, digits, a decimal point with digits,
// an exponent (E or D, sign, digits); &H and &O read hexadecimal and octal.
// No number reads as 0. Empty optional: the number is beyond a double's range.
std::optional<double> ReadNumber(const QString& text);

// Upper limits by index 1 to 7, lower limits by index 1 to 3 (0 for another index).
long long UpperLimit(int index);
long long LowerLimit(int index);

extern bool EntryAccepted;
extern double ValueBeforeEdit;

struct CheckResult {
    QString text;  // what goes into the box
    bool refocus;  // whether the focus goes back to the box
};

// Checks a typed number against the limit pair; shows the message of a refused
// entry through platform::MsgBox and sets EntryAccepted.
CheckResult CheckNumber(double oldValue, const QString& text, int upperIndex, int lowerIndex);

}  // namespace qor

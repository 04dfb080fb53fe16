#pragma once
// Numbers of the editors' boxes on their way into a record field.
#include <QString>
#include <cstdint>

namespace qor {

// The number a box's text reads as (the rule of CheckNumber, whole number
// towards minus infinity); a text beyond a double's range reads as 0.
double BoxNumber(const QString& text);

// The box's number as an unsigned field value of at most `largest`. The
// limit pairs keep typed values inside the field; a value outside is held at
// the nearer end rather than wrapped.
std::uint32_t FieldValue(const QString& text, std::uint32_t largest);

// A number as plain decimal text; with one leading blank where a minus sign
// would stand when `signBlank` (the form of Current and Increase).
QString NumberText(double value, bool signBlank = false);

}  // namespace qor

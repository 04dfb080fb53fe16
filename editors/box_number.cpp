/*
 * Turns box texts into whole numbers, limits them to a field's range, and writes numbers back as
 * text.
 */
#include "editors/box_number.h"

#include <cmath>

#include "saved_game/check_number.h"

namespace qor {

double BoxNumber(const QString& text) {
    const std::optional<double> read = ReadNumber(text);
    return read ? std::floor(*read) : 0.0;
}

std::uint32_t FieldValue(const QString& text, std::uint32_t largest) {
    const double n = BoxNumber(text);
    // Written this way round so that NaN also gives 0, as do negative numbers.
    if (!(n > 0)) return 0;
    if (n >= static_cast<double>(largest)) return largest;
    return static_cast<std::uint32_t>(n);
}

QString NumberText(double value, bool signBlank) {
    QString text;
    // Below 1e15 a whole double converts to an integer exactly, which avoids an exponent in the
    // text.
    if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 1e15)
        text = QString::number(static_cast<long long>(value));
    else
        text = QString::number(value, 'g', 15).toUpper();
    if (signBlank && !text.startsWith(QLatin1Char('-'))) text.prepend(QLatin1Char(' '));
    return text;
}

}  // namespace qor

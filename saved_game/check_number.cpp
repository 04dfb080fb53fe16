#include "saved_game/check_number.h"

#include <QLocale>
#include <cmath>

#include "platform/messages.h"

namespace qor {

bool EntryAccepted = false;
double ValueBeforeEdit = 0;

namespace {

constexpr long long UpperLimits[] = {2000000000, 32767, 32766, 3276, 255, 250, 127};
constexpr long long LowerLimits[] = {1, 0, -128};

// Digits in threes with the user's thousands separator, whatever grouping
// the locale itself would use.
QString grouped(long long value) {
    const QString digits = QString::number(value < 0 ? -value : value);
    const QString separator = QLocale().groupSeparator();
    QString text;
    for (int i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) text += separator;
        text += digits.at(i);
    }
    return value < 0 ? QLatin1Char('-') + text : text;
}

// The value a box held when it got the focus, as decimal text without blanks:
// whole numbers in plain digits, others with up to 15 significant digits.
QString valueText(double value) {
    if (!std::isfinite(value)) return QStringLiteral("0");
    if (value == std::floor(value) && std::fabs(value) < 1e15) return QString::number(static_cast<long long>(value));
    return QString::number(value, 'g', 15).toUpper();
}

}  // namespace

long long UpperLimit(int index) { return index >= 1 && index <= 7 ? UpperLimits[index - 1] : 0; }

long long LowerLimit(int index) { return index >= 1 && index <= 3 ? LowerLimits[index - 1] : 0; }

CheckResult CheckNumber(double oldValue, const QString& text, int upperIndex, int lowerIndex) {
    const std::optional<double> read = ReadNumber(text);
    if (!read) {
        platform::MsgBox(QStringLiteral("I can't handle that number - please try something a little more reasonable"),
                         platform::StyleExclamation);
        EntryAccepted = false;
        return {QString(), true};
    }
    // Down toward minus infinity: -0.5 is -1. The comparisons stay in double,
    // so a number far beyond any integer type is compared as it is.
    const double number = std::floor(*read);
    const long long upper = UpperLimit(upperIndex);
    const long long lower = LowerLimit(lowerIndex);

    EntryAccepted = true;
    if (number > static_cast<double>(upper)) {
        platform::MsgBox(QStringLiteral("The upper limit for this field is ") + grouped(upper),
                         platform::StyleInformation);
        EntryAccepted = false;
    } else if (number < static_cast<double>(lower)) {
        platform::MsgBox(QStringLiteral("The lower limit for this field is ") + QString::number(lower),
                         platform::StyleInformation);
        EntryAccepted = false;
    }
    if (!EntryAccepted) return {valueText(oldValue), true};
    // Inside the limits, so it fits a long long; -0 is shown as 0.
    return {QString::number(static_cast<long long>(number)), false};
}

}  // namespace qor

#include "shell/settings_choices.h"

namespace qor {

QuantityChoice QuantityChoiceOf(const QString& newItemQuantity) {
    if (newItemQuantity == QLatin1String("0")) return QuantityChoice::Unlimited;
    if (newItemQuantity == QLatin1String("250")) return QuantityChoice::TwoFifty;
    return QuantityChoice::Amount;
}

QString QuantityOfChoice(QuantityChoice choice, const QString& amountText) {
    switch (choice) {
    case QuantityChoice::TwoFifty: return QStringLiteral("250");
    case QuantityChoice::Unlimited: return QStringLiteral("0");
    case QuantityChoice::Amount: break;
    }
    return amountText;
}

// Only blanks are trimmed, as the path box is a one-line box: a tab inside
// the text is left for the file system to refuse.
QString CompletedGameDirectory(const QString& typed) {
    qsizetype first = 0;
    qsizetype last = typed.size();
    while (first < last && typed.at(first) == QLatin1Char(' ')) ++first;
    while (last > first && typed.at(last - 1) == QLatin1Char(' ')) --last;
    QString text = typed.mid(first, last - first);
    if (text.isEmpty()) return text;
    if (text.size() == 1) return text + QLatin1Char(':');
    if (text.size() == 2) return text.endsWith(QLatin1Char(':')) ? text : text + QLatin1Char(':');
    return text.endsWith(QLatin1Char('\\')) ? text : text + QLatin1Char('\\');
}

}  // namespace qor

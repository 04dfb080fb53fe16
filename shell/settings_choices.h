#pragma once
// The choices of the settings dialog as values: which quantity option a
// stored quantity selects, and the game directory a typed text becomes.
#include <QString>

namespace qor {

// Option1 of the settings dialog: 0 "&250", 1 "&Unlimited", 2 "Enter &Amount :".
enum class QuantityChoice { TwoFifty = 0, Unlimited = 1, Amount = 2 };

// The option that a stored NewItemQuantity selects, compared as exact text:
// "250" and "0" have their own options, every other text is an amount.
QuantityChoice QuantityChoiceOf(const QString& newItemQuantity);

// What Done makes of the selected option and the amount box's text.
QString QuantityOfChoice(QuantityChoice choice, const QString& amountText);

// A typed game directory, trimmed and completed: one character gets ":"
// (a drive letter), two get ":" unless they end in one, longer texts get
// "\" unless they end in one. An empty or all-blank text stays empty.
QString CompletedGameDirectory(const QString& typed);

}  // namespace qor

/*
 * Turns the quantity setting's text into a whole number from 0 to 250.
 */
#include "items/slot_quantity.h"

#include <cmath>

#include "saved_game/check_number.h"

namespace qor {

int QuantityByte(const QString& newItemQuantity) {
    constexpr int Largest = 250;
    const std::optional<double> value = ReadNumber(newItemQuantity);
    // NaN fails both comparisons below and would reach lround.
    if (!value || std::isnan(*value)) return Largest;
    if (*value <= 0) return 0;
    if (*value >= Largest) return Largest;
    return static_cast<int>(std::lround(*value));
}

}  // namespace qor

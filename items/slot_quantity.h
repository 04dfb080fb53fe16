#pragma once
// Byte 6 (Quantity) of a slot written by the item editor comes from the
// NewItemQuantity setting, which the settings dialog keeps within 0 to 250.
// A stored setting outside that range is held at the nearer end; a fraction
// is rounded to the nearest whole number; a text whose number is too large
// to read at all gives the default 250.
#include <QString>

namespace qor {
int QuantityByte(const QString& newItemQuantity);
}

/*
 * Converts a slot between its 12 bytes and 36 digits, and cuts table entries into digits and name.
 * Digits are read through DigitGroupValue, whose -1 lets callers turn malformed text away.
 */
#include "items/item_slot.h"

namespace qor {

int DigitGroupValue(const QString& digits, int k) {
    if (k < 0 || k >= ItemSlotSize || digits.size() < 3 * k + 3) return -1;
    int value = 0;
    for (int i = 3 * k; i < 3 * k + 3; ++i) {
        const QChar c = digits.at(i);
        // Comparing with '0' and '9' shuts out the digits of other scripts, for which subtracting
        // '0' would give a wrong value.
        if (c < QLatin1Char('0') || c > QLatin1Char('9')) return -1;
        value = value * 10 + (c.unicode() - '0');
    }
    return value <= 255 ? value : -1;
}

bool IsItemDigits(const QString& digits) {
    for (int k = 0; k < ItemSlotSize; ++k) {
        if (DigitGroupValue(digits, k) < 0) return false;
    }
    return true;
}

int ItemNumber(const QString& digits) {
    const int low = DigitGroupValue(digits, record::slot::ItemNumber.at(0));
    const int high = DigitGroupValue(digits, record::slot::ItemNumber.at(1));
    // Must come before the sum: -1 + 256 * 2 would pass for item 511. Good digits "058002" give 58
    // + 512 = 570.
    if (low < 0 || high < 0) return 0;
    return low + 256 * high;
}

int ItemGroup(const QString& digits) { return DigitGroupValue(digits, record::slot::ItemGroup.offset); }

int ItemSubGroup(const QString& digits) { return DigitGroupValue(digits, record::slot::ItemSubGroup.offset); }

QString ItemDigits(const QString& entry) { return entry.left(ItemDigitsLength); }

QString ItemName(const QString& entry) {
    return entry.mid(ItemDigitsLength, ItemNameLength).leftJustified(ItemNameLength, QLatin1Char(' '), true);
}

QByteArray DigitsToSlotBytes(const QString& digits) {
    if (!IsItemDigits(digits)) return QByteArray();
    QByteArray slot(ItemSlotSize, '\0');
    for (int k = 0; k < ItemSlotSize; ++k) slot[k] = static_cast<char>(DigitGroupValue(digits, k));
    return slot;
}

QString SlotBytesToDigits(const QByteArray& slot) {
    if (slot.size() != ItemSlotSize) return QString();
    QString digits;
    digits.reserve(ItemDigitsLength);
    for (int k = 0; k < ItemSlotSize; ++k) {
        // Without the unsigned cast, 200 could read as -56 and spoil its three-digit group.
        const int value = static_cast<unsigned char>(slot.at(k));
        digits += QString::number(value).rightJustified(3, QLatin1Char('0'));
    }
    return digits;
}

}  // namespace qor

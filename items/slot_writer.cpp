/*
 * Walks the slot tags once, turning each digit tag into slot bytes with the quantity patched in,
 * then unequips that slot if asked.
 */
#include "items/slot_writer.h"

#include "items/item_slot.h"
#include "saved_game/field_codec.h"

namespace qor {

bool IsReplacedSlotTag(const QString& slotTag) { return slotTag.size() == ItemDigitsLength && IsItemDigits(slotTag); }

void WriteReplacedSlots(const std::array<QString, record::InventorySlotCount>& slotTags, int quantity,
                        bool keepEquipped) {
    for (int i = 0; i < record::InventorySlotCount; ++i) {
        // A short ItemNumber tag fails the length test, so its slot stays untouched.
        if (!IsReplacedSlotTag(slotTags[i])) continue;
        QByteArray bytes = DigitsToSlotBytes(slotTags[i]);
        bytes[record::slot::Quantity.offset] = static_cast<char>(quantity);
        const RecordField slot = record::InventorySlot(i);
        PutBytes(bytes, slot.offset, slot.width);
        if (i >= EquippableSlotCount || keepEquipped) continue;
        for (int j = 0; j < record::EquipTable.width; ++j) {
            const int entry = record::EquipTable.at(j);
            // With slot 3 replaced, entries equal to 3 become NotEquipped.
            if (GetByte(entry) == i) PutBytes(MakeBytes(record::NotEquipped, 1), entry, 1);
        }
    }
}

}  // namespace qor

#pragma once
// How the item editor's Done writes the inventory back into the chosen
// member's record: only the slots that received an item during the visit,
// each whole from the item's ItemDigits with the NewItemQuantity setting as
// its Quantity, and, unless new items are kept equipped, every EquipTable
// entry that names a replaced slot 0 to 7 set to "not equipped".
#include <QString>
#include <array>

#include "saved_game/character_record.h"

namespace qor {

// Slots 0 to 7 are the ones the EquipTable can name.
constexpr int EquippableSlotCount = 8;

// A slot's tag as the item editor keeps it: the stored ItemNumber in
// decimal while the slot is as loaded, the 36 ItemDigits of the item placed
// into it once it is replaced. Only a tag of valid ItemDigits is written.
bool IsReplacedSlotTag(const QString& slotTag);

// Writes every replaced slot through the field codec, in slot order, with
// `quantity` (0 to 255) as its Quantity byte; with keepEquipped false, also
// clears the equipment entries that name a replaced slot 0 to 7. Slots not
// replaced, and every other byte of the record, stay as they are.
void WriteReplacedSlots(const std::array<QString, record::InventorySlotCount>& slotTags, int quantity,
                        bool keepEquipped);

}  // namespace qor

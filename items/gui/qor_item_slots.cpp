// The item editor's slots and the record: reading them at Load, writing the
// replaced ones at Done.
#include "items/gui/item_slots_panel.h"
#include "items/gui/qor_item.h"
#include "items/item_slot.h"
#include "items/item_table.h"
#include "items/slot_quantity.h"
#include "items/slot_writer.h"
#include "items/gui/qor_item.h"
#include "platform/gui/bitmaps.h"
#include "platform/gui/controls/option_button.h"
#include "platform/messages.h"
#include "saved_game/character_record.h"
#include "saved_game/field_codec.h"
#include "saved_game/saved_game_image.h"
#include "settings/settings_values.h"

namespace record = qor::record;

namespace {

// Whether the chosen member's record holds the whole slot. Reading past the
// image would give zeros that look like an empty slot.
bool slotInImage(int slot) {
    const qint64 last = qint64(qor::PartyStart) + qor::CharacterOffset + record::InventorySlot(slot).end() - 1;
    return qor::PartyStart >= 1 && last <= qor::SavedGameImage.size();
}

}  // namespace

QString Qor_item::AddAmpersand(const QString& cTempString) {
    const int at = cTempString.indexOf(QLatin1Char('&'));
    if (at < 0) return cTempString;
    return cTempString.left(at + 1) + QLatin1Char('&') + cTempString.mid(at + 1);
}

void Qor_item::LoadItems() {
    int first = SlotCount;
    for (int i = 0; i < SlotCount; ++i) {
        if (!slotInImage(i)) {
            // The rows read so far keep what they show; the rest stay empty
            // with an empty SlotTag, which Done leaves alone. No slot is
            // selected and the option buttons and icons stay hidden; a click
            // on a row's name still chooses that slot for a placing.
            platform::MsgBox(QStringLiteral("Item # ") + QString::number(i + 1) +
                                 QStringLiteral(" is invalid.  Unable to process the rest of this characters item's."),
                             platform::StyleExclamation);
            return;
        }
        const qor::RecordField number = record::InventorySlotField(i, record::slot::ItemNumber);
        const int n = static_cast<int>(qor::GetNumber(number.offset, number.width));
        slots_->setStoredNumber(i, n);
        const int sub = qor::GetByte(record::InventorySlotField(i, record::slot::ItemSubGroup).offset);
        if (n >= 1 && n <= qor::ItemCount) {
            slots_->showItem(i, AddAmpersand(qor::ItemName(qor::ItemTable[n])), sub);
        } else if (first == SlotCount) {
            first = i;
        }
    }
    if (first == SlotCount) first = 0;
    slots_->select(first);
    slots_->showRows();
}

void Qor_item::SaveItems() {
    qor::WriteReplacedSlots(slots_->slotTags(), qor::QuantityByte(qor::NewItemQuantity), qor::KeepEquipped);
}

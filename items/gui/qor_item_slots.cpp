// The item editor's twenty slot rows: reading them from the chosen member's
// record, placing a picked item, and writing the replaced slots back.
#include <QLabel>

#include "items/item_picture.h"
#include "items/item_slot.h"
#include "items/item_table.h"
#include "items/slot_quantity.h"
#include "items/slot_writer.h"
#include "items/gui/qor_item.h"
#include "platform/gui/bitmaps.h"
#include "platform/gui/option_button.h"
#include "platform/messages.h"
#include "saved_game/character_record.h"
#include "saved_game/field_codec.h"
#include "saved_game/saved_game_image.h"
#include "settings/settings_values.h"

namespace {

// Whether the chosen member's record holds the whole slot. Reading past the
// image would give zeros that look like an empty slot.
bool slotInImage(int slot) {
    const qint64 last = qint64(qor::PartyStart) + qor::CharacterOffset + qor::record::InventorySlot(slot).end() - 1;
    return qor::PartyStart >= 1 && last <= qor::SavedGameImage.size();
}

}  // namespace

QString Qor_item::AddAmpersand(const QString& cTempString) {
    const int at = cTempString.indexOf(QLatin1Char('&'));
    if (at < 0) return cTempString;
    return cTempString.left(at + 1) + QLatin1Char('&') + cTempString.mid(at + 1);
}

void Qor_item::ShowSlotPicture(int slot, const QString& path) {
    // A file that is not a picture shows as no picture.
    const QPixmap picture = path.isEmpty() ? QPixmap() : platform::LoadPictureFile(path);
    if (picture.isNull()) {
        ItemIcon[slot]->clear();
    } else {
        ItemIcon[slot]->setPixmap(picture);
    }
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
        const qor::RecordField number = qor::record::InventorySlotField(i, qor::record::slot::ItemNumber);
        const int n = static_cast<int>(qor::GetNumber(number.offset, number.width));
        SlotTag[i] = QString::number(n);
        const int sub = qor::GetByte(qor::record::InventorySlotField(i, qor::record::slot::ItemSubGroup).offset);
        if (n >= 1 && n <= qor::ItemCount) {
            ItemText[i]->setText(AddAmpersand(qor::ItemName(qor::ItemTable[n])));
            LastPicturePath = qor::FindItemPicture(sub);
            ShowSlotPicture(i, LastPicturePath);
        } else if (first == SlotCount) {
            first = i;
        }
    }
    if (first == SlotCount) first = 0;
    Item[first]->select();
    for (int i = 0; i < SlotCount; ++i) {
        Item[i]->show();
        ItemIcon[i]->show();
        ItemText[i]->show();
    }
}

void Qor_item::PlaceItem(const QString& text, const QString& itemDigits) {
    const int slot = SelectedSlot;
    ItemText[slot]->setText(AddAmpersand(text));
    SlotTag[slot] = itemDigits;
    LastPicturePath = qor::FindItemPicture(qor::ItemSubGroup(itemDigits));
    ShowSlotPicture(slot, LastPicturePath);
    ItemIcon[slot]->show();
}

void Qor_item::SaveItems() {
    qor::WriteReplacedSlots(SlotTag, qor::QuantityByte(qor::NewItemQuantity), qor::KeepEquipped);
}

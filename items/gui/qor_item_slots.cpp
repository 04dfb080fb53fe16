// The item editor's twenty slot rows: reading them from the chosen member's
// record, placing a picked item, and writing the replaced slots back.
#include <QLabel>

#include "items/slot_quantity.h"
#include "items/item_picture.h"
#include "items/item_slot.h"
#include "items/item_table.h"
#include "items/gui/qor_item.h"
#include "platform/gui/bitmaps.h"
#include "platform/gui/controls/option_button.h"
#include "platform/messages.h"
#include "saved_game/field_codec.h"
#include "saved_game/saved_game_image.h"
#include "settings/settings_values.h"

namespace {

constexpr int InventoryOffset = 64;
constexpr int SubGroupInSlot = 5;
constexpr int QuantityInSlot = 6;
constexpr int EquipTableFirst = 340;
constexpr int EquipTableLast = 347;
constexpr int EquippableSlots = 8;   // slots 0 to 7 can be equipped
constexpr int NotEquipped = 255;

int slotOffset(int slot) { return InventoryOffset + qor::ItemSlotSize * slot; }

// Whether the chosen member's record holds the whole slot. Reading past the
// image would give zeros that look like an empty slot.
bool slotInImage(int slot) {
    const qint64 last = qint64(qor::PartyStart) + qor::CharacterOffset + slotOffset(slot) + qor::ItemSlotSize - 1;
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
        const int n = static_cast<int>(qor::GetNumber(slotOffset(i), 2));
        SlotTag[i] = QString::number(n);
        const int sub = qor::GetByte(slotOffset(i) + SubGroupInSlot);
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
    const int quantity = qor::QuantityByte(qor::NewItemQuantity);
    for (int i = 0; i < SlotCount; ++i) {
        // A slot still holding its stored number was not replaced.
        if (SlotTag[i].size() != qor::ItemDigitsLength) continue;
        QByteArray bytes = qor::DigitsToSlotBytes(SlotTag[i]);
        if (bytes.size() != qor::ItemSlotSize) continue;
        bytes[QuantityInSlot] = static_cast<char>(quantity);
        qor::PutBytes(bytes, slotOffset(i), qor::ItemSlotSize);
        if (i < EquippableSlots && !qor::KeepEquipped) {
            for (int j = EquipTableFirst; j <= EquipTableLast; ++j) {
                if (qor::GetByte(j) == i) qor::PutBytes(qor::MakeBytes(NotEquipped, 1), j, 1);
            }
        }
    }
}

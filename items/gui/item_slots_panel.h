#pragma once
// The item editor's twenty slot rows, right of the picker. Row i shows slot
// i of the chosen member's inventory: its item's picture (ItemIcon), an
// option button without caption that selects the slot (Item) and the item's
// name (ItemText). The panel keeps each slot's SlotTag (the stored ItemNumber
// while the slot is as loaded, the placed item's ItemDigits once it is
// replaced) and the slot a placing goes to (SelectedSlot).
//
// The controls are the form's own children, so that the rows keep the form's
// coordinates, focus order and mouse rules.
#include <QObject>
#include <QString>
#include <array>

#include "saved_game/character_record.h"

class QLabel;
class QWidget;

namespace platform {
class OptionButton;
}

namespace qor {

namespace item_editor_layout {
struct Coords;
}

class ItemSlotsPanel : public QObject {
    Q_OBJECT
public:
    static constexpr int SlotCount = record::InventorySlotCount;
    using SlotTags = std::array<QString, SlotCount>;

    // The rows on `form`, their captions "Empty Slot", the option buttons and
    // icons hidden until showRows().
    explicit ItemSlotsPanel(QWidget* form);

    platform::OptionButton* option(int slot) const { return options_[slot]; }
    QLabel* icon(int slot) const { return icons_[slot]; }
    QLabel* caption(int slot) const { return captions_[slot]; }

    int selectedSlot() const { return selectedSlot_; }
    const QString& slotTag(int slot) const { return tags_[slot]; }
    const SlotTags& slotTags() const { return tags_; }
    // The picture file found last for a slot's icon.
    const QString& lastPicturePath() const { return lastPicturePath_; }

    void layOut(const item_editor_layout::Coords& coords);

    // A slot as the record holds it: its tag the stored ItemNumber.
    void setStoredNumber(int slot, int itemNumber);
    // A slot's caption (ampersands already doubled) and the picture of its
    // number, or no picture when there is no such file or it is no picture.
    void showItem(int slot, const QString& caption, int pictureNumber);
    // Placing: the caption and the item's digits into the selected slot,
    // whose icon shows from then on.
    void place(const QString& caption, const QString& itemDigits);

    // Selects a slot's option button, which raises its Click and so makes
    // it the selected slot.
    void select(int slot);
    // Every row's option button, icon and caption visible.
    void showRows();

Q_SIGNALS:
    // The mouse moved over a slot's icon (the information frame goes).
    void iconHovered();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void clickRow(int slot);
    void showPicture(int slot, const QString& path);

    std::array<platform::OptionButton*, SlotCount> options_{};
    std::array<QLabel*, SlotCount> icons_{};
    std::array<QLabel*, SlotCount> captions_{};
    SlotTags tags_;
    int selectedSlot_ = 0;
    QString lastPicturePath_;
};

}  // namespace qor

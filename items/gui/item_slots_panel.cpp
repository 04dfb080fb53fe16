/*
 * Runs the slot rows, each a picture, an option button and a caption, with the item's number or
 * digits kept as text beside them. The controls start hidden or empty, layOut() positions them and
 * showRows() reveals them. A button's Click records the selected slot, and place() later writes
 * into that slot. Mouse events on pictures and captions pass through eventFilter(), which turns a
 * click into a selection of the row's button.
 */
#include "items/gui/item_slots_panel.h"

#include <QLabel>
#include <QMouseEvent>

#include "items/item_editor_layout.h"
#include "items/item_picture.h"
#include "items/item_slot.h"
#include "platform/gui/bitmaps.h"
#include "platform/gui/controls/option_button.h"

namespace layout = qor::item_editor_layout;

namespace qor {

ItemSlotsPanel::ItemSlotsPanel(QWidget* form) {
    for (int i = 0; i < SlotCount; ++i) {
        icons_[i] = new QLabel(form);
        icons_[i]->setScaledContents(true);
        // Without tracking, a label gets mouse moves only while a button is held, and
        // iconHovered() would miss plain hovering.
        icons_[i]->setMouseTracking(true);
        icons_[i]->hide();
        icons_[i]->installEventFilter(this);

        options_[i] = new platform::OptionButton(QString(), form);
        options_[i]->resize(layout::SlotOptionSize, layout::SlotOptionSize);
        options_[i]->hide();
        connect(options_[i], &platform::OptionButton::Click, this, [this, i] { selectedSlot_ = i; });

        captions_[i] = new QLabel(QStringLiteral("Empty Slot"), form);
        // The buddy makes "&" an access key to the slot, and "&&" one "&".
        captions_[i]->setBuddy(options_[i]);
        captions_[i]->installEventFilter(this);
    }
}

void ItemSlotsPanel::layOut(const layout::Coords& coords) {
    for (int i = 0; i < SlotCount; ++i) {
        icons_[i]->setGeometry(coords.slots[i].icon);
        options_[i]->move(coords.slots[i].option);
        captions_[i]->setGeometry(coords.slots[i].text);
    }
}

// Stores plain decimal text without padding, so 7 becomes "7"; place() stores the digits just as
// it receives them.
void ItemSlotsPanel::setStoredNumber(int slot, int itemNumber) { tags_[slot] = QString::number(itemNumber); }

// Leaves the stored number and the row's visibility alone; setStoredNumber() and showRows() handle
// those.
void ItemSlotsPanel::showItem(int slot, const QString& caption, int pictureNumber) {
    captions_[slot]->setText(caption);
    lastPicturePath_ = FindItemPicture(pictureNumber);
    showPicture(slot, lastPicturePath_);
}

void ItemSlotsPanel::place(const QString& caption, const QString& itemDigits) {
    const int slot = selectedSlot_;
    captions_[slot]->setText(caption);
    tags_[slot] = itemDigits;
    lastPicturePath_ = FindItemPicture(ItemSubGroup(itemDigits));
    showPicture(slot, lastPicturePath_);
    // The picture label starts hidden, so a placed item shows its picture even before showRows()
    // has run.
    icons_[slot]->show();
}

void ItemSlotsPanel::showPicture(int slot, const QString& path) {
    // A file that is not a picture shows as no picture.
    const QPixmap picture = path.isEmpty() ? QPixmap() : platform::LoadPictureFile(path);
    if (picture.isNull()) {
        // Clearing keeps the previous item's picture from staying beside the new caption.
        icons_[slot]->clear();
    } else {
        icons_[slot]->setPixmap(picture);
    }
}

void ItemSlotsPanel::select(int slot) { options_[slot]->select(); }

void ItemSlotsPanel::showRows() {
    for (int i = 0; i < SlotCount; ++i) {
        options_[i]->show();
        icons_[i]->show();
        captions_[i]->show();
    }
}

// A click on a row's name or picture selects the row's slot: its option
// button takes the focus, which selects it. When the button cannot take
// the focus (the rows were not all read), the slot is chosen all the same.
void ItemSlotsPanel::clickRow(int slot) {
    if (!options_[slot]->setFocusByCode()) options_[slot]->select();
}

bool ItemSlotsPanel::eventFilter(QObject* watched, QEvent* event) {
    int row = -1;
    bool icon = false;
    for (int i = 0; i < SlotCount && row < 0; ++i) {
        if (watched == captions_[i]) row = i;
        if (watched == icons_[i]) {
            row = i;
            icon = true;
        }
    }
    if (row < 0) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        if (icon) Q_EMIT iconHovered();
        // Moves over a caption are consumed too, but without a signal.
        return true;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        // Qt sends the release to the label that took the press, even when the pointer has left
        // it, so releasing outside cancels the click.
        if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint())) clickRow(row);
        return true;
    }
    case QEvent::MouseButtonPress:
    // Consumed here so that a press on a row does not travel on to the form.
    case QEvent::MouseButtonDblClick: return true;
    default: return QObject::eventFilter(watched, event);
    }
}

}  // namespace qor

// The "Item Information" frame of the item editor: filling it for a picked
// item, and hiding it again as the mouse moves away.
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

#include "items/gui/item_editor_layout.h"
#include "items/item_description.h"
#include "items/gui/qor_item.h"
#include "platform/gui/bitmaps.h"
#include "platform/gui/controls/option_button.h"
#include "platform/gui/controls/tree_view.h"

namespace layout = qor::item_editor_layout;

namespace {
// A move this far, or farther, from the press hides the frame.
constexpr int HideDistance = 100;
}  // namespace

void Qor_item::ClickShowInfo(int nGroup, int nSubGroup, int nItemNumber) {
    const qor::ItemInformation info = qor::GatherItemInformation(nGroup, nSubGroup, nItemNumber);
    // A picture file that cannot be read as a picture shows no picture.
    const QPixmap picture = info.picturePath.isEmpty() ? QPixmap() : platform::LoadPictureFile(info.picturePath);
    // The frame may take the picker's whole height: it grows down from its
    // design place to the picker's bottom, then up towards the picker's top;
    // a text taller than even that scrolls.
    const int roomTop = layout::PickerTop;
    const int roomBottom = ItemList->geometry().bottom();
    const int room = roomBottom - roomTop + 1;
    int textTop = layout::LabelRect.top();
    if (picture.isNull()) {
        ItemPicture->hide();
    } else {
        ItemPicture->setPixmap(picture);
        ItemPicture->adjustSize();
        ItemPicture->show();
        // A picture taller than the design space pushes the text down.
        textTop = qMax(textTop, ItemPicture->geometry().bottom() + layout::LabelGap);
    }
    // Under a very tall picture the text keeps room for a few lines.
    textTop = qMin(textTop, room - layout::LabelGap - layout::LabelMinimumHeight);
    ItemLabel->setText(info.displayText());
    const int width = layout::LabelRect.width();
    const int border = 2 * ItemLabelArea->frameWidth();
    // The box ends below the last line rather than leave an empty yellow
    // field under a short description.
    const int needed = qMax(layout::LabelMinimumHeight, ItemLabel->heightForWidth(width - border) + border);
    const int frameHeight = qMin(textTop + needed + layout::LabelGap, room);
    const int frameTop = qMax(roomTop, qMin(layout::FrameRect.top(), roomBottom + 1 - frameHeight));
    ItemLabelArea->setGeometry(layout::LabelRect.left(), textTop, width, frameHeight - layout::LabelGap - textTop);
    ItemLabelArea->verticalScrollBar()->setValue(0);
    ItemFrame->setGeometry(layout::FrameRect.left(), frameTop, layout::FrameRect.width(), frameHeight);
    ItemFrame->show();
    ItemFrame->raise();
    Unusable->setVisible(info.unusable);
    Cursed->setVisible(info.cursed);
}

void Qor_item::HideInfoOnMove(int y) {
    if (qAbs(y - PressY) >= HideDistance) ItemFrame->hide();
}

void Qor_item::mousePressEvent(QMouseEvent* event) {
    PressY = qRound(event->position().y());
    QorForm::mousePressEvent(event);
}

void Qor_item::mouseMoveEvent(QMouseEvent* event) {
    if (ItemFrame->isVisible()) ItemFrame->hide();
    QorForm::mouseMoveEvent(event);
}

void Qor_item::mouseReleaseEvent(QMouseEvent* event) {
    ItemFrame->hide();
    QorForm::mouseReleaseEvent(event);
}

// A click on a row's name or picture selects the row's slot: its option
// button takes the focus, which selects it. When the button cannot take
// the focus (the rows were not all read), the slot is chosen all the same.
void Qor_item::SlotRow_Click(int index) {
    if (!Item[index]->setFocusByCode()) Item[index]->select();
}

bool Qor_item::eventFilter(QObject* watched, QEvent* event) {
    int row = -1;
    bool icon = false;
    for (int i = 0; i < SlotCount && row < 0; ++i) {
        if (watched == ItemText[i]) row = i;
        if (watched == ItemIcon[i]) {
            row = i;
            icon = true;
        }
    }
    if (row < 0) return QorForm::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        if (icon) ItemFrame->hide();
        return true;
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        auto* widget = static_cast<QWidget*>(watched);
        if (mouse->button() == Qt::LeftButton && widget->rect().contains(mouse->position().toPoint()))
            SlotRow_Click(row);
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return QorForm::eventFilter(watched, event);
    }
}

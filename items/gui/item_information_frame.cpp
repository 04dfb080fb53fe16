#include "items/gui/item_information_frame.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>

#include "items/item_description.h"
#include "items/item_editor_layout.h"
#include "platform/gui/bitmaps.h"
#include "platform/gui/controls/frame_caption.h"

namespace layout = qor::item_editor_layout;

namespace qor {

ItemInformationFrame::ItemInformationFrame(QWidget* form) {
    frame_ = new QGroupBox(QStringLiteral("Item Information"), form);
    platform::IndentFrameCaption(frame_);
    frame_->setGeometry(layout::FrameRect);
    frame_->setAutoFillBackground(true);
    frame_->hide();

    picture_ = new QLabel(frame_);
    picture_->move(layout::PictureLeft, layout::PictureTop);

    const QColor red(255, 0, 0);
    for (auto [label, text, top] :
         {std::tuple{&unusable_, "Unusable", layout::UnusableTop}, std::tuple{&cursed_, "Cursed", layout::CursedTop}}) {
        *label = new QLabel(QString::fromLatin1(text), frame_);
        QPalette pal = (*label)->palette();
        pal.setColor(QPalette::WindowText, red);
        (*label)->setPalette(pal);
        QFont bold = (*label)->font();
        bold.setBold(true);
        (*label)->setFont(bold);
        (*label)->move(layout::MarksLeft, top);
        (*label)->adjustSize();
        (*label)->hide();
    }

    // The description stands in a pale yellow box; a text taller than the
    // room the frame can take scrolls there.
    labelArea_ = new QScrollArea(frame_);
    labelArea_->setFrameShape(QFrame::Box);
    labelArea_->setLineWidth(1);
    labelArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    labelArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    labelArea_->setWidgetResizable(true);
    QPalette pal = labelArea_->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 192));
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::Base, QColor(255, 255, 192));
    labelArea_->setPalette(pal);
    labelArea_->viewport()->setAutoFillBackground(true);
    labelArea_->viewport()->setPalette(pal);

    label_ = new QLabel;
    label_->setTextFormat(Qt::PlainText);
    label_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label_->setWordWrap(true);
    label_->setMargin(3);
    label_->setAutoFillBackground(true);
    label_->setPalette(pal);
    labelArea_->setWidget(label_);
    labelArea_->setGeometry(layout::LabelRect);
}

void ItemInformationFrame::showItem(const ItemInformation& info, int roomBottom) {
    // A picture file that cannot be read as a picture shows no picture.
    const QPixmap picture = info.picturePath.isEmpty() ? QPixmap() : platform::LoadPictureFile(info.picturePath);
    // A text taller than the whole room scrolls.
    const int roomTop = layout::PickerTop;
    const int room = roomBottom - roomTop + 1;
    int textTop = layout::LabelRect.top();
    if (picture.isNull()) {
        picture_->hide();
    } else {
        picture_->setPixmap(picture);
        picture_->adjustSize();
        picture_->show();
        // A picture taller than the design space pushes the text down.
        textTop = qMax(textTop, picture_->geometry().bottom() + layout::LabelGap);
    }
    // Under a very tall picture the text keeps room for a few lines.
    textTop = qMin(textTop, room - layout::LabelGap - layout::LabelMinimumHeight);
    label_->setText(info.displayText());
    const int width = layout::LabelRect.width();
    const int border = 2 * labelArea_->frameWidth();
    // The box ends below the last line rather than leave an empty yellow
    // field under a short description.
    const int needed = qMax(layout::LabelMinimumHeight, label_->heightForWidth(width - border) + border);
    const int frameHeight = qMin(textTop + needed + layout::LabelGap, room);
    const int frameTop = qMax(roomTop, qMin(layout::FrameRect.top(), roomBottom + 1 - frameHeight));
    labelArea_->setGeometry(layout::LabelRect.left(), textTop, width, frameHeight - layout::LabelGap - textTop);
    labelArea_->verticalScrollBar()->setValue(0);
    frame_->setGeometry(layout::FrameRect.left(), frameTop, layout::FrameRect.width(), frameHeight);
    frame_->show();
    frame_->raise();
    unusable_->setVisible(info.unusable);
    cursed_->setVisible(info.cursed);
}

void ItemInformationFrame::hideFrame() { frame_->hide(); }

void ItemInformationFrame::hideIfMovedAway(int y) {
    if (qAbs(y - pressY_) >= HideDistance) frame_->hide();
}

}  // namespace qor

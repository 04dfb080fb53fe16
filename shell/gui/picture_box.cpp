#include "shell/gui/picture_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace qor {

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicture(const QPixmap& picture) {
    picture_ = picture;
    scaled_ = QPixmap();
    if (!stretch_ && !picture_.isNull()) resize(picture_.deviceIndependentSize().toSize());
    update();
}

void PictureBox::setStretch(bool on) {
    stretch_ = on;
    if (!stretch_ && !picture_.isNull()) resize(picture_.deviceIndependentSize().toSize());
    update();
}

void PictureBox::setBorder(bool on) {
    border_ = on;
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!picture_.isNull()) {
        if (stretch_)
            p.drawPixmap(0, 0, stretched());
        else
            p.drawPixmap(0, 0, picture_);
    }
    // The highlight of the chosen one: a gilt line inside a dark one, so
    // that it shows on light and dark pictures alike.
    if (border_) {
        p.setBrush(Qt::NoBrush);
        QPen outer(Qt::black, 1);
        outer.setJoinStyle(Qt::MiterJoin);
        p.setPen(outer);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
        QPen inner(QColor(255, 214, 64), 3);
        inner.setJoinStyle(Qt::MiterJoin);
        p.setPen(inner);
        p.drawRect(QRectF(rect()).adjusted(2.5, 2.5, -2.5, -2.5));
    }
}

// The picture drawn to the control's size once, as a paint would draw it,
// and drawn again only when the picture or the size changes.
const QPixmap& PictureBox::stretched() {
    if (size().isEmpty()) {
        scaled_ = QPixmap();
        return scaled_;
    }
    // A picture of the control's size is drawn as it is.
    if (picture_.deviceIndependentSize().toSize() == size()) return picture_;
    const qreal ratio = devicePixelRatioF();
    if (scaled_.isNull() || scaled_.deviceIndependentSize().toSize() != size() || scaled_.devicePixelRatio() != ratio) {
        scaled_ = QPixmap(size() * ratio);
        scaled_.setDevicePixelRatio(ratio);
        if (picture_.hasAlphaChannel()) scaled_.fill(Qt::transparent);
        QPainter p(&scaled_);
        // Copied, not blended: every pixel of the control is the picture's.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.drawPixmap(QRect(QPoint(0, 0), size()), picture_);
    }
    return scaled_;
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) Q_EMIT clicked();
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) Q_EMIT doubleClicked();
}

}  // namespace qor

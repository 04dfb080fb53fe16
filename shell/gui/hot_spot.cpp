#include "shell/gui/hot_spot.h"

#include <QMouseEvent>

namespace qor {

HotSpot::HotSpot(QWidget* parent) : QLabel(parent) {
    setMouseTracking(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void HotSpot::mouseMoveEvent(QMouseEvent* event) {
    event->accept();
    Q_EMIT moved();
}

void HotSpot::mousePressEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton) pressed_ = true;
}

// A click is a press and a release of the left button on the same spot.
void HotSpot::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    if (click) Q_EMIT clicked();
}

}  // namespace qor

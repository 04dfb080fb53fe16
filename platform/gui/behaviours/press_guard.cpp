#include "platform/gui/behaviours/press_guard.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

namespace platform {

PressGuard::PressGuard(QObject* parent, TurnedAway turnedAway, DoubleClicks doubleClicks)
    : QObject(parent), turnedAway_(std::move(turnedAway)), doubleClicks_(doubleClicks) {}

void PressGuard::guard(QWidget* control) { control->installEventFilter(this); }

bool PressGuard::stoppedOnTheWay(QWidget* control, int messagesBefore) const {
    return messages_ != messagesBefore || turnedAway_(control);
}

bool PressGuard::focusFirst(QWidget* control) {
    if (control->focusPolicy() == Qt::NoFocus || control->window()->focusWidget() == control) return true;
    const int before = messages_;
    control->setFocus(Qt::OtherFocusReason);
    return !stoppedOnTheWay(control, before);
}

bool PressGuard::eventFilter(QObject* watched, QEvent* event) {
    auto* control = qobject_cast<QWidget*>(watched);
    if (!control) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Shortcut:
        if (control->focusPolicy() != Qt::NoFocus && control->window()->focusWidget() != control) {
            // The box being left is checked inside setFocus.
            const int before = messages_;
            control->setFocus(Qt::ShortcutFocusReason);
            if (stoppedOnTheWay(control, before)) return true;
        }
        break;
    case QEvent::FocusIn:
        // A press gives the focus before it reaches the control, so the box
        // being left is checked between the two.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
            pressed_ = control;
            messagesAtPress_ = messages_;
        }
        break;
    case QEvent::MouseButtonDblClick:
        if (doubleClicks_ == DoubleClicks::Pass) break;
        [[fallthrough]];
    case QEvent::MouseButtonPress: {
        const bool stopped = pressed_ == control && stoppedOnTheWay(control, messagesAtPress_);
        pressed_ = nullptr;
        if (stopped) return true;
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace platform

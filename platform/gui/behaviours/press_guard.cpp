#include "platform/gui/behaviours/press_guard.h"

#include <QEvent>
#include <QFocusEvent>
#include <QWidget>

#include "platform/messages.h"

namespace platform {

namespace {

// Whether the focus, on its way to `control`, was sent elsewhere: it is
// neither there nor inside it (the tabs of a tab bar, say).
bool turnedAway(QWidget* control) {
    QWidget* focus = control->window()->focusWidget();
    return focus != control && !(focus && control->isAncestorOf(focus));
}

bool stoppedOnTheWay(QWidget* control, int messagesBefore) {
    return MessagesShown() != messagesBefore || turnedAway(control);
}

}  // namespace

PressGuard::PressGuard(QObject* parent, DoubleClicks doubleClicks) : QObject(parent), doubleClicks_(doubleClicks) {}

void PressGuard::guard(QWidget* control) { control->installEventFilter(this); }

bool PressGuard::focusFirst(QWidget* control) {
    if (control->focusPolicy() == Qt::NoFocus || control->window()->focusWidget() == control) return true;
    const int before = MessagesShown();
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
            const int before = MessagesShown();
            control->setFocus(Qt::ShortcutFocusReason);
            if (stoppedOnTheWay(control, before)) return true;
        }
        break;
    case QEvent::FocusIn:
        // A press gives the focus before it reaches the control, so the box
        // being left is checked between the two.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
            pressed_ = control;
            messagesAtPress_ = MessagesShown();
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
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace platform

#include "platform/gui/behaviours/button_keys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <QWidget>

namespace platform {

ButtonKeys::ButtonKeys(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

bool ButtonKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_ || event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    // A key that a control left unhandled comes on to its window: only an
    // Enter whose control is the focused push button presses it.
    auto* button = qobject_cast<QPushButton*>(window_->focusWidget());
    if (!button || !button->isEnabled() || !button->isVisible()) return false;
    if (!key->isAutoRepeat()) button->click();
    return true;
}

}  // namespace platform

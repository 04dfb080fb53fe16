/*
 * Filters the events of one window: showing it settles which buttons keep their access keys, and
 * an Enter that reaches it clicks the focused push button.
 */
#include "platform/gui/button_keys.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QPushButton>
#include <QSet>
#include <QWidget>

namespace platform {

ButtonKeys::ButtonKeys(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

bool ButtonKeys::eventFilter(QObject* watched, QEvent* event) {
    if (watched == window_ && event->type() == QEvent::Show) keepCommandButtonKeys();
    if (watched != window_ || event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter) return false;
    // Enter on the numeric pad carries KeypadModifier, so that one is let through; Shift, Ctrl or
    // Alt rules the press out.
    if (key->modifiers() & ~Qt::KeypadModifier) return false;
    // A key that a control left unhandled comes on to its window: only an
    // Enter whose control is the focused push button presses it.
    auto* button = qobject_cast<QPushButton*>(window_->focusWidget());
    if (!button || !button->isEnabled() || !button->isVisible()) return false;
    // A repeat is still consumed, only without a click.
    if (!key->isAutoRepeat()) button->click();
    return true;
}

// Collects the push buttons' keys first, then clears clashes, so the order of the children does
// not matter. With "&Cancel" on a push button, a check box "&Colour" loses Alt+C.
void ButtonKeys::keepCommandButtonKeys() {
    const QList<QAbstractButton*> buttons = window_->findChildren<QAbstractButton*>();
    QSet<QKeySequence> commandKeys;
    for (QAbstractButton* b : buttons) {
        if (!qobject_cast<QPushButton*>(b) || b->window() != window_) continue;
        const QKeySequence key = QKeySequence::mnemonic(b->text());
        if (!key.isEmpty()) commandKeys.insert(key);
    }
    if (commandKeys.isEmpty()) return;
    for (QAbstractButton* b : buttons) {
        if (qobject_cast<QPushButton*>(b) || b->window() != window_) continue;
        if (commandKeys.contains(b->shortcut())) b->setShortcut(QKeySequence());
    }
}

}  // namespace platform

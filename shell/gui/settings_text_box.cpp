#include "shell/gui/settings_text_box.h"

#include <QFocusEvent>

namespace qor {

SettingsTextBox::SettingsTextBox(QWidget* parent) : platform::TextBox(parent) {}

void SettingsTextBox::setBoxText(const QString& text) {
    setText(text);
    setCursorPosition(0);
}

void SettingsTextBox::selectToEnd() { end(true); }

void SettingsTextBox::focusInEvent(QFocusEvent* event) {
    // Entering by Tab keeps the caret where it was; the box's GotFocus
    // decides what is selected.
    const int caret = cursorPosition();
    platform::TextBox::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        deselect();
        setCursorPosition(caret);
    }
}

}  // namespace qor

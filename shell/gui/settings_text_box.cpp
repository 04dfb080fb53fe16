#include "shell/gui/settings_text_box.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace qor {

SettingsTextBox::SettingsTextBox(QWidget* parent) : QLineEdit(parent) {}

void SettingsTextBox::setBoxText(const QString& text) {
    setText(text);
    setCursorPosition(0);
}

void SettingsTextBox::selectToEnd() { end(true); }

void SettingsTextBox::selectWholeText() {
    home(false);
    end(true);
}

void SettingsTextBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        Q_EMIT enterPressed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SettingsTextBox::focusInEvent(QFocusEvent* event) {
    // Entering by Tab keeps the caret where it was; the box's GotFocus
    // decides what is selected.
    const int caret = cursorPosition();
    QLineEdit::focusInEvent(event);
    if (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason) {
        deselect();
        setCursorPosition(caret);
    }
    selectAfterPress_ = event->reason() == Qt::MouseFocusReason;
}

void SettingsTextBox::focusOutEvent(QFocusEvent* event) {
    selectAfterPress_ = false;
    QLineEdit::focusOutEvent(event);
}

void SettingsTextBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (selectAfterPress_) {
        selectAfterPress_ = false;
        selectToEnd();
    }
}

}  // namespace qor

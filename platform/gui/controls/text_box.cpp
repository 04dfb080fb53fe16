/*
 * Qt delivers the focus change before the press that caused it, so focusInEvent() sets a flag
 * which the following mousePressEvent() uses up.
 */
#include "platform/gui/controls/text_box.h"

#include <QFocusEvent>
#include <QKeyEvent>

namespace platform {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {}

void TextBox::selectWholeText() {
    home(false);
    end(true);
}

void TextBox::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // QLineEdit never sees Enter, so returnPressed() stays silent.
        event->accept();
        Q_EMIT enterPressed();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void TextBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    // Focus by Tab or code leaves this false, and a later click places the caret normally.
    selectAfterPress_ = event->reason() == Qt::MouseFocusReason;
}

void TextBox::focusOutEvent(QFocusEvent* event) {
    selectAfterPress_ = false;
    QLineEdit::focusOutEvent(event);
}

void TextBox::mousePressEvent(QMouseEvent* event) {
    QLineEdit::mousePressEvent(event);
    if (selectAfterPress_) {
        selectAfterPress_ = false;
        selectAfterFocusClick();
    }
}

}  // namespace platform

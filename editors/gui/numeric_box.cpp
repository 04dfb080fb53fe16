#include "editors/gui/numeric_box.h"

#include <QKeyEvent>

NumericBox::NumericBox(int index, QWidget* parent) : QLineEdit(parent), index_(index) {
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setText(QStringLiteral("0"));
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(9);
    setFont(f);
}

void NumericBox::selectWholeText() {
    home(false);
    end(true);
}

void NumericBox::keyPressEvent(QKeyEvent* event) {
    // Enter moves on. It is not typed into the box: a box that lost the
    // focus to Enter keeps the text it was checked with.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        Q_EMIT enterPressed(index_);
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void NumericBox::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    selectAfterPress_ = event->reason() == Qt::MouseFocusReason;
}

void NumericBox::focusOutEvent(QFocusEvent* event) {
    selectAfterPress_ = false;
    QLineEdit::focusOutEvent(event);
}

void NumericBox::mousePressEvent(QMouseEvent* event) {
    // A click that gives the box the focus would put the cursor where it
    // landed, undoing the selection of the whole text made on the way in.
    QLineEdit::mousePressEvent(event);
    if (selectAfterPress_) {
        selectAfterPress_ = false;
        selectWholeText();
    }
}

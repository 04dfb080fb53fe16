#include "editors/gui/numeric_box_array.h"

#include <QAbstractButton>
#include <QPushButton>

#include "editors/box_number.h"
#include "forms/gui/qor_form.h"
#include "platform/gui/behaviours.h"
#include "saved_game/check_number.h"

NumericBoxArray::NumericBoxArray(QorForm* form) : QObject(form), form_(form), presses_(form->pressGuard()) {
    Q_ASSERT_X(presses_, "NumericBoxArray", "an editor's window asks for PressesGiveFocusFirst");
}

void NumericBoxArray::setButtons(QAbstractButton* cancel, QAbstractButton* done) {
    cancel_ = cancel;
    done_ = done;
}

QPushButton* NumericBoxArray::addButton(const QString& caption, const QString& name, std::function<void()> onClick) {
    auto* button = new QPushButton(caption, form_);
    button->setObjectName(name);
    connect(button, &QPushButton::clicked, this,
            [this, button, onClick = std::move(onClick)] { clicked(button, onClick); });
    presses_->guard(button);
    return button;
}

void NumericBoxArray::clicked(QAbstractButton* button, const std::function<void()>& onClick) {
    // A screen reader's press clicks the button where it stands, with the
    // focus still in the box.
    if (!presses_->focusFirst(button)) return;
    if (button == done_ && !checkEntriesLeftUnchecked()) return;
    onClick();
}

NumericBox* NumericBoxArray::add(int upperIndex, int lowerIndex, QWidget* parent) {
    const int index = count();
    auto* b = new NumericBox(parent);
    boxes_.append(Box{b, upperIndex, lowerIndex, nullptr, nullptr});
    connect(b, &platform::TextBox::enterPressed, this, [this, index] {
        if (boxes_.at(index).enter)
            boxes_.at(index).enter();
        else
            moveOn(index);
    });
    // Typed, pasted or dropped text, also into a box without the focus.
    connect(b, &QLineEdit::textEdited, this, [this, index] { boxes_[index].unchecked = true; });
    connect(b, &QLineEdit::textChanged, this, [this, index] { textChanged(index); });
    form_->focusRule().onGotFocus(b, [this, index] { gotFocus(index); });
    form_->focusRule().onLostFocus(b, [this, index] {
        if (boxes_.at(index).lost)
            boxes_.at(index).lost();
        else
            standardLostFocus(index);
    });
    return b;
}

void NumericBoxArray::setEnterHandler(int index, std::function<void()> handler) {
    if (index >= 0 && index < count()) boxes_[index].enter = std::move(handler);
}

void NumericBoxArray::setLostFocusHandler(int index, std::function<void()> handler) {
    if (index >= 0 && index < count()) boxes_[index].lost = std::move(handler);
}

void NumericBoxArray::gotFocus(int index) {
    Box& b = boxes_[index];
    qor::ValueBeforeEdit = qor::ReadNumber(b.box->text()).value_or(0.0);
    b.hadFocus = true;
    b.unchecked = true;
    b.valueBeforeEdit = qor::ValueBeforeEdit;
    b.box->selectWholeText();
}

void NumericBoxArray::textChanged(int index) {
    // Until a box first has the focus, its value from before an edit is what
    // the editor loaded into it; textEdited comes before textChanged, so an
    // edit itself is not taken for that value.
    Box& b = boxes_[index];
    if (!b.hadFocus && !b.unchecked) b.valueBeforeEdit = qor::ReadNumber(b.box->text()).value_or(0.0);
}

void NumericBoxArray::moveOn(int index) {
    if (index + 1 < count())
        boxes_.at(index + 1).box->setFocus(Qt::OtherFocusReason);
    else if (done_)
        platform::moveFocusTo(done_);
}

bool NumericBoxArray::check(int index) {
    Box& entry = boxes_[index];
    NumericBox* b = entry.box;
    const qor::CheckResult result = qor::CheckNumber(qor::ValueBeforeEdit, b->text(), entry.upper, entry.lower);
    const bool accepted = qor::EntryAccepted;
    b->setText(result.text);
    if (accepted) entry.unchecked = false;
    if (result.refocus) b->setFocus(Qt::OtherFocusReason);
    return accepted;
}

bool NumericBoxArray::checkEntriesLeftUnchecked() {
    for (int i = 0; i < count(); ++i) {
        const Box& b = boxes_.at(i);
        // Current and Total of the base editor only show values.
        if (!b.unchecked || !b.box->isEnabled()) continue;
        qor::ValueBeforeEdit = b.valueBeforeEdit;
        carriageReturnRule(i);
        if (!check(i)) return false;
    }
    return true;
}

void NumericBoxArray::carriageReturnRule(int index) {
    // What a multi-line box holds when Enter replaced its whole selected text.
    NumericBox* b = boxes_.at(index).box;
    if (b->text() == QLatin1String("\r\n")) b->setText(qor::NumberText(qor::ValueBeforeEdit, true));
}

bool NumericBoxArray::leavingForCancel() const { return cancel_ && form_->focusWidget() == cancel_; }

void NumericBoxArray::standardLostFocus(int index) {
    carriageReturnRule(index);
    if (leavingForCancel()) return;
    check(index);
}

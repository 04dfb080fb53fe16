#include "editors/gui/numeric_box_array.h"

#include <QAbstractButton>
#include <QFocusEvent>
#include <QPushButton>

#include "editors/box_number.h"
#include "forms/qor_form.h"
#include "saved_game/check_number.h"

NumericBoxArray::NumericBoxArray(QorForm* form) : QObject(form), form_(form) {}

void NumericBoxArray::setButtons(QAbstractButton* cancel, QAbstractButton* done) {
    cancel_ = cancel;
    done_ = done;
}

QPushButton* NumericBoxArray::addButton(const QString& caption, const QString& name, std::function<void()> onClick) {
    auto* button = new QPushButton(caption, form_);
    button->setObjectName(name);
    button->setAutoDefault(true);
    connect(button, &QPushButton::clicked, this, std::move(onClick));
    button->installEventFilter(this);
    return button;
}

bool NumericBoxArray::stoppedOnTheWay(int messagesBefore) const {
    return messages_ != messagesBefore || focusGivenBack();
}

bool NumericBoxArray::eventFilter(QObject* watched, QEvent* event) {
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (!button) return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Shortcut:
        if (button->focusPolicy() != Qt::NoFocus && form_->focusWidget() != button) {
            // The box being left is checked inside setFocus.
            const int before = messages_;
            button->setFocus(Qt::ShortcutFocusReason);
            if (stoppedOnTheWay(before)) return true;
        }
        break;
    case QEvent::FocusIn:
        // A press gives the focus before it reaches the button, so the box
        // being left is checked between the two.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::MouseFocusReason) {
            pressed_ = button;
            messagesAtPress_ = messages_;
        }
        break;
    case QEvent::MouseButtonPress: {
        const bool stopped = pressed_ == button && stoppedOnTheWay(messagesAtPress_);
        pressed_ = nullptr;
        if (stopped) return true;
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

NumericBox* NumericBoxArray::add(int upperIndex, int lowerIndex, QWidget* parent) {
    const int index = count();
    auto* b = new NumericBox(index, parent);
    boxes_.append(b);
    upper_.append(upperIndex);
    lower_.append(lowerIndex);
    enter_.append(nullptr);
    lost_.append(nullptr);
    connect(b, &NumericBox::enterPressed, this, [this](int i) {
        if (enter_.at(i)) enter_.at(i)();
        else moveOn(i);
    });
    form_->focusRule().onGotFocus(b, [this, index] { gotFocus(index); });
    form_->focusRule().onLostFocus(b, [this, index] {
        if (lost_.at(index)) lost_.at(index)();
        else standardLostFocus(index);
    });
    return b;
}

void NumericBoxArray::setEnterHandler(int index, std::function<void()> handler) {
    if (index >= 0 && index < count()) enter_[index] = std::move(handler);
}

void NumericBoxArray::setLostFocusHandler(int index, std::function<void()> handler) {
    if (index >= 0 && index < count()) lost_[index] = std::move(handler);
}

void NumericBoxArray::gotFocus(int index) {
    qor::ValueBeforeEdit = qor::ReadNumber(boxes_.at(index)->text()).value_or(0.0);
    boxes_.at(index)->selectWholeText();
}

void NumericBoxArray::moveOn(int index) {
    if (index + 1 < count()) boxes_.at(index + 1)->setFocus(Qt::OtherFocusReason);
    else if (done_) done_->setFocus(Qt::OtherFocusReason);
}

bool NumericBoxArray::check(int index) {
    NumericBox* b = boxes_.at(index);
    const qor::CheckResult result =
        qor::CheckNumber(qor::ValueBeforeEdit, b->text(), upper_.at(index), lower_.at(index));
    // CheckNumber shows a message exactly when it refuses the entry.
    if (!qor::EntryAccepted) ++messages_;
    b->setText(result.text);
    if (result.refocus) b->setFocus(Qt::OtherFocusReason);
    return qor::EntryAccepted;
}

void NumericBoxArray::carriageReturnRule(int index) {
    // What a multi-line box holds when Enter replaced its whole selected text.
    NumericBox* b = boxes_.at(index);
    if (b->text() == QLatin1String("\r\n")) b->setText(qor::NumberText(qor::ValueBeforeEdit, true));
}

bool NumericBoxArray::leavingForCancel() const {
    return cancel_ && form_->focusWidget() == cancel_;
}

void NumericBoxArray::standardLostFocus(int index) {
    carriageReturnRule(index);
    if (leavingForCancel()) return;
    check(index);
}

bool NumericBoxArray::focusGivenBack() const {
    QWidget* focus = form_->focusWidget();
    for (NumericBox* b : boxes_)
        if (b == focus) return true;
    return false;
}

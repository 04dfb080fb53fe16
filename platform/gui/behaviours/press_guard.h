#pragma once
// Presses that give the focus before they act, as on the forms' own platform.
//
// A mouse press on a control, its access key, or a click that comes without
// the focus (a screen reader's press) moves the focus to the control first,
// and the box being left runs its LostFocus on the way. When that showed a
// message, or sent the focus elsewhere than the control (or a part of it),
// the press goes no further: the click, tab switch or choice it was on its
// way to is dropped. (A message box takes the mouse button's release, and a
// press left without it would keep a button drawn down.)
#include <QObject>
#include <QPointer>

class QWidget;

namespace platform {

class PressGuard : public QObject {
    Q_OBJECT
public:
    // Whether a double click, which comes in place of a second press, is
    // guarded as a press is.
    enum class DoubleClicks { Pass, Guard };

    PressGuard(QObject* parent, DoubleClicks doubleClicks);

    // Guards the presses and access key of a control.
    void guard(QWidget* control);
    // For a click that came without the focus: moves the focus to a control
    // that takes it and has it not. False when that move was stopped.
    bool focusFirst(QWidget* control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DoubleClicks doubleClicks_;
    // The control a mouse press is giving the focus to, and the number of
    // messages shown until then.
    QPointer<QWidget> pressed_;
    int messagesAtPress_ = 0;
};

}  // namespace platform

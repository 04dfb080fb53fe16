#pragma once
// Presses that give the focus before they act, as on the forms' own platform.
//
// A mouse press on a control, its access key, or a click that comes without
// the focus (a screen reader's press) moves the focus to the control first,
// and the box being left runs its LostFocus on the way. When that showed a
// message, or sent the focus elsewhere, the press goes no further: the
// click, tab switch or choice it was on its way to is dropped. (A message
// box takes the mouse button's release, and a press left without it would
// keep a button drawn down.) The form tells the guard of each message it
// shows on such a way, and how to tell that the focus was sent elsewhere.
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

namespace platform {

class PressGuard : public QObject {
    Q_OBJECT
public:
    // Whether the focus, on its way to `control`, was sent elsewhere.
    using TurnedAway = std::function<bool(QWidget* control)>;
    // Whether a double click, which comes in place of a second press, is
    // guarded as a press is.
    enum class DoubleClicks { Pass, Guard };

    PressGuard(QObject* parent, TurnedAway turnedAway, DoubleClicks doubleClicks);

    // Guards the presses and access key of a control.
    void guard(QWidget* control);
    // For a click that came without the focus: moves the focus to a control
    // that takes it and has it not. False when that move was stopped.
    bool focusFirst(QWidget* control);

    // A message shown while the focus moves, by a box's check or its LostFocus.
    void messageShown() { ++messages_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool stoppedOnTheWay(QWidget* control, int messagesBefore) const;

    TurnedAway turnedAway_;
    DoubleClicks doubleClicks_;
    int messages_ = 0;
    // The control a mouse press is giving the focus to, and messages_ then.
    QPointer<QWidget> pressed_;
    int messagesAtPress_ = 0;
};

}  // namespace platform

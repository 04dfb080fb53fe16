#pragma once
// GotFocus and LostFocus as the forms mean them.
//
// A control's GotFocus and LostFocus happen only when the focus moves between
// controls of one window. The rule keeps, per window, the control whose
// GotFocus ran last; LostFocus is raised only for that control, when the focus
// goes to another control of the same window, and then GotFocus for the one
// that receives it. A focus change caused by a window being activated or
// deactivated (a message box opening or closing over it, another window, a
// popup) is neither: it gives the focus back to the control that had it. A
// control that the program gave the focus while its window was in the back
// receives it when the window comes to the front, and that is a move. A
// handler may move the focus (for instance back to the
// control that just lost it, after refusing its entry): the move is handled
// as a new change once the running handler returns. When a LostFocus handler
// sends the focus back to the control that lost it, the control that was
// receiving it gets nothing and the old one its GotFocus again. A window's
// first focus is the GotFocus of that control.
//
// LostFocus runs when the new control receives the focus, that is before the
// Click of a button that took the focus with the mouse.
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace platform {

class FocusRule : public QObject {
    Q_OBJECT
public:
    // Watches the controls of this window (its descendants).
    explicit FocusRule(QWidget* window);
    ~FocusRule() override;

    void onGotFocus(QWidget* control, std::function<void()> handler);
    void onLostFocus(QWidget* control, std::function<void()> handler);

    // The control whose GotFocus ran last, or null.
    QWidget* activeControl() const;
    // The control that holds the window's focus now (during a LostFocus
    // handler, the one that is receiving it), or null.
    QWidget* focusedControl() const;

private:
    void watch(QWidget* control);
    void focusMoved(QWidget* now);
    void dispatch(QWidget* target);

    struct Impl;
    Impl* d;
};

}  // namespace platform

#pragma once
// GotFocus and LostFocus as the forms mean them.
//
// A control's GotFocus and LostFocus happen only when the focus moves between
// controls of one window. The rule keeps, per window, the control whose
// GotFocus ran last; LostFocus is raised only for that control, when the focus
// goes to another control of the same window, and then GotFocus for the one
// that receives it. A focus change caused by a window being activated or
// deactivated (a message box opening or closing over it, another window, a
// popup) is neither. A handler may move the focus (for instance back to the
// control that just lost it, after refusing its entry): the move is handled
// as a new change once the running handler returns.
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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Impl;
    Impl* d;
};

}  // namespace platform

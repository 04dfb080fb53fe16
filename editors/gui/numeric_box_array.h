#pragma once
// The numeric boxes of the attribute editors.
//
// Every box of an editor's array behaves alike: getting the focus remembers
// ValueBeforeEdit and selects the whole text, so that typing replaces it;
// Enter moves on to the next box (from the last one to the editor's Done);
// losing the focus checks the entry with CheckNumber against the box's limit
// pair, except on the way to the editor's Cancel, where nothing is checked.
// A refused entry puts the value from before the edit back and gives the box
// the focus again. Nothing reaches the record until the editor's Done.
//
// The focus can stay on Cancel without Cancel's click following (a press
// released beside it, Shift+Tab from the first box), so an entry can be left
// unchecked. Done therefore checks, before its own work, every box that had
// the focus or was typed into and whose text no check has accepted since.
#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>

#include "editors/gui/numeric_box.h"

class QorForm;
class QAbstractButton;
class QPushButton;

namespace platform {
class PressGuard;
}

class NumericBoxArray : public QObject {
    Q_OBJECT
public:
    // `form` asks for PressesGiveFocusFirst (platform/gui/behaviours.h): its
    // buttons are guarded by the window's press guard.
    explicit NumericBoxArray(QorForm* form);
    // cancel: the button on whose way no entry is checked; done: where Enter
    // in the last box goes, and whose click first checks the entries left
    // unchecked; both made by addButton.
    void setButtons(QAbstractButton* cancel, QAbstractButton* done);
    // A button of the editor, named and with its click, made in tab order.
    // Its access key, and a click that comes without the focus (a screen
    // reader's press), move the focus to it before its click, as a click with
    // the mouse does, so that the box being left is checked (or, for Cancel,
    // not). When leaving the box showed a message, the click that was on its
    // way is dropped, by mouse, access key or screen reader: the message box
    // took the mouse button's release, and a press left without it would keep
    // the button drawn down.
    QPushButton* addButton(const QString& caption, const QString& name, std::function<void()> onClick);

    // Appends box index count() with its limit pair (indices into UpperLimits
    // and LowerLimits).
    NumericBox* add(int upperIndex, int lowerIndex, QWidget* parent);
    NumericBox* box(int index) const { return index >= 0 && index < count() ? boxes_.at(index).box : nullptr; }
    int count() const { return static_cast<int>(boxes_.size()); }

    // Replaces what Enter or the loss of focus does for one box.
    void setEnterHandler(int index, std::function<void()> handler);
    void setLostFocusHandler(int index, std::function<void()> handler);

    // The pattern's own steps, for the editors' special boxes.
    void moveOn(int index);  // the focus to the next box, or to Done
    bool check(int index);   // CheckNumber into the box; EntryAccepted
    void carriageReturnRule(int index);
    bool leavingForCancel() const;
    void standardLostFocus(int index);

    // Checks, in the tab order (index order in every editor), each box whose
    // text no check has accepted since the box got the focus or was typed
    // into, with the box's own value from before its edit: the same check
    // and messages as leaving the box. Stops at the first refusal, the focus
    // back in that box, and returns false.
    bool checkEntriesLeftUnchecked();

private:
    struct Box {
        NumericBox* box;
        int upper;
        int lower;
        std::function<void()> enter;
        std::function<void()> lost;
        bool hadFocus = false;
        bool unchecked = false;      // got the focus or typed into, and not accepted since
        double valueBeforeEdit = 0;  // ValueBeforeEdit of this box's last edit
    };

    void gotFocus(int index);
    void textChanged(int index);
    // A button's click: the focus first, as a click with the mouse brings it;
    // at Done, the entries left unchecked.
    void clicked(QAbstractButton* button, const std::function<void()>& onClick);

    QorForm* form_;
    QPointer<QAbstractButton> cancel_;
    QPointer<QAbstractButton> done_;
    QList<Box> boxes_;
    // The window's guard of the buttons' presses, which the messages shown
    // by the checks stop.
    platform::PressGuard* presses_;
};

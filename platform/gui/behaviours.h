#pragma once
// What a window of this program does beyond a plain Qt window.
//
// The forms were made for another platform, whose controls and windows
// behave in ways that Qt's stock widgets do not. platform/gui/controls/
// holds the stand-ins for its controls, platform/gui/ itself its services
// (message boxes, bitmaps, the screen, waiting inside a handler); the rules
// below change what stock widgets and windows do. The program-wide ones are
// installed once at start by InstallProgramBehaviours, which main calls and
// every test that opens windows calls too; the message boxes come with the
// real answerer, which main installs (installMessageBoxes) and tests replace
// by scripted answers. A window asks for its own in one call,
// InstallWindowBehaviours, which the form base makes for every window with
// what the window names beyond every window's.
//
// clang-format off
// | Behaviour | What differs from stock Qt | Where | Shown by (test under tests/: function) |
// |---|---|---|---|
// | Enter presses the focused command button, once | Outside a QDialog a push button ignores Enter; an auto-default one repeats its click while Enter is held | program-wide: every command button but those of Qt's own dialogs (the message boxes) | windows/tst_window_keys: focusedButtonAnswersEnterAndSpace, heldEnterPressesOnce, enterElsewhereIsNoPress |
// | Alt with a letter never types | A line edit types the letter of an Alt+letter that no access key claims | program-wide: every text box | windows/tst_window_keys: altLetterIsNoTyping |
// | Active when shown (ActiveWhenShown) | A window the program shows gets the keyboard only from a window manager | every window | e2e/e2e_main_road: the keyboard in each window as it comes, with no window manager |
// | Disabled text in Windows' grey (GreyDisabledText) | The style's light grey vanishes on the grey background picture | every window on the form base | windows/tst_window_colours: disabledTextsStayReadable |
// | GotFocus and LostFocus (FocusEvents: FocusRule) | focusIn and focusOut come also with a window's activation, a message box, a popup; here only with moves between the controls of one window, LostFocus before the Click of the control that took the focus, and a refused entry sending the focus back leaves the control that was receiving it nothing | every window on the form base (QorForm::focusRule) | platform/gui/behaviours/tst_focus_rule: movesBetweenControls, lostFocusRunsBeforeTheClick, refusedEntryWithRealBox, anotherWindowIsNoFocusChange, popupIsNoFocusChange |
// | Presses give the focus first (PressesGiveFocusFirst, DoubleClicksGiveFocusFirst: PressGuard) | A click, an access key or a screen reader's press acts even when the box being left refused its entry or showed a message | the buttons of the base, skills and spells editors; the tabs, options and Done of the settings dialog, its double clicks too | editors/gui/tst_base_editor: accessKeysCheckLikeClicks, aMessageOnTheWayToDoneDropsTheClick; editors/gui/tst_editor_done: screenReaderPress; shell/gui/tst_qor_settings: amountChecks |
// | Never minimized (NeverMinimized) | A window manager may minimize any window, and one that others wait for would leave the program stuck | the settings dialog; every message box | shell/gui/tst_qor_settings: minimizedComesBack; platform/gui/tst_message_box: minimizedBoxComesBack |
// | The program's focus is drawn (moveFocusTo) | Qt draws a control's focus only after the keyboard moved it | where the program moves the focus to a button: the Save buttons of the file chooser, the Done of the settings dialog and of the editors | windows/tst_window_focus: programFocusIsDrawn |
// | A message box gives its window back (installMessageBoxes) | After a QMessageBox closes, the activation of the window under it is the window manager's | every message box | platform/gui/tst_message_box: focusComesBackToTheWindow, twoBoxesInARow; platform/gui/behaviours/tst_focus_rule: refusedEntryWithRealBox |
// clang-format on
#include <QFlags>

#include "platform/gui/behaviours/focus_rule.h"
#include "platform/gui/behaviours/press_guard.h"
#include "platform/gui/behaviours/program_focus.h"

class QApplication;
class QWidget;

namespace platform {

// The program-wide behaviours of the table, once per application (a second
// call changes nothing). No window may be built before.
void InstallProgramBehaviours(QApplication& app);

enum class WindowBehaviour : unsigned {
    ActiveWhenShown = 0x01,
    GreyDisabledText = 0x02,
    FocusEvents = 0x04,
    NeverMinimized = 0x08,
    PressesGiveFocusFirst = 0x10,
    // As PressesGiveFocusFirst, and a double click is guarded as a press.
    DoubleClicksGiveFocusFirst = 0x20,
};
Q_DECLARE_FLAGS(WindowBehaviours, WindowBehaviour)

// What InstallWindowBehaviours made for a window, owned by the window; null
// for what was not asked for.
struct WindowBehaviourParts {
    FocusRule* focusRule = nullptr;  // FocusEvents
    PressGuard* presses = nullptr;   // PressesGiveFocusFirst, DoubleClicksGiveFocusFirst: guard() each control
};

// Installs on a window, before its controls are made, the behaviours it asks
// for. Stops the program when InstallProgramBehaviours has not run: a window
// without the program's behaviours would not be this program's window.
WindowBehaviourParts InstallWindowBehaviours(QWidget* window, WindowBehaviours behaviours);

}  // namespace platform

Q_DECLARE_OPERATORS_FOR_FLAGS(platform::WindowBehaviours)

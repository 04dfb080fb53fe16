#pragma once
// The program moving the focus to a control itself, as the forms' SetFocus
// does: the control takes the focus and is drawn as the one that has it, so
// that the user sees what Space or Enter will press.
//
// Qt draws a control's focus only once its window has seen the keyboard move
// the focus (Tab, an access key); a focus given by code alone leaves a push
// button focused but drawn as any other. The window is marked as having
// seen it, as Tab would mark it. When the window is not active yet, the
// control takes the focus with the window's activation, drawn so.
class QWidget;

namespace platform {
void moveFocusTo(QWidget* control);
}

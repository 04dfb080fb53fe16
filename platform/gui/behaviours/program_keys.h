#pragma once
// The keys of the program's windows that Qt's widgets take otherwise, as one
// filter over the whole application (see platform/gui/behaviours.h):
//
//  - Enter on a command button that has the focus presses it, as Space
//    does. Qt's push buttons outside a dialog answer only Space; a command
//    button of the forms' own platform answers Enter as well. A held Enter
//    does not repeat the click, so that the window the click opens does not
//    receive a press of its own. Qt's own dialogs (the message boxes) keep
//    their default button's ways.
//  - Alt with a letter is a window's access key, never typing: a text box
//    does not take the letter of an Alt+letter that no access key of its
//    window claims (Qt's line edit would type it). Alt together with Ctrl
//    (AltGr on Windows) still types.
class QApplication;

namespace platform {
// Once per application; a second call changes nothing.
void installProgramKeys(QApplication& app);
}  // namespace platform

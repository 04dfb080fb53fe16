#pragma once
// The real message boxes: installs the answerer of platform/messages.h that
// shows a QMessageBox titled "Quorlin" over the active window, and after it
// closes activates that window again, with its focus control, so that the
// focus is not lost where no window manager does this. A box shown before the
// window system has answered (two boxes in one handler) is shown over the
// same window.
namespace platform {
void installMessageBoxes();
}

#pragma once
// The real message boxes: installs the answerer of platform/messages.h that
// shows a QMessageBox titled "Quorlin", and after it closes activates again
// the window that was active before it, with its focus control, so that the
// focus is not lost where no window manager does this.
namespace platform {
void installMessageBoxes();
}

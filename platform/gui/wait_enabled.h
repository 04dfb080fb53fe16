#pragma once
// Waiting inside a handler for a window to be enabled again, handing the
// program's events to a nested event loop meanwhile (DoEvents in a loop).
class QWidget;

namespace platform {

// Returns once the widget is enabled, at once when it is enabled already.
// Returns false when the widget went away instead (or the application is
// quitting), in which case the caller must not touch it any more.
bool WaitUntilEnabled(QWidget* widget);

}  // namespace platform

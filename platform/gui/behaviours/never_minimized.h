#pragma once
// A window that others wait for (a message box, a dialog whose opener is
// disabled) has no minimize box, but a window manager may offer to minimize
// it all the same; hidden, it would leave the program waiting with nothing
// to bring it back by. Such a window comes straight back, in front and
// active.
class QWidget;

namespace platform {
void keepFromMinimizing(QWidget* window);
}

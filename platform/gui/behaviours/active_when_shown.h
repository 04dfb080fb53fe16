#pragma once
// A window that the program shows takes the keyboard at once, as a form that
// is shown does on the forms' platform. A window manager gives a new window
// the focus as a rule; without one (a bare X server) nothing does, and the
// keys would go nowhere until the window was clicked. A window shown
// minimized stays so: activating it would bring it up.
class QWidget;

namespace platform {
void activateWhenShown(QWidget* window);
}

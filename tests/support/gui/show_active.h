#pragma once
// Shows a window and makes it the active one, also on a bare X server, which
// has no window manager to do that. False when it did not become active.
class QWidget;

bool showActive(QWidget* window);

#pragma once
// Where a window of the program opens: in the middle of the screen's free
// area (a window larger than it keeps its top left corner on the screen),
// in the window state it has been given.
class QWidget;

namespace qor {
void CentreOnScreen(QWidget* window);
}

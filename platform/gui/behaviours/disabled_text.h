#pragma once
// Disabled text in the grey that Windows draws it in (128, 128, 128): the
// style's own light grey vanishes on the grey background picture, and a
// window that waits disabled (for its settings dialog) must still be read.
// Set on the window's palette, so that every control of it inherits it.
class QWidget;

namespace platform {
void greyDisabledText(QWidget* window);
}

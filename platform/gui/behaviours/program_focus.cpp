#include "platform/gui/behaviours/program_focus.h"

#include <QWidget>

namespace platform {

void moveFocusTo(QWidget* control) {
    if (!control) return;
    control->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    control->setFocus(Qt::OtherFocusReason);
    // A control that had the focus already is drawn anew.
    control->update();
}

}  // namespace platform

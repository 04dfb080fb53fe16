/*
 * Recolours three text roles in the Disabled group of a copied palette, so enabled text keeps its
 * colours, then sets the copy.
 */
#include "platform/gui/behaviours/disabled_text.h"

#include <QPalette>
#include <QWidget>

namespace platform {

void greyDisabledText(QWidget* window) {
    QPalette pal = window->palette();
    const QColor grayText(0x80, 0x80, 0x80);
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(QPalette::Disabled, role, grayText);
    window->setPalette(pal);
}

}  // namespace platform

/*
 * Places the item editor's controls from the inner height alone: tree, list and buttons take the
 * whole difference from the design height, while each slot icon grows by a twentieth of it.
 */
#include "items/item_editor_layout.h"

#include <algorithm>

namespace qor::item_editor_layout {

Coords SlotsAndPickerFor(int innerHeight) {
    Coords c;
    if (ResizeLaysOut(innerHeight)) {
        c.extra = std::clamp(innerHeight - DesignHeight, -32768, 32767);
        // Rounded down, also below 0: -23 gives -2.
        c.grow = c.extra >= 0 ? c.extra / 20 : -((-c.extra + 19) / 20);
    }
    c.treeHeight = TreeHeight + c.extra;
    c.listHeight = ListHeight + c.extra;
    c.buttonTop = ButtonTop + c.extra;

    const int side = IconSide + c.grow;
    for (int i = 0; i < record::InventorySlotCount; ++i) {
        SlotRowPlace& row = c.slots[i];
        row.icon = QRect(SlotsLeft, SlotsTop + i * side + 1, side, side);
        // Centres the 16-pixel option on its icon: at the design height, row 2 has its icon at 56
        // and its option at 56 + 12 - 8 = 60.
        const int optionTop = row.icon.top() + side / 2 - 8;
        row.option = QPoint(SlotsLeft + side + 8, optionTop);
        // The name ends inside the form's design width, however large the icons.
        const int textLeft = SlotsLeft + side + 25;
        row.text = QRect(textLeft, optionTop, FormWidth - SlotsRightMargin - textLeft, SlotTextHeight);
    }
    return c;
}

}  // namespace qor::item_editor_layout

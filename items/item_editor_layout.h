#pragma once
// Where the item editor's controls go, in pixels (the form was laid out at
// 15 twips per pixel). The inner height 545 is the design height: a window
// of another height moves the buttons and sizes the tree, the list and the
// slot rows by the difference. SlotsAndPickerFor works that out without
// widgets; Qor_item::SetCoords applies it.
#include <QPoint>
#include <QRect>
#include <array>

#include "saved_game/character_record.h"

namespace qor::item_editor_layout {

constexpr int FormWidth = 690;
constexpr int DesignHeight = 545;
// Heights at or below this leave the layout as it is (a minimized window).
constexpr int SmallestLaidOutHeight = 330;

// The picker column.
constexpr int PickerLeft = 5;
constexpr int PickerTop = 5;
constexpr int PickerWidth = 385;
constexpr int TreeHeight = 500;
constexpr int TabStripHeight = 106;
constexpr int ListTop = 115;
constexpr int ListHeight = 390;
constexpr int OptionRowHeight = 18;

// The slot rows.
constexpr int SlotsLeft = 400;
constexpr int SlotsTop = 5;
constexpr int IconSide = 25;
constexpr int SlotOptionSize = 16;
constexpr int SlotsRightMargin = 5;
constexpr int SlotTextHeight = 16;

// The buttons along the bottom.
constexpr int ButtonTop = 515;
constexpr int ButtonWidth = 85;
constexpr int ButtonHeight = 25;
constexpr int HelpLeft = 5;
constexpr int SettingsLeft = 100;
constexpr int CancelLeft = 495;
constexpr int DoneLeft = 590;

// The information frame over the right-hand part of the picker, its right
// edge on the picker's, so that no strip of the scroll bar shows beside it.
// FrameRect is its place for a short text; a longer one makes it taller,
// down to the picker's bottom and then up towards the picker's top.
constexpr int FrameLeft = 150;
constexpr QRect FrameRect{FrameLeft, 112, PickerLeft + PickerWidth - FrameLeft, 350};
constexpr int PictureLeft = 10;
constexpr int PictureTop = 22;
constexpr int MarksLeft = 120;
constexpr int UnusableTop = 26;
constexpr int CursedTop = 46;
constexpr QRect LabelRect{8, 80, 224, 262};
// The description's box for a short text (its top and width stay).
// Space kept between a tall picture and the box below it, and below the box.
constexpr int LabelGap = 6;
constexpr int LabelMinimumHeight = 40;

// What SetCoords sets for an inner height.
struct SlotRowPlace {
    QRect icon;     // ItemIcon(i)
    QPoint option;  // Item(i), at its own size
    QRect text;     // ItemText(i)
};
struct Coords {
    int extra = 0;       // the inner height less the design height, as a 16-bit number
    int grow = 0;        // extra / 20 rounded down: what each icon's side gains
    int treeHeight = 0;  // ItemList
    int listHeight = 0;  // ItemListBox
    int buttonTop = 0;   // Help, Cancel, Settings and Done
    std::array<SlotRowPlace, record::InventorySlotCount> slots;
};

// The layout for an inner height. A height of SmallestLaidOutHeight or less
// counts as the design height (the form's Load lays out whatever its
// height; a Resize only above SmallestLaidOutHeight).
Coords SlotsAndPickerFor(int innerHeight);
// Whether a Resize to this inner height lays the form out again.
constexpr bool ResizeLaysOut(int innerHeight) { return innerHeight > SmallestLaidOutHeight; }

}  // namespace qor::item_editor_layout

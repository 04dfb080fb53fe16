#pragma once
// What the item information frame shows of an item: the kind line chosen by
// group and sub-group, the description built from the item's 72-byte
// scenario record, and the two red marks "Unusable" and "Cursed".
//
// Lines end with a carriage return (code 13), as the frame's caption holds
// them; ItemInformation::displayText() gives the same text with "\n" breaks.
#include <QByteArray>
#include <QString>

namespace qor {

// The kind line ("Close Range Weapon", "Firearm", "Key", ...).
QString GroupLabel(int itemGroup, int itemSubGroup);

// The description lines of a scenario record, each ended by "\r" (so the
// text ends with one). A record shorter than 72 bytes reads as if padded
// with zero bytes.
QString DescribeItem(const QByteArray& record);

// True when a member of this race, gender and profession may not use the item.
bool IsItemUnusable(const QByteArray& record, int race, int gender, int profession);
// The same for the chosen member, read through GetByte (Race, Gender, Profession).
bool IsItemUnusable(const QByteArray& record);

// Record byte 61 not 0.
bool IsItemCursed(const QByteArray& record);

// Everything the frame shows for one item, worked out without widgets.
struct ItemInformation {
    QString picturePath;  // native path of the picture file, or empty: hide the picture
    QString caption;      // GroupLabel, "\r", DescribeItem
    bool unusable = false;
    bool cursed = false;

    // The caption with every carriage return turned into "\n" for a label.
    QString displayText() const;
};

// The frame's contents for an item (ItemGroup, ItemSubGroup, ItemNumber as
// read from its ItemDigits): the picture by sub-group, the record read from
// the open database, usability for the chosen member. Never fails: a missing
// picture gives an empty path; a record that cannot be read whole describes
// nothing, so the caption is the kind line alone and neither mark is set.
ItemInformation GatherItemInformation(int itemGroup, int itemSubGroup, int itemNumber);

}  // namespace qor

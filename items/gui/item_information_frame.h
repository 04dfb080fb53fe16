#pragma once
// The item editor's "Item Information" frame (ItemFrame) over the picker: the
// item's picture (ItemPicture), the red marks "Unusable" and "Cursed", and
// the kind and description lines (ItemLabel) in a pale yellow box that
// scrolls a text taller than the frame's room.
//
// It also keeps the rule that hides it again: PressY, the y of the last press
// on the form, the list or the tree; a move over the list or the tree 100
// pixels or more away from it hides the frame. Its controls are the form's
// own children.
#include <QObject>

class QGroupBox;
class QLabel;
class QScrollArea;
class QWidget;

namespace qor {

struct ItemInformation;

class ItemInformationFrame : public QObject {
    Q_OBJECT
public:
    // A move this far from the press, or farther, hides the frame.
    static constexpr int HideDistance = 100;

    // The frame on `form`, hidden.
    explicit ItemInformationFrame(QWidget* form);

    QGroupBox* frame() const { return frame_; }
    QLabel* picture() const { return picture_; }
    QLabel* unusable() const { return unusable_; }
    QLabel* cursed() const { return cursed_; }
    QLabel* label() const { return label_; }
    QScrollArea* labelArea() const { return labelArea_; }

    // Fills the frame for an item and brings it, shown, in front of the
    // picker. It may take the picker's height from the picker's top down to
    // roomBottom: it grows down from its design place, then up.
    void showItem(const ItemInformation& info, int roomBottom);
    void hideFrame();

    int pressY() const { return pressY_; }
    void notePress(int y) { pressY_ = y; }
    // A move over the list or the tree at y.
    void hideIfMovedAway(int y);

private:
    QGroupBox* frame_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* unusable_ = nullptr;
    QLabel* cursed_ = nullptr;
    QLabel* label_ = nullptr;
    QScrollArea* labelArea_ = nullptr;
    int pressY_ = 0;
};

}  // namespace qor

#pragma once
// The item editor's picker, left of the slot rows: the alphabetical tree
// (ItemList), or the tab strip (ItemTabStrip) with a frame of category
// options per tab (fr_Weapon with Weapons, fr_Armor with Armor, fr_Item with
// TabItems) over the sorted list (ItemListBox). Which view shows is the
// caller's to say (display()).
//
// The picker fills the list with the category fillers when an option
// receives the focus, builds the tree's branches and the rest of a branch on
// its first expansion (BranchPending), and reports what the user does with
// an item; it knows nothing of slots, the scenario database or the
// information frame. Its controls are the form's own children.
#include <QObject>
#include <QString>
#include <array>

#include "items/lists/category_lists.h"

class QFrame;
class QWidget;

namespace platform {
class OptionButton;
class SortedList;
class TabStrip;
class TreeView;
}  // namespace platform

namespace qor {

class ItemPicker : public QObject {
    Q_OBJECT
public:
    static constexpr int WeaponOptions = 6;
    static constexpr int ArmorOptions = 10;
    static constexpr int ItemOptions = 11;
    static constexpr int BranchFlags = 16;  // BranchPending covers Node.Index 0 to 15

    // Both views built on `form`, hidden; option 0 of every frame selected.
    explicit ItemPicker(QWidget* form);

    platform::TreeView* tree() const { return tree_; }
    platform::TabStrip* tabStrip() const { return tabStrip_; }
    QFrame* frame(CategoryTab tab) const { return frames_[int(tab)]; }
    // Option k of a tab's frame; null outside the frame's options.
    platform::OptionButton* option(CategoryTab tab, int k) const;
    platform::SortedList* list() const { return list_; }

    // The tree's heights and the list's height for the form's inner height.
    void setHeights(int treeHeight, int listHeight);

    // The tree: BranchCount, how many branch flags from Node.Index 1 the
    // form's Load marks pending; BranchPending(n), whether the branch at
    // Node.Index n still lacks its other leaves.
    int branchCount() const { return branchCount_; }
    void setBranchCount(int count) { branchCount_ = count; }
    bool branchPending(int nodeIndex) const;
    void markBranchesPending();
    void addRootNode();
    // The twelve branches and the first leaf of each.
    void buildBranches();
    // The other leaves of the branch at Node.Index 2 to 13, then its flag
    // cleared; nothing for another index.
    void buildLeaves(int nodeIndex);

    // DisplayItems: the tree, or the tab strip with the list on its selected
    // tab's first option.
    void display(bool alphabetically);
    // Tabstripclick: tab Index (1 to 3; 0 for the selected one) shown, its
    // option 0 focused. Index becomes the tab shown, 1 after a failure.
    void tabStripClick(int& index);

Q_SIGNALS:
    // A press on the list or the tree, and a move over them, at y in the
    // pressed control's coordinates.
    void pressed(int y);
    void moved(int y);
    // A click on a list entry or a press on a tree leaf: the item to describe.
    void itemPointed(int itemGroup, int itemSubGroup, int itemNumber);
    // A double-click on a list entry or a leaf: the text to show and the
    // ItemDigits to place.
    void itemChosen(const QString& text, const QString& itemDigits);
    // An option received the focus and is about to fill the list anew.
    void listRefilling();

private:
    void buildOptions(CategoryTab tab, int count);
    void optionGotFocus(CategoryTab tab, int index);
    void listClicked();
    void listDoubleClicked();
    void treePressed(int x, int y);
    void treeDoubleClicked();
    void treeExpanded(int nodeIndex);

    platform::TabStrip* tabStrip_ = nullptr;
    std::array<QFrame*, CategoryTabCount> frames_{};
    std::array<platform::OptionButton*, WeaponOptions> weapons_{};
    std::array<platform::OptionButton*, ArmorOptions> armor_{};
    std::array<platform::OptionButton*, ItemOptions> items_{};
    platform::SortedList* list_ = nullptr;
    platform::TreeView* tree_ = nullptr;
    std::array<bool, BranchFlags> branchPending_{};
    int branchCount_ = 0;
};

}  // namespace qor

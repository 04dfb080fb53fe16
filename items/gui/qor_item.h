#pragma once
// The item editor: the chosen member's twenty inventory slots on the right,
// the item picker on the left (the alphabetical tree, or the category tabs
// with their sorted list), and the "Item Information" frame over the picker.
// The form is made of three parts, each with the controls it shows: the slot
// rows (item_slots_panel.h), the picker (item_picker.h) and the information
// frame (item_information_frame.h); it owns them, wires them together and
// runs the editor's life (Load, the four buttons, the close box).
//
// Nothing reaches the saved game before Done: a placed item only changes
// the slot's row and its SlotTag, and Done writes the replaced slots.
#include <QString>
#include <memory>

#include "forms/gui/qor_form.h"
#include "saved_game/character_record.h"

class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;

namespace platform {
class OptionButton;
class SortedList;
class TabStrip;
class TreeView;
}  // namespace platform

namespace qor {
class ItemInformationFrame;
class ItemPicker;
class ItemSlotsPanel;
}  // namespace qor

class Qor_item : public QorForm {
    Q_OBJECT
public:
    static constexpr int SlotCount = qor::record::InventorySlotCount;

    Qor_item();
    ~Qor_item() override;
    void Form_Load() override;

    // Layout for the present inner height (item_editor_layout.h).
    void SetCoords();
    // The slot rows from the chosen member's record; the first empty slot selected.
    void LoadItems();
    // The replaced slots into the record (slot_writer.h).
    void SaveItems();
    static QString AddAmpersand(const QString& cTempString);
    void OpenScenario();
    void DisplayItems();
    void Tabstripclick(int& Index);
    void ClickShowInfo(int nGroup, int nSubGroup, int nItemNumber);

    // The alphabetical tree: the branches with their first leaves, and the
    // rest of the branch at Node.Index n.
    void BuildBranches();
    void BuildLeaf_A2();
    void BuildLeaf_A3();
    void BuildLeaf_A4();
    void BuildLeaf_A5();
    void BuildLeaf_A6();
    void BuildLeaf_A7();
    void BuildLeaf_A8();
    void BuildLeaf_A9();
    void BuildLeaf_A10();
    void BuildLeaf_A11();
    void BuildLeaf_A12();
    void BuildLeaf_A13();

    // The tree grouped by kind, beside the alphabetical one; nothing in the
    // editor calls these. Each adds its group under the root "R" in one go.
    // The tree refuses a key it holds already (the alphabetical leaves carry
    // the same keys) and a missing relative: the first refused add ends the
    // builder there, the nodes added before it stay, and the result is false.
    // LoadTreeItems ends by calling LoadTreeItems2 for its last two
    // categories.
    bool LoadTreeWeapons();
    bool LoadTreeArmour();
    bool LoadTreeMagic();
    bool LoadTreeItems();
    bool LoadTreeItems2();

    // The category fillers: each adds its items to ItemListBox.
    void WeaponClose();
    void WeaponExtend();
    void WeaponFirearm();
    void WeaponRanged();
    void WeaponThrown();
    void ArmorHelm();
    void ArmorUpper();
    void ArmorLower();
    void ArmorShield();
    void ArmorHands();
    void ArmorFeet();
    void ArmorSamurai();
    void ArmorNinja();
    void ArmorMagic();
    void ItemBook();
    void ItemInstrument();
    void ItemKey();
    void ItemMap();
    void ItemNote();
    void ItemPotion();
    void ItemPowder();
    void ItemScroll();
    void ItemShrubbery();
    void ItemSpecial();

    // The controls, by the names the editor is known by.
    platform::OptionButton* Item(int i) const;
    QLabel* ItemIcon(int i) const;
    QLabel* ItemText(int i) const;
    QPushButton* Help() const { return help_; }
    QPushButton* Cancel() const { return cancel_; }
    QPushButton* Settings() const { return settings_; }
    QPushButton* Done() const { return done_; }
    platform::TreeView* ItemList() const;
    platform::TabStrip* ItemTabStrip() const;
    QFrame* fr_Weapon() const;
    QFrame* fr_Armor() const;
    QFrame* fr_Item() const;
    platform::OptionButton* Weapons(int k) const;
    platform::OptionButton* Armor(int k) const;
    platform::OptionButton* TabItems(int k) const;
    platform::SortedList* ItemListBox() const;
    QGroupBox* ItemFrame() const;
    QLabel* ItemPicture() const;
    QLabel* Unusable() const;
    QLabel* Cursed() const;
    QLabel* ItemLabel() const;

    // The form's state.
    int SelectedSlot() const;
    const QString& SlotTag(int i) const;
    bool BranchPending(int nodeIndex) const;
    int BranchCount() const;
    const QString& LastPicturePath() const;
    int PressY() const;
    bool ScenarioOpen() const { return scenarioOpen_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void buildButtons();
    void connectParts();
    void Help_Click();
    void Cancel_Click();
    void Settings_Click();
    void Done_Click();

    // In creation order, which is the focus order: the picker first, so that
    // the focus leaving a frame that is hidden goes to the list or the tree
    // and never to a slot's option button, which would select that slot.
    std::unique_ptr<qor::ItemPicker> picker_;
    QPushButton* help_ = nullptr;
    QPushButton* settings_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* done_ = nullptr;
    std::unique_ptr<qor::ItemSlotsPanel> slots_;
    std::unique_ptr<qor::ItemInformationFrame> information_;
    bool scenarioOpen_ = false;
    // The inner height SetCoords laid the form out for last: the first
    // showing's resize, to the height the Load laid out, changes nothing.
    int laidOutHeight_ = -1;
};

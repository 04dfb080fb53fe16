#pragma once
// The item editor: the chosen member's twenty inventory slots on the right,
// the item picker on the left (the alphabetical tree, or the category tabs
// with their sorted list), and the "Item Information" frame over the picker.
//
// Nothing reaches the saved game before Done: a placed item only changes
// the slot's row and its SlotTag, and Done writes the replaced slots.
#include <QString>
#include <array>

#include "forms/gui/qor_form.h"
#include "items/lists/category_lists.h"
#include "saved_game/character_record.h"

class QGroupBox;
class QFrame;
class QLabel;
class QScrollArea;
class QPushButton;

namespace platform {
class OptionButton;
class SortedList;
class TabStrip;
class TreeView;
}  // namespace platform

class Qor_item : public QorForm {
    Q_OBJECT
public:
    static constexpr int SlotCount = qor::record::InventorySlotCount;
    static constexpr int WeaponOptions = 6;
    static constexpr int ArmorOptions = 10;
    static constexpr int ItemOptions = 11;

    Qor_item();
    ~Qor_item() override;
    void Form_Load() override;

    // Layout for the present inner height.
    void SetCoords();
    void LoadItems();
    void SaveItems();
    static QString AddAmpersand(const QString& cTempString);
    // Puts an item into slot SelectedSlot: the caption and the ItemDigits.
    void PlaceItem(const QString& text, const QString& itemDigits);

    void OpenScenario();
    void DisplayItems();
    void Tabstripclick(int& Index);
    void ClickShowInfo(int nGroup, int nSubGroup, int nItemNumber);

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

    // Slot rows.
    platform::OptionButton* Item[SlotCount];
    QLabel* ItemIcon[SlotCount];
    QLabel* ItemText[SlotCount];
    QPushButton* Help;
    QPushButton* Cancel;
    QPushButton* Settings;
    QPushButton* Done;

    // The picker.
    platform::TreeView* ItemList;
    platform::TabStrip* ItemTabStrip;
    QFrame* fr_Weapon;
    QFrame* fr_Armor;
    QFrame* fr_Item;
    platform::OptionButton* Weapons[WeaponOptions];
    platform::OptionButton* Armor[ArmorOptions];
    platform::OptionButton* TabItems[ItemOptions];
    platform::SortedList* ItemListBox;

    // The information frame.
    QGroupBox* ItemFrame;
    QLabel* ItemPicture;
    QLabel* Unusable;
    QLabel* Cursed;
    QLabel* ItemLabel;
    QScrollArea* ItemLabelArea;   // holds ItemLabel; scrolls a text taller than the frame's room

    // Form state.
    int SelectedSlot = 0;
    std::array<QString, SlotCount> SlotTag;
    bool BranchPending[16] = {};
    int BranchCount = 0;
    QString LastPicturePath;
    int PressY = 0;
    bool ScenarioOpen = false;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildSlotRows();
    void buildButtons();
    void buildPicker();
    void buildOptions(QFrame* frame, platform::OptionButton** options, int count, qor::CategoryTab tab);
    void buildInformationFrame();
    void connectEvents();

    void Help_Click();
    void Cancel_Click();
    void Settings_Click();
    void Done_Click();
    void SlotRow_Click(int index);
    void Option_GotFocus(qor::CategoryTab tab, int index);
    void ItemListBox_Click();
    void ItemListBox_DblClick();
    void ItemList_MouseDown(int x, int y);
    void ItemList_DblClick();
    void ItemList_Expand(int nodeIndex);
    void HideInfoOnMove(int y);
    void CallFiller(qor::CategoryFiller filler);
    void CallLeafBuilder(int nodeIndex);
    // Sets an icon's picture from a file, or none.
    void ShowSlotPicture(int slot, const QString& path);
};

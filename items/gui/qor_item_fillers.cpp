// The procedures that fill the picker: the 24 category fillers of the list
// and the builders of the alphabetical tree.
#include "items/lists/gui/category_fill.h"
#include "items/gui/qor_item.h"
#include "items/tree/gui/alpha_tree_fill.h"

using qor::CategoryFiller;

void Qor_item::WeaponClose() { qor::AddCategoryEntries(*ItemListBox, CategoryFiller::WeaponClose); }
void Qor_item::WeaponExtend() { qor::AddCategoryEntries(*ItemListBox, CategoryFiller::WeaponExtend); }
void Qor_item::WeaponFirearm() { qor::AddCategoryEntries(*ItemListBox, CategoryFiller::WeaponFirearm); }
void Qor_item::WeaponRanged() { qor::AddCategoryEntries(*ItemListBox, CategoryFiller::WeaponRanged); }
void Qor_item::WeaponThrown() { qor::AddCategoryEntries(*ItemListBox, CategoryFiller::WeaponThrown); }
void Qor_item::ArmorHelm() { qor::AddCategoryEntries(*ItemListBox, CategoryFiller::ArmorHelm); }
void Qor_item::ArmorUpper() { qor::AddCategoryEntries(*ItemListBox, CategoryFiller::ArmorUpper); }
void Qor_item::ArmorLower() { qor::AddCategoryEntries(*ItemListBox, CategoryFiller::ArmorLower); }
void Qor_item::ArmorShield() { qor::AddCategoryEntries(*ItemListBox, CategoryFiller::ArmorShield); }
void Qor_item::ArmorHands() { qor::AddCategoryEntries(*ItemListBox, CategoryFiller::ArmorHands); }
void Qor_item::ArmorFeet() { qor::AddCategoryEntries(*ItemListBox, CategoryFiller::ArmorFeet); }
void Qor_item::ArmorSamurai() { qor::AddCategoryEntries(*ItemListBox, CategoryFiller::ArmorSamurai); }
void Qor_item::ArmorNinja() { qor::AddCategoryEntries(*ItemListBox, CategoryFiller::ArmorNinja); }
void Qor_item::ArmorMagic() { qor::AddCategoryEntries(*ItemListBox, CategoryFiller::ArmorMagic); }
void Qor_item::ItemBook() { qor::AddCategoryEntries(*ItemListBox, CategoryFiller::ItemBook); }
void Qor_item::ItemInstrument() { qor::AddCategoryEntries(*ItemListBox, CategoryFiller::ItemInstrument); }
void Qor_item::ItemKey() { qor::AddCategoryEntries(*ItemListBox, CategoryFiller::ItemKey); }
void Qor_item::ItemMap() { qor::AddCategoryEntries(*ItemListBox, CategoryFiller::ItemMap); }
void Qor_item::ItemNote() { qor::AddCategoryEntries(*ItemListBox, CategoryFiller::ItemNote); }
void Qor_item::ItemPotion() { qor::AddCategoryEntries(*ItemListBox, CategoryFiller::ItemPotion); }
void Qor_item::ItemPowder() { qor::AddCategoryEntries(*ItemListBox, CategoryFiller::ItemPowder); }
void Qor_item::ItemScroll() { qor::AddCategoryEntries(*ItemListBox, CategoryFiller::ItemScroll); }
void Qor_item::ItemShrubbery() { qor::AddCategoryEntries(*ItemListBox, CategoryFiller::ItemShrubbery); }
void Qor_item::ItemSpecial() { qor::AddCategoryEntries(*ItemListBox, CategoryFiller::ItemSpecial); }

void Qor_item::CallFiller(CategoryFiller filler) {
    // In the order of the CategoryFiller values.
    static void (Qor_item::*const fillers[qor::CategoryFillerCount])() = {
        &Qor_item::WeaponClose,  &Qor_item::WeaponExtend,   &Qor_item::WeaponFirearm, &Qor_item::WeaponRanged,
        &Qor_item::WeaponThrown, &Qor_item::ArmorHelm,      &Qor_item::ArmorUpper,    &Qor_item::ArmorLower,
        &Qor_item::ArmorShield,  &Qor_item::ArmorHands,     &Qor_item::ArmorFeet,     &Qor_item::ArmorSamurai,
        &Qor_item::ArmorNinja,   &Qor_item::ArmorMagic,     &Qor_item::ItemBook,      &Qor_item::ItemInstrument,
        &Qor_item::ItemKey,      &Qor_item::ItemMap,        &Qor_item::ItemNote,      &Qor_item::ItemPotion,
        &Qor_item::ItemPowder,   &Qor_item::ItemScroll,     &Qor_item::ItemShrubbery, &Qor_item::ItemSpecial,
    };
    const int k = static_cast<int>(filler);
    if (k >= 0 && k < qor::CategoryFillerCount) (this->*fillers[k])();
}

void Qor_item::BuildBranches() { qor::AddBranchesAndFirstLeaves(*ItemList); }

// Each builder adds the rest of its branch and, as its last step, marks the
// branch as built, so that a later expansion adds nothing.
void Qor_item::BuildLeaf_A2() { qor::AddRemainingLeaves(*ItemList, 2); BranchPending[2] = false; }
void Qor_item::BuildLeaf_A3() { qor::AddRemainingLeaves(*ItemList, 3); BranchPending[3] = false; }
void Qor_item::BuildLeaf_A4() { qor::AddRemainingLeaves(*ItemList, 4); BranchPending[4] = false; }
void Qor_item::BuildLeaf_A5() { qor::AddRemainingLeaves(*ItemList, 5); BranchPending[5] = false; }
void Qor_item::BuildLeaf_A6() { qor::AddRemainingLeaves(*ItemList, 6); BranchPending[6] = false; }
void Qor_item::BuildLeaf_A7() { qor::AddRemainingLeaves(*ItemList, 7); BranchPending[7] = false; }
void Qor_item::BuildLeaf_A8() { qor::AddRemainingLeaves(*ItemList, 8); BranchPending[8] = false; }
void Qor_item::BuildLeaf_A9() { qor::AddRemainingLeaves(*ItemList, 9); BranchPending[9] = false; }
void Qor_item::BuildLeaf_A10() { qor::AddRemainingLeaves(*ItemList, 10); BranchPending[10] = false; }
void Qor_item::BuildLeaf_A11() { qor::AddRemainingLeaves(*ItemList, 11); BranchPending[11] = false; }
void Qor_item::BuildLeaf_A12() { qor::AddRemainingLeaves(*ItemList, 12); BranchPending[12] = false; }
void Qor_item::BuildLeaf_A13() { qor::AddRemainingLeaves(*ItemList, 13); BranchPending[13] = false; }

void Qor_item::CallLeafBuilder(int nodeIndex) {
    static void (Qor_item::*const builders[])() = {
        &Qor_item::BuildLeaf_A2,  &Qor_item::BuildLeaf_A3,  &Qor_item::BuildLeaf_A4,  &Qor_item::BuildLeaf_A5,
        &Qor_item::BuildLeaf_A6,  &Qor_item::BuildLeaf_A7,  &Qor_item::BuildLeaf_A8,  &Qor_item::BuildLeaf_A9,
        &Qor_item::BuildLeaf_A10, &Qor_item::BuildLeaf_A11, &Qor_item::BuildLeaf_A12, &Qor_item::BuildLeaf_A13,
    };
    if (nodeIndex >= 2 && nodeIndex <= 13) (this->*builders[nodeIndex - 2])();
}

// The procedures the item editor is known by that fill its picker: the 24
// category fillers of the list and the builders of the alphabetical tree.
// The editor's own handlers call the fillers and builders they stand for
// directly (item_picker.cpp).
#include "items/gui/item_picker.h"
#include "items/gui/qor_item.h"
#include "items/lists/gui/category_fill.h"

using qor::CategoryFiller;

// Each filler hands the picker's list and one CategoryFiller value to AddCategoryEntries, so
// picker_ must exist before a call. Nothing here empties the list first: a caller that wants one
// category alone clears it beforehand, as Option_GotFocus does before it runs an option's fillers.
void Qor_item::WeaponClose() { qor::AddCategoryEntries(*ItemListBox(), CategoryFiller::WeaponClose); }
void Qor_item::WeaponExtend() { qor::AddCategoryEntries(*ItemListBox(), CategoryFiller::WeaponExtend); }
void Qor_item::WeaponFirearm() { qor::AddCategoryEntries(*ItemListBox(), CategoryFiller::WeaponFirearm); }
void Qor_item::WeaponRanged() { qor::AddCategoryEntries(*ItemListBox(), CategoryFiller::WeaponRanged); }
void Qor_item::WeaponThrown() { qor::AddCategoryEntries(*ItemListBox(), CategoryFiller::WeaponThrown); }
// The enumerator is all that sets one filler apart from the next; a wrong one still compiles and
// lists another category's items under this name.
void Qor_item::ArmorHelm() { qor::AddCategoryEntries(*ItemListBox(), CategoryFiller::ArmorHelm); }
void Qor_item::ArmorUpper() { qor::AddCategoryEntries(*ItemListBox(), CategoryFiller::ArmorUpper); }
void Qor_item::ArmorLower() { qor::AddCategoryEntries(*ItemListBox(), CategoryFiller::ArmorLower); }
void Qor_item::ArmorShield() { qor::AddCategoryEntries(*ItemListBox(), CategoryFiller::ArmorShield); }
void Qor_item::ArmorHands() { qor::AddCategoryEntries(*ItemListBox(), CategoryFiller::ArmorHands); }
void Qor_item::ArmorFeet() { qor::AddCategoryEntries(*ItemListBox(), CategoryFiller::ArmorFeet); }
void Qor_item::ArmorSamurai() { qor::AddCategoryEntries(*ItemListBox(), CategoryFiller::ArmorSamurai); }
void Qor_item::ArmorNinja() { qor::AddCategoryEntries(*ItemListBox(), CategoryFiller::ArmorNinja); }
void Qor_item::ArmorMagic() { qor::AddCategoryEntries(*ItemListBox(), CategoryFiller::ArmorMagic); }
// An option may name several fillers, run one after another into the same list, so a clear inside
// one would drop what those before it added.
void Qor_item::ItemBook() { qor::AddCategoryEntries(*ItemListBox(), CategoryFiller::ItemBook); }
void Qor_item::ItemInstrument() { qor::AddCategoryEntries(*ItemListBox(), CategoryFiller::ItemInstrument); }
void Qor_item::ItemKey() { qor::AddCategoryEntries(*ItemListBox(), CategoryFiller::ItemKey); }
void Qor_item::ItemMap() { qor::AddCategoryEntries(*ItemListBox(), CategoryFiller::ItemMap); }
void Qor_item::ItemNote() { qor::AddCategoryEntries(*ItemListBox(), CategoryFiller::ItemNote); }
void Qor_item::ItemPotion() { qor::AddCategoryEntries(*ItemListBox(), CategoryFiller::ItemPotion); }
void Qor_item::ItemPowder() { qor::AddCategoryEntries(*ItemListBox(), CategoryFiller::ItemPowder); }
void Qor_item::ItemScroll() { qor::AddCategoryEntries(*ItemListBox(), CategoryFiller::ItemScroll); }
void Qor_item::ItemShrubbery() { qor::AddCategoryEntries(*ItemListBox(), CategoryFiller::ItemShrubbery); }
void Qor_item::ItemSpecial() { qor::AddCategoryEntries(*ItemListBox(), CategoryFiller::ItemSpecial); }

// Form_Load marks the branches pending and adds the root node before this call; the tree refuses a
// node whose relative is missing.
void Qor_item::BuildBranches() { picker_->buildBranches(); }

// The argument is the branch's Node.Index, not its place among the branches: the twelve branches
// follow the root, so they run from 2 to 2 + 12 - 1 = 13. The pending flag is not tested here; the
// tree's expand handler does that before it builds.
void Qor_item::BuildLeaf_A2() { picker_->buildLeaves(2); }
void Qor_item::BuildLeaf_A3() { picker_->buildLeaves(3); }
void Qor_item::BuildLeaf_A4() { picker_->buildLeaves(4); }
void Qor_item::BuildLeaf_A5() { picker_->buildLeaves(5); }
void Qor_item::BuildLeaf_A6() { picker_->buildLeaves(6); }
void Qor_item::BuildLeaf_A7() { picker_->buildLeaves(7); }
void Qor_item::BuildLeaf_A8() { picker_->buildLeaves(8); }
void Qor_item::BuildLeaf_A9() { picker_->buildLeaves(9); }
void Qor_item::BuildLeaf_A10() { picker_->buildLeaves(10); }
void Qor_item::BuildLeaf_A11() { picker_->buildLeaves(11); }
void Qor_item::BuildLeaf_A12() { picker_->buildLeaves(12); }
void Qor_item::BuildLeaf_A13() { picker_->buildLeaves(13); }

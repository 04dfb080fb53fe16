// The builders of the item tree grouped by kind.
#include "items/grouped_tree/gui/grouped_tree_fill.h"
#include "items/gui/qor_item.h"

using qor::TreeGroup;

namespace {
// The group node goes in first because the categories hang under it; if it is refused, && skips
// them and the result is false.
bool loadGroup(platform::TreeView& tree, TreeGroup group) {
    return qor::AddGroupNode(tree, group) &&
           qor::AddGroupCategories(tree, group, 0, qor::GroupCategories(group).size());
}
}  // namespace

bool Qor_item::LoadTreeWeapons() { return loadGroup(*ItemList(), TreeGroup::Weapons); }
bool Qor_item::LoadTreeArmour() { return loadGroup(*ItemList(), TreeGroup::Armour); }
bool Qor_item::LoadTreeMagic() { return loadGroup(*ItemList(), TreeGroup::MagicalArmour); }

bool Qor_item::LoadTreeItems() {
    return qor::AddGroupNode(*ItemList(), TreeGroup::Items) &&
           qor::AddGroupCategories(*ItemList(), TreeGroup::Items, 0, qor::ItemsFirstStepCategories) && LoadTreeItems2();
}

// Adds no group node, so the Items node must already be there. It starts at the index where
// LoadTreeItems stopped, so no category is added twice.
bool Qor_item::LoadTreeItems2() {
    return qor::AddGroupCategories(*ItemList(), TreeGroup::Items, qor::ItemsFirstStepCategories,
                                   qor::GroupCategories(TreeGroup::Items).size());
}

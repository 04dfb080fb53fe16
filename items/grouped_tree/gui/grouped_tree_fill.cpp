/*
 * Builds the tree from the top down, parent before child, because each new node names its parent
 * by key.
 */
#include "items/grouped_tree/gui/grouped_tree_fill.h"

#include "items/item_slot.h"
#include "items/item_table.h"
#include "items/tree/alpha_tree.h"
#include "platform/gui/controls/tree_view.h"

namespace qor {

using platform::TreeView;

bool AddGroupNode(TreeView& tree, TreeGroup group) {
    TreeView::Node* node = tree.add(RootNodeKey(), TreeView::Child, GroupNodeKey(group), GroupNodeText(group));
    if (!node) return false;
    tree.ensureVisible(node);
    return true;
}

bool AddGroupCategories(TreeView& tree, TreeGroup group, int first, int end) {
    const QString groupKey = GroupNodeKey(group);
    const QList<GroupedCategory>& categories = GroupCategories(group);
    // Both bounds are clamped: with 22 categories, first 20 and end 99 add indexes 20 and 21,
    // while an empty range adds nothing and still returns true.
    end = qMin(end, int(categories.size()));
    for (int c = qMax(first, 0); c < end; ++c) {
        const GroupedCategory& category = categories.at(c);
        if (!tree.add(groupKey, TreeView::Child, category.key, category.caption)) return false;
        for (int n : category.items) {
            const QString& entry = ItemTable[n];
            // The leaf's key is the item's digits, so an item listed twice is refused the second
            // time.
            if (!tree.add(category.key, TreeView::Child, ItemDigits(entry), ItemName(entry))) return false;
        }
    }
    return true;
}

}  // namespace qor

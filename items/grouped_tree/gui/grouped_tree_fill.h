#pragma once
// Adds the grouped tree's nodes to the picker's tree control. The tree
// refuses a key it already holds and a relative it lacks; the first refused
// add ends the filling there, keeping the nodes added before it, and the
// result tells it (false).
#include "items/grouped_tree/grouped_tree.h"

namespace platform {
class TreeView;
}

namespace qor {

// The group node under the root "R", made visible, which opens the root.
bool AddGroupNode(platform::TreeView& tree, TreeGroup group);

// The group's categories from index first up to (not including) end, each
// followed at once by its leaves.
bool AddGroupCategories(platform::TreeView& tree, TreeGroup group, int first, int end);

}  // namespace qor

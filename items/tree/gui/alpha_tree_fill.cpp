#include "items/tree/gui/alpha_tree_fill.h"

#include "items/item_table.h"
#include "items/tree/alpha_tree.h"
#include "platform/gui/controls/tree_view.h"

namespace qor {

using platform::TreeView;

void AddBranchesAndFirstLeaves(TreeView& tree) {
    // The whole tree as its expansions will make it: no item is in two branches.
    tree.reserveNodes(tree.nodeCount() + BranchTotal + ItemCount);
    TreeView::Node* last = nullptr;
    for (int branch = 0; branch < BranchTotal; ++branch)
        last = tree.add(RootNodeKey(), TreeView::Child, BranchKey(branch), BranchLabel(branch));
    tree.ensureVisible(last);
    for (int branch = 0; branch < BranchTotal; ++branch) {
        const TreeLeaf leaf = BranchFirstLeaf(branch);
        tree.add(BranchKey(branch), TreeView::Child, leaf.key, leaf.text);
    }
}

void AddRemainingLeaves(TreeView& tree, int nodeIndex) {
    const int branch = BranchOfNodeIndex(nodeIndex);
    if (branch < 0) return;
    const QList<TreeLeaf> leaves = RemainingBranchLeaves(nodeIndex);
    QList<TreeView::NewNode> nodes;
    nodes.reserve(leaves.size());
    for (const TreeLeaf& leaf : leaves) nodes.append({leaf.key, leaf.text});
    // In one insertion: the open branch lays its leaves out once.
    tree.addChildren(BranchKey(branch), nodes);
}

}  // namespace qor

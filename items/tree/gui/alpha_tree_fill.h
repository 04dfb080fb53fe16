#pragma once
// Adds the alphabetical tree's nodes to the picker's tree control.
namespace platform {
class TreeView;
}

namespace qor {

// Under the root "R": the twelve branches (Node.Index 2 to 13), then the
// last branch made visible (which opens the root), then the first leaf of
// each branch, so that every branch shows an expander.
void AddBranchesAndFirstLeaves(platform::TreeView& tree);

// Every leaf of the branch at this Node.Index but its first, in leaf order.
// Nothing for an index outside 2 to 13.
void AddRemainingLeaves(platform::TreeView& tree, int nodeIndex);

}  // namespace qor

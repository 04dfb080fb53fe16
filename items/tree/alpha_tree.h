#pragma once
// The alphabetical item tree: a root "R", twelve branches "a00" .. "a011" by
// the first character of the item name, and one leaf per named item of
// ItemTable (key = ItemDigits, text = the 27-character ItemName).
//
// Leaves are derived from ItemTable: a branch holds the names whose first
// character falls in its range, in ascending order of character codes over
// the whole 27 characters (no folding), equal names by item number. The
// first leaf of each branch is added with the branches, the rest on the
// branch's first expansion.
#include <QList>
#include <QString>

namespace qor {

QString RootNodeKey();   // "R"
QString RootNodeText();  // "Select the item you want"

constexpr int BranchTotal = 12;
constexpr int FirstBranchNodeIndex = 2;  // Node.Index of "a00"; "a011" is 13

// branch 0 to 11
QString BranchKey(int branch);    // "a0" followed by the branch number
QString BranchLabel(int branch);  // the fixed label text of the branch

// The branch served at a Node.Index (2 to 13), or -1.
int BranchOfNodeIndex(int nodeIndex);

// The branch that takes a name by its first character, or -1 (blank names,
// and first characters outside the twelve ranges).
int BranchOfName(const QString& itemName);

struct TreeLeaf {
    QString key;   // ItemDigits, 36 digits
    QString text;  // ItemName, 27 characters with the trailing blanks
    int itemNumber = 0;
};

// Every leaf of a branch, in leaf order.
QList<TreeLeaf> BranchLeaves(int branch);
// The branch's first leaf (added with the branches).
TreeLeaf BranchFirstLeaf(int branch);
// The leaves the builder of the branch at Node.Index n adds on the first
// expansion (BuildLeaf_A2 .. BuildLeaf_A13): all but the first, in order.
// Empty for an index outside 2 to 13.
QList<TreeLeaf> RemainingBranchLeaves(int nodeIndex);

}  // namespace qor

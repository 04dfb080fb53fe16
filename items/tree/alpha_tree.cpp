#include "items/tree/alpha_tree.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "items/item_slot.h"
#include "items/item_table.h"

namespace qor {

namespace {

struct BranchData {
    const char* firstCharacters;  // the first characters of the names it takes
    // The label: first name, a run of blanks, "-", three blanks, last name.
    // The names are written as the label has always shown them; for "a00"
    // they differ from the items' own spelling.
    const char* labelFirst;
    int labelBlanks;
    const char* labelLast;
};

constexpr BranchData Branches[BranchTotal] = {
    {"*", "*ASTRAL DOMINAE*", 6, "* TEMPLE *"},
    {"A", "ACID BOMB", 24, "AXE OF MANY RUNES"},
    {"B", "BAG OF DEATH", 15, "BUSKINS"},
    {"C", "CABLE TROLLY", 15, "CUTLASS"},
    {"DEF", "DAGGER", 29, "FUR LEGGING"},
    {"GH", "GARLAND OF ROSES", 3, "HV. STAMINA"},
    {"IJK", "I.U.F. #1 ORDERS", 12, "KNOCK PICKS"},
    {"LM", "LANCE", 33, "MYSTIC'S RING"},
    {"NOP", "NAGINATA", 25, "PURPLE PLUMAC"},
    {"QR", "QUARREL", 26, "RUSTED KEYS"},
    {"S", "SAI", 41, "SWORD OF HEARTS"},
    {"TUVWXYZ", "T'RANG PORTBOOK", 5, "ZWEIHANDER"},
};

bool validBranch(int branch) { return branch >= 0 && branch < BranchTotal; }

}  // namespace

QString RootNodeKey() { return QStringLiteral("R"); }

QString RootNodeText() { return QStringLiteral("Select the item you want"); }

QString BranchKey(int branch) {
    if (!validBranch(branch)) return QString();
    return QStringLiteral("a0") + QString::number(branch);
}

QString BranchLabel(int branch) {
    if (!validBranch(branch)) return QString();
    const BranchData& b = Branches[branch];
    return QString::fromLatin1(b.labelFirst) + QString(b.labelBlanks, QLatin1Char(' ')) + QStringLiteral("-   ") +
           QString::fromLatin1(b.labelLast);
}

int BranchOfNodeIndex(int nodeIndex) {
    const int branch = nodeIndex - FirstBranchNodeIndex;
    return validBranch(branch) ? branch : -1;
}

int BranchOfName(const QString& itemName) {
    if (itemName.isEmpty()) return -1;
    // The ranges hold only ASCII characters (and no NUL, which strchr would
    // find at the end of every range).
    const char16_t first = itemName.at(0).unicode();
    if (first == 0 || first > 127) return -1;
    for (int branch = 0; branch < BranchTotal; ++branch)
        if (std::strchr(Branches[branch].firstCharacters, static_cast<char>(first))) return branch;
    return -1;
}

namespace {

using AllLeaves = std::array<QList<TreeLeaf>, BranchTotal>;

AllLeaves SortLeaves() {
    AllLeaves all;
    for (int n = 1; n <= ItemCount; ++n) {
        const QString& entry = ItemTable[n];
        const QString name = ItemName(entry);
        if (name.trimmed().isEmpty()) continue;
        const int branch = BranchOfName(name);
        if (branch >= 0) all[branch].append(TreeLeaf{ItemDigits(entry), name, n});
    }
    // By character codes over the whole padded name, blanks included: a
    // blank sorts before every mark, a digit before a letter. The table is
    // walked by item number, so a stable sort keeps equal names in that order.
    for (QList<TreeLeaf>& leaves : all)
        std::stable_sort(leaves.begin(), leaves.end(), [](const TreeLeaf& a, const TreeLeaf& b) {
            return QString::compare(a.text, b.text, Qt::CaseSensitive) < 0;
        });
    return all;
}

// The leaves of all twelve branches, sorted in one pass over the table and
// kept until the table is loaded again.
const AllLeaves& SortedLeaves() {
    static AllLeaves leaves;
    static int sortedAt = -1;
    if (sortedAt != ItemTableLoads()) {
        leaves = SortLeaves();
        sortedAt = ItemTableLoads();
    }
    return leaves;
}

}  // namespace

QList<TreeLeaf> BranchLeaves(int branch) {
    if (!validBranch(branch)) return {};
    return SortedLeaves()[branch];
}

TreeLeaf BranchFirstLeaf(int branch) {
    if (!validBranch(branch)) return {};
    const QList<TreeLeaf>& leaves = SortedLeaves()[branch];
    return leaves.isEmpty() ? TreeLeaf{} : leaves.first();
}

QList<TreeLeaf> RemainingBranchLeaves(int nodeIndex) {
    QList<TreeLeaf> leaves = BranchLeaves(BranchOfNodeIndex(nodeIndex));
    if (!leaves.isEmpty()) leaves.removeFirst();
    return leaves;
}

}  // namespace qor

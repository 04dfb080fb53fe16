#pragma once
// The item tree grouped by kind: four group nodes under the root "R"
// (weapons, armour, magical armour, other items), under each group its
// categories of like items, and under each category its leaves.
//
// Which items a category holds, and in which order, is fixed data: it is not
// worked out from the items' groups or sub-groups, which disagree with it in
// a few places. A category key is the group letter in lower case followed by
// three digits, as a rule the sub-group of its items; captions may repeat
// within a group, the keys never do. A leaf carries the ItemDigits of its
// item's ItemTable entry as key and the 27-character ItemName as text.
#include <QList>
#include <QString>

namespace qor {

enum class TreeGroup { Weapons, Armour, MagicalArmour, Items };
constexpr int TreeGroupCount = 4;

struct GroupedCategory {
    QString key;       // "w104"
    QString caption;   // "Special"
    QList<int> items;  // the ItemNumber of each leaf, in the order of addition
};

QString GroupNodeKey(TreeGroup group);   // "W", "A", "M", "I"
QString GroupNodeText(TreeGroup group);  // "Weapons", "Armour", "Magical Armour", "Items"

// The group's categories in the order of addition.
const QList<GroupedCategory>& GroupCategories(TreeGroup group);

// The items group is built in two steps: the first adds the group node and
// its first twenty categories, the second the last two.
constexpr int ItemsFirstStepCategories = 20;

}  // namespace qor

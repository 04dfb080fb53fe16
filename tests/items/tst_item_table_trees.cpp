// The sub-groups and names of the item table against the item trees and the
// category lists that carry the same items.
#include <QTest>

#include <QMap>

#include "items/item_slot.h"
#include "items/grouped_tree/grouped_tree.h"
#include "items/item_table.h"
#include "items/lists/category_lists.h"
#include "items/tree/alpha_tree.h"
#include "support/item_table_helpers.h"

using namespace qor;

namespace {

// Gives -1 if the digits cannot be read, which the range check in subGroupRangeAndVariety would
// catch.
int subGroupOf(int n) { return ItemSubGroup(ItemTable[n]); }

int groupOf(int n) { return ItemGroup(ItemTable[n]); }

// The items whose sub-group is not the three digits of their category's key
// in the tree grouped by kind.
const QMap<int, int> kSubGroupExceptions = {
    {470, 88}, {266, 113}, {160, 92}, {158, 93}, {159, 94}, {161, 95}, {310, 80}, {311, 80}, {312, 80}, {511, 119},
};

// The category lists of groups 14 and 15 that the sub-group decides, with
// the sub-groups that mark their entries.
struct SubGroupList {
    CategoryFiller filler;
    // The range includes both ends. A list marked by a single value has that value as lowest and
    // highest.
    int lowest;
    int highest;
};
// The ranges do not overlap, so a sub-group points to one of these lists at most.
const SubGroupList kSubGroupLists[] = {
    {CategoryFiller::ItemBook, 49, 49}, {CategoryFiller::ItemInstrument, 120, 123},
    {CategoryFiller::ItemKey, 35, 35},  {CategoryFiller::ItemMap, 124, 124},
    {CategoryFiller::ItemNote, 33, 33}, {CategoryFiller::ItemShrubbery, 76, 76},
};

QSet<int> listItems(CategoryFiller filler) {
    // The list is kept in a variable because both iterators must come from the same object; two
    // calls would give iterators into two separate lists. The order is lost in the set, which is
    // fine for comparing members.
    const QList<int> numbers = CategoryFillerItems(filler);
    return QSet<int>(numbers.begin(), numbers.end());
}

// Tells whether one of the ranges above holds the sub-group. It ignores the group, so the caller
// has to make sure that the item is in group 14 or 15.
bool isListSubGroup(int subGroup) {
    for (const SubGroupList& list : kSubGroupLists) {
        if (subGroup >= list.lowest && subGroup <= list.highest) return true;
    }
    return false;
}

// The twelve branches of the alphabetical tree: their first characters, the
// number of leaves, and the first leaf, the first one added on expanding and
// the last leaf, by item number.
struct Branch {
    const char* firstCharacters;
    // The twelve numbers add up to the 567 named items.
    int leaves;
    int firstLeaf;
    // Stands at index 1 of the branch, right after the first leaf.
    int firstAdded;
    int lastLeaf;
};
// The position in this array is the branch number, so the rows must stay in the order of the tree:
// 0 is the asterisk branch, 9 is QR and 11 is the last. X is in no row because no name begins with
// it.
const Branch kBranches[] = {
    {"*", 14, 553, 401, 400},  {"A", 31, 330, 453, 84},   {"B", 74, 303, 304, 131},   {"C", 55, 460, 262, 6},
    {"DEF", 54, 1, 559, 132},  {"GH", 39, 260, 444, 320}, {"IJK", 40, 514, 515, 416}, {"LM", 58, 50, 140, 270},
    {"NOP", 47, 53, 492, 500}, {"QR", 41, 35, 24, 505},   {"S", 64, 48, 103, 102},    {"TUVWYZ", 50, 471, 73, 41},
};

// The leaves of each branch in tree order, by item number, as the tree
// builders add them.
QList<QList<int>> branchLeaves() {
    // Built afresh on each call and returned by value, so a caller that needs several branches
    // keeps one copy.
    QList<QList<int>> branches;
    for (int b = 0; b < BranchTotal; ++b) {
        QList<int> leaves;
        for (const TreeLeaf& leaf : BranchLeaves(b)) leaves.append(leaf.itemNumber);
        branches.append(leaves);
    }
    return branches;
}

}  // namespace

class TstItemTableTrees : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void subGroupRangeAndVariety();
    void subGroupIsTheCategoryKeyOfTheGroupedTree_data();
    void subGroupIsTheCategoryKeyOfTheGroupedTree();
    void groupedTreeHoldsEveryNamedItemOnce();
    void rangedWeaponsAndFirearmsBySubGroup();
    void listOfGroupsFourteenAndFifteenBySubGroup_data();
    void listOfGroupsFourteenAndFifteenBySubGroup();
    void specialItemsAndTheOneOutsider();
    void listSubGroupsOnOtherGroups();
    void branchesOfTheAlphabeticalTree_data();
    void branchesOfTheAlphabeticalTree();
    void everyNamedItemIsInOneBranch();
    void leavesOfTheAsteriskBranchInOrder();
    void namesLeftToUsStandInTheirBranches();
    void resurrectTwiceAfterRestfull();
};

void TstItemTableTrees::initTestCase() { loadItemTable(); }

void TstItemTableTrees::subGroupRangeAndVariety() {
    QSet<int> values;
    for (int n = 1; n <= ItemCount; ++n) {
        const int subGroup = subGroupOf(n);
        // The lower limit also rejects -1, the result for digits that cannot be read. Blank
        // entries pass with sub-group 0.
        QVERIFY2(subGroup >= 0 && subGroup <= 127, qPrintable(QString::number(n)));
        values.insert(subGroup);
    }
    // 122 of the 128 possible values occur, so giving an item a new sub-group may change this
    // count.
    QCOMPARE(values.size(), 122);
}

void TstItemTableTrees::subGroupIsTheCategoryKeyOfTheGroupedTree_data() {
    QTest::addColumn<int>("keyDigits");
    QTest::addColumn<QList<int>>("numbers");
    for (TreeGroup group : {TreeGroup::Weapons, TreeGroup::Armour, TreeGroup::MagicalArmour, TreeGroup::Items}) {
        // The key has one leading character before its digits; mid(1) drops it, and toInt reads
        // the rest as decimal, so leading zeros do no harm.
        for (const GroupedCategory& category : GroupCategories(group))
            QTest::newRow(qPrintable(category.key)) << category.key.mid(1).toInt() << category.items;
    }
}

void TstItemTableTrees::subGroupIsTheCategoryKeyOfTheGroupedTree() {
    QFETCH(int, keyDigits);
    QFETCH(QList<int>, numbers);
    for (int n : numbers) {
        // An item in the exception table must have exactly the value given there; any other item
        // must have the number of its category's key.
        const int expected = kSubGroupExceptions.value(n, keyDigits);
        QVERIFY2(subGroupOf(n) == expected, qPrintable(QStringLiteral("item %1 has %2").arg(n).arg(subGroupOf(n))));
    }
}

void TstItemTableTrees::groupedTreeHoldsEveryNamedItemOnce() {
    QList<int> all;
    for (TreeGroup group : {TreeGroup::Weapons, TreeGroup::Armour, TreeGroup::MagicalArmour, TreeGroup::Items}) {
        for (const GroupedCategory& category : GroupCategories(group)) all += category.items;
    }
    // The list counts repeated items and the set below does not. 567 for both means that no item
    // stands in two categories, and the last comparison that no named item is missing.
    QCOMPARE(all.size(), 567);
    const QSet<int> distinct(all.begin(), all.end());
    QCOMPARE(distinct.size(), 567);
    QCOMPARE(distinct, namedWhere([](int) { return true; }));
}

void TstItemTableTrees::rangedWeaponsAndFirearmsBySubGroup() {
    // Any border between 37 and 104 would split group 3 in the same way. Ten items lie below it,
    // for example 31 with sub-group 11, and five above, for example 264 with 114.
    const QSet<int> ranged = namedWhere([](int n) { return groupOf(n) == 3 && subGroupOf(n) < 38; });
    QCOMPARE(ranged, numberSet(QStringLiteral("29, 31, 32, 34, 74, 77, 91, 93, 96, 114")));
    for (int n : ranged) QVERIFY(QSet<int>({11, 12, 13, 37}).contains(subGroupOf(n)));

    const QSet<int> firearms = namedWhere([](int n) { return groupOf(n) == 3 && subGroupOf(n) >= 38; });
    QCOMPARE(firearms, numberSet(QStringLiteral("257, 259, 264, 265, 469")));
    for (int n : firearms) QVERIFY(QSet<int>({104, 110, 114}).contains(subGroupOf(n)));
}

void TstItemTableTrees::listOfGroupsFourteenAndFifteenBySubGroup_data() {
    QTest::addColumn<int>("filler");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    // The filler travels as an int to fit the column type and is cast back in the test.
    for (const SubGroupList& list : kSubGroupLists)
        QTest::newRow(qPrintable(CategoryFillerName(list.filler))) << int(list.filler) << list.lowest << list.highest;
}

void TstItemTableTrees::listOfGroupsFourteenAndFifteenBySubGroup() {
    QFETCH(int, filler);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    const QSet<int> expected = listItems(CategoryFiller(filler));
    // Every list entry holds the list's value, and every other entry of
    // groups 14 and 15 with that value is the firearm accessory 512.
    const QSet<int> found = namedWhere([&](int n) {
        const int group = groupOf(n);
        // The group has to be checked too, because items of groups 5 and 13 use some of the same
        // sub-groups; see listSubGroupsOnOtherGroups.
        return (group == 14 || group == 15) && subGroupOf(n) >= lowest && subGroupOf(n) <= highest;
    });
    QSet<int> expectedWithOutsider = expected;
    // 33 marks the ItemNote list, so this row alone expects the extra item; the other lists must
    // match exactly.
    if (lowest <= 33 && highest >= 33) expectedWithOutsider.insert(512);
    QCOMPARE(found, expectedWithOutsider);
}

void TstItemTableTrees::specialItemsAndTheOneOutsider() {
    const QSet<int> special = listItems(CategoryFiller::ItemSpecial);
    QCOMPARE(special.size(), 64);
    for (int n : special) {
        QVERIFY2(groupOf(n) == 14 || groupOf(n) == 15, qPrintable(QString::number(n)));
        // A special item is known by what it lacks: it is in group 14 or 15, but its sub-group
        // marks none of the lists above.
        QVERIFY2(!isListSubGroup(subGroupOf(n)), qPrintable(QString::number(n)));
    }
    // Item 512 has the sub-group of the ItemNote list, so the loop above also shows that it is not
    // among the special items.
    QCOMPARE(groupOf(512), 15);
    QCOMPARE(subGroupOf(512), 33);
}

void TstItemTableTrees::listSubGroupsOnOtherGroups() {
    // Item 378 has the value of the ItemBook list although it belongs to group 13. The other 29
    // members of that group have 33, the value of ItemNote.
    QCOMPARE(subGroupOf(378), 49);
    QCOMPARE(namedWhere([](int n) { return groupOf(n) == 13 && subGroupOf(n) == 33; }).size(), 29);
    QCOMPARE(namedWhere([](int n) { return groupOf(n) == 5 && subGroupOf(n) == 76; }), QSet<int>({249, 260}));
}

void TstItemTableTrees::branchesOfTheAlphabeticalTree_data() {
    QTest::addColumn<int>("branch");
    for (int b = 0; b < 12; ++b)
        // clang-format off
        QTest::newRow(kBranches[b].firstCharacters) << b;
    // clang-format on
}

void TstItemTableTrees::branchesOfTheAlphabeticalTree() {
    QFETCH(int, branch);
    const Branch& expected = kBranches[branch];
    // Copies the branch, because the list returned by branchLeaves is gone at the end of this
    // statement and a reference into it would dangle.
    const QList<int> leaves = branchLeaves().at(branch);
    QCOMPARE(leaves.size(), expected.leaves);
    QCOMPARE(leaves.first(), expected.firstLeaf);
    // Index 1 exists, since the size has been compared by now and the smallest branch has 14
    // leaves.
    QCOMPARE(leaves.at(1), expected.firstAdded);
    QCOMPARE(leaves.last(), expected.lastLeaf);
    // firstCharacters works as a set here: for DEF, a name may begin with any of the three
    // letters.
    for (int n : leaves)
        QVERIFY2(QString::fromLatin1(expected.firstCharacters).contains(ItemName(ItemTable[n]).at(0)),
                 qPrintable(QString::number(n)));
}

void TstItemTableTrees::everyNamedItemIsInOneBranch() {
    QSet<QChar> firstCharacters;
    int total = 0;
    for (const QList<int>& leaves : branchLeaves()) {
        total += leaves.size();
        for (int n : leaves) firstCharacters.insert(ItemName(ItemTable[n]).at(0));
    }
    QCOMPARE(total, 567);
    QSet<QChar> expected = {QLatin1Char('*')};
    for (char c = 'A'; c <= 'Z'; ++c) {
        // The result is the asterisk and 25 letters. A first item with X would fail here and would
        // need a branch that takes it.
        if (c != 'X') expected.insert(QLatin1Char(c));
    }
    QCOMPARE(firstCharacters, expected);
}

void TstItemTableTrees::leavesOfTheAsteriskBranchInOrder() {
    // The order is that of the names, not of the numbers: *CRYPT* (405) and *CRYSTAL* (407) come
    // before *DRAGON* (403). Item 553 comes first because its asterisk is followed by a blank,
    // which sorts before letters.
    const QList<int> expected = {553, 401, 405, 407, 403, 410, 409, 406, 254, 256, 402, 404, 408, 400};
    QCOMPARE(branchLeaves().at(0), expected);
}

void TstItemTableTrees::namesLeftToUsStandInTheirBranches() {
    const QList<QList<int>> branches = branchLeaves();
    // These references stay valid because branches lives until the end of the test.
    const QList<int>& iToK = branches.at(6);
    const QList<int>& tToZ = branches.at(11);
    for (int n : {216, 217}) {
        const int at = iToK.indexOf(n);
        // Indexes 0 and 1 and the last one belong to 514, 515 and 416. The lower limit also
        // catches an item that is missing, for which indexOf gives -1.
        QVERIFY2(at > 1 && at < iToK.size() - 1, qPrintable(QString::number(n)));
    }
    // The two names differ only in their last digit, so 217 must follow directly after 216.
    QVERIFY(iToK.indexOf(216) + 1 == iToK.indexOf(217));
    const int at464 = tToZ.indexOf(464);
    // Item 73 stands at index 1 and item 41 at the end, so 464 has to lie between them; if it were
    // missing, its index of -1 would fail here.
    QVERIFY(at464 > tToZ.indexOf(73));
    QVERIFY(at464 < tToZ.indexOf(41));
}

void TstItemTableTrees::resurrectTwiceAfterRestfull() {
    const QList<int> qAndR = branchLeaves().at(9);
    // The first leaf stands at 0, so the 12th leaf added is at 12.
    QCOMPARE(qAndR.at(11), 358);
    // Both entries have the same name, so the name cannot decide their order; the tree has the
    // lower number first.
    QCOMPARE(qAndR.at(12), 314);
    QCOMPARE(qAndR.at(13), 352);
}

QTEST_APPLESS_MAIN(TstItemTableTrees)
#include "tst_item_table_trees.moc"

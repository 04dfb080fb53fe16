// The sub-groups and names of the item table against the item trees and the
// category lists that carry the same items.
#include <QtTest>

#include <QMap>

#include "items/item_slot.h"
#include "items/item_table.h"
#include "items/lists/category_lists.h"
#include "items/tree/alpha_tree.h"
#include "item_table_helpers.h"

using namespace qor;

namespace {

int subGroupOf(int n)
{
    return ItemSubGroup(ItemTable[n]);
}

int groupOf(int n)
{
    return ItemGroup(ItemTable[n]);
}

// The categories of the tree grouped by kind: key and items. The key's three
// digits are the sub-group of its items but for the exceptions below.
const char* const kCategories[][2] = {
    {"w000", "1, 2, 27, 36, 37, 60, 80"}, {"w001", "3, 7, 8, 9, 11, 38, 62, 103"},
    {"w002", "43, 67, 84, 109"}, {"w003", "13, 14"}, {"w004", "15, 44"},
    {"w005", "16, 17, 19, 85, 110"}, {"w006", "20, 86"}, {"w007", "18, 419"},
    {"w008", "26, 87, 113"}, {"w009", "22, 23, 61, 82"}, {"w010", "24, 25, 68, 112, 479, 504"},
    {"w011", "31, 32, 74"}, {"w012", "34, 77, 96"}, {"w013", "29, 91"},
    {"w014", "12, 41, 64, 100, 108"}, {"w015", "5, 6, 102, 105"}, {"w016", "10, 42, 65, 107"},
    {"w017", "51, 69, 115, 207, 293, 294, 465"},
    {"w018", "299, 300, 301, 302, 305, 306, 307, 308, 309, 313, 397, 416, 462, 466, 467, 498"},
    {"w019", "101, 295, 296, 297, 298, 538"}, {"w021", "47, 117"},
    {"w022", "33, 57, 58, 75, 76, 94, 95"}, {"w023", "30, 56, 72, 73, 92"}, {"w037", "93, 114"},
    {"w051", "4, 39, 116"}, {"w052", "21, 45"}, {"w053", "40"}, {"w054", "46, 88, 487"},
    {"w055", "48"}, {"w056", "49"}, {"w057", "52, 53, 463"}, {"w058", "63, 81, 104"},
    {"w059", "83, 106"}, {"w083", "35, 78, 97"}, {"w090", "50, 111"},
    {"w100", "327, 328, 446"}, {"w101", "330, 331, 394"},
    {"w102", "315, 322, 323, 324, 329, 396, 477"}, {"w103", "319, 320, 321, 325, 390, 395"},
    {"w104", "259, 470"}, {"w105", "118, 119"}, {"w108", "256"}, {"w110", "257, 469"},
    {"w112", "28, 66"}, {"w114", "266, 264, 265"}, {"w120", "71"}, {"w121", "54, 90, 99"},
    {"w122", "55, 70"}, {"w123", "59, 79, 89, 98, 532"},
    {"a024", "157, 198, 254"}, {"a025", "143, 154, 176, 193"},
    {"a026", "152, 189, 190, 200, 223"}, {"a027", "153, 191, 201, 224"},
    {"a028", "155, 180, 195"}, {"a029", "156, 196, 197"}, {"a038", "141, 150, 181, 443"},
    {"a039", "162"}, {"a040", "138"}, {"a041", "135, 170, 219"},
    {"a042", "120, 126, 133, 136, 151, 172, 184, 202, 220"}, {"a043", "171, 186"},
    {"a044", "121, 127, 137, 173, 203"}, {"a045", "139, 178, 179"}, {"a046", "130"},
    {"a047", "131, 568"}, {"a048", "140, 415"}, {"a060", "122, 165, 208, 210, 398"},
    {"a061", "123, 166, 209, 211, 399"}, {"a062", "124, 222"}, {"a063", "125, 185, 221"},
    {"a064", "128, 194, 204, 565"}, {"a065", "129, 414"}, {"a066", "163, 175, 205"},
    {"a067", "142"}, {"a068", "177"}, {"a069", "167, 187, 225"}, {"a070", "168, 188, 226"},
    {"a071", "192"}, {"a072", "132, 134, 174"}, {"a073", "164, 199, 206, 215, 234, 241, 252"},
    {"a074", "213"}, {"a075", "214"}, {"a081", "169, 413"}, {"a085", "147, 237"},
    {"a086", "144, 145, 182, 238"}, {"a087", "146, 183, 239"}, {"a088", "148"},
    {"a089", "149"}, {"a091", "212"}, {"a092", "160, 158, 159, 161"}, {"a096", "218, 236"},
    {"a097", "235, 492"},
    {"m030", "243, 274, 275, 276, 277, 278, 544, 310, 311, 312"},
    {"m031", "242, 244, 267, 268, 269, 270, 271, 272, 476, 478, 533, 543"},
    {"m109", "227, 228, 229, 230, 231, 232, 233, 303, 304, 422, 430, 458, 563"},
    {"m050", "279, 280, 281, 282, 283, 284, 285, 286"},
    {"i032", "314, 316 to 318, 326, 332, 333, 559, 560"},
    {"i033", "334 to 362, 421, 425, 440, 461, 512, 514 to 520, 569, 570"},
    {"i034", "253, 381 to 389, 521, 534"},
    {"i035", "420, 424, 426, 427, 431, 435 to 439, 474, 475, 483, 505 to 509, 523 to 531, 540, 541, 545 to 551, 555, 562"},
    {"i036", "262"}, {"i049", "289, 363 to 380, 412, 432, 471, 510, 536"},
    {"i076", "249, 260, 488 to 491, 499 to 503, 556 to 558"}, {"i078", "245, 287, 288"},
    {"i079", "246"}, {"i080", "561"}, {"i082", "240, 250, 255, 261, 273, 444"},
    {"i084", "251, 464, 522"}, {"i098", "263"}, {"i099", "391 to 393, 445"},
    {"i107", "258, 472, 552, 554"}, {"i111", "216, 217, 423, 433, 513, 539"},
    {"i115", "428, 447, 452 to 455, 473, 485"},
    {"i116", "290 to 292, 429, 448 to 451, 456, 481, 535"}, {"i118", "480, 497, 511"},
    {"i124", "400 to 411"},
    {"i127", "247, 248, 441, 442, 457, 459, 460, 468, 482, 484, 486, 493 to 496, 537, 542, 564, 566, 567"},
    {"i119", "553"},
};

// Item number to its real sub-group, where the tree places it under another key: 470 hangs under
// w104 but carries 88, and 511 under i118 but carries 119. All four items of a092 are listed; 160
// has the key's own 92, while 158, 159 and 161 run on from 93 to 95.
const QMap<int, int> kSubGroupExceptions = {
    {470, 88}, {266, 113}, {160, 92}, {158, 93}, {159, 94}, {161, 95},
    {310, 80}, {311, 80}, {312, 80}, {511, 119},
};

// The category lists of groups 14 and 15 that the sub-group decides, with
// the sub-groups that mark their entries.
struct SubGroupList {
    CategoryFiller filler;
    // Both bounds are inclusive, so a list marked by a single value repeats the same number.
    int lowest;
    int highest;
};
// ItemSpecial has no row, because its entries are recognised by carrying none of these values;
// specialItemsAndTheOneOutsider checks that through isListSubGroup. A row added here therefore
// tightens that test as well.
const SubGroupList kSubGroupLists[] = {
    {CategoryFiller::ItemBook, 49, 49},
    {CategoryFiller::ItemInstrument, 120, 123},
    {CategoryFiller::ItemKey, 35, 35},
    {CategoryFiller::ItemMap, 124, 124},
    {CategoryFiller::ItemNote, 33, 33},
    {CategoryFiller::ItemShrubbery, 76, 76},
};

QSet<int> listItems(CategoryFiller filler)
{
    const QList<int> numbers = CategoryFillerItems(filler);
    return QSet<int>(numbers.begin(), numbers.end());
}

// Bounds count as inside: 121 lies within 120 to 123 and gives true, while 34 falls between the
// single values 33 and 35 and gives false.
bool isListSubGroup(int subGroup)
{
    for (const SubGroupList& list : kSubGroupLists) {
        if (subGroup >= list.lowest && subGroup <= list.highest)
            return true;
    }
    return false;
}

// The twelve branches of the alphabetical tree: their first characters, the
// number of leaves, and the first leaf, the first one added on expanding and
// the last leaf, by item number.
struct Branch {
    const char* firstCharacters;
    int leaves;
    int firstLeaf;
    int firstAdded;
    int lastLeaf;
};
// The position of a row is the index handed to BranchLeaves, so rows cannot be reordered on their
// own. The leaf counts add up to 567, the number of items the grouped tree holds. No row has an X,
// and everyNamedItemIsInOneBranch expects no name to begin with one.
const Branch kBranches[] = {
    {"*", 14, 553, 401, 400},        {"A", 31, 330, 453, 84},
    {"B", 74, 303, 304, 131},        {"C", 55, 460, 262, 6},
    {"DEF", 54, 1, 559, 132},        {"GH", 39, 260, 444, 320},
    {"IJK", 40, 514, 515, 416},      {"LM", 58, 50, 140, 270},
    {"NOP", 47, 53, 492, 500},       {"QR", 41, 35, 24, 505},
    {"S", 64, 48, 103, 102},         {"TUVWYZ", 50, 471, 73, 41},
};

// The leaves of each branch in tree order, by item number, as the tree
// builders add them.
QList<QList<int>> branchLeaves()
{
    // The nested list is built afresh on each call and returned by value, so a caller that wants a
    // reference into it must first keep the outer list in a variable.
    QList<QList<int>> branches;
    for (int b = 0; b < BranchTotal; ++b) {
        QList<int> leaves;
        for (const TreeLeaf& leaf : BranchLeaves(b))
            leaves.append(leaf.itemNumber);
        branches.append(leaves);
    }
    return branches;
}

}  // namespace

// Holds the item table against the tables above and against the lists that BranchLeaves and
// CategoryFillerItems return. A slot with a _data partner runs once per row, and a failure shows
// the key, list or branch as the row name.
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

// Qt Test runs this once ahead of the other slots and their _data functions, so they all find the
// table loaded.
void TstItemTableTrees::initTestCase()
{
    loadItemTable();
}

void TstItemTableTrees::subGroupRangeAndVariety()
{
    // Checks the range and also counts the different values. Of the 128 possible ones 122 are
    // expected, so six belong to no entry, and changing the sub-group of a single item can alter
    // the count.
    QSet<int> values;
    for (int n = 1; n <= ItemCount; ++n) {
        const int subGroup = subGroupOf(n);
        QVERIFY2(subGroup >= 0 && subGroup <= 127, qPrintable(QString::number(n)));
        values.insert(subGroup);
    }
    QCOMPARE(values.size(), 122);
}

void TstItemTableTrees::subGroupIsTheCategoryKeyOfTheGroupedTree_data()
{
    QTest::addColumn<int>("keyDigits");
    QTest::addColumn<QString>("numbers");
    for (const auto& category : kCategories) {
        // Skipping one character drops the kind letter, and toInt reads base ten despite leading
        // zeros: "w007" becomes 7 and "a024" becomes 24.
        QTest::newRow(category[0]) << QString::fromLatin1(category[0] + 1).toInt()
                                   << QString::fromLatin1(category[1]);
    }
}

void TstItemTableTrees::subGroupIsTheCategoryKeyOfTheGroupedTree()
{
    QFETCH(int, keyDigits);
    QFETCH(QString, numbers);
    for (int n : numberRuns(numbers)) {
        // The key's digits are the default and the exception table overrides them: under w104,
        // item 259 must have 104 but 470 must have 88.
        const int expected = kSubGroupExceptions.value(n, keyDigits);
        QVERIFY2(subGroupOf(n) == expected,
                 qPrintable(QStringLiteral("item %1 has %2").arg(n).arg(subGroupOf(n))));
    }
}

void TstItemTableTrees::groupedTreeHoldsEveryNamedItemOnce()
{
    QList<int> all;
    for (const auto& category : kCategories)
        all += numberRuns(QString::fromLatin1(category[1]));
    // The list size catches a missing or extra entry, the set size a number written twice, and the
    // last comparison a wrong number that leaves both sizes at 567.
    QCOMPARE(all.size(), 567);
    const QSet<int> distinct(all.begin(), all.end());
    QCOMPARE(distinct.size(), 567);
    QCOMPARE(distinct, namedWhere([](int) { return true; }));
}

void TstItemTableTrees::rangedWeaponsAndFirearmsBySubGroup()
{
    // Within group 3 the value 38 is the cut: the ranged weapons end at 37 and the next value
    // found is 104. The two filters together take in every named item of the group.
    const QSet<int> ranged = namedWhere([](int n) { return groupOf(n) == 3 && subGroupOf(n) < 38; });
    QCOMPARE(ranged, numberSet(QStringLiteral("29, 31, 32, 34, 74, 77, 91, 93, 96, 114")));
    for (int n : ranged)
        QVERIFY(QSet<int>({11, 12, 13, 37}).contains(subGroupOf(n)));

    // Items 266 and 470 share the tree categories w114 and w104 with some of these. Their
    // sub-groups 113 and 88 also lie above the cut, so it is their group that keeps them out of
    // the set.
    const QSet<int> firearms = namedWhere([](int n) { return groupOf(n) == 3 && subGroupOf(n) >= 38; });
    QCOMPARE(firearms, numberSet(QStringLiteral("257, 259, 264, 265, 469")));
    for (int n : firearms)
        QVERIFY(QSet<int>({104, 110, 114}).contains(subGroupOf(n)));
}

void TstItemTableTrees::listOfGroupsFourteenAndFifteenBySubGroup_data()
{
    QTest::addColumn<int>("filler");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<int>("highest");
    for (const SubGroupList& list : kSubGroupLists)
        QTest::newRow(qPrintable(CategoryFillerName(list.filler))) << int(list.filler) << list.lowest << list.highest;
}

void TstItemTableTrees::listOfGroupsFourteenAndFifteenBySubGroup()
{
    QFETCH(int, filler);
    QFETCH(int, lowest);
    QFETCH(int, highest);
    const QSet<int> expected = listItems(CategoryFiller(filler));
    // Every list entry holds the list's value, and every other entry of
    // groups 14 and 15 with that value is the firearm accessory 512.
    const QSet<int> found = namedWhere([&](int n) {
        const int group = groupOf(n);
        return (group == 14 || group == 15) && subGroupOf(n) >= lowest && subGroupOf(n) <= highest;
    });
    QSet<int> expectedWithOutsider = expected;
    // Only the ItemNote row, 33 to 33, covers this value; the other five rows are compared with
    // their lists unchanged.
    if (lowest <= 33 && highest >= 33)
        expectedWithOutsider.insert(512);
    QCOMPARE(found, expectedWithOutsider);
}

void TstItemTableTrees::specialItemsAndTheOneOutsider()
{
    const QSet<int> special = listItems(CategoryFiller::ItemSpecial);
    // The size is pinned first because the loop below would pass on an empty list.
    QCOMPARE(special.size(), 64);
    for (int n : special) {
        QVERIFY2(groupOf(n) == 14 || groupOf(n) == 15, qPrintable(QString::number(n)));
        QVERIFY2(!isListSubGroup(subGroupOf(n)), qPrintable(QString::number(n)));
    }
    // Item 512 is in group 15 with the value of the ItemNote row, so the loop above would fail if
    // the special list held it.
    QCOMPARE(groupOf(512), 15);
    QCOMPARE(subGroupOf(512), 33);
}

// A sub-group alone does not pick a category list. Group 13 has 29 named items with 33, the
// ItemNote value, and group 5 has two with 76, the ItemShrubbery value; the extra condition on
// groups 14 and 15 is what keeps them off those lists.
void TstItemTableTrees::listSubGroupsOnOtherGroups()
{
    QCOMPARE(subGroupOf(378), 49);
    QCOMPARE(namedWhere([](int n) { return groupOf(n) == 13 && subGroupOf(n) == 33; }).size(), 29);
    QCOMPARE(namedWhere([](int n) { return groupOf(n) == 5 && subGroupOf(n) == 76; }),
             QSet<int>({249, 260}));
}

void TstItemTableTrees::branchesOfTheAlphabeticalTree_data()
{
    QTest::addColumn<int>("branch");
    for (int b = 0; b < 12; ++b)
        QTest::newRow(kBranches[b].firstCharacters) << b;
}

void TstItemTableTrees::branchesOfTheAlphabeticalTree()
{
    QFETCH(int, branch);
    const Branch& expected = kBranches[branch];
    // Copied, not bound to a reference: at() refers into the temporary that branchLeaves()
    // returns, which is gone after this statement.
    const QList<int> leaves = branchLeaves().at(branch);
    QCOMPARE(leaves.size(), expected.leaves);
    // This and at(1) need at least two leaves. The size comparison above leaves the test on a
    // mismatch, and the smallest expected size is 14.
    QCOMPARE(leaves.first(), expected.firstLeaf);
    QCOMPARE(leaves.at(1), expected.firstAdded);
    QCOMPARE(leaves.last(), expected.lastLeaf);
    for (int n : leaves)
        QVERIFY2(QString::fromLatin1(expected.firstCharacters).contains(ItemName(ItemTable[n]).at(0)),
                 qPrintable(QString::number(n)));
}

void TstItemTableTrees::everyNamedItemIsInOneBranch()
{
    QSet<QChar> firstCharacters;
    int total = 0;
    for (const QList<int>& leaves : branchLeaves()) {
        total += leaves.size();
        for (int n : leaves)
            firstCharacters.insert(ItemName(ItemTable[n]).at(0));
    }
    QCOMPARE(total, 567);
    QSet<QChar> expected = {QLatin1Char('*')};
    // Gives 25 letters beside the asterisk. The comparison works both ways: a name with X would
    // add a character, and a letter that no item uses would be missing.
    for (char c = 'A'; c <= 'Z'; ++c) {
        if (c != 'X')
            expected.insert(QLatin1Char(c));
    }
    QCOMPARE(firstCharacters, expected);
}

void TstItemTableTrees::leavesOfTheAsteriskBranchInOrder()
{
    // The order is not numerical: 254 and 256 stand between 406 and 402, and 400 comes last.
    const QList<int> expected = {553, 401, 405, 407, 403, 410, 409, 406, 254, 256, 402, 404, 408, 400};
    QCOMPARE(branchLeaves().at(0), expected);
}

void TstItemTableTrees::namesLeftToUsStandInTheirBranches()
{
    const QList<QList<int>> branches = branchLeaves();
    const QList<int>& iToK = branches.at(6);
    const QList<int>& tToZ = branches.at(11);
    for (int n : {216, 217}) {
        const int at = iToK.indexOf(n);
        // indexOf gives -1 for an absent item, which the lower bound rejects together with the
        // first leaf and the first added one; the upper bound rejects the last leaf.
        QVERIFY2(at > 1 && at < iToK.size() - 1, qPrintable(QString::number(n)));
    }
    QVERIFY(iToK.indexOf(216) + 1 == iToK.indexOf(217));
    const int at464 = tToZ.indexOf(464);
    // Items 73 and 41 are the first added and the last leaf of this branch, so 464 must lie
    // strictly between them. Were it absent, its -1 would fail here.
    QVERIFY(at464 > tToZ.indexOf(73));
    QVERIFY(at464 < tToZ.indexOf(41));
}

void TstItemTableTrees::resurrectTwiceAfterRestfull()
{
    const QList<int> qAndR = branchLeaves().at(9);
    // The first leaf stands at 0, so the 12th leaf added is at 12.
    QCOMPARE(qAndR.at(11), 358);
    QCOMPARE(qAndR.at(12), 314);
    QCOMPARE(qAndR.at(13), 352);
}

// No application object is created, which is enough for tests that only read data. The moc file is
// included below because the Q_OBJECT class is declared in this .cpp.
QTEST_APPLESS_MAIN(TstItemTableTrees)
#include "tst_item_table_trees.moc"

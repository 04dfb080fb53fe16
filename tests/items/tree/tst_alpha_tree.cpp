// The alphabetical item tree's data: branches, labels, the leaves of each
// branch in name order, and what each leaf builder adds.
#include <QTest>

#include <QSet>

#include "items/item_slot.h"
#include "items/item_table.h"
#include "items/tree/alpha_tree.h"

namespace {

// Fills a name up to the 27 characters of a leaf text. leftJustified does not cut by default, so a
// longer name stays long and fails the comparison.
QString padded(const QString& name) { return name.leftJustified(27, QLatin1Char(' ')); }

// Returns the zero-based place of the first leaf with this number, or -1. Tests use the -1 both to
// show that an item is absent and to guard the order checks.
int positionOf(const QList<qor::TreeLeaf>& leaves, int itemNumber) {
    for (int i = 0; i < leaves.size(); ++i)
        if (leaves.at(i).itemNumber == itemNumber) return i;
    return -1;
}

}  // namespace

// QTest runs the slots in the order of their declaration, with initTestCase first. That slot
// leaves the table fully loaded, and the others depend on it.
class TestAlphaTree : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void root();
    void branches_data();
    void branches();
    void firstLeaves_data();
    void firstLeaves();
    void builders_data();
    void builders();
    void starBranchInFull();
    void everyNamedItemIsOneLeaf();
    void leafOrder_data();
    void leafOrder();
    void resurrectTwice();
    void nodeIndexOutsideTheBranches();
    void nameOutsideTheRanges();
};

// The leaves follow each loader's work: a tree asked for before the table,
// or while only part of it is loaded, is not what later calls get.
void TestAlphaTree::initTestCase() {
    constexpr int nop = 8;  // the branch of "PARCHMENT #3", item 570
    // Asking before any load is deliberate. If the tree kept this empty answer, the checks after
    // the loaders would fail.
    QVERIFY(qor::BranchLeaves(nop).isEmpty());
    // A branch without leaves gives a leaf with item number 0, which is how a caller can tell that
    // there is no first leaf.
    QCOMPARE(qor::BranchFirstLeaf(nop).itemNumber, 0);
    qor::Load00Items();
    const QList<qor::TreeLeaf> early = qor::BranchLeaves(nop);
    QVERIFY(!early.isEmpty());
    // With one loader run, the branch has leaves but not yet item 570. This catches a tree that is
    // built once and then kept.
    QCOMPARE(positionOf(early, 570), -1);
    qor::load01Items();
    qor::load02Items();
    QVERIFY(positionOf(qor::BranchLeaves(nop), 570) >= 0);
    // Asks again by node index, so that this way to the leaves is shown to follow the loaders too.
    // Node index 10 stands for branch 8 here.
    QVERIFY(positionOf(qor::RemainingBranchLeaves(qor::FirstBranchNodeIndex + nop), 570) >= 0);
}

void TestAlphaTree::root() {
    QCOMPARE(qor::RootNodeKey(), QStringLiteral("R"));
    QCOMPARE(qor::RootNodeText(), QStringLiteral("Select the item you want"));
}

// The leaf counts of the twelve rows add up to 567, the total that everyNamedItemIsOneLeaf
// expects. An item moved to another branch changes two rows and leaves the sum alone.
void TestAlphaTree::branches_data() {
    QTest::addColumn<int>("branch");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("leaves");

    // clang-format off
    QTest::newRow("a00") << 0 << "a00" << "*ASTRAL DOMINAE*      -   * TEMPLE *" << 14;
    QTest::newRow("a01") << 1 << "a01" << "ACID BOMB                        -   AXE OF MANY RUNES" << 31;
    QTest::newRow("a02") << 2 << "a02" << "BAG OF DEATH               -   BUSKINS" << 74;
    QTest::newRow("a03") << 3 << "a03" << "CABLE TROLLY               -   CUTLASS" << 55;
    QTest::newRow("a04") << 4 << "a04" << "DAGGER                             -   FUR LEGGING" << 54;
    QTest::newRow("a05") << 5 << "a05" << "GARLAND OF ROSES   -   HV. STAMINA" << 39;
    QTest::newRow("a06") << 6 << "a06" << "I.U.F. #1 ORDERS            -   KNOCK PICKS" << 40;
    QTest::newRow("a07") << 7 << "a07" << "LANCE                                 -   MYSTIC'S RING" << 58;
    QTest::newRow("a08") << 8 << "a08" << "NAGINATA                         -   PURPLE PLUMAC" << 47;
    QTest::newRow("a09") << 9 << "a09" << "QUARREL                          -   RUSTED KEYS" << 41;
    // The key is "a0" followed by the branch number, so branch 10 has "a010" and not "a10".
    QTest::newRow("a010") << 10 << "a010" << "SAI                                         -   SWORD OF HEARTS" << 64;
    QTest::newRow("a011") << 11 << "a011" << "T'RANG PORTBOOK     -   ZWEIHANDER" << 50;
    // clang-format on
}

void TestAlphaTree::branches() {
    QFETCH(int, branch);
    QFETCH(QString, key);
    QFETCH(QString, label);
    QFETCH(int, leaves);

    QCOMPARE(qor::BranchKey(branch), key);
    QCOMPARE(qor::BranchLabel(branch), label);
    // Node indices run two ahead of branch numbers: branch 0 is node 2 and branch 11 is node 13.
    QCOMPARE(qor::BranchOfNodeIndex(branch + 2), branch);
    QCOMPARE(qor::BranchLeaves(branch).size(), leaves);
    // The first leaf comes from BranchFirstLeaf and the builder adds the others, hence one fewer.
    // Branch 0 has 14 leaves, of which 13 are added.
    QCOMPARE(qor::RemainingBranchLeaves(branch + 2).size(), leaves - 1);
}

// The row names do double duty: firstLeaves reads the branch number out of them, so they have to
// keep the form of the branch keys.
void TestAlphaTree::firstLeaves_data() {
    QTest::addColumn<int>("item");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("key");

    // clang-format off
    QTest::newRow("a00") << 553 << "* ASTRAL DOMINAE *" << "041002070000014119000192000000000000";
    QTest::newRow("a01") << 330 << "ACID BOMB" << "074001002000012101100132000000000000";
    QTest::newRow("a02") << 303 << "BAG OF DEATH" << "047001008000005109100128000000032000";
    QTest::newRow("a03") << 460 << "CABLE TROLLY" << "204001180000014127000192000000000000";
    QTest::newRow("a04") << 1 << "DAGGER" << "001000010000000000000132000000000000";
    QTest::newRow("a05") << 260 << "GARLAND OF ROSES" << "004001015000005076100128181000001003";
    QTest::newRow("a06") << 514 << "I.U.F. #1 ORDERS" << "002002002000014033000192000000000000";
    QTest::newRow("a07") << 50 << "LANCE" << "050000180000001090000136000000000000";
    QTest::newRow("a08") << 53 << "NAGINATA" << "053000135000001057000136000000000000";
    QTest::newRow("a09") << 35 << "QUARREL" << "035000002000004083100132000000000000";
    QTest::newRow("a010") << 48 << "SAI" << "048000035000000055000132000000000000";
    QTest::newRow("a011") << 471 << "T'RANG PORTBOOK" << "215001020000014049000192000000000000";
    // clang-format on
}

void TestAlphaTree::firstLeaves() {
    QFETCH(int, item);
    QFETCH(QString, name);
    QFETCH(QString, key);

    // Drops the leading "a0" and converts the rest, so "a011" gives 11 and "a00" gives 0.
    const int branch = QString::fromLatin1(QTest::currentDataTag()).mid(2).toInt();
    const qor::TreeLeaf leaf = qor::BranchFirstLeaf(branch);
    QCOMPARE(leaf.itemNumber, item);
    QCOMPARE(leaf.text, padded(name));
    QCOMPARE(leaf.key, key);
    // The first leaf and the full list are separate calls, and they must agree on which leaf comes
    // first.
    QCOMPARE(qor::BranchLeaves(branch).first().key, key);
}

// Gives both ends of what each builder adds. The first item here is the second leaf of its branch,
// because firstLeaves_data holds the one before it.
void TestAlphaTree::builders_data() {
    QTest::addColumn<int>("nodeIndex");
    QTest::addColumn<QString>("branchKey");
    QTest::addColumn<int>("added");
    QTest::addColumn<int>("firstItem");
    QTest::addColumn<QString>("firstName");
    QTest::addColumn<int>("lastItem");
    QTest::addColumn<QString>("lastName");

    QTest::newRow("BuildLeaf_A2") << 2 << "a00" << 13 << 401 << "*BOAT*" << 400 << "*TEMPLE*";
    QTest::newRow("BuildLeaf_A3") << 3 << "a01" << 30 << 453 << "AMBER COIN" << 84 << "AXE OF MANY RUNES";
    QTest::newRow("BuildLeaf_A4") << 4 << "a02" << 73 << 304 << "BAG OF TRICKS" << 131 << "BUSKINS";
    QTest::newRow("BuildLeaf_A5") << 5 << "a03" << 54 << 262 << "CAMEO LOCKET" << 6 << "CUTLASS";
    QTest::newRow("BuildLeaf_A6") << 6 << "a04" << 53 << 559 << "DAHLIA WATER" << 132 << "FUR LEGGING";
    QTest::newRow("BuildLeaf_A7") << 7 << "a05" << 38 << 444 << "GEM OF POWER" << 320 << "HV. STAMINA";
    QTest::newRow("BuildLeaf_A8") << 8 << "a06" << 39 << 515 << "I.U.F. #2 ORDERS" << 416 << "KNOCK PICKS";
    QTest::newRow("BuildLeaf_A9") << 9 << "a07" << 57 << 140 << "LEATHER BOOTS" << 270 << "MYSTIC'S RING";
    QTest::newRow("BuildLeaf_A10") << 10 << "a08" << 46 << 492 << "NECROMATIC HELM" << 500 << "PURPLE PLUMAC";
    QTest::newRow("BuildLeaf_A11") << 11 << "a09" << 40 << 24 << "QUARTER STAFF" << 505 << "RUSTED KEYS";
    QTest::newRow("BuildLeaf_A12") << 12 << "a010" << 63 << 103 << "SAINT BASTARD" << 102 << "SWORD OF HEARTS";
    QTest::newRow("BuildLeaf_A13") << 13 << "a011" << 49 << 73 << "TA-LI STONE" << 41 << "ZWEIHANDER";
}

void TestAlphaTree::builders() {
    QFETCH(int, nodeIndex);
    QFETCH(QString, branchKey);
    QFETCH(int, added);
    QFETCH(int, firstItem);
    QFETCH(QString, firstName);
    QFETCH(int, lastItem);
    QFETCH(QString, lastName);

    QCOMPARE(qor::BranchKey(qor::BranchOfNodeIndex(nodeIndex)), branchKey);
    const QList<qor::TreeLeaf> leaves = qor::RemainingBranchLeaves(nodeIndex);
    // The size check comes ahead of first() and last(), which must not be called on an empty list.
    // A mismatch ends the test before they are reached.
    QCOMPARE(leaves.size(), added);
    QCOMPARE(leaves.first().itemNumber, firstItem);
    QCOMPARE(leaves.first().text, padded(firstName));
    QCOMPARE(leaves.last().itemNumber, lastItem);
    QCOMPARE(leaves.last().text, padded(lastName));
    for (const qor::TreeLeaf& leaf : leaves) {
        // Key and text must be what the table functions give for the same item number, so neither
        // may be altered on its way into the tree.
        QCOMPARE(leaf.key, qor::ItemDigits(qor::ItemTable[leaf.itemNumber]));
        QCOMPARE(leaf.text, qor::ItemName(qor::ItemTable[leaf.itemNumber]));
    }
}

// Spells out one branch leaf by leaf, order included. The order follows the names: *BOAT* is item
// 401 and comes first, while *TEMPLE* is 400 and comes last.
void TestAlphaTree::starBranchInFull() {
    struct Leaf {
        int item;
        const char* name;
        const char* key;
    };
    const Leaf expected[] = {
        {401, "*BOAT*", "145001015000014124000192000000000000"},
        {405, "*CRYPT*", "149001015000014124000192000000000000"},
        {407, "*CRYSTAL*", "151001015000014124000192000000000000"},
        {403, "*DRAGON*", "147001015000014124000192000000000000"},
        {410, "*FOOLS*", "154001015000014124000192000000000000"},
        {409, "*GLOBE*", "153001015000014124000192000000000000"},
        {406, "*LEGEND*", "150001015000014124000192000000000000"},
        {254, "*LIGHT SHIELD*", "254000045000011024000128025057000010"},
        {256, "*LIGHT SWORD*", "000001035000000108000128000000000000"},
        {402, "*SERPENT*", "146001015000014124000192000000000000"},
        {404, "*SPHINX*", "148001015000014124000192000000000000"},
        {408, "*STAR*", "152001015000014124000192000000000000"},
        {400, "*TEMPLE*", "144001015000014124000192000000000000"},
    };
    const QList<qor::TreeLeaf> leaves = qor::RemainingBranchLeaves(2);
    // Must hold before the loop, which uses the leaf index on the fixed array as well.
    QCOMPARE(leaves.size(), int(std::size(expected)));
    for (int i = 0; i < leaves.size(); ++i) {
        QCOMPARE(leaves.at(i).itemNumber, expected[i].item);
        QCOMPARE(leaves.at(i).text, padded(QString::fromLatin1(expected[i].name)));
        QCOMPARE(leaves.at(i).key, QString::fromLatin1(expected[i].key));
    }
}

// Walks the twelve branches and counts leaves, distinct items and distinct keys. Three equal
// counts mean that no item has two leaves and that no two leaves share a key.
void TestAlphaTree::everyNamedItemIsOneLeaf() {
    QSet<int> items;
    QSet<QString> keys;
    int total = 0;
    for (int branch = 0; branch < qor::BranchTotal; ++branch) {
        for (const qor::TreeLeaf& leaf : qor::BranchLeaves(branch)) {
            ++total;
            items.insert(leaf.itemNumber);
            keys.insert(leaf.key);
            QCOMPARE(leaf.text.size(), 27);
            QVERIFY(!leaf.text.trimmed().isEmpty());
            // Branch keys start with "a" and the root key is "R", so a leaf key that starts with a
            // digit cannot be equal to either.
            QVERIFY(leaf.key.at(0).isDigit());
        }
    }
    // 570 numbers less the three blank names checked below leave 567.
    QCOMPARE(total, 567);
    QCOMPARE(items.size(), 567);
    QCOMPARE(keys.size(), 567);
    for (int blank : {417, 418, 434}) QVERIFY(!items.contains(blank));
    // Nothing starts with X, so the last branch is T to Z without it.
    for (const qor::TreeLeaf& leaf : qor::BranchLeaves(11)) QVERIFY(QStringLiteral("TUVWYZ").contains(leaf.text.at(0)));
}

// Each pair shares its opening characters and is decided by the first one that differs. The rows
// pin a comparison by character code, which a locale-aware sort would not keep.
void TestAlphaTree::leafOrder_data() {
    QTest::addColumn<int>("branch");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");

    // clang-format off
    QTest::newRow("apostrophe before dash") << 11 << "T'RANG PORTBOOK" << "TA-LI STONE";
    // The third character decides: a dash has code 45 and B has code 66.
    QTest::newRow("dash before letter") << 11 << "TA-LI STONE" << "TABI BOOTS";
    QTest::newRow("blank before letter") << 1 << "ARMOR PIERCER" << "ARMORMELT";
    // The names differ at the eleventh character, a blank with code 32 against a plus with code
    // 43. The letters in brackets come later and have no say.
    QTest::newRow("blank before plus") << 8 << "PLATE MAIL (U)" << "PLATE MAIL+2 (L)";
    // Compares the digit 1 with the digit 2 at the sixth character, so 1000 comes before 250.
    QTest::newRow("digits by code, not value") << 11 << "VINE 1000 FT." << "VINE 250 FT.";
    QTest::newRow("L before U whatever the number") << 8 << "PLATE MAIL (L)" << "PLATE MAIL (U)";
    QTest::newRow("inner blanks before letters") << 0 << "* ASTRAL DOMINAE *" << "*BOAT*";
    // clang-format on
}

void TestAlphaTree::leafOrder() {
    QFETCH(int, branch);
    QFETCH(QString, before);
    QFETCH(QString, after);

    const QList<qor::TreeLeaf> leaves = qor::BranchLeaves(branch);
    // Both start at -1, so a name that is not in the branch can be told from one at position 0.
    int first = -1, second = -1;
    for (int i = 0; i < leaves.size(); ++i) {
        if (leaves.at(i).text == padded(before)) first = i;
        if (leaves.at(i).text == padded(after)) second = i;
    }
    // Both must be found before they are compared. A missing first name would leave -1, which is
    // smaller than any real position and would pass the last check.
    QVERIFY2(first >= 0, qPrintable(before));
    QVERIFY2(second >= 0, qPrintable(after));
    QVERIFY(first < second);
}

void TestAlphaTree::resurrectTwice() {
    // Node index 11 is branch 9, from QUARREL to RUSTED KEYS. The positions below count the added
    // leaves, without QUARREL.
    const QList<qor::TreeLeaf> added = qor::RemainingBranchLeaves(11);
    // The 12th and 13th additions, right after RESTFULL, 314 first.
    QCOMPARE(positionOf(added, 314), 11);
    QCOMPARE(positionOf(added, 352), 12);
    QCOMPARE(added.at(10).text, padded(QStringLiteral("RESTFULL")));
    // The two texts are identical, so the order by name cannot separate them and the keys must. A
    // leaf found by its text alone could be the wrong item.
    QCOMPARE(added.at(11).text, added.at(12).text);
    QVERIFY(added.at(11).key != added.at(12).key);
    // 153 PLATE MAIL (L) before 152 PLATE MAIL (U): by name, not by number.
    const QList<qor::TreeLeaf> p = qor::BranchLeaves(8);
    QVERIFY(positionOf(p, 153) < positionOf(p, 152));
}

void TestAlphaTree::nodeIndexOutsideTheBranches() {
    // Valid node indices are 2 to 13, so 1 and 14 are the nearest misses on either side. A bad
    // index gives branch -1 and no leaves.
    for (int index : {-1, 0, 1, 14, 15, 580}) {
        QCOMPARE(qor::BranchOfNodeIndex(index), -1);
        QVERIFY(qor::RemainingBranchLeaves(index).isEmpty());
    }
    // Branches run from 0 to 11. Past either end, keys, labels and leaf lists come back empty.
    QVERIFY(qor::BranchKey(12).isEmpty());
    QVERIFY(qor::BranchLabel(-1).isEmpty());
    QVERIFY(qor::BranchLeaves(12).isEmpty());
    QCOMPARE(qor::BranchFirstLeaf(12).itemNumber, 0);
}

void TestAlphaTree::nameOutsideTheRanges() {
    // -1 means that the name belongs to no branch, here because it has no first character to go
    // by.
    QCOMPARE(qor::BranchOfName(QString()), -1);
    QCOMPARE(qor::BranchOfName(QStringLiteral("   ")), -1);
    QCOMPARE(qor::BranchOfName(QStringLiteral("1ST ITEM")), -1);
    // Ranges are matched by upper-case letters, so a lower-case name gets no branch although APPLE
    // would fall within the A range.
    QCOMPARE(qor::BranchOfName(QStringLiteral("apple")), -1);
    // The star alone decides: the X after it is not looked at.
    QCOMPARE(qor::BranchOfName(QStringLiteral("*X*")), 0);
    QCOMPARE(qor::BranchOfName(QStringLiteral("ZZZ")), 11);
    // Branch 4 covers D to F, so a name in the middle of a range must be found as well as those at
    // its ends.
    QCOMPARE(qor::BranchOfName(QStringLiteral("EGG")), 4);
}

// The data under test needs no window, so the tests run without an application object.
QTEST_APPLESS_MAIN(TestAlphaTree)
#include "tst_alpha_tree.moc"

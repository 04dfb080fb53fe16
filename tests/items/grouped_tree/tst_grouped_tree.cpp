// The tree grouped by kind as data: its groups, the order and captions of
// their categories, the items of each category against the item table.
#include <QTest>

#include "items/grouped_tree/grouped_tree.h"
#include "support/item_table_helpers.h"

using namespace qor;

// Lets the enum travel through QVariant as a test data column, as addColumn and QFETCH need. The
// macro specialises a global template, so it has to stand outside any namespace, with the full
// type name, and ahead of the first use.
Q_DECLARE_METATYPE(qor::TreeGroup)

namespace {

const TreeGroup AllGroups[] = {TreeGroup::Weapons, TreeGroup::Armour, TreeGroup::MagicalArmour, TreeGroup::Items};

// The result points into the list that GroupCategories hands out and is valid only as long as that
// list lives. An unknown key gives nullptr, which the caller has to check before use.
const GroupedCategory* findCategory(TreeGroup group, const QString& key) {
    for (const GroupedCategory& category : GroupCategories(group)) {
        if (category.key == key) return &category;
    }
    return nullptr;
}

// Joins the items in category order and keeps duplicates, so the size counts leaves; asSet merges
// them, and comparing the two sizes reveals a repeated item.
QList<int> groupItems(TreeGroup group) {
    QList<int> items;
    for (const GroupedCategory& category : GroupCategories(group)) items += category.items;
    return items;
}

QSet<int> asSet(const QList<int>& numbers) { return QSet<int>(numbers.begin(), numbers.end()); }

}  // namespace

// The tests go from the outside in: counts and keys of the groups, captions, sub-groups and order
// of the items, then which items each group holds. Most read the tree through GroupCategories and
// the table through ItemGroup and ItemSubGroup.
class TstGroupedTree : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void groups_data();
    void groups();
    void everyCaption_data();
    void everyCaption();
    void itemsOfTheirKeysSubGroup();
    void categoriesWithTheirOwnOrder_data();
    void categoriesWithTheirOwnOrder();
    void leavesAscendOutsideTheListedCategories();
    void repeatedCaptionsStaySeparateCategories_data();
    void repeatedCaptionsStaySeparateCategories();
    void groupsHoldTheItemsOfTheirKind();
    void itemsGroupSplitBetweenItsTwoSteps();
};

// The tests below index ItemTable directly, so it has to be loaded before any of them runs.
void TstGroupedTree::initTestCase() { loadItemTable(); }

void TstGroupedTree::groups_data() {
    // The four rows describe 49 + 43 + 4 + 22 categories and 177 + 122 + 43 + 225 = 567 leaves. An
    // item moved between groups changes two rows.
    QTest::addColumn<TreeGroup>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("categories");
    QTest::addColumn<int>("leaves");
    QTest::addColumn<QString>("firstCategory");
    QTest::addColumn<QString>("lastCategory");
    // The categories whose key is below the one before it.
    QTest::addColumn<QStringList>("outOfKeyOrder");
    // clang-format off
    QTest::newRow("weapons") << TreeGroup::Weapons << "W" << "Weapons" << 49 << 177 << "w000" << "w123" << QStringList();
    QTest::newRow("armour") << TreeGroup::Armour << "A" << "Armour" << 43 << 122 << "a024" << "a097" << QStringList();
    // m050 is added after m109, so it is the one key here that falls below its predecessor. Among
    // the items i119 does the same after i127.
    QTest::newRow("magical armour") << TreeGroup::MagicalArmour << "M" << "Magical Armour" << 4 << 43 << "m030"
                                    << "m050" << QStringList{"m050"};
    QTest::newRow("items") << TreeGroup::Items << "I" << "Items" << 22 << 225 << "i032" << "i119"
                           << QStringList{"i119"};
    // clang-format on
}

void TstGroupedTree::groups() {
    QFETCH(TreeGroup, group);
    QFETCH(QString, key);
    QFETCH(QString, text);
    QFETCH(int, categories);
    QFETCH(int, leaves);
    QFETCH(QString, firstCategory);
    QFETCH(QString, lastCategory);
    QFETCH(QStringList, outOfKeyOrder);
    QCOMPARE(GroupNodeKey(group), key);
    QCOMPARE(GroupNodeText(group), text);
    const QList<GroupedCategory>& all = GroupCategories(group);
    QCOMPARE(all.size(), categories);
    QCOMPARE(groupItems(group).size(), leaves);
    QCOMPARE(all.first().key, firstCategory);
    QCOMPARE(all.last().key, lastCategory);

    // The group key in lower case is the letter of its categories: "W" gives ^w[0-9]{3}$, which
    // accepts w007 and rejects w07.
    const QRegularExpression keyShape(QStringLiteral("^%1[0-9]{3}$").arg(key.toLower()));
    QSet<QString> keys;
    QStringList outOfOrder;
    for (int c = 0; c < all.size(); ++c) {
        QVERIFY2(keyShape.match(all[c].key).hasMatch(), qPrintable(all[c].key));
        QVERIFY2(!all[c].items.isEmpty(), qPrintable(all[c].key));
        QVERIFY(!all[c].caption.isEmpty());
        keys.insert(all[c].key);
        // Comparing the keys as text gives numerical order only because the shape checked above
        // fixes one letter and three padded digits. Each key is measured against its direct
        // predecessor, not against the highest so far.
        if (c > 0 && all[c].key < all[c - 1].key) outOfOrder.append(all[c].key);
    }
    // A key used twice would make the set smaller than the number of categories.
    QCOMPARE(keys.size(), categories);
    QCOMPARE(outOfOrder, outOfKeyOrder);
}

// The categories whose items are not simply those of the key's sub-group in
// ascending number.
void TstGroupedTree::everyCaption_data() {
    // One row holds a whole group, so a single list comparison covers captions, keys, count and
    // order. A category inserted in the middle therefore fails at the first shifted entry.
    QTest::addColumn<TreeGroup>("group");
    // Key and caption of each category, in the order of addition.
    QTest::addColumn<QStringList>("categories");
    // clang-format off
    QTest::newRow("weapons") << TreeGroup::Weapons << QStringList{
            "w000 Daggers", "w001 Swords", "w002 Axes", "w003 Axes (2 Handed)", "w004 Flails", "w005 Maces",
            "w006 Hammers", "w007 Staffs", "w008 Halberds", "w009 Spears", "w010 Bos", "w011 Bows", "w012 Crossbows",
            "w013 Slings", "w014 Swords (2 Handed)", "w015 Rapiers", "w016 Blades", "w017 Cruxes", "w018 Wands",
            "w019 Staves", "w021 Shurikens", "w022 Arrows", "w023 Stones", "w037 Bows (Advanced)", "w051 Short Blades",
            "w052 War Hammers", "w053 Flamberge", "w054 Whips", "w055 Sai", "w056 Nunchaka", "w057 Fauchards",
            "w058 Special Blades", "w059 Special Swords", "w083 Quarrels", "w090 Lances", "w100 Potions", "w101 Potions",
            "w102 Potions", "w103 Potions", "w104 Special", "w105 Rods", "w108 Special", "w110 Ray Guns", "w112 Darts",
            "w114 Fire Arms", "w120 Instruments", "w121 Instruments", "w122 Instruments", "w123 Instruments"};
    QTest::newRow("armour") << TreeGroup::Armour << QStringList{
            "a024 Shields", "a025 Helms", "a026 Plate Mail (U)", "a027 Plate Mail (L)", "a028 Gauntlets",
            "a029 Sollerets", "a038 Shields", "a039 Caps", "a040 Leather Helms", "a041 Cuirass'", "a042 Upper",
            "a043 Greaves", "a044 Lower", "a045 Gloves", "a046 Sandals", "a047 Buskins", "a048 Boots", "a060 Robes (U)",
            "a061 Robes (L)", "a062 Ladies Attire (U)", "a063 Ladies Attire (L)", "a064 Caps", "a065 Hats",
            "a066 Mitres", "a067 Breast Plate", "a068 Oriental Helm", "a069 Oriental (U)", "a070 Oriental (L)",
            "a071 Burgonet", "a072 Leggings", "a073 Cloaks", "a074 Mantis Gloves", "a075 Mantis Boots", "a081 Bracers",
            "a085 Coifs", "a086 Mail (U)", "a087 Mail (L)", "a088 Mail Mittens", "a089 Hosen", "a091 Armet",
            "a092 Ninja Garb", "a096 Heaumes", "a097 Special Helms"};
    QTest::newRow("magical armour") << TreeGroup::MagicalArmour << QStringList{
            "m030 Amulets", "m031 Rings", "m109 Bag's O'Stuff", "m050 Ankhs"};
    QTest::newRow("items") << TreeGroup::Items << QStringList{
            "i032 Potions", "i033 Scrolls", "i034 Powders", "i035 Keys", "i036 Special", "i049 Books", "i076 Shrubbery",
            "i078 Crosses", "i079 Necklace", "i080 Medallions", "i082 Pendants", "i084 Idols", "i098 Special",
            "i099 Foods", "i107 Accessories", "i111 Miscellaneous", "i115 Coins", "i116 Stones", "i118 Special",
            "i124 Maps", "i127 Special (?)", "i119 * ASTRAL DOMINAE *"};
    // clang-format on
}

void TstGroupedTree::everyCaption() {
    QFETCH(TreeGroup, group);
    QFETCH(QStringList, categories);
    QStringList built;
    for (const GroupedCategory& category : GroupCategories(group))
        built << category.key + QLatin1Char(' ') + category.caption;
    QCOMPARE(built, categories);
}

// Each category holds items of the sub-group its key names, but for the few
// items the tree places elsewhere on purpose: an item moved to another
// category, or one lost from its own, shows here.
void TstGroupedTree::itemsOfTheirKeysSubGroup() {
    // Category, item and the item's own sub-group.
    const QStringList elsewhere = {
        "w104 470 (088)", "w114 266 (113)", "a092 158 (093)", "a092 159 (094)", "a092 161 (095)",
        "m030 310 (080)", "m030 311 (080)", "m030 312 (080)", "i118 511 (119)",
    };
    // Filled in the order of AllGroups, then categories, then items, and compared as a list, so
    // the expected entries must stand in that same order. Item 160 is not among them, since its
    // sub-group 92 matches a092.
    QStringList found;
    for (TreeGroup group : AllGroups) {
        for (const GroupedCategory& category : GroupCategories(group)) {
            // Without its letter the key reads as a decimal number, so "w007" gives 7.
            const int digits = category.key.mid(1).toInt();
            for (int n : category.items) {
                const int subGroup = ItemSubGroup(ItemTable[n]);
                // A mismatch is collected instead of ending the test, so one run shows all strays.
                // The sub-group is padded to three digits like the keys: 88 is written as 088.
                if (subGroup != digits)
                    found
                        << QStringLiteral("%1 %2 (%3)").arg(category.key).arg(n).arg(subGroup, 3, 10, QLatin1Char('0'));
            }
        }
    }
    QCOMPARE(found, elsewhere);
}

// Pins the exact items of selected categories. Several of these are in ascending order too; w114,
// a092 and m030 are the ones that are not.
void TstGroupedTree::categoriesWithTheirOwnOrder_data() {
    QTest::addColumn<TreeGroup>("group");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QList<int>>("items");
    // clang-format off
    QTest::newRow("w104") << TreeGroup::Weapons << "w104" << "Special" << QList<int>{259, 470};
    QTest::newRow("w114") << TreeGroup::Weapons << "w114" << "Fire Arms" << QList<int>{266, 264, 265};
    QTest::newRow("a038") << TreeGroup::Armour << "a038" << "Shields" << QList<int>{141, 150, 181, 443};
    QTest::newRow("a092") << TreeGroup::Armour << "a092" << "Ninja Garb" << QList<int>{160, 158, 159, 161};
    QTest::newRow("m030") << TreeGroup::MagicalArmour << "m030" << "Amulets"
                          << QList<int>{243, 274, 275, 276, 277, 278, 544, 310, 311, 312};
    QTest::newRow("m109") << TreeGroup::MagicalArmour << "m109" << "Bag's O'Stuff"
                          << QList<int>{227, 228, 229, 230, 231, 232, 233, 303, 304, 422, 430, 458, 563};
    QTest::newRow("i080") << TreeGroup::Items << "i080" << "Medallions" << QList<int>{561};
    QTest::newRow("i118") << TreeGroup::Items << "i118" << "Special" << QList<int>{480, 497, 511};
    QTest::newRow("i119") << TreeGroup::Items << "i119" << "* ASTRAL DOMINAE *" << QList<int>{553};
    QTest::newRow("i127") << TreeGroup::Items << "i127" << "Special (?)"
                          << QList<int>{247, 248, 441, 442, 457, 459, 460, 468, 482, 484, 486, 493, 494, 495, 496,
                                        537, 542, 564, 566, 567};
    // clang-format on
}

void TstGroupedTree::categoriesWithTheirOwnOrder() {
    QFETCH(TreeGroup, group);
    QFETCH(QString, key);
    QFETCH(QString, caption);
    QFETCH(QList<int>, items);
    const GroupedCategory* category = findCategory(group, key);
    // Leaves the test when the key is unknown, so the null pointer is not dereferenced below.
    QVERIFY(category);
    QCOMPARE(category->caption, caption);
    QCOMPARE(category->items, items);
}

void TstGroupedTree::leavesAscendOutsideTheListedCategories() {
    // These three must really be out of order, not merely be allowed to be: w114 starts with 266
    // before 264, a092 with 160 before 158, and m030 has 544 before 310. A category that becomes
    // sorted has to leave this set.
    const QSet<QString> ownOrder = {QStringLiteral("w114"), QStringLiteral("a092"), QStringLiteral("m030")};
    for (TreeGroup group : AllGroups) {
        for (const GroupedCategory& category : GroupCategories(group)) {
            // Sorting works on a copy, so the category keeps its own order for the comparison.
            QList<int> sorted = category.items;
            std::sort(sorted.begin(), sorted.end());
            if (ownOrder.contains(category.key))
                QVERIFY2(sorted != category.items, qPrintable(category.key));
            else
                QVERIFY2(sorted == category.items, qPrintable(category.key));
        }
    }
}

void TstGroupedTree::repeatedCaptionsStaySeparateCategories_data() {
    // Captions repeat within a group and also across groups. "Special" occurs among weapons and
    // items, hence two rows with distinct names, and "Potions" also heads i032, which the weapons
    // row does not reach.
    QTest::addColumn<TreeGroup>("group");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("keys");
    // clang-format off
    QTest::newRow("Potions") << TreeGroup::Weapons << "Potions" << QStringList{"w100", "w101", "w102", "w103"};
    QTest::newRow("weapons Special") << TreeGroup::Weapons << "Special" << QStringList{"w104", "w108"};
    QTest::newRow("Instruments") << TreeGroup::Weapons << "Instruments"
                                 << QStringList{"w120", "w121", "w122", "w123"};
    QTest::newRow("Shields") << TreeGroup::Armour << "Shields" << QStringList{"a024", "a038"};
    QTest::newRow("Caps") << TreeGroup::Armour << "Caps" << QStringList{"a039", "a064"};
    QTest::newRow("items Special") << TreeGroup::Items << "Special" << QStringList{"i036", "i098", "i118"};
    // clang-format on
}

void TstGroupedTree::repeatedCaptionsStaySeparateCategories() {
    QFETCH(TreeGroup, group);
    QFETCH(QString, caption);
    QFETCH(QStringList, keys);
    QStringList found;
    QSet<int> items;
    int leaves = 0;
    for (const GroupedCategory& category : GroupCategories(group)) {
        // The whole caption must match, so "Special" does not take in "Special Swords" or "Special
        // (?)".
        if (category.caption != caption) continue;
        found.append(category.key);
        items += asSet(category.items);
        leaves += category.items.size();
    }
    QCOMPARE(found, keys);
    // The set merges repeats while the sum does not. For "Caps" it is 1 item in a039 and 4 in
    // a064, so both must give 5.
    QCOMPARE(items.size(), leaves);  // no item in two of them
}

// What each group holds, told by the items' groups and sub-groups.
void TstGroupedTree::groupsHoldTheItemsOfTheirKind() {
    const auto group = [](int n) { return ItemGroup(ItemTable[n]); };
    const auto subGroup = [](int n) { return ItemSubGroup(ItemTable[n]); };

    const QSet<int> weapons = asSet(groupItems(TreeGroup::Weapons));
    const QSet<int> weaponGroups = namedWhere([&](int n) { return group(n) <= 4; });
    // These 140 items must all be in the weapons group, as the subset test below demands. The rest
    // are counted by item group: 14 + 18 + 5 = 37, which makes up the 177 weapon leaves.
    QCOMPARE(weaponGroups.size(), 140);
    QVERIFY(weapons.contains(weaponGroups));
    QMap<int, int> othersByGroup;
    // operator[] creates a missing count as zero before it is raised.
    for (int n : weapons - weaponGroups) ++othersByGroup[group(n)];
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(othersByGroup, (QMap<int, int>{{12, 14}, {14, 18}, {15, 5}}));

    const QSet<int> armour = asSet(groupItems(TreeGroup::Armour));
    QSet<int> expectedArmour = namedWhere([&](int n) {
        // Group 5 is shared with the magical armour, so only its sub-groups 73 and 81, the cloaks
        // and bracers, count as armour.
        return (group(n) >= 6 && group(n) <= 11) || (group(n) == 5 && (subGroup(n) == 73 || subGroup(n) == 81));
    });
    // Item 443, the last of the shields in a038, is added by number.
    expectedArmour.insert(443);
    QCOMPARE(armour, expectedArmour);

    const QSet<int> magic = asSet(groupItems(TreeGroup::MagicalArmour));
    // Value 80 is included for 310, 311 and 312, which the tree places among the amulets of m030.
    // Item 561 has it too but belongs to i080 in the items group, so it is taken out again.
    QSet<int> expectedMagic = namedWhere([&](int n) { return QSet<int>{30, 31, 50, 109, 80}.contains(subGroup(n)); });
    expectedMagic.remove(561);
    QCOMPARE(magic, expectedMagic);
    // Apart from 458, a leaf of m109, the whole magical armour group is in item group 5.
    QCOMPARE(namedWhere([&](int n) { return magic.contains(n) && group(n) != 5; }), QSet<int>{458});

    // The items group holds what the other three leave, and no blank entry.
    QSet<int> all;
    int leaves = 0;
    for (TreeGroup g : AllGroups) {
        all += asSet(groupItems(g));
        leaves += groupItems(g).size();
    }
    QCOMPARE(leaves, 567);
    QCOMPARE(all, namedWhere([](int) { return true; }));
    // Also proves that the items group shares nothing with the other three: a shared item would be
    // subtracted on the right but still present on the left.
    QCOMPARE(asSet(groupItems(TreeGroup::Items)), all - weapons - armour - magic);
    for (int blank : {417, 418, 434}) QVERIFY(!all.contains(blank));
}

void TstGroupedTree::itemsGroupSplitBetweenItsTwoSteps() {
    const QList<GroupedCategory>& all = GroupCategories(TreeGroup::Items);
    int first = 0;
    int second = 0;
    // The conditional yields one of the two variables itself, so the sum goes to the step the
    // category belongs to. The constant is a count of categories and at the same time the index of
    // the first one in the second step.
    for (int c = 0; c < all.size(); ++c) (c < ItemsFirstStepCategories ? first : second) += all[c].items.size();
    QCOMPARE(first, 204);
    // The second step is i127 with 20 items and i119 with one; with the 204 of the first step that
    // makes the 225 leaves of the group.
    QCOMPARE(second, 21);
    QCOMPARE(all[ItemsFirstStepCategories].key, QString("i127"));
}

// Like the item table tests, these need no application object, since they only read the tree and
// the table as data.
QTEST_APPLESS_MAIN(TstGroupedTree)
#include "tst_grouped_tree.moc"

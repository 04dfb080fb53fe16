// The category lists of the item picker: options, fillers, membership and
// entry texts, checked against the item table's own groups.
#include <QTest>

#include <QSet>
#include <algorithm>

#include "items/item_slot.h"
#include "items/item_table.h"
#include "items/lists/category_lists.h"

using qor::CategoryFiller;
using qor::CategoryTab;

namespace {

// Duplicates collapse in the set, so a set smaller than its source list means the list holds some
// number twice. Several checks below rest on this.
QSet<int> setOf(const QList<int>& numbers) { return QSet<int>(numbers.begin(), numbers.end()); }

QSet<int> itemsOf(CategoryFiller f) { return setOf(qor::CategoryFillerItems(f)); }

// Named entries of the table that satisfy a test on group and sub-group.
template <typename Test>
QSet<int> tableItems(Test test) {
    // Collects the numbers of the table entries that pass the test. The table is indexed by item
    // number, so the scan starts at 1 and leaves index 0 alone. The test is called with the group
    // first and the sub-group second.
    QSet<int> numbers;
    for (int n = 1; n <= qor::ItemCount; ++n) {
        const QString& e = qor::ItemTable[n];
        // Names are blank-padded, so a nameless entry is found by trimming. Without this skip such
        // entries would turn up as lacking in the membership rows of their group.
        if (qor::ItemName(e).trimmed().isEmpty()) continue;
        if (test(qor::ItemGroup(e), qor::ItemSubGroup(e))) numbers.insert(n);
    }
    return numbers;
}

// Inside the lambda the parameter named group hides this function, so the comparison is between
// two ints.
QSet<int> group(int g) {
    return tableItems([g](int group, int) { return group == g; });
}

// These armor pieces are listed by number because their table groups would put them under helm,
// upper, lower or feet. The membership rows subtract them there and expect them in their own
// filler instead.
const QSet<int> Samurai{167, 168, 177, 187, 188, 225, 226};
const QSet<int> Ninja{158, 159, 160, 161, 249};

}  // namespace

// QTest keeps column values in QVariant, so both enums must be declared as metatypes, at global
// scope and ahead of the first addColumn or QFETCH that names them.
Q_DECLARE_METATYPE(CategoryTab)
Q_DECLARE_METATYPE(CategoryFiller)

class TestCategoryLists : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void options_data();
    void options();
    void allOptionCallsEveryFillerOfItsArray();
    void fillersHoldDistinctItems();
    void fiveItemsInNoList();
    void membershipFollowsTheTable_data();
    void membershipFollowsTheTable();
    void textsAreTheTableNames();
    void shortenedTexts();
    void resurrectTwiceInAllItems();
    void optionOutsideTheArrayIsEmpty();
    void tabCaptions();
};

// Runs once before the other slots. The expected sets are computed from the table, so all three
// loaders must have run before any data function reads it.
void TestCategoryLists::initTestCase() {
    qor::Load00Items();
    qor::load01Items();
    qor::load02Items();
}

// The values streamed into a row must follow the order and types of these columns. The counts add
// up per tab: 69 + 28 + 8 + 25 + 11 = 141 for weapons, 185 for armor and 239 for items.
void TestCategoryLists::options_data() {
    QTest::addColumn<CategoryTab>("tab");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("filler");  // the one filler of a single option, empty for "All"
    QTest::addColumn<int>("entries");

    const CategoryTab W = CategoryTab::Weapons, A = CategoryTab::Armor, I = CategoryTab::TabItems;
    // clang-format off
    QTest::newRow("all weapons") << W << 0 << "&All Weapons" << "" << 141;
    // The blank at the end of the caption is part of the expected text, since the comparison is
    // exact.
    QTest::newRow("close range") << W << 1 << "&Close Range " << "WeaponClose" << 69;
    QTest::newRow("extended range") << W << 2 << "&Extended Range" << "WeaponExtend" << 28;
    // A single ampersand marks the shortcut letter in a Qt caption, and a doubled one shows a real
    // ampersand. The shortcut letters differ within a tab, so a new caption needs one that is
    // still free.
    QTest::newRow("firearms") << W << 3 << "&Firearms && Accessories" << "WeaponFirearm" << 8;
    QTest::newRow("ranged") << W << 4 << "&Ranged Attack" << "WeaponRanged" << 25;
    QTest::newRow("thrown") << W << 5 << "&Thrown" << "WeaponThrown" << 11;
    QTest::newRow("all armor") << A << 0 << "&All Armor" << "" << 185;
    QTest::newRow("helm") << A << 1 << "H&elm" << "ArmorHelm" << 23;
    QTest::newRow("upper") << A << 2 << "&Upper" << "ArmorUpper" << 29;
    QTest::newRow("lower") << A << 3 << "&Lower" << "ArmorLower" << 25;
    // The shortcut sits on the last letter because S belongs to Samurai and H to Hands in the same
    // tab.
    QTest::newRow("shield") << A << 4 << "Shiel&d" << "ArmorShield" << 6;
    QTest::newRow("hands") << A << 5 << "&Hands" << "ArmorHands" << 8;
    QTest::newRow("feet") << A << 6 << "&Feet" << "ArmorFeet" << 10;
    QTest::newRow("samurai") << A << 7 << "&Samurai" << "ArmorSamurai" << 7;
    QTest::newRow("ninja") << A << 8 << "&Ninja" << "ArmorNinja" << 5;
    QTest::newRow("magical") << A << 9 << "&Magical" << "ArmorMagic" << 72;
    QTest::newRow("all items") << I << 0 << "&All Items" << "" << 239;
    QTest::newRow("books") << I << 1 << "&Books" << "ItemBook" << 23;
    QTest::newRow("instruments") << I << 2 << "&Instruments" << "ItemInstrument" << 11;
    QTest::newRow("keys") << I << 3 << "&Keys" << "ItemKey" << 38;
    QTest::newRow("maps") << I << 4 << "Ma&ps" << "ItemMap" << 12;
    QTest::newRow("notes") << I << 5 << "&Note/Letters" << "ItemNote" << 13;
    QTest::newRow("potions") << I << 6 << "P&otions" << "ItemPotion" << 26;
    QTest::newRow("powders") << I << 7 << "Pow&ders" << "ItemPowder" << 10;
    QTest::newRow("scrolls") << I << 8 << "S&crolls" << "ItemScroll" << 30;
    QTest::newRow("shrubbery") << I << 9 << "S&hrubbery" << "ItemShrubbery" << 12;
    QTest::newRow("special") << I << 10 << "&Special Items" << "ItemSpecial" << 64;
    // clang-format on
}

void TestCategoryLists::options() {
    QFETCH(CategoryTab, tab);
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(QString, filler);
    QFETCH(int, entries);

    const QList<qor::CategoryOption> options = qor::CategoryOptions(tab);
    // A failed check leaves the test function, so at(index) below is not reached with an index
    // past the end.
    QVERIFY(index < options.size());
    QCOMPARE(options.at(index).caption, caption);
    // The "All" rows carry an empty filler name and skip this block. Their filler lists are
    // checked in allOptionCallsEveryFillerOfItsArray.
    if (!filler.isEmpty()) {
        QCOMPARE(options.at(index).fillers.size(), 1);
        QCOMPARE(qor::CategoryFillerName(options.at(index).fillers.first()), filler);
    }
    const QList<qor::CategoryEntry> list = qor::CategoryOptionEntries(tab, index);
    QCOMPARE(list.size(), entries);
    QList<int> numbers;
    for (const qor::CategoryEntry& e : list) {
        QCOMPARE(e.text.size(), qor::ItemNameLength);
        numbers.append(e.itemNumber);
    }
    // The same count after removing duplicates shows that no item comes up twice in the option.
    // For index 0 it also shows that the fillers of the tab do not overlap.
    QCOMPARE(setOf(numbers).size(), entries);
    // 479 and 504 belong to group 0 of the table, yet no option may offer them. The WeaponClose
    // row of the membership test subtracts the same two.
    QVERIFY(!numbers.contains(479));
    QVERIFY(!numbers.contains(504));
}

void TestCategoryLists::allOptionCallsEveryFillerOfItsArray() {
    const QList<QPair<CategoryTab, QStringList>> arrays = {
        {CategoryTab::Weapons, {"WeaponClose", "WeaponExtend", "WeaponFirearm", "WeaponRanged", "WeaponThrown"}},
        {CategoryTab::Armor,
         {"ArmorHelm", "ArmorUpper", "ArmorLower", "ArmorShield", "ArmorHands", "ArmorFeet", "ArmorSamurai",
          "ArmorNinja", "ArmorMagic"}},
        {CategoryTab::TabItems,
         {"ItemBook", "ItemInstrument", "ItemKey", "ItemMap", "ItemNote", "ItemPotion", "ItemPowder", "ItemScroll",
          "ItemShrubbery", "ItemSpecial"}},
    };
    for (const auto& [tab, names] : arrays) {
        const QList<qor::CategoryOption> options = qor::CategoryOptions(tab);
        // One option more than there are fillers, because "All" comes first and has no filler of
        // its own.
        QCOMPARE(options.size(), names.size() + 1);
        QStringList called;
        for (CategoryFiller f : options.first().fillers) called.append(qor::CategoryFillerName(f));
        // Compares lists and not sets, so the order in which "All" calls its fillers counts too.
        QCOMPARE(called, names);
    }
}

// Checks for duplicates inside one filler first, then across the whole enum. The loop casts 0 up
// to CategoryFillerCount - 1, so the enum values must stay consecutive from 0.
void TestCategoryLists::fillersHoldDistinctItems() {
    QList<int> all;
    for (int f = 0; f < qor::CategoryFillerCount; ++f) {
        const QList<int> items = qor::CategoryFillerItems(static_cast<CategoryFiller>(f));
        QCOMPARE(setOf(items).size(), items.size());
        all += items;
    }
    // The three "All" counts together: 141 + 185 + 239 = 565. The next line finds as many distinct
    // numbers, so no item sits in two fillers.
    QCOMPARE(all.size(), 565);
    QCOMPARE(setOf(all).size(), 565);
    for (int n : all) QVERIFY2(n >= 1 && n <= 570, qPrintable(QString::number(n)));
}

void TestCategoryLists::fiveItemsInNoList() {
    QSet<int> listed;
    for (int f = 0; f < qor::CategoryFillerCount; ++f) listed += itemsOf(static_cast<CategoryFiller>(f));
    QSet<int> missing;
    for (int n = 1; n <= 570; ++n)
        if (!listed.contains(n)) missing.insert(n);
    // 570 numbers less the 565 listed ones leave five. 417, 418 and 434 have blank names in the
    // table; 479 and 504 are named but unlisted.
    QCOMPARE(missing, (QSet<int>{417, 418, 434, 479, 504}));
}

// Builds each expected set from the groups and sub-groups of the table, so a wrong number in a
// filler shows up as a difference. Items that break the group rule are written out by number.
void TestCategoryLists::membershipFollowsTheTable_data() {
    QTest::addColumn<CategoryFiller>("filler");
    QTest::addColumn<QSet<int>>("items");

    using F = CategoryFiller;
    // Both bounds are inclusive: subIn(3, 0, 37) takes sub-group 37 and leaves out 38.
    auto subIn = [](int g, int lo, int hi) {
        return tableItems([=](int group, int sub) { return group == g && sub >= lo && sub <= hi; });
    };
    // Groups 14 and 15 go by sub-group, but for the firearm accessories and
    // the three drinks of group 15.
    const QSet<int> exceptions{258, 266, 512, 390, 394, 446};
    // The exceptions come off after the selection, because their sub-groups alone would give them
    // to one of these lists. 258, 266 and 512 are added back under WeaponFirearm, and 390, 394 and
    // 446 under ItemPotion.
    auto other = [&](QList<int> subs) {
        QSet<int> s =
            tableItems([&](int group, int sub) { return (group == 14 || group == 15) && subs.contains(sub); });
        return s - exceptions;
    };
    // The special items are what remains of groups 14 and 15. The sub-groups listed here must
    // match those passed to other() below: a sub-group given a filler of its own has to be added
    // here as well.
    QSet<int> special = tableItems([](int group, int sub) {
        return (group == 14 || group == 15) && !QList<int>{49, 120, 121, 122, 123, 35, 124, 33, 76}.contains(sub);
    });
    special -= exceptions;

    QTest::newRow("WeaponClose") << F::WeaponClose << group(0) - QSet<int>{479, 504};
    QTest::newRow("WeaponExtend") << F::WeaponExtend << group(1);
    QTest::newRow("WeaponThrown") << F::WeaponThrown << group(2);
    // Group 3 is shared out by sub-group: 0 to 37 go here and 104 to 114 to the firearms. A named
    // item with a sub-group in between would belong to neither expected set.
    QTest::newRow("WeaponRanged") << F::WeaponRanged << (group(4) | subIn(3, 0, 37));
    QTest::newRow("WeaponFirearm") << F::WeaponFirearm << (subIn(3, 104, 114) | QSet<int>{258, 266, 512});
    QTest::newRow("ArmorHelm") << F::ArmorHelm << group(6) - Samurai - Ninja;
    QTest::newRow("ArmorUpper") << F::ArmorUpper << group(7) - Samurai - Ninja;
    QTest::newRow("ArmorLower") << F::ArmorLower << group(8) - Samurai - Ninja;
    QTest::newRow("ArmorShield") << F::ArmorShield << group(11);
    QTest::newRow("ArmorHands") << F::ArmorHands << group(9);
    QTest::newRow("ArmorFeet") << F::ArmorFeet << group(10) - Samurai - Ninja;
    QTest::newRow("ArmorSamurai") << F::ArmorSamurai << Samurai;
    QTest::newRow("ArmorNinja") << F::ArmorNinja << Ninja;
    // 249 is in the Ninja set, so it comes off group 5 here, while the helm, upper, lower and feet
    // rows subtract the whole set.
    QTest::newRow("ArmorMagic") << F::ArmorMagic << group(5) - QSet<int>{249};
    QTest::newRow("ItemBook") << F::ItemBook << other({49});
    QTest::newRow("ItemInstrument") << F::ItemInstrument << other({120, 121, 122, 123});
    QTest::newRow("ItemKey") << F::ItemKey << other({35});
    QTest::newRow("ItemMap") << F::ItemMap << other({124});
    QTest::newRow("ItemNote") << F::ItemNote << other({33});
    QTest::newRow("ItemPotion") << F::ItemPotion << (group(12) | QSet<int>{390, 394, 446});
    QTest::newRow("ItemPowder") << F::ItemPowder << group(16);
    QTest::newRow("ItemScroll") << F::ItemScroll << group(13);
    QTest::newRow("ItemShrubbery") << F::ItemShrubbery << other({76});
    QTest::newRow("ItemSpecial") << F::ItemSpecial << special;
}

void TestCategoryLists::membershipFollowsTheTable() {
    QFETCH(CategoryFiller, filler);
    QFETCH(QSet<int>, items);
    const QSet<int> listed = itemsOf(filler);
    // Takes the difference in both directions, so a failure tells items wrongly listed from items
    // left out.
    QList<int> extra = (listed - items).values();
    QList<int> lacking = (items - listed).values();
    // The order of a QSet is unspecified. Sorting makes a failure report the same numbers in the
    // same order on each run.
    std::sort(extra.begin(), extra.end());
    std::sort(lacking.begin(), lacking.end());
    QCOMPARE(extra, QList<int>{});
    QCOMPARE(lacking, QList<int>{});
}

void TestCategoryLists::textsAreTheTableNames() {
    for (int f = 0; f < qor::CategoryFillerCount; ++f) {
        for (const qor::CategoryEntry& e : qor::CategoryFillerEntries(static_cast<CategoryFiller>(f))) {
            // These two entries have shortened texts that differ from the table, and
            // shortenedTexts checks them.
            if (e.itemNumber == 216 || e.itemNumber == 217) continue;
            QCOMPARE(e.text, qor::ItemName(qor::ItemTable[e.itemNumber]));
        }
    }
}

void TestCategoryLists::shortenedTexts() {
    const QString shortened = QStringLiteral("JADE PUZZLE CUBE           ");
    // Guards the literal itself: a blank lost in editing fails here and not as a puzzling mismatch
    // below.
    QCOMPARE(shortened.size(), 27);
    QCOMPARE(qor::CategoryEntryText(216), shortened);
    QCOMPARE(qor::CategoryEntryText(217), shortened);
    // The table keeps the full names.
    QCOMPARE(qor::ItemName(qor::ItemTable[216]), QStringLiteral("JADE PUZZLE CUBE #1        "));
    QCOMPARE(qor::ItemName(qor::ItemTable[217]), QStringLiteral("JADE PUZZLE CUBE #2        "));

    int found = 0;
    for (const qor::CategoryEntry& e : qor::CategoryFillerEntries(CategoryFiller::ItemSpecial)) {
        if (e.itemNumber == 216 || e.itemNumber == 217) {
            QCOMPARE(e.text, shortened);
            ++found;
        }
    }
    // Makes sure the loop really met both items. If the filler lost them, the comparison inside
    // would not run and the test would pass for nothing.
    QCOMPARE(found, 2);
    // Other names with a number sign keep it.
    QCOMPARE(qor::CategoryEntryText(421), QStringLiteral("PARCHMENT #1               "));
}

// Two different items share this name, one a potion and one a scroll, so a text does not identify
// an entry. Code that needs the item must go by itemNumber.
void TestCategoryLists::resurrectTwiceInAllItems() {
    const QString resurrect = QStringLiteral("RESURRECT                  ");
    QList<int> numbers;
    for (const qor::CategoryEntry& e : qor::CategoryOptionEntries(CategoryTab::TabItems, 0))
        if (e.text == resurrect) numbers.append(e.itemNumber);
    std::sort(numbers.begin(), numbers.end());
    QCOMPARE(numbers, (QList<int>{314, 352}));
    QVERIFY(itemsOf(CategoryFiller::ItemPotion).contains(314));
    QVERIFY(itemsOf(CategoryFiller::ItemScroll).contains(352));
}

void TestCategoryLists::optionOutsideTheArrayIsEmpty() {
    // Weapons has six options, 0 to 5, so 6 is the first index past the end, just as 11 is for the
    // items tab.
    QVERIFY(qor::CategoryOptionEntries(CategoryTab::Weapons, 6).isEmpty());
    QVERIFY(qor::CategoryOptionEntries(CategoryTab::Armor, -1).isEmpty());
    QVERIFY(qor::CategoryOptionEntries(CategoryTab::TabItems, 11).isEmpty());
    // Numbers on either side of 1 to 570 give 27 blanks and not an empty string, so the text keeps
    // the width of a real entry.
    QCOMPARE(qor::CategoryEntryText(0), QString(27, QLatin1Char(' ')));
    QCOMPARE(qor::CategoryEntryText(571), QString(27, QLatin1Char(' ')));
}

void TestCategoryLists::tabCaptions() {
    QCOMPARE(qor::CategoryTabCaption(CategoryTab::Weapons), QStringLiteral("Weapons"));
    QCOMPARE(qor::CategoryTabCaption(CategoryTab::Armor), QStringLiteral("Armor"));
    QCOMPARE(qor::CategoryTabCaption(CategoryTab::TabItems), QStringLiteral("Items"));
    // The array name is separate from the caption: the tab shown as "Items" has the array
    // "TabItems".
    QCOMPARE(qor::CategoryOptionArrayName(CategoryTab::TabItems), QStringLiteral("TabItems"));
}

// Runs the tests without creating an application object. The moc output is included below because
// the Q_OBJECT class is defined in this source file.
QTEST_APPLESS_MAIN(TestCategoryLists)
#include "tst_category_lists.moc"

/*
 * Checks the global ItemTable against values written out below: whole entries, names, group
 * members, and the single slot bytes across all 570 item numbers. initTestCase fills the table
 * once, and the later tests read it through ItemTable, slotByte and namedWhere. The two loader
 * tests change the table themselves and load it again before they end, because the tests after
 * them share it. Many expected counts depend on one another, so a change to one item's data
 * usually means changing several tests together.
 */
#include <QTest>

#include <QMap>
#include <QRegularExpression>

#include "items/item_slot.h"
#include "items/item_table.h"
#include "support/item_table_helpers.h"

using namespace qor;

namespace {

// Item numbers that have an entry but no name. They leave 570 - 3 = 567 named items, the total
// that several checks rely on.
const QSet<int> kBlank = {417, 418, 434};

// Reads a slot byte as two's complement: 252 becomes 252 - 256 = -4, while 127 stays 127.
int signedByte(int value) { return value > 127 ? value - 256 : value; }

// The weight takes two bytes, low byte first: 208 and 7 would give 208 + 256 * 7 = 2000.
int weightOf(int n) { return slotByte(n, 2) + 256 * slotByte(n, 3); }

}  // namespace

class TstItemTable : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void eachLoaderFillsOnlyItsRange_data();
    void eachLoaderFillsOnlyItsRange();
    void onlyALoadThatChangesAnEntryCounts();
    void everyEntryIsDigitsAndNameOfItsOwnNumber();
    void tellingRows_data();
    void tellingRows();
    void blankEntriesHoldOnlyTheirNumber();
    void namesUseTheAllowedCharacters();
    void nameRegularities_data();
    void nameRegularities();
    void namesLeftToUsHaveTheirShape();
    void membersOfEachGroup_data();
    void membersOfEachGroup();
    void weights();
    void quantityHundredEntries();
    void quantityHundredPerGroup_data();
    void quantityHundredPerGroup();
    void slotFlagsPerValue_data();
    void slotFlagsPerValue();
    void slotFlagsPerBit();
    void slotExtraBytes();
    void slotExtraSignedByte();
};

// QtTest calls this once before the other tests, so each of them finds a filled table.
void TstItemTable::initTestCase() { loadItemTable(); }

// The ranges follow the high byte of the item number: 0 for 1 to 255, 1 for 256 to 511, and 2 for
// 512 to 570.
void TstItemTable::eachLoaderFillsOnlyItsRange_data() {
    QTest::addColumn<int>("loader");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("Load00Items") << 0 << 1 << 255;
    QTest::newRow("load01Items") << 1 << 256 << 511;
    QTest::newRow("load02Items") << 2 << 512 << 570;
}

void TstItemTable::eachLoaderFillsOnlyItsRange() {
    QFETCH(int, loader);
    QFETCH(int, first);
    QFETCH(int, last);

    // With the whole table emptied first, any entry that has text afterwards must have come from
    // the one loader called below.
    for (QString& entry : ItemTable) entry.clear();
    if (loader == 0)
        Load00Items();
    else if (loader == 1)
        load01Items();
    else
        load02Items();
    // Starts at 0 although no item has that number, to show that no loader writes to the unused
    // first element.
    for (int n = 0; n <= ItemCount; ++n) {
        const bool inRange = n >= first && n <= last;
        // The entry must be filled inside the range and empty outside it; comparing the two flags
        // covers both cases at once.
        QVERIFY2(ItemTable[n].isEmpty() != inRange, qPrintable(QString::number(n)));
    }
    // The other two ranges are still empty here, and the tests that follow need the complete
    // table.
    loadItemTable();
    QVERIFY(ItemTable[0].isEmpty());
}

// What is derived from the table is made again only after a load that
// changed an entry: one edited in place, or replaced by another text, counts;
// an equal text made apart, or the fixed data loaded again, does not.
void TstItemTable::onlyALoadThatChangesAnEntryCounts() {
    loadItemTable();
    const QString fixed = ItemTable[300];
    const int before = ItemTableLoads();
    loadItemTable();
    QCOMPARE(ItemTableLoads(), before);

    // Building the string from a pointer and a size copies the characters. A plain assignment
    // would share the buffer with the old text, and the case of equal text in another buffer would
    // not be tested.
    ItemTable[300] = QString(fixed.constData(), fixed.size());
    load01Items();
    QCOMPARE(ItemTableLoads(), before);

    // Character 40 lies in the name, after the 36 digits. The choice between X and Y makes sure
    // that the character really changes, whatever it was before. Writing to it detaches the
    // string, so the copy in fixed keeps the old text.
    ItemTable[300][40] = QLatin1Char(ItemTable[300][40] == QLatin1Char('X') ? 'Y' : 'X');
    QVERIFY(ItemTable[300] != fixed);
    load01Items();
    QCOMPARE(ItemTableLoads(), before + 1);
    QCOMPARE(ItemTable[300], fixed);

    // Entry 570 belongs to load02Items. load01Items must neither repair it nor count a change, so
    // the counter stays at before + 1 until load02Items puts the entry back.
    ItemTable[570] = QStringLiteral("changed");
    load01Items();
    QCOMPARE(ItemTableLoads(), before + 1);
    load02Items();
    QCOMPARE(ItemTableLoads(), before + 2);
    QCOMPARE(ItemTable[570].size(), fixed.size());
}

void TstItemTable::everyEntryIsDigitsAndNameOfItsOwnNumber() {
    for (int n = 1; n <= ItemCount; ++n) {
        const QString& entry = ItemTable[n];
        const QByteArray where = QByteArray::number(n);
        QVERIFY2(entry.size() == ItemTableEntryLength, where);
        QVERIFY2(IsItemDigits(entry), where);
        QVERIFY2(ItemNumber(entry) == n, where);
        // Ties slotByte to the digits: byte 1 is the high byte of the number, for example 570 /
        // 256 = 2.
        QVERIFY2(slotByte(n, 1) == n / 256, where);
        // The slot bytes the editor writes give back the same digits.
        QVERIFY2(SlotBytesToDigits(DigitsToSlotBytes(entry)) == entry.left(36), where);
    }
}

void TstItemTable::tellingRows_data() {
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("digits");
    QTest::addColumn<QString>("name");

    // Names are written without their padding here; the loop below fills them up to the 27
    // characters they have in the table.
    const struct {
        int n;
        const char* digits;
        const char* name;
    } rows[] = {
        // Rows that show one value of each field.
        {1, "001000010000000000000132000000000000", "DAGGER"},
        {22, "022000050000001009000136000000000000", "SPEAR"},
        {27, "027000010000002000100132000000000000", "BITE DAGGER"},
        {31, "031000025000003011000128000000000000", "SHORT BOW"},
        {264, "008001060000003114000164000000000000", "MUSKET"},
        {33, "033000002000004022100132000000000000", "WILLOW ARROW"},
        {243, "243000025000005030100128181000002004", "AMULET OF HEALING"},
        {194, "194000005000006064000128161000000252", "CAP OF WILES"},
        {189, "189000094001007026000128000000016248", "DEATHMAIL"},
        {153, "153000004001008027000128000000000010", "PLATE MAIL (L)"},
        {178, "178000025000009045100128000000000255", "SILKEN GLOVES"},
        {197, "197000238002010029000128000000000251", "MAGNETIC BOOTS"},
        {141, "141000040000011038000128000000000001", "BUCKLER SHIELD"},
        {316, "060001002000012032100132000000000000", "LT. HEAL"},
        {346, "090001003000013033000128000000000000", "FIREBALL"},
        {400, "144001015000014124000192000000000000", "*TEMPLE*"},
        {266, "010001002000015113100128000000000000", "POWDER & SHOT"},
        {381, "125001002000016034100132000000000000", "SKELETON POWDER"},
        {417, "161001000000000000000000000000000000", ""},
        {570, "058002005000014033000192000000000000", "PARCHMENT #3"},
        // The first leaf of each branch of the alphabetical tree.
        {553, "041002070000014119000192000000000000", "* ASTRAL DOMINAE *"},
        {330, "074001002000012101100132000000000000", "ACID BOMB"},
        {303, "047001008000005109100128000000032000", "BAG OF DEATH"},
        {460, "204001180000014127000192000000000000", "CABLE TROLLY"},
        {260, "004001015000005076100128181000001003", "GARLAND OF ROSES"},
        {514, "002002002000014033000192000000000000", "I.U.F. #1 ORDERS"},
        {50, "050000180000001090000136000000000000", "LANCE"},
        {53, "053000135000001057000136000000000000", "NAGINATA"},
        {35, "035000002000004083100132000000000000", "QUARREL"},
        {48, "048000035000000055000132000000000000", "SAI"},
        {471, "215001020000014049000192000000000000", "T'RANG PORTBOOK"},
        // The other leaves of the "*" branch.
        {401, "145001015000014124000192000000000000", "*BOAT*"},
        {405, "149001015000014124000192000000000000", "*CRYPT*"},
        {407, "151001015000014124000192000000000000", "*CRYSTAL*"},
        {403, "147001015000014124000192000000000000", "*DRAGON*"},
        {410, "154001015000014124000192000000000000", "*FOOLS*"},
        {409, "153001015000014124000192000000000000", "*GLOBE*"},
        {406, "150001015000014124000192000000000000", "*LEGEND*"},
        {254, "254000045000011024000128025057000010", "*LIGHT SHIELD*"},
        {256, "000001035000000108000128000000000000", "*LIGHT SWORD*"},
        {402, "146001015000014124000192000000000000", "*SERPENT*"},
        {404, "148001015000014124000192000000000000", "*SPHINX*"},
        {408, "152001015000014124000192000000000000", "*STAR*"},
    };
    for (const auto& row : rows) {
        QTest::newRow(QByteArray::number(row.n).constData())
            << row.n << QString::fromLatin1(row.digits)
            << QString::fromLatin1(row.name).leftJustified(27, QLatin1Char(' '));
    }
}

void TstItemTable::tellingRows() {
    QFETCH(int, number);
    QFETCH(QString, digits);
    QFETCH(QString, name);
    // Compares the complete entry, so a shift between digits and name or missing padding fails
    // here even if the single fields still read well.
    QCOMPARE(ItemTable[number], digits + name);
}

void TstItemTable::blankEntriesHoldOnlyTheirNumber() {
    // Compares in both directions: each number in kBlank must be without a name, and no other
    // number may be.
    for (int n = 1; n <= ItemCount; ++n) QCOMPARE(!isNamed(n), kBlank.contains(n));
    for (int n : kBlank) {
        // Two groups for the number, ten zero groups and a blank name. For 417 the number part is
        // 161001, since 417 = 161 + 256 * 1.
        const QString expected = QString::asprintf("%03d%03d", n % 256, n / 256) + QString(30, QLatin1Char('0')) +
                                 QString(27, QLatin1Char(' '));
        QCOMPARE(ItemTable[n], expected);
    }
}

void TstItemTable::namesUseTheAllowedCharacters() {
    // The pattern must match all 27 characters, padding included. The digits 8 and 9 and
    // lower-case letters are not in the set.
    const QRegularExpression allowed(QStringLiteral("^[A-Z0-7 #&'()*+\\-.?]{27}$"));
    int longest = 0;
    QSet<int> longestAt;
    for (int n = 1; n <= ItemCount; ++n) {
        const QString name = ItemName(ItemTable[n]);
        const QByteArray where = QByteArray::number(n) + ' ' + name.toLatin1();
        QVERIFY2(allowed.match(name).hasMatch(), where);
        if (!isNamed(n)) continue;
        // A name must start at its first character. This also means that trimming below removes
        // nothing but padding, so the length is that of the visible name.
        QVERIFY2(name.at(0) != QLatin1Char(' '), where);
        const int length = name.trimmed().size();
        if (length > longest) {
            // A longer name makes the numbers collected so far obsolete. The new number is then
            // added by the comparison below, which also collects names of equal length.
            longest = length;
            longestAt.clear();
        }
        if (length == longest) longestAt.insert(n);
    }
    QCOMPARE(longest, 23);
    QCOMPARE(longestAt, QSet<int>({210, 211}));
}

void TstItemTable::nameRegularities_data() {
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("numbers");
    // clang-format off
    QTest::newRow("one & each") << "^[^&]*&[^&]*$" << "176, 193, 266, 442, 459, 487, 556, 557";
    // An empty number list stands for no matches at all.
    QTest::newRow("no name holds two &") << "&.*&" << "";
    QTest::newRow("framed by asterisks") << "^\\*.*\\* *$" << "254, 256, 400-410, 553";
    // Expects the same items as the row above: a name that has an asterisk anywhere is also framed
    // by asterisks.
    QTest::newRow("asterisk anywhere") << "\\*" << "254, 256, 400-410, 553";
    QTest::newRow("# and a digit") << "#[0-9]" << "216, 217, 421, 462, 466, 467, 514-519, 525-529, 569, 570";
    // The patterns run on the padded name, so an anchored one has to allow for the blanks before
    // the end.
    QTest::newRow("RESURRECT") << "^RESURRECT *$" << "314, 352";
    // clang-format on
}

void TstItemTable::nameRegularities() {
    QFETCH(QString, pattern);
    QFETCH(QString, numbers);
    const QRegularExpression re(pattern);
    // namedWhere gives the named items that meet the condition; the blank entries never appear in
    // the result.
    const QSet<int> found = namedWhere([&](int n) { return re.match(ItemName(ItemTable[n])).hasMatch(); });
    QCOMPARE(found, numberSet(numbers));
}

void TstItemTable::namesLeftToUsHaveTheirShape() {
    const QString name216 = ItemName(ItemTable[216]).trimmed();
    const QString name217 = ItemName(ItemTable[217]).trimmed();
    QCOMPARE(name216.size(), 19);
    QCOMPARE(name217.size(), 19);
    QVERIFY(name216.endsWith(QLatin1String(" #1")));
    QVERIFY(name217.endsWith(QLatin1String(" #2")));
    // 16 shared characters and the 3 of the ending make up the 19 checked above, so the two names
    // differ in nothing but their last digit.
    QCOMPARE(name216.left(16), name217.left(16));
    // The category list shows the first 16 characters only; they must not
    // end in a blank, or the shortened text would lose a visible character.
    QVERIFY(name216.at(15) != QLatin1Char(' '));

    // split keeps empty parts, so two blanks in a row would give three words and fail the count.
    const QStringList words = ItemName(ItemTable[464]).trimmed().split(QLatin1Char(' '));
    QCOMPARE(words.size(), 2);
    QCOMPARE(words.at(0).size(), 6);
    QCOMPARE(words.at(1).size(), 4);
    for (const QString& word : words) QVERIFY(QRegularExpression(QStringLiteral("^[A-Z]+$")).match(word).hasMatch());

    // Only the two entries named RESURRECT share a name.
    QMap<QString, int> seen;
    for (int n = 1; n <= ItemCount; ++n) {
        if (!isNamed(n)) continue;
        const QString name = ItemName(ItemTable[n]);
        // The map holds the last number seen for each name. A repeated name passes only for 352
        // after 314, so a third entry with that name would fail too.
        QVERIFY2(!seen.contains(name) || (seen.value(name) == 314 && n == 352), qPrintable(QString::number(n)));
        seen.insert(name, n);
    }
}

// The 17 counts add up to the 567 named items, so no named item has a group outside 0 to 16.
// Moving an item to another group changes two rows here.
void TstItemTable::membersOfEachGroup_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("numbers");

    // clang-format off
    QTest::newRow("0 close-range weapons") << 0 << 71 << "1-21, 36, 38-45, 48, 49, 60, 62-65, 67, 80, 81, 83-86, 100, 102-110, 116, 256, 295-302, 313, 397, 419, 470, 479, 504, 538";
    QTest::newRow("1 extended-range weapons") << 1 << 28 << "22-26, 46, 50-53, 61, 68, 69, 82, 87, 88, 101, 111-113, 115, 118, 119, 207, 293, 294, 463, 465";
    QTest::newRow("2 thrown weapons") << 2 << 11 << "27, 28, 37, 47, 66, 117, 305-309";
    QTest::newRow("3 ranged weapons") << 3 << 15 << "29, 31, 32, 34, 74, 77, 91, 93, 96, 114, 257, 259, 264, 265, 469";
    QTest::newRow("4 ammunition") << 4 << 15 << "30, 33, 35, 56-58, 72, 73, 75, 76, 78, 92, 94, 95, 97";
    QTest::newRow("5 magical armour and items") << 5 << 73 << "164, 169, 199, 206, 215, 227-234, 240-246, 248-253, 255, 260-263, 267-288, 291, 292, 303, 304, 310-312, 413, 422, 430, 444, 464, 476, 478, 533, 543, 544, 561, 563, 567";
    QTest::newRow("6 helms") << 6 << 25 << "128, 129, 138, 143, 147, 154, 160, 162, 163, 175-177, 192-194, 204, 205, 212, 218, 235-237, 414, 492, 565";
    QTest::newRow("7 upper-body armour") << 7 << 33 << "120, 122, 124, 126, 133, 135, 136, 142, 144, 145, 151, 152, 158, 165, 167, 170, 172, 182, 184, 187, 189, 190, 200, 202, 208, 210, 219, 220, 222, 223, 225, 238, 398";
    QTest::newRow("8 lower-body armour") << 8 << 29 << "121, 123, 125, 127, 132, 134, 137, 146, 153, 159, 166, 168, 171, 173, 174, 183, 185, 186, 188, 191, 201, 203, 209, 211, 221, 224, 226, 239, 399";
    QTest::newRow("9 hand armour") << 9 << 8 << "139, 148, 155, 178-180, 195, 213";
    QTest::newRow("10 footwear") << 10 << 11 << "130, 131, 140, 149, 156, 161, 196, 197, 214, 415, 568";
    QTest::newRow("11 shields") << 11 << 6 << "141, 150, 157, 181, 198, 254";
    QTest::newRow("12 potions") << 12 << 23 << "314-333, 477, 559, 560";
    QTest::newRow("13 scrolls") << 13 << 30 << "334-362, 378";
    QTest::newRow("14 other items") << 14 << 160 << "54, 55, 59, 70, 71, 79, 89, 90, 98, 99, 216, 217, 247, 289, 290, 363, 365-377, 379, 380, 393, 395, 396, 400-412, 420, 421, 423-425, 428, 429, 431-433, 435-443, 448-462, 466-468, 471-473, 480-491, 493-503, 505-511, 513-520, 522-532, 534-537, 539-542, 545, 548, 550-558, 562, 564, 566, 569, 570";
    QTest::newRow("15 other items, quantity 100") << 15 << 19 << "258, 266, 364, 390-392, 394, 416, 426, 427, 445-447, 474, 475, 512, 546, 547, 549";
    QTest::newRow("16 powders") << 16 << 10 << "381-389, 521";
    // clang-format on
}

void TstItemTable::membersOfEachGroup() {
    QFETCH(int, group);
    QFETCH(int, count);
    QFETCH(QString, numbers);
    // The digits of the three blank entries also read as group 0. namedWhere leaves them out,
    // which is why group 0 has 71 members and not 74.
    const QSet<int> members = namedWhere([&](int n) { return ItemGroup(ItemTable[n]) == group; });
    QCOMPARE(members, numberSet(numbers));
    QCOMPARE(members.size(), count);
}

void TstItemTable::weights() {
    for (int n = 1; n <= ItemCount; ++n) {
        const int weight = weightOf(n);
        const QByteArray where = QByteArray::number(n);
        // Weight 0 is reserved for the blank entries; a named item weighs at least 1.
        if (!isNamed(n)) {
            QVERIFY2(weight == 0, where);
            continue;
        }
        QVERIFY2(weight >= 1 && weight <= 2000, where);
        // Equality of the two conditions means that item 480 has the highest weight and that no
        // other item shares it.
        QVERIFY2((weight == 2000) == (n == 480), where);
    }
}

void TstItemTable::quantityHundredEntries() {
    const QSet<int> expected = numberSet(
        QStringLiteral("27, 28, 30, 33, 35, 37, 47, 56-58, 66, 72, 73, 75, 76, 78, 80, 83, 85, 86, 92, 94, 95, 97, "
                       "100, 101, 104-115, 117, 178, 204, 206, 207, 213, 214, 234, 237-240, 242, 243, 246, 248, 250, "
                       "253, 255, 258, 260-263, 266-270, 274-287, 289, 290, 292-295, 297-312, 314-333, 339, 363-396, "
                       "412, 414-416, 419, 426, 427, 444-447, 468, 474, 475, 477, 478, 512, 521, 533, 536, 546, 547, "
                       "549, 559, 560"));
    // Checks the list written above before it is used, so a slip in its ranges is reported here
    // and not as a fault in the table.
    QCOMPARE(expected.size(), 183);
    for (int n = 1; n <= ItemCount; ++n) {
        const int quantity = slotByte(n, 6);
        // Byte 6 takes just two values, 100 for the listed items and 0 for the rest, blank entries
        // included.
        QVERIFY2(quantity == (expected.contains(n) ? 100 : 0), qPrintable(QString::number(n)));
    }
}

void TstItemTable::quantityHundredPerGroup_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<int>("count");
    // The index is the group number. The counts add up to the 183 items of quantityHundredEntries;
    // groups 2, 4, 12, 15 and 16 have the quantity on all their members, and group 11 on none.
    const int counts[17] = {20, 8, 11, 1, 15, 41, 3, 1, 1, 2, 2, 0, 23, 2, 24, 19, 10};
    for (int group = 0; group <= 16; ++group)
        QTest::newRow(QByteArray::number(group).constData()) << group << counts[group];
}

void TstItemTable::quantityHundredPerGroup() {
    QFETCH(int, group);
    QFETCH(int, count);
    const QSet<int> found =
        namedWhere([&](int n) { return ItemGroup(ItemTable[n]) == group && slotByte(n, 6) == 100; });
    QCOMPARE(found.size(), count);
}

void TstItemTable::slotFlagsPerValue_data() {
    QTest::addColumn<int>("flags");
    QTest::addColumn<int>("count");
    // Pairs of a whole flag byte and the number of entries that hold it. The counts add up to 570,
    // so no other value occurs. Each value other than 0 contains bit 128; 164, for example, is 128
    // + 32 + 4.
    const int rows[][2] = {{128, 316}, {132, 82}, {136, 34}, {160, 2}, {164, 4},
                           {192, 124}, {196, 2},  {200, 2},  {228, 1}, {0, 3}};
    for (const auto& row : rows)
        // clang-format off
        QTest::newRow(QByteArray::number(row[0]).constData()) << row[0] << row[1];
    // clang-format on
}

void TstItemTable::slotFlagsPerValue() {
    QFETCH(int, flags);
    QFETCH(int, count);
    int found = 0;
    // Goes over all entries and not just the named ones, because the row for 0 counts the blank
    // ones.
    for (int n = 1; n <= ItemCount; ++n) {
        if (slotByte(n, 7) == flags) ++found;
    }
    QCOMPARE(found, count);
    if (flags == 0) {
        // With the count of 3 above, this shows that the entries without flags are exactly the
        // blank ones.
        for (int n : kBlank) QCOMPARE(slotByte(n, 7), 0);
    }
}

void TstItemTable::slotFlagsPerBit() {
    // Collects the named items that have the bit set, whatever other bits stand beside it.
    auto withBit = [](int bit) { return namedWhere([bit](int n) { return (slotByte(n, 7) & bit) != 0; }); };
    auto inGroup = [](const QSet<int>& items, int group) {
        int count = 0;
        for (int n : items) count += ItemGroup(ItemTable[n]) == group ? 1 : 0;
        return count;
    };

    // All 567 named items have this bit, so it tells a named entry from a blank one.
    QCOMPARE(withBit(128).size(), 567);

    const QSet<int> bit64 = withBit(64);
    // Agrees with the counts per value: 124 + 2 + 2 + 1 for 192, 196, 200 and 228.
    QCOMPARE(bit64.size(), 129);
    QCOMPARE(inGroup(bit64, 14), 111);

    QCOMPARE(withBit(32), QSet<int>({257, 259, 264, 265, 469, 80, 86}));

    const QSet<int> bit8 = withBit(8);
    QCOMPARE(bit8.size(), 36);
    // 12 + 24 makes the full 36, so bit 8 occurs in groups 0 and 1 and nowhere else.
    QCOMPARE(inGroup(bit8, 0), 12);
    QCOMPARE(inGroup(bit8, 1), 24);

    const QSet<int> bit4 = withBit(4);
    QCOMPARE(bit4.size(), 89);
    // Groups in which bit 4 is the rule: 11 thrown weapons, 15 kinds of ammunition, 10 powders and
    // 22 of the 23 potions give 58. Item 477 is the one potion without it.
    const QSet<int> mustHave4 = namedWhere([](int n) {
        const int group = ItemGroup(ItemTable[n]);
        return group == 2 || group == 4 || group == 16 || (group == 12 && n != 477);
    });
    QCOMPARE(mustHave4.size(), 58);
    // Tests for a subset, not for equality: 89 - 58 = 31 items outside these groups have the bit
    // as well.
    QVERIFY(bit4.contains(mustHave4));
    QVERIFY(!bit4.contains(477));

    QVERIFY(withBit(1).isEmpty());
    QVERIFY(withBit(2).isEmpty());
    QVERIFY(withBit(16).isEmpty());
}

void TstItemTable::slotExtraBytes() {
    const QSet<int> byte8 = namedWhere([](int n) { return slotByte(n, 8) != 0; });
    QCOMPARE(byte8.size(), 73);
    QSet<int> groups8;
    for (int n : byte8) groups8.insert(ItemGroup(ItemTable[n]));
    // Looks at the set of groups, not at counts: each of these six has at least one item with byte
    // 8 set, and no other group has any.
    QCOMPARE(groups8, QSet<int>({0, 5, 6, 7, 8, 11}));

    QCOMPARE(namedWhere([](int n) { return slotByte(n, 9) != 0; }).size(), 26);

    const QSet<int> byte10 = namedWhere([](int n) { return slotByte(n, 10) != 0; });
    QCOMPARE(byte10.size(), 26);
    QSet<int> values10;
    for (int n : byte10) values10.insert(slotByte(n, 10));
    // A new value in byte 10 fails here even when the number of items stays at 26.
    QCOMPARE(values10, QSet<int>({1, 2, 16, 32, 48}));

    for (int n : kBlank) {
        // Starts at byte 2 because bytes 0 and 1 hold the item number, which a blank entry has
        // too.
        for (int k = 2; k < ItemSlotSize; ++k) QCOMPARE(slotByte(n, k), 0);
    }
}

void TstItemTable::slotExtraSignedByte() {
    // The items whose last byte is negative, with its signed value. Item 189 stores 248, which
    // reads as 248 - 256 = -8.
    const QMap<int, int> negative = {{151, -2}, {174, -2}, {178, -1}, {181, -3}, {189, -8}, {194, -4}, {197, -5}};
    int nonZero = 0;
    int zeroInArmourGroups = 0;
    int lowest = 0;
    int highest = 0;
    for (int n = 1; n <= ItemCount; ++n) {
        if (!isNamed(n)) continue;
        const int group = ItemGroup(ItemTable[n]);
        const int value = signedByte(slotByte(n, 11));
        const QByteArray where = QByteArray::number(n);
        const bool armourGroup = group >= 5 && group <= 11;
        if (value != 0) {
            ++nonZero;
            // A value other than 0 is allowed in groups 5 to 11 alone; weapons, potions and the
            // other items must have 0.
            QVERIFY2(armourGroup, where);
        } else if (armourGroup) {
            ++zeroInArmourGroups;
        }
        // Works both ways: a listed item must be negative, and a negative item must be listed.
        QVERIFY2((value < 0) == negative.contains(n), where);
        if (value < 0) QVERIFY2(value == negative.value(n), where);
        lowest = qMin(lowest, value);
        highest = qMax(highest, value);
    }
    // 145 items with a value and 40 without make 185, the number of members of groups 5 to 11
    // together.
    QCOMPARE(nonZero, 145);
    QCOMPARE(zeroInArmourGroups, 40);
    // Both limits start from 0, so they show the true extremes because values of either sign
    // occur.
    QCOMPARE(lowest, -8);
    QCOMPARE(highest, 14);
}

QTEST_APPLESS_MAIN(TstItemTable)
#include "tst_item_table.moc"

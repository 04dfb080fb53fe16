/*
 * Supplies the item picker's lists: each tab has options, each option names one or more fillers,
 * and each filler stands for a fixed list of item numbers. CategoryOptionEntries follows that path
 * from a tab and an option index down to entries that pair a display text with its number. The
 * numbers are parsed from constant texts at each call, and the names come from ItemTable at that
 * moment, so the table must be loaded first; before that the entries would show blanks.
 */
#include "items/lists/category_lists.h"

#include "items/item_slot.h"
#include "items/item_table.h"

namespace qor {

namespace {

// The items text is a comma-separated list in which "a-b" includes both ends. Its order is the
// order in the picker, as nothing sorts it later.
struct FillerData {
    const char* name;
    // Item numbers and ranges of numbers, in the filler's order.
    const char* items;
};

// Indexed by CategoryFiller.
constexpr FillerData Fillers[CategoryFillerCount] = {
    {"WeaponClose",
     "1-21, 36, 38-45, 48, 49, 60, 62-65, 67, 80, 81, 83-86, 100, 102-110, 116, "
     "256, 295-302, 313, 397, 419, 470, 538"},
    {"WeaponExtend",
     "22-26, 46, 50-53, 61, 68, 69, 82, 87, 88, 101, 111-113, 115, 118, 119, "
     "207, 293, 294, 463, 465"},
    {"WeaponFirearm", "257-259, 264-266, 469, 512"},
    {"WeaponRanged", "29-35, 56-58, 72-78, 91-97, 114"},
    {"WeaponThrown", "27, 28, 37, 47, 66, 117, 305-309"},
    {"ArmorHelm",
     "128, 129, 138, 143, 147, 154, 162, 163, 175, 176, 192-194, 204, 205, 212, "
     "218, 235-237, 414, 492, 565"},
    {"ArmorUpper",
     "120, 122, 124, 126, 133, 135, 136, 142, 144, 145, 151, 152, 165, 170, 172, "
     "182, 184, 189, 190, 200, 202, 208, 210, 219, 220, 222, 223, 238, 398"},
    {"ArmorLower",
     "121, 123, 125, 127, 132, 134, 137, 146, 153, 166, 171, 173, 174, 183, 185, "
     "186, 191, 201, 203, 209, 211, 221, 224, 239, 399"},
    {"ArmorShield", "141, 150, 157, 181, 198, 254"},
    {"ArmorHands", "139, 148, 155, 178-180, 195, 213"},
    {"ArmorFeet", "130, 131, 140, 149, 156, 196, 197, 214, 415, 568"},
    {"ArmorSamurai", "167, 168, 177, 187, 188, 225, 226"},
    {"ArmorNinja", "158-161, 249"},
    {"ArmorMagic",
     "164, 169, 199, 206, 215, 227-234, 240-246, 248, 250-253, 255, 260-263, "
     "267-288, 291, 292, 303, 304, 310-312, 413, 422, 430, 444, 464, 476, 478, "
     "533, 543, 544, 561, 563, 567"},
    {"ItemBook", "289, 363-377, 379, 380, 412, 432, 471, 510, 536"},
    {"ItemInstrument", "54, 55, 59, 70, 71, 79, 89, 90, 98, 99, 532"},
    {"ItemKey",
     "420, 424, 426, 427, 431, 435-439, 474, 475, 483, 505-509, 523-531, 540, 541, "
     "545-551, 555, 562"},
    {"ItemMap", "400-411"},
    {"ItemNote", "421, 425, 440, 461, 514-520, 569, 570"},
    {"ItemPotion", "314-333, 390, 394, 446, 477, 559, 560"},
    {"ItemPowder", "381-389, 521"},
    {"ItemScroll", "334-362, 378"},
    {"ItemShrubbery", "488-491, 499-503, 556-558"},
    {"ItemSpecial",
     "216, 217, 247, 290, 391-393, 395, 396, 416, 423, 428, 429, 433, 441-443, "
     "445, 447-460, 462, 466-468, 472, 473, 480-482, 484-487, 493-498, 511, 513, "
     "522, 534, 535, 537, 539, 542, 552-554, 564, 566"},
};

using F = CategoryFiller;

// "1-3, 36" gives 1, 2, 3, 36. A single number splits into one part, which is then both first and
// last, so the loop runs once. A range written backwards adds nothing, and a number listed twice
// is kept twice.
QList<int> parseItems(const char* text) {
    QList<int> numbers;
    const QStringList parts = QString::fromLatin1(text).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString& part : parts) {
        const QStringList ends = part.trimmed().split(QLatin1Char('-'));
        const int from = ends.first().toInt();
        const int to = ends.last().toInt();
        for (int n = from; n <= to; ++n) numbers.append(n);
    }
    return numbers;
}

// The two jade puzzle cubes are listed without the " #1" / " #2" that tells
// them apart in the table: the first 16 characters of the name.
constexpr int ShortenedFirst = 216;
constexpr int ShortenedLast = 217;
constexpr int ShortenedLength = 16;

}  // namespace

// The enumerator's value is the row index and is not checked, so the rows of Fillers must follow
// the order of CategoryFiller. A row out of step would give a filler the name and items of
// another.
QString CategoryFillerName(CategoryFiller filler) {
    return QString::fromLatin1(Fillers[static_cast<int>(filler)].name);
}

QList<int> CategoryFillerItems(CategoryFiller filler) { return parseItems(Fillers[static_cast<int>(filler)].items); }

QString CategoryEntryText(int itemNumber) {
    // Keeps the index inside ItemTable and also turns away its empty entry 0. The blank text has
    // the same 27 characters as a real name.
    if (itemNumber < 1 || itemNumber > ItemCount) return QString(ItemNameLength, QLatin1Char(' '));
    const QString name = ItemName(ItemTable[itemNumber]);
    // Cut to 16 characters and then padded back to 27, so these two entries are as wide as the
    // others.
    if (itemNumber >= ShortenedFirst && itemNumber <= ShortenedLast)
        return name.left(ShortenedLength).leftJustified(ItemNameLength, QLatin1Char(' '));
    return name;
}

// The number travels with the text because the text alone does not identify an item: the entries
// for 216 and 217 are shortened to the same words.
QList<CategoryEntry> CategoryFillerEntries(CategoryFiller filler) {
    QList<CategoryEntry> entries;
    for (int n : CategoryFillerItems(filler)) entries.append(CategoryEntry{CategoryEntryText(n), n});
    return entries;
}

// TabItems leaves the switch for the return at the end, which also gives a value outside the
// enumeration a caption.
QString CategoryTabCaption(CategoryTab tab) {
    switch (tab) {
    case CategoryTab::Weapons: return QStringLiteral("Weapons");
    case CategoryTab::Armor: return QStringLiteral("Armor");
    case CategoryTab::TabItems: break;
    }
    return QStringLiteral("Items");
}

// Differs from the caption for the third tab only: "TabItems" here, "Items" there.
QString CategoryOptionArrayName(CategoryTab tab) {
    switch (tab) {
    case CategoryTab::Weapons: return QStringLiteral("Weapons");
    case CategoryTab::Armor: return QStringLiteral("Armor");
    case CategoryTab::TabItems: break;
    }
    return QStringLiteral("TabItems");
}

// The position in the result is the option's index: 0 is the "All" option and the single ones
// follow from 1, so in Weapons index 4 is "&Ranged Attack". Moving a row in singles changes both
// the index of its option and the order of the "All" list.
QList<CategoryOption> CategoryOptions(CategoryTab tab) {
    // In a caption a single "&" marks the next letter as the access key, and "&&" shows one
    // ampersand. The marked letters differ within each tab, "All" included, so a new caption needs
    // a letter still free there: Helm uses E beside the H of Hands.
    struct Single {
        const char* caption;
        CategoryFiller filler;
    };
    QList<Single> singles;
    const char* all = "";
    switch (tab) {
    case CategoryTab::Weapons:
        all = "&All Weapons";
        singles = {{"&Close Range ", F::WeaponClose},
                   {"&Extended Range", F::WeaponExtend},
                   {"&Firearms && Accessories", F::WeaponFirearm},
                   {"&Ranged Attack", F::WeaponRanged},
                   {"&Thrown", F::WeaponThrown}};
        break;
    case CategoryTab::Armor:
        all = "&All Armor";
        singles = {{"H&elm", F::ArmorHelm},       {"&Upper", F::ArmorUpper}, {"&Lower", F::ArmorLower},
                   {"Shiel&d", F::ArmorShield},   {"&Hands", F::ArmorHands}, {"&Feet", F::ArmorFeet},
                   {"&Samurai", F::ArmorSamurai}, {"&Ninja", F::ArmorNinja}, {"&Magical", F::ArmorMagic}};
        break;
    case CategoryTab::TabItems:
        all = "&All Items";
        singles = {{"&Books", F::ItemBook},
                   {"&Instruments", F::ItemInstrument},
                   {"&Keys", F::ItemKey},
                   {"Ma&ps", F::ItemMap},
                   {"&Note/Letters", F::ItemNote},
                   {"P&otions", F::ItemPotion},
                   {"Pow&ders", F::ItemPowder},
                   {"S&crolls", F::ItemScroll},
                   {"S&hrubbery", F::ItemShrubbery},
                   {"&Special Items", F::ItemSpecial}};
        break;
    }

    // The "All" option calls every filler of its array, in the order of the
    // single options.
    QList<CategoryOption> options;
    // Has to be added before the loop, which fills its list of fillers through options.first().
    options.append(CategoryOption{QString::fromLatin1(all), {}});
    for (const Single& s : singles) {
        options.append(CategoryOption{QString::fromLatin1(s.caption), {s.filler}});
        // first() is asked for again on each pass, since the append above may have moved the
        // list's storage and a reference kept from before would dangle.
        options.first().fillers.append(s.filler);
    }
    return options;
}

QList<CategoryEntry> CategoryOptionEntries(CategoryTab tab, int index) {
    const QList<CategoryOption> options = CategoryOptions(tab);
    QList<CategoryEntry> entries;
    // An index of -1 or one past the last option gives an empty list.
    if (index < 0 || index >= options.size()) return entries;
    // Fillers are joined one after another without sorting or dropping repeats, so "All" shows the
    // single lists in turn.
    for (CategoryFiller f : options.at(index).fillers) entries += CategoryFillerEntries(f);
    return entries;
}

}  // namespace qor

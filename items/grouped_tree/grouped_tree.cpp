/*
 * Turns fixed tables of item numbers, written as text, into the groups and categories of a tree.
 * Each group pairs a letter and a caption with one table, and each table row becomes one category
 * with a key, a caption and a list of items. The first call of GroupCategories expands all four
 * tables and keeps the result, while the node key and text are read straight from the group. Row
 * order and item order are carried through unchanged, so the tables alone decide the order of the
 * result.
 */
#include "items/grouped_tree/grouped_tree.h"

#include <QStringList>

namespace qor {
namespace {

// One category: the three digits of its key, its caption, and its items by
// ItemNumber in the order of addition, "a to b" standing for the run from a
// to b ascending.
struct Row {
    // Unique across all four tables, unlike the caption: "Potions" and "Special" each stand on
    // several rows, so only the key tells such categories apart.
    int keyDigits;
    const char* caption;
    // Pieces are parted by commas, and a run needs " to " with a space on each side. The order
    // written is the order kept; nothing sorts the numbers or drops duplicates.
    const char* items;
};

// Where the table departs from the items' own sub-groups:
//   "w104" holds 470 (sub-group 88) after 259; "w114" holds 266 (113) before
//   264 and 265; "a092" holds one item each of sub-groups 92 to 95, in that
//   order; "m030" holds 310 to 312 (sub-group 80) after its own run, while
//   561 of the same sub-group stands in "i080"; "i118" ends with 511 (119),
//   while "i119" holds 553 alone. "m109" comes before "m050", and "i127"
//   and "i119" come last.
const Row weapons[] = {
    {0, "Daggers", "1, 2, 27, 36, 37, 60, 80"},
    {1, "Swords", "3, 7, 8, 9, 11, 38, 62, 103"},
    {2, "Axes", "43, 67, 84, 109"},
    {3, "Axes (2 Handed)", "13, 14"},
    {4, "Flails", "15, 44"},
    {5, "Maces", "16, 17, 19, 85, 110"},
    {6, "Hammers", "20, 86"},
    {7, "Staffs", "18, 419"},
    {8, "Halberds", "26, 87, 113"},
    {9, "Spears", "22, 23, 61, 82"},
    {10, "Bos", "24, 25, 68, 112, 479, 504"},
    {11, "Bows", "31, 32, 74"},
    {12, "Crossbows", "34, 77, 96"},
    {13, "Slings", "29, 91"},
    {14, "Swords (2 Handed)", "12, 41, 64, 100, 108"},
    {15, "Rapiers", "5, 6, 102, 105"},
    {16, "Blades", "10, 42, 65, 107"},
    {17, "Cruxes", "51, 69, 115, 207, 293, 294, 465"},
    {18, "Wands", "299, 300, 301, 302, 305, 306, 307, 308, 309, 313, 397, 416, 462, 466, 467, 498"},
    {19, "Staves", "101, 295, 296, 297, 298, 538"},
    {21, "Shurikens", "47, 117"},
    {22, "Arrows", "33, 57, 58, 75, 76, 94, 95"},
    {23, "Stones", "30, 56, 72, 73, 92"},
    {37, "Bows (Advanced)", "93, 114"},
    {51, "Short Blades", "4, 39, 116"},
    {52, "War Hammers", "21, 45"},
    {53, "Flamberge", "40"},
    {54, "Whips", "46, 88, 487"},
    {55, "Sai", "48"},
    {56, "Nunchaka", "49"},
    {57, "Fauchards", "52, 53, 463"},
    {58, "Special Blades", "63, 81, 104"},
    {59, "Special Swords", "83, 106"},
    {83, "Quarrels", "35, 78, 97"},
    {90, "Lances", "50, 111"},
    {100, "Potions", "327, 328, 446"},
    {101, "Potions", "330, 331, 394"},
    {102, "Potions", "315, 322, 323, 324, 329, 396, 477"},
    {103, "Potions", "319, 320, 321, 325, 390, 395"},
    {104, "Special", "259, 470"},
    {105, "Rods", "118, 119"},
    {108, "Special", "256"},
    {110, "Ray Guns", "257, 469"},
    {112, "Darts", "28, 66"},
    {114, "Fire Arms", "266, 264, 265"},
    {120, "Instruments", "71"},
    {121, "Instruments", "54, 90, 99"},
    {122, "Instruments", "55, 70"},
    {123, "Instruments", "59, 79, 89, 98, 532"},
};

// Rows follow the order of the tree, not of the numbers within a row: "Ninja Garb" gives 160
// before 158 on purpose of order, as itemNumbers keeps it.
const Row armour[] = {
    {24, "Shields", "157, 198, 254"},
    {25, "Helms", "143, 154, 176, 193"},
    {26, "Plate Mail (U)", "152, 189, 190, 200, 223"},
    {27, "Plate Mail (L)", "153, 191, 201, 224"},
    {28, "Gauntlets", "155, 180, 195"},
    {29, "Sollerets", "156, 196, 197"},
    {38, "Shields", "141, 150, 181, 443"},
    {39, "Caps", "162"},
    {40, "Leather Helms", "138"},
    {41, "Cuirass'", "135, 170, 219"},
    {42, "Upper", "120, 126, 133, 136, 151, 172, 184, 202, 220"},
    {43, "Greaves", "171, 186"},
    {44, "Lower", "121, 127, 137, 173, 203"},
    {45, "Gloves", "139, 178, 179"},
    {46, "Sandals", "130"},
    {47, "Buskins", "131, 568"},
    {48, "Boots", "140, 415"},
    {60, "Robes (U)", "122, 165, 208, 210, 398"},
    {61, "Robes (L)", "123, 166, 209, 211, 399"},
    {62, "Ladies Attire (U)", "124, 222"},
    {63, "Ladies Attire (L)", "125, 185, 221"},
    {64, "Caps", "128, 194, 204, 565"},
    {65, "Hats", "129, 414"},
    {66, "Mitres", "163, 175, 205"},
    {67, "Breast Plate", "142"},
    {68, "Oriental Helm", "177"},
    {69, "Oriental (U)", "167, 187, 225"},
    {70, "Oriental (L)", "168, 188, 226"},
    {71, "Burgonet", "192"},
    {72, "Leggings", "132, 134, 174"},
    {73, "Cloaks", "164, 199, 206, 215, 234, 241, 252"},
    {74, "Mantis Gloves", "213"},
    {75, "Mantis Boots", "214"},
    {81, "Bracers", "169, 413"},
    {85, "Coifs", "147, 237"},
    {86, "Mail (U)", "144, 145, 182, 238"},
    {87, "Mail (L)", "146, 183, 239"},
    {88, "Mail Mittens", "148"},
    {89, "Hosen", "149"},
    {91, "Armet", "212"},
    {92, "Ninja Garb", "160, 158, 159, 161"},
    {96, "Heaumes", "218, 236"},
    {97, "Special Helms", "235, 492"},
};

// The last two rows stand out of numerical order, and categoriesOf keeps them so: "m109" is
// followed by "m050".
const Row magicalArmour[] = {
    {30, "Amulets", "243, 274, 275, 276, 277, 278, 544, 310, 311, 312"},
    {31, "Rings", "242, 244, 267, 268, 269, 270, 271, 272, 476, 478, 533, 543"},
    {109, "Bag's O'Stuff", "227, 228, 229, 230, 231, 232, 233, 303, 304, 422, 430, 458, 563"},
    {50, "Ankhs", "279, 280, 281, 282, 283, 284, 285, 286"},
};

// The one table that uses runs: "400 to 411" stands for twelve items, and "253, 381 to 389, 521,
// 534" also for twelve, nine of them from the run.
const Row otherItems[] = {
    {32, "Potions", "314, 316 to 318, 326, 332, 333, 559, 560"},
    {33, "Scrolls", "334 to 362, 421, 425, 440, 461, 512, 514 to 520, 569, 570"},
    {34, "Powders", "253, 381 to 389, 521, 534"},
    {35, "Keys",
     "420, 424, 426, 427, 431, 435 to 439, 474, 475, 483, 505 to 509, 523 to 531, 540, 541, 545 to 551, 555, 562"},
    {36, "Special", "262"},
    {49, "Books", "289, 363 to 380, 412, 432, 471, 510, 536"},
    {76, "Shrubbery", "249, 260, 488 to 491, 499 to 503, 556 to 558"},
    {78, "Crosses", "245, 287, 288"},
    {79, "Necklace", "246"},
    {80, "Medallions", "561"},
    {82, "Pendants", "240, 250, 255, 261, 273, 444"},
    {84, "Idols", "251, 464, 522"},
    {98, "Special", "263"},
    {99, "Foods", "391 to 393, 445"},
    {107, "Accessories", "258, 472, 552, 554"},
    {111, "Miscellaneous", "216, 217, 423, 433, 513, 539"},
    {115, "Coins", "428, 447, 452 to 455, 473, 485"},
    {116, "Stones", "290 to 292, 429, 448 to 451, 456, 481, 535"},
    {118, "Special", "480, 497, 511"},
    {124, "Maps", "400 to 411"},
    {127, "Special (?)", "247, 248, 441, 442, 457, 459, 460, 468, 482, 484, 486, 493 to 496, 537, 542, 564, 566, 567"},
    {119, "* ASTRAL DOMINAE *", "553"},
};

struct Group {
    // Upper case here, and used so as the group's own key; categoriesOf lowers it for the keys of
    // the categories.
    char letter;
    const char* text;
    const Row* rows;
    // Kept beside the pointer because a pointer to the first row no longer tells the table's
    // length.
    int rowCount;
};

// The compiler takes N from the table itself, so a row can be added or removed without a count to
// update.
template <int N>
constexpr Group group(char letter, const char* text, const Row (&rows)[N]) {
    return {letter, text, rows, N};
}

// In the order of TreeGroup.
const Group groups[TreeGroupCount] = {
    group('W', "Weapons", weapons),
    group('A', "Armour", armour),
    group('M', "Magical Armour", magicalArmour),
    group('I', "Items", otherItems),
};

// The enumerator's value is the index, with no range check, so the order of the groups must match
// TreeGroup and the argument must be one of its groups.
const Group& groupOf(TreeGroup g) { return groups[static_cast<int>(g)]; }

// Expands a row's text piece by piece: "314, 316 to 318" gives 314, 316, 317, 318.
QList<int> itemNumbers(const char* text) {
    QList<int> numbers;
    const QStringList parts = QString::fromLatin1(text).split(QLatin1Char(','));
    for (const QString& part : parts) {
        // A single number does not split, so first and last are the same piece and the loop below
        // runs once. Trimming removes the space left after each comma.
        const QStringList ends = part.trimmed().split(QStringLiteral(" to "));
        // toInt gives 0 for text that is no number, so an empty row would yield item 0 and not an
        // empty list.
        const int first = ends.first().toInt();
        const int last = ends.last().toInt();
        // Both ends are included; a run written from high to low adds nothing.
        for (int n = first; n <= last; ++n) numbers.append(n);
    }
    return numbers;
}

QList<GroupedCategory> categoriesOf(const Group& g) {
    QList<GroupedCategory> categories;
    categories.reserve(g.rowCount);
    const QChar letter = QChar(QLatin1Char(g.letter)).toLower();
    for (int r = 0; r < g.rowCount; ++r) {
        const Row& row = g.rows[r];
        // Pads the number with zeros to three digits: 'W' with 0 gives "w000", 'M' with 30 gives
        // "m030" and 'I' with 119 gives "i119".
        categories.append({letter + QStringLiteral("%1").arg(row.keyDigits, 3, 10, QLatin1Char('0')),
                           QString::fromLatin1(row.caption), itemNumbers(row.items)});
    }
    return categories;
}

}  // namespace

// A single upper-case letter, such as "W", which cannot equal a category key, as those have three
// digits after the letter.
QString GroupNodeKey(TreeGroup group) { return QString(QLatin1Char(groupOf(group).letter)); }

QString GroupNodeText(TreeGroup group) { return QString::fromLatin1(groupOf(group).text); }

// The four entries are written out by hand, so a further group needs its own entry here, or its
// list stays empty. The reference returned points into this static array and stays valid between
// calls.
const QList<GroupedCategory>& GroupCategories(TreeGroup group) {
    // Read once: the table cannot change during a run.
    static const QList<GroupedCategory> all[TreeGroupCount] = {categoriesOf(groups[0]), categoriesOf(groups[1]),
                                                               categoriesOf(groups[2]), categoriesOf(groups[3])};
    return all[static_cast<int>(group)];
}

}  // namespace qor

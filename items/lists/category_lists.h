#pragma once
// The item editor's category lists: three option arrays (tabs Weapons,
// Armor, Items), each option calling one or more of the 24 fillers, each
// filler a fixed list of item numbers. The entry texts are the items'
// ItemName from ItemTable, except the two shortened texts of 216 and 217.
#include <QList>
#include <QString>

namespace qor {

enum class CategoryFiller : int {
    WeaponClose,
    WeaponExtend,
    WeaponFirearm,
    WeaponRanged,
    WeaponThrown,
    ArmorHelm,
    ArmorUpper,
    ArmorLower,
    ArmorShield,
    ArmorHands,
    ArmorFeet,
    ArmorSamurai,
    ArmorNinja,
    ArmorMagic,
    ItemBook,
    ItemInstrument,
    ItemKey,
    ItemMap,
    ItemNote,
    ItemPotion,
    ItemPowder,
    ItemScroll,
    ItemShrubbery,
    ItemSpecial,
};
constexpr int CategoryFillerCount = 24;

// "WeaponClose", "ArmorHelm", ... as the procedures are named.
QString CategoryFillerName(CategoryFiller filler);

// The filler's item numbers in its fixed order.
QList<int> CategoryFillerItems(CategoryFiller filler);

// One list entry: the text shown (27 characters) and the ItemData it carries.
struct CategoryEntry {
    QString text;
    int itemNumber = 0;
};

// The text a filler adds for an item: its 27-character ItemName, but for 216
// and 217 the name without its final " #1" / " #2", padded to 27.
QString CategoryEntryText(int itemNumber);

// The entries one filler adds, in its fixed order (the sorted list box
// places them).
QList<CategoryEntry> CategoryFillerEntries(CategoryFiller filler);

// The three option arrays of the picker, in tab order.
enum class CategoryTab : int { Weapons, Armor, TabItems };
constexpr int CategoryTabCount = 3;

QString CategoryTabCaption(CategoryTab tab);       // "Weapons", "Armor", "Items"
QString CategoryOptionArrayName(CategoryTab tab);  // "Weapons", "Armor", "TabItems"

// One option button: its caption ("&" marks the access key, "&&" shows "&")
// and the fillers it calls, in calling order. Index 0 of every array is the
// "&All ..." option that calls every filler of the array.
struct CategoryOption {
    QString caption;
    QList<CategoryFiller> fillers;
};
QList<CategoryOption> CategoryOptions(CategoryTab tab);

// The entries of option `index` of an array (every filler it calls, in
// order), or none for an index outside the array.
QList<CategoryEntry> CategoryOptionEntries(CategoryTab tab, int index);

}  // namespace qor

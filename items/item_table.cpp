#include "items/item_table.h"

namespace qor {

QString ItemTable[ItemCount + 1];

namespace {

// Entry n of the table is kEntries[n - 1]: the 36 slot digits and the
// 27-character name, exactly as a newly placed item gets them.
const char* const kEntries[] = {
#include "items/item_table_data.inc"
};
static_assert(sizeof(kEntries) / sizeof(kEntries[0]) == ItemCount, "one line per item in the table data");

int loads = 0;

// The entries as texts, made once: an entry of the table that shares its
// text with the fixed one holds it, which a second load sees at once
// instead of comparing the 63 characters.
const QString* FixedEntries() {
    static const QString* const entries = [] {
        auto* made = new QString[ItemCount + 1];
        for (int n = 1; n <= ItemCount; ++n) made[n] = QString::fromLatin1(kEntries[n - 1]);
        return made;
    }();
    return entries;
}

// Only a load that changes an entry counts: loading the fixed data again
// leaves what was derived from it as it was.
void loadRange(int first, int last) {
    const QString* fixed = FixedEntries();
    bool changed = false;
    for (int n = first; n <= last; ++n) {
        if (ItemTable[n].constData() == fixed[n].constData()) continue;
        if (ItemTable[n] != fixed[n]) changed = true;
        ItemTable[n] = fixed[n];
    }
    if (changed) ++loads;
}

}  // namespace

int ItemTableLoads() { return loads; }

void Load00Items() { loadRange(1, 255); }

void load01Items() { loadRange(256, 511); }

void load02Items() { loadRange(512, ItemCount); }

}  // namespace qor

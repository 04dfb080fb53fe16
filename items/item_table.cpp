#include "items/item_table.h"

namespace qor {

QString ItemTable[ItemCount + 1];

namespace {

// Entry n of the table is kEntries[n - 1]: the 36 slot digits and the
// 27-character name, exactly as a newly placed item gets them.
const char* const kEntries[] = {
#include "items/item_table_data.inc"
};
static_assert(sizeof(kEntries) / sizeof(kEntries[0]) == ItemCount,
              "one line per item in the table data");

int loads = 0;

// Only a load that changes an entry counts: loading the fixed data again
// leaves what was derived from it as it was.
void loadRange(int first, int last)
{
    bool changed = false;
    for (int n = first; n <= last; ++n) {
        const QLatin1StringView entry(kEntries[n - 1]);
        if (ItemTable[n] == entry)
            continue;
        ItemTable[n] = entry;
        changed = true;
    }
    if (changed)
        ++loads;
}

}  // namespace

int ItemTableLoads()
{
    return loads;
}

void Load00Items()
{
    loadRange(1, 255);
}

void load01Items()
{
    loadRange(256, 511);
}

void load02Items()
{
    loadRange(512, ItemCount);
}

}  // namespace qor

/*
 * Loads one filler's entries into a sorted list.
 */
#include "items/lists/gui/category_fill.h"

#include "platform/gui/controls/sorted_list.h"

namespace qor {

void AddCategoryEntries(platform::SortedList& list, CategoryFiller filler) {
    for (const CategoryEntry& entry : CategoryFillerEntries(filler)) {
        list.addItem(entry.text);
        // Sorting picks the row, so newIndex follows each add.
        list.setItemData(list.newIndex(), entry.itemNumber);
    }
}

}  // namespace qor

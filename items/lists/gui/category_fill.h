#pragma once
// Puts the entries of one category filler into the picker's sorted list.
#include "items/lists/category_lists.h"

namespace platform {
class SortedList;
}

namespace qor {

// Adds the filler's entries to whatever the list holds, each text placed by
// the list's sort order and carrying its ItemNumber as ItemData. It neither
// clears the list nor tests anything, so a second call adds them again.
void AddCategoryEntries(platform::SortedList& list, CategoryFiller filler);

}  // namespace qor

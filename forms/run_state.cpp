#include "forms/run_state.h"
namespace qor {
int LoadedFileIndex = 0;
bool PortraitErrorArmed = true;
bool MaximizeWarned = false;
QString CharacterName;
}  // namespace qor

#pragma once
// Shared state of a run that more than one window resets or reads.
#include <QString>

namespace qor {
extern int LoadedFileIndex;       // file chooser: position of the file loaded last, 0 = none
extern bool PortraitErrorArmed;   // character chooser: the portrait message may still show
extern bool MaximizeWarned;       // skills editor: Maximize has warned once this run
extern QString CharacterName;     // the chosen member's name as the chooser shows it
}  // namespace qor

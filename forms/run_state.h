#pragma once
// Shared state of a run that more than one window resets or reads.
#include <QString>

namespace qor {
extern int LoadedFileIndex;       // file chooser: position of the file loaded last, 0 = none
extern bool PortraitErrorArmed;   // character chooser: the portrait message may still show
// Character chooser: "Unable to load character portraits" may still show. It
// shows once for each loaded saved game and portrait source, not at every
// opening of the chooser.
extern bool PortraitFailureArmed;
extern bool MaximizeWarned;       // skills editor: Maximize has warned once this run
extern QString CharacterName;     // the chosen member's name as the chooser shows it

// A saved game was loaded, or the portrait source (PortraitsByProfession)
// changed: the chooser tells again about a portrait it cannot load.
void ArmPortraitFailureMessage();
}  // namespace qor

#pragma once
// Shared state of a run that more than one window resets or reads, and the
// one reset of the whole run's state.
#include <QString>

namespace qor {
extern int LoadedFileIndex;      // file chooser: position of the file loaded last, 0 = none
extern bool PortraitErrorArmed;  // character chooser: the portrait message may still show
// Character chooser: "Unable to load character portraits" may still show. It
// shows once for each loaded saved game and portrait source, not at every
// opening of the chooser.
extern bool PortraitFailureArmed;
extern bool MaximizeWarned;    // skills editor: Maximize has warned once this run
extern QString CharacterName;  // the chosen member's name as the chooser shows it

// A saved game was loaded, or the portrait source (PortraitsByProfession)
// changed: the chooser tells again about a portrait it cannot load.
void ArmPortraitFailureMessage();

// Puts every variable of the run's state back as a run starts, before
// start-up reads the settings: no saved game (image and copy empty, no file
// open, PartySize 6, PartyStart and CharacterOffset 0, CharacterIndex -1),
// the numeric check's EntryAccepted false and ValueBeforeEdit 0, every
// setting at its initial value (empty texts, 0, false), LoadedFileIndex 0,
// both portrait messages armed, MaximizeWarned false, no CharacterName, and
// the state that the layers above register (the shared background picture,
// SettingsCaller, the scenario database). The item table, filled once, is
// left as it is. Start-up runs it first; so does every window test.
void ResetRun();

// State owned by a layer above this one registers its own reset here, from
// the file that defines it; ResetRun runs them in the order registered.
// Returns true, for a registration made in an initializer.
bool AddRunReset(void (*reset)());
}  // namespace qor

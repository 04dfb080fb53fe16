/*
 * Defines variables shared by the windows and resets them in one call, followed by the resets that
 * other files registered.
 */
#include "forms/run_state.h"

#include <vector>

#include "saved_game/check_number.h"
#include "saved_game/saved_game_image.h"
#include "settings/settings_values.h"

namespace qor {
int LoadedFileIndex = 0;
bool PortraitErrorArmed = true;
bool PortraitFailureArmed = true;
bool MaximizeWarned = false;
QString CharacterName;

namespace {
// A local static is built on first use, so another file's initializer can register here whatever
// order the files are initialized in.
std::vector<void (*)()>& registeredResets() {
    static std::vector<void (*)()> resets;
    return resets;
}
}  // namespace

void ArmPortraitFailureMessage() { PortraitFailureArmed = true; }

bool AddRunReset(void (*reset)()) {
    registeredResets().push_back(reset);
    return true;
}

void ResetRun() {
    ResetSavedGame();
    EntryAccepted = false;
    ValueBeforeEdit = 0;
    ResetSettingsValues();
    LoadedFileIndex = 0;
    PortraitErrorArmed = true;
    PortraitFailureArmed = true;
    MaximizeWarned = false;
    CharacterName.clear();
    // Runs last, so a registered reset finds the values above already put back.
    for (void (*reset)() : registeredResets()) reset();
}
}  // namespace qor

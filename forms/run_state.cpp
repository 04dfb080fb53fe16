/*
 * Defines the run's shared variables with their starting values and re-arms one message.
 */
#include "forms/run_state.h"
namespace qor {
int LoadedFileIndex = 0;
bool PortraitErrorArmed = true;
bool PortraitFailureArmed = true;
bool MaximizeWarned = false;
QString CharacterName;

void ArmPortraitFailureMessage() { PortraitFailureArmed = true; }
}  // namespace qor

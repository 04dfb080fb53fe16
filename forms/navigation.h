#pragma once
// Hand-overs between the windows. Each loads and shows the next window (with
// SharedWindowState taken from `from`) and then unloads `from`, asking nothing.
class QorForm;

namespace qor {
// An editor's Done or Cancel: back to a fresh character chooser.
void ShowCharacterChooser(QorForm* from);
// Back to a fresh file chooser.
void ShowFileChooser(QorForm* from);
// Opens editing area 0 to 3 (base, skills, spells, items) from the chooser.
// The editor's caption becomes "Quorlin - Editing: " and CharacterName once
// it is shown.
// With no `from`, the editor opens in SharedWindowState as it stands.
QorForm* OpenArea(int area, QorForm* from);

// Loads and shows a fresh file chooser in SharedWindowState.
QorForm* OpenFileChooser();
// Loads and shows a fresh character chooser in SharedWindowState.
QorForm* OpenCharacterChooser();
// The settings dialog over `caller`: the caller is disabled and recorded in
// SettingsCaller, then the dialog loads and shows itself. The caller is
// enabled again when the dialog closes, by Done or in any other way.
void OpenSettings(QorForm* caller);
// Unloads the character chooser that is open, if any (the item editor's load
// does this itself). Unloading a window that is already going is harmless.
void UnloadCharacterChooser();
}  // namespace qor

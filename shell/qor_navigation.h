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
QorForm* OpenArea(int area, QorForm* from);
}  // namespace qor

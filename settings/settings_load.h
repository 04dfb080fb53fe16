#pragma once
// Reading the settings at start-up and storing them when the user leaves
// through Exit or Save & Exit. Every other way out stores nothing.
#include <QString>

namespace qor {

// Reads the nine keys into the settings variables and moves the current
// drive and directory to SavedGamePath. When that place is not available:
// "Drive not ready or available" (48), and the run goes on from "C:\".
// An empty SavedGamePath (a first run) keeps the current directory and
// becomes its full text.
void LoadSettings();

// The store step of SaveSettingsAndExit: writes the keys from the settings
// variables, the file chooser's window state and pattern text, and the
// current directory as the saved-game directory, all in one write of the
// store's file. False when the keys could not be stored.
bool StoreSettings(int fileChooserWindowState, const QString& patternText);

// The window state as stored: Str() of the number, a leading blank for
// numbers from 0 up (" 0", " 2").
QString WindowStateText(int state);

}  // namespace qor

#pragma once
// The program starts in the folder it was started from, when that folder lies
// on one of the drives: the first run, which has no saved-game folder yet,
// then shows it in the file chooser.
namespace qor {
void EnterLaunchDirectory();
}

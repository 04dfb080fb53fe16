#pragma once
// The question of a window's close box, asked when the user closes a window
// from it (never when the program unloads a window itself).

namespace qor {

// Asks "Do you wish to save your current changes first?" when the saved game
// has changed. Returns true when the window may go on closing (the program
// then ends); false when a save was asked for and did not happen (it failed,
// or the user kept a file changed by another program), so the window stays
// open with the changes. After a successful save it ends the program at
// once (platform::EndProgram) and returns true.
bool AskSaveOnClose();

}  // namespace qor

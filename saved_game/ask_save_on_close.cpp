#include "platform/end_program.h"
#include "platform/messages.h"
#include "saved_game/saved_game_image.h"

namespace qor {

bool AskSaveOnClose() {
    if (!ImageChanged()) return true;
    if (platform::MsgBox(QStringLiteral("Do you wish to save your current changes first?"), platform::StyleYesNo) !=
        platform::Answer::Yes)
        return true;
    // A failed save keeps the window open with the edits, after the save's own
    // message; only a save that went through ends the program here.
    if (!WriteSavedGame()) return false;
    platform::EndProgram();
    return true;
}

}  // namespace qor

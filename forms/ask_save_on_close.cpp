#include "forms/ask_save_on_close.h"

#include "platform/end_program.h"
#include "platform/messages.h"
#include "saved_game/saved_game_image.h"

namespace qor {

bool AskSaveOnClose() {
    if (!ImageChanged()) return true;
    if (platform::MsgBox(QStringLiteral("Do you wish to save your current changes first?"), platform::StyleYesNo) !=
        platform::Answer::Yes)
        return true;
    // A save that did not happen keeps the window open with the edits: one
    // that failed, after the save's own message, and one the user called off
    // at the question of a file changed by another program, since ending the
    // program would lose them. Only a save that went through ends it here.
    if (!WriteSavedGame()) return false;
    platform::EndProgram();
    return true;
}

}  // namespace qor

#pragma once
// Puts a synthetic saved game into the image with one member chosen, as the
// character chooser leaves it for an editor.
#include "saved_game/saved_game_image.h"
#include "support/saved_game_builder.h"

inline void chooseMember(const SavedGameBuilder& game, int member) {
    qor::SavedGameImage = game.bytes();
    qor::SavedGameImageAtLoad = game.bytes();
    qor::PartySize = game.members();
    qor::PartyStart = game.partyStart();
    qor::CharacterOffset = member * qor::CharacterRecordSize;
}

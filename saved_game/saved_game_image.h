#pragma once
// The chosen saved game held in memory, its party and the open file.
//
// A saved game is any number of bytes this program never interprets,
// followed by the party: PartySize records of 584 bytes, member 0 first.
// Positions in the file are 1-based; PartyStart is the position of byte 0
// of member 0.
#include <QByteArray>
#include <QString>

#include "saved_game/character_record.h"

namespace qor {

constexpr int MaxPartySize = 6;
constexpr qint64 MaxSavedGameLength = 32767;

extern QByteArray SavedGameImage;        // the whole file, one element per byte
extern QByteArray SavedGameImageAtLoad;  // the image as last read from or written to the file
extern int PartySize;                    // 1 to 6 after a load; 6 before any
extern int PartyStart;                   // 1-based position of member 0
extern int CharacterOffset;              // chosen member's index * 584
extern int CharacterIndex;               // member chosen last, -1 for none

// "changed": the image differs from the copy at load (length or any byte).
bool ImageChanged();

// Whether a byte may stand in a member's Name.
bool NameByteTest(unsigned char b);

// Loads a saved game. fileName is a path text for platform/drives.h, most
// often a bare name relative to the current directory. Asks the party
// questions and shows its failures through platform::MsgBox. On failure,
// whatever the step, the saved game loaded before stays exactly as it was:
// image, copy, party and open file.
bool Fileloaded(const QString& fileName);

// Replaces the file at the path it was loaded from by the whole image
// (saved_game_file.h) and closes it. Only then does the image count as
// unchanged. When the file at the path no longer holds the bytes loaded
// (another program wrote it since), asks ChangedByAnotherProgramQuestion
// (52) first; No writes nothing and returns false without a further message.
// On any failure: "Error saving changes to SAVE GAME file" (16); image,
// copy, the open file and the file on disk as they were.
bool WriteSavedGame();
QString ChangedByAnotherProgramQuestion();

// True while a saved game is open for its save (from a load until a save).
// No handle is held: it is the path of the file loaded.
bool SavedGameFileOpen();
// Closes the open file, if any.
void CloseSavedGameFile();

// Start-up state: image and copy empty, PartySize 6, CharacterIndex -1,
// CharacterOffset 0, no file open.
void ResetSavedGame();

}  // namespace qor

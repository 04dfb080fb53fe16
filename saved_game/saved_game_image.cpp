#include "saved_game/saved_game_image.h"

#include "platform/drives.h"
#include "platform/messages.h"
#include "saved_game/party_scan.h"
#include "saved_game/saved_game_file.h"

namespace qor {

QByteArray SavedGameImage;
QByteArray SavedGameImageAtLoad;
int PartySize = MaxPartySize;
int PartyStart = 0;
int CharacterOffset = 0;
int CharacterIndex = -1;

namespace {

SavedGameFile& openFile() {
    static SavedGameFile file;
    return file;
}

bool openError() {
    platform::MsgBox(QStringLiteral("Error opening file"), platform::StyleStop);
    return false;
}

}  // namespace

bool ImageChanged() { return SavedGameImage != SavedGameImageAtLoad; }

bool SavedGameFileOpen() { return openFile().isOpen(); }

void CloseSavedGameFile() { openFile().close(); }

// Everything is read, scanned and checked into locals first; only a load that
// found a party replaces the saved game held before, so a failure at any step
// keeps the user's unsaved edits and the file they belong to. The name is
// resolved once, and the file's length, kind and read-only mark come from the
// handle it is read through.
bool Fileloaded(const QString& fileName) {
    SavedGameFile file(platform::drives::toNative(fileName));
    if (!file.isOpen()) return openError();
    const std::optional<QByteArray> image = file.readWhole(MaxSavedGameLength);
    if (!image) return openError();

    const int partySize = ScanParty(*image);
    if (partySize < 0) return openError();
    if (partySize == 0) {
        platform::MsgBox(QStringLiteral("You must have at least one memeber in your party to continue"),
                         platform::StyleStop);
        return false;
    }

    openFile() = std::move(file);
    SavedGameImage = *image;
    SavedGameImageAtLoad = *image;
    PartySize = partySize;
    PartyStart = int(image->size()) - CharacterRecordSize * partySize + 1;
    return true;
}

QString ChangedByAnotherProgramQuestion() {
    return QStringLiteral(
        "The saved game was changed by another program since it was opened here. "
        "Replace it with your changes?");
}

// The bytes at the path are compared with those loaded (a successful save
// closes the file, so these are also the bytes saved last): a newer game
// written there meanwhile, by the game itself or another run of this
// program, is replaced only when the user says so.
bool WriteSavedGame() {
    SavedGameFile& file = openFile();
    if (file.isOpen() && file.holdsOtherBytesThan(SavedGameImageAtLoad) &&
        platform::MsgBox(ChangedByAnotherProgramQuestion(), platform::StyleYesNo) != platform::Answer::Yes)
        return false;
    if (!file.isOpen() || !file.writeWhole(SavedGameImage)) {
        platform::MsgBox(QStringLiteral("Error saving changes to SAVE GAME file"), platform::StyleStop);
        return false;
    }
    file.close();
    SavedGameImageAtLoad = SavedGameImage;
    return true;
}

void ResetSavedGame() {
    CloseSavedGameFile();
    SavedGameImage.clear();
    SavedGameImageAtLoad.clear();
    PartySize = MaxPartySize;
    PartyStart = 0;
    CharacterOffset = 0;
    CharacterIndex = -1;
}

}  // namespace qor

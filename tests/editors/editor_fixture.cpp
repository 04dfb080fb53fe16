/*
 * Puts the shared state the editors work on into a known condition and clears it afterwards. The
 * constructor fills a built saved game and choose copies it into the globals; field reads the
 * edited image back, and expectedWith gives the bytes to compare it with.
 */
#include "editor_fixture.h"

#include "platform/end_program.h"
#include "platform/gui/behaviours.h"
#include "platform/settings_store.h"
#include "forms/run_state.h"
#include "saved_game/field_codec.h"
#include "saved_game/saved_game_image.h"
#include "settings/settings_values.h"

EditorFixture::EditorFixture() {
    platform::InstallProgramBehaviours(*qApp);
    platform::setStoreFolder(store_.path());
    platform::setEndProgramHandler([] {});
    qor::SharedWindowState = 0;
    // The chooser an editor returns to shows the game's portraits; with no
    // game directory its slots stay empty, and its message has been shown.
    qor::PortraitsByProfession = false;
    qor::GamePath = QStringLiteral(" ");
    qor::PortraitErrorArmed = false;
    // Every value the editors show within its box's limits.
    for (int m = 0; m < game.members(); ++m) {
        // Values follow from their offsets (1008, 1012, 1020, then 124 to 162), so a field read
        // from the wrong place shows.
        for (int offset : {8, 12, 20}) game.setNumber(m, offset, 1000 + offset, 4);
        for (int offset = 24; offset < 64; offset += 2) game.setNumber(m, offset, 100 + offset, 2);
        for (int i = 0; i < 8; ++i) game.setByte(m, 368 + i, static_cast<std::uint8_t>(50 + i));
        game.setByte(m, 438, 3);
        for (int i = 0; i < 12; ++i) game.setByte(m, 542 + i, 0);   // no spell known
    }
    // Last, because choose copies the bytes as they are now; later changes to game need another
    // call.
    choose(member);
}

EditorFixture::~EditorFixture() {
    closeAllWindows();
    qor::ResetSavedGame();
    platform::setEndProgramHandler(nullptr);
}

void EditorFixture::choose(int m) {
    member = m;
    qor::SavedGameImage = game.bytes();
    // Both images start equal, so a difference between them comes from an edit made after this
    // call.
    qor::SavedGameImageAtLoad = game.bytes();
    qor::PartySize = game.members();
    qor::PartyStart = game.partyStart();
    qor::CharacterOffset = m * qor::CharacterRecordSize;
    qor::CharacterIndex = m;
}

QByteArray EditorFixture::field(int recordOffset, int length) const {
    return qor::SavedGameImage.mid(game.indexOf(member, recordOffset), length);
}

std::uint32_t EditorFixture::number(int recordOffset, int n) const { return qor::GetNumber(recordOffset, n); }

QByteArray EditorFixture::expectedWith(const std::function<void(SavedGameBuilder&)>& change) const {
    SavedGameBuilder copy = game;
    change(copy);
    return copy.bytes();
}

bool unloadedForm(QorForm* form, bool gone) {
    // Tested before the pointer is used: a form already deleted must not reach QPointer.
    if (gone) return true;
    QPointer<QorForm> guard(form);
    // Runs pending deletions, which clear the guard if the form was among them; a form merely
    // hidden counts as unloaded too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return guard.isNull() || !guard->isVisible();
}

void closeAllWindows() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* f = qobject_cast<QorForm*>(w)) f->Unload();
        else w->close();
    }
    // Deferred deletions wait for an event loop, so they are delivered here by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

/*
 * Sets up the surroundings the item editor needs: temporary drives, a party in a saved game, the
 * settings and the shared variables. The constructor gives defaults, and a test then changes
 * slots, record bytes and pictures. Those changes to the game reach the editor only through
 * install(), which copies it into the shared image, so install() comes before openEditor(). The
 * destructor closes the windows and puts the shared state back.
 */
#include "editor_world.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QtTest>

#include "items/item_table.h"
#include "platform/end_program.h"
#include "platform/settings_store.h"
#include "forms/gui/qor_form.h"
#include "saved_game/saved_game_image.h"
#include "settings/settings_values.h"

EditorWorld::EditorWorld() {
    platform::InstallProgramBehaviours(*qApp);
    platform::setStoreFolder(store_.path());
    platform::setEndProgramHandler([] {});
    drives_.addDrive('C');
    drives_.makeFolder("C:\\SAVES");
    drives_.makeFolder("C:\\WIZGOLD\\RES\\BITS\\ITEMS");
    // The item table belongs to the process, not to one world, so only the first world loads it.
    static bool tableLoaded = false;
    if (!tableLoaded) {
        qor::Load00Items();
        qor::load01Items();
        qor::load02Items();
        tableLoaded = true;
    }
    for (int slot = 0; slot < 20; ++slot) setSlot(slot, 0);
    // Every member of a profession that has a portrait, so that the chooser
    // that Done opens shows no message.
    for (int m = 0; m < game.members(); ++m) game.setByte(m, 569, 1);
    // The reset comes first, as it would otherwise undo the values set after it.
    qor::ResetSettingsValues();
    qor::NewItemQuantity = QStringLiteral("250");
    qor::KeepEquipped = false;
    qor::SortAlphabetically = false;
    qor::PortraitsByProfession = true;
    qor::SharedWindowState = 0;
}

// Windows go first, while the saved game is still loaded and the empty end handler still in place;
// only then is the state beneath them taken away.
EditorWorld::~EditorWorld() {
    closeAllForms();
    qor::ResetSavedGame();
    platform::setEndProgramHandler({});
    platform::setStoreFolder(QString());
}

// Slots are 12 bytes apart, with the item number in two bytes from 64 and the sub-group in the
// byte at 69. Slot 2 therefore uses 88 and 93.
void EditorWorld::setSlot(int slot, int itemNumber, int subGroup) {
    game.setNumber(Member, 64 + 12 * slot, static_cast<std::uint32_t>(itemNumber), 2);
    game.setByte(Member, 69 + 12 * slot, static_cast<std::uint8_t>(subGroup));
}

// Only the low eight bits are kept, so -1 is stored as 255.
void EditorWorld::setRecordByte(int recordOffset, int value) {
    game.setByte(Member, recordOffset, static_cast<std::uint8_t>(value));
}

void EditorWorld::addSavedGamePicture(int pictureNumber, const QColor& colour, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    drives_.makeFile(QStringLiteral("C:\\SAVES\\item_%1.bmp").arg(pictureNumber), bytes);
}

// The file exists but cannot be decoded, which is a different case from a picture that is missing.
void EditorWorld::addBrokenPicture(int pictureNumber) {
    drives_.makeFile(QStringLiteral("C:\\SAVES\\item_%1.bmp").arg(pictureNumber), "not a bitmap at all");
}

void EditorWorld::install() {
    if (writeScenario) drives_.makeFile("C:\\WIZGOLD\\SCENARIO.GLD", scenario.bytes());
    drives_.apply();
    qor::SavedGamePath = QStringLiteral("C:\\SAVES\\");
    qor::GamePath = QStringLiteral("C:\\WIZGOLD\\");
    qor::ScenarioExtension = QStringLiteral(".gld");
    qor::SavedGameImage = game.bytes();
    // Image and copy at load start out equal, so whatever differs later was changed by the editor
    // or the test.
    qor::SavedGameImageAtLoad = game.bytes();
    qor::PartySize = game.members();
    qor::PartyStart = game.partyStart();
    qor::CharacterIndex = Member;
    qor::CharacterOffset = 584 * Member;
}

// Nothing here calls show(): the editor shows itself during Form_Load. Trouble with the window
// gives only a warning, and the editor is returned all the same. Callers need not delete it, as
// closeAllForms() unloads it.
Qor_item* EditorWorld::openEditor() {
    auto* editor = new Qor_item;
    editor->Form_Load();
    // A bare X server has no window manager to make the window active.
    if (!QTest::qWaitForWindowExposed(editor)) qWarning("the item editor was not shown");
    editor->activateWindow();
    if (!QTest::qWaitForWindowActive(editor, 1000)) {
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
        QApplication::setActiveWindow(editor);
#endif
        if (QApplication::activeWindow() != editor) qWarning("the item editor did not become active");
    }
    return editor;
}

// The offset counts from the start of the member's record. Fewer bytes come back if the image ends
// first.
QByteArray EditorWorld::recordBytes(int recordOffset, int length) const {
    return qor::SavedGameImage.mid(imageIndex(recordOffset), length);
}

void EditorWorld::closeAllForms() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* form = qobject_cast<QorForm*>(w)) {
            // A form already on its way out is left alone, so none is unloaded twice.
            if (!form->isUnloading()) form->Unload();
        }
    }
    // Deletes the closed windows now; without a running event loop they would still be there for
    // the next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

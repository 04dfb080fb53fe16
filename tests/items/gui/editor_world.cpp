/*
 * Builds the folders, files and run state an item editor needs, then opens the editor on them. The
 * constructor lays down defaults, the setters change the in-memory game and drive, and install()
 * turns both into the files and global state the editor reads. So the setters belong before
 * install(), and a test that wants another path or setting overrides it between install() and
 * openEditor().
 */
#include "editor_world.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QTest>

#include "saved_game/saved_game_image.h"
#include "support/gui/show_active.h"
#include "settings/settings_values.h"

EditorWorld::EditorWorld() {
    drives().addDrive('C');
    drives().makeFolder("C:\\SAVES");
    drives().makeFolder("C:\\WIZGOLD\\RES\\BITS\\ITEMS");
    // All twenty slots of the chosen member start with item 0 and picture 0, so a test names just
    // the slots it needs.
    for (int slot = 0; slot < 20; ++slot) setSlot(slot, 0);
    // Every member of a profession that has a portrait, so that the chooser
    // that Done opens shows no message.
    for (int m = 0; m < game.members(); ++m) game.setField(m, qor::record::Profession, 1);
    qor::NewItemQuantity = QStringLiteral("250");
    qor::KeepEquipped = false;
    qor::SortAlphabetically = false;
    qor::PortraitsByProfession = true;
    installWindow<Qor_item>(qor::Window::ItemEditor);
    installStandIn(qor::Window::CharacterChooser);
}

void EditorWorld::setSlot(int slot, int itemNumber, int subGroup) { game.setSlot(Member, slot, itemNumber, subGroup); }

void EditorWorld::setField(const qor::RecordField& field, std::uint32_t value) { game.setField(Member, field, value); }

void EditorWorld::setFieldByte(const qor::RecordField& field, int k, int value) {
    game.setFieldByte(Member, field, k, static_cast<std::uint8_t>(value));
}

void EditorWorld::addSavedGamePicture(int pictureNumber, const QColor& colour, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "BMP");
    drives().makeFile(QStringLiteral("C:\\SAVES\\item_%1.bmp").arg(pictureNumber), bytes);
}

void EditorWorld::addBrokenPicture(int pictureNumber) {
    drives().makeFile(QStringLiteral("C:\\SAVES\\item_%1.bmp").arg(pictureNumber), "not a bitmap at all");
}

void EditorWorld::install() {
    if (writeScenario) drives().makeFile("C:\\WIZGOLD\\SCENARIO.GLD", scenario.bytes());
    drives().apply();
    qor::SavedGamePath = QStringLiteral("C:\\SAVES\\");
    qor::GamePath = QStringLiteral("C:\\WIZGOLD\\");
    qor::ScenarioExtension = QStringLiteral(".gld");
    // Both images start out equal, so a later difference between them was written during the run.
    qor::SavedGameImage = game.bytes();
    qor::SavedGameImageAtLoad = game.bytes();
    qor::PartySize = game.members();
    qor::PartyStart = game.partyStart();
    qor::CharacterIndex = Member;
    qor::CharacterOffset = qor::CharacterRecordSize * Member;
}

Qor_item* EditorWorld::openEditor() {
    auto* editor = new Qor_item;
    editor->Form_Load();
    expectShownActive(editor, QStringLiteral("the item editor"));
    return editor;
}

QByteArray EditorWorld::recordBytes(const qor::RecordField& field) const {
    // Reads the live image, not the builder's copy, so a test sees what Done has written.
    return game.fieldIn(qor::SavedGameImage, Member, field);
}

#pragma once
// The world an item editor test runs in: a drive C: in a temporary folder
// with a saved-game folder and a game folder holding a synthetic scenario
// database, the settings store in a temporary folder, the item table
// loaded, and a synthetic saved game whose member 1 is the chosen one; on
// the shared window fixture. The item editor is in the registry, and the
// character chooser that Done and Cancel hand back to is a stand-in.
//
//   EditorWorld world;
//   world.setSlot(4, 1);              // DAGGER in slot 4
//   world.install();
//   Qor_item* editor = world.openEditor();
#include <QPointer>

#include "items/gui/qor_item.h"
#include "support/gui/window_fixture.h"
#include "support/saved_game_builder.h"
#include "support/scenario_builder.h"

class EditorWorld : public WindowFixture {
public:
    static constexpr int Member = 1;

    EditorWorld();

    // Slot bytes of the chosen member before install(): item number and
    // picture (sub-group) byte; the other slot bytes are left as they are.
    void setSlot(int slot, int itemNumber, int subGroup = 0);
    // A field of the chosen member before install(), or byte k of one.
    void setField(const qor::RecordField& field, std::uint32_t value);
    void setFieldByte(const qor::RecordField& field, int k, int value);
    // A picture file "item_<n>.bmp" in the saved-game folder: a real bitmap,
    // or bytes that are no picture.
    void addSavedGamePicture(int pictureNumber, const QColor& colour, QSize size = QSize(32, 32));
    void addBrokenPicture(int pictureNumber);

    SavedGameBuilder game{6000, 3};
    ScenarioBuilder scenario;
    bool writeScenario = true;

    // Writes the files, maps the drive and sets the run's state: image,
    // party, chosen member, paths and the item settings.
    void install();
    // A new editor, loaded and shown, its window active (else the running
    // test fails).
    Qor_item* openEditor();

    // A field of the chosen member's record as the image holds it now.
    QByteArray recordBytes(const qor::RecordField& field) const;
    int imageIndex(const qor::RecordField& field) const { return game.indexOf(Member, field); }

    static void closeAllForms() { closeAll(); }
};

// The item editor's slot rows: what LoadItems shows and selects, placing an
// item, and what Done, Cancel and the close box write.
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "editor_actions.h"
#include "editor_world.h"
#include "items/item_slot.h"
#include "items/item_description.h"
#include "items/item_table.h"
#include "shell/gui/qor_choose_char.h"
#include "forms/gui/window_registry.h"
#include "saved_game/saved_game_image.h"
#include "settings/settings_values.h"
#include "support/scripted_answers.h"

namespace record = qor::record;

namespace {
// Three decimal digits for each of a slot's twelve bytes: 027, 000, 010, 000, 002, 000, 100, 132
// and four times 000. Done writes these bytes to the record, except that the seventh, 100 here,
// gives way to the quantity setting.
const QString BiteDaggerDigits = QStringLiteral("027000010000002000100132000000000000");
// Lets the expected bytes be written as plain numbers. Each must lie between 0 and 255, since the
// cast to char keeps eight bits; 250 and 255 become negative chars on platforms where char is
// signed, but compare equal to the record's bytes.
QByteArray bytes(std::initializer_list<int> values) {
    QByteArray b;
    for (int v : values) b.append(static_cast<char>(v));
    return b;
}
// Pads to 27 characters before any ampersand is doubled. A caption with a doubled ampersand is
// therefore 28 long and cannot be built with this helper.
QString padded(const QString& name) { return name.leftJustified(27, QLatin1Char(' ')); }
}  // namespace

// The tests put item numbers into the record through EditorWorld, install it and open the editor,
// which reads the twenty slots. Placing an item changes the slot's tag and caption in the window,
// and Done carries the change into SavedGameImage, where recordBytes reads it back. Slots and
// settings therefore have to be set before openEditor, and the record is looked at after Done.
class TstItemEditorSlots : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensFromTheChooserAndReturnsToIt();
    void selectsFirstEmptySlotAtLoad_data();
    void selectsFirstEmptySlotAtLoad();
    void captionsComeFromTheTableWithAmpersandsDoubled();
    void numbersOutsideTheTableAreEmptySlots();
    void placingWritesDigitsWithTheQuantitySetting_data();
    void placingWritesDigitsWithTheQuantitySetting();
    void replacingClearsEquipmentOfSlotsZeroToSeven_data();
    void replacingClearsEquipmentOfSlotsZeroToSeven();
    void secondPlacingReplacesTheFirst();
    void leavingWithoutDoneWritesNothing_data();
    void leavingWithoutDoneWritesNothing();
    void clickOnANameOrIconSelectsItsSlot();
    void tabReachesOnlyTheSelectedSlot();
    void setCoordsFollowsTheInnerHeight_data();
    void setCoordsFollowsTheInnerHeight();
    void loadAtSmallHeightKeepsTheDesignLayout();
    void windowStateCarriesThroughTheEditor_data();
    void windowStateCarriesThroughTheEditor();
    void recordOutsideTheImageStopsLoadingWithAMessage();
    void helpExplainsTheTwoSteps();
    void addAmpersandDoublesOnlyTheFirst_data();
    void addAmpersandDoublesOnlyTheFirst();
};

namespace {
// Finds a window that the program opened by itself, so the test holds no pointer to it. Returns
// null if there is none, and the last one found if there are several.
template <class Form>
Form* openForm() {
    Form* found = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* form = qobject_cast<Form*>(w);
        // A form that is unloading can still be among the top-level widgets until its deferred
        // deletion runs, so it is passed over.
        if (form && !form->isUnloading() && form->isVisible()) found = form;
    }
    return found;
}
}  // namespace

void TstItemEditorSlots::opensFromTheChooserAndReturnsToIt() {
    EditorWorld world;
    world.installWindow<Qor_choose_char>(qor::Window::CharacterChooser);
    // The chooser needs the members' professions for its portraits, so they are written before it
    // is opened.
    for (int m = 0; m < world.game.members(); ++m) world.game.setField(m, qor::record::Profession, 2);
    world.install();
    ScriptedAnswers boxes;
    // A QPointer turns null when the form is deleted, which is how the test sees the unloading
    // without touching freed memory.
    QPointer<QorForm> chooser = qor::OpenWindow(qor::Window::CharacterChooser);
    QVERIFY(chooser);
    QTest::mouseClick(static_cast<Qor_choose_char*>(chooser.data())->SelectArea[3], Qt::LeftButton);
    // The test is not running an event loop that would carry out deleteLater, so the pending
    // deletions are delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(chooser.isNull());  // the editor's load unloaded it
    QPointer<Qor_item> editor = openForm<Qor_item>();
    QVERIFY(editor);
    QVERIFY(editor->windowTitle().startsWith("Quorlin - Editing: "));
    QCOMPARE(editor->ItemList()->nodeCount(), 25);
    // In the middle of the screen, as the chooser was.
    const QRect free = QGuiApplication::primaryScreen()->availableGeometry();
    // Half of the free space on each side, measured in the available area. If the window is larger
    // than that area, qMax keeps it at the area's corner instead of moving it off the screen.
    QCOMPARE(editor->pos(), QPoint(free.x() + qMax(0, (free.width() - editor->width()) / 2),
                                   free.y() + qMax(0, (free.height() - editor->height()) / 2)));

    actions::chooseOption(editor, 1, 5);
    actions::doubleClickEntry(editor, actions::rowOfItem(editor, 27));
    QTest::mouseClick(editor->Done(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(editor.isNull());
    QVERIFY(openForm<Qor_choose_char>());
    // 0x1b is 27, low byte first. The length is given because the second byte is zero and would
    // otherwise end the string. The item went to slot 0, the first empty one.
    QCOMPARE(world.recordBytes(record::InventorySlotField(0, record::slot::ItemNumber)), QByteArray("\x1b\x00", 2));
    // No answers were scripted, so a message box anywhere on the way would be reported here.
    QVERIFY(boxes.shown().isEmpty());
}

void TstItemEditorSlots::selectsFirstEmptySlotAtLoad_data() {
    QTest::addColumn<QList<int>>("emptySlots");
    QTest::addColumn<QList<int>>("strangeSlots");  // hold 600
    QTest::addColumn<int>("selected");
    // With no empty slot to find, the selection falls back to slot 0.
    QTest::newRow("all twenty full: slot 0") << QList<int>{} << QList<int>{} << 0;
    QTest::newRow("slot 4 first empty") << QList<int>{4, 9} << QList<int>{} << 4;
    // Slot 2 holds 600, a number outside the table, and comes before the truly empty slot 7, so it
    // is chosen.
    QTest::newRow("600 counts as empty") << QList<int>{7} << QList<int>{2} << 2;
    QTest::newRow("slot 19 the only empty") << QList<int>{19} << QList<int>{} << 19;
}

void TstItemEditorSlots::selectsFirstEmptySlotAtLoad() {
    QFETCH(QList<int>, emptySlots);
    QFETCH(QList<int>, strangeSlots);
    QFETCH(int, selected);
    EditorWorld world;
    // Every slot first gets a valid item, 1 to 20. The next two loops then overwrite the slots
    // named by the test row, so they have to come after this one.
    for (int i = 0; i < 20; ++i) world.setSlot(i, 1 + i);
    for (int i : emptySlots) world.setSlot(i, 0);
    for (int i : strangeSlots) world.setSlot(i, 600);
    world.install();
    Qor_item* editor = world.openEditor();
    QCOMPARE(editor->SelectedSlot(), selected);
    QVERIFY(editor->Item(selected)->isChecked());
    // Each row is shown in full, whether its slot is filled, empty or holds a number outside the
    // table.
    for (int i = 0; i < 20; ++i) {
        QVERIFY(editor->Item(i)->isVisible());
        QVERIFY(editor->ItemIcon(i)->isVisible());
        QVERIFY(editor->ItemText(i)->isVisible());
    }
}

void TstItemEditorSlots::captionsComeFromTheTableWithAmpersandsDoubled() {
    EditorWorld world;
    world.setSlot(0, 1);
    world.setSlot(1, 176);  // HELM & COIF
    world.setSlot(2, 417);  // a blank name
    world.install();
    Qor_item* editor = world.openEditor();
    QCOMPARE(editor->ItemText(0)->text(), padded("DAGGER"));
    // The name is padded first and its ampersand doubled afterwards: 11 characters plus 16 blanks
    // make 27, and the second "&" makes 28.
    QCOMPARE(editor->ItemText(1)->text(), QString("HELM && COIF").leftJustified(28));
    // A blank name is still an item, so the caption is 27 spaces and not "Empty Slot".
    QCOMPARE(editor->ItemText(2)->text(), QString(27, ' '));
    QCOMPARE(editor->ItemText(3)->text(), QString("Empty Slot"));
    // The label shows "&&" as one "&" because it has a buddy.
    QCOMPARE(editor->ItemText(1)->buddy(), editor->Item(1));
    QCOMPARE(editor->SlotTag(1), QString("176"));
    // The tag of a loaded slot is its item number as text, "0" when empty. Placing an item
    // replaces it with 36 digits.
    QCOMPARE(editor->SlotTag(3), QString("0"));
    // Slot 3 and not slot 2: the item with the blank name counts as filled.
    QCOMPARE(editor->SelectedSlot(), 3);
}

void TstItemEditorSlots::numbersOutsideTheTableAreEmptySlots() {
    EditorWorld world;
    for (int i = 0; i < 20; ++i) world.setSlot(i, 5);
    world.setSlot(6, 600);
    world.setSlot(11, 1234);
    world.install();
    Qor_item* editor = world.openEditor();
    QCOMPARE(editor->ItemText(6)->text(), QString("Empty Slot"));
    QCOMPARE(editor->ItemText(11)->text(), QString("Empty Slot"));
    // The caption says empty, but the tag keeps the number that was read, so it is not lost.
    QCOMPARE(editor->SlotTag(11), QString("1234"));
    QCOMPARE(editor->SelectedSlot(), 6);
    QTest::mouseClick(editor->Done(), Qt::LeftButton);
    // Done without a placement leaves the image unchanged, the odd numbers 600 and 1234 included.
    QVERIFY(!qor::ImageChanged());
}

void TstItemEditorSlots::placingWritesDigitsWithTheQuantitySetting_data() {
    // The setting is text, so the rows also cover what cannot be read as a number. byte6 is the
    // seventh byte of the slot, counted from zero.
    QTest::addColumn<QString>("quantity");
    QTest::addColumn<int>("byte6");
    QTest::newRow("250") << "250" << 250;
    QTest::newRow("0") << "0" << 0;
    QTest::newRow("17") << "17" << 17;
    QTest::newRow("above 250 is held at 250") << "300" << 250;
    QTest::newRow("255 is held at 250") << "255" << 250;
    QTest::newRow("negative is 0") << "-5" << 0;
    // Rounded to the nearest whole number and not cut off, which would give 12.
    QTest::newRow("fraction rounds") << "12.6" << 13;
    QTest::newRow("no number reads as 0") << "many" << 0;
    // Too large for a double, yet held at the upper limit like 300, and not treated as unreadable
    // like "many".
    QTest::newRow("beyond reading is 250") << "1e999" << 250;
}

void TstItemEditorSlots::placingWritesDigitsWithTheQuantitySetting() {
    QFETCH(QString, quantity);
    QFETCH(int, byte6);
    EditorWorld world;
    world.setSlot(0, 1);
    world.setSlot(1, 2);
    world.setSlot(2, 3);
    world.install();
    // Taken after install and before the editor opens. The copy keeps its bytes when the image
    // changes later.
    const QByteArray before = qor::SavedGameImage;
    qor::NewItemQuantity = quantity;
    Qor_item* editor = world.openEditor();
    // Slots 0 to 2 are filled, so the editor opens on slot 3. The click moves the selection to a
    // filled slot, which makes this a replacement.
    actions::clickSlotName(editor, 2);
    QCOMPARE(editor->SelectedSlot(), 2);
    actions::chooseOption(editor, 1, 5);  // "&Thrown"
    const int row = actions::rowOfItem(editor, 27);
    QVERIFY(row >= 0);
    actions::doubleClickEntry(editor, row);
    // The tag shows 100 in its seventh group in every row of the test. The quantity setting comes
    // in when Done writes.
    QCOMPARE(editor->SlotTag(2), BiteDaggerDigits);
    QCOMPARE(editor->ItemText(2)->text(), padded("BITE DAGGER"));
    QCOMPARE(qor::SavedGameImage, before);  // nothing before Done

    QTest::mouseClick(editor->Done(), Qt::LeftButton);
    // Slot 2 is the twelve bytes at record offset 88.
    QCOMPARE(world.recordBytes(record::InventorySlot(2)), bytes({27, 0, 10, 0, 2, 0, byte6, 132, 0, 0, 0, 0}));
    // Reads the same twelve bytes by plain offset, so that the slot's position does not rest on
    // the record helpers alone.
    QCOMPARE(qor::SavedGameImage.mid(world.game.indexOf(EditorWorld::Member, 88), 12),
             world.recordBytes(record::InventorySlot(2)));
    // Nothing else moved.
    QByteArray expected = before;
    // Puts the bytes just checked into the old image. Any difference that is left must then lie
    // outside slot 2.
    expected.replace(world.imageIndex(record::InventorySlot(2)), record::ItemSlotSize,
                     world.recordBytes(record::InventorySlot(2)));
    QCOMPARE(qor::SavedGameImage, expected);
}

// Each byte of the equipment table names the slot that is worn there, with 255 for none. Replacing
// the item of a slot turns every byte that names it into 255, unless equipment is to be kept.
void TstItemEditorSlots::replacingClearsEquipmentOfSlotsZeroToSeven_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("keepEquipped");
    QTest::addColumn<QByteArray>("equipAfter");
    const QByteArray before = bytes({3, 3, 12, 0, 255, 3, 12, 7});
    // Slot 3 is named at positions 0, 1 and 5, and all three are cleared. Position 4 was 255
    // before.
    QTest::newRow("slot 3, not kept") << 3 << false << bytes({255, 255, 12, 0, 255, 255, 12, 7});
    QTest::newRow("slot 3, kept") << 3 << true << before;
    // The table names slot 12 twice, at positions 2 and 6, and both stay although its item is
    // replaced.
    QTest::newRow("slot 12 is never looked up") << 12 << false << before;
    // Zero is a real slot number here and not a mark for "none", so position 3 has to be cleared.
    QTest::newRow("slot 0") << 0 << false << bytes({3, 3, 12, 255, 255, 3, 12, 7});
    QTest::newRow("slot 7") << 7 << false << bytes({3, 3, 12, 0, 255, 3, 12, 255});
}

void TstItemEditorSlots::replacingClearsEquipmentOfSlotsZeroToSeven() {
    QFETCH(int, slot);
    QFETCH(bool, keepEquipped);
    QFETCH(QByteArray, equipAfter);
    EditorWorld world;
    // Items 10 to 29 fill all the slots, so any slot picked by the row is a replacement, and item
    // 1 differs from what was there.
    for (int i = 0; i < 20; ++i) world.setSlot(i, 10 + i);
    const QByteArray equip = bytes({3, 3, 12, 0, 255, 3, 12, 7});
    // at() returns a char, which may be signed, so 255 is cast back to an unsigned value before it
    // is written.
    for (int j = 0; j < 8; ++j) world.setFieldByte(record::EquipTable, j, static_cast<unsigned char>(equip.at(j)));
    world.install();
    qor::KeepEquipped = keepEquipped;
    Qor_item* editor = world.openEditor();
    actions::clickSlotName(editor, slot);
    actions::chooseOption(editor, 1, 1);
    actions::doubleClickEntry(editor, actions::rowOfItem(editor, 1));
    QTest::mouseClick(editor->Done(), Qt::LeftButton);
    QCOMPARE(world.recordBytes(record::EquipTable), equipAfter);
    // The new item is written in every row, whether or not the equipment bytes were cleared.
    QCOMPARE(world.recordBytes(record::InventorySlotField(slot, record::slot::ItemNumber)), bytes({1, 0}));
}

void TstItemEditorSlots::secondPlacingReplacesTheFirst() {
    EditorWorld world;
    world.install();
    Qor_item* editor = world.openEditor();
    QCOMPARE(editor->SelectedSlot(), 0);
    actions::chooseOption(editor, 1, 1);
    actions::doubleClickEntry(editor, actions::rowOfItem(editor, 1));
    // Placing leaves the selection on slot 0, so this second item goes over the first instead of
    // into the next slot.
    actions::doubleClickEntry(editor, actions::rowOfItem(editor, 5));
    QCOMPARE(editor->SelectedSlot(), 0);
    QTest::mouseClick(editor->Done(), Qt::LeftButton);
    QCOMPARE(world.recordBytes(record::InventorySlotField(0, record::slot::ItemNumber)), bytes({5, 0}));
    // Slot 1 is still empty, which shows that the selection did not move on between the two.
    QCOMPARE(world.recordBytes(record::InventorySlotField(1, record::slot::ItemNumber)), bytes({0, 0}));
}

void TstItemEditorSlots::leavingWithoutDoneWritesNothing_data() {
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Cancel") << false;
    QTest::newRow("close box") << true;
}

void TstItemEditorSlots::leavingWithoutDoneWritesNothing() {
    QFETCH(bool, closeBox);
    EditorWorld world;
    world.install();
    const QByteArray before = qor::SavedGameImage;
    // No box: the image is unchanged, so the close box asks nothing (the
    // chooser that Cancel opens is a stand-in).
    ScriptedAnswers none;
    QPointer<Qor_item> editor = world.openEditor();
    actions::chooseOption(editor, 1, 0);
    // Whatever item sorts first will do; the test just needs a placement that has not been written
    // yet.
    actions::doubleClickEntry(editor, 0);
    // 36 digits in the tag prove that there is a change waiting to be dropped. Without it, an
    // unchanged image would mean little.
    QCOMPARE(editor->SlotTag(0).size(), 36);
    if (closeBox) {
        editor->close();
    } else {
        QTest::mouseClick(editor->Cancel(), Qt::LeftButton);
    }
    // Carries out the deferred deletion, so that the QPointer can show that the editor is gone in
    // both cases.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(editor.isNull());
    QCOMPARE(qor::SavedGameImage, before);
    QVERIFY(none.shown().isEmpty());
}

void TstItemEditorSlots::clickOnANameOrIconSelectsItsSlot() {
    EditorWorld world;
    world.install();
    Qor_item* editor = world.openEditor();
    actions::clickSlotName(editor, 9);
    QCOMPARE(editor->SelectedSlot(), 9);
    QVERIFY(editor->Item(9)->isChecked());
    // The picture is a separate widget from the option button, and a click near its corner must
    // select the slot just as well.
    QTest::mouseClick(editor->ItemIcon(14), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(editor->SelectedSlot(), 14);
    QTest::mouseClick(editor->Item(3), Qt::LeftButton, {}, QPoint(6, 8));
    QCOMPARE(editor->SelectedSlot(), 3);
    // The buttons exclude one another, so choosing slot 3 has released slot 14.
    QVERIFY(!editor->Item(14)->isChecked());
}

void TstItemEditorSlots::tabReachesOnlyTheSelectedSlot() {
    EditorWorld world;
    // With slot 0 filled, the selected slot is 1. The test can then tell "the selected slot" apart
    // from "the first slot".
    world.setSlot(0, 1);
    world.install();
    Qor_item* editor = world.openEditor();
    QCOMPARE(editor->SelectedSlot(), 1);
    editor->Done()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(editor->Done(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), editor->Item(1));
    QTest::keyClick(editor->Item(1), Qt::Key_Down);  // the arrows move the selection
    QCOMPARE(editor->SelectedSlot(), 2);
    QTest::keyClick(editor->Item(2), Qt::Key_Tab);
    QCOMPARE(editor->SelectedSlot(), 2);
    // A second Tab leaves the group of slots instead of walking on to the next one.
    QVERIFY(QApplication::focusWidget() != editor->Item(3));
}

// All values follow from extra = height - 545. Tree and list heights (500 and 390) and the
// buttons' top (515) move by extra, while the icon side, 25, grows by a twentieth of it rounded
// down. For 522, extra is -23, and -23 / 20 = -1.15 goes to -2, so the side is 23. Integer
// division in C++ would give -1.
void TstItemEditorSlots::setCoordsFollowsTheInnerHeight_data() {
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("tree");
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("buttons");
    QTest::newRow("400: extra -145, grow -8") << 400 << 17 << 355 << 245 << 370;
    QTest::newRow("545: the design") << 545 << 25 << 500 << 390 << 515;
    QTest::newRow("565: extra 20, grow 1") << 565 << 26 << 520 << 410 << 535;
    QTest::newRow("522: extra -23, grow -2") << 522 << 23 << 477 << 367 << 492;
}

void TstItemEditorSlots::setCoordsFollowsTheInnerHeight() {
    QFETCH(int, height);
    QFETCH(int, side);
    QFETCH(int, tree);
    QFETCH(int, list);
    QFETCH(int, buttons);
    EditorWorld world;
    world.install();
    Qor_item* editor = world.openEditor();
    editor->resize(editor->width(), height);
    // Waits for the height, since a window may take its new size some time after resize returns.
    QTRY_COMPARE(editor->height(), height);
    QCOMPARE(editor->ItemList()->height(), tree);
    QCOMPARE(editor->ItemListBox()->height(), list);
    for (QPushButton* b : {editor->Help(), editor->Cancel(), editor->Settings(), editor->Done()})
        QCOMPARE(b->y(), buttons);
    for (int i : {0, 7, 19}) {
        const QRect icon = editor->ItemIcon(i)->geometry();
        // Icons are squares stacked without gaps from y = 6. With a side of 17, the last one
        // starts at 5 + 19 * 17 + 1 = 329.
        QCOMPARE(icon, QRect(400, 5 + i * side + 1, side, side));
        // The button stands 8 pixels right of the icon and the caption 17 further. Both start 8
        // pixels above the icon's middle: for a side of 25 the first is at y = 6 + 12 - 8 = 10.
        QCOMPARE(editor->Item(i)->pos(), QPoint(400 + side + 8, icon.top() + side / 2 - 8));
        QCOMPARE(editor->ItemText(i)->pos(), QPoint(400 + side + 25, icon.top() + side / 2 - 8));
    }
    // 330 and below leaves the last layout as it was.
    editor->resize(editor->width(), 300);
    QTRY_COMPARE(editor->height(), 300);
    // Same values as before the last resize, so the layout was neither recomputed for 300 nor put
    // back to the design.
    QCOMPARE(editor->ItemList()->height(), tree);
    QCOMPARE(editor->ItemIcon(19)->geometry(), QRect(400, 5 + 19 * side + 1, side, side));
}

void TstItemEditorSlots::loadAtSmallHeightKeepsTheDesignLayout() {
    EditorWorld world;
    world.install();
    auto* editor = new Qor_item;
    // Resized before Form_Load, so the loading itself meets a height at the limit. That is why
    // openEditor is not used here.
    editor->resize(editor->width(), 330);
    editor->Form_Load();
    QVERIFY(QTest::qWaitForWindowExposed(editor));
    QCOMPARE(editor->height(), 330);
    QCOMPARE(editor->ItemList()->height(), 500);
    // Row 1 of the design: 5 + 25 + 1 = 31.
    QCOMPARE(editor->ItemIcon(1)->geometry(), QRect(400, 31, 25, 25));
}

void TstItemEditorSlots::windowStateCarriesThroughTheEditor_data() {
    QTest::addColumn<int>("state");
    QTest::newRow("normal") << 0;
    QTest::newRow("maximized") << 2;
}

void TstItemEditorSlots::windowStateCarriesThroughTheEditor() {
    QFETCH(int, state);
    EditorWorld world;
    world.install();
    qor::SharedWindowState = state;
    Qor_item* editor = world.openEditor();
    // Placed in the middle of the screen, and still in the state it was given.
    QCOMPARE(editor->windowStateNumber(), state);
    // A value that is neither of the tested states. If the editor did not store its own state on
    // leaving, -1 would still be there at the end.
    qor::SharedWindowState = -1;
    QTest::mouseClick(editor->Cancel(), Qt::LeftButton);
    QCOMPARE(qor::SharedWindowState, state);
}

void TstItemEditorSlots::recordOutsideTheImageStopsLoadingWithAMessage() {
    EditorWorld world;
    world.installWindow<Qor_choose_char>(qor::Window::CharacterChooser);
    for (int i = 0; i < 20; ++i) world.setSlot(i, 1 + i);
    world.install();
    // The image ends inside slot 5 of the chosen member.
    qor::SavedGameImage.truncate(world.imageIndex(record::InventorySlotField(5, record::slot::ItemGroup)));
    Qor_item* editor = nullptr;
    {
        ScriptedAnswers boxes;
        // The message counts from one, so item 6 is slot 5.
        boxes.expect("Item # 6 is invalid.  Unable to process the rest of this characters item's.", 48);
        editor = world.openEditor();
        QVERIFY(boxes.allShown());
    }
    // Slot i was given item 1 + i, so slot 4, the last one read, shows item 5.
    QCOMPARE(editor->ItemText(4)->text(), Qor_item::AddAmpersand(qor::ItemName(qor::ItemTable[5])));
    QCOMPARE(editor->SlotTag(4), QString("5"));
    QCOMPARE(editor->ItemText(5)->text(), QString("Empty Slot"));
    // Empty text, unlike the "0" of a slot that was read and found empty: loading stopped before
    // this tag was set.
    QVERIFY(editor->SlotTag(5).isEmpty());
    QCOMPARE(editor->SelectedSlot(), 0);
    for (int i = 0; i < 20; ++i) {
        // Loading ended before the step that selects a slot and shows the buttons. SelectedSlot is
        // 0 although no button is checked, and the captions are the way to choose a slot.
        QVERIFY(!editor->Item(i)->isChecked());
        QVERIFY(!editor->Item(i)->isVisible());
        QVERIFY(editor->ItemText(i)->isVisible());
    }
    // The editor goes on working: a click on a name still chooses the slot,
    // and the item placed there is written by Done.
    actions::clickSlotName(editor, 2);
    QCOMPARE(editor->SelectedSlot(), 2);
    actions::chooseOption(editor, 1, 5);
    actions::doubleClickEntry(editor, actions::rowOfItem(editor, 27));
    QVERIFY(editor->ItemIcon(2)->isVisible());
    {
        // The chooser that Done opens cannot read the cut member's profession.
        ScriptedAnswers boxes;
        // A separate script for this step, since the box belongs to the chooser and not to the
        // editor. It has to be set up before the click that brings the box up.
        boxes.expect("Unable to load character portraits", 16);
        QTest::mouseClick(editor->Done(), Qt::LeftButton);
    }
    // Slot 2 lies before the cut, so its bytes are still in the image and can be written.
    QCOMPARE(world.recordBytes(record::InventorySlotField(2, record::slot::ItemNumber)), bytes({27, 0}));
}

void TstItemEditorSlots::helpExplainsTheTwoSteps() {
    EditorWorld world;
    world.install();
    Qor_item* editor = world.openEditor();
    ScriptedAnswers boxes;
    // Text and number of the box are both compared, so a change of wording in the editor has to be
    // made here too.
    boxes.expect(QStringLiteral("Select the item to change (on the right)\n\nThen double click the item to replace it "
                                "with (on the left)"),
                 64);
    QTest::mouseClick(editor->Help(), Qt::LeftButton);
    QVERIFY(boxes.allShown());
}

void TstItemEditorSlots::addAmpersandDoublesOnlyTheFirst_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("result");
    // clang-format off
    QTest::newRow("none") << "DAGGER" << "DAGGER";
    QTest::newRow("one") << "POWDER & SHOT" << "POWDER && SHOT";
    // Just the first ampersand is doubled and the second stays single.
    QTest::newRow("first only") << "A & B & C" << "A && B & C";
    QTest::newRow("at the end") << "X&" << "X&&";
    QTest::newRow("empty") << "" << "";
    // clang-format on
}

void TstItemEditorSlots::addAmpersandDoublesOnlyTheFirst() {
    QFETCH(QString, text);
    QFETCH(QString, result);
    // Called on the class, so this test needs neither a world nor an open editor.
    QCOMPARE(Qor_item::AddAmpersand(text), result);
}

// Creates the QApplication and runs the slots in the order of their declaration. The .moc include
// must stay below the class, whose Q_OBJECT code it brings in.
QTEST_MAIN(TstItemEditorSlots)
#include "tst_item_editor_slots.moc"

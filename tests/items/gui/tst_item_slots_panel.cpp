// The item editor's slot rows on a window of their own: selecting a slot by
// its option, name or picture, placing an item into the selected slot, the
// pictures of the rows, and the layout they are given.
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include "editor_actions.h"
#include "editor_world.h"
#include "items/gui/item_slots_panel.h"
#include "items/item_editor_layout.h"
#include "platform/gui/controls/option_button.h"
#include "support/gui/show_active.h"
#include "support/scripted_answers.h"

namespace layout = qor::item_editor_layout;

namespace {
const QString BiteDagger = QStringLiteral("027000010000002000100132000000000000");  // picture 0
const QString Musket = QStringLiteral("008001060000003114000164000000000000");      // picture 114

// The rows on a plain window as the item editor lays them out, shown and
// active; the world gives the picture files and a clean run.
struct Rows {
    EditorWorld world;
    QWidget window;
    qor::ItemSlotsPanel* panel = nullptr;
    bool shown = false;

    Rows() {
        world.addSavedGamePicture(0, Qt::blue);
        world.addBrokenPicture(114);
        world.install();
        window.resize(layout::FormWidth, layout::DesignHeight);
        panel = new qor::ItemSlotsPanel(&window);
        panel->setParent(&window);
        panel->layOut(layout::SlotsAndPickerFor(layout::DesignHeight));
        panel->showRows();
        shown = showActive(&window);
    }
};
}  // namespace

class TstItemSlotsPanel : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void rowsStartEmptyAndHidden();
    void optionNameOrPictureSelectsTheSlot_data();
    void optionNameOrPictureSelectsTheSlot();
    void placingGoesIntoTheSelectedSlot();
    void storedSlotsKeepTheirNumberAsTag();
    void picturesShowOnlyWhenTheyAreBitmaps_data();
    void picturesShowOnlyWhenTheyAreBitmaps();
    void onlyMovesOverPicturesAreReported();
    void rowsTakeTheLayoutGiven();
};

void TstItemSlotsPanel::rowsStartEmptyAndHidden() {
    QWidget window;
    qor::ItemSlotsPanel panel(&window);
    for (int i = 0; i < qor::ItemSlotsPanel::SlotCount; ++i) {
        QCOMPARE(panel.caption(i)->text(), QStringLiteral("Empty Slot"));
        QVERIFY(panel.caption(i)->isVisibleTo(&window));
        QVERIFY(!panel.option(i)->isVisibleTo(&window));
        QVERIFY(!panel.icon(i)->isVisibleTo(&window));
        QVERIFY(panel.slotTag(i).isEmpty());
        // "&" in a caption is an access key to its own slot.
        QCOMPARE(panel.caption(i)->buddy(), panel.option(i));
    }
    QCOMPARE(panel.selectedSlot(), 0);
}

void TstItemSlotsPanel::optionNameOrPictureSelectsTheSlot_data() {
    QTest::addColumn<QString>("by");
    QTest::newRow("option") << "option";
    QTest::newRow("name") << "name";
    QTest::newRow("picture") << "picture";
}

void TstItemSlotsPanel::optionNameOrPictureSelectsTheSlot() {
    QFETCH(QString, by);
    Rows r;
    QVERIFY(r.shown);
    for (int slot : {9, 0, 19}) {
        if (by == "option") QTest::mouseClick(r.panel->option(slot), Qt::LeftButton, {}, QPoint(6, 8));
        if (by == "name") QTest::mouseClick(r.panel->caption(slot), Qt::LeftButton, {}, QPoint(5, 5));
        if (by == "picture") QTest::mouseClick(r.panel->icon(slot), Qt::LeftButton, {}, QPoint(3, 3));
        QCOMPARE(r.panel->selectedSlot(), slot);
        QVERIFY(r.panel->option(slot)->isChecked());
    }
    // A press released outside the name chooses nothing.
    QTest::mousePress(r.panel->caption(4), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(r.panel->caption(4), Qt::LeftButton, {}, QPoint(-20, 5));
    QCOMPARE(r.panel->selectedSlot(), 19);
}

void TstItemSlotsPanel::placingGoesIntoTheSelectedSlot() {
    Rows r;
    QVERIFY(r.shown);
    r.panel->select(6);
    QCOMPARE(r.panel->selectedSlot(), 6);
    const QString caption = QStringLiteral("BITE DAGGER").leftJustified(27);
    r.panel->place(caption, BiteDagger);
    QCOMPARE(r.panel->slotTag(6), BiteDagger);
    QCOMPARE(r.panel->caption(6)->text(), caption);
    QVERIFY(!r.panel->icon(6)->pixmap().isNull());
    QVERIFY(r.panel->lastPicturePath().endsWith("item_0.bmp", Qt::CaseInsensitive));
    // A second placing replaces the first; the other slots stay as they were.
    r.panel->place(QStringLiteral("MUSKET"), Musket);
    QCOMPARE(r.panel->slotTag(6), Musket);
    QVERIFY(r.panel->icon(6)->pixmap().isNull());
    for (int i = 0; i < qor::ItemSlotsPanel::SlotCount; ++i) {
        if (i != 6) QVERIFY(r.panel->slotTag(i).isEmpty());
    }
    QCOMPARE(r.panel->slotTags()[6], Musket);
}

void TstItemSlotsPanel::storedSlotsKeepTheirNumberAsTag() {
    Rows r;
    QVERIFY(r.shown);
    r.panel->setStoredNumber(2, 176);
    r.panel->showItem(2, QStringLiteral("HELM && COIF"), 0);
    r.panel->setStoredNumber(3, 0);
    QCOMPARE(r.panel->slotTag(2), QStringLiteral("176"));
    QCOMPARE(r.panel->caption(2)->text(), QStringLiteral("HELM && COIF"));
    QCOMPARE(r.panel->slotTag(3), QStringLiteral("0"));
    QCOMPARE(r.panel->caption(3)->text(), QStringLiteral("Empty Slot"));
}

void TstItemSlotsPanel::picturesShowOnlyWhenTheyAreBitmaps_data() {
    QTest::addColumn<int>("picture");
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("found");
    QTest::newRow("a bitmap") << 0 << true << true;
    QTest::newRow("a file that is no picture") << 114 << false << true;
    QTest::newRow("no file") << 77 << false << false;
}

void TstItemSlotsPanel::picturesShowOnlyWhenTheyAreBitmaps() {
    QFETCH(int, picture);
    QFETCH(bool, shown);
    QFETCH(bool, found);
    Rows r;
    QVERIFY(r.shown);
    ScriptedAnswers none;  // no case gives a message
    r.panel->showItem(1, QStringLiteral("ANY"), 0);
    r.panel->showItem(1, QStringLiteral("ANY"), picture);
    QCOMPARE(!r.panel->icon(1)->pixmap().isNull(), shown);
    QCOMPARE(!r.panel->lastPicturePath().isEmpty(), found);
}

void TstItemSlotsPanel::onlyMovesOverPicturesAreReported() {
    Rows r;
    QVERIFY(r.shown);
    QSignalSpy hovered(r.panel, &qor::ItemSlotsPanel::iconHovered);
    actions::moveMouse(r.panel->caption(5), QPoint(4, 4));
    actions::moveMouse(r.panel->option(5), QPoint(4, 4));
    QCOMPARE(hovered.count(), 0);
    actions::moveMouse(r.panel->icon(5), QPoint(4, 4));
    QCOMPARE(hovered.count(), 1);
}

void TstItemSlotsPanel::rowsTakeTheLayoutGiven() {
    QWidget window;
    qor::ItemSlotsPanel panel(&window);
    const layout::Coords coords = layout::SlotsAndPickerFor(400);
    panel.layOut(coords);
    for (int i : {0, 11, 19}) {
        QCOMPARE(panel.icon(i)->geometry(), coords.slots[i].icon);
        QCOMPARE(panel.option(i)->pos(), coords.slots[i].option);
        QCOMPARE(panel.caption(i)->geometry(), coords.slots[i].text);
    }
}

QTEST_MAIN(TstItemSlotsPanel)
#include "tst_item_slots_panel.moc"

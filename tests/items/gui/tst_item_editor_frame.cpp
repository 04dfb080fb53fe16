// The item editor's "Item Information" frame: its texts, marks and picture
// from the scenario database and the picture files, and the mouse rules
// that hide it again.
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionGroupBox>
#include <QTest>

#include "editor_actions.h"
#include "editor_world.h"
#include "items/item_description.h"
#include "settings/settings_values.h"
#include "support/scripted_answers.h"

namespace {
constexpr int Dagger = 1;    // ItemGroup 0, ItemSubGroup 0
constexpr int Musket = 264;  // ItemGroup 3, ItemSubGroup 114
// Node key of the musket's leaf in the item tree; pressNode finds the leaf by it.
const QString MusketKey = QStringLiteral("008001060000003114000164000000000000");

// A record everybody may use, with nothing to describe but its value.
ItemRecordBytes usableRecord() {
    // Bytes 50 and 51 are the profession mask, 52 and 53 the race mask, and 54 the gender mask.
    // All sixteen bits of the first two and bits 0 and 1 of the gender mask are set, so the
    // Unusable mark stays off.
    ItemRecordBytes r;
    r.set(50, 0xFFFF, 2).set(52, 0xFFFF, 2).set(54, 3);
    return r;
}

// The category has to be chosen first: it fills the list, and only then can rowOfItem find the
// dagger's row. The click brings up the frame, provided the scenario database could be opened.
void showDagger(Qor_item* editor) {
    actions::chooseOption(editor, 1, 1);  // "&Close Range "
    actions::clickEntry(editor, actions::rowOfItem(editor, Dagger));
}
}  // namespace

// Every test builds its own EditorWorld, prepares records, pictures or slots in it, calls
// install(), opens the editor and then checks what a pick shows. Records must be set before
// install(), because that is when the scenario's bytes go into the file. A slot ending in _data
// supplies the rows for the test of the same name, which runs once for each row.
class TstItemEditorFrame : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void workedExampleFillsTheLabel();
    void marksFollowTheRecordAndTheMember_data();
    void marksFollowTheRecordAndTheMember();
    void treeLeafShowsItsOwnKind();
    void picturesShowWhenTheyAreBitmaps();
    void recordCutShortShowsOnlyTheKindAndPicture();
    void slotIconsComeFromThePictureFiles();
    void movesInThePickerHideFromADistanceOf100_data();
    void movesInThePickerHideFromADistanceOf100();
    void movesOverIconsAndTheFormHide_data();
    void movesOverIconsAndTheFormHide();
    void clickOnTheShownEntryAgainShowsItAgain();
    void longDescriptionIsReadable_data();
    void longDescriptionIsReadable();
    void captionStandsInFromTheEdge();
    void missingDatabaseWarnsOnceAndShowsNothing_data();
    void missingDatabaseWarnsOnceAndShowsNothing();
};

void TstItemEditorFrame::workedExampleFillsTheLabel() {
    EditorWorld world;
    ItemRecordBytes r;
    // The three bytes from 22 hold the value, 32 and 33 give the damage, and 40 holds 19 (0x13),
    // shown as Fire 30 %. Byte 44 is the poison percentage as it stands. Byte 64 is signed, so 254
    // reads as 254 - 256 = -2. Byte 70 is a bit mask: 3 sets bits 0 and 1, which give the Swing
    // and Thrust/Shoot lines.
    r.set(22, 250, 3).set(32, 1).set(33, 4).set(40, 19).set(44, 25).set(64, 254).set(70, 3);
    world.scenario.setRecord(Dagger, r.bytes());
    world.install();
    Qor_item* editor = world.openEditor();
    QVERIFY(editor->ScenarioOpen());
    // Hidden until something is picked, so the visible frame further down is the click's doing.
    QVERIFY(!editor->ItemFrame()->isVisible());
    showDagger(editor);
    QVERIFY(editor->ItemFrame()->isVisible());
    QCOMPARE(editor->ItemFrame()->title(), QString("Item Information"));
    QCOMPARE(editor->ItemLabel()->text(), QString("Close Range Weapon\n"
                                                  "Value: 250\n"
                                                  "Damage: 1 - 4\n"
                                                  "Resists: Fire 30 %\n"
                                                  "Spl. Attack: Poison 25%\n"
                                                  "Armor Class: -2\n"
                                                  "Mode of Attack: Swing\n"
                                                  "Mode of Attack: Thrust/Shoot\n"));
    // In front of the list it was picked from.
    QWidget* top = editor->childAt(editor->ItemFrame()->geometry().center());
    // childAt returns the topmost child at the point, which may be the frame or a widget inside
    // it. Getting the list here would mean that the frame lies behind it.
    QVERIFY(top == editor->ItemFrame() || editor->ItemFrame()->isAncestorOf(top));
    // Up to the list's right edge, so that no strip of its scroll bar shows beside it.
    QCOMPARE(editor->ItemFrame()->geometry().right(), editor->ItemListBox()->geometry().right());
}

// A mask has one bit per value of the member's field, and a clear bit for the member's own value
// sets the Unusable mark. Race 8 tests 1 << 8 = 0x0100, the bit missing from 0xFEFF; with the low
// byte stored first it falls into byte 53. Gender 1 tests bit 1, so mask 2 admits it and mask 1
// does not. Profession 3 tests 1 << 3 = 8, the bit missing from 0xFFF7.
void TstItemEditorFrame::marksFollowTheRecordAndTheMember_data() {
    QTest::addColumn<int>("raceMask");
    QTest::addColumn<int>("genderMask");
    QTest::addColumn<int>("professionMask");
    QTest::addColumn<int>("curse");
    QTest::addColumn<bool>("unusable");
    QTest::addColumn<bool>("cursed");
    // The member: race 8, gender 1, profession 3.
    QTest::newRow("anyone, not cursed") << 0xFFFF << 3 << 0xFFFF << 0 << false << false;
    QTest::newRow("race 8 is bit 0 of byte 53") << 0x0100 << 3 << 0xFFFF << 0 << false << false;
    QTest::newRow("race 8 barred") << 0xFEFF << 3 << 0xFFFF << 0 << true << false;
    QTest::newRow("gender mask 0 bars everybody") << 0xFFFF << 0 << 0xFFFF << 0 << true << false;
    QTest::newRow("gender mask 1 admits gender 0 only") << 0xFFFF << 1 << 0xFFFF << 0 << true << false;
    QTest::newRow("gender mask 2 admits gender 1") << 0xFFFF << 2 << 0xFFFF << 0 << false << false;
    QTest::newRow("profession 3 barred") << 0xFFFF << 3 << 0xFFF7 << 0 << true << false;
    // The curse byte is 7 here and 1 in the next row, and both show the mark, so it does not hang
    // on one particular value.
    QTest::newRow("cursed") << 0xFFFF << 3 << 0xFFFF << 7 << false << true;
    QTest::newRow("both marks") << 0 << 3 << 0xFFFF << 1 << true << true;
}

void TstItemEditorFrame::marksFollowTheRecordAndTheMember() {
    QFETCH(int, raceMask);
    QFETCH(int, genderMask);
    QFETCH(int, professionMask);
    QFETCH(int, curse);
    QFETCH(bool, unusable);
    QFETCH(bool, cursed);
    EditorWorld world;
    // The constructor gave the member profession 1, so the values the masks are tested against are
    // set here, before install() copies the game into the image.
    world.setField(qor::record::Race, 8);
    world.setField(qor::record::Gender, 1);
    world.setField(qor::record::Profession, 3);
    ItemRecordBytes r;
    r.set(50, professionMask, 2).set(52, raceMask, 2).set(54, genderMask).set(61, curse);
    world.scenario.setRecord(Dagger, r.bytes());
    world.install();
    Qor_item* editor = world.openEditor();
    showDagger(editor);
    QCOMPARE(editor->Unusable()->isVisible(), unusable);
    QCOMPARE(editor->Cursed()->isVisible(), cursed);
    // Checked in every row, even where the mark is hidden, since the palette does not depend on
    // visibility.
    QCOMPARE(editor->Unusable()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
}

void TstItemEditorFrame::treeLeafShowsItsOwnKind() {
    EditorWorld world;
    world.scenario.setRecord(Musket, usableRecord().set(22, 1200, 3).bytes());
    // With race, gender and profession all 0, the lowest bit of each mask decides, where the test
    // of the marks uses bits 8, 1 and 3.
    for (const qor::RecordField& f : {qor::record::Race, qor::record::Gender, qor::record::Profession})
        world.setField(f, 0);
    world.install();
    // install() leaves this setting alone, but it must be in place before the editor loads. It
    // makes the tree the picker instead of the list.
    qor::SortAlphabetically = true;
    Qor_item* editor = world.openEditor();
    // After loading, a branch holds just its first leaf; the others are added when it is opened.
    // Without this step the musket's leaf might not exist yet.
    actions::expandNode(editor, "a07");
    actions::pressNode(editor, MusketKey);
    QVERIFY(editor->ItemFrame()->isVisible());
    QCOMPARE(editor->ItemLabel()->text(), QString("Firearm\nValue: 1200\n"));
    QVERIFY(!editor->Unusable()->isVisible());
    QCOMPARE(editor->ItemFrame()->geometry().right(), editor->ItemList()->geometry().right());
}

void TstItemEditorFrame::picturesShowWhenTheyAreBitmaps() {
    EditorWorld world;
    world.addSavedGamePicture(0, Qt::red, QSize(40, 30));  // DAGGER's picture
    world.addBrokenPicture(114);                           // MUSKET's
    world.install();
    Qor_item* editor = world.openEditor();
    showDagger(editor);
    QVERIFY(editor->ItemPicture()->isVisible());
    // The control takes the bitmap's own size, 40 by 30, and does not stretch it to a fixed box.
    QCOMPARE(editor->ItemPicture()->size(), QSize(40, 30));
    // A file that is no picture: no picture, no message, the rest shown.
    ScriptedAnswers boxes;
    actions::chooseOption(editor, 1, 3);  // "&Firearms && Accessories"
    actions::clickEntry(editor, actions::rowOfItem(editor, Musket));
    QVERIFY(editor->ItemFrame()->isVisible());
    // The dagger's picture was showing a moment ago. A failed load has to hide the control, or the
    // musket would appear with the dagger's picture.
    QVERIFY(!editor->ItemPicture()->isVisible());
    QVERIFY(editor->ItemLabel()->text().startsWith("Firearm\n"));
    // Shown again with the next item that has one.
    showDagger(editor);
    QVERIFY(editor->ItemPicture()->isVisible());
    QCOMPARE(editor->ItemPicture()->pixmap().toImage().pixelColor(5, 5), QColor(Qt::red));
}

// The database ends 10 bytes into the dagger's record: no figures read
// from blanks, no marks, but the kind line and the picture.
void TstItemEditorFrame::recordCutShortShowsOnlyTheKindAndPicture() {
    EditorWorld world;
    // The builder's argument is the length of the whole file, so the database still opens but
    // stops inside the record. The lowest offset these tests fill, the value at byte 22, already
    // lies past the end.
    world.scenario = ScenarioBuilder(ScenarioBuilder::recordStart(Dagger) + 10);
    world.addSavedGamePicture(0, Qt::red, QSize(40, 30));
    world.install();
    ScriptedAnswers none;
    Qor_item* editor = world.openEditor();
    QVERIFY(editor->ScenarioOpen());
    showDagger(editor);
    QVERIFY(editor->ItemFrame()->isVisible());
    QCOMPARE(editor->ItemLabel()->text(), QString("Close Range Weapon\n"));
    QVERIFY(editor->ItemPicture()->isVisible());
    // Missing masks read as zeros would show this mark, since a gender mask of 0 bars everybody.
    // It stays off because the marks are skipped for an incomplete record.
    QVERIFY(!editor->Unusable()->isVisible());
    QVERIFY(!editor->Cursed()->isVisible());
}

void TstItemEditorFrame::slotIconsComeFromThePictureFiles() {
    EditorWorld world;
    world.setSlot(0, Dagger, 0);
    world.setSlot(1, Musket, 114);
    world.setSlot(2, Dagger, 77);  // the slot's own picture byte counts
    world.addSavedGamePicture(0, Qt::blue);
    world.addBrokenPicture(114);
    ScriptedAnswers boxes;  // neither file gives a message
    world.install();
    Qor_item* editor = world.openEditor();
    QVERIFY(!editor->ItemIcon(0)->pixmap().isNull());
    QVERIFY(editor->ItemIcon(1)->pixmap().isNull());
    // The dagger's own item_0.bmp exists, but the slot's picture byte asks for item_77.bmp, which
    // does not, so the icon stays empty.
    QVERIFY(editor->ItemIcon(2)->pixmap().isNull());
    // An icon without a picture is still a visible control. The test of moves over the icons
    // relies on that, as its world has no picture files.
    QVERIFY(editor->ItemIcon(1)->isVisible());
    // Placing an item sets the icon from the item's own sub-group.
    actions::clickSlotName(editor, 2);
    showDagger(editor);
    // The double-click fills the slot whose name was clicked. The item's sub-group 0 replaces the
    // slot's 77, so item_0.bmp is now loaded.
    actions::doubleClickEntry(editor, actions::rowOfItem(editor, Dagger));
    QVERIFY(!editor->ItemIcon(2)->pixmap().isNull());
    QVERIFY(editor->LastPicturePath().endsWith("item_0.bmp", Qt::CaseInsensitive));
}

void TstItemEditorFrame::movesInThePickerHideFromADistanceOf100_data() {
    QTest::addColumn<bool>("tree");
    QTest::addColumn<int>("distance");
    QTest::addColumn<bool>("shown");
    // The limit is the same upwards and downwards and in both pickers: 99 keeps the frame, 100
    // hides it.
    for (bool tree : {false, true}) {
        const char* view = tree ? "tree" : "list";
        QTest::addRow("%s: 99 below keeps it", view) << tree << 99 << true;
        QTest::addRow("%s: 100 below hides it", view) << tree << 100 << false;
        QTest::addRow("%s: 99 above keeps it", view) << tree << -99 << true;
        QTest::addRow("%s: 100 above hides it", view) << tree << -100 << false;
    }
}

void TstItemEditorFrame::movesInThePickerHideFromADistanceOf100() {
    QFETCH(bool, tree);
    QFETCH(int, distance);
    QFETCH(bool, shown);
    EditorWorld world;
    world.install();
    qor::SortAlphabetically = tree;
    Qor_item* editor = world.openEditor();
    QWidget* control = nullptr;
    if (tree) {
        actions::expandNode(editor, "a02");
        // A leaf half-way down, with room to move both ways.
        const QPoint middle(40, editor->ItemList()->viewport()->height() / 2);
        QTreeWidgetItem* leaf = editor->ItemList()->itemAt(middle);
        // The tree has three levels: root, branch and leaf. Two ancestors therefore prove that the
        // point hit a leaf, not a branch or blank space.
        QVERIFY(leaf && leaf->parent() && leaf->parent()->parent());
        QTest::mouseClick(editor->ItemList()->viewport(), Qt::LeftButton, {}, middle);
        control = editor->ItemList();
    } else {
        actions::chooseOption(editor, 1, 0);
        // A row well down the list, to leave room for a move of 100 above the press.
        actions::clickEntry(editor, 12);
        control = editor->ItemListBox();
    }
    QVERIFY(editor->ItemFrame()->isVisible());
    const int pressY = editor->PressY();
    // PressY is the height distances are measured from. If the target fell outside the control,
    // the row would say nothing about the limit, so the test stops here.
    QVERIFY(pressY + distance > 0 && pressY + distance < control->height());
    // At half the distance, 49 or 50, the frame must still be up, so that a later hiding is due to
    // the distance and not to moving at all. In the tree the mouse also goes sideways from 40 to
    // 12: with 99 down the straight line is about 103 long, yet the frame stays, so only the
    // height counts.
    actions::moveMouse(control, QPoint(12, pressY + distance / 2));
    QVERIFY(editor->ItemFrame()->isVisible());
    actions::moveMouse(control, QPoint(12, pressY + distance));
    QCOMPARE(editor->ItemFrame()->isVisible(), shown);
    actions::moveMouse(control, QPoint(12, pressY));  // back: not shown again
    QCOMPARE(editor->ItemFrame()->isVisible(), shown);
}

void TstItemEditorFrame::movesOverIconsAndTheFormHide_data() {
    // Moves hide the frame over a slot icon and over the form's bare surface; over the other
    // controls listed here they leave it up. The rows "release" and "refill" are not plain moves:
    // one clicks on the surface, the other chooses another category.
    QTest::addColumn<QString>("over");
    QTest::addColumn<bool>("shown");
    QTest::newRow("slot icon") << "icon" << false;
    QTest::newRow("form surface") << "form" << false;
    QTest::newRow("release on the form") << "release" << false;
    QTest::newRow("slot name") << "name" << true;
    QTest::newRow("slot option") << "option" << true;
    QTest::newRow("button") << "button" << true;
    QTest::newRow("tab strip") << "tabs" << true;
    QTest::newRow("category option") << "category" << true;
    QTest::newRow("the frame itself") << "frame" << true;
    QTest::newRow("another category refills the list") << "refill" << false;
}

void TstItemEditorFrame::movesOverIconsAndTheFormHide() {
    QFETCH(QString, over);
    QFETCH(bool, shown);
    EditorWorld world;
    world.install();
    Qor_item* editor = world.openEditor();
    showDagger(editor);
    QVERIFY(editor->ItemFrame()->isVisible());
    const QPoint surface(395, 300);  // between the picker and the slot icons
    // With no child at this point, the mouse events go to the form itself. Should a layout change
    // put a control here, the test stops at this line instead of testing that control.
    QCOMPARE(editor->childAt(surface), nullptr);
    if (over == "icon") actions::moveMouse(editor->ItemIcon(6), QPoint(4, 4));
    if (over == "form") actions::moveMouse(editor, surface);
    if (over == "release") {
        QTest::mouseClick(editor, Qt::LeftButton, {}, surface);
        // The click also leaves its own height, here 300, as the new PressY.
        QCOMPARE(editor->PressY(), surface.y());
    }
    if (over == "name") actions::moveMouse(editor->ItemText(6), QPoint(4, 4));
    if (over == "option") actions::moveMouse(editor->Item(6), QPoint(4, 4));
    if (over == "button") actions::moveMouse(editor->Done(), QPoint(4, 4));
    if (over == "tabs") actions::moveMouse(editor->ItemTabStrip(), QPoint(editor->ItemTabStrip()->width() - 4, 10));
    // A move without a click, so the list keeps its entries; the refill row is the one that really
    // changes the category.
    if (over == "category") actions::moveMouse(editor->Weapons(4), QPoint(4, 4));
    if (over == "frame") actions::moveMouse(editor->ItemFrame(), QPoint(30, 30));
    if (over == "refill") actions::chooseOption(editor, 1, 2);
    QCOMPARE(editor->ItemFrame()->isVisible(), shown);
}

void TstItemEditorFrame::clickOnTheShownEntryAgainShowsItAgain() {
    EditorWorld world;
    world.install();
    Qor_item* editor = world.openEditor();
    showDagger(editor);
    actions::moveMouse(editor, QPoint(395, 300));  // the form's surface
    QVERIFY(!editor->ItemFrame()->isVisible());
    // The dagger is already the picked entry, so showing the frame cannot depend on the pick
    // changing: the click alone has to do it.
    actions::clickEntry(editor, actions::rowOfItem(editor, Dagger));
    QVERIFY(editor->ItemFrame()->isVisible());
    QVERIFY(editor->ItemLabel()->text().startsWith("Close Range Weapon\n"));
}

// innerHeight decides how much room the picker has, modes how long the text is, and pictureHeight
// how much of the frame goes to the picture. The last row has the window and text of the first, so
// it is the 260 pixel picture alone that makes it scroll.
void TstItemEditorFrame::longDescriptionIsReadable_data() {
    QTest::addColumn<int>("innerHeight");
    QTest::addColumn<int>("modes");          // AttackModes byte: one line per bit
    QTest::addColumn<int>("pictureHeight");  // 0: none
    QTest::addColumn<bool>("scrolls");
    // Twenty lines: more than the design box holds, less than the picker.
    QTest::newRow("twenty lines grow the frame") << 545 << 0x07 << 0 << false;
    QTest::newRow("twenty-seven lines in a short window") << 400 << 0xFF << 0 << true;
    QTest::newRow("the smallest laid-out window") << 331 << 0xFF << 0 << true;
    QTest::newRow("a tall picture above twenty lines") << 545 << 0x07 << 260 << true;
}

// However long the description, the frame stays within the picker and every
// line can be read: in the box, or by scrolling it.
void TstItemEditorFrame::longDescriptionIsReadable() {
    QFETCH(int, innerHeight);
    QFETCH(int, modes);
    QFETCH(int, pictureHeight);
    QFETCH(bool, scrolls);
    EditorWorld world;
    ItemRecordBytes r = usableRecord();
    // Many fields are filled to make the text long. The value 123456 is above 65535 and so needs
    // its third byte.
    r.set(22, 123456, 3).set(30, 2).set(32, 3).set(33, 6).set(34, 3).set(35, 4).set(40, 0x13).set(41, 0x25);
    for (int k = 0; k < 8; ++k) r.set(42 + k, 10 + k);
    r.set(60, 0x12).set(62, 1).set(64, 254).set(65, 3).set(70, modes);
    world.scenario.setRecord(Dagger, r.bytes());
    if (pictureHeight > 0) world.addSavedGamePicture(0, Qt::red, QSize(60, pictureHeight));
    world.install();
    Qor_item* editor = world.openEditor();
    editor->resize(editor->width(), innerHeight);
    // A size limit of the window could clamp the resize, and the row would then silently test
    // another height.
    QCOMPARE(editor->height(), innerHeight);
    showDagger(editor);
    QVERIFY(editor->ItemFrame()->isVisible());
    // The last line belongs to the highest set bit: bit 7 of 0xFF gives Lash, bit 2 of 0x07 gives
    // Bash. Finding it shows that the end of the text was not dropped.
    QVERIFY(editor->ItemLabel()->text().endsWith(modes == 0xFF ? "Mode of Attack: Lash\n" : "Mode of Attack: Bash\n"));

    // Within the picker's height, right edge on the picker's.
    const QRect frame = editor->ItemFrame()->geometry();
    // The tree's rectangle stands for the picker although showDagger picks from the list, so both
    // must keep the same bounds.
    const QRect picker = editor->ItemList()->geometry();
    QVERIFY2(frame.top() >= picker.top() && frame.bottom() <= picker.bottom(),
             qPrintable(QStringLiteral("frame %1 to %2, picker %3 to %4")
                            .arg(frame.top())
                            .arg(frame.bottom())
                            .arg(picker.top())
                            .arg(picker.bottom())));
    QCOMPARE(frame.right(), picker.right());
    if (!scrolls) QVERIFY(frame.height() > 350);  // taller than its design size

    // The label is as tall as its text, and what the box does not show can
    // be scrolled to.
    QCoreApplication::processEvents();  // the box lays out its scroll bar
    QScrollArea* area = editor->ItemFrame()->findChild<QScrollArea*>();
    QVERIFY(area && area->widget() == editor->ItemLabel());
    QLabel* label = editor->ItemLabel();
    QScrollBar* bar = area->verticalScrollBar();
    QVERIFY(editor->ItemFrame()->rect().contains(area->geometry()));
    // heightForWidth counts wrapped lines too, so a label this tall cuts off none of its text at
    // its present width.
    QVERIFY(label->height() >= label->heightForWidth(label->width()));
    QCOMPARE(bar->isVisibleTo(editor), scrolls);
    QCOMPARE(bar->value(), 0);
    // The bar's maximum is the part of the label that the viewport cannot show at once, so the two
    // heights together must come to exactly the label's. Where nothing scrolls the maximum is 0,
    // and the viewport alone has to match the label.
    QCOMPARE(area->viewport()->height() + bar->maximum(), label->height());
    // The text box starts below the picture, so a tall picture takes room from the box and never
    // covers its lines.
    if (pictureHeight > 0) QVERIFY(area->geometry().top() > editor->ItemPicture()->geometry().bottom());
}

// The caption is not drawn flush against the frame's left edge.
void TstItemEditorFrame::captionStandsInFromTheEdge() {
    EditorWorld world;
    world.install();
    Qor_item* editor = world.openEditor();
    showDagger(editor);
    QGroupBox* frame = editor->ItemFrame();
    QStyleOptionGroupBox option;
    // initFrom copies just the general widget state. The title and the sub-controls must be filled
    // in by hand, or the style would work out the caption's place without them.
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QRect caption = frame->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, frame);
    const int margin = frame->style()->pixelMetric(QStyle::PM_LayoutLeftMargin, &option, frame);
    // With a margin of 0 both the comparison and the pixel loop below would pass without checking
    // anything.
    QVERIFY(margin > 0);
    QVERIFY2(caption.left() >= margin, qPrintable(QString::number(caption.left())));
    // And it is drawn there: the frame's first columns hold no text.
    QImage shot = frame->grab().toImage();
    // Column 2 on the caption's middle row serves as the reference colour, and each column left of
    // the margin must match it. Checking the grabbed image covers what is really painted, not just
    // what the style reports.
    const QColor background = shot.pixelColor(2, caption.center().y());
    for (int x = 0; x < margin; ++x) QCOMPARE(shot.pixelColor(x, caption.center().y()), background);
}

void TstItemEditorFrame::missingDatabaseWarnsOnceAndShowsNothing_data() {
    // A warning is due only when a game folder is named but lacks the database. A blank or empty
    // path counts as no folder and stays silent.
    QTest::addColumn<QString>("gamePath");
    QTest::addColumn<bool>("warns");
    QTest::newRow("folder without the database") << "C:\\WIZGOLD\\" << true;
    QTest::newRow("no game folder known") << " " << false;
    QTest::newRow("empty game folder") << "" << false;
}

void TstItemEditorFrame::missingDatabaseWarnsOnceAndShowsNothing() {
    QFETCH(QString, gamePath);
    QFETCH(bool, warns);
    EditorWorld world;
    world.writeScenario = false;
    world.setSlot(0, Dagger);
    world.install();
    // Must follow install(), which sets GamePath itself and would overwrite the row's value.
    qor::GamePath = gamePath;
    Qor_item* editor = nullptr;
    {
        ScriptedAnswers boxes;
        // Queued before the editor opens, because the warning comes while it loads. Just one is
        // expected, although showDagger picks an item afterwards within the same scope.
        if (warns) boxes.expect("Unable to access Scenario File", 48);
        editor = world.openEditor();
        QVERIFY(!editor->ScenarioOpen());
        showDagger(editor);
        QVERIFY(!editor->ItemFrame()->isVisible());
        QVERIFY(boxes.allShown());
    }
    // Item names come from the item table, not from the scenario database, so the slot is still
    // labelled: the 6 letters of DAGGER and 21 blanks make 27 characters.
    QCOMPARE(editor->ItemText(0)->text(), QString("DAGGER").leftJustified(27));
    // Slot 0 holds the dagger and the others item 0, so the selection stands on the first slot
    // without an item.
    QCOMPARE(editor->SelectedSlot(), 1);
}

QTEST_MAIN(TstItemEditorFrame)
#include "tst_item_editor_frame.moc"

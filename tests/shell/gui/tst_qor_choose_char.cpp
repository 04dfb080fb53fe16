// The character chooser in a real window: parties of one and six, the member
// chosen last, both portrait sources and their messages, the hand-overs.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include "platform/end_program.h"
#include "platform/gui/bitmaps.h"
#include "forms/gui/click_label.h"
#include "shell/gui/file_list_box.h"
#include "shell/gui/picture_box.h"
#include "shell/gui/qor_choose_char.h"
#include "shell/gui/qor_choose_file.h"
#include "forms/gui/window_registry.h"
#include "forms/run_state.h"
#include "saved_game/party_scan.h"
#include "saved_game/saved_game_image.h"
#include "settings/settings_values.h"
#include "shell_fixture.h"
#include "support/saved_game_builder.h"
#include "support/gui/show_active.h"
#include "support/scripted_answers.h"

namespace {

const QString kDesignCaption = QStringLiteral("Quorlin - Character Editor");
// Shown when the game's own portraits are wanted and GamePath leads to no game. A portrait file
// that is there but cannot be read brings "Unable to load character portraits" instead, as
// gamePortraitNoPicture() checks.
const QString kGamePortraitMessage = QStringLiteral(
    "Error loading character portraits - you must have Wizardry(r) Gold to display the Wizardry character "
    "portraits.");

// A party held in memory as a load leaves it: member m has the name
// "MEMBERm", profession m (or as given) and portrait number m + 1.
SavedGameBuilder party(int members, QList<int> professions = {}) {
    SavedGameBuilder game(6000, members);
    for (int m = 0; m < members; ++m) {
        // QList::value() gives its second argument past the end of the list, so party(1, {3})
        // makes one member of profession 3, while party(4) makes professions 0 to 3.
        game.setField(m, qor::record::Profession, std::uint8_t(professions.value(m, m)));
        game.setField(m, qor::record::PortraitNumber, std::uint8_t(m + 1));
    }
    return game;
}

// Image and image at load get the same bytes, so the party counts as unchanged until a test edits
// SavedGameImage. PartySize and PartyStart come from the same builder, to agree with those bytes.
void holdInMemory(const SavedGameBuilder& game) {
    qor::SavedGameImage = game.bytes();
    qor::SavedGameImageAtLoad = game.bytes();
    qor::PartySize = game.members();
    qor::PartyStart = game.partyStart();
}

// The cast holds because ShellFixture installs Qor_choose_char under CharacterChooser, so a
// fixture must exist first. Portraits are loaded while the window opens: a test that expects a
// message about them has to script it before this call.
Qor_choose_char* openChooser() {
    auto* w = static_cast<Qor_choose_char*>(qor::OpenWindow(qor::Window::CharacterChooser));
    expectExposed(w, QStringLiteral("the character chooser"));
    return w;
}

// The null check keeps two failed loads from comparing equal, which would let a slot without a
// picture pass.
bool samePicture(const QPixmap& a, const QPixmap& b) { return !a.isNull() && a.toImage() == b.toImage(); }

// A BMP file of one colour at the game's portrait place below C:\GAME.
void writePortrait(ShellFixture& f, int n, QColor colour) {
    QImage image(40, 50, QImage::Format_RGB32);
    image.fill(colour);
    const QString folder = f.drives().makeFolder("C:\\GAME\\RES\\BITS\\PCB");
    // The name is written in upper case while FindPict() asks for pc1.bmp in lower case, so these
    // portraits also need a lookup on the drive map that ignores case.
    QVERIFY(image.save(folder + QStringLiteral("/PC%1.BMP").arg(n), "BMP"));
}

}  // namespace

// Each test makes its own ShellFixture, adds its files, calls apply(), puts a party in memory and
// opens the chooser last, because the window reads settings, party and the remembered member as it
// opens.
class TestQorChooseChar : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs this after each test function and each data row, so a window left by a failed
    // check cannot raise the next test's openWindowCount().
    void cleanup() { ShellFixture::closeAll(); }
    void partyOfOne();
    void partyOfSix();
    void zeroByteEndsTheName();
    void chooseByPortraitNameOrDoubleClick_data();
    void chooseByPortraitNameOrDoubleClick();
    void rememberedMemberBeyondTheParty();
    void rememberedMemberInTheNewParty();
    void areasWantAMember();
    void areaOpensEditorAndReturns_data();
    void areaOpensEditorAndReturns();
    void captionShowsTheNameAsItIs_data();
    void captionShowsTheNameAsItIs();
    void doneReturnsToTheFileChooser();
    void missingBitmapOncePerLoad();
    void gamePortraits();
    void gamePortraitMessageOncePerVisit();
    void gamePortraitNoPicture();
    void closeBoxAsks();
};

void TestQorChooseChar::partyOfOne() {
    ShellFixture f;
    f.apply();
    holdInMemory(party(1, {3}));
    Qor_choose_char* w = openChooser();
    QCOMPARE(w->Char_name[0]->text(), QStringLiteral("MEMBER0"));
    QVERIFY(w->Character[0]->isEnabled());
    QVERIFY(w->Char_name[0]->isEnabled());
    QVERIFY(samePicture(w->Character[0]->picture(), platform::LoadResPicture("CHAR_3")));
    // With portraits by profession the picture takes the place of the frame Image1, which is
    // hidden. gamePortraits() checks the other layout, a stretched picture inside a visible frame.
    QCOMPARE(w->Character[0]->size(), QSize(250, 175));
    QCOMPARE(w->Character[0]->pos(), w->Image1[0]->pos());
    QVERIFY(w->Image1[0]->isHidden());
    for (int i = 1; i < 6; ++i) {
        QCOMPARE(w->Char_name[i]->text(), QStringLiteral("Empty"));
        QVERIFY(!w->Character[i]->isEnabled());
        QVERIFY(!w->Char_name[i]->isEnabled());
        QVERIFY(w->Character[i]->picture().isNull());
    }
    QTest::mouseClick(w->Char_name[1], Qt::LeftButton);
    QTest::mouseClick(w->Character[2], Qt::LeftButton);
    QVERIFY(!w->CharacterChosen);
    QCOMPARE(w->windowTitle(), kDesignCaption);
    QCOMPARE(qor::CharacterIndex, -1);
}

void TestQorChooseChar::partyOfSix() {
    ShellFixture f;
    f.apply();
    // Professions run against the slot order: slot 0 wants char_13 and slot 5 wants char_8, which
    // is 13 - i. A portrait picked by slot number instead of profession would fail.
    holdInMemory(party(6, {13, 12, 11, 10, 9, 8}));
    Qor_choose_char* w = openChooser();
    for (int i = 0; i < 6; ++i) {
        QCOMPARE(w->Char_name[i]->text(), QStringLiteral("MEMBER%1").arg(i));
        QVERIFY(w->Character[i]->isEnabled());
        QVERIFY(
            samePicture(w->Character[i]->picture(), platform::LoadResPicture(QStringLiteral("char_%1").arg(13 - i))));
    }
    QTest::mouseClick(w->Character[5], Qt::LeftButton);
    // The offset grows by 584 bytes a member: 5 * 584 = 2920 for member 5, and 1168 for member 2
    // in the tests below.
    QCOMPARE(qor::CharacterOffset, 5 * 584);
    QCOMPARE(qor::CharacterIndex, 5);
    QCOMPARE(w->windowTitle(), QStringLiteral("Quorlin - Editing: MEMBER5"));
}

void TestQorChooseChar::zeroByteEndsTheName() {
    ShellFixture f;
    f.apply();
    SavedGameBuilder game = party(2);
    // The length 7 is given because a QByteArray made from the literal alone would stop at the
    // zero byte and lose "QRS".
    game.setName(1, QByteArray("ZED\0QRS", 7));
    holdInMemory(game);
    Qor_choose_char* w = openChooser();
    QCOMPARE(w->Char_name[1]->text(), QStringLiteral("ZED"));
    QTest::mouseClick(w->Char_name[1], Qt::LeftButton);
    QCOMPARE(w->windowTitle(), QStringLiteral("Quorlin - Editing: ZED"));
    QCOMPARE(qor::CharacterName, QStringLiteral("ZED"));
    // The name is cut for display, not in the data: the bytes behind the zero are still in the
    // image and go back to the file with the next save.
    QCOMPARE(qor::SavedGameImage, game.bytes());
}

void TestQorChooseChar::chooseByPortraitNameOrDoubleClick_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("portrait") << "portrait";
    QTest::newRow("name") << "name";
    QTest::newRow("double-click") << "double-click";
}

void TestQorChooseChar::chooseByPortraitNameOrDoubleClick() {
    QFETCH(QString, how);
    ShellFixture f;
    f.apply();
    holdInMemory(party(4));
    Qor_choose_char* w = openChooser();
    QTest::mouseClick(w->Character[0], Qt::LeftButton);
    QVERIFY(w->Character[0]->border());
    if (how == "portrait")
        QTest::mouseClick(w->Character[2], Qt::LeftButton);
    else if (how == "name")
        QTest::mouseClick(w->Char_name[2], Qt::LeftButton);
    else
        QTest::mouseDClick(w->Character[2], Qt::LeftButton);
    for (int i = 0; i < 6; ++i) QCOMPARE(w->Character[i]->border(), i == 2);
    QCOMPARE(qor::CharacterIndex, 2);
    QCOMPARE(qor::CharacterOffset, 2 * 584);
    QCOMPARE(w->windowTitle(), QStringLiteral("Quorlin - Editing: MEMBER2"));
    // A double-click opens nothing.
    QCOMPARE(ShellFixture::openWindowCount(), 1);
}

// Member 4 was chosen; the next file holds three: nobody is chosen and every
// editing area asks for a member.
void TestQorChooseChar::rememberedMemberBeyondTheParty() {
    ShellFixture f;
    f.apply();
    holdInMemory(party(6));
    Qor_choose_char* w = openChooser();
    QTest::mouseClick(w->Char_name[4], Qt::LeftButton);
    // The window goes but CharacterIndex stays in the run state, and the next chooser takes its
    // member from there.
    ShellFixture::closeAll();
    holdInMemory(party(3));
    w = openChooser();
    QVERIFY(!w->CharacterChosen);
    QCOMPARE(w->windowTitle(), kDesignCaption);
    // The remembered index is kept although a party of three has only 0 to 2. Whether somebody is
    // chosen is told by CharacterChosen, so code must not take an index of 0 or more as proof of a
    // choice.
    QCOMPARE(qor::CharacterIndex, 4);
    for (int i = 0; i < 6; ++i) QVERIFY(!w->Character[i]->border());
}

void TestQorChooseChar::rememberedMemberInTheNewParty() {
    ShellFixture f;
    f.apply();
    holdInMemory(party(6));
    Qor_choose_char* w = openChooser();
    QTest::mouseClick(w->Character[1], Qt::LeftButton);
    ShellFixture::closeAll();
    SavedGameBuilder next = party(2);
    // The new name shows that the caption is read from the new party and not carried over. Names
    // fill seven characters: NEWONE has six, so the caption ends in one blank.
    next.setName(1, "NEWONE");
    holdInMemory(next);
    w = openChooser();
    QVERIFY(w->CharacterChosen);
    QVERIFY(w->Character[1]->border());
    QCOMPARE(w->windowTitle(), QStringLiteral("Quorlin - Editing: NEWONE "));
}

void TestQorChooseChar::areasWantAMember() {
    ShellFixture f;
    f.apply();
    holdInMemory(party(3));
    Qor_choose_char* w = openChooser();
    ScriptedAnswers boxes;
    // Indexes 0 to 3 are the editing areas, which need a member. SelectArea[4] is Done and is not
    // part of this loop.
    for (int k = 0; k < 4; ++k) {
        boxes.expect("You must first select a character", 64);
        QTest::mouseClick(w->SelectArea[k], Qt::LeftButton);
    }
    QVERIFY(boxes.allShown());
    QCOMPARE(ShellFixture::openWindow<Qor_choose_char>(), w);
    QCOMPARE(w->SelectArea[0]->text(), QStringLiteral("B&ase Statistics"));
}

void TestQorChooseChar::areaOpensEditorAndReturns_data() {
    QTest::addColumn<int>("area");
    QTest::newRow("base statistics") << 0;
    QTest::newRow("skills") << 1;
    QTest::newRow("spells") << 2;
    QTest::newRow("items") << 3;
}

void TestQorChooseChar::areaOpensEditorAndReturns() {
    QFETCH(int, area);
    ShellFixture f;
    f.apply();
    holdInMemory(party(3));
    Qor_choose_char* w = openChooser();
    QPointer<Qor_choose_char> chooser(w);
    QTest::mouseClick(w->Char_name[2], Qt::LeftButton);
    // Maximized on purpose, so that a state other than the normal one travels through
    // SharedWindowState to the editor and on to the next chooser, where it is 2 again.
    w->showMaximized();
    QTest::mouseClick(w->SelectArea[area], Qt::LeftButton);
    // A deferred deletion takes effect when its event is delivered, and the test function runs no
    // event loop that would do so. Without this line the old chooser would still count as alive.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!chooser);
    QorForm* editor = ShellFixture::openStandIn(qor::EditorOfArea(area));
    QVERIFY(editor);
    QCOMPARE(ShellFixture::openWindowCount(), 1);
    QCOMPARE(editor->windowTitle(), QStringLiteral("Quorlin - Editing: MEMBER2"));
    QCOMPARE(qor::SharedWindowState, 2);
    QCOMPARE(qor::CharacterOffset, 2 * 584);
    // The editor's Done or Cancel.
    qor::HandOver(editor, qor::Window::CharacterChooser);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* back = ShellFixture::openWindow<Qor_choose_char>();
    QVERIFY(back);
    QCOMPARE(ShellFixture::openWindowCount(), 1);
    // No click has been made in this new window: it chose member 2 itself, from the CharacterIndex
    // kept during the editor's visit.
    QVERIFY(back->CharacterChosen);
    QVERIFY(back->Character[2]->border());
    QCOMPARE(back->windowTitle(), QStringLiteral("Quorlin - Editing: MEMBER2"));
    QCOMPARE(back->windowStateNumber(), 2);
}

// A window title reads "[*]" as the place of its modified mark; a name
// holding it is shown as it is, in the chooser and in the editor.
void TestQorChooseChar::captionShowsTheNameAsItIs_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("inside") << QByteArray("A[*]B");
    QTest::newRow("twice") << QByteArray("[*][*]");
    QTest::newRow("alone") << QByteArray("[*]");
}

void TestQorChooseChar::captionShowsTheNameAsItIs() {
    QFETCH(QByteArray, name);
    ShellFixture f;
    f.apply();
    SavedGameBuilder game = party(2);
    game.setName(1, name);
    holdInMemory(game);
    Qor_choose_char* w = openChooser();
    QTest::mouseClick(w->Character[1], Qt::LeftButton);
    // The name is padded to its seven characters: "A[*]B" gets two blanks, "[*][*]" one and "[*]"
    // four. The marks themselves must come out unchanged.
    const QString shown = QStringLiteral("Quorlin - Editing: ") + QString::fromLatin1(name.leftJustified(7, ' '));
    QVERIFY(w->windowHandle());
    // The native window's title is compared, not windowTitle(): Qt resolves "[*]" on the way from
    // one to the other, so windowTitle() would not show what the user sees.
    QCOMPARE(w->windowHandle()->title(), shown);
    QTest::mouseClick(w->SelectArea[0], Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    auto* editor = ShellFixture::openStandIn(qor::Window::BaseEditor);
    QVERIFY(editor && editor->windowHandle());
    QCOMPARE(editor->windowHandle()->title(), shown);
}

void TestQorChooseChar::doneReturnsToTheFileChooser() {
    ShellFixture f;
    f.apply();
    holdInMemory(party(3));
    Qor_choose_char* w = openChooser();
    QTest::mouseClick(w->Character[1], Qt::LeftButton);
    ScriptedAnswers none;
    QTest::mouseClick(w->SelectArea[4], Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(ShellFixture::openWindow<Qor_choose_file>());
    QCOMPARE(ShellFixture::openWindowCount(), 1);
    QCOMPARE(qor::CharacterIndex, 1);
}

// No bitmap for professions 14 and 200: one message for the visit, the
// slots stay empty, the members can be chosen, the program goes on.
// A portrait that cannot be loaded leaves its slot empty and tells once for
// the loaded saved game: not again on the return from an editor, but again
// after the next load and after a change of the portrait source.
void TestQorChooseChar::missingBitmapOncePerLoad() {
    ShellFixture f;
    // Professions 14 and 200 have no bitmap and 2 has one. Two failures around one success show
    // that the message comes once for the party and that loading goes on after the first failure.
    const SavedGameBuilder game = party(3, {14, 2, 200});
    // The same party is also a file, for the third block to load through the file chooser. It is
    // written before apply(), as files have to be.
    QVERIFY(game.writeFile(f.drives().folderOf('C') + QStringLiteral("/SAVES/BROKEN.SGM")));
    f.apply();
    holdInMemory(game);
    const QString unable = QStringLiteral("Unable to load character portraits");
    {
        ScriptedAnswers boxes;
        boxes.expect(unable, 16);
        Qor_choose_char* w = openChooser();
        QVERIFY(boxes.allShown());
        QVERIFY(w);
        QVERIFY(!platform::endProgramCalled());
        QVERIFY(w->Character[0]->picture().isNull());
        QVERIFY(!w->Character[1]->picture().isNull());
        QVERIFY(w->Character[2]->picture().isNull());
        QVERIFY(w->Character[2]->isEnabled());
        QTest::mouseClick(w->Char_name[2], Qt::LeftButton);
        QCOMPARE(qor::CharacterIndex, 2);
    }
    {
        // Into the base editor and back with Cancel: a fresh chooser, silent.
        ScriptedAnswers none;
        QTest::mouseClick(ShellFixture::openWindow<Qor_choose_char>()->SelectArea[0], Qt::LeftButton);
        auto* editor = ShellFixture::openStandIn(qor::Window::BaseEditor);
        QVERIFY(editor);
        qor::HandOver(editor, qor::Window::CharacterChooser);  // its Cancel
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Qor_choose_char* back = ShellFixture::openWindow<Qor_choose_char>();
        QVERIFY(back);
        QVERIFY(back->Character[0]->picture().isNull());
        QTest::mouseClick(back->SelectArea[4], Qt::LeftButton);
    }
    {
        // The same file loaded again from the file chooser: told again.
        auto* files = ShellFixture::openWindow<Qor_choose_file>();
        QVERIFY(files);
        ScriptedAnswers boxes;
        // A party below six asks before the load goes on, so its question comes ahead of the
        // portrait message. The order of the two lines is the order of the boxes.
        boxes.expect(qor::PartyQuestion(3), 52, platform::Answer::Yes);
        boxes.expect(unable, 16);
        files->File1->setFocus(Qt::MouseFocusReason);
        files->File1->selectIndex(0);
        files->ProcessFile();
        QVERIFY(ShellFixture::openWindow<Qor_choose_char>());
        QVERIFY(boxes.allShown());
    }
    {
        // Another portrait source, as the settings dialog sets it: told again.
        ShellFixture::closeAll();
        // Opening the chooser anew is no reason to tell again, as the second block shows. This
        // call is what arms the message without a load.
        qor::ArmPortraitFailureMessage();
        ScriptedAnswers boxes;
        boxes.expect(unable, 16);
        QVERIFY(openChooser());
    }
}

void TestQorChooseChar::gamePortraits() {
    ShellFixture f;
    writePortrait(f, 1, Qt::red);
    writePortrait(f, 2, Qt::blue);
    f.apply();
    qor::PortraitsByProfession = false;
    qor::GamePath = QStringLiteral("c:\\game\\");
    holdInMemory(party(2));
    ScriptedAnswers none;
    Qor_choose_char* w = openChooser();
    // FindPict(0) joins GamePath as it is spelled with the portrait number, and party() gives
    // member 0 the number 1, hence pc1.bmp and not pc0.bmp.
    QCOMPARE(w->FindPict(0), QStringLiteral("c:\\game\\res\\bits\\pcb\\pc1.bmp"));
    for (int i = 0; i < 6; ++i) {
        QVERIFY(w->Image1[i]->isVisible());
        QVERIFY(samePicture(w->Image1[i]->picture(), platform::LoadResPicture("PICTFRAME")));
        QVERIFY(w->Character[i]->stretch());
        QVERIFY(w->Image1[i]->geometry().contains(w->Character[i]->geometry()));
    }
    QCOMPARE(w->Character[0]->picture().toImage().pixelColor(5, 5), QColor(Qt::red));
    QCOMPARE(w->Character[1]->picture().toImage().pixelColor(5, 5), QColor(Qt::blue));
    QVERIFY(w->Character[2]->picture().isNull());
}

// No game directory: the portrait message once per visit of the file
// chooser, however often the chooser is opened from the editors between.
void TestQorChooseChar::gamePortraitMessageOncePerVisit() {
    ShellFixture f;
    f.apply();
    qor::PortraitsByProfession = false;
    qor::GamePath = QStringLiteral(" ");
    holdInMemory(party(3));
    {
        ScriptedAnswers boxes;
        boxes.expect(kGamePortraitMessage, 16);
        Qor_choose_char* w = openChooser();
        for (int i = 0; i < 3; ++i) {
            QVERIFY(w->Character[i]->picture().isNull());
            QVERIFY(w->Character[i]->isEnabled());
            QVERIFY(w->Image1[i]->isVisible());
        }
        QTest::mouseClick(w->Character[0], Qt::LeftButton);
        QTest::mouseClick(w->SelectArea[0], Qt::LeftButton);
        // The editor hands back while the script, already used up, is still in force. A second
        // message from the new chooser would find no answer waiting.
        qor::HandOver(ShellFixture::openStandIn(qor::Window::BaseEditor), qor::Window::CharacterChooser);
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(ShellFixture::openWindow<Qor_choose_char>());
    // Through the file chooser it is armed again.
    {
        ScriptedAnswers boxes;
        QTest::mouseClick(ShellFixture::openWindow<Qor_choose_char>()->SelectArea[4], Qt::LeftButton);
        QVERIFY(qor::PortraitErrorArmed);
        ShellFixture::closeAll();
        boxes.expect(kGamePortraitMessage, 16);
        openChooser();
    }
}

void TestQorChooseChar::gamePortraitNoPicture() {
    ShellFixture f;
    writePortrait(f, 2, Qt::green);
    // Member 0's file exists but is no picture and member 1's is good, so one bad file must not
    // cost the other member a portrait.
    f.drives().makeFile("C:\\GAME\\RES\\BITS\\PCB\\pc1.bmp", "this is not a picture");
    f.apply();
    qor::PortraitsByProfession = false;
    qor::GamePath = QStringLiteral("C:\\GAME\\");
    holdInMemory(party(2));
    ScriptedAnswers boxes;
    boxes.expect("Unable to load character portraits", 16);
    Qor_choose_char* w = openChooser();
    QVERIFY(w->Character[0]->picture().isNull());
    QVERIFY(!w->Character[1]->picture().isNull());
    QVERIFY(!platform::endProgramCalled());
}

void TestQorChooseChar::closeBoxAsks() {
    ShellFixture f;
    f.apply();
    holdInMemory(party(2));
    // Byte 5 now differs from SavedGameImageAtLoad, and that difference is what makes the close
    // box ask.
    qor::SavedGameImage[5] = 'Z';
    Qor_choose_char* w = openChooser();
    ScriptedAnswers boxes;
    boxes.expect("Do you wish to save your current changes first?", 52, platform::Answer::No);
    w->close();
    QCOMPARE(ShellFixture::openWindowCount(), 0);
    // After No the window just closes. The way through endProgram() follows a Yes, which
    // closeBoxAsks() of the file chooser's tests checks.
    QVERIFY(!platform::endProgramCalled());
}

QTEST_MAIN(TestQorChooseChar)
#include "tst_qor_choose_char.moc"

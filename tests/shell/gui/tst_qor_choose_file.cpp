// The file chooser in a real window: lists, loading, the save questions and
// buttons after a load, a save and No, Save & Exit and Exit.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

#include "platform/drives.h"
#include "platform/end_program.h"
#include "platform/gui/behaviours.h"
#include "platform/settings_store.h"
#include "shell/gui/dir_list_box.h"
#include "shell/gui/drive_list_box.h"
#include "shell/gui/file_list_box.h"
#include "shell/gui/qor_choose_char.h"
#include "shell/gui/qor_choose_file.h"
#include "forms/gui/window_registry.h"
#include "forms/run_state.h"
#include "saved_game/party_scan.h"
#include "saved_game/saved_game_file.h"
#include "saved_game/saved_game_image.h"
#include "settings/settings_values.h"
#include "shell_fixture.h"
#include "support/faulty_disk.h"
#include "support/folder_contents.h"
#include "support/saved_game_builder.h"
#include "support/gui/show_active.h"
#include "support/scripted_answers.h"

namespace {

// Asked by Continue and Exit. The question below, asked when the file list is entered, differs by
// one word, "the" for "your", so the tests also tell which of the two places asked.
const QString kSaveQuestion = QStringLiteral("Do you wish to save your changes to the current file?");
const QString kListQuestion = QStringLiteral("Do you wish to save the changes to the current file?");

// Four saved games (one in lower case) and a text file in C:\SAVES, a
// folder below it, and drives D (not ready) and E.
void addGames(ShellFixture& f) {
    QVERIFY(!f.addGame("AAA.SGM", 6).isEmpty());
    QVERIFY(!f.addGame("BBB.SGM", 6).isEmpty());
    QVERIFY(!f.addGame("ccc.sgm", 6).isEmpty());
    // The one game here with fewer than six members: loading it asks PartyQuestion(2) first.
    // Sorted, the four are rows 0 to 3, DDD.SGM being row 3.
    QVERIFY(!f.addGame("DDD.SGM", 2).isEmpty());
    f.drives().makeFile("C:\\SAVES\\notes.txt", "notes");
    // A hundred zero bytes are enough, since this file and E:\GAME.SGM are listed in the tests and
    // not loaded.
    f.drives().makeFile("C:\\SAVES\\OLD\\EEE.SGM", QByteArray(100, 0));
    f.drives().addMissingDrive('D');
    f.drives().addDrive('E');
    f.drives().makeFile("E:\\GAME.SGM", QByteArray(100, 0));
    // Last, because drives and files must be in the map before it is made current. A test that
    // adds a file afterwards calls apply() again, as failedLoadStays() does.
    f.apply();
}

// Waits for the window to be active and not merely exposed: many tests read
// QApplication::focusWidget(), which needs an active window.
Qor_choose_file* openChooser() {
    auto* w = static_cast<Qor_choose_file*>(qor::OpenWindow(qor::Window::FileChooser));
    expectActive(w, QStringLiteral("the file chooser"));
    return w;
}

QStringList listed(const QListWidget* list) {
    QStringList names;
    for (int i = 0; i < list->count(); ++i) names.append(list->item(i)->text());
    return names;
}

// A list draws its rows on the viewport, and visualItemRect() is in the viewport's coordinates.
// Events sent to the list widget itself would not reach the row.
void clickItem(QListWidget* list, int row) {
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

void doubleClickItem(QListWidget* list, int row) {
    const QRect r = list->visualItemRect(list->item(row));
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, r.center());
}

// Loads the file at a position of the list with a double-click and comes
// back from the character chooser with its Done, as a user does.
void loadAndReturn(int row, int members = 6) {
    Qor_choose_file* w = openChooser();
    ScriptedAnswers boxes;
    // The caller has to pass the true party size when it is below six, as in loadAndReturn(3, 2),
    // or the party question finds no answer.
    if (members < 6) boxes.expect(qor::PartyQuestion(members), 52, platform::Answer::Yes);
    w->File1->setFocus(Qt::MouseFocusReason);
    w->File1->selectIndex(row);
    w->ProcessFile();
    auto* chooser = ShellFixture::openWindow<Qor_choose_char>();
    QVERIFY(chooser);
    QTest::mouseClick(chooser->SelectArea[4], Qt::LeftButton);
}

// A file loaded from a position of the list, changed by an editor's Done,
// and a fresh file chooser with those changes not saved.
Qor_choose_file* chooserWithChanges(ShellFixture& f, int row) {
    // The row must be 0 to 2: loadAndReturn() is called with its default of six members and
    // scripts no party question for DDD.SGM.
    addGames(f);
    loadAndReturn(row);
    ShellFixture::closeAll();
    // Changed between two windows, as an editor would do it: the chooser opened next finds image
    // and image at load different and enables its Save buttons. The loaded file stays known
    // through LoadedFileIndex.
    qor::SavedGameImage[10] = 'X';
    return openChooser();
}

}  // namespace

// The tests judge an action by things that must agree: the boxes shown, the window and its focus,
// the run state in namespace qor, and the bytes and settings on disk. Boxes are scripted before
// the action, because they are answered while it runs.
class TestQorChooseFile : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { ShellFixture::closeAll(); }
    void firstArrival();
    void tabOrder();
    void threeWaysToLoad_data();
    void threeWaysToLoad();
    void nothingSelected_data();
    void nothingSelected();
    void doubleClickBesideTheFiles_data();
    void doubleClickBesideTheFiles();
    void keysSelectInAListEnteredEmpty_data();
    void keysSelectInAListEnteredEmpty();
    void failedLoadStays();
    void rememberedPosition_data();
    void rememberedPosition();
    void continueQuestion_data();
    void continueQuestion();
    void exitQuestion_data();
    void exitQuestion();
    void listQuestionNo();
    void listQuestionYesAndItsOwnBox();
    void listQuestionAfterTopFile();
    void saveThenNoQuestions();
    void saveFails();
    void saveAndExit();
    void saveAndExitFailsStays();
    void saveAfterTheFileChanged_data();
    void saveAfterTheFileChanged();
    void patternBox_data();
    void patternBox();
    void patternWithAPath();
    void emptyStoredPattern();
    void directories();
    void drives();
    void folderGoneSinceItWasEntered_data();
    void folderGoneSinceItWasEntered();
    void closeBoxAsks();
    void rememberedPositionGone();
    void exitStoresTheWindowState();
    void settingsThatCannotBeStored_data();
    void settingsThatCannotBeStored();
    void malformedSettingsLineIsNoFailure();
};

void TestQorChooseFile::firstArrival() {
    ShellFixture f;
    addGames(f);
    Qor_choose_file* w = openChooser();
    QCOMPARE(w->windowTitle(), QStringLiteral("Quorlin - Character Editor"));
    QVERIFY(!w->Save->isEnabled());
    QVERIFY(!w->SaveExit->isEnabled());
    QCOMPARE(w->File1->fileName(), QString());
    // The order ignores case, with ccc.sgm between BBB.SGM and DDD.SGM. notes.txt is held back by
    // the pattern.
    QCOMPARE(listed(w->File1), (QStringList{"AAA.SGM", "BBB.SGM", "ccc.sgm", "DDD.SGM"}));
    QCOMPARE(w->Text1->text(), QStringLiteral("*.sgm"));
    QCOMPARE(w->Dir1->path(), QStringLiteral("C:\\SAVES"));
    // Row 0 is the current folder, row 1 the way up, and folders below follow; directories()
    // relies on these rows.
    QCOMPARE(listed(w->Dir1), (QStringList{"c:\\SAVES", "..", "OLD"}));
    QCOMPARE(w->Drive1->drive(), QStringLiteral("c:"));
    QCOMPARE(QApplication::focusWidget(), w->Text1);
    QVERIFY(qor::PortraitErrorArmed);
    QCOMPARE(w->OK_Main->text(), QStringLiteral("&Continue"));
    // "&&" shows one ampersand and the single "&" makes E the shortcut key.
    QCOMPARE(w->SaveExit->text(), QStringLiteral("Save && &Exit"));
}

void TestQorChooseFile::tabOrder() {
    ShellFixture f;
    addGames(f);
    // Two unequal images are enough to enable both save buttons; no file needs to be loaded.
    // Disabled buttons would be skipped by Tab and the order below would not hold.
    qor::SavedGameImage = "changed";  // both save buttons enabled
    qor::SavedGameImageAtLoad = "loaded";
    Qor_choose_file* w = openChooser();
    QVERIFY(w->Save->isEnabled());
    w->OK_Main->setFocus(Qt::OtherFocusReason);
    const QList<QWidget*> order = {w->Dir1, w->Drive1, w->Quit, w->SaveExit, w->Save, w->Settings, w->Text1};
    ScriptedAnswers boxes;
    for (QWidget* expected : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), expected);
    }
    // The pattern box is followed by the file list, which asks as it is entered.
    boxes.expect(kListQuestion, 51, platform::Answer::No);
    QTest::keyClick(w->Text1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->File1);
    QTest::keyClick(w->File1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->OK_Main);
}

void TestQorChooseFile::threeWaysToLoad_data() {
    QTest::addColumn<QString>("way");
    QTest::newRow("double-click") << "double-click";
    QTest::newRow("Enter") << "Enter";
    QTest::newRow("Continue") << "Continue";
}

void TestQorChooseFile::threeWaysToLoad() {
    QFETCH(QString, way);
    ShellFixture f;
    addGames(f);
    Qor_choose_file* w = openChooser();
    QPointer<Qor_choose_file> alive(w);
    if (way == "double-click") {
        doubleClickItem(w->File1, 1);
    } else if (way == "Enter") {
        clickItem(w->File1, 1);
        QTest::keyClick(w->File1, Qt::Key_Return);
    } else {
        clickItem(w->File1, 1);
        QTest::mouseClick(w->OK_Main, Qt::LeftButton);
    }
    // The old window is deleted by a posted event, which has to be delivered by hand here before
    // the QPointer can be seen to turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!alive);
    QVERIFY(ShellFixture::openWindow<Qor_choose_char>());
    QCOMPARE(ShellFixture::openWindowCount(), 1);
    QCOMPARE(qor::LoadedFileIndex, 1);
    QCOMPARE(qor::SavedGameImage, f.fileBytes("SAVES/BBB.SGM"));
    QCOMPARE(qor::PartySize, 6);
}

// The same three ways, now with no row selected, have to end in one and the same message.
void TestQorChooseFile::nothingSelected_data() { threeWaysToLoad_data(); }

void TestQorChooseFile::nothingSelected() {
    QFETCH(QString, way);
    ShellFixture f;
    addGames(f);
    Qor_choose_file* w = openChooser();
    ScriptedAnswers boxes;
    boxes.expect("You must first select a file", 64);
    if (way == "double-click") {
        // Below the last file: nothing there to load, and the user is told so.
        QTest::mouseDClick(w->File1->viewport(), Qt::LeftButton, {}, QPoint(20, w->File1->viewport()->height() - 5));
    } else if (way == "Enter") {
        // Focus that arrives by Tab selects no row, so Enter finds no file name.
        w->File1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->File1, Qt::Key_Return);
    } else {
        QTest::mouseClick(w->OK_Main, Qt::LeftButton);
    }
    QVERIFY(boxes.allShown());
    QCOMPARE(ShellFixture::openWindow<Qor_choose_file>(), w);
    QVERIFY(!ShellFixture::openWindow<Qor_choose_char>());
}

// A file is selected: a double-click on the empty part of the list or with
// the right button loads nothing and asks nothing.
void TestQorChooseFile::doubleClickBesideTheFiles_data() {
    QTest::addColumn<bool>("onTheFile");
    QTest::addColumn<int>("button");
    QTest::newRow("left, below the files") << false << int(Qt::LeftButton);
    QTest::newRow("right, on the file") << true << int(Qt::RightButton);
}

void TestQorChooseFile::doubleClickBesideTheFiles() {
    QFETCH(bool, onTheFile);
    QFETCH(int, button);
    ShellFixture f;
    addGames(f);
    Qor_choose_file* w = openChooser();
    // With a file selected, a double-click that misses it must be silent. nothingSelected() makes
    // the same double-click without a selection and gets the message.
    clickItem(w->File1, 1);
    // The platform's double-click interval passes, so that the next press
    // starts a click of its own instead of being taken with the last ones.
    QTest::qWait(QApplication::doubleClickInterval() + 50);
    ScriptedAnswers none;
    const QPoint at = onTheFile ? w->File1->visualItemRect(w->File1->item(1)).center()
                                : QPoint(20, w->File1->viewport()->height() - 5);
    QTest::mouseDClick(w->File1->viewport(), Qt::MouseButton(button), {}, at);
    QCOMPARE(ShellFixture::openWindow<Qor_choose_file>(), w);
    QVERIFY(!ShellFixture::openWindow<Qor_choose_char>());
    QVERIFY(qor::SavedGameImage.isEmpty());
}

void TestQorChooseFile::keysSelectInAListEnteredEmpty_data() {
    QTest::addColumn<int>("files");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("selected");
    QTest::newRow("one file, Down") << 1 << int(Qt::Key_Down) << "ONLY.SGM";
    QTest::newRow("one file, Up") << 1 << int(Qt::Key_Up) << "ONLY.SGM";
    QTest::newRow("one file, End") << 1 << int(Qt::Key_End) << "ONLY.SGM";
    QTest::newRow("four files, Home") << 4 << int(Qt::Key_Home) << "AAA.SGM";
    // Movement starts from row 0 although it is not selected: Down goes on to row 1, BBB.SGM, and
    // with a single file stays on row 0. That is why the two Down rows differ.
    QTest::newRow("four files, Down") << 4 << int(Qt::Key_Down) << "BBB.SGM";
    QTest::newRow("four files, Up") << 4 << int(Qt::Key_Up) << "AAA.SGM";
}

// Tab into the file list with nothing selected, then a movement key and
// Enter: the keyboard alone reaches every file, also the only one.
void TestQorChooseFile::keysSelectInAListEnteredEmpty() {
    QFETCH(int, files);
    QFETCH(int, key);
    QFETCH(QString, selected);
    ShellFixture f;
    if (files == 1) {
        f.addGame("ONLY.SGM", 6);
        f.apply();
    } else {
        addGames(f);
    }
    Qor_choose_file* w = openChooser();
    QCOMPARE(QApplication::focusWidget(), w->Text1);
    QTest::keyClick(w->Text1, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w->File1);
    // The selection has to be empty before the key, or the test would only show that a key leaves
    // an existing selection alone.
    QCOMPARE(w->File1->fileName(), QString());
    QTest::keyClick(w->File1, Qt::Key(key));
    QCOMPARE(w->File1->fileName(), selected);
    QPointer<Qor_choose_file> alive(w);
    QTest::keyClick(w->File1, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!alive);
    QCOMPARE(qor::SavedGameImage, f.fileBytes("SAVES/" + selected));
}

void TestQorChooseFile::failedLoadStays() {
    ShellFixture f;
    addGames(f);
    f.drives().makeFile("C:\\SAVES\\BIG.SGM", QByteArray(32768, 'A'));
    // Needed again, since BIG.SGM was added after the apply() inside addGames().
    f.apply();
    Qor_choose_file* w = openChooser();
    const int big = listed(w->File1).indexOf("BIG.SGM");
    ScriptedAnswers boxes;
    boxes.expect("Error opening file", 16);
    doubleClickItem(w->File1, big);
    QCOMPARE(ShellFixture::openWindow<Qor_choose_file>(), w);
    // A failed load leaves the run state as before it: index 0 and no image.
    QCOMPARE(qor::LoadedFileIndex, 0);
    QVERIFY(qor::SavedGameImage.isEmpty());
}

void TestQorChooseFile::rememberedPosition_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("selected");
    QTest::newRow("position 3 is selected again") << 3 << "DDD.SGM";
    // Position 0 also stands for no position, the value before a load and after a save, so a file
    // loaded from the top row cannot be told from none and is not selected.
    QTest::newRow("position 0 is not") << 0 << "";
}

void TestQorChooseFile::rememberedPosition() {
    QFETCH(int, row);
    QFETCH(QString, selected);
    ShellFixture f;
    addGames(f);
    loadAndReturn(row, row == 3 ? 2 : 6);
    auto* w = ShellFixture::openWindow<Qor_choose_file>();
    QVERIFY(w);
    QCOMPARE(w->File1->fileName(), selected);
    QVERIFY(!w->Save->isEnabled());  // nothing changed
}

void TestQorChooseFile::continueQuestion_data() {
    // The answers travel as int and are cast back in the tests; exitQuestion_data() reuses these
    // rows.
    QTest::addColumn<int>("answer");
    QTest::newRow("Yes") << int(platform::Answer::Yes);
    QTest::newRow("No") << int(platform::Answer::No);
    QTest::newRow("Cancel") << int(platform::Answer::Cancel);
}

void TestQorChooseFile::continueQuestion() {
    QFETCH(int, answer);
    ShellFixture f;
    Qor_choose_file* w = chooserWithChanges(f, 2);
    QVERIFY(w->Save->isEnabled());
    QVERIFY(w->SaveExit->isEnabled());
    QCOMPARE(w->File1->fileName(), QStringLiteral("ccc.sgm"));
    // Another row is picked on purpose: AAA.SGM is to be loaded after No, and the selection has to
    // go back to ccc.sgm after the other two answers.
    w->File1->selectIndex(0);
    ScriptedAnswers boxes;
    boxes.expect(kSaveQuestion, 51, platform::Answer(answer));
    QTest::mouseClick(w->OK_Main, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (answer == int(platform::Answer::No)) {
        // The changes are given up for the file selected.
        QVERIFY(ShellFixture::openWindow<Qor_choose_char>());
        QCOMPARE(qor::SavedGameImage, f.fileBytes("SAVES/AAA.SGM"));
        QCOMPARE(qor::LoadedFileIndex, 0);
    } else {
        // Yes does not save by itself. Like Cancel it returns to the loaded file and puts the
        // focus on Save, and the image is still changed.
        QCOMPARE(ShellFixture::openWindow<Qor_choose_file>(), w);
        QCOMPARE(w->File1->fileName(), QStringLiteral("ccc.sgm"));
        QCOMPARE(QApplication::focusWidget(), w->Save);
        QVERIFY(qor::ImageChanged());
        // Enter on the button the question led to saves.
        QTest::keyClick(w->Save, Qt::Key_Return);
        // Saved to ccc.sgm, the file the image came from, and not to AAA.SGM, which was selected
        // when Continue was pressed.
        QCOMPARE(f.fileBytes("SAVES/ccc.sgm"), qor::SavedGameImage);
        QVERIFY(!qor::ImageChanged());
        QVERIFY(!w->Save->isEnabled());
    }
}

void TestQorChooseFile::exitQuestion_data() { continueQuestion_data(); }

void TestQorChooseFile::exitQuestion() {
    QFETCH(int, answer);
    ShellFixture f;
    Qor_choose_file* w = chooserWithChanges(f, 1);
    QPointer<Qor_choose_file> alive(w);
    ScriptedAnswers boxes;
    boxes.expect(kSaveQuestion, 51, platform::Answer(answer));
    QTest::mouseClick(w->Quit, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    if (answer == int(platform::Answer::No)) {
        QVERIFY(!alive);
        QCOMPARE(ShellFixture::openWindowCount(), 0);
        // Exit stores the settings even when the changes to the game are given up. "none" is the
        // default handed to ReadSetting(), so getting it back means nothing was stored.
        QCOMPARE(qor::ReadSetting("SavedGameDir", "none"), QStringLiteral("C:\\SAVES"));
        // Not saved.
        QCOMPARE(f.fileBytes("SAVES/BBB.SGM")[10], qor::SavedGameImageAtLoad[10]);
    } else {
        QVERIFY(alive);
        QCOMPARE(w->File1->fileName(), QStringLiteral("BBB.SGM"));
        // Here the question leads to Save & Exit, where Continue's leads to Save: the focus goes
        // to the button that completes what was begun.
        QCOMPARE(QApplication::focusWidget(), w->SaveExit);
        QCOMPARE(qor::ReadSetting("SavedGameDir", "none"), QStringLiteral("none"));
    }
}

// No at the file list's question disables the save buttons and keeps the
// changes: Continue and Exit ask no more, the close box still does.
void TestQorChooseFile::listQuestionNo() {
    ShellFixture f;
    Qor_choose_file* w = chooserWithChanges(f, 1);
    {
        ScriptedAnswers boxes;
        boxes.expect(kListQuestion, 51, platform::Answer::No);
        QTest::keyClick(w->Text1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->File1);
    }
    // Disabled Save buttons with a changed image is a state of its own, left by No. The list then
    // asks no more, while the close box goes by the image and still asks.
    QVERIFY(!w->Save->isEnabled());
    QVERIFY(!w->SaveExit->isEnabled());
    QVERIFY(qor::ImageChanged());
    {
        ScriptedAnswers boxes;  // none: the list is entered again without a question
        // The focus leaves the list and comes back by Tab, which before the No would have brought
        // the question.
        w->Text1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->Text1, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), w->File1);
    }
    {
        ScriptedAnswers boxes;
        boxes.expect("Do you wish to save your current changes first?", 52, platform::Answer::No);
        w->close();
    }
}

// Yes at the list's question: back to the loaded file and the Save button.
// Its own box closing over the window is no new move into the list.
void TestQorChooseFile::listQuestionYesAndItsOwnBox() {
    ShellFixture f;
    Qor_choose_file* w = chooserWithChanges(f, 2);
    ScriptedAnswers boxes;
    // A window over the chooser takes the focus and gives it back, as a
    // real box does.
    boxes.expect(kListQuestion, 51, platform::Answer::Yes, [w] {
        // Runs while the box is up. A second window takes activation away and hands it back, so
        // the chooser gets the same focus events as with a real box; a handler that asked on each
        // focus gain would ask twice.
        QWidget over;
        expectShownActive(&over, QStringLiteral("the window standing in for the box"));
        over.close();
        w->activateWindow();
        expectActive(w, QStringLiteral("the file chooser, after the box"));
    });
    // The selection is moved off row 2 first so that its return to ccc.sgm can be seen.
    w->File1->selectIndex(0);
    clickItem(w->File1, 3);
    QVERIFY(boxes.allShown());
    QCOMPARE(boxes.shown().size(), 1);
    // QTRY_COMPARE keeps checking for a while, because activation and focus come back through the
    // window system and not at once.
    QTRY_COMPARE(QApplication::focusWidget(), w->Save);
    // The press that entered the list selected nothing behind the question.
    QCOMPARE(w->File1->fileName(), QStringLiteral("ccc.sgm"));
    QVERIFY(w->Save->isEnabled());
}

// A file loaded from the top of the list is not selected again, and the
// list still asks before another file can be loaded over the changes.
void TestQorChooseFile::listQuestionAfterTopFile() {
    ShellFixture f;
    Qor_choose_file* w = chooserWithChanges(f, 0);
    QCOMPARE(w->File1->fileName(), QString());
    ScriptedAnswers boxes;
    boxes.expect(kListQuestion, 51, platform::Answer::Cancel);
    clickItem(w->File1, 2);
    // Cancel goes back to row 0 here, although the window opened with nothing selected: after the
    // question, position 0 does count.
    QCOMPARE(w->File1->fileName(), QStringLiteral("AAA.SGM"));
    QCOMPARE(QApplication::focusWidget(), w->Save);
}

void TestQorChooseFile::saveThenNoQuestions() {
    ShellFixture f;
    Qor_choose_file* w = chooserWithChanges(f, 1);
    ScriptedAnswers none;
    QTest::mouseClick(w->Save, Qt::LeftButton);
    QCOMPARE(f.fileBytes("SAVES/BBB.SGM"), qor::SavedGameImage);
    // After a save the image at load has to match the image again, otherwise the next question
    // would ask about changes already on disk.
    QVERIFY(!qor::ImageChanged());
    QVERIFY(!w->Save->isEnabled());
    QVERIFY(!w->SaveExit->isEnabled());
    // A save also forgets the position and clears the selection, so the user has to pick a file
    // again before Continue.
    QCOMPARE(qor::LoadedFileIndex, 0);
    QCOMPARE(w->File1->fileName(), QString());
    // Continue and Exit ask nothing now; neither does the close box.
    clickItem(w->File1, 3);
    QCOMPARE(w->File1->fileName(), QStringLiteral("DDD.SGM"));
    w->close();
    QCOMPARE(ShellFixture::openWindowCount(), 0);
    QVERIFY(!platform::endProgramCalled());
}

void TestQorChooseFile::saveFails() {
    ShellFixture f;
    Qor_choose_file* w = chooserWithChanges(f, 1);
    const QByteArray before = f.fileBytes("SAVES/BBB.SGM");
    {
        // The fault lasts as long as this object, so the checks after the block read an ordinary
        // disk again.
        FaultyDisk disk(FaultyDisk::Fault::ShortWrite);
        ScriptedAnswers boxes;
        boxes.expect("Error saving changes to SAVE GAME file", 16);
        QTest::mouseClick(w->Save, Qt::LeftButton);
    }
    QVERIFY(w->Save->isEnabled());
    QVERIFY(w->SaveExit->isEnabled());
    // A good save sets the index to 0; a failed one keeps it at 1, together with the changes and
    // the buttons, for another try.
    QCOMPARE(qor::LoadedFileIndex, 1);
    QVERIFY(qor::ImageChanged());
    // The short write must not reach the file: it keeps the bytes it had, not a cut-off image.
    QCOMPARE(f.fileBytes("SAVES/BBB.SGM"), before);
}

void TestQorChooseFile::saveAndExit() {
    ShellFixture f;
    Qor_choose_file* w = chooserWithChanges(f, 1);
    QPointer<Qor_choose_file> alive(w);
    // Differs from the fixture's "*.sgm", so the FileSpec checked below has to come from the box.
    w->Text1->setText("*.SG?");
    ScriptedAnswers none;
    QTest::mouseClick(w->SaveExit, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!alive);
    QCOMPARE(f.fileBytes("SAVES/BBB.SGM"), qor::SavedGameImage);
    QVERIFY(!qor::SavedGameFileOpen());
    QCOMPARE(qor::ReadSetting("FileSpec", "none"), QStringLiteral("*.SG?"));
    // Numbers are stored with a blank in front: state 0 as " 0", and state 2 as " 2" in
    // exitStoresTheWindowState().
    QCOMPARE(qor::ReadSetting("WindowState", "none"), QStringLiteral(" 0"));
}

// The write fails: its message is the only one, and the program stays with
// the changes so that the save can be tried again.
void TestQorChooseFile::saveAndExitFailsStays() {
    ShellFixture f;
    Qor_choose_file* w = chooserWithChanges(f, 1);
    {
        FaultyDisk disk(FaultyDisk::Fault::ShortWrite);
        ScriptedAnswers boxes;
        boxes.expect("Error saving changes to SAVE GAME file", 16);
        QTest::mouseClick(w->SaveExit, Qt::LeftButton);
    }
    QCOMPARE(ShellFixture::openWindow<Qor_choose_file>(), w);
    QVERIFY(qor::ImageChanged());
    // A failed save stops the exit before the settings are stored.
    QCOMPARE(qor::ReadSetting("FileSpec", "none"), QStringLiteral("none"));
    QVERIFY(!platform::endProgramCalled());
    ScriptedAnswers none;
    // The fault is gone with its block, and the same button in the same window now finishes the
    // save.
    QTest::mouseClick(w->SaveExit, Qt::LeftButton);
    QCOMPARE(f.fileBytes("SAVES/BBB.SGM"), qor::SavedGameImage);
}

// Save, Save & Exit and Yes at the close box's question, after the saved
// game changed on disk since its load: the file at its path gets the whole
// image, or on failure keeps its old bytes while the program keeps the
// changes and the way to save them. Where another program wrote other bytes
// there, each of the three asks first; No writes nothing, leaves nothing
// and keeps the window, its changes and its Save buttons.
void TestQorChooseFile::saveAfterTheFileChanged_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("answer");  // to the question of a file changed by another program; 0: not asked
    QTest::addColumn<bool>("saved");
    const int yes = int(platform::Answer::Yes);
    const int no = int(platform::Answer::No);
    // Three ways by seven changes give 21 rows. The columns answer and saved together fix the
    // boxes: 0 with saved means none about the file, 0 without saved means the error message, and
    // an answer means the question.
    for (const char* way : {"Save", "Save & Exit", "close box"}) {
        QTest::addRow("%s, unchanged", way) << way << "unchanged" << 0 << true;
        QTest::addRow("%s, replaced by another copy, Yes", way) << way << "replaced by another copy" << yes << true;
        QTest::addRow("%s, replaced by another copy, No", way) << way << "replaced by another copy" << no << false;
        // New file, old content: the comparison goes by bytes, so no question comes.
        QTest::addRow("%s, replaced by the same bytes", way) << way << "replaced by the same bytes" << 0 << true;
        // A missing file is written anew without asking, as there are no other bytes to lose.
        QTest::addRow("%s, deleted", way) << way << "deleted" << 0 << true;
        QTest::addRow("%s, made read-only", way) << way << "made read-only" << 0 << false;
        QTest::addRow("%s, folder gone", way) << way << "folder gone" << 0 << false;
    }
}

void TestQorChooseFile::saveAfterTheFileChanged() {
    QFETCH(QString, way);
    QFETCH(QString, change);
    QFETCH(int, answer);
    QFETCH(bool, saved);
    ShellFixture f;
    Qor_choose_file* w = chooserWithChanges(f, 1);
    QPointer<Qor_choose_file> alive(w);
    const QString folder = f.drives().folderOf('C') + "/SAVES";
    const QString file = folder + "/BBB.SGM";
    if (change == "replaced by another copy") {
        SavedGameBuilder other(6000, 6);
        other.setName(0, "OTHER");
        QVERIFY(QFile::remove(file) && other.writeFile(file));
    } else if (change == "replaced by the same bytes") {
        const QByteArray loaded = f.fileBytes("SAVES/BBB.SGM");
        QVERIFY(QFile::remove(file));
        QFile copy(file);
        QVERIFY(copy.open(QIODevice::WriteOnly) && copy.write(loaded) == loaded.size());
    } else if (change == "deleted") {
        QVERIFY(QFile::remove(file));
    } else if (change == "made read-only") {
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner | QFileDevice::ReadGroup));
    } else if (change == "folder gone") {
        QVERIFY(QDir(folder).removeRecursively());
    }
    // Taken after the change and before the save, so that a difference found later is the save's
    // own work.
    const FolderContents before = folderContents(f.drives().folderOf('C'));
    const QByteArray edited = qor::SavedGameImage;

    {
        ScriptedAnswers boxes;
        // The order matters: the close box asks about the changes first, and its Yes starts the
        // save, which may then ask about the other program's bytes.
        if (way == "close box")
            boxes.expect("Do you wish to save your current changes first?", 52, platform::Answer::Yes);
        if (answer) boxes.expect(qor::ChangedByAnotherProgramQuestion(), 52, platform::Answer(answer));
        // The error message belongs to the rows that fail without a question. After No the user
        // knows that nothing was written, and no further box comes.
        if (!saved && !answer) boxes.expect("Error saving changes to SAVE GAME file", 16);
        if (way == "Save")
            QTest::mouseClick(w->Save, Qt::LeftButton);
        else if (way == "Save & Exit")
            QTest::mouseClick(w->SaveExit, Qt::LeftButton);
        else
            w->close();
        QVERIFY(boxes.allShown());
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(qor::SavedGameImage, edited);
    if (saved) {
        // The whole drive is compared, not just the file: a temporary file left behind by the save
        // would show up as an extra entry.
        FolderContents expected = before;
        expected["SAVES/BBB.SGM"] = edited;
        QCOMPARE(folderContents(f.drives().folderOf('C')), expected);
        QVERIFY(!qor::ImageChanged());
        if (way == "Save") {
            QVERIFY(!w->Save->isEnabled());
            QVERIFY(!w->SaveExit->isEnabled());
        } else {
            // The two exits end differently: the close box calls endProgram(), while Save & Exit
            // deletes the chooser.
            QVERIFY(way == "close box" ? platform::endProgramCalled() : !alive);
        }
        if (way == "Save & Exit") QCOMPARE(qor::ReadSetting("FileSpec", "none"), QStringLiteral("*.sgm"));
        return;
    }
    // Nothing written, nothing stored, nothing ended: the chooser stays with
    // the changes and its Save buttons, to try again.
    QCOMPARE(folderContents(f.drives().folderOf('C')), before);
    QVERIFY(qor::ImageChanged());
    // alive is checked ahead of w, which would be a dangling pointer had the window been deleted.
    QVERIFY(alive && w->isVisible());
    QVERIFY(w->Save->isEnabled());
    QVERIFY(w->SaveExit->isEnabled());
    QVERIFY(!platform::endProgramCalled());
    QCOMPARE(qor::ReadSetting("FileSpec", "none"), QStringLiteral("none"));
}

void TestQorChooseFile::patternBox_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("files");
    QTest::newRow("upper case finds lower case") << "*.SGM" << QStringList{"AAA.SGM", "BBB.SGM", "ccc.sgm", "DDD.SGM"};
    QTest::newRow("text files") << "*.txt" << QStringList{"notes.txt"};
    QTest::newRow("one name") << "bbb.sgm" << QStringList{"BBB.SGM"};
    // A semicolon separates patterns, and a file is listed when it fits one of them: ccc.sgm by
    // the first, notes.txt by the second, with case ignored.
    QTest::newRow("two patterns") << "c*;*.TXT" << QStringList{"ccc.sgm", "notes.txt"};
    QTest::newRow("question mark") << "?DD.*" << QStringList{"DDD.SGM"};
    // An empty box typed by the user means no limit. An empty pattern found in the settings is
    // treated otherwise, see emptyStoredPattern().
    QTest::newRow("empty lists all") << "" << QStringList{"AAA.SGM", "BBB.SGM", "ccc.sgm", "DDD.SGM", "notes.txt"};
}

void TestQorChooseFile::patternBox() {
    QFETCH(QString, typed);
    QFETCH(QStringList, files);
    ShellFixture f;
    addGames(f);
    Qor_choose_file* w = openChooser();
    w->Text1->selectAll();
    // Emptied by key and then typed letter by letter, as a user does, so the box passes through
    // half-finished patterns on the way. The row with nothing to type ends with this Delete.
    QTest::keyClick(w->Text1, Qt::Key_Delete);
    QTest::keyClicks(w->Text1, typed);
    QCOMPARE(listed(w->File1), files);
    QCOMPARE(qor::FilePattern, typed);
}

void TestQorChooseFile::patternWithAPath() {
    ShellFixture f;
    addGames(f);
    Qor_choose_file* w = openChooser();
    w->Text1->setCursorPosition(0);
    ScriptedAnswers boxes;
    boxes.expect(
        "Please use the Drive and Directory controls (on the left-hand side of the screen) to navigate to "
        "your saved game files.  This control is only for limiting or selecting the actual file name "
        "and/or extension.",
        64);
    QTest::keyClick(w->Text1, Qt::Key_Backslash);
    QVERIFY(boxes.allShown());
    // The backslash does not stay in the text, so pattern and list keep their values.
    QCOMPARE(w->Text1->text(), QStringLiteral("*.sgm"));
    QCOMPARE(qor::FilePattern, QStringLiteral("*.sgm"));
    QCOMPARE(listed(w->File1).size(), 4);
}

void TestQorChooseFile::emptyStoredPattern() {
    ShellFixture f;
    addGames(f);
    qor::FilePattern.clear();
    Qor_choose_file* w = openChooser();
    // The box shows the stored empty text while the list falls back to "*.sgm".
    QCOMPARE(w->Text1->text(), QString());
    QCOMPARE(w->File1->pattern(), QStringLiteral("*.sgm"));
    QCOMPARE(listed(w->File1).size(), 4);
}

void TestQorChooseFile::directories() {
    ShellFixture f;
    addGames(f);
    Qor_choose_file* w = openChooser();
    doubleClickItem(w->Dir1, 2);  // OLD
    QCOMPARE(w->Dir1->path(), QStringLiteral("C:\\SAVES\\OLD"));
    QCOMPARE(platform::drives::currentDirectory(), QStringLiteral("C:\\SAVES\\OLD"));
    QCOMPARE(listed(w->File1), QStringList{"EEE.SGM"});
    w->Dir1->setFocus(Qt::TabFocusReason);
    w->Dir1->setCurrentRow(1);  // ".."
    QTest::keyClick(w->Dir1, Qt::Key_Return);
    QCOMPARE(platform::drives::currentDirectory(), QStringLiteral("C:\\SAVES"));
    QCOMPARE(listed(w->File1).size(), 4);
    // Up to the root, which has no "..".
    QTest::keyClick(w->Dir1, Qt::Key_Backspace);
    QCOMPARE(w->Dir1->path(), QStringLiteral("C:\\"));
    QCOMPARE(listed(w->Dir1), (QStringList{"c:\\", "SAVES"}));
    // Exit stores where the user went.
    ScriptedAnswers none;
    QTest::mouseClick(w->Quit, Qt::LeftButton);
    QCOMPARE(qor::ReadSetting("SavedGameDir", "none"), QStringLiteral("C:\\"));
}

void TestQorChooseFile::drives() {
    ShellFixture f;
    addGames(f);
    Qor_choose_file* w = openChooser();
    QCOMPARE(w->Drive1->count(), 3);
    {
        ScriptedAnswers boxes;
        boxes.expect("Drive not ready or available", 48);
        w->Drive1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(w->Drive1, Qt::Key_Down);  // d:
    }
    // The drive box stays on d: while folder, files and current drive remain with C. That leaves
    // the next Down to go on to e:.
    QCOMPARE(w->Drive1->drive(), QStringLiteral("d:"));
    QCOMPARE(w->Dir1->path(), QStringLiteral("C:\\SAVES"));
    QCOMPARE(listed(w->File1).size(), 4);
    QCOMPARE(platform::drives::currentDrive(), QChar('C'));
    ScriptedAnswers none;
    QTest::keyClick(w->Drive1, Qt::Key_Down);  // e:
    QCOMPARE(platform::drives::currentDrive(), QChar('E'));
    QCOMPARE(w->Dir1->path(), QStringLiteral("E:\\"));
    QCOMPARE(listed(w->File1), QStringList{"GAME.SGM"});
    // Back on C, its own current directory is kept.
    {
        ScriptedAnswers boxes;
        boxes.expect("Drive not ready or available", 48);  // passing d: on the way
        QTest::keyClick(w->Drive1, Qt::Key_Up);
    }
    QTest::keyClick(w->Drive1, Qt::Key_Up);
    QCOMPARE(platform::drives::currentDrive(), QChar('C'));
    // Each drive keeps its own current directory: C comes back in C:\SAVES, where it was before
    // the visit to E.
    QCOMPARE(w->Dir1->path(), QStringLiteral("C:\\SAVES"));
}

// The current folder cannot be listed when the window opens (its link now
// leads nowhere, or it was deleted): the user is told, and the lists show the
// nearest folder above it that is still there.
void TestQorChooseFile::folderGoneSinceItWasEntered_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("link target deleted") << "dangling";
    QTest::newRow("link made a loop") << "loop";
    QTest::newRow("folder deleted") << "deleted";
}

void TestQorChooseFile::folderGoneSinceItWasEntered() {
    QFETCH(QString, how);
    if (how != "deleted") {
#if defined(Q_OS_WIN)
        QSKIP("QFile::link makes a shortcut on Windows, not a symbolic link");
#endif
    }
    ShellFixture f;
    addGames(f);
    const QString c = f.drives().folderOf('C');
    // In the row "deleted" the folder entered is INNER, and its parent REAL goes with it, so the
    // search for a folder still there has to climb two levels to C:\SAVES.
    QVERIFY(!f.drives().makeFolder("C:\\SAVES\\REAL\\INNER").isEmpty());
    QVERIFY(QFile::link(c + "/SAVES/REAL", c + "/SAVES/LINKED"));
    const QString entered = how == "deleted" ? "C:\\SAVES\\REAL\\INNER" : "C:\\SAVES\\LINKED";
    QVERIFY(platform::drives::changeDirectory(entered));
    if (how == "loop") {
        QVERIFY(QFile::remove(c + "/SAVES/LINKED"));
        // LINKED now leads to LINKED2 and that back to LINKED, so following the link never reaches
        // a folder.
        QVERIFY(QFile::link(c + "/SAVES/LINKED2", c + "/SAVES/LINKED"));
        QVERIFY(QFile::link(c + "/SAVES/LINKED", c + "/SAVES/LINKED2"));
    } else {
        // One removal serves two rows: it deletes INNER itself and leaves LINKED pointing at
        // nothing.
        QVERIFY(QDir(c + "/SAVES/REAL").removeRecursively());
    }
    // Scripted before the window opens, because the message comes during opening.
    ScriptedAnswers boxes;
    boxes.expect("Drive not ready or available", 48);
    Qor_choose_file* w = openChooser();
    QVERIFY(boxes.allShown());
    QCOMPARE(w->Dir1->path(), QStringLiteral("C:\\SAVES"));
    QCOMPARE(platform::drives::currentDirectory(), QStringLiteral("C:\\SAVES"));
    QCOMPARE(listed(w->File1).size(), 4);
}

void TestQorChooseFile::closeBoxAsks() {
    ShellFixture f;
    Qor_choose_file* w = chooserWithChanges(f, 1);
    ScriptedAnswers boxes;
    boxes.expect("Do you wish to save your current changes first?", 52, platform::Answer::Yes);
    w->close();
    QVERIFY(platform::endProgramCalled());
    QCOMPARE(f.fileBytes("SAVES/BBB.SGM"), qor::SavedGameImage);
    // The close box saves the game and ends but stores no settings; that belongs to Exit and Save
    // & Exit.
    QCOMPARE(qor::ReadSetting("SavedGameDir", "none"), QStringLiteral("none"));
}

// The folder changed on disk since the load: the remembered position is
// not in the list, and nothing is selected.
void TestQorChooseFile::rememberedPositionGone() {
    ShellFixture f;
    addGames(f);
    loadAndReturn(3, 2);
    ShellFixture::closeAll();
    QVERIFY(QFile::remove(f.drives().folderOf('C') + "/SAVES/AAA.SGM"));
    QVERIFY(QFile::remove(f.drives().folderOf('C') + "/SAVES/BBB.SGM"));
    Qor_choose_file* w = openChooser();
    QCOMPARE(listed(w->File1).size(), 2);
    QCOMPARE(w->File1->fileName(), QString());
    // Two files are left as rows 0 and 1, so position 3 selects nothing, yet the index itself is
    // not reset.
    QCOMPARE(qor::LoadedFileIndex, 3);
}

void TestQorChooseFile::exitStoresTheWindowState() {
    ShellFixture f;
    addGames(f);
    qor::SharedWindowState = 2;
    Qor_choose_file* w = openChooser();
    QCOMPARE(w->windowStateNumber(), 2);
    ScriptedAnswers none;
    QTest::mouseClick(w->Quit, Qt::LeftButton);
    QCOMPARE(qor::ReadSetting("WindowState", "none"), QStringLiteral(" 2"));
    qor::SharedWindowState = 0;
}

// Exit and Save & Exit when the settings cannot be stored: one message, and
// the program ends all the same; a saved game is saved first. Permission
// bits do not stop root, so the read-only rows skip under root.
void TestQorChooseFile::settingsThatCannotBeStored_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("saveAndExit");
    QTest::newRow("settings file is a folder, Exit") << "file is a folder" << false;
    QTest::newRow("settings file is a folder, Save & Exit") << "file is a folder" << true;
    QTest::newRow("its folder is a file, Exit") << "folder is a file" << false;
    QTest::newRow("read-only file, Exit") << "read-only file" << false;
    QTest::newRow("read-only folder, Save & Exit") << "read-only folder" << true;
}

void TestQorChooseFile::settingsThatCannotBeStored() {
    QFETCH(QString, how);
    QFETCH(bool, saveAndExit);
    if (how.startsWith("read-only") && geteuid() == 0)
        QSKIP("running as root: permission bits do not stop root's writes");
    ShellFixture f;
    // The comma expression runs addGames() first and yields the chooser. Exit is tested without
    // changes, so no save question comes before the settings message.
    Qor_choose_file* w = saveAndExit ? chooserWithChanges(f, 1) : (addGames(f), openChooser());
    QPointer<Qor_choose_file> alive(w);
    QTemporaryDir other;
    // The store moves after the chooser is open, so the window opened with ordinary settings and
    // only the storing at exit meets the obstacle.
    platform::setStoreFolder(other.path());
    const QString file = platform::storeFile();
    const QString folder = QFileInfo(file).absolutePath();
    // The content differs from what an exit would write, so unchanged bytes prove nothing was
    // stored.
    const QByteArray before("[Startup]\nFileSpec=*.old\n");
    if (how == "file is a folder") {
        // A folder is made at the very path of the settings file. In the next case a file takes
        // the place of the folder.
        QVERIFY(QDir().mkpath(file));
    } else if (how == "folder is a file") {
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else {
        QVERIFY(QDir().mkpath(folder));
        QFile settings(file);
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(before);
        settings.close();
        if (how == "read-only file")
            QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));
        else
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
    }
    const QString message = Qor_choose_file::SettingsNotStoredMessage();
    // The message has to name the file, in the platform's spelling of paths, so the user can find
    // it.
    QVERIFY(message.contains(QDir::toNativeSeparators(file)));
    {
        ScriptedAnswers boxes;
        boxes.expect(message, 48);
        QTest::mouseClick(saveAndExit ? w->SaveExit : w->Quit, Qt::LeftButton);
        QVERIFY(boxes.allShown());
    }
    if (how.startsWith("read-only")) {
        QFile settings(file);
        QVERIFY(settings.open(QIODevice::ReadOnly));
        QCOMPARE(settings.readAll(), before);
    }
    // Write permission comes back before the temporary folder is removed at the end of the test,
    // since deleting an entry needs it on the folder.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!alive);
    QCOMPARE(ShellFixture::openWindowCount(), 0);
    // The game is written before the settings are tried, so their failure does not cost the user
    // the saved changes.
    if (saveAndExit) QCOMPARE(f.fileBytes("SAVES/BBB.SGM"), qor::SavedGameImage);
}

// A line of the settings file that cannot be read is no failure to store.
void TestQorChooseFile::malformedSettingsLineIsNoFailure() {
    ShellFixture f;
    addGames(f);
    Qor_choose_file* w = openChooser();
    const QString file = platform::storeFile();
    QVERIFY(QDir().mkpath(QFileInfo(file).absolutePath()));
    QFile settings(file);
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // A line without an equals sign stands before the old FileSpec: storing has to get past it and
    // still replace the value behind it.
    settings.write("[Startup]\nGarbage line without equals\nFileSpec=*.old\n");
    settings.close();
    w->Text1->setText("*.SG?");
    ScriptedAnswers none;
    QTest::mouseClick(w->Quit, Qt::LeftButton);
    QCOMPARE(ShellFixture::openWindowCount(), 0);
    QCOMPARE(qor::ReadSetting("FileSpec", "none"), QStringLiteral("*.SG?"));
    QCOMPARE(qor::ReadSetting("SavedGameDir", "none"), QStringLiteral("C:\\SAVES"));
}

QTEST_MAIN(TestQorChooseFile)
#include "tst_qor_choose_file.moc"

// The settings dialog in a real window, opened from the file chooser: its
// load from the settings, Done for every option, the amount box's checks,
// the game directory over temporary drives, the tabs, the centring, and the
// ways it closes.
#include <QApplication>
#include <QFrame>
#include <QPlainTextEdit>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "forms/gui/window_registry.h"
#include "items/gui/editor_actions.h"
#include "items/gui/editor_world.h"
#include "items/gui/qor_item.h"
#include "platform/gui/controls/tree_view.h"
#include "platform/gui/controls/sorted_list.h"
#include "forms/gui/qor_form.h"
#include "platform/end_program.h"
#include "platform/gui/controls/option_button.h"
#include "platform/gui/screen_metrics.h"
#include "platform/gui/controls/tab_strip.h"
#include "saved_game/check_number.h"
#include "saved_game/saved_game_image.h"
#include "settings/settings_values.h"
#include "shell/gui/settings_text_box.h"
#include "shell/gui/qor_choose_file.h"
#include "shell/gui/qor_settings.h"
#include "shell_fixture.h"
#include "support/saved_game_builder.h"
#include "support/scripted_answers.h"

namespace {

const QString kPathRefused = QStringLiteral("Unable to locate Wizardry(r) files there - path will not be changed");

bool makeActive(QWidget* w) {
    if (!QTest::qWaitForWindowExposed(w)) return false;
    w->activateWindow();
    return QTest::qWaitForWindowActive(w);
}

Qor_choose_file* openChooser() {
    auto* w = static_cast<Qor_choose_file*>(qor::OpenWindow(qor::Window::FileChooser));
    if (!makeActive(w)) QTest::qFail("the file chooser did not become active", __FILE__, __LINE__);
    return w;
}

// The file chooser with the dialog opened over it by its Settings button.
Qor_settings* openDialog(Qor_choose_file** chooserOut = nullptr) {
    Qor_choose_file* chooser = openChooser();
    if (chooserOut) *chooserOut = chooser;
    QTest::mouseClick(chooser->Settings, Qt::LeftButton);
    auto* dialog = ShellFixture::openWindow<Qor_settings>();
    if (!dialog)
        QTest::qFail("the Settings button opened no settings dialog", __FILE__, __LINE__);
    else if (!makeActive(dialog))
        QTest::qFail("the settings dialog did not become active", __FILE__, __LINE__);
    return dialog;
}

void clickTab(Qor_settings* d, int index) {
    QTabBar* bar = d->ts_Settings->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index - 1).center());
}

void typeInto(qor::SettingsTextBox* box, const QString& text) {
    box->selectAll();
    QTest::keyClicks(box, text);
}

// Whether a frame lies above the other four and the tab strip.
bool inFront(Qor_settings* d, QFrame* frame) {
    const QObjectList order = d->children();
    const int at = order.indexOf(frame);
    for (QWidget* other :
         {static_cast<QWidget*>(d->ts_Settings), static_cast<QWidget*>(d->Frame1), static_cast<QWidget*>(d->Frame2),
          static_cast<QWidget*>(d->Frame3), static_cast<QWidget*>(d->Frame4), static_cast<QWidget*>(d->Frame5)})
        if (other != frame && order.indexOf(other) > at) return false;
    return true;
}

// Whether a widget lies below the five frames.
bool atTheBack(Qor_settings* d, QWidget* widget) {
    const QObjectList order = d->children();
    for (QWidget* frame : {d->Frame1, d->Frame2, d->Frame3, d->Frame4, d->Frame5})
        if (order.indexOf(frame) < order.indexOf(widget)) return false;
    return true;
}

QFrame* frameOf(Qor_settings* d, int tab) {
    QFrame* frames[] = {d->Frame1, d->Frame2, d->Frame3, d->Frame4, d->Frame5};
    return frames[tab - 1];
}

int enabledFrames(Qor_settings* d) {
    int n = 0;
    for (int t = 1; t <= 5; ++t) n += frameOf(d, t)->isEnabled() ? 1 : 0;
    return n;
}

// Clicks the item editor's Settings button and runs `inside` on the dialog
// while the editor waits for it. The wait ends however the script goes, so
// that a failing script does not hang the test.
void whileEditorWaits(Qor_item* editor, const std::function<void(Qor_settings*)>& inside) {
    QTimer::singleShot(0, editor, [editor, inside] {
        Qor_settings* d = ShellFixture::openWindow<Qor_settings>();
        if (d && makeActive(d))
            inside(d);
        else
            QTest::qFail("no active settings dialog over the item editor", __FILE__, __LINE__);
        if (Qor_settings* left = ShellFixture::openWindow<Qor_settings>()) left->close();
        editor->setEnabled(true);
    });
    QTest::mouseClick(editor->Settings(), Qt::LeftButton);
}

}  // namespace

class TestQorSettings : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() {
        ShellFixture::closeAll();
        platform::setScreenMetricsForTests(0, 0, 0, 0);
    }
    void looksAsDesigned();
    void loadsTheQuantity_data();
    void loadsTheQuantity();
    void doneCopiesTheQuantity_data();
    void doneCopiesTheQuantity();
    void doneCopiesEachFlag_data();
    void doneCopiesEachFlag();
    void accessKeysOfTheFrameInFront_data();
    void accessKeysOfTheFrameInFront();
    void amountChecks_data();
    void amountChecks();
    void doneChecksAnAmountItsBoxNeverHad_data();
    void doneChecksAnAmountItsBoxNeverHad();
    void refusedAmountFallsBackToTheLoadedOne_data();
    void refusedAmountFallsBackToTheLoadedOne();
    void amountAgainAfterAccepted();
    void anotherOptionAfterARefusedAmount();
    void gameDirectory_data();
    void gameDirectory();
    void pathAppliedBeforeAPressedDone();
    void pathTabFocusesThePath();
    void eachTabOneFrame();
    void centredOnPaint_data();
    void centredOnPaint();
    void openerDisabledUntilDone();
    void windowManagerCloseCopiesNothing();
    void minimizedComesBack();
    void leavingStoresOnlyOnExit_data();
    void leavingStoresOnlyOnExit();
    void itemEditorRedrawsAfterDone_data();
    void itemEditorRedrawsAfterDone();
    void itemEditorAfterWindowManagerClose();
    void portraitSourceChangeTellsAgain_data();
    void portraitSourceChangeTellsAgain();
};

void TestQorSettings::looksAsDesigned() {
    ShellFixture f;
    f.apply();
    ScriptedAnswers none;
    Qor_settings* d = openDialog();
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QStringLiteral("Change Settings"));
    const Qt::WindowFlags flags = d->windowFlags();
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QCOMPARE(d->minimumSize(), d->maximumSize());

    QStringList tabs;
    for (int t = 1; t <= d->ts_Settings->tabCount(); ++t) tabs << d->ts_Settings->tabCaption(t);
    QCOMPARE(tabs, QStringList({"Quantity", "Equipped", "Portraits", "Item List", "Path"}));
    QCOMPARE(d->Text1->toPlainText(), QStringLiteral("When selecting Items with a 'Quantity'  (i.e. Arrows, \n"
                                                     "Potions) or 'Number of Charges' (i.e. Ankhs, Magical \n"
                                                     "Weapons), which would you prefer - \n"));
    QCOMPARE(d->Portraits_text->text(),
             QStringLiteral("When changing items that you already have equipped, which would you prefer - "));
    QCOMPARE(d->Label1->text(), QStringLiteral("When displaying character portraits, which would you prefer - "));
    QCOMPARE(d->Label2->text(), QStringLiteral("When viewing the Item List, which order would you prefer - "));
    QCOMPARE(d->Label3->text(), QStringLiteral("Enter the path to your Wizardry(r) directory:"));
    const QStringList options = {d->Option1[0]->text(), d->Option1[1]->text(), d->Option1[2]->text(),
                                 d->Option2[0]->text(), d->Option2[1]->text(), d->Option3[0]->text(),
                                 d->Option3[1]->text(), d->Option4[0]->text(), d->Option4[1]->text()};
    QCOMPARE(options,
             QStringList({"&250", "&Unlimited", "Enter &Amount :", "&Keep New Item Equipped", "&Un-Equip New Item",
                          "By &Profession (default)", "By &Selected Picture (in Wizardry)", "&Sorted alphabetically",
                          "&Grouped by like Items"}));
    QCOMPARE(d->Setting_change->text(), QStringLiteral("&Done"));

    // Five frames at one place, the Quantity frame in front and the only one enabled.
    for (int t = 2; t <= 5; ++t) QCOMPARE(frameOf(d, t)->geometry(), d->Frame1->geometry());
    QCOMPARE(d->ts_Settings->selectedIndex(), 1);
    QVERIFY(inFront(d, d->Frame1));
    QCOMPARE(enabledFrames(d), 1);
    QVERIFY(d->Frame1->isEnabled());
    // Each frame's options are a group of their own.
    const bool others[] = {d->Option1[0]->value(), d->Option3[0]->value(), d->Option4[0]->value()};
    d->Option2[qor::KeepEquipped ? 1 : 0]->select();
    QCOMPARE(d->Option2[0]->value(), !qor::KeepEquipped);
    QCOMPARE(d->Option1[0]->value(), others[0]);
    QCOMPARE(d->Option3[0]->value(), others[1]);
    QCOMPARE(d->Option4[0]->value(), others[2]);
}

void TestQorSettings::loadsTheQuantity_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("qty");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("unlimited") << "0" << 1 << "0" << false;
    QTest::newRow("250") << "250" << 0 << "250" << false;
    QTest::newRow("amount") << "37" << 2 << "37" << true;
    QTest::newRow("leading blank") << " 37" << 2 << " 37" << true;
    QTest::newRow("letters") << "abc" << 2 << "abc" << true;
}

// The stored text is compared exactly; what is not "0" or "250" is an
// amount, shown as it is and checked only when the box is left.
void TestQorSettings::loadsTheQuantity() {
    QFETCH(QString, stored);
    QFETCH(int, option);
    QFETCH(QString, qty);
    QFETCH(bool, enabled);
    ShellFixture f;
    f.apply();
    qor::NewItemQuantity = stored;
    ScriptedAnswers none;
    Qor_settings* d = openDialog();
    QVERIFY(d);
    for (int i = 0; i < 3; ++i) QCOMPARE(d->Option1[i]->value(), i == option);
    QCOMPARE(d->Qty->text(), qty);
    QCOMPARE(d->Qty->isEnabled(), enabled);
    QCOMPARE(d->Qty->hasFocus(), enabled);
    if (enabled) QCOMPARE(d->Qty->selectedText(), qty);
    QCOMPARE(qor::NewItemQuantity, stored);
}

void TestQorSettings::doneCopiesTheQuantity_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("result");
    // clang-format off
    QTest::newRow("250 chosen") << "37" << 0 << "" << "250";
    QTest::newRow("unlimited whatever the box shows") << "37" << 1 << "" << "0";
    QTest::newRow("amount typed") << "250" << 2 << "100" << "100";
    QTest::newRow("amount kept") << "37" << 2 << "" << "37";
    // clang-format on
}

void TestQorSettings::doneCopiesTheQuantity() {
    QFETCH(QString, stored);
    QFETCH(int, option);
    QFETCH(QString, typed);
    QFETCH(QString, result);
    ShellFixture f;
    f.apply();
    qor::NewItemQuantity = stored;
    ScriptedAnswers none;
    Qor_settings* d = openDialog();
    QVERIFY(d);
    if (!d->Option1[option]->value()) QTest::mouseClick(d->Option1[option], Qt::LeftButton);
    if (!typed.isEmpty()) {
        QVERIFY(d->Qty->hasFocus());
        typeInto(d->Qty, typed);
    }
    QPointer<Qor_settings> guard(d);
    QTest::mouseClick(d->Setting_change, Qt::LeftButton);
    QVERIFY(!ShellFixture::openWindow<Qor_settings>());
    QCOMPARE(qor::NewItemQuantity, result);
}

void TestQorSettings::doneCopiesEachFlag_data() {
    QTest::addColumn<int>("group");
    QTest::addColumn<bool>("stored");
    QTest::addColumn<int>("chosen");
    for (int group = 2; group <= 4; ++group) {
        for (bool stored : {true, false}) {
            const int chosen = stored ? 1 : 0;
            QTest::addRow("Option%d %s to option %d", group, stored ? "true" : "false", chosen)
                << group << stored << chosen;
        }
    }
}

// Each group loads from its flag, and Done sets the flag exactly when
// option 0 is the selected one; the other two flags keep their values.
void TestQorSettings::doneCopiesEachFlag() {
    QFETCH(int, group);
    QFETCH(bool, stored);
    QFETCH(int, chosen);
    ShellFixture f;
    f.apply();
    bool* flags[] = {&qor::KeepEquipped, &qor::PortraitsByProfession, &qor::SortAlphabetically};
    for (bool* flag : flags) *flag = !stored;
    *flags[group - 2] = stored;
    ScriptedAnswers none;
    Qor_settings* d = openDialog();
    QVERIFY(d);
    platform::OptionButton** options[] = {d->Option2, d->Option3, d->Option4};
    QCOMPARE(options[group - 2][0]->value(), stored);
    clickTab(d, group);
    QVERIFY(frameOf(d, group)->isEnabled());
    QTest::mouseClick(options[group - 2][chosen], Qt::LeftButton);
    QTest::mouseClick(d->Setting_change, Qt::LeftButton);
    QVERIFY(!ShellFixture::openWindow<Qor_settings>());
    for (int g = 2; g <= 4; ++g) QCOMPARE(*flags[g - 2], g == group ? chosen == 0 : !stored);
}

void TestQorSettings::accessKeysOfTheFrameInFront_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<char>("key");
    QTest::addColumn<int>("group");  // 1 to 4: Option1 to Option4
    QTest::addColumn<int>("option");
    // U and S stand in the captions of two frames each.
    QTest::newRow("Quantity, U") << 1 << 'U' << 1 << 1;
    QTest::newRow("Equipped, U") << 2 << 'U' << 2 << 1;
    QTest::newRow("Portraits, S") << 3 << 'S' << 3 << 1;
    QTest::newRow("Item List, S") << 4 << 'S' << 4 << 0;
    QTest::newRow("Item List, G") << 4 << 'G' << 4 << 1;
    QTest::newRow("Portraits, P") << 3 << 'P' << 3 << 0;
    QTest::newRow("Equipped, K") << 2 << 'K' << 2 << 0;
}

// An access key reaches the options of the frame in front only: the other
// frames are disabled, so a letter that two frames share is not ambiguous.
void TestQorSettings::accessKeysOfTheFrameInFront() {
    QFETCH(int, tab);
    QFETCH(char, key);
    QFETCH(int, group);
    QFETCH(int, option);
    ShellFixture f;
    f.apply();
    qor::NewItemQuantity = QStringLiteral("250");
    qor::KeepEquipped = option != 0;
    qor::PortraitsByProfession = option != 0;
    qor::SortAlphabetically = option != 0;
    ScriptedAnswers none;
    Qor_settings* d = openDialog();
    QVERIFY(d);
    if (tab != 1) clickTab(d, tab);
    platform::OptionButton* const* groups[] = {d->Option1, d->Option2, d->Option3, d->Option4};
    QVERIFY(!groups[group - 1][option]->value());
    QTest::keyClick(d->focusWidget(), Qt::Key(Qt::Key_A + (key - 'A')), Qt::AltModifier);
    QVERIFY(groups[group - 1][option]->value());
    // A button's access key clicks it a moment later.
    QTest::keyClick(d->focusWidget(), Qt::Key_D, Qt::AltModifier);
    QTRY_VERIFY(!ShellFixture::openWindow<Qor_settings>());
    const bool chosen = option == 0;
    switch (group) {
    case 1: QCOMPARE(qor::NewItemQuantity, option == 1 ? QStringLiteral("0") : QStringLiteral("250")); break;
    case 2: QCOMPARE(qor::KeepEquipped, chosen); break;
    case 3: QCOMPARE(qor::PortraitsByProfession, chosen); break;
    case 4: QCOMPARE(qor::SortAlphabetically, chosen); break;
    }
}

void TestQorSettings::amountChecks_data() {
    QTest::addColumn<QString>("typed");
    // "enter", "path tab", "done", "double click on done", "press" (a screen
    // reader's) or an access key
    QTest::addColumn<QString>("leave");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("shown");  // the box afterwards
    QTest::addColumn<bool>("accepted");
    // clang-format off
    QTest::newRow("300, Enter") << "300" << "enter" << "The upper limit for this field is 250" << 64 << "37"
                                << false;
    QTest::newRow("0, leaving by a tab") << "0" << "path tab" << "The lower limit for this field is 1" << 64 << "37"
                                         << false;
    QTest::newRow("0, leaving by Done") << "0" << "done" << "The lower limit for this field is 1" << 64 << "37"
                                        << false;
    // The double click's own press is stopped as the first press was: one
    // message, and Done does not act (nor check the box again).
    QTest::newRow("0, a double click on Done") << "0" << "double click on done" << "The lower limit for this field is 1"
                                               << 64 << "37" << false;
    QTest::newRow("0, leaving by Done's access key") << "0" << "alt+d" << "The lower limit for this field is 1" << 64
                                                     << "37" << false;
    QTest::newRow("0, Done pressed by a screen reader") << "0" << "press" << "The lower limit for this field is 1"
                                                        << 64 << "37" << false;
    QTest::newRow("letters, Enter") << "x" << "enter" << "The lower limit for this field is 1" << 64 << "37"
                                    << false;
    QTest::newRow("too large to read") << "1e400" << "enter"
                                       << "I can't handle that number - please try something a little more reasonable"
                                       << 48 << "" << false;
    QTest::newRow("12.7, Enter") << "12.7" << "enter" << "" << 0 << "12" << true;
    QTest::newRow("250, leaving by a tab") << "250" << "path tab" << "" << 0 << "250" << true;
    // clang-format on
}

void TestQorSettings::amountChecks() {
    QFETCH(QString, typed);
    QFETCH(QString, leave);
    QFETCH(QString, message);
    QFETCH(int, style);
    QFETCH(QString, shown);
    QFETCH(bool, accepted);
    ShellFixture f;
    f.apply();
    qor::NewItemQuantity = QStringLiteral("37");
    Qor_settings* d = nullptr;
    {
        ScriptedAnswers none;
        d = openDialog();
    }
    QVERIFY(d && d->Qty->hasFocus());
    QCOMPARE(qor::ValueBeforeEdit, 37.0);
    typeInto(d->Qty, typed);

    // Leaving the box with a refused amount brings the Quantity frame in
    // front of the tab strip and the other frames: put them over it first,
    // so that the step shows. (Enter refuses without leaving the box.)
    if (leave != "enter") {
        d->Frame3->raise();
        d->ts_Settings->raise();
    }

    ScriptedAnswers boxes;
    if (!message.isEmpty()) boxes.expect(message, style);
    if (leave == "enter")
        QTest::keyClick(d->Qty, Qt::Key_Return);
    else if (leave == "path tab")
        clickTab(d, 5);
    else if (leave == "press")
        d->Setting_change->click();
    else if (leave == "alt+d")
        QTest::keyClick(d->Qty, Qt::Key_D, Qt::AltModifier);
    else if (leave == "double click on done") {
        QTest::mouseDClick(d->Setting_change, Qt::LeftButton);
        QTest::mouseRelease(d->Setting_change, Qt::LeftButton);
    } else
        QTest::mouseClick(d->Setting_change, Qt::LeftButton);
    QVERIFY(boxes.allShown());

    QCOMPARE(d->Qty->text(), shown);
    if (!accepted) {
        QVERIFY(ShellFixture::openWindow<Qor_settings>() == d);
        QVERIFY(d->Qty->isEnabled());
        QVERIFY(d->Qty->hasFocus());
        QVERIFY(inFront(d, d->Frame1));
        if (leave != "enter") QVERIFY(atTheBack(d, d->ts_Settings));
        QVERIFY(d->Frame1->isEnabled());
        QCOMPARE(d->ts_Settings->selectedIndex(), 1);
        QVERIFY(d->Option1[2]->value());
        if (leave == "enter") QCOMPARE(d->Qty->selectedText(), shown);
        QCOMPARE(qor::NewItemQuantity, QStringLiteral("37"));
        return;
    }
    QVERIFY(!d->Qty->isEnabled());
    QCOMPARE(d->Qty->focusPolicy(), Qt::ClickFocus);
    if (leave == "enter") {
        QVERIFY(d->Setting_change->hasFocus());
        QTest::keyClick(d->Setting_change, Qt::Key_Space);
        QCOMPARE(qor::NewItemQuantity, shown);
    } else {
        QCOMPARE(d->ts_Settings->selectedIndex(), 5);
        QVERIFY(d->PathtoQor->hasFocus());
    }
}

void TestQorSettings::doneChecksAnAmountItsBoxNeverHad_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("dropped");  // onto the end of the box's text
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("result");  // NewItemQuantity after Done, when accepted
    // clang-format off
    QTest::newRow("stored letters") << "abc" << "" << "The lower limit for this field is 1" << "";
    QTest::newRow("dropped past the limit") << "37" << "0" << "The upper limit for this field is 250" << "";
    QTest::newRow("dropped fraction") << "12" << ".7" << "" << "12";
    QTest::newRow("stored amount") << "37" << "" << "" << "37";
    // clang-format on
}

// The amount's box gets the focus only when the dialog becomes active: Done
// pressed before that (by a screen reader) leaves no box, so Done checks the
// amount itself, an amount as stored or one dropped onto the box. A refused
// one keeps the dialog open with the Quantity frame in front of whatever
// lay over it; an accepted one is stored as the check gave it back.
void TestQorSettings::doneChecksAnAmountItsBoxNeverHad() {
    QFETCH(QString, stored);
    QFETCH(QString, dropped);
    QFETCH(QString, message);
    QFETCH(QString, result);
    ShellFixture f;
    f.apply();
    qor::NewItemQuantity = stored;
    Qor_choose_file* chooser = openChooser();
    QVERIFY(chooser);
    const double valueBefore = qor::ValueBeforeEdit;
    ScriptedAnswers boxes;
    QTest::mouseClick(chooser->Settings, Qt::LeftButton);
    auto* d = ShellFixture::openWindow<Qor_settings>();
    QVERIFY(d);
    // Not active yet: the amount option gave the box no focus to lose.
    QVERIFY(!d->isActiveWindow());
    QVERIFY(d->Option1[2]->value());
    QVERIFY(d->Qty->isEnabled());
    QVERIFY(QApplication::focusWidget() != d->Qty);
    if (!dropped.isEmpty()) {
        QMimeData text;
        text.setText(dropped);
        const QPoint end(d->Qty->width() - 2, d->Qty->height() / 2);
        QDragEnterEvent enter(end, Qt::CopyAction, &text, Qt::LeftButton, {});
        QApplication::sendEvent(d->Qty, &enter);
        QDragMoveEvent move(end, Qt::CopyAction, &text, Qt::LeftButton, {});
        QApplication::sendEvent(d->Qty, &move);
        QDropEvent drop(end, Qt::CopyAction, &text, Qt::LeftButton, {});
        QApplication::sendEvent(d->Qty, &drop);
        QCOMPARE(d->Qty->text(), stored + dropped);
    }
    // The GotFocus step never ran.
    QCOMPARE(qor::ValueBeforeEdit, valueBefore);
    // Something over the Quantity frame, so that bringing it to the front shows.
    d->ts_Settings->raise();

    if (!message.isEmpty()) boxes.expect(message, 64);
    QPointer<Qor_settings> dialog(d);
    d->Setting_change->click();
    QVERIFY(boxes.allShown());
    if (!message.isEmpty()) {
        QCOMPARE(ShellFixture::openWindow<Qor_settings>(), d);
        QCOMPARE(qor::NewItemQuantity, stored);
        QVERIFY(inFront(d, d->Frame1));
        QVERIFY(atTheBack(d, d->ts_Settings));
        QVERIFY(d->Qty->isEnabled());
        QVERIFY(!chooser->isEnabled());
        // Once active, the box has the focus back, and an amount it takes
        // goes through Done.
        QVERIFY(makeActive(d));
        QTRY_VERIFY(d->Qty->hasFocus());
        typeInto(d->Qty, "40");
        QTest::mouseClick(d->Setting_change, Qt::LeftButton);
        result = QStringLiteral("40");
    }
    QTRY_VERIFY(dialog.isNull() || !dialog->isVisible());
    QCOMPARE(qor::NewItemQuantity, result);
    QVERIFY(chooser->isEnabled());
}

void TestQorSettings::refusedAmountFallsBackToTheLoadedOne_data() {
    QTest::addColumn<bool>("activeAtLoad");
    QTest::newRow("activated after its load") << false;
    QTest::newRow("active already at its load") << true;
}

// The amount option takes the focus before the stored amount is put into
// the box. Whether the focus arrives then (the dialog is active already) or
// with the activation, the value before the edit is the amount shown, not
// the box's design text "1".
void TestQorSettings::refusedAmountFallsBackToTheLoadedOne() {
    QFETCH(bool, activeAtLoad);
    ShellFixture f;
    f.apply();
    qor::NewItemQuantity = QStringLiteral("37");
    Qor_settings* d = nullptr;
    {
        ScriptedAnswers none;
        if (activeAtLoad) {
            d = new Qor_settings;
            d->show();
            QVERIFY(makeActive(d));
            d->Form_Load();
        } else {
            d = openDialog();
        }
    }
    QVERIFY(d && d->Qty->hasFocus());
    QCOMPARE(qor::ValueBeforeEdit, 37.0);
    QCOMPARE(d->Qty->selectedText(), QStringLiteral("37"));
    typeInto(d->Qty, "300");
    ScriptedAnswers boxes;
    boxes.expect("The upper limit for this field is 250", 64);
    QTest::keyClick(d->Qty, Qt::Key_Return);
    QVERIFY(boxes.allShown());
    QCOMPARE(d->Qty->text(), QStringLiteral("37"));
    QCOMPARE(d->Qty->selectedText(), QStringLiteral("37"));
}

// After an accepted amount the box is disabled and out of the tab order;
// choosing the amount option again brings it back with the focus.
void TestQorSettings::amountAgainAfterAccepted() {
    ShellFixture f;
    f.apply();
    qor::NewItemQuantity = QStringLiteral("37");
    ScriptedAnswers none;
    Qor_settings* d = openDialog();
    QVERIFY(d);
    typeInto(d->Qty, "40");
    QTest::keyClick(d->Qty, Qt::Key_Return);
    QVERIFY(!d->Qty->isEnabled());
    QTest::mouseClick(d->Option1[2], Qt::LeftButton);
    QVERIFY(d->Qty->isEnabled());
    QVERIFY(d->Qty->hasFocus());
    QCOMPARE(d->Qty->focusPolicy(), Qt::ClickFocus);
    QCOMPARE(qor::ValueBeforeEdit, 40.0);
    QTest::mouseClick(d->Option1[1], Qt::LeftButton);
    QVERIFY(!d->Qty->isEnabled());
    QCOMPARE(d->Qty->text(), QStringLiteral("40"));
}

// Choosing another quantity option takes the focus from a refused amount:
// the option is chosen as it gets the focus, the amount is checked as the
// box loses it, and the box, disabled now, keeps the value from before the
// edit. Done then takes the option, not the refused text.
void TestQorSettings::anotherOptionAfterARefusedAmount() {
    ShellFixture f;
    f.apply();
    qor::NewItemQuantity = QStringLiteral("37");
    Qor_settings* d = nullptr;
    {
        ScriptedAnswers none;
        d = openDialog();
    }
    QVERIFY(d);
    typeInto(d->Qty, "0");
    {
        ScriptedAnswers boxes;
        boxes.expect("The lower limit for this field is 1", 64);
        QTest::keyClick(d->Qty, Qt::Key_2, Qt::AltModifier);
    }
    QVERIFY(d->Option1[0]->value());
    QVERIFY(!d->Qty->isEnabled());
    QCOMPARE(d->Qty->text(), QStringLiteral("37"));
    ScriptedAnswers none;
    QTest::mouseClick(d->Setting_change, Qt::LeftButton);
    QVERIFY(!ShellFixture::openWindow<Qor_settings>());
    QCOMPARE(qor::NewItemQuantity, QStringLiteral("250"));
}

void TestQorSettings::gameDirectory_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("boxAfter");
    QTest::addColumn<QString>("gamePath");  // "" for unchanged
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("refused");
    // C: has C:\SAVES (its current directory, holding SCENARIO.DBS),
    // C:\GAMES\WIZGOLD, C:\DSAVANT and C:\BOTH; D: is not ready.
    // clang-format off
    QTest::newRow("drive letter") << "c" << "c:" << "c:" << ".dbs" << false;
    QTest::newRow("drive and colon") << "c:" << "c:" << "c:" << ".dbs" << false;
    QTest::newRow("two letters") << "ab" << "ab:" << "" << "" << true;
    QTest::newRow("gets the backslash") << "c:\\games\\wizgold" << "c:\\games\\wizgold\\" << "c:\\games\\wizgold\\"
                                        << ".gld" << false;
    QTest::newRow("blanks around") << "   c:\\dsavant\\  " << "c:\\dsavant\\" << "c:\\dsavant\\" << ".dbs" << false;
    QTest::newRow("both databases") << "C:\\BOTH\\" << "C:\\BOTH\\" << "C:\\BOTH\\" << ".gld" << false;
    QTest::newRow("no database there") << "c:\\games" << "c:\\games\\" << "" << "" << true;
    QTest::newRow("no such folder") << "c:\\nowhere" << "c:\\nowhere\\" << "" << "" << true;
    QTest::newRow("drive not ready") << "d:\\wizgold" << "d:\\wizgold\\" << "" << "" << true;
    QTest::newRow("empty") << "" << "" << "" << "" << false;
    QTest::newRow("all blank") << "    " << "" << "" << "" << false;
    QTest::newRow("the single blank, untouched") << "<as loaded>" << "" << "" << "" << false;
    // clang-format on
}

void TestQorSettings::gameDirectory() {
    QFETCH(QString, typed);
    QFETCH(QString, boxAfter);
    QFETCH(QString, gamePath);
    QFETCH(QString, extension);
    QFETCH(bool, refused);
    ShellFixture f;
    f.drives().makeFile("C:\\SAVES\\SCENARIO.DBS", QByteArray(10, 0));
    f.drives().makeFile("C:\\GAMES\\WIZGOLD\\SCENARIO.GLD", QByteArray(10, 0));
    f.drives().makeFile("C:\\DSAVANT\\SCENARIO.DBS", QByteArray(10, 0));
    f.drives().makeFile("C:\\BOTH\\SCENARIO.DBS", QByteArray(10, 0));
    f.drives().makeFile("C:\\BOTH\\scenario.gld", QByteArray(10, 0));
    f.drives().addMissingDrive('D');
    f.apply();
    qor::GamePath = QStringLiteral(" ");
    qor::ScenarioExtension = QStringLiteral(".old");
    ScriptedAnswers boxes;
    Qor_settings* d = openDialog();
    QVERIFY(d);
    clickTab(d, 5);
    QVERIFY(d->PathtoQor->hasFocus());
    if (typed != "<as loaded>")
        typeInto(d->PathtoQor, typed);
    else
        QCOMPARE(d->PathtoQor->text(), QStringLiteral(" "));

    if (refused) boxes.expect(kPathRefused, 48);
    QTest::keyClick(d->PathtoQor, Qt::Key_Tab);
    QVERIFY(boxes.allShown());
    QCOMPARE(d->PathtoQor->text(), boxAfter);
    QCOMPARE(qor::GamePath, gamePath.isEmpty() ? QStringLiteral(" ") : gamePath);
    QCOMPARE(qor::ScenarioExtension, extension.isEmpty() ? QStringLiteral(".old") : extension);

    // Done leaves the directory as the box set it.
    const QString applied = qor::GamePath;
    QTest::mouseClick(d->Setting_change, Qt::LeftButton);
    QCOMPARE(qor::GamePath, applied);
}

// Done clicked with the focus still in the path box (a screen reader's
// press) leaves the box first, so the typed directory is not lost.
void TestQorSettings::pathAppliedBeforeAPressedDone() {
    ShellFixture f;
    f.drives().makeFile("C:\\GAMES\\WIZGOLD\\SCENARIO.GLD", QByteArray(10, 0));
    f.apply();
    ScriptedAnswers none;
    Qor_settings* d = openDialog();
    QVERIFY(d);
    clickTab(d, 5);
    typeInto(d->PathtoQor, "c:\\games\\wizgold");
    d->Setting_change->click();
    QVERIFY(!ShellFixture::openWindow<Qor_settings>());
    QCOMPARE(qor::GamePath, QStringLiteral("c:\\games\\wizgold\\"));
    QCOMPARE(qor::ScenarioExtension, QStringLiteral(".gld"));
}

void TestQorSettings::pathTabFocusesThePath() {
    ShellFixture f;
    f.drives().makeFile("C:\\GAMES\\WIZGOLD\\SCENARIO.GLD", QByteArray(10, 0));
    f.apply();
    qor::GamePath = QStringLiteral("c:\\games\\wizgold\\");
    ScriptedAnswers none;
    Qor_settings* d = openDialog();
    QVERIFY(d);
    QCOMPARE(d->PathtoQor->text(), qor::GamePath);
    clickTab(d, 5);
    QVERIFY(d->PathtoQor->hasFocus());
    QCOMPARE(d->PathtoQor->selectedText(), qor::GamePath);

    // A click puts the caret down; the selection runs from there to the end.
    clickTab(d, 1);
    QVERIFY(!d->PathtoQor->hasFocus());
    clickTab(d, 5);
    d->Setting_change->setFocus();
    const QRect box = d->PathtoQor->rect();
    QTest::mouseClick(d->PathtoQor, Qt::LeftButton, {}, QPoint(box.width() - 4, box.height() / 2));
    QVERIFY(d->PathtoQor->hasFocus());
    QCOMPARE(d->PathtoQor->selectedText(), QString());
    QCOMPARE(d->PathtoQor->cursorPosition(), qor::GamePath.size());

    // Put down inside the text, the caret is where the click landed and the
    // rest of the text is selected.
    d->Setting_change->setFocus();
    QVERIFY(!d->PathtoQor->hasFocus());
    const QPoint inside(box.width() / 4, box.height() / 2);
    const int landed = d->PathtoQor->cursorPositionAt(inside);
    QVERIFY(landed > 0 && landed < qor::GamePath.size());
    QTest::mouseClick(d->PathtoQor, Qt::LeftButton, {}, inside);
    QVERIFY(d->PathtoQor->hasFocus());
    QCOMPARE(d->PathtoQor->selectedText(), qor::GamePath.mid(landed));
}

void TestQorSettings::eachTabOneFrame() {
    ShellFixture f;
    f.apply();
    ScriptedAnswers none;
    Qor_settings* d = openDialog();
    QVERIFY(d);
    for (int tab : {2, 3, 4, 5, 1, 4}) {
        clickTab(d, tab);
        QCOMPARE(d->ts_Settings->selectedIndex(), tab);
        QCOMPARE(enabledFrames(d), 1);
        QVERIFY(frameOf(d, tab)->isEnabled());
        QVERIFY(inFront(d, frameOf(d, tab)));
        for (int t = 1; t <= 5; ++t) QVERIFY(frameOf(d, t)->isVisible());
    }
}

void TestQorSettings::centredOnPaint_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QPoint>("corner");
    QTest::newRow("1280 x 1024") << 1280 << 1024 << 96.0 << QPoint(445, 387);
    QTest::newRow("1024 x 768, large fonts") << 1024 << 768 << 120.0 << QPoint(317, 259);
    QTest::newRow("odd size") << 801 << 601 << 96.0 << QPoint(206, 176);
    QTest::newRow("smaller than the dialog") << 300 << 200 << 96.0 << QPoint(0, 0);
}

void TestQorSettings::centredOnPaint() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(double, dpi);
    QFETCH(QPoint, corner);
    ShellFixture f;
    f.apply();
    ScriptedAnswers none;
    Qor_settings* d = openDialog();
    QVERIFY(d);
    platform::setScreenMetricsForTests(width, height, dpi, dpi);
    d->move(3, 3);
    d->repaint();
    QCOMPARE(d->pos(), corner);
}

void TestQorSettings::openerDisabledUntilDone() {
    ShellFixture f;
    f.apply();
    ScriptedAnswers none;
    Qor_choose_file* chooser = nullptr;
    Qor_settings* d = openDialog(&chooser);
    QVERIFY(d && chooser);
    QVERIFY(!chooser->isEnabled());
    QCOMPARE(qor::SettingsCaller.data(), static_cast<QWidget*>(chooser));
    // The disabled chooser takes no close command either.
    chooser->close();
    QVERIFY(chooser->isVisible());
    QVERIFY(!platform::endProgramCalled());

    const QString pattern = chooser->Text1->text();
    QTest::mouseClick(d->Setting_change, Qt::LeftButton);
    QVERIFY(chooser->isEnabled());
    QVERIFY(!qor::SettingsCaller);
    QCOMPARE(ShellFixture::openWindowCount(), 1);
    QCOMPARE(ShellFixture::openWindow<Qor_choose_file>(), chooser);
    QCOMPARE(chooser->Text1->text(), pattern);
}

void TestQorSettings::windowManagerCloseCopiesNothing() {
    ShellFixture f;
    f.apply();
    qor::NewItemQuantity = QStringLiteral("250");
    qor::SortAlphabetically = false;
    ScriptedAnswers none;
    Qor_choose_file* chooser = nullptr;
    Qor_settings* d = openDialog(&chooser);
    QVERIFY(d);
    QTest::mouseClick(d->Option1[1], Qt::LeftButton);
    clickTab(d, 4);
    QTest::mouseClick(d->Option4[0], Qt::LeftButton);
    d->close();
    QVERIFY(!ShellFixture::openWindow<Qor_settings>());
    QVERIFY(chooser->isEnabled());
    QVERIFY(!qor::SettingsCaller);
    QCOMPARE(qor::NewItemQuantity, QStringLiteral("250"));
    QCOMPARE(qor::SortAlphabetically, false);
}

// A window manager that offers to minimize it all the same: the dialog comes
// back as it was, in front of its opener, which still waits for it.
void TestQorSettings::minimizedComesBack() {
    ShellFixture f;
    f.apply();
    qor::NewItemQuantity = QStringLiteral("250");
    ScriptedAnswers none;
    Qor_choose_file* chooser = nullptr;
    Qor_settings* d = openDialog(&chooser);
    QVERIFY(d);
    QTest::mouseClick(d->Option1[1], Qt::LeftButton);
    d->setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(!(d->windowState() & Qt::WindowMinimized));
    QVERIFY(d->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(d));
    QVERIFY(!chooser->isEnabled());
    QVERIFY(d->Option1[1]->isChecked());
    QTest::mouseClick(d->Setting_change, Qt::LeftButton);
    QVERIFY(chooser->isEnabled());
    QCOMPARE(qor::NewItemQuantity, QStringLiteral("0"));
}

void TestQorSettings::leavingStoresOnlyOnExit_data() {
    QTest::addColumn<bool>("byExit");
    QTest::newRow("Exit stores") << true;
    QTest::newRow("the close box loses it") << false;
}

void TestQorSettings::leavingStoresOnlyOnExit() {
    QFETCH(bool, byExit);
    ShellFixture f;
    f.apply();
    qor::KeepEquipped = true;
    ScriptedAnswers none;
    Qor_choose_file* chooser = nullptr;
    Qor_settings* d = openDialog(&chooser);
    QVERIFY(d);
    QTest::mouseClick(d->Option1[2], Qt::LeftButton);
    typeInto(d->Qty, "99");
    clickTab(d, 2);
    QTest::mouseClick(d->Option2[1], Qt::LeftButton);
    QTest::mouseClick(d->Setting_change, Qt::LeftButton);
    QCOMPARE(qor::NewItemQuantity, QStringLiteral("99"));
    QCOMPARE(qor::ReadSetting("ItemQuantity", "none"), QStringLiteral("none"));

    if (byExit)
        QTest::mouseClick(chooser->Quit, Qt::LeftButton);
    else
        chooser->close();
    QVERIFY(!ShellFixture::openWindow<Qor_choose_file>());
    QCOMPARE(qor::ReadSetting("ItemQuantity", "none"), byExit ? QStringLiteral("99") : QStringLiteral("none"));
    QCOMPARE(qor::ReadSetting("EquipFlag", "none"), byExit ? QStringLiteral("1") : QStringLiteral("none"));
}

void TestQorSettings::itemEditorRedrawsAfterDone_data() {
    QTest::addColumn<bool>("alphabetical");
    QTest::newRow("category lists to the tree") << false;
    QTest::newRow("tree to the category lists") << true;
}

// The editor waits while the dialog is open and shows the view chosen there
// once it is done; the quantity chosen counts at the editor's next Done.
void TestQorSettings::itemEditorRedrawsAfterDone() {
    QFETCH(bool, alphabetical);
    EditorWorld world;
    world.installWindow<Qor_settings>(qor::Window::SettingsDialog);
    // Professions with portraits, for the chooser that Done goes back to.
    for (int m = 0; m < world.game.members(); ++m) world.game.setField(m, qor::record::Profession, 2);
    world.install();
    qor::SortAlphabetically = alphabetical;
    Qor_item* editor = world.openEditor();
    QCOMPARE(editor->ItemList()->isVisible(), alphabetical);
    QCOMPARE(editor->ItemTabStrip()->isVisible(), !alphabetical);

    ScriptedAnswers none;
    bool sawWaiting = false;
    whileEditorWaits(editor, [&](Qor_settings* d) {
        sawWaiting = !editor->isEnabled() && qor::SettingsCaller == editor;
        // The editor's close box does nothing while it waits.
        editor->close();
        QTest::mouseClick(d->Option1[1], Qt::LeftButton);
        clickTab(d, 4);
        QTest::mouseClick(d->Option4[alphabetical ? 1 : 0], Qt::LeftButton);
        QTest::mouseClick(d->Setting_change, Qt::LeftButton);
    });
    QVERIFY(sawWaiting);
    QVERIFY(editor->isVisible());
    QVERIFY(editor->isEnabled());
    QVERIFY(!ShellFixture::openWindow<Qor_settings>());
    QCOMPARE(qor::SortAlphabetically, !alphabetical);
    QCOMPARE(editor->ItemList()->isVisible(), !alphabetical);
    QCOMPARE(editor->ItemTabStrip()->isVisible(), alphabetical);
    QCOMPARE(editor->ItemListBox()->isVisible(), alphabetical);

    // BITE DAGGER placed in the view now shown.
    const QString biteDagger = QStringLiteral("027000010000002000100132000000000000");
    if (qor::SortAlphabetically) {
        actions::expandNode(editor, "a02");  // B
        actions::doubleClickNode(editor, biteDagger);
    } else {
        actions::chooseOption(editor, 1, 5);  // "&Thrown"
        actions::doubleClickEntry(editor, actions::rowOfItem(editor, 27));
    }
    const int slot = editor->SelectedSlot();
    QCOMPARE(editor->SlotTag(slot), biteDagger);
    QTest::mouseClick(editor->Done(), Qt::LeftButton);
    QCOMPARE(world.recordBytes(qor::record::InventorySlotField(slot, qor::record::slot::Quantity)),
             QByteArray(1, '\0'));
}

void TestQorSettings::itemEditorAfterWindowManagerClose() {
    EditorWorld world;
    world.installWindow<Qor_settings>(qor::Window::SettingsDialog);
    world.install();
    qor::SortAlphabetically = false;
    Qor_item* editor = world.openEditor();
    ScriptedAnswers none;
    whileEditorWaits(editor, [&](Qor_settings* d) {
        clickTab(d, 4);
        QTest::mouseClick(d->Option4[0], Qt::LeftButton);
        d->close();
    });
    QVERIFY(editor->isEnabled());
    QVERIFY(!ShellFixture::openWindow<Qor_settings>());
    QCOMPARE(qor::SortAlphabetically, false);
    QVERIFY(editor->ItemTabStrip()->isVisible());
    QVERIFY(!editor->ItemList()->isVisible());
}

void TestQorSettings::portraitSourceChangeTellsAgain_data() {
    QTest::addColumn<bool>("change");
    QTest::newRow("Done with the portraits as they were") << false;
    QTest::newRow("Done with the game's portraits") << true;
}

// The chooser told once that a portrait cannot be loaded. Another portrait
// source chosen in the dialog may fail anew, and is told anew; the same
// source is not told twice.
void TestQorSettings::portraitSourceChangeTellsAgain() {
    QFETCH(bool, change);
    ShellFixture f;
    f.drives().makeFile("C:\\GAME\\RES\\BITS\\PCB\\PC1.BMP", "no picture");
    f.apply();
    qor::GamePath = QStringLiteral("C:\\GAME\\");
    qor::PortraitsByProfession = true;
    SavedGameBuilder game(3000, 1);
    game.setField(0, qor::record::Profession, 14);     // no bitmap for this profession
    game.setField(0, qor::record::PortraitNumber, 1);  // and its game portrait is no picture
    qor::SavedGameImage = game.bytes();
    qor::SavedGameImageAtLoad = game.bytes();
    qor::PartySize = 1;
    qor::PartyStart = game.partyStart();
    const QString unable = QStringLiteral("Unable to load character portraits");
    {
        ScriptedAnswers boxes;
        boxes.expect(unable, 16);
        QVERIFY(qor::OpenWindow(qor::Window::CharacterChooser));
        ShellFixture::closeAll();
    }
    {
        ScriptedAnswers none;
        Qor_settings* d = openDialog();
        QVERIFY(d);
        if (change) {
            clickTab(d, 3);
            QTest::mouseClick(d->Option3[1], Qt::LeftButton);
        }
        QTest::mouseClick(d->Setting_change, Qt::LeftButton);
        QCOMPARE(qor::PortraitsByProfession, !change);
        ShellFixture::closeAll();
    }
    ScriptedAnswers boxes;
    if (change) boxes.expect(unable, 16);
    QVERIFY(qor::OpenWindow(qor::Window::CharacterChooser));
}

QTEST_MAIN(TestQorSettings)
#include "tst_qor_settings.moc"

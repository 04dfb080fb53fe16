// Enter and Space on a push button that has the focus press it, in every
// window: the button's own action runs once, with its message or its
// hand-over to the next window. Alt with a letter is an access key, never
// typing. A letter that a command button shares with an option presses
// neither.
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <memory>
#include <vector>

#include "every_window.h"
#include "forms/gui/qor_form.h"
#include "forms/run_state.h"
#include "items/gui/editor_actions.h"
#include "items/lists/category_lists.h"
#include "saved_game/saved_game_image.h"
#include "support/scripted_answers.h"

using every_window::Window;

class TstWindowKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { EditorWorld::closeAllForms(); }
    void focusedButtonAnswersEnterAndSpace_data();
    void focusedButtonAnswersEnterAndSpace();
    void heldEnterPressesOnce_data();
    void heldEnterPressesOnce();
    void enterElsewhereIsNoPress();
    void altLetterIsNoTyping_data();
    void altLetterIsNoTyping();
    void itemEditorSharedLettersPressNothing_data();
    void itemEditorSharedLettersPressNothing();
    void itemEditorOwnLettersPressTheirButtons_data();
    void itemEditorOwnLettersPressTheirButtons();
};

void TstWindowKeys::focusedButtonAnswersEnterAndSpace_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("message");  // with its style, or empty for none
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("after");  // the one window open afterwards, empty for none

    const QString noFile = QStringLiteral("You must first select a file");
    const QString help = QStringLiteral(
        "Select the item to change (on the right)\n\nThen double click the item to replace it with (on the left)");
    const QString maximize = QStringLiteral(
        "Setting all values to 100 may cause you problems later on;\n"
        "Consult the documentation section on Skills for more information");
    struct Row {
        const char* name;
        Window window;
        const char* button;
        QString message;
        int style;
        const char* after;
    };
    const Row rows[] = {
        {"file chooser Continue", every_window::FileChooser, "OK_Main", noFile, 64, "Qor_choose_file"},
        {"file chooser Exit", every_window::FileChooser, "Quit", {}, 0, ""},
        {"chooser Skills", every_window::CharacterChooser, "SelectArea_1", {}, 0, "Qor_skills"},
        {"chooser Done", every_window::CharacterChooser, "SelectArea_4", {}, 0, "Qor_choose_file"},
        {"item editor Help", every_window::ItemEditor, "Help", help, 64, "Qor_item"},
        {"item editor Cancel", every_window::ItemEditor, "Cancel", {}, 0, "Qor_choose_char"},
        {"item editor Done", every_window::ItemEditor, "Done", {}, 0, "Qor_choose_char"},
        {"base Done", every_window::BaseEditor, "BASE_OK", {}, 0, "Qor_choose_char"},
        {"base Cancel", every_window::BaseEditor, "BASE_CANCEL", {}, 0, "Qor_choose_char"},
        {"skills Maximize", every_window::SkillsEditor, "Skills_Maximize", maximize, 48, "Qor_skills"},
        {"skills Done", every_window::SkillsEditor, "Skills_OK", {}, 0, "Qor_choose_char"},
        {"spells Select All", every_window::SpellsEditor, "SelectAll", {}, 0, "Qor_spells"},
        {"spells Cancel", every_window::SpellsEditor, "SPELLS_EXIT", {}, 0, "Qor_choose_char"},
        {"settings Done", every_window::SettingsDialog, "Setting_change", {}, 0, "Qor_choose_file"},
    };
    for (const Row& r : rows) {
        for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space}) {
            const char* keyName = key == Qt::Key_Space ? "Space" : key == Qt::Key_Enter ? "keypad Enter" : "Enter";
            QTest::addRow("%s, %s", r.name, keyName) << r.window << QString::fromLatin1(r.button) << int(key)
                                                     << r.message << r.style << QString::fromLatin1(r.after);
        }
    }
}

void TstWindowKeys::focusedButtonAnswersEnterAndSpace() {
    QFETCH(Window, window);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, message);
    QFETCH(int, style);
    QFETCH(QString, after);

    EditorWorld world;
    every_window::install(world);
    qor::MaximizeWarned = false;
    QorForm* form = every_window::open(window);
    QVERIFY(form);
    auto* b = form->findChild<QPushButton*>(button);
    QVERIFY(b);
    b->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), b);

    QSignalSpy clicks(b, &QAbstractButton::clicked);
    ScriptedAnswers boxes;
    if (!message.isEmpty()) boxes.expect(message, style);
    QTest::keyClick(b, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(clicks.count(), 1);
    QVERIFY(boxes.allShown());
    QWidget* open = every_window::onlyOpenWindow();
    if (after.isEmpty()) {
        QVERIFY(!open);
    } else {
        QVERIFY(open);
        QCOMPARE(QString::fromLatin1(open->metaObject()->className()), after);
    }
}

// A held key repeats its press: the button's action runs once, and neither
// the button nor the window that the first press opened takes the repeats as
// presses of its buttons.
void TstWindowKeys::heldEnterPressesOnce_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");  // with style 64 or 48, or empty for none
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("after");  // the one window open afterwards, empty for none
    const QString help = QStringLiteral(
        "Select the item to change (on the right)\n\nThen double click the item to replace it with (on the left)");
    const QString maximize = QStringLiteral(
        "Setting all values to 100 may cause you problems later on;\n"
        "Consult the documentation section on Skills for more information");
    // clang-format off
    QTest::newRow("file chooser Continue") << every_window::FileChooser << "OK_Main"
                                           << "You must first select a file" << 64 << "Qor_choose_file";
    QTest::newRow("file chooser Exit") << every_window::FileChooser << "Quit" << QString() << 0 << QString();
    QTest::newRow("chooser Skills, to the skills editor")
        << every_window::CharacterChooser << "SelectArea_1" << QString() << 0 << "Qor_skills";
    QTest::newRow("item editor Help") << every_window::ItemEditor << "Help" << help << 64 << "Qor_item";
    QTest::newRow("base Done, to the chooser") << every_window::BaseEditor << "BASE_OK" << QString() << 0
                                                << "Qor_choose_char";
    QTest::newRow("skills Maximize") << every_window::SkillsEditor << "Skills_Maximize" << maximize << 48
                                     << "Qor_skills";
    QTest::newRow("spells Select All") << every_window::SpellsEditor << "SelectAll" << QString() << 0 << "Qor_spells";
    QTest::newRow("settings Done, to the file chooser")
        << every_window::SettingsDialog << "Setting_change" << QString() << 0 << "Qor_choose_file";
    // clang-format on
}

void TstWindowKeys::heldEnterPressesOnce() {
    QFETCH(Window, window);
    QFETCH(QString, button);
    QFETCH(QString, message);
    QFETCH(int, style);
    QFETCH(QString, after);

    EditorWorld world;
    every_window::install(world);
    qor::MaximizeWarned = false;
    QorForm* form = every_window::open(window);
    QVERIFY(form);
    auto* pressed = form->findChild<QPushButton*>(button);
    QVERIFY(pressed);
    pressed->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), pressed);
    QSignalSpy clicks(pressed, &QAbstractButton::clicked);
    ScriptedAnswers boxes;
    if (!message.isEmpty()) boxes.expect(message, style);

    QTest::keyPress(pressed, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(clicks.count(), 1);
    // Every button of every window from here on, the one pressed among them
    // while it is there.
    std::vector<std::unique_ptr<QSignalSpy>> others;
    for (QWidget* top : QApplication::topLevelWidgets())
        for (QPushButton* b : top->findChildren<QPushButton*>())
            if (b != pressed) others.push_back(std::make_unique<QSignalSpy>(b, &QAbstractButton::clicked));
    for (int repeat = 0; repeat < 3; ++repeat) {
        QWidget* focus = QApplication::focusWidget();
        if (!focus) break;
        QKeyEvent held(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(focus, &held);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (QWidget* focus = QApplication::focusWidget()) QTest::keyRelease(focus, Qt::Key_Return);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QCOMPARE(clicks.count(), 1);
    for (const auto& spy : others) QCOMPARE(spy->count(), 0);
    QVERIFY(boxes.allShown());
    QWidget* open = every_window::onlyOpenWindow();
    if (after.isEmpty()) {
        QVERIFY(!open);
    } else {
        QVERIFY(open);
        QCOMPARE(QString::fromLatin1(open->metaObject()->className()), after);
    }
}

// Enter in a control that is no push button is that control's own key.
void TstWindowKeys::enterElsewhereIsNoPress() {
    EditorWorld world;
    every_window::install(world);
    QorForm* form = every_window::open(every_window::FileChooser);
    QVERIFY(form);
    auto* pattern = form->findChild<QWidget*>(QStringLiteral("Text1"));
    QVERIFY(pattern);
    pattern->setFocus(Qt::TabFocusReason);
    QList<QSignalSpy*> spies;
    for (QPushButton* b : form->findChildren<QPushButton*>())
        spies.append(new QSignalSpy(b, &QAbstractButton::clicked));
    ScriptedAnswers boxes;  // no message
    QTest::keyClick(pattern, Qt::Key_Return);
    for (QSignalSpy* s : spies) QCOMPARE(s->count(), 0);
    qDeleteAll(spies);
    QCOMPARE(every_window::onlyOpenWindow(), form);
}

namespace {

// Closes the settings dialog as soon as it shows (the editor waits for it
// inside the Settings click), for as long as it lives.
class SettingsDialogCloser {
public:
    SettingsDialogCloser() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (w->isVisible() && w->inherits("Qor_settings")) {
                    shown_ = true;
                    w->close();
                }
            }
        });
        timer_.start(10);
    }
    bool shown() const { return shown_; }

private:
    QTimer timer_;
    bool shown_ = false;
};

// The item editor on the tab given, with the first entry of the tab's list
// placed into slot 0 (which only Done writes); the placed item's number.
Qor_item* editorWithPlacedItem(int tab, int* placed) {
    auto* editor = qobject_cast<Qor_item*>(every_window::open(every_window::ItemEditor));
    if (!editor) return nullptr;
    actions::clickTab(editor, tab);
    *placed = editor->ItemListBox()->itemData(0);
    actions::doubleClickEntry(editor, 0);
    return editor;
}

const char* const kTabs[] = {"Weapons", "Armor", "Items"};

}  // namespace

// The picker's options share letters with the buttons below them ("&Close
// Range " and "S&crolls" with "&Cancel", "Shiel&d" and "Pow&ders" with
// "&Done", "&Hands" and "S&hrubbery" with "&Help", "&Samurai" and "&Special
// Items" with "&Settings"). A shared letter presses neither control: each
// press moves the focus to the next of the two, and the option that
// receives it is selected and lists its items. The editor stays open with
// the placed item, which Done writes afterwards.
void TstWindowKeys::itemEditorSharedLettersPressNothing_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("option");
    QTest::addColumn<QString>("button");
    const struct {
        int tab;
        int option;
        const char* button;
    } rows[] = {
        {1, 1, "Cancel"},                                           // &Close Range
        {2, 4, "Done"},   {2, 5, "Help"},      {2, 7, "Settings"},  // Shiel&d, &Hands, &Samurai
        {3, 7, "Done"},   {3, 8, "Cancel"},                         // Pow&ders, S&crolls
        {3, 9, "Help"},   {3, 10, "Settings"},                      // S&hrubbery, &Special Items
    };
    for (const auto& r : rows) {
        // clang-format off
        QTest::addRow("%s tab, %s", kTabs[r.tab - 1], r.button)
            << r.tab << r.option << QString::fromLatin1(r.button);
    }
    // clang-format on
}

void TstWindowKeys::itemEditorSharedLettersPressNothing() {
    QFETCH(int, tab);
    QFETCH(int, option);
    QFETCH(QString, button);

    EditorWorld world;
    every_window::install(world);
    int placed = 0;
    Qor_item* editor = editorWithPlacedItem(tab, &placed);
    QVERIFY(editor);
    QVERIFY(placed > 0);
    const QByteArray before = qor::SavedGameImage;
    platform::OptionButton* shared = actions::option(editor, tab, option);
    auto* command = editor->findChild<QPushButton*>(button);
    QVERIFY(command);
    const QKeySequence key = QKeySequence::mnemonic(command->text());
    QCOMPARE(QKeySequence::mnemonic(shared->text()), key);
    const int listed = qor::CategoryOptionEntries(static_cast<qor::CategoryTab>(tab - 1), option).size();

    const QList<QPushButton*> buttons = editor->findChildren<QPushButton*>();
    QList<QSignalSpy*> clicks;
    for (QPushButton* b : buttons) clicks.append(new QSignalSpy(b, &QAbstractButton::clicked));
    SettingsDialogCloser dialog;
    ScriptedAnswers boxes;  // no message
    QList<QWidget*> focus;
    for (int press = 0; press < 3; ++press) {
        QTest::keyClick(editor, Qt::Key(key[0].key()), Qt::AltModifier);
        focus.append(QApplication::focusWidget());
        if (focus.last() == shared) {
            // Received the focus: selected, with its own items listed.
            QVERIFY(shared->isChecked());
            QCOMPARE(editor->ItemListBox()->listCount(), listed);
        }
    }
    // An access key draws its button down and clicks it as it comes up a
    // moment later: once every button is up, a click would have come.
    QTRY_VERIFY(std::none_of(buttons.begin(), buttons.end(), [](QPushButton* b) { return b->isDown(); }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QSignalSpy* s : clicks) QCOMPARE(s->count(), 0);
    qDeleteAll(clicks);
    QVERIFY(!dialog.shown());
    QCOMPARE(every_window::onlyOpenWindow(), editor);
    // The focus goes from one to the other and back.
    QVERIFY(focus.at(0) == shared || focus.at(0) == command);
    QCOMPARE(focus.at(1), focus.at(0) == shared ? static_cast<QWidget*>(command) : shared);
    QCOMPARE(focus.at(2), focus.at(0));
    QCOMPARE(qor::SavedGameImage, before);

    // The placed item is still there for Done.
    QTest::mouseClick(editor->Done(), Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(every_window::onlyOpenWindow());
    QCOMPARE(QString::fromLatin1(every_window::onlyOpenWindow()->metaObject()->className()),
             QStringLiteral("Qor_choose_char"));
    const QByteArray slot0 = world.recordBytes(qor::record::InventorySlotField(0, qor::record::slot::ItemNumber));
    QCOMPARE(std::uint8_t(slot0[0]) | std::uint8_t(slot0[1]) << 8, placed);
}

// A letter that only a command button of the tab shows presses it.
void TstWindowKeys::itemEditorOwnLettersPressTheirButtons_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("after");  // the window open afterwards
    const struct {
        int tab;
        const char* button;
        const char* after;
    } rows[] = {
        {1, "Help", "Qor_item"},
        {1, "Settings", "Qor_item"},
        {1, "Done", "Qor_choose_char"},
        {2, "Cancel", "Qor_choose_char"},
    };
    for (const auto& r : rows) {
        QTest::addRow("%s tab, %s", kTabs[r.tab - 1], r.button)
            << r.tab << QString::fromLatin1(r.button) << QString::fromLatin1(r.after);
    }
}

void TstWindowKeys::itemEditorOwnLettersPressTheirButtons() {
    QFETCH(int, tab);
    QFETCH(QString, button);
    QFETCH(QString, after);

    EditorWorld world;
    every_window::install(world);
    int placed = 0;
    Qor_item* editor = editorWithPlacedItem(tab, &placed);
    QVERIFY(editor);
    const QByteArray before = qor::SavedGameImage;
    auto* command = editor->findChild<QPushButton*>(button);
    QVERIFY(command);

    QSignalSpy clicks(command, &QAbstractButton::clicked);
    ScriptedAnswers boxes;
    if (button == QLatin1String("Help")) {
        boxes.expect(QStringLiteral("Select the item to change (on the right)\n\n"
                                    "Then double click the item to replace it with (on the left)"),
                     64);
    }
    SettingsDialogCloser dialog;
    QTest::keyClick(editor, Qt::Key(QKeySequence::mnemonic(command->text())[0].key()), Qt::AltModifier);
    QTRY_COMPARE(clicks.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    QVERIFY(boxes.allShown());
    QCOMPARE(dialog.shown(), button == QLatin1String("Settings"));
    QWidget* open = every_window::onlyOpenWindow();
    QVERIFY(open);
    QCOMPARE(QString::fromLatin1(open->metaObject()->className()), after);
    QCOMPARE(qor::SavedGameImage != before, button == QLatin1String("Done"));
}

QTEST_MAIN(TstWindowKeys)
#include "tst_window_keys.moc"

void TstWindowKeys::altLetterIsNoTyping_data() {
    QTest::addColumn<Window>("window");
    QTest::newRow("file chooser") << every_window::FileChooser;
    QTest::newRow("base editor") << every_window::BaseEditor;
    QTest::newRow("skills editor") << every_window::SkillsEditor;
    QTest::newRow("spells editor") << every_window::SpellsEditor;
}

// Alt with a letter that is no access key of the window types nothing into
// a text box that has the focus; the letter alone and Ctrl+Alt (AltGr) still type.
void TstWindowKeys::altLetterIsNoTyping() {
    QFETCH(Window, window);
    EditorWorld world;
    every_window::install(world);
    QorForm* form = every_window::open(window);
    QVERIFY(form);
    // The window's first text box: the pattern box, or an editor's first box.
    const QList<QLineEdit*> edits = form->findChildren<QLineEdit*>();
    QVERIFY(!edits.isEmpty());
    QLineEdit* edit = edits.first();
    edit->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), edit);
    edit->end(false);
    const QString before = edit->text();
    ScriptedAnswers boxes;  // no message
    QTest::keyClick(edit, Qt::Key_J, Qt::AltModifier);
    QCOMPARE(edit->text(), before);
    QTest::keyClick(edit, Qt::Key_J, Qt::AltModifier | Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_J);
    QCOMPARE(edit->text(), before + QStringLiteral("jj"));
}

// Enter and Space on a push button that has the focus press it, in every
// window: the button's own action runs once, with its message or its
// hand-over to the next window. Alt with a letter is an access key, never
// typing. A command button's access key presses it, also where an option of
// the window shows the same letter.
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include "every_window.h"
#include "forms/qor_form.h"
#include "forms/run_state.h"
#include "item_editor/editor_actions.h"
#include "saved_game/saved_game_image.h"
#include "support/scripted_answers.h"

using every_window::Window;

class TstWindowKeys : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { EditorWorld::closeAllForms(); }
    void focusedButtonAnswersEnterAndSpace_data();
    void focusedButtonAnswersEnterAndSpace();
    void heldEnterPressesOnce();
    void enterElsewhereIsNoPress();
    void altLetterIsNoTyping_data();
    void altLetterIsNoTyping();
    void itemEditorAccessKeysPressTheirButtons_data();
    void itemEditorAccessKeysPressTheirButtons();
};

void TstWindowKeys::focusedButtonAnswersEnterAndSpace_data() {
    QTest::addColumn<Window>("window");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("message");   // with its style, or empty for none
    QTest::addColumn<int>("style");
    QTest::addColumn<QString>("after");   // the one window open afterwards, empty for none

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

// A held key repeats its press: the window that the first press opened
// must not take the repeats as presses of its own buttons.
void TstWindowKeys::heldEnterPressesOnce() {
    EditorWorld world;
    every_window::install(world);
    QorForm* form = every_window::open(every_window::ItemEditor);
    QVERIFY(form);
    auto* help = form->findChild<QPushButton*>(QStringLiteral("Help"));
    help->setFocus(Qt::TabFocusReason);
    QSignalSpy clicks(help, &QAbstractButton::clicked);
    ScriptedAnswers boxes;
    boxes.expect(QStringLiteral("Select the item to change (on the right)\n\n"
                                "Then double click the item to replace it with (on the left)"),
                 64);
    QTest::keyPress(help, Qt::Key_Return);
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(help, &repeat);
    QTest::keyRelease(help, Qt::Key_Return);
    QCOMPARE(clicks.count(), 1);
    QVERIFY(boxes.allShown());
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
    for (QPushButton* b : form->findChildren<QPushButton*>()) spies.append(new QSignalSpy(b, &QAbstractButton::clicked));
    ScriptedAnswers boxes;   // no message
    QTest::keyClick(pattern, Qt::Key_Return);
    for (QSignalSpy* s : spies) QCOMPARE(s->count(), 0);
    qDeleteAll(spies);
    QCOMPARE(every_window::onlyOpenWindow(), form);
}

// The picker's options share letters with the buttons below them ("&Close
// Range " and "S&crolls" with "&Cancel", "Shiel&d" and "Pow&ders" with
// "&Done", "&Hands" and "S&hrubbery" with "&Help", "&Samurai" and "&Special
// Items" with "&Settings"). On every tab the key is the button's.
void TstWindowKeys::itemEditorAccessKeysPressTheirButtons_data() {
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("after");   // the window open afterwards
    const char* const tabs[] = {"Weapons", "Armor", "Items"};
    const struct {
        Qt::Key key;
        const char* button;
        const char* after;
    } buttons[] = {
        {Qt::Key_H, "Help", "Qor_item"},
        {Qt::Key_S, "Settings", "Qor_item"},
        {Qt::Key_C, "Cancel", "Qor_choose_char"},
        {Qt::Key_D, "Done", "Qor_choose_char"},
    };
    for (int tab = 1; tab <= 3; ++tab) {
        for (const auto& b : buttons) {
            QTest::addRow("%s tab, %s", tabs[tab - 1], b.button)
                << tab << int(b.key) << QString::fromLatin1(b.button) << QString::fromLatin1(b.after);
        }
    }
}

void TstWindowKeys::itemEditorAccessKeysPressTheirButtons() {
    QFETCH(int, tab);
    QFETCH(int, key);
    QFETCH(QString, button);
    QFETCH(QString, after);

    EditorWorld world;
    every_window::install(world);
    auto* editor = qobject_cast<Qor_item*>(every_window::open(every_window::ItemEditor));
    QVERIFY(editor);
    actions::clickTab(editor, tab);
    // A placed item, which only Done writes.
    actions::doubleClickEntry(editor, 0);
    const QByteArray before = qor::SavedGameImage;
    const int options[] = {Qor_item::WeaponOptions, Qor_item::ArmorOptions, Qor_item::ItemOptions};
    auto checkedOption = [&] {
        for (int i = 0; i < options[tab - 1]; ++i)
            if (actions::option(editor, tab, i)->isChecked()) return i;
        return -1;
    };
    const int checkedBefore = checkedOption();

    QSignalSpy clicks(editor->findChild<QPushButton*>(button), &QAbstractButton::clicked);
    ScriptedAnswers boxes;
    if (button == QLatin1String("Help")) {
        boxes.expect(QStringLiteral("Select the item to change (on the right)\n\n"
                                    "Then double click the item to replace it with (on the left)"),
                     64);
    }
    // The settings dialog is closed as soon as it shows; the editor waits
    // for it inside the click.
    bool dialogShown = false;
    QTimer closer;
    connect(&closer, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (w->isVisible() && w->inherits("Qor_settings")) {
                dialogShown = true;
                w->close();
            }
        }
    });
    closer.start(10);
    QTest::keyClick(editor, Qt::Key(key), Qt::AltModifier);
    QTRY_COMPARE(clicks.count(), 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    closer.stop();

    QVERIFY(boxes.allShown());
    QCOMPARE(dialogShown, button == QLatin1String("Settings"));
    QWidget* open = every_window::onlyOpenWindow();
    QVERIFY(open);
    QCOMPARE(QString::fromLatin1(open->metaObject()->className()), after);
    QCOMPARE(qor::SavedGameImage != before, button == QLatin1String("Done"));
    if (open == editor) {
        // The option of the same letter was not chosen on the way.
        QCOMPARE(checkedOption(), checkedBefore);
    }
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
    ScriptedAnswers boxes;   // no message
    QTest::keyClick(edit, Qt::Key_J, Qt::AltModifier);
    QCOMPARE(edit->text(), before);
    QTest::keyClick(edit, Qt::Key_J, Qt::AltModifier | Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_J);
    QCOMPARE(edit->text(), before + QStringLiteral("jj"));
}

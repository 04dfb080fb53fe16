// The keyboard after a window change: every window that a hand-over, the
// settings dialog or its Done brings up is the active one, with a control
// of its own focused, so that keys reach it at once. Where the program
// moves the focus itself (to Save after the file window's questions, to
// Done after an amount or a last box is entered), the button that has it is
// drawn as focused.
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include "editors/gui/numeric_box.h"
#include "editors/gui/qor_base.h"
#include "editors/gui/qor_skills.h"
#include "editors/gui/qor_spells.h"
#include "every_window.h"
#include "forms/gui/qor_form.h"
#include "forms/run_state.h"
#include "items/gui/editor_world.h"
#include "platform/gui/controls/option_button.h"
#include "platform/messages.h"
#include "saved_game/saved_game_image.h"
#include "shell/gui/file_list_box.h"
#include "shell/gui/settings_text_box.h"
#include "shell/gui/qor_choose_file.h"
#include "shell/gui/qor_settings.h"
#include "support/scripted_answers.h"

using every_window::Window;

namespace {

// Ways through a window at whose end the program moves the focus to a button.
enum class Way {
    ContinueYes,
    ContinueCancel,
    ExitYes,
    ExitCancel,
    ListYes,
    ListCancel,
    AmountEntered,
    IncreaseEntered,
    LastSkillEntered,
    Maximize,
    LastSpellPointsEntered,
};

const QString kSaveQuestion = QStringLiteral("Do you wish to save your changes to the current file?");
const QString kListQuestion = QStringLiteral("Do you wish to save the changes to the current file?");

Window windowOf(Way way) {
    switch (way) {
    case Way::AmountEntered: return every_window::SettingsDialog;
    case Way::IncreaseEntered: return every_window::BaseEditor;
    case Way::LastSkillEntered:
    case Way::Maximize: return every_window::SkillsEditor;
    case Way::LastSpellPointsEntered: return every_window::SpellsEditor;
    default: return every_window::FileChooser;
    }
}

// Goes the way with the mouse and the keys that a box takes (typing, Enter):
// none of them is a focus move by the keyboard (Tab, an access key), after
// which Qt would draw the focus anyway. Returns the button that the program
// gave the focus to.
QPushButton* takeTheWay(Way way, QorForm* form) {
    // A click into the box, and Enter on what it holds.
    auto enter = [](QWidget* box) {
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(4, 4));
        QTest::keyClick(box, Qt::Key_Return);
    };
    auto* files = qobject_cast<Qor_choose_file*>(form);
    const platform::Answer answer = way == Way::ContinueYes || way == Way::ExitYes || way == Way::ListYes
                                        ? platform::Answer::Yes
                                        : platform::Answer::Cancel;
    switch (way) {
    case Way::ContinueYes:
    case Way::ContinueCancel: {
        ScriptedAnswers boxes;
        boxes.expect(kSaveQuestion, 51, answer);
        QTest::mouseClick(files->OK_Main, Qt::LeftButton);
        return boxes.allShown() ? files->Save : nullptr;
    }
    case Way::ExitYes:
    case Way::ExitCancel: {
        ScriptedAnswers boxes;
        boxes.expect(kSaveQuestion, 51, answer);
        QTest::mouseClick(files->Quit, Qt::LeftButton);
        return boxes.allShown() ? files->SaveExit : nullptr;
    }
    case Way::ListYes:
    case Way::ListCancel: {
        ScriptedAnswers boxes;
        boxes.expect(kListQuestion, 51, answer);
        QTest::mouseClick(files->File1->viewport(), Qt::LeftButton, {}, QPoint(10, 10));
        return boxes.allShown() ? files->Save : nullptr;
    }
    case Way::AmountEntered: {
        auto* dialog = qobject_cast<Qor_settings*>(form);
        QTest::mouseClick(dialog->Option1[2], Qt::LeftButton, {}, QPoint(6, 8));
        if (!dialog->Qty->hasFocus()) return nullptr;
        dialog->Qty->selectAll();
        QTest::keyClicks(dialog->Qty, QStringLiteral("37"));
        QTest::keyClick(dialog->Qty, Qt::Key_Return);
        return dialog->Setting_change;
    }
    case Way::IncreaseEntered: {
        auto* base = qobject_cast<Qor_base*>(form);
        enter(base->Base_stats(17));
        return base->BASE_OK;
    }
    case Way::LastSkillEntered: {
        auto* skills = qobject_cast<Qor_skills*>(form);
        enter(skills->Skills(33));
        return skills->Skills_OK;
    }
    case Way::Maximize: {
        auto* skills = qobject_cast<Qor_skills*>(form);
        ScriptedAnswers boxes;
        boxes.expect(QStringLiteral("Setting all values to 100 may cause you problems later on;\n"
                                    "Consult the documentation section on Skills for more information"),
                     48);
        QTest::mouseClick(skills->Skills_Maximize, Qt::LeftButton);
        return boxes.allShown() ? skills->Skills_OK : nullptr;
    }
    case Way::LastSpellPointsEntered: {
        auto* spells = qobject_cast<Qor_spells*>(form);
        enter(spells->Spell_pts(5));
        return spells->Spells_OK;
    }
    }
    return nullptr;
}

}  // namespace

class TstWindowFocus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { EditorWorld::closeAllForms(); }
    void handOverGivesTheKeyboard_data();
    void handOverGivesTheKeyboard();
    void programFocusIsDrawn_data();
    void programFocusIsDrawn();
};

// Each change of window, by the button that makes it: the window that comes
// is the active one and holds the focus, with no click on it.
void TstWindowFocus::handOverGivesTheKeyboard_data() {
    QTest::addColumn<Window>("from");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("to");
    const struct {
        Window from;
        const char* button;
        const char* to;
    } rows[] = {
        {every_window::FileChooser, "Settings", "Qor_settings"},
        {every_window::SettingsDialog, "Setting_change", "Qor_choose_file"},
        {every_window::CharacterChooser, "SelectArea_0", "Qor_base"},
        {every_window::CharacterChooser, "SelectArea_1", "Qor_skills"},
        {every_window::CharacterChooser, "SelectArea_2", "Qor_spells"},
        {every_window::CharacterChooser, "SelectArea_3", "Qor_item"},
        {every_window::CharacterChooser, "SelectArea_4", "Qor_choose_file"},
        {every_window::BaseEditor, "BASE_CANCEL", "Qor_choose_char"},
        {every_window::SkillsEditor, "Skills_OK", "Qor_choose_char"},
        {every_window::SpellsEditor, "SPELLS_EXIT", "Qor_choose_char"},
        {every_window::ItemEditor, "Done", "Qor_choose_char"},
        {every_window::ItemEditor, "Settings", "Qor_settings"},
    };
    for (const auto& r : rows) {
        QTest::addRow("%s %s", every_window::className(r.from), r.button)
            << r.from << QString::fromLatin1(r.button) << QString::fromLatin1(r.to);
    }
}

void TstWindowFocus::handOverGivesTheKeyboard() {
    QFETCH(Window, from);
    QFETCH(QString, button);
    QFETCH(QString, to);
    EditorWorld world;
    every_window::install(world);
    QorForm* form = every_window::open(from);
    QVERIFY(form);
    auto* b = form->findChild<QPushButton*>(button);
    QVERIFY(b);
    ScriptedAnswers boxes;  // none

    // The window that came, as soon as it is active, and where the focus was
    // then. The item editor waits inside its Settings click until the
    // dialog has closed, so there the dialog is closed once seen.
    QString came;
    bool focusInside = false;
    QTimer watch;
    connect(&watch, &QTimer::timeout, [&] {
        QWidget* active = QApplication::activeWindow();
        if (!came.isEmpty() || !active || !active->inherits(qPrintable(to))) return;
        came = QString::fromLatin1(active->metaObject()->className());
        QWidget* focus = QApplication::focusWidget();
        focusInside = focus && focus->window() == active;
        if (from == every_window::ItemEditor) active->close();
    });
    watch.start(5);
    QTest::mouseClick(b, Qt::LeftButton);
    QTRY_COMPARE(came, to);
    QVERIFY2(focusInside, "no control of the window has the focus");
}

void TstWindowFocus::programFocusIsDrawn_data() {
    QTest::addColumn<Way>("way");
    QTest::newRow("file chooser: Yes at Continue's question, on Save") << Way::ContinueYes;
    QTest::newRow("file chooser: Cancel at Continue's question, on Save") << Way::ContinueCancel;
    QTest::newRow("file chooser: Yes at Exit's question, on Save & Exit") << Way::ExitYes;
    QTest::newRow("file chooser: Cancel at Exit's question, on Save & Exit") << Way::ExitCancel;
    QTest::newRow("file chooser: Yes at the list's question, on Save") << Way::ListYes;
    QTest::newRow("file chooser: Cancel at the list's question, on Save") << Way::ListCancel;
    QTest::newRow("settings: an amount entered, on Done") << Way::AmountEntered;
    QTest::newRow("base editor: Increase entered, on Done") << Way::IncreaseEntered;
    QTest::newRow("skills editor: the last box entered, on Done") << Way::LastSkillEntered;
    QTest::newRow("skills editor: Maximize, on Done") << Way::Maximize;
    QTest::newRow("spells editor: the last box entered, on Done") << Way::LastSpellPointsEntered;
}

void TstWindowFocus::programFocusIsDrawn() {
    QFETCH(Way, way);
    EditorWorld world;
    // Experience well below the limit that the total rule guards.
    world.game.setField(EditorWorld::Member, qor::record::Experience, 5000);
    every_window::install(world);
    qor::MaximizeWarned = false;
    // A changed saved game, so that the file window asks.
    qor::SavedGameImage[10] = char(qor::SavedGameImage[10] ^ 1);
    QorForm* form = every_window::open(windowOf(way));
    QVERIFY(form);

    QPushButton* button = takeTheWay(way, form);
    QVERIFY(button);
    QVERIFY(form->isVisible() && !form->isUnloading());
    QCOMPARE(QApplication::focusWidget(), button);
    // The state the style draws the button with.
    QStyleOptionButton option;
    option.initFrom(button);
    QVERIFY(option.state & QStyle::State_HasFocus);
    QVERIFY(option.state & QStyle::State_KeyboardFocusChange);
    // And the picture differs from the button without the focus.
    const QImage focused = button->grab().toImage();
    button->clearFocus();
    QVERIFY(!button->hasFocus());
    QVERIFY(focused != button->grab().toImage());
}

QTEST_MAIN(TstWindowFocus)
#include "tst_window_focus.moc"

// The skills editor driven as a user drives it.
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "editor_fixture.h"
#include "editors/gui/numeric_box.h"
#include "editors/gui/qor_skills.h"
#include "forms/run_state.h"
#include "saved_game/saved_game_image.h"
#include "support/scripted_answers.h"

namespace {
// The test matches this against the box shown on the first press of Maximize, so both lines and
// the line break between them have to agree with the form's own text.
const QString MaximizeWarning = QStringLiteral(
    "Setting all values to 100 may cause you problems later on;\n"
    "Consult the documentation section on Skills for more information");

// Gives skill k the level k * 7, so no two boxes hold the same number and a box bound to the wrong
// byte shows up. The highest, 33 * 7 = 231, still fits in a byte. The member is chosen after the
// bytes are set.
void fillSkills(EditorFixture& f) {
    for (int k = 0; k < 34; ++k)
        f.game.setFieldByte(f.member, qor::record::SkillLevels, k, static_cast<std::uint8_t>(k * 7));
    f.choose(f.member);
}
}  // namespace

// Each test sets up a record through EditorFixture, opens the form, sends it real key and mouse
// events, and then looks at two places: the boxes on the form and the saved game image behind
// them. ScriptedAnswers stands in for the person answering message boxes, so a test states
// beforehand which boxes it expects.
class TestSkillsEditor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // MaximizeWarned is a global that outlives each form. Qt Test calls init before every test
    // function and data row, so the warning test starts from false whatever ran before it.
    void init() { qor::MaximizeWarned = false; }
    // Runs even when a QVERIFY has returned early from a test, so a form left open by a failure
    // does not take the focus from the next test.
    void cleanup() { closeAllWindows(); }

    void showsEveryLevelAndCaption() {
        EditorFixture f;
        fillSkills(f);
        auto form = openEditor<Qor_skills>();
        QVERIFY(form);
        for (int k = 0; k < 34; ++k) QCOMPARE(form->Skills(k)->text(), QString::number(k * 7));
        // Labels are numbered apart from the boxes: 4 to 37 spans 34 labels, as many as there are
        // boxes, while 0 and 3 carry other captions.
        QCOMPARE(form->Label1(0)->text(), QStringLiteral("Weaponry"));
        QCOMPARE(form->Label1(3)->text(), QStringLiteral("Personal"));
        QCOMPARE(form->Label1(4)->text(), QStringLiteral("Wand & Dagger .."));
        QCOMPARE(form->Label1(37)->text(), QStringLiteral("Kirijutsu ................"));
        QCOMPARE(QApplication::focusWidget(), form->Skills(0));
    }

    void doneWithoutEditLeavesTheImageUnchanged() {
        EditorFixture f;
        fillSkills(f);
        auto form = openEditor<Qor_skills>();
        QVERIFY(form);
        ScriptedAnswers none;
        QTest::mouseClick(form->Skills_OK, Qt::LeftButton);
        QVERIFY(unloaded(form));
        // Done puts the levels back even when nothing was typed, so this holds only if reading a
        // byte into text and back gives the same byte.
        QVERIFY(!qor::ImageChanged());
    }

    // An empty message means that no box may appear and the value is taken. The refused rows
    // expect 35, which is the level fillSkills gave skill 5 (5 * 7).
    void typedLevelsAreWrittenAndChecked_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("written");
        QTest::newRow("in range") << "42" << QString() << 42;
        QTest::newRow("top") << "255" << QString() << 255;
        QTest::newRow("zero") << "0" << QString() << 0;
        // One past the top of a byte. The entry has to be refused, since cutting 256 down to a
        // byte would store 0.
        QTest::newRow("above") << "256"
                               << "The upper limit for this field is 255" << 35;
        QTest::newRow("below") << "-1"
                               << "The lower limit for this field is 0" << 35;
        // Text without digits is no error here: it passes without a message and is stored as 0.
        QTest::newRow("letters read as 0") << "abc" << QString() << 0;
    }
    void typedLevelsAreWrittenAndChecked() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(int, written);
        EditorFixture f;
        fillSkills(f);
        auto form = openEditor<Qor_skills>();
        QVERIFY(form);
        ScriptedAnswers boxes;
        if (!message.isEmpty()) boxes.expect(message, 64);
        // A line edit selects its whole text when focus arrives by Tab, so the keys that follow
        // replace the stored 35. Without the selection, 42 would be added to the old digits.
        form->Skills(5)->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(form->Skills(5), typed);
        // Leaving the box is what sets off the range check, so the message has to be scripted
        // before this key.
        QTest::keyClick(form->Skills(5), Qt::Key_Tab);
        QVERIFY(boxes.allShown());
        // An accepted value lets the focus go on to box 6, while a refused one keeps it in box 5
        // with the old level back in place.
        QCOMPARE(QApplication::focusWidget(), message.isEmpty() ? form->Skills(6) : form->Skills(5));
        QCOMPARE(form->Skills(5)->text(), QString::number(written));
        QTest::mouseClick(form->Skills_OK, Qt::LeftButton);
        QVERIFY(unloaded(form));
        QCOMPARE(f.byteOf(qor::record::SkillLevels, 5), written);
    }

    // Return takes the focus from box k to box k + 1, and from the last box, 33, to Done. It does
    // not press Done, which is why the form must still be open at the end.
    void enterGoesByIndexThenToDone() {
        EditorFixture f;
        auto form = openEditor<Qor_skills>();
        QVERIFY(form);
        ScriptedAnswers none;
        form->Skills(9)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Skills(9), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form->Skills(10));
        form->Skills(17)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Skills(17), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form->Skills(18));
        form->Skills(33)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Skills(33), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form->Skills_OK);
        QVERIFY(!unloaded(form));
    }

    // The warning comes once a run, however often the editor is opened.
    void maximizeWarnsOncePerRun() {
        EditorFixture f;
        // 150 lies above the 100 that Maximize sets, so the test also shows that Maximize lowers a
        // level. The same 150 shows later on that Cancel kept nothing.
        f.game.setFieldByte(f.member, qor::record::SkillLevels, 4, 150);
        f.choose(f.member);
        {
            // The inner block ends the first form and its script before the editor is opened
            // again, so the second visit shares only the globals with the first.
            auto form = openEditor<Qor_skills>();
            QVERIFY(form);
            ScriptedAnswers boxes;
            boxes.expect(MaximizeWarning, 48);
            QTest::mouseClick(form->Skills_Maximize, Qt::LeftButton);
            QVERIFY(boxes.allShown());
            QVERIFY(qor::MaximizeWarned);
            for (int k = 0; k < 34; ++k) QCOMPARE(form->Skills(k)->text(), QStringLiteral("100"));
            QCOMPARE(QApplication::focusWidget(), form->Skills_OK);
            QTest::mouseClick(form->Skills_Cancel, Qt::LeftButton);
            QVERIFY(unloaded(form));
            // Maximize fills the boxes alone. Until Done is pressed the image keeps its bytes, so
            // Cancel has nothing to undo.
            QVERIFY(!qor::ImageChanged());
        }
        auto form = openEditor<Qor_skills>();
        QVERIFY(form);
        QCOMPARE(form->Skills(4)->text(), QStringLiteral("150"));
        ScriptedAnswers none;
        // No answer is scripted for these two presses: MaximizeWarned is still set from the first
        // visit, although that visit was cancelled and its form is gone.
        QTest::mouseClick(form->Skills_Maximize, Qt::LeftButton);
        QTest::mouseClick(form->Skills_Maximize, Qt::LeftButton);
        QTest::mouseClick(form->Skills_OK, Qt::LeftButton);
        QVERIFY(unloaded(form));
        QCOMPARE(f.field(qor::record::SkillLevels), QByteArray(34, char(100)));
    }

    // 999 is still in the box, unchecked, when Cancel is pressed. Cancel must get through without
    // the limit message, or a user could not leave the form before correcting a value they mean to
    // drop.
    void cancelWithAnOutOfRangeValue() {
        EditorFixture f;
        fillSkills(f);
        auto form = openEditor<Qor_skills>();
        QVERIFY(form);
        ScriptedAnswers none;
        form->Skills(20)->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(form->Skills(20), "999");
        QTest::mouseClick(form->Skills_Cancel, Qt::LeftButton);
        QVERIFY(unloaded(form));
        QVERIFY(!qor::ImageChanged());
    }
    // The close box asks about earlier, applied edits only; what the boxes
    // hold is never written on this path.
    void closeBoxAsksOnlyAboutTheImage_data() {
        QTest::addColumn<bool>("changedBefore");
        QTest::newRow("image as loaded") << false;
        QTest::newRow("image changed earlier") << true;
    }
    void closeBoxAsksOnlyAboutTheImage() {
        QFETCH(bool, changedBefore);
        EditorFixture f;
        fillSkills(f);
        // Flipping the lowest bit gives a different byte whatever was stored there, so the image
        // is sure to differ from the one loaded.
        if (changedBefore) qor::SavedGameImage[0] = static_cast<char>(qor::SavedGameImage.at(0) ^ 1);
        // Taken after the flip, so the comparison at the end covers just what opening and closing
        // the editor did.
        const QByteArray before = qor::SavedGameImage;
        auto form = openEditor<Qor_skills>();
        QVERIFY(form);
        form->Skills(3)->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(form->Skills(3), "77");
        ScriptedAnswers boxes;
        // The typed 77 is pending in both rows, yet the question is expected only where the image
        // itself had changed. Answering No closes the form and leaves the earlier change in the
        // image.
        if (changedBefore)
            boxes.expect(QStringLiteral("Do you wish to save your current changes first?"), 52, platform::Answer::No);
        form->close();
        QVERIFY(boxes.allShown());
        QVERIFY(unloaded(form));
        QCOMPARE(qor::SavedGameImage, before);
    }
};

// Widgets need an application object, which this macro creates before it runs the tests. The moc
// file is included below because the Q_OBJECT class is defined in a source file and not in a
// header.
QTEST_MAIN(TestSkillsEditor)
#include "tst_skills_editor.moc"

// Done of the three attribute editors: no entry reaches the record without
// its check, whichever way the focus left its box, and a screen reader's
// press on a button behaves as a click.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QLocale>
#include <QMimeData>
#include <QPushButton>
#include <QTest>

#include "editor_fixture.h"
#include "editors/gui/numeric_box.h"
#include "editors/gui/qor_base.h"
#include "editors/gui/qor_skills.h"
#include "editors/gui/qor_spells.h"
#include "saved_game/character_record.h"
#include "saved_game/saved_game_image.h"
#include "support/scripted_answers.h"

namespace record = qor::record;

namespace {

// An editor by the names its form gives its boxes and buttons.
struct Editor {
    // Becomes null when the form is deleted, so unloaded() can still be asked after Done or
    // Cancel.
    QPointer<QorForm> form;
    QString boxName;  // with %1 for the index
    QString doneName;
    QString cancelName;

    // Looks the box up by object name on each call: index 5 in the base editor gives
    // "Base_stats(5)". The form must still be alive, and a name without a match gives null.
    NumericBox* box(int index) const { return form->findChild<NumericBox*>(boxName.arg(index)); }
    QPushButton* done() const { return form->findChild<QPushButton*>(doneName); }
    QPushButton* cancel() const { return form->findChild<QPushButton*>(cancelName); }
};

// Skill levels 10 to 43; the fixture's other values lie within their limits.
Editor open(EditorFixture& f, const QString& name) {
    // Skill k holds 10 + k, so box 7 opens with 17, box 20 with 30 and box 30 with 40.
    for (int k = 0; k < record::SkillLevels.width; ++k)
        f.game.setFieldByte(f.member, record::SkillLevels, k, static_cast<std::uint8_t>(10 + k));
    f.choose(f.member);
    // If the editor did not come up, data() gives null and the form stays null; tests therefore
    // check e.form before they ask for a box or a button. Any name other than "base" and "skills"
    // opens the spells editor.
    if (name == QLatin1String("base"))
        return {openEditor<Qor_base>().data(), QStringLiteral("Base_stats(%1)"), QStringLiteral("BASE_OK"),
                QStringLiteral("BASE_CANCEL")};
    if (name == QLatin1String("skills"))
        return {openEditor<Qor_skills>().data(), QStringLiteral("Skills(%1)"), QStringLiteral("Skills_OK"),
                QStringLiteral("Skills_Cancel")};
    return {openEditor<Qor_spells>().data(), QStringLiteral("Spell_pts(%1)"), QStringLiteral("Spells_OK"),
            QStringLiteral("SPELLS_EXIT")};
}

QString upper(const QString& digits) {
    return QStringLiteral("The upper limit for this field is ") +
           QString(digits).replace(',', QLocale().groupSeparator());
}
// Takes the digits as they are, since the lower limits used here, -128, 0 and 1, have no thousands
// to group.
QString lower(const QString& digits) { return QStringLiteral("The lower limit for this field is ") + digits; }
// Shown for text that gives no usable number, such as 1e400, as opposed to a number outside the
// limits.
const QString Unreadable = QStringLiteral("I can't handle that number - please try something a little more reasonable");
const QString TotalMessage = QStringLiteral("The upper limit for 'Total Experience Points' is 2 billion");

// A failed check ends only this helper, by default; the calling test runs on, already marked as
// failed.
void typeInto(NumericBox* box, const QString& text) {
    box->setFocus(Qt::TabFocusReason);
    QVERIFY(box->hasFocus());
    QCOMPARE(box->selectedText(), box->text());
    QTest::keyClicks(box, text);
}

// Ways the focus reaches Cancel without Cancel's click.
enum class ToCancel { PressReleasedBeside, ShiftTabFromFirstBox };

// Leaves the focus on Cancel with the form still open. The entry in the box has then been left
// without a check, which is the state these tests start from.
void reachCancel(const Editor& e, int box, ToCancel way) {
    if (way == ToCancel::ShiftTabFromFirstBox) {
        // Only from the first box does one step back in the tab order reach Cancel.
        QCOMPARE(box, 0);
        QTest::keyClick(e.box(0), Qt::Key_Backtab, Qt::ShiftModifier);
    } else {
        QTest::mousePress(e.cancel(), Qt::LeftButton);
        // The press gives Cancel the focus; the release lies outside the button, so no click
        // follows and the form does not unload.
        QTest::mouseRelease(e.cancel(), Qt::LeftButton, {}, QPoint(-20, -20));
    }
    QCOMPARE(QApplication::focusWidget(), e.cancel());
}

// Goes through the accessibility interface, so neither mouse nor key events are sent and the focus
// is not moved by the press itself. The action has to be on offer before it is carried out.
void pressByScreenReader(QWidget* button) {
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(button);
    QVERIFY(face);
    QVERIFY(face->actionInterface());
    QVERIFY(face->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

}  // namespace

// Lets addColumn() and QFETCH carry the enum in the data table. It has to stand at global scope,
// after the unnamed namespace is closed.
Q_DECLARE_METATYPE(ToCancel)

class TestEditorDone : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Runs after each data row too, so the chooser or an editor from one row is gone before the
    // next opens its own.
    void cleanup() { closeAllWindows(); }

    // The entry skipped its check on the way to Cancel, whose click never
    // came. Done checks it as leaving the box would have: the message, the
    // value from before the edit back, the focus in the box and nothing
    // written; a valid entry then goes through.
    void doneChecksAnEntryLeftForCancel_data() {
        // In each row typed is refused with message and style, back is the text found in the box
        // afterwards, and valid is then entered and read from the record as stored, at offset and
        // width. The fixture's values explain back: Strength 50, Level 136, Gold 1020.
        QTest::addColumn<QString>("editor");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<ToCancel>("way");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("style");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("valid");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("width");
        QTest::addColumn<uint>("stored");
        const auto beside = ToCancel::PressReleasedBeside;
        const auto shiftTab = ToCancel::ShiftTabFromFirstBox;
        QTest::newRow("base: Strength 0, Shift+Tab") << "base" << 0 << "0" << shiftTab << lower("1") << 64 << "50"
                                                     << "77" << record::BaseStatistics.at(0) << 1 << 77u;
        QTest::newRow("base: Level 40000, press beside")
            << "base" << 8 << "40000" << beside << upper("32,767") << 64 << "136"
            << "32767" << record::Level.offset << record::Level.width << 32767u;
        QTest::newRow("base: Gold 3,000,000,000, press beside")
            << "base" << 15 << "3000000000" << beside << upper("2,000,000,000") << 64 << "1020"
            << "2000000000" << record::Gold.offset << record::Gold.width << 2000000000u;
        // The accepted -128 is stored as the single byte 256 - 128 = 128.
        QTest::newRow("base: armour class -129, press beside")
            << "base" << 14 << "-129" << beside << lower("-128") << 64 << "3"
            << "-128" << record::NaturalArmorClass.offset << 1 << 128u;
        // An entry that cannot be read leaves the box empty, where an entry out of range brings
        // the old value back, here 138. The message also has another style than in the other rows.
        QTest::newRow("base: Life unreadable, press beside")
            << "base" << 13 << "1e400" << beside << Unreadable << 48 << ""
            << "500" << record::Life.offset << record::Life.width << 500u;
        // Experience: Current 1,012.
        QTest::newRow("base: Increase -5000, press beside")
            << "base" << 17 << "-5000" << beside << lower("0") << 64 << "0"
            << "5" << record::Experience.offset << record::Experience.width << 1017u;
        // The entry is within the box's own limit, but 1012 + 1,999,999,000 = 2,000,000,012 passes
        // the total. This late refusal leaves the typed text in the box, selected, and does not
        // reset it.
        QTest::newRow("base: Increase past the total, press beside")
            << "base" << 17 << "1999999000" << beside << TotalMessage << 64 << "1999999000"
            << "5" << record::Experience.offset << record::Experience.width << 1017u;
        QTest::newRow("skills: 256, Shift+Tab") << "skills" << 0 << "256" << shiftTab << upper("255") << 64 << "10"
                                                << "200" << record::SkillLevels.at(0) << 1 << 200u;
        QTest::newRow("skills: -1, press beside") << "skills" << 20 << "-1" << beside << lower("0") << 64 << "30"
                                                  << "9" << record::SkillLevels.at(20) << 1 << 9u;
        // Done writes the number into both 16-bit words of the realm, and read as one number they
        // give 300 * 65536 + 300 = 300 * 65537. The 142 put back is the second word, 100 + 42.
        QTest::newRow("spells: 40000, Shift+Tab")
            << "spells" << 0 << "40000" << shiftTab << upper("32,767") << 64 << "142"
            << "300" << record::SpellPointsOfRealm(0).offset << record::SpellPointsOfRealm(0).width << 300u * 65537u;
        QTest::newRow("spells: -1, press beside")
            << "spells" << 3 << "-1" << beside << lower("0") << 64 << "154"
            << "0" << record::SpellPointsOfRealm(3).offset << record::SpellPointsOfRealm(3).width << 0u;
    }
    void doneChecksAnEntryLeftForCancel() {
        QFETCH(QString, editor);
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(ToCancel, way);
        QFETCH(QString, message);
        QFETCH(int, style);
        QFETCH(QString, back);
        QFETCH(QString, valid);
        QFETCH(int, offset);
        QFETCH(int, width);
        QFETCH(uint, stored);
        EditorFixture f;
        const Editor e = open(f, editor);
        QVERIFY(e.form);
        // Keeps the bytes from before the edit; a later write to the image does not change this
        // copy.
        const QByteArray before = qor::SavedGameImage;
        {
            // Nothing is scripted because leaving the box for Cancel must not bring up a message.
            // The check comes only with Done, in the next block.
            ScriptedAnswers none;
            typeInto(e.box(box), typed);
            reachCancel(e, box, way);
            QVERIFY(!unloaded(e.form));
        }
        {
            ScriptedAnswers boxes;
            boxes.expect(message, style);
            QTest::mouseClick(e.done(), Qt::LeftButton);
            QVERIFY(boxes.allShown());
        }
        QVERIFY(!unloaded(e.form));
        QCOMPARE(qor::SavedGameImage, before);
        QCOMPARE(QApplication::focusWidget(), e.box(box));
        QCOMPARE(e.box(box)->text(), back);
        QCOMPARE(e.box(box)->selectedText(), back);

        ScriptedAnswers none;
        // The text put back is selected, so these keys replace it; no message is scripted for the
        // second Done.
        QTest::keyClicks(e.box(box), valid);
        QTest::mouseClick(e.done(), Qt::LeftButton);
        QVERIFY(unloaded(e.form));
        QCOMPARE(f.number(offset, width), stored);
    }

    // Two entries left unchecked: Done stops at the first in the tab order,
    // and each falls back to its own value from before its edit.
    void doneChecksInTabOrderAndStopsAtTheFirst() {
        EditorFixture f;
        const Editor e = open(f, QStringLiteral("base"));
        const QByteArray before = qor::SavedGameImage;
        QVERIFY(e.form);
        {
            ScriptedAnswers none;
            // Box 5 is filled before box 1. Done stopping at box 1 first therefore shows that it
            // goes by the tab order and not by the order of the entries.
            typeInto(e.box(5), "300");
            reachCancel(e, 5, ToCancel::PressReleasedBeside);
            typeInto(e.box(1), "0");
            reachCancel(e, 1, ToCancel::PressReleasedBeside);
        }
        {
            ScriptedAnswers boxes;
            boxes.expect(lower("1"), 64);
            QTest::mouseClick(e.done(), Qt::LeftButton);
        }
        QCOMPARE(QApplication::focusWidget(), e.box(1));
        QCOMPARE(e.box(1)->text(), QStringLiteral("51"));
        // Still the raw entry: Done stopped at box 1 and has not looked at this one yet.
        QCOMPARE(e.box(5)->text(), QStringLiteral("300"));
        QTest::keyClicks(e.box(1), "20");
        {
            ScriptedAnswers boxes;
            boxes.expect(upper("255"), 64);
            QTest::mouseClick(e.done(), Qt::LeftButton);
        }
        QVERIFY(!unloaded(e.form));
        QCOMPARE(qor::SavedGameImage, before);
        QCOMPARE(QApplication::focusWidget(), e.box(5));
        // Falls back to its own 50 + 5, although box 1 was edited and refused in between.
        QCOMPARE(e.box(5)->text(), QStringLiteral("55"));
        ScriptedAnswers none;
        QTest::keyClicks(e.box(5), "99");
        QTest::mouseClick(e.done(), Qt::LeftButton);
        QVERIFY(unloaded(e.form));
        // The eight statistics in hexadecimal: 50 + i throughout, except 20 (14) at index 1 and 99
        // (63) at index 5.
        QCOMPARE(f.field(record::BaseStatistics), QByteArray::fromHex("3214343536633839"));
    }

    // An entry typed after Enter's check (the total rule refused the sum
    // and kept the focus in Increase) is checked again at Done.
    void anEntryTypedAfterItsCheckIsCheckedAgain() {
        // With this experience an increase of 20 gives 2,000,000,010, so Enter meets the total
        // rule.
        EditorFixture f;
        f.game.setField(f.member, record::Experience, 1999999990u);
        const Editor e = open(f, QStringLiteral("base"));
        const QByteArray before = qor::SavedGameImage;
        QVERIFY(e.form);
        {
            ScriptedAnswers boxes;
            boxes.expect(TotalMessage, 64);
            typeInto(e.box(17), "20");
            QTest::keyClick(e.box(17), Qt::Key_Return);
            QCOMPARE(QApplication::focusWidget(), e.box(17));
            // Replaces the text that the refusal left selected. The earlier check was for 20 and
            // says nothing about -5, which now leaves the box unchecked for Cancel.
            QTest::keyClicks(e.box(17), "-5");
            reachCancel(e, 17, ToCancel::PressReleasedBeside);
        }
        {
            ScriptedAnswers boxes;
            boxes.expect(lower("0"), 64);
            QTest::mouseClick(e.done(), Qt::LeftButton);
        }
        QVERIFY(!unloaded(e.form));
        QCOMPARE(qor::SavedGameImage, before);
    }

    // Text dropped into a box that never had the focus runs no check of
    // its own; Done's check falls back to the value the box was loaded with.
    void textDroppedIntoABoxWithoutTheFocus() {
        EditorFixture f;
        const Editor e = open(f, QStringLiteral("skills"));
        QVERIFY(e.form);
        const QByteArray before = qor::SavedGameImage;
        NumericBox* box = e.box(30);
        QVERIFY(!box->hasFocus());
        QMimeData text;
        text.setText(QStringLiteral("999"));
        const QPoint at(2, box->height() / 2);
        // Enter, move and drop are sent straight to the box in the order a real drag brings them.
        // No click is involved, so the box gets the text without getting the focus.
        QDragEnterEvent enter(at, Qt::CopyAction, &text, Qt::LeftButton, {});
        QApplication::sendEvent(box, &enter);
        QDragMoveEvent move(at, Qt::CopyAction, &text, Qt::LeftButton, {});
        QApplication::sendEvent(box, &move);
        QDropEvent drop(at, Qt::CopyAction, &text, Qt::LeftButton, {});
        QApplication::sendEvent(box, &drop);
        // The drop inserts into the present 40 and does not replace it, so the text holds more
        // than the three digits; whatever the position, the number is above 255.
        QVERIFY(box->text().contains(QLatin1String("999")));
        QVERIFY(!box->hasFocus());
        {
            ScriptedAnswers boxes;
            boxes.expect(upper("255"), 64);
            QTest::mouseClick(e.done(), Qt::LeftButton);
        }
        QVERIFY(!unloaded(e.form));
        QCOMPARE(qor::SavedGameImage, before);
        QCOMPARE(QApplication::focusWidget(), box);
        QCOMPARE(box->text(), QStringLiteral("40"));
    }

    // A screen reader presses a button without moving the focus to it. The
    // box being left is checked first, as on a click: accepted, the button
    // does its work; refused, the message and no click. Cancel checks nothing.
    void screenReaderPress_data() {
        // An empty message stands for a press that closes the editor, by Done accepted or by
        // Cancel. Only one byte is read back, so the expected values are those of a single byte: a
        // refused Strength-type entry in box 2 leaves 50 + 2 = 52.
        QTest::addColumn<QString>("editor");
        QTest::addColumn<bool>("onDone");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("focusBack");  // in the box after the message, or on Done
        QTest::addColumn<int>("offset");
        QTest::addColumn<uint>("stored");  // the byte at offset afterwards
        QTest::newRow("base, Done, accepted")
            << "base" << true << 2 << "77" << QString() << false << record::BaseStatistics.at(2) << 77u;
        QTest::newRow("base, Done, refused")
            << "base" << true << 2 << "0" << lower("1") << true << record::BaseStatistics.at(2) << 52u;
        // Experience: Current 1,012. The total rule keeps the focus moving.
        QTest::newRow("base, Done, total refused") << "base" << true << 17 << "1999999000" << TotalMessage << false
                                                   << record::Experience.offset << 1012u % 256;
        QTest::newRow("base, Cancel, nothing checked")
            << "base" << false << 2 << "0" << QString() << false << record::BaseStatistics.at(2) << 52u;
        QTest::newRow("skills, Done, accepted")
            << "skills" << true << 7 << "42" << QString() << false << record::SkillLevels.at(7) << 42u;
        QTest::newRow("skills, Done, refused")
            << "skills" << true << 7 << "256" << upper("255") << true << record::SkillLevels.at(7) << 17u;
        // Reads the low byte of the second word, which is enough for 200; the refused row below
        // finds the fixture's 100 + 46 = 146 there.
        QTest::newRow("spells, Done, accepted") << "spells" << true << 1 << "200" << QString() << false
                                                << record::SecondWordAt(record::SpellPointsOfRealm(1)) << 200u;
        QTest::newRow("spells, Done, refused") << "spells" << true << 1 << "40000" << upper("32,767") << true
                                               << record::SecondWordAt(record::SpellPointsOfRealm(1)) << 146u;
    }
    void screenReaderPress() {
        QFETCH(QString, editor);
        QFETCH(bool, onDone);
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(bool, focusBack);
        QFETCH(int, offset);
        QFETCH(uint, stored);
        EditorFixture f;
        const Editor e = open(f, editor);
        QVERIFY(e.form);
        const QByteArray before = qor::SavedGameImage;
        ScriptedAnswers boxes;
        if (!message.isEmpty()) boxes.expect(message, 64);
        typeInto(e.box(box), typed);
        pressByScreenReader(onDone ? e.done() : e.cancel());
        if (message.isEmpty()) {
            // The press takes effect a moment later, so the wait has to run the event loop; a
            // single check straight after the press could come too early.
            QTRY_VERIFY(unloaded(e.form));
        } else {
            QTRY_VERIFY(boxes.allShown());
            // A screen reader's press draws the button down and clicks it as
            // it comes up again: once it is up, the click has come.
            QTRY_VERIFY(!(onDone ? e.done() : e.cancel())->isDown());
            QVERIFY(!unloaded(e.form));
            // A refused entry takes the focus back into its box. A refused total, reached on the
            // way out of Increase, lets the focus go on to Done, yet the click is dropped in both
            // cases.
            QCOMPARE(QApplication::focusWidget(), focusBack ? static_cast<QWidget*>(e.box(box)) : e.done());
            QVERIFY(!e.done()->isDown());
            QCOMPARE(qor::SavedGameImage, before);
        }
        // For Cancel the whole image must be as before; the single byte below would not show a
        // write elsewhere.
        if (!onDone) QCOMPARE(qor::SavedGameImage, before);
        QCOMPARE(f.number(offset, 1), stored);
    }
};

// Supplies main() with an application object, which widgets need before they can be created, and
// runs the slots above.
QTEST_MAIN(TestEditorDone)
#include "tst_editor_done.moc"

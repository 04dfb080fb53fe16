// The base statistics editor driven as a user drives it.
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTest>

#include "editor_fixture.h"
#include "editors/gui/numeric_box.h"
#include "editors/gui/qor_base.h"
#include "forms/gui/click_label.h"
#include "saved_game/character_record.h"
#include "saved_game/saved_game_image.h"
#include "support/scripted_answers.h"

namespace record = qor::record;

namespace {
// Belongs to the sum of Current and Increase, not to the limit of a single box. It holds no
// grouped number, so it needs no fitting to the locale.
const QString TotalMessage = QStringLiteral("The upper limit for 'Total Experience Points' is 2 billion");

// Callers write the digits with commas and the expected text takes the group separator of the
// default locale instead. Where that is a dot, "32,767" becomes "32.767"; "255" has no comma and
// stays as it is.
QString upperMessage(const QString& digits) {
    return QStringLiteral("The upper limit for this field is ") +
           QString(digits).replace(',', QLocale().groupSeparator());
}

// Enters the box as the Tab key would. The selection check matters: were the old text not
// selected, typing 77 into a box showing 13 would add to it rather than replace it, and the test
// would go on with another number.
void typeInto(NumericBox* box, const QString& text) {
    box->setFocus(Qt::TabFocusReason);
    QVERIFY(box->hasFocus());
    QCOMPARE(box->selectedText(), box->text());  // typing replaces the whole text
    QTest::keyClicks(box, text);
}
}  // namespace

// Each test fills the record, opens the form, drives it with key and mouse events and compares the
// image. The box indexes used throughout are 0 to 7 for the statistics, 8 Level, 9 hit points, 10
// carrying capacity, 11 stamina, 12 age, 13 Life, 14 armour class, 15 Gold, 16 Current, 17
// Increase and 18 Total.
class TestBaseEditor : public QObject {
    Q_OBJECT

    // Member 1 with distinct values in every field the editor shows.
    void fillMember(EditorFixture& f) {
        const int m = f.member;
        // Statistic i gets 12 + i, so box 0 shows 12 and box 7 shows 19; with equal values two
        // swapped boxes would pass unnoticed.
        for (int i = 0; i < 8; ++i)
            f.game.setFieldByte(m, record::BaseStatistics, i, static_cast<std::uint8_t>(12 + i));
        f.game.setField(m, record::AgeInDays, 9000);
        f.game.setField(m, record::Experience, 5000);
        f.game.setField(m, record::Gold, 777);
        // The two words differ so that a test can tell which one the box shows: the second, 150,
        // and not 5.
        f.game.setWords(m, record::HitPoints, 5, 150);
        f.game.setWords(m, record::Stamina, 7, 99);
        f.game.setField(m, record::CarryCapacity, 1237);
        f.game.setField(m, record::Level, 9);
        f.game.setField(m, record::Life, 3);
        // Read as a signed byte this is 200 - 256 = -56, the text the armour class box shows.
        f.game.setField(m, record::NaturalArmorClass, 200);
        // Comes last because the lines above change only the builder; this call carries them into
        // the image the editor reads.
        f.choose(m);
    }

private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, also when a check ended the
    // test early, so a window left open cannot hold the focus in the next one.
    void cleanup() { closeAllWindows(); }

    void opensWithTheRecordAndTheFocusInStrength() {
        EditorFixture f;
        fillMember(f);
        auto form = openEditor<Qor_base>();
        QVERIFY(form);
        QCOMPARE(form->Label1(0)->text(), QStringLiteral("Base Statistics"));
        QCOMPARE(form->Label1(17)->text(), QStringLiteral("Experience Points"));
        QCOMPARE(form->Label1(19)->text(), QStringLiteral("Increase ................"));
        QCOMPARE(form->BASE_OK->text(), QStringLiteral("&Done"));
        // Shown values that differ from the stored ones: 1237 gives 123 (tenths dropped), 9000
        // days give 24 years (9000 / 365 = 24.66) and the byte 200 gives -56. Current and Increase
        // carry a leading space, Total does not.
        const QStringList expected{"12",  "13", "14", "15", "16",  "17",  "18",    "19", "9",   "150",
                                   "123", "99", "24", "3",  "-56", "777", " 5000", " 0", "5000"};
        for (int i = 0; i < 19; ++i) QCOMPARE(form->Base_stats(i)->text(), expected.at(i));
        // Current and Total only display; the experience can be changed through Increase alone.
        QVERIFY(!form->Base_stats(16)->isEnabled());
        QVERIFY(!form->Base_stats(18)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), form->Base_stats(0));
        QCOMPARE(form->Base_stats(0)->selectedText(), QStringLiteral("12"));
    }

    // Age and carrying capacity lose their fractions, both words of hit
    // points and stamina take the second, even when nothing was touched.
    void doneRewritesEveryField() {
        EditorFixture f;
        fillMember(f);
        auto form = openEditor<Qor_base>();
        QVERIFY(form);
        {
            ScriptedAnswers boxes;
            QTest::mouseClick(form->BASE_OK, Qt::LeftButton);
        }
        QVERIFY(unloaded(form));
        // The whole image is compared, so a stray write to another field or another member fails
        // the test as well. The lambda therefore has to name every field that Done alters.
        QCOMPARE(qor::SavedGameImage, f.expectedWith([&](SavedGameBuilder& g) {
            // Done computes from the shown text: 24 years * 365 = 8760 days, and further down 123
            // * 10 = 1230. The rest of 240 days and the last digit of 1237 are lost.
            g.setField(f.member, record::AgeInDays, 8760);
            g.setBothWords(f.member, record::HitPoints, 150);
            g.setBothWords(f.member, record::Stamina, 99);
            g.setField(f.member, record::CarryCapacity, 1230);
        }));
        // The flag is set although the user typed nothing, since Done writes in any case.
        QVERIFY(qor::ImageChanged());
    }

    // An empty message marks an entry that is accepted. The byte column holds the stored pattern,
    // 256 added to a negative number: -1 becomes 255 and -128 becomes 128.
    void armourClassIsSigned_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("byte");
        QTest::addColumn<QString>("message");
        QTest::newRow("minus one") << "-1" << 255 << QString();
        QTest::newRow("smallest") << "-128" << 128 << QString();
        QTest::newRow("largest") << "127" << 127 << QString();
        // Stored as -1 and not as 0, hence the same byte as the first row.
        QTest::newRow("half rounds down") << "-0.5" << 255 << QString();
        // This row and the next lie one step outside the range, so the byte stays at the 200 that
        // fillMember() stored.
        QTest::newRow("below") << "-129" << 200 << "The lower limit for this field is -128";
        QTest::newRow("above") << "128" << 200 << upperMessage("127");
    }
    void armourClassIsSigned() {
        QFETCH(QString, typed);
        QFETCH(int, byte);
        QFETCH(QString, message);
        EditorFixture f;
        fillMember(f);
        auto form = openEditor<Qor_base>();
        QVERIFY(form);
        // The caption's click puts the focus into its box.
        QTest::mouseClick(form->Label1(15), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), form->Base_stats(14));
        // No typeInto() here, as the caption's click has already given the box the focus with its
        // text selected; the keys replace -56.
        QTest::keyClicks(form->Base_stats(14), typed);
        {
            ScriptedAnswers boxes;
            if (!message.isEmpty()) boxes.expect(message, 64);
            QTest::mouseClick(form->BASE_OK, Qt::LeftButton);
        }
        if (!message.isEmpty()) {
            // Refused: the old value is back, the box has the focus and Done
            // did not go on.
            QVERIFY(!unloaded(form));
            QCOMPARE(form->Base_stats(14)->text(), QStringLiteral("-56"));
            QCOMPARE(QApplication::focusWidget(), form->Base_stats(14));
            QVERIFY(!qor::ImageChanged());
            // The restored -56 passes its check, so a second Done needs no message and writes the
            // byte 200 again, which is what the refused rows expect below.
            ScriptedAnswers none;
            QTest::mouseClick(form->BASE_OK, Qt::LeftButton);
        }
        QVERIFY(unloaded(form));
        QCOMPARE(f.byteOf(record::NaturalArmorClass), byte);
    }

    // Enter moves on box by box; Gold and Increase check themselves first.
    void enterChainsThroughTheSpecialBoxes() {
        EditorFixture f;
        fillMember(f);
        auto form = openEditor<Qor_base>();
        QVERIFY(form);
        ScriptedAnswers boxes;
        // Starts in the last statistic to show the step from the group of eight into Level.
        form->Base_stats(7)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Base_stats(7), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form->Base_stats(8));
        form->Base_stats(14)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Base_stats(14), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form->Base_stats(15));
        QTest::keyClicks(form->Base_stats(15), "1000");
        QTest::keyClick(form->Base_stats(15), Qt::Key_Enter);
        // From Gold the chain skips box 16, which is disabled, and lands in Increase.
        QCOMPARE(QApplication::focusWidget(), form->Base_stats(17));
        QCOMPARE(form->Base_stats(17)->selectedText(), QStringLiteral(" 0"));
        QTest::keyClicks(form->Base_stats(17), "250");
        QTest::keyClick(form->Base_stats(17), Qt::Key_Return);
        // Total is disabled as well, so Enter in Increase goes straight to Done.
        QCOMPARE(QApplication::focusWidget(), form->BASE_OK);
        QCOMPARE(form->Base_stats(17)->text(), QStringLiteral("250"));
        // Enter has already worked out the sum, 5000 + 250, before Done is pressed.
        QCOMPARE(form->Base_stats(18)->text(), QStringLiteral("5250"));
        // Enter on Done presses it.
        QTest::keyClick(form->BASE_OK, Qt::Key_Return);
        QVERIFY(unloaded(form));
        QCOMPARE(f.number(record::Gold), 1000u);
        QCOMPARE(f.number(record::Experience), 5250u);
        QVERIFY(boxes.allShown());
    }

    void goldRefusedOnEnterStaysSelected() {
        EditorFixture f;
        fillMember(f);
        auto form = openEditor<Qor_base>();
        QVERIFY(form);
        ScriptedAnswers boxes;
        boxes.expect(upperMessage("2,000,000,000"), 64);
        // One above the limit, the smallest whole number that is refused.
        typeInto(form->Base_stats(15), "2000000001");
        QTest::keyClick(form->Base_stats(15), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form->Base_stats(15));
        QCOMPARE(form->Base_stats(15)->text(), QStringLiteral("777"));
        // The old value comes back selected, so the next digits typed would replace it without any
        // further step.
        QCOMPARE(form->Base_stats(15)->selectedText(), QStringLiteral("777"));
        // Enter without typing keeps the value and moves on.
        QTest::keyClick(form->Base_stats(15), Qt::Key_Return);
        QCOMPARE(QApplication::focusWidget(), form->Base_stats(17));
        QCOMPARE(form->Base_stats(15)->text(), QStringLiteral("777"));
    }

    // The record holds 1,999,999,990. An increase of 10 reaches 2,000,000,000 exactly and is
    // allowed; 11 gives 2,000,000,001 and is refused, as is 20. Both keys are tried because they
    // differ in where a refusal leaves the focus.
    void totalRuleAtAndPastTwoBillion_data() {
        QTest::addColumn<QString>("increase");
        QTest::addColumn<bool>("byEnter");
        QTest::addColumn<bool>("within");
        QTest::newRow("exactly, Enter") << "10" << true << true;
        QTest::newRow("exactly, Tab") << "10" << false << true;
        QTest::newRow("past, Enter") << "20" << true << false;
        QTest::newRow("past, Tab") << "11" << false << false;
    }
    void totalRuleAtAndPastTwoBillion() {
        QFETCH(QString, increase);
        QFETCH(bool, byEnter);
        QFETCH(bool, within);
        EditorFixture f;
        f.game.setField(f.member, record::Experience, 1999999990u);
        // The constructor has already chosen the member with the earlier experience, so the new
        // value needs another choose().
        f.choose(f.member);
        auto form = openEditor<Qor_base>();
        QVERIFY(form);
        NumericBox* box = form->Base_stats(17);
        ScriptedAnswers boxes;
        if (!within) boxes.expect(TotalMessage, 64);
        typeInto(box, increase);
        QTest::keyClick(box, byEnter ? Qt::Key_Return : Qt::Key_Tab);
        QVERIFY(boxes.allShown());
        if (within) {
            QCOMPARE(form->Base_stats(18)->text(), QStringLiteral("2000000000"));
        } else {
            // A refused sum resets Increase to its opening text and Total to the stored
            // experience, so nothing of the entry is left for Done to write.
            QCOMPARE(box->text(), QStringLiteral(" 0"));
            QCOMPARE(form->Base_stats(18)->text(), QStringLiteral("1999999990"));
        }
        // Enter leaves a refused total selected in Increase; Tab goes on.
        QWidget* focus = QApplication::focusWidget();
        if (byEnter)
            QCOMPARE(focus, within ? static_cast<QWidget*>(form->BASE_OK) : box);
        else
            QCOMPARE(focus, form->BASE_OK);
        if (byEnter && !within) QCOMPARE(box->selectedText(), QStringLiteral(" 0"));
        // With Increase back at 0 the refused rows pass here without a second message and store
        // the old total.
        QTest::mouseClick(form->BASE_OK, Qt::LeftButton);
        QVERIFY(unloaded(form));
        QCOMPARE(f.number(record::Experience), within ? 2000000000u : 1999999990u);
    }

    // A total that was stored above the limit goes back as it was.
    void storedExperienceAboveTheLimitIsKept() {
        EditorFixture f;
        // Fits an unsigned 32-bit number but not a signed one, so this also shows that the value
        // is not turned negative on its way to the box and back.
        f.game.setField(f.member, record::Experience, 3000000000u);
        f.choose(f.member);
        auto form = openEditor<Qor_base>();
        QVERIFY(form);
        QCOMPARE(form->Base_stats(16)->text(), QStringLiteral(" 3000000000"));
        // No message is scripted: with Increase untouched, Done lets the stored total through
        // although it is above 2 billion.
        ScriptedAnswers boxes;
        QTest::mouseClick(form->BASE_OK, Qt::LeftButton);
        QVERIFY(unloaded(form));
        QCOMPARE(f.number(record::Experience), 3000000000u);
    }

    // A refused entry puts the value from before back and keeps the focus;
    // the next entry within the limits reaches the field at Done.
    void refusedThenAccepted_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("back");
        QTest::addColumn<QString>("accepted");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("width");
        QTest::addColumn<uint>("stored");
        // The record comes straight from the fixture, with Experience at 1012, so the accepted 5
        // is stored as 1012 + 5 = 1017. The text put back is "0", without the space the box opened
        // with.
        QTest::newRow("negative increase") << 17 << "-5"
                                           << "The lower limit for this field is 0"
                                           << "0"
                                           << "5" << record::Experience.offset << record::Experience.width << 1017u;
        // 138 is the fixture's own value for this field, 100 plus its offset of 38; Gold below
        // likewise falls back to 1000 + 20.
        QTest::newRow("life past its limit") << 13 << "32768" << upperMessage("32,767") << "138"
                                             << "32767" << record::Life.offset << record::Life.width << 32767u;
        QTest::newRow("gold past its limit")
            << 15 << "2000000001" << upperMessage("2,000,000,000") << "1020"
            << "2000000000" << record::Gold.offset << record::Gold.width << 2000000000u;
    }
    void refusedThenAccepted() {
        QFETCH(int, box);
        QFETCH(QString, refused);
        QFETCH(QString, message);
        QFETCH(QString, back);
        QFETCH(QString, accepted);
        QFETCH(int, offset);
        QFETCH(int, width);
        QFETCH(uint, stored);
        EditorFixture f;
        auto form = openEditor<Qor_base>();
        QVERIFY(form);
        ScriptedAnswers boxes;
        boxes.expect(message, 64);
        typeInto(form->Base_stats(box), refused);
        // Tab leaves the box, which runs its check; the refusal then brings the focus back.
        QTest::keyClick(form->Base_stats(box), Qt::Key_Tab);
        QVERIFY(boxes.allShown());
        QCOMPARE(form->Base_stats(box)->text(), back);
        QCOMPARE(QApplication::focusWidget(), form->Base_stats(box));
        QCOMPARE(form->Base_stats(box)->selectedText(), back);
        // Works without typeInto() because the restored text is selected, as just checked.
        QTest::keyClicks(form->Base_stats(box), accepted);
        QTest::mouseClick(form->BASE_OK, Qt::LeftButton);
        QVERIFY(unloaded(form));
        QCOMPARE(f.number(offset, width), stored);
    }

    // Each entry would be refused at Done: 300 is above 255, -129 is below -128, 2,000,000,000 +
    // 5000 passes the total, and 1e400 is beyond what a double can hold.
    void cancelChecksNothingAndWritesNothing_data() {
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::newRow("statistic") << 0 << "300";
        QTest::newRow("armour class") << 14 << "-129";
        QTest::newRow("increase past the total") << 17 << "2000000000";
        QTest::newRow("unreadable") << 9 << "1e400";
    }
    void cancelChecksNothingAndWritesNothing() {
        QFETCH(int, box);
        QFETCH(QString, typed);
        EditorFixture f;
        fillMember(f);
        auto form = openEditor<Qor_base>();
        QVERIFY(form);
        ScriptedAnswers none;
        typeInto(form->Base_stats(box), typed);
        QTest::mouseClick(form->BASE_CANCEL, Qt::LeftButton);
        QVERIFY(unloaded(form));
        // The flag would be set even by writing back equal values, so this shows that Cancel does
        // not write at all.
        QVERIFY(!qor::ImageChanged());
    }

    // The access keys move the focus to their button first, as a click does.
    void accessKeysCheckLikeClicks() {
        EditorFixture f;
        fillMember(f);
        auto form = openEditor<Qor_base>();
        QVERIFY(form);
        typeInto(form->Base_stats(1), "77");
        {
            ScriptedAnswers none;
            QTest::keyClick(form->Base_stats(1), Qt::Key_D, Qt::AltModifier);
            // The click of an access key comes a little after the key itself, so the check is
            // repeated with the event loop running until the form has gone.
            QTRY_VERIFY(unloaded(form));
        }
        QCOMPARE(f.byteOf(record::BaseStatistics, 1), 77);

        // Opened on the same image without a new choose(), so it starts from the 77 just stored
        // and not from 13.
        auto again = openEditor<Qor_base>();
        QVERIFY(again);
        typeInto(again->Base_stats(1), "0");
        {
            ScriptedAnswers boxes;
            boxes.expect(QStringLiteral("The lower limit for this field is 1"), 64);
            QTest::keyClick(again->Base_stats(1), Qt::Key_D, Qt::AltModifier);
            // An access key draws the button down and clicks it as it comes
            // up again: once it is up, the click would have come.
            QTRY_VERIFY(!again->BASE_OK->isDown());
            QVERIFY(!unloaded(again));
            QCOMPARE(QApplication::focusWidget(), again->Base_stats(1));
            QCOMPARE(again->Base_stats(1)->text(), QStringLiteral("77"));
        }
        // The same refused entry once more, this time left through Cancel, which needs no message
        // and keeps 77.
        typeInto(again->Base_stats(1), "0");
        ScriptedAnswers none;
        QTest::keyClick(again->Base_stats(1), Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY(unloaded(again));
        QCOMPARE(f.byteOf(record::BaseStatistics, 1), 77);
    }

    // A message shown while the focus moves to Done takes the click with it,
    // by mouse (the message box takes the button's release) and by access
    // key alike; Done is not left drawn down, and the next click goes on.
    void aMessageOnTheWayToDoneDropsTheClick_data() {
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<int>("box");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("refused entry, mouse") << false << 0 << "300" << upperMessage("255");
        QTest::newRow("refused entry, access key") << true << 0 << "300" << upperMessage("255");
        QTest::newRow("total past the limit, mouse") << false << 17 << "20" << TotalMessage;
        QTest::newRow("total past the limit, access key") << true << 17 << "20" << TotalMessage;
    }
    void aMessageOnTheWayToDoneDropsTheClick() {
        QFETCH(bool, byKey);
        QFETCH(int, box);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        EditorFixture f;
        f.game.setField(f.member, record::Experience, 1999999990u);
        f.choose(f.member);
        auto form = openEditor<Qor_base>();
        QVERIFY(form);
        typeInto(form->Base_stats(box), typed);
        {
            ScriptedAnswers boxes;
            boxes.expect(message, 64);
            if (byKey) {
                QTest::keyClick(form->Base_stats(box), Qt::Key_D, Qt::AltModifier);
                // Drawn down by the key, the button clicks as it comes up.
                QTRY_VERIFY(!form->BASE_OK->isDown());
            } else {
                // Press and release are sent apart because the press already moves the focus and
                // so brings up the message; the state of the button has to be looked at between
                // the two.
                QTest::mousePress(form->BASE_OK, Qt::LeftButton);
                QVERIFY(!form->BASE_OK->isDown());
                QTest::mouseRelease(form->BASE_OK, Qt::LeftButton);
            }
            QVERIFY(boxes.allShown());
        }
        QVERIFY(!unloaded(form));
        QVERIFY(!qor::ImageChanged());
        ScriptedAnswers none;
        QTest::mouseClick(form->BASE_OK, Qt::LeftButton);
        QVERIFY(unloaded(form));
        // Neither entry got through: the second click finds the values from before, Experience as
        // set above and Strength at the fixture's 50.
        QCOMPARE(f.number(record::Experience), 1999999990u);
        QCOMPARE(f.byteOf(record::BaseStatistics, 0), 50);
    }

    // A stored Level of 40,000 is above its box's limit.
    void storedValueAboveTheLimit() {
        EditorFixture f;
        f.game.setField(f.member, record::Level, 40000);
        f.choose(f.member);
        {
            // First half: the Level box is never entered, so its 40000 is not checked and Done
            // writes it back unchanged.
            auto form = openEditor<Qor_base>();
            QVERIFY(form);
            QCOMPARE(form->Base_stats(8)->text(), QStringLiteral("40000"));
            ScriptedAnswers none;
            QTest::mouseClick(form->BASE_OK, Qt::LeftButton);
            QVERIFY(unloaded(form));
            QCOMPARE(f.number(record::Level), 40000u);
        }
        auto form = openEditor<Qor_base>();
        QVERIFY(form);
        ScriptedAnswers boxes;
        boxes.expect(upperMessage("32,767"), 64);
        // Second half: entering and leaving the box is enough to run the check, even with nothing
        // typed. The value from before is the refused one itself, so 40000 stays and the focus
        // cannot leave.
        form->Base_stats(8)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(form->Base_stats(8), Qt::Key_Tab);
        QCOMPARE(form->Base_stats(8)->text(), QStringLiteral("40000"));
        QCOMPARE(QApplication::focusWidget(), form->Base_stats(8));
        QVERIFY(boxes.allShown());
        // Pressing Done leaves the box once more and raises the same message again, so it has to
        // be scripted a second time.
        boxes.expect(upperMessage("32,767"), 64);
        QTest::mouseClick(form->BASE_OK, Qt::LeftButton);
        QVERIFY(!unloaded(form));
        QTest::keyClicks(form->Base_stats(8), "32767");
        QTest::keyClick(form->Base_stats(8), Qt::Key_Tab);
        QTest::mouseClick(form->BASE_OK, Qt::LeftButton);
        QVERIFY(unloaded(form));
        QCOMPARE(f.number(record::Level), 32767u);
    }

    // Captions 1 to 16 belong to the box one below their number, as 9 to 8. Captions 17 to 20 all
    // lead to Increase, the only experience box that takes input. Caption 0 is a heading: its row
    // expects box 3, where the test puts the focus beforehand, so the click moves nothing.
    void labelClicksFocusTheirBox_data() {
        QTest::addColumn<int>("label");
        QTest::addColumn<int>("box");
        QTest::newRow("Strength") << 1 << 0;
        QTest::newRow("Level") << 9 << 8;
        QTest::newRow("Gold") << 16 << 15;
        QTest::newRow("Experience Points") << 17 << 17;
        QTest::newRow("Current") << 18 << 17;
        QTest::newRow("Increase") << 19 << 17;
        QTest::newRow("Total") << 20 << 17;
        QTest::newRow("Base Statistics") << 0 << 3;
    }
    void labelClicksFocusTheirBox() {
        QFETCH(int, label);
        QFETCH(int, box);
        EditorFixture f;
        auto form = openEditor<Qor_base>();
        QVERIFY(form);
        form->Base_stats(3)->setFocus(Qt::TabFocusReason);
        ScriptedAnswers none;
        QTest::mouseClick(form->Label1(label), Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), form->Base_stats(box));
        // Holds for the heading too, where the focus stays and the selection must survive the
        // click.
        QCOMPARE(form->Base_stats(box)->selectedText(), form->Base_stats(box)->text());
    }

    void clickIntoABoxSelectsItsText() {
        EditorFixture f;
        fillMember(f);
        auto form = openEditor<Qor_base>();
        QVERIFY(form);
        // The point lies inside the box near its left edge. In a plain line edit such a click
        // would only place the cursor; here the whole text ends up selected.
        QTest::mouseClick(form->Base_stats(9), Qt::LeftButton, {}, QPoint(4, 8));
        QCOMPARE(QApplication::focusWidget(), form->Base_stats(9));
        QCOMPARE(form->Base_stats(9)->selectedText(), QStringLiteral("150"));
    }

    // What a multi-line box holds after Enter replaced its whole text.
    void carriageReturnGivesBackTheValue() {
        EditorFixture f;
        fillMember(f);
        auto form = openEditor<Qor_base>();
        QVERIFY(form);
        ScriptedAnswers none;
        form->Base_stats(2)->setFocus(Qt::TabFocusReason);
        // Set directly, since a typed Enter would move the focus on and not enter the text. The
        // check takes it as no entry and puts back 14, the opening 12 + 2, without a message.
        form->Base_stats(2)->setText(QStringLiteral("\r\n"));
        QTest::keyClick(form->Base_stats(2), Qt::Key_Tab);
        QCOMPARE(form->Base_stats(2)->text(), QStringLiteral("14"));
    }
};

// Creates the application object and runs the private slots as tests. The moc file is included
// below because a class with Q_OBJECT is defined in this source file.
QTEST_MAIN(TestBaseEditor)
#include "tst_base_editor.moc"

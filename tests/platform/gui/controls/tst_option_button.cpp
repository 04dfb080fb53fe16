/*
 * Checks how option buttons form a group by their parent widget, and how selecting, clicking,
 * arrow keys and focus turn into Click and GotFocus signals. Each test builds its own Form, so no
 * state passes from one to the next. Where real keyboard focus matters the window is first made
 * active with showActive. Signal spies are created after the preparing steps, so that they count
 * what the tested step raises and nothing earlier.
 */
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "support/gui/show_active.h"

#include "platform/gui/controls/option_button.h"

using platform::OptionButton;

namespace {
// A window with a group of three options in a frame and one outside it.
struct Form {
    // Declared first because members are initialized in this order and the others take it as
    // parent. As their ancestor it also deletes them, so the raw pointers need no delete.
    QWidget window;
    QWidget* frame = new QWidget(&window);
    OptionButton* options[3];
    OptionButton* outside = new OptionButton("outside", &window);
    OptionButton* outside2 = new OptionButton("outside 2", &window);
    QPushButton* button = new QPushButton("button", &window);
    Form() {
        window.resize(300, 200);
        frame->setGeometry(0, 0, 150, 120);
        for (int i = 0; i < 3; ++i) {
            // The parent, frame, is what makes these three one group. The captions come out as "&0
            // option" to "&2 option", at y 5, 35 and 65 inside the frame's 120.
            options[i] = new OptionButton(QString("&%1 option").arg(i), frame);
            options[i]->move(5, 5 + 30 * i);
        }
        // One option starts out selected in each container, so a test can see an earlier choice
        // being cleared or left alone.
        options[0]->setChecked(true);
        outside->move(160, 5);
        outside->setChecked(true);
        outside2->move(160, 30);
        button->move(160, 60);
    }
};
}  // namespace

class TstOptionButton : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void oneSelectedPerContainer();
    void selectByCodeRaisesClickEvenWhenSelected();
    void clickSelectsAndRaisesOnce();
    void arrowKeysMoveTheSelectionWithTheFocus();
    void clickOnTheFocusedOptionChangesNothing();
    void focusByCodeBeforeTheWindowIsActive();
    void focusByCodeFailsOnHiddenOrDisabled();
    void windowActivationIsNoGotFocus();
    void tabReachesTheGroupAtItsSelectedOption();
};

void TstOptionButton::oneSelectedPerContainer() {
    Form f;
    // Clears options[0] in the same frame; outside has the window as parent and keeps its value.
    f.options[2]->select();
    QVERIFY(f.options[2]->value());
    QVERIFY(!f.options[0]->value());
    QVERIFY(f.outside->value());
    // The window's own group does not reach into the frame.
    f.outside2->select();
    QVERIFY(!f.outside->value());
    QVERIFY(f.options[2]->value());
    f.outside->select();
    QVERIFY(!f.outside2->value());
    QVERIFY(f.options[2]->value());
}

void TstOptionButton::selectByCodeRaisesClickEvenWhenSelected() {
    Form f;
    QSignalSpy click(f.options[1], &OptionButton::Click);
    QSignalSpy got(f.options[1], &OptionButton::GotFocus);
    // The second call finds the option already selected and must still count, hence two Clicks.
    // Selecting by code brings no focus, hence no GotFocus.
    f.options[1]->select();
    f.options[1]->select();
    QCOMPARE(click.count(), 2);
    QCOMPARE(got.count(), 0);
}

void TstOptionButton::clickSelectsAndRaisesOnce() {
    Form f;
    QVERIFY(showActive(&f.window));
    // Puts the focus elsewhere, so that the mouse click really has to bring it to options[2].
    f.button->setFocus();
    QSignalSpy click(f.options[2], &OptionButton::Click);
    QSignalSpy got(f.options[2], &OptionButton::GotFocus);
    QTest::mouseClick(f.options[2], Qt::LeftButton);
    QVERIFY(f.options[2]->value());
    // The click moves the focus and selects; together they must give one Click, not one each.
    QCOMPARE(click.count(), 1);
    QCOMPARE(got.count(), 1);
}

void TstOptionButton::arrowKeysMoveTheSelectionWithTheFocus() {
    Form f;
    QVERIFY(showActive(&f.window));
    QVERIFY(f.options[0]->setFocusByCode());
    QSignalSpy got(f.options[1], &OptionButton::GotFocus);
    QSignalSpy click(f.options[1], &OptionButton::Click);
    QTest::keyClick(f.options[0], Qt::Key_Down);
    QVERIFY(f.options[1]->hasFocus());
    QVERIFY(f.options[1]->value());
    QCOMPARE(got.count(), 1);
    QCOMPARE(click.count(), 1);
}

void TstOptionButton::clickOnTheFocusedOptionChangesNothing() {
    Form f;
    QVERIFY(showActive(&f.window));
    // options[0] is already selected by Form. Focusing it before the spies exist keeps any signal
    // of this step out of the counts.
    QVERIFY(f.options[0]->setFocusByCode());
    QSignalSpy got(f.options[0], &OptionButton::GotFocus);
    QSignalSpy click(f.options[0], &OptionButton::Click);
    QTest::mouseClick(f.options[0], Qt::LeftButton);
    // Asking for a focus the option already has succeeds but raises nothing.
    QVERIFY(f.options[0]->setFocusByCode());
    QCOMPARE(got.count(), 0);
    QCOMPARE(click.count(), 0);
}

void TstOptionButton::focusByCodeBeforeTheWindowIsActive() {
    Form f;
    f.window.show();  // shown, not yet active
    QSignalSpy got(f.options[1], &OptionButton::GotFocus);
    QSignalSpy click(f.options[1], &OptionButton::Click);
    // The call does its work at once, without waiting for the activation: it returns true, selects
    // the option and raises both signals.
    QVERIFY(f.options[1]->setFocusByCode());
    QCOMPARE(got.count(), 1);
    QCOMPARE(click.count(), 1);
    QVERIFY(f.options[1]->value());
    QVERIFY(showActive(&f.window));
    QVERIFY(f.options[1]->hasFocus());
    QCOMPARE(got.count(), 1);  // the focus arriving with the activation is the same focus
}

void TstOptionButton::focusByCodeFailsOnHiddenOrDisabled() {
    Form f;
    QVERIFY(showActive(&f.window));
    QSignalSpy got(f.options[1], &OptionButton::GotFocus);
    // The option itself is not touched here. Hiding its parent must be enough to refuse the focus.
    f.frame->hide();
    QVERIFY(!f.options[1]->setFocusByCode());
    f.frame->show();
    // The frame is shown again first, so being disabled is the one reason left for the refusal.
    f.frame->setEnabled(false);
    QVERIFY(!f.options[1]->setFocusByCode());
    QCOMPARE(got.count(), 0);
    QVERIFY(!f.options[1]->value());
}

void TstOptionButton::windowActivationIsNoGotFocus() {
    Form f;
    QVERIFY(showActive(&f.window));
    QVERIFY(f.options[2]->setFocusByCode());
    QSignalSpy got(f.options[2], &OptionButton::GotFocus);
    // A second window takes the activation away and gives it back. options[2] stays its window's
    // focus control throughout, so the returning focus must not count as a new one.
    QWidget other;
    QVERIFY(showActive(&other));
    other.close();
    QVERIFY(showActive(&f.window));
    QVERIFY(f.options[2]->hasFocus());
    QCOMPARE(got.count(), 0);
}

void TstOptionButton::tabReachesTheGroupAtItsSelectedOption() {
    Form f;
    f.options[2]->select();  // by code: no button of the group has had the focus
    QVERIFY(showActive(&f.window));
    f.button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(f.button, Qt::Key_Tab);  // round to the first control, the frame's group
    // options[0] was selected at construction and options[2] later, so landing on options[2] shows
    // that Tab goes by the current selection.
    QCOMPARE(QApplication::focusWidget(), f.options[2]);
    QVERIFY(!f.options[0]->value());
}

QTEST_MAIN(TstOptionButton)
#include "tst_option_button.moc"

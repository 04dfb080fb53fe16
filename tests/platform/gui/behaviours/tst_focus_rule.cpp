// GotFocus and LostFocus only for moves between the controls of one window:
// not for a message box opening or closing over it, not for another window,
// and with a refused entry sending the focus back.
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include "platform/gui/behaviours/focus_rule.h"
#include "platform/messages.h"
#include "support/gui/real_box.h"
#include "support/scripted_answers.h"

using platform::FocusRule;

namespace {

// A window with two boxes A and B, a button and a third box C, each
// logging its GotFocus and LostFocus by name.
struct Form {
    QWidget window;
    QLineEdit* a;
    QLineEdit* b;
    QPushButton* button;
    QLineEdit* c;
    FocusRule* rule;
    QStringList log;
    std::function<void()> onLostA;  // what A's LostFocus does besides logging
    std::function<void()> onGotB;

    Form() {
        // Made before the controls, as every window of the program makes it.
        rule = new FocusRule(&window);
        auto* layout = new QVBoxLayout(&window);
        a = new QLineEdit(&window);
        b = new QLineEdit(&window);
        button = new QPushButton("Done", &window);
        c = new QLineEdit(&window);
        a->setObjectName("A");
        b->setObjectName("B");
        button->setObjectName("Done");
        c->setObjectName("C");
        for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(b), static_cast<QWidget*>(button),
                           static_cast<QWidget*>(c)})
            layout->addWidget(w);
        for (QWidget* w : {static_cast<QWidget*>(a), static_cast<QWidget*>(b), static_cast<QWidget*>(button),
                           static_cast<QWidget*>(c)}) {
            rule->onGotFocus(w, [this, w] {
                log << "got " + w->objectName();
                if (w == b && onGotB) onGotB();
            });
            rule->onLostFocus(w, [this, w] {
                log << "lost " + w->objectName();
                if (w == a && onLostA) onLostA();
            });
        }
    }

    bool showAndSettle() { return showActive(&window); }
};

}  // namespace

// A box that no test scripted fails the test; the tests that show real boxes
// install them by scope (RealBoxes).
class TestFocusRule : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void openingGivesTheFirstControlItsGotFocus() {
        Form f;
        QVERIFY(f.showAndSettle());
        QCOMPARE(QApplication::focusWidget(), f.a);
        QCOMPARE(f.log, QStringList{"got A"});
        QCOMPARE(f.rule->activeControl(), f.a);
    }

    void movesBetweenControls() {
        Form f;
        QVERIFY(f.showAndSettle());
        f.log.clear();
        QWidget* receiving = nullptr;
        QWidget* receivingWindowFocus = nullptr;
        f.onLostA = [&] {
            receiving = f.rule->focusedControl();
            receivingWindowFocus = f.window.focusWidget();
        };
        QTest::keyClick(f.a, Qt::Key_Tab);
        QCOMPARE(f.log, (QStringList{"lost A", "got B"}));
        // During LostFocus the window's active control is the one receiving the focus.
        QCOMPARE(receiving, f.b);
        QCOMPARE(receivingWindowFocus, f.b);
        f.log.clear();
        QTest::mouseClick(f.c, Qt::LeftButton);
        QCOMPARE(f.log, (QStringList{"lost B", "got C"}));
        f.log.clear();
        f.c->setFocus(Qt::OtherFocusReason);  // already there: nothing
        QTest::mouseClick(f.c, Qt::LeftButton);
        QVERIFY(f.log.isEmpty());
    }

    void lostFocusRunsBeforeTheClick() {
        Form f;
        QVERIFY(f.showAndSettle());
        f.log.clear();
        QObject::connect(f.button, &QPushButton::clicked, [&] { f.log << "click Done"; });
        QTest::mouseClick(f.button, Qt::LeftButton);
        QCOMPARE(f.log, (QStringList{"lost A", "got Done", "click Done"}));
    }

    // A's LostFocus refuses the entry with a message and sends the focus back.
    void refusedEntryWithScriptedBox() {
        Form f;
        QVERIFY(f.showAndSettle());
        f.log.clear();
        bool refuse = true;
        f.onLostA = [&] {
            if (!refuse) return;
            platform::MsgBox("The upper limit for this field is 255", 64);
            f.a->setFocus();
        };
        {
            ScriptedAnswers boxes;
            boxes.expect("The upper limit for this field is 255", 64);
            QTest::mouseClick(f.b, Qt::LeftButton);
            QVERIFY(boxes.allShown());
        }
        // B got nothing; A's GotFocus ran again.
        QCOMPARE(f.log, (QStringList{"lost A", "got A"}));
        QCOMPARE(QApplication::focusWidget(), f.a);
        QCOMPARE(f.rule->activeControl(), f.a);

        f.log.clear();
        {
            ScriptedAnswers boxes;
            boxes.expect("The upper limit for this field is 255", 64);
            QTest::keyClick(f.a, Qt::Key_Tab);
        }
        QCOMPARE(f.log, (QStringList{"lost A", "got A"}));

        refuse = false;
        f.log.clear();
        QTest::mouseClick(f.b, Qt::LeftButton);
        QCOMPARE(f.log, (QStringList{"lost A", "got B"}));
        QCOMPARE(QApplication::focusWidget(), f.b);
    }

    // The same with a real box, which takes the window's activation away and
    // gives it back when it closes.
    void refusedEntryWithRealBox() {
        RealBoxes real;
        Form f;
        QVERIFY(f.showAndSettle());
        f.log.clear();
        bool refuse = true;
        f.onLostA = [&] {
            if (!refuse) return;
            platform::MsgBox("The lower limit for this field is 1", 64);
            f.a->setFocus();
        };
        {
            RealBoxAnswer box(QMessageBox::Ok);
            QTest::mouseClick(f.b, Qt::LeftButton);
            QVERIFY(box.seen().seen);
            QCOMPARE(box.seen().text, QStringLiteral("The lower limit for this field is 1"));
        }
        QCOMPARE(f.log, (QStringList{"lost A", "got A"}));
        QCOMPARE(f.window.focusWidget(), f.a);
        // The window active again once the window system has answered (from
        // Qt 6.5 on through the event loop), A with the keyboard.
        QTRY_COMPARE(QApplication::activeWindow(), &f.window);
        QCOMPARE(QApplication::focusWidget(), f.a);
        // The events of the closed box's own activation changes, run to the
        // last, raise nothing.
        settleEvents();
        QCOMPARE(f.log, (QStringList{"lost A", "got A"}));

        // A later click on B still moves the focus, and A's check runs again.
        f.log.clear();
        {
            RealBoxAnswer box(QMessageBox::Ok);
            QTest::mouseClick(f.b, Qt::LeftButton);
            QVERIFY(box.seen().seen);
        }
        QCOMPARE(f.log, (QStringList{"lost A", "got A"}));
        QTRY_COMPARE(QApplication::focusWidget(), f.a);

        refuse = false;
        f.log.clear();
        QTest::mouseClick(f.b, Qt::LeftButton);
        QCOMPARE(f.log, (QStringList{"lost A", "got B"}));
        QCOMPARE(QApplication::focusWidget(), f.b);
    }

    // An accepted entry that still shows a message: the focus goes on to B.
    void messageWithoutRefusalLetsTheFocusGoOn() {
        RealBoxes real;
        Form f;
        QVERIFY(f.showAndSettle());
        f.log.clear();
        f.onLostA = [&] { platform::MsgBox("Note", 64); };
        {
            RealBoxAnswer box(QMessageBox::Ok);
            QTest::mouseClick(f.b, Qt::LeftButton);
            QVERIFY(box.seen().seen);
        }
        QTRY_COMPARE(QApplication::activeWindow(), &f.window);
        settleEvents();
        QCOMPARE(f.log, (QStringList{"lost A", "got B"}));
        QCOMPARE(QApplication::focusWidget(), f.b);
    }

    // A box shown from a click, not from a focus handler: closing it raises nothing.
    void boxFromAClickRaisesNothing() {
        RealBoxes real;
        Form f;
        QVERIFY(f.showAndSettle());
        QTest::mouseClick(f.button, Qt::LeftButton);  // takes the focus: lost A, got Done
        QCOMPARE(f.log, (QStringList{"got A", "lost A", "got Done"}));
        QObject::connect(f.button, &QPushButton::clicked, [&] { platform::MsgBox("Saved", 64); });
        f.log.clear();
        {
            RealBoxAnswer box(QMessageBox::Ok);
            QTest::keyClick(f.button, Qt::Key_Space);
            QVERIFY(box.seen().seen);
        }
        QTRY_COMPARE(QApplication::activeWindow(), &f.window);
        settleEvents();
        QVERIFY(f.log.isEmpty());
        QCOMPARE(QApplication::focusWidget(), f.button);
    }

    // B's GotFocus asks a question and moves the focus to the button.
    void gotFocusHandlerMovesTheFocus() {
        Form f;
        QVERIFY(f.showAndSettle());
        f.log.clear();
        f.onGotB = [&] {
            if (platform::MsgBox("Do you wish to save the changes to the current file?", 51) == platform::Answer::Yes)
                f.button->setFocus();
        };
        ScriptedAnswers boxes;
        boxes.expect("Do you wish to save the changes to the current file?", 51, platform::Answer::Yes);
        QTest::mouseClick(f.b, Qt::LeftButton);
        QCOMPARE(f.log, (QStringList{"lost A", "got B", "lost B", "got Done"}));
        QCOMPARE(QApplication::focusWidget(), f.button);
    }

    // A LostFocus that sends the focus to a third control: B gets nothing.
    void lostFocusHandlerSendsTheFocusElsewhere() {
        Form f;
        QVERIFY(f.showAndSettle());
        f.log.clear();
        f.onLostA = [&] { f.c->setFocus(); };
        QTest::mouseClick(f.b, Qt::LeftButton);
        QCOMPARE(f.log, (QStringList{"lost A", "got C"}));
        QCOMPARE(QApplication::focusWidget(), f.c);
    }

    void anotherWindowIsNoFocusChange() {
        Form f;
        QVERIFY(f.showAndSettle());
        QTest::mouseClick(f.b, Qt::LeftButton);
        f.log.clear();
        QWidget other;
        auto* edit = new QLineEdit(&other);
        Q_UNUSED(edit);
        QVERIFY(showActive(&other));
        QVERIFY(showActive(&f.window));
        QCOMPARE(QApplication::focusWidget(), f.b);
        QVERIFY(f.log.isEmpty());
        // The other window's focus is not this window's business either.
        QTest::mouseClick(f.a, Qt::LeftButton);
        QCOMPARE(f.log, (QStringList{"lost B", "got A"}));
    }

    // The program gives a control the focus while another window is in front:
    // the move happens when this window comes back.
    void focusGivenInTheBackIsAMoveOnReturn() {
        Form f;
        QVERIFY(f.showAndSettle());
        QTest::mouseClick(f.b, Qt::LeftButton);
        QWidget other;
        QVERIFY(showActive(&other));
        f.log.clear();
        f.c->setFocus();
        QVERIFY(f.log.isEmpty());
        QVERIFY(showActive(&f.window));
        QCOMPARE(f.log, (QStringList{"lost B", "got C"}));
        f.log.clear();
        QTest::mouseClick(f.b, Qt::LeftButton);
        QCOMPARE(f.log, (QStringList{"lost C", "got B"}));
    }

    // The inner edit of a combo or spin box stands for the box.
    void innerWidgetsCountAsTheirControl() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* edit = new QLineEdit(&window);
        auto* combo = new QComboBox(&window);
        combo->setEditable(true);
        combo->addItems({"one", "two"});
        auto* spin = new QSpinBox(&window);
        layout->addWidget(edit);
        layout->addWidget(combo);
        layout->addWidget(spin);
        FocusRule rule(&window);
        QStringList log;
        rule.onGotFocus(edit, [&] { log << "got edit"; });
        rule.onGotFocus(combo, [&] { log << "got combo"; });
        rule.onLostFocus(combo, [&] { log << "lost combo"; });
        rule.onGotFocus(spin, [&] { log << "got spin"; });
        rule.onLostFocus(spin, [&] { log << "lost spin"; });
        QVERIFY(showActive(&window));
        log.clear();
        QTest::mouseClick(combo->lineEdit(), Qt::LeftButton);
        QCOMPARE(log, QStringList{"got combo"});
        QCOMPARE(rule.activeControl(), combo);
        QCOMPARE(rule.focusedControl(), combo);
        combo->lineEdit()->setFocus(Qt::OtherFocusReason);
        combo->setFocus(Qt::OtherFocusReason);
        QCOMPARE(log, QStringList{"got combo"});
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(log, (QStringList{"got combo", "lost combo", "got spin"}));
        QCOMPARE(rule.activeControl(), spin);
    }

    // A combo's list popping up and closing is no focus change.
    void popupIsNoFocusChange() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* edit = new QLineEdit(&window);
        auto* combo = new QComboBox(&window);
        combo->addItems({"one", "two"});
        layout->addWidget(edit);
        layout->addWidget(combo);
        FocusRule rule(&window);
        QStringList log;
        rule.onGotFocus(combo, [&] { log << "got combo"; });
        rule.onLostFocus(combo, [&] { log << "lost combo"; });
        QVERIFY(showActive(&window));
        combo->setFocus(Qt::TabFocusReason);
        QCOMPARE(log, QStringList{"got combo"});
        combo->showPopup();
        QWidget* popup = combo->view()->window();
        QVERIFY(QTest::qWaitForWindowExposed(popup));
        settleEvents();
        combo->hidePopup();
        QTRY_VERIFY(!popup->isVisible());
        settleEvents();
        QCOMPARE(log, QStringList{"got combo"});
        QCOMPARE(QApplication::focusWidget(), combo);
    }
};

QTEST_MAIN(TestFocusRule)
#include "tst_focus_rule.moc"

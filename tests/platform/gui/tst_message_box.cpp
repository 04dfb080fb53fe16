// The real message boxes: title, icon and buttons by style, the answer of
// each button and key, and the focus given back to the window underneath.
#include <QApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

#include "platform/gui/behaviours.h"
#include "platform/messages.h"
#include "support/gui/real_box.h"

using platform::Answer;
using Buttons = QList<QMessageBox::StandardButton>;

Q_DECLARE_METATYPE(QMessageBox::Icon)

class TestMessageBox : public QObject {
    Q_OBJECT
    // Each test's real boxes, gone with its end whether it passed or not.
    std::optional<RealBoxes> real_;

private Q_SLOTS:
    void initTestCase() {
        // The boxes among the program's behaviours, which leave a dialog's
        // own keys alone.
        platform::InstallProgramBehaviours(*qApp);
    }
    void init() { real_.emplace(); }
    void cleanup() { real_.reset(); }

    void styleGivesIconAndButtons_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<QMessageBox::Icon>("icon");
        QTest::addColumn<Buttons>("buttons");
        QTest::addColumn<QMessageBox::StandardButton>("click");
        QTest::addColumn<int>("answer");
        QTest::newRow("16 stop") << 16 << QMessageBox::Critical << Buttons{QMessageBox::Ok} << QMessageBox::Ok
                                 << int(Answer::Ok);
        QTest::newRow("48 exclamation") << 48 << QMessageBox::Warning << Buttons{QMessageBox::Ok} << QMessageBox::Ok
                                        << int(Answer::Ok);
        QTest::newRow("64 information") << 64 << QMessageBox::Information << Buttons{QMessageBox::Ok} << QMessageBox::Ok
                                        << int(Answer::Ok);
        const Buttons ync{QMessageBox::Yes, QMessageBox::No, QMessageBox::Cancel};
        QTest::newRow("51 yes") << 51 << QMessageBox::Warning << ync << QMessageBox::Yes << int(Answer::Yes);
        QTest::newRow("51 no") << 51 << QMessageBox::Warning << ync << QMessageBox::No << int(Answer::No);
        QTest::newRow("51 cancel") << 51 << QMessageBox::Warning << ync << QMessageBox::Cancel << int(Answer::Cancel);
        const Buttons yn{QMessageBox::Yes, QMessageBox::No};
        QTest::newRow("52 yes") << 52 << QMessageBox::Warning << yn << QMessageBox::Yes << int(Answer::Yes);
        QTest::newRow("52 no") << 52 << QMessageBox::Warning << yn << QMessageBox::No << int(Answer::No);
    }
    void styleGivesIconAndButtons() {
        QFETCH(int, style);
        QFETCH(QMessageBox::Icon, icon);
        QFETCH(Buttons, buttons);
        QFETCH(QMessageBox::StandardButton, click);
        QFETCH(int, answer);
        const QString text = QStringLiteral(" It appears you only have 2 character(s) - Is this correct?");
        RealBoxAnswer box(click);
        QCOMPARE(int(platform::MsgBox(text, style)), answer);
        QVERIFY(box.seen().seen);
        QCOMPARE(box.seen().title, QStringLiteral("Quorlin"));
        QCOMPARE(box.seen().text, text);
        QCOMPARE(box.seen().icon, icon);
        Buttons shown = box.seen().buttons;
        std::sort(shown.begin(), shown.end());
        std::sort(buttons.begin(), buttons.end());
        QCOMPARE(shown, buttons);
        // The first button is the default, as on Windows.
        QCOMPARE(box.seen().defaultButton, buttons.contains(QMessageBox::Yes) ? QMessageBox::Yes : QMessageBox::Ok);
    }

    void keys_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("stayedOpen");
        QTest::newRow("Enter on a question is Yes") << 51 << int(Qt::Key_Return) << int(Answer::Yes) << false;
        QTest::newRow("Escape on yes/no/cancel is Cancel") << 51 << int(Qt::Key_Escape) << int(Answer::Cancel) << false;
        QTest::newRow("Escape on OK is OK") << 48 << int(Qt::Key_Escape) << int(Answer::Ok) << false;
        // A Yes/No question must be answered: Escape does not slip through as No.
        QTest::newRow("Escape on yes/no does nothing") << 52 << int(Qt::Key_Escape) << int(Answer::Yes) << true;
    }
    void keys() {
        QFETCH(int, style);
        QFETCH(int, key);
        QFETCH(int, answer);
        QFETCH(bool, stayedOpen);
        RealBoxAnswer box(QMessageBox::Yes, {key});
        QCOMPARE(int(platform::MsgBox("question", style)), answer);
        QCOMPARE(box.seen().stayedOpenAfterKeys, stayedOpen);
    }

    void textIsShownAsWritten() {
        const QString text = QStringLiteral("Error opening file <b>C:\\SAVES\\A&B.SGM</b>\n second line");
        RealBoxAnswer box(QMessageBox::Ok);
        platform::MsgBox(text, 16);
        QCOMPARE(box.seen().text, text);
        QCOMPARE(box.seen().textFormat, Qt::PlainText);
    }

    // The window under a question goes while it waits: no crash, and the
    // answer is the one that changes nothing.
    void windowGoneWhileTheBoxWaits() {
        auto* window = new QWidget;
        QVERIFY(showActive(window));
        // Gone as soon as the question is up.
        QTimer goes;
        QObject::connect(&goes, &QTimer::timeout, [&] {
            if (!qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return;
            goes.stop();
            delete window;
        });
        goes.start(10);
        QCOMPARE(platform::MsgBox("Do you wish to save your changes to the current file?", 51), Answer::Cancel);
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
    }

    // A window manager that offers to minimize a box all the same: the box
    // comes straight back, so the program is never left waiting on a box
    // that cannot be seen.
    void minimizedBoxComesBack() {
        bool minimized = false;
        bool cameBack = false;
        auto* timer = new QTimer(qApp);
        timer->setInterval(10);
        int tries = 0;
        QObject::connect(timer, &QTimer::timeout, timer, [&] {
            if (++tries > 500) {  // bounded: the test fails below
                timer->stop();
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                    box->button(QMessageBox::Ok)->click();
                return;
            }
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            if (!minimized) {
                minimized = true;
                box->setWindowState(Qt::WindowMinimized);
                return;
            }
            if (box->windowState() & Qt::WindowMinimized) return;
            cameBack = true;
            timer->stop();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        });
        timer->start();
        QCOMPARE(platform::MsgBox("Unable to load character portraits", 16), Answer::Ok);
        timer->deleteLater();
        QVERIFY(minimized);
        QVERIFY(cameBack);
    }

    void focusComesBackToTheWindow() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* edit = new QLineEdit(&window);
        auto* other = new QLineEdit(&window);
        auto* button = new QPushButton("Go", &window);
        layout->addWidget(edit);
        layout->addWidget(other);
        layout->addWidget(button);
        QVERIFY(showActive(&window));
        other->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), other);

        int answered = 0;
        QObject::connect(button, &QPushButton::clicked, [&] {
            RealBoxAnswer box(QMessageBox::Ok);
            platform::MsgBox("Saved", 64);
            ++answered;
        });
        QTest::mouseClick(button, Qt::LeftButton);  // a push button takes the focus on a click
        QCOMPARE(answered, 1);
        // The window's focus control at once; the window active once the
        // window system has answered (from Qt 6.5 on through the event loop).
        QCOMPARE(window.focusWidget(), button);
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QCOMPARE(QApplication::focusWidget(), button);
        // And the focus moves on a later click.
        QTest::mouseClick(edit, Qt::LeftButton);
        QCOMPARE(QApplication::focusWidget(), edit);
    }

    // A question right after a message, in one handler, before the window
    // system has given the window its activation back: the second box too is
    // shown over the window, and after it the window and its focus control
    // have the keyboard again.
    void twoBoxesInARow() {
        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* edit = new QLineEdit(&window);
        auto* button = new QPushButton("Go", &window);
        layout->addWidget(edit);
        layout->addWidget(button);
        QVERIFY(showActive(&window));
        edit->setFocus(Qt::TabFocusReason);

        QList<SeenBox> seen;
        Answer second = Answer::Ok;
        QObject::connect(button, &QPushButton::clicked, [&] {
            {
                RealBoxAnswer box(QMessageBox::Ok);
                platform::MsgBox("Error saving changes to SAVE GAME file", 16);
                seen.append(box.seen());
            }
            RealBoxAnswer box(QMessageBox::No);
            second = platform::MsgBox("Do you wish to save your current changes first?", 52);
            seen.append(box.seen());
        });
        QTest::mouseClick(button, Qt::LeftButton);
        QCOMPARE(seen.size(), 2);
        QVERIFY(seen.at(0).seen && seen.at(1).seen);
        QCOMPARE(second, Answer::No);
        QCOMPARE(seen.at(0).parent, &window);
        QCOMPARE(seen.at(1).parent, &window);
        QCOMPARE(window.focusWidget(), button);
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QCOMPARE(QApplication::focusWidget(), button);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), edit);
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_message_box.moc"

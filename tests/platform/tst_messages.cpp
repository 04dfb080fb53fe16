// The message call without an answerer, the answerer hand-over, and ending
// the program under a test's handler.
#include <QScopeGuard>
#include <QTest>

#include "platform/end_program.h"
#include "platform/messages.h"
#include "support/scripted_answers.h"

using platform::Answer;

// Checks what a message call answers with and without an answerer installed, and what ending the
// program does while a handler is set. The answerer and the end handler outlast a single test, so
// a test that replaces one undoes it through a scope guard, which also runs when a failed check
// returns early.
class TestMessages : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void defaultAnswerWithoutAnswerer_data() {
        QTest::addColumn<int>("style");
        QTest::addColumn<int>("answer");
        QTest::newRow("stop") << 16 << int(Answer::Ok);
        QTest::newRow("exclamation") << 48 << int(Answer::Ok);
        QTest::newRow("information") << 64 << int(Answer::Ok);
        // 48 alone gives Ok, while 51 and 52, which are 48 plus 3 and plus 4, give Yes when nobody
        // is there to answer.
        QTest::newRow("yes no cancel") << 51 << int(Answer::Yes);
        QTest::newRow("yes no") << 52 << int(Answer::Yes);
    }
    void defaultAnswerWithoutAnswerer() {
        QFETCH(int, style);
        QFETCH(int, answer);
        // The capture is evaluated at once: it installs an empty answerer and keeps the one
        // returned, which the guard puts back at the end.
        const auto restore = qScopeGuard([previous = platform::setAnswerer({})] { platform::setAnswerer(previous); });
        // Must stand before the call it covers; the test also fails if no matching warning
        // arrives.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Quorlin message"));
        QCOMPARE(int(platform::MsgBox("text", style)), answer);
    }

    void scriptedAnswersComeBackInOrder() {
        ScriptedAnswers boxes;
        boxes.expect("Do you wish to save your changes to the current file?", 51, Answer::Cancel);
        boxes.expect(" It appears you only have 2 character(s) - Is this correct?", 52, Answer::No);
        QCOMPARE(platform::MsgBox("Do you wish to save your changes to the current file?", 51), Answer::Cancel);
        QCOMPARE(platform::MsgBox(" It appears you only have 2 character(s) - Is this correct?", 52), Answer::No);
        QVERIFY(boxes.allShown());
        QCOMPARE(boxes.shown().size(), 2);
        QCOMPARE(boxes.shown().at(1).style, 52);
    }

    void answererIsHandedBack() {
        int calls = 0;
        // Gone with the test, passed or failed: it holds a local.
        const auto restore = qScopeGuard([previous = platform::setAnswerer([&](const QString&, int) {
                                              ++calls;
                                              return Answer::No;
                                          })] { platform::setAnswerer(previous); });
        {
            // The inner answerer lives only in this block. The call after it must reach the
            // counting one again, so calls ends at 1 and not 2.
            ScriptedAnswers boxes;
            boxes.expect("inner", 64);
            platform::MsgBox("inner", 64);
        }
        QCOMPARE(platform::MsgBox("outer", 52), Answer::No);
        QCOMPARE(calls, 1);
    }

    void endProgramUnderHandler() {
        int ran = 0;
        // Declared after ran, so it is destroyed first and no handler is left holding a dead
        // local.
        const auto restore = qScopeGuard([] { platform::setEndProgramHandler({}); });
        platform::setEndProgramHandler([&] { ++ran; });
        QVERIFY(!platform::endProgramCalled());
        platform::EndProgram();
        QCOMPARE(ran, 1);
        QVERIFY(platform::endProgramCalled());
        platform::setEndProgramHandler([&] { ++ran; });
        QVERIFY(!platform::endProgramCalled());  // a new handler starts afresh
    }
};

QTEST_APPLESS_MAIN(TestMessages)
#include "tst_messages.moc"

#pragma once
// Scripted answers for message boxes. While one lives it is the answerer:
// every box shown must have been expected, in order, with its exact text and
// style; the scripted answer is returned. An unexpected box, a box with
// another text or style than the one expected (both are told), or an
// expected one that never came, fails the running test. When it goes, the
// answerer before it is back, whatever the test did in between.
//
//   ScriptedAnswers boxes;
//   boxes.expect("Error opening file", 16);
//   boxes.expect(" It appears you only have 2 character(s) - Is this correct?", 52, platform::Answer::Yes);
//   ... run the code ...
//   QVERIFY(boxes.allShown());
//
// A box may run a step of the test while it is up, before its answer: to
// look at what the program shows meanwhile, or to stand in for what a real
// box does to the windows under it.
//
//   boxes.expect(qor::AboutMessage(), 64, platform::Answer::Ok, [&] { during = about->pos(); });
#include <QList>
#include <QString>
#include <functional>

#include "platform/messages.h"

struct ShownBox {
    QString text;
    int style;
};

class ScriptedAnswers {
public:
    ScriptedAnswers();
    ~ScriptedAnswers();  // fails the test when an expected box was not shown
    ScriptedAnswers(const ScriptedAnswers&) = delete;
    ScriptedAnswers& operator=(const ScriptedAnswers&) = delete;

    // Answer defaults to OK (or Yes for the question styles).
    void expect(const QString& text, int style);
    void expect(const QString& text, int style, platform::Answer answer);
    // `whileShown` runs while the box is up, when it is the box expected.
    void expect(const QString& text, int style, platform::Answer answer, std::function<void()> whileShown);

    bool allShown() const { return expected_.isEmpty(); }
    // Every box shown so far, expected or not.
    const QList<ShownBox>& shown() const { return shown_; }
    // Forget what is still expected (for a test that fails on purpose).
    void clear() { expected_.clear(); }

private:
    struct Expected {
        QString text;
        int style;
        platform::Answer answer;
        std::function<void()> whileShown;
    };
    platform::Answer answer(const QString& text, int style);

    QList<Expected> expected_;
    QList<ShownBox> shown_;
    platform::Answerer previous_;
};

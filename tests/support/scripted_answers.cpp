/*
 * Checks message boxes against a queue while the object lives. The constructor installs answer()
 * as the answerer and keeps the one before; each box shown takes the front entry, and the
 * destructor restores the old answerer and reports what is left.
 */
#include "support/scripted_answers.h"

#include <QTest>

ScriptedAnswers::ScriptedAnswers() {
    // The callback holds this object's address, so the destructor must take it out again.
    previous_ = platform::setAnswerer([this](const QString& t, int s) { return answer(t, s); });
}

ScriptedAnswers::~ScriptedAnswers() {
    platform::setAnswerer(std::move(previous_));
    // Only the first box still waiting is reported.
    if (!expected_.isEmpty()) {
        const Expected& e = expected_.first();
        QTest::qFail(
            qPrintable(QStringLiteral("expected message box never shown: \"%1\" (style %2)").arg(e.text).arg(e.style)),
            __FILE__, __LINE__);
    }
}

void ScriptedAnswers::expect(const QString& text, int style) {
    bool question = style == platform::StyleYesNo || style == platform::StyleYesNoCancel;
    expect(text, style, question ? platform::Answer::Yes : platform::Answer::Ok);
}

void ScriptedAnswers::expect(const QString& text, int style, platform::Answer a) {
    expected_.append({text, style, a, {}});
}

void ScriptedAnswers::expect(const QString& text, int style, platform::Answer a, std::function<void()> whileShown) {
    expected_.append({text, style, a, std::move(whileShown)});
}

platform::Answer ScriptedAnswers::answer(const QString& text, int style) {
    shown_.append({text, style});
    if (expected_.isEmpty()) {
        QTest::qFail(qPrintable(QStringLiteral("unexpected message box: \"%1\" (style %2)").arg(text).arg(style)),
                     __FILE__, __LINE__);
        // qFail records the failure, but the code that showed the box still needs an answer to go
        // on.
        return platform::Answer::Cancel;
    }
    // Removed before whileShown runs, so a box shown during that step is matched with the next
    // entry.
    Expected e = expected_.takeFirst();
    if (e.text != text || e.style != style) {
        QTest::qFail(qPrintable(QStringLiteral("message box \"%1\" (style %2), expected \"%3\" (style %4)")
                                    .arg(text)
                                    .arg(style)
                                    .arg(e.text)
                                    .arg(e.style)),
                     __FILE__, __LINE__);
        // The entry is used up even on a mismatch, and its whileShown does not run.
        return e.answer;
    }
    if (e.whileShown) e.whileShown();
    return e.answer;
}

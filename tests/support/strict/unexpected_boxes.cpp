// Linked into every test program: a message box that no test scripted fails
// the test that showed it, instead of only printing a warning. A test that
// expects boxes installs ScriptedAnswers, which puts this back when it goes.
#include <QTest>

#include "platform/messages.h"

namespace {

platform::Answer failUnexpected(const QString& text, int style) {
    QTest::qFail(qPrintable(QStringLiteral("unexpected message box: \"%1\" (style %2)").arg(text).arg(style)), __FILE__,
                 __LINE__);
    return platform::Answer::Cancel;
}

const bool installed = (platform::setAnswerer(failUnexpected), true);

}  // namespace

/*
 * Sends each message to one process-wide answerer, or prints it and picks a default answer when
 * none is set.
 */
#include "platform/messages.h"

#include <QtGlobal>

namespace platform {
namespace {
Answerer& current() {
    static Answerer answerer;
    return answerer;
}
int shown = 0;
}  // namespace

Answer MsgBox(const QString& text, int style) {
    // Counted before the answerer runs, so code running while the box is open already sees it
    // counted.
    ++shown;
    if (current()) return current()(text, style);
    qWarning("Quorlin message (style %d): %s", style, qPrintable(text));
    return (style == StyleYesNoCancel || style == StyleYesNo) ? Answer::Yes : Answer::Ok;
}

int MessagesShown() { return shown; }

Answerer setAnswerer(Answerer answerer) {
    Answerer previous = std::move(current());
    current() = std::move(answerer);
    return previous;
}

}  // namespace platform

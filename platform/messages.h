#pragma once
// Message boxes: a text, a style, an answer. Every box of the program goes
// through MsgBox, titled "Quorlin". The widget library installs the answerer
// that shows a real box (platform/gui/message_box.h); tests install one that
// records each box and returns scripted answers (tests/support/scripted_answers.h).
#include <QString>
#include <functional>

namespace platform {

// Styles as the program uses them: icon + buttons.
enum MsgStyle : int {
    StyleStop = 16,         // stop sign, OK
    StyleExclamation = 48,  // exclamation, OK
    StyleInformation = 64,  // information, OK
    StyleYesNoCancel = 51,  // exclamation, Yes / No / Cancel
    StyleYesNo = 52,        // exclamation, Yes / No
};

enum class Answer : int { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

using Answerer = std::function<Answer(const QString& text, int style)>;

// Shows a box and returns the answer. With no answerer installed the box is
// not shown: the answer is the box's default (OK, Yes) and a warning is printed.
Answer MsgBox(const QString& text, int style);

// The number of boxes MsgBox has shown in this run, answered or not: a
// control can tell whether a message came between two moments.
int MessagesShown();

// Installs an answerer; an empty one removes it. Returns the previous one.
Answerer setAnswerer(Answerer answerer);

}  // namespace platform

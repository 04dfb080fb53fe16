#pragma once
// The keys of a window's command buttons.
//
// Enter on a command button that has the focus presses it, as Space does.
// Qt's push buttons outside a dialog answer only Space; a command button of
// the forms' own platform answers Enter as well. The keys installed on a
// window take an Enter that its focused push button left unhandled and click
// that button. A held Enter does not repeat the click, so that the window
// the click opens does not receive a press of its own.
//
// A command button's access key presses it, also where another button of the
// window (an option, a check box) shows the same letter. Qt counts two
// controls with one letter as ambiguous, and then only moves the focus
// between them at each press: the window's Cancel or Done would never be
// pressed by its key. When the window is shown, such a button gives up its
// key to the command button; its caption keeps the letter underlined, and
// the mouse and the Tab and arrow keys still reach it.
#include <QObject>

class QWidget;

namespace platform {

class ButtonKeys : public QObject {
    Q_OBJECT
public:
    // Watches the key presses that reach `window` from its controls.
    explicit ButtonKeys(QWidget* window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void keepCommandButtonKeys();

    QWidget* window_;
};

}  // namespace platform

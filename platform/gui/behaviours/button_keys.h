#pragma once
// Enter on a command button that has the focus presses it, as Space does.
//
// Qt's push buttons outside a dialog answer only Space; a command button of
// the forms' own platform answers Enter as well. The keys installed on a
// window take an Enter that its focused push button left unhandled and click
// that button. A held Enter does not repeat the click, so that the window
// the click opens does not receive a press of its own.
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
    QWidget* window_;
};

}  // namespace platform

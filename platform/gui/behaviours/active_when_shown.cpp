#include "platform/gui/behaviours/active_when_shown.h"

#include <QEvent>
#include <QWidget>

namespace platform {

namespace {

class ActiveWhenShown : public QObject {
public:
    explicit ActiveWhenShown(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The program's own show; a window system's (a window brought back
        // from the task bar) comes with its own activation.
        if (watched == window_ && event->type() == QEvent::Show && !event->spontaneous() &&
            !(window_->windowState() & Qt::WindowMinimized)) {
            window_->activateWindow();
        }
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

void activateWhenShown(QWidget* window) { new ActiveWhenShown(window); }

}  // namespace platform

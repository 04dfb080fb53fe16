/*
 * An event filter owned by the window notices when it becomes minimized and, from a zero timer,
 * clears that state, raises the window and activates it.
 */
#include "platform/gui/behaviours/never_minimized.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace platform {

namespace {

class NeverMinimized : public QObject {
public:
    explicit NeverMinimized(QWidget* window) : QObject(window), window_(window) { window->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && event->type() == QEvent::WindowStateChange &&
            (window_->windowState() & Qt::WindowMinimized)) {
            // Once the window system has finished minimizing it.
            QPointer<QWidget> window(window_);
            // By the time the event loop runs this, the window may be deleted or already restored,
            // so both are checked again.
            QTimer::singleShot(0, this, [window] {
                if (!window || !(window->windowState() & Qt::WindowMinimized)) return;
                // Clears this one bit alone: a window that was maximized as well comes back
                // maximized.
                window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
                window->raise();
                window->activateWindow();
            });
        }
        return false;
    }

private:
    QWidget* window_;
};

}  // namespace

void keepFromMinimizing(QWidget* window) { new NeverMinimized(window); }

}  // namespace platform

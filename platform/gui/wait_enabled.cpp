/*
 * Holds the caller in a local event loop until the widget is enabled or destroyed or the
 * application is about to quit. Each of these ends the loop, and the widget's state afterwards
 * decides the result.
 */
#include "platform/gui/wait_enabled.h"

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QWidget>

namespace platform {

namespace {

class EnabledWatch : public QObject {
public:
    EnabledWatch(QWidget* widget, QEventLoop* loop) : widget_(widget), loop_(loop) {
        widget->installEventFilter(this);
        connect(widget, &QObject::destroyed, loop, &QEventLoop::quit);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // EnabledChange is sent for disabling too, so the state is checked before the loop is
        // ended.
        if (event->type() == QEvent::EnabledChange && widget_ && widget_->isEnabled()) loop_->quit();
        return QObject::eventFilter(watched, event);
    }

private:
    QPointer<QWidget> widget_;
    QEventLoop* loop_;
};

}  // namespace

bool WaitUntilEnabled(QWidget* widget) {
    QPointer<QWidget> guard(widget);
    if (!guard) return false;
    if (guard->isEnabled()) return true;
    QEventLoop loop;
    // QCoreApplication::exit() ends nested loops too, so a program that is
    // ending does not stay here.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, &loop, &QEventLoop::quit);
    {
        EnabledWatch watch(guard, &loop);
        loop.exec();
        // guard is null here when the widget was destroyed while the loop ran.
        if (guard) guard->removeEventFilter(&watch);
    }
    return guard && guard->isEnabled();
}

}  // namespace platform

/*
 * Waits for windows to be exposed and active and turns a failed wait into a test failure.
 * activate() asks, waits up to a second, and on Qt before 6.5 then sets the active window itself;
 * the expect functions report through fail().
 */
#include "support/gui/show_active.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QTest>
#include <QWidget>

namespace {

bool activate(QWidget* window) {
    if (!QTest::qWaitForWindowExposed(window)) return false;
    window->activateWindow();
    if (QTest::qWaitForWindowActive(window, 1000)) return true;
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    QApplication::setActiveWindow(window);
#endif
    // Looked up again, since the window may have become active after the wait ran out.
    return QApplication::activeWindow() == window;
}

void fail(const QString& what, const char* state) {
    QTest::qFail(qPrintable(QStringLiteral("%1 did not become %2").arg(what, QLatin1String(state))), __FILE__,
                 __LINE__);
}

}  // namespace

bool showActive(QWidget* window) {
    window->show();
    return activate(window);
}

void expectShownActive(QWidget* window, const QString& what) {
    // Returning here keeps a null window from reaching show().
    if (!window) return fail(what, "shown: there is no such window");
    if (!showActive(window)) fail(what, "active");
}

void expectExposed(QWidget* window, const QString& what) {
    if (!window) return fail(what, "exposed: there is no such window");
    if (!QTest::qWaitForWindowExposed(window)) fail(what, "exposed");
}

void expectActive(QWidget* window, const QString& what) {
    if (!window) return fail(what, "active: there is no such window");
    if (!QTest::qWaitForWindowExposed(window) || !QTest::qWaitForWindowActive(window)) fail(what, "active");
}

void settleEvents() {
    // Bounded: a timer that keeps firing would never let the queue run dry.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    // processEvents() returns false once it finds nothing to do; otherwise the loop ends after 100
    // rounds.
    for (int round = 0; round < 100 && dispatcher->processEvents(QEventLoop::AllEvents); ++round) {}
    QCoreApplication::sendPostedEvents();
}

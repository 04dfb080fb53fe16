#pragma once
// Shows a window and makes it the active one, also on a bare X server,
// which has no window manager to do that. False when it did not become active.
#include <QApplication>
#include <QtTest>

inline bool showActive(QWidget* window) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) return false;
    window->activateWindow();
    if (QTest::qWaitForWindowActive(window, 1000)) return true;
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    QApplication::setActiveWindow(window);
#endif
    return QApplication::activeWindow() == window;
}

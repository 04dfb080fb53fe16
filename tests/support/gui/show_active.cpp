#include "support/gui/show_active.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

bool showActive(QWidget* window) {
    window->show();
    if (!QTest::qWaitForWindowExposed(window)) return false;
    window->activateWindow();
    if (QTest::qWaitForWindowActive(window, 1000)) return true;
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    QApplication::setActiveWindow(window);
#endif
    return QApplication::activeWindow() == window;
}

#include "forms/gui/window_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace qor {

void CentreOnScreen(QWidget* window) {
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!window || !screen) return;
    const QRect free = screen->availableGeometry();
    const QSize size = window->size();
    const int x = free.x() + std::max(0, (free.width() - size.width()) / 2);
    const int y = free.y() + std::max(0, (free.height() - size.height()) / 2);
    // A move drops a maximized or minimized state that is set but not yet
    // shown; the window keeps it, and the middle is where it returns to.
    const Qt::WindowStates state = window->windowState();
    window->move(x, y);
    if (window->windowState() != state) window->setWindowState(state);
}

}  // namespace qor

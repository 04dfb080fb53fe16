/*
 * Answers the layout's questions about screen size and twips per pixel. Each query looks first at
 * a shared set of test values, then at the primary screen, and last at fixed fallback numbers.
 */
#include "platform/gui/screen_metrics.h"

#include <QGuiApplication>
#include <QScreen>

namespace platform {
namespace {

struct Metrics {
    int width = 0;
    int height = 0;
    double dpiX = 0;
    double dpiY = 0;
};

Metrics& forTests() {
    static Metrics m;
    return m;
}

QScreen* screen() {
    // The cast gives null when there is no application object or only a QCoreApplication, so the
    // primary screen is asked for only in a GUI program.
    return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) ? QGuiApplication::primaryScreen() : nullptr;
}

// Without a screen (no display at all) the program lays out as on the
// common 96-DPI, 800 by 600 screen.
constexpr double kFallbackDpi = 96.0;

double usableDpi(double dpi) { return dpi > 0 ? dpi : kFallbackDpi; }

}  // namespace

int ScreenWidthPixels() {
    if (forTests().width > 0) return forTests().width;
    QScreen* s = screen();
    return s ? s->geometry().width() : 800;
}

int ScreenHeightPixels() {
    if (forTests().height > 0) return forTests().height;
    QScreen* s = screen();
    return s ? s->geometry().height() : 600;
}

double TwipsPerPixelX() {
    // At 96 DPI this gives 15 twips, at 120 DPI 12. A field left at 0 is not overridden, whatever
    // the others hold.
    if (forTests().dpiX > 0) return 1440.0 / forTests().dpiX;
    QScreen* s = screen();
    return 1440.0 / usableDpi(s ? s->logicalDotsPerInchX() : 0);
}

double TwipsPerPixelY() {
    if (forTests().dpiY > 0) return 1440.0 / forTests().dpiY;
    QScreen* s = screen();
    return 1440.0 / usableDpi(s ? s->logicalDotsPerInchY() : 0);
}

void setScreenMetricsForTests(int width, int height, double dpiX, double dpiY) {
    forTests() = Metrics{width, height, dpiX, dpiY};
}

}  // namespace platform

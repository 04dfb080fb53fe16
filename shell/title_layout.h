#pragma once
// Where the title window and its hot spots go. The title was laid out at 15
// twips per pixel; a place computed at run time is design twips times the
// scale (twips per pixel / 15), so every hot spot keeps its design place in
// pixels (design twips / 15) on any screen.
#include <QList>
#include <QRect>
#include <QString>

namespace qor {

constexpr int TitleWidth = 800;
constexpr int TitleHeight = 579;

struct DesignRect {
    int top, left, height, width;  // twips, as laid out
};

struct HotSpotPlace {
    const char* name;  // `KnightBody`(1) is "KnightBody" with index 1
    int index;         // -1 for a single control
    DesignRect twips;
};

// The hot spots in the order InitScreen places them.
const QList<HotSpotPlace>& TitleHotSpots();
// The place of one, by name and index.
DesignRect TitleHotSpot(const char* name, int index = -1);

// The label of the hidden texts: its size as InitScreen leaves it, and as a
// movement over the bare picture leaves it.
constexpr int EasterEggWidth = 2295;
constexpr int EasterEggHeight = 735;
constexpr int EasterEggTallHeight = 2145;

struct Scale {
    double x = 1.0, y = 1.0;  // twips per pixel / 15
};
Scale ScaleFor(double twipsPerPixelX, double twipsPerPixelY);

// A design rectangle in run-time twips (times the scale) and in pixels.
QRect ScaledTwips(const DesignRect& r, const Scale& s);
QRect TwipsToPixels(const QRect& twips, double twipsPerPixelX, double twipsPerPixelY);

// The window's top left corner in pixels: 400 left and 300 up from the
// screen's centre (not half the height, so it sits a little above the
// centre), never negative.
QPoint TitleOrigin(int screenWidth, int screenHeight, double twipsPerPixelX, double twipsPerPixelY);

}  // namespace qor

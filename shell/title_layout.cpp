/*
 * Turns the title's design rectangles, kept in twips in one table, into places on the screen.
 * ScaleFor and ScaledTwips give run-time twips, which TwipsToPixels divides by the twips per
 * pixel; both steps need the same figures, or the scale does not cancel out.
 */
#include "shell/title_layout.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace qor {

const QList<HotSpotPlace>& TitleHotSpots() {
    static const QList<HotSpotPlace> spots = {
        {"KnightHead", -1, {2160, 1560, 855, 615}}, {"KnightBody", 0, {3000, 1320, 1095, 1455}},
        {"KnightBody", 1, {3480, 2760, 615, 255}},  {"Ring", -1, {4560, 4080, 375, 735}},
        {"Sword", 0, {2400, 6000, 2415, 375}},      {"Sword", 1, {2760, 5760, 375, 975}},
        {"Eyes", -1, {7410, 10350, 285, 930}},      {"Cane", 0, {3240, 480, 735, 495}},
        {"Cane", 1, {3960, 720, 735, 375}},         {"Lodestone", -1, {4320, 2280, 495, 855}},
        {"Seven", -1, {1080, 11040, 615, 375}},     {"ContinueImg", -1, {7765, 3570, 525, 1500}},
        {"AboutImg", -1, {7765, 960, 525, 1500}},
    };
    return spots;
}

DesignRect TitleHotSpot(const char* name, int index) {
    for (const HotSpotPlace& p : TitleHotSpots())
        if (std::strcmp(p.name, name) == 0 && p.index == index) return p.twips;
    // An unknown name or index gives an empty rectangle, not an error: KnightBody without an index
    // asks for -1 and ends here.
    return {0, 0, 0, 0};
}

Scale ScaleFor(double twipsPerPixelX, double twipsPerPixelY) { return {twipsPerPixelX / 15.0, twipsPerPixelY / 15.0}; }

// A left of 1560 at 12 twips per pixel has scale 0.8 and becomes 1248, which is 104 pixels, just
// as 1560 / 15.
QRect ScaledTwips(const DesignRect& r, const Scale& s) {
    return QRect(static_cast<int>(std::lround(r.left * s.x)), static_cast<int>(std::lround(r.top * s.y)),
                 static_cast<int>(std::lround(r.width * s.x)), static_cast<int>(std::lround(r.height * s.y)));
}

QRect TwipsToPixels(const QRect& t, double tx, double ty) {
    return QRect(static_cast<int>(std::lround(t.x() / tx)), static_cast<int>(std::lround(t.y() / ty)),
                 static_cast<int>(std::lround(t.width() / tx)), static_cast<int>(std::lround(t.height() / ty)));
}

QPoint TitleOrigin(int screenWidth, int screenHeight, double tx, double ty) {
    // In twips, as the window was placed; then back to pixels.
    const double leftTwips = std::max(0.0, std::round(screenWidth * tx / 2.0 - 400.0 * tx));
    // At 15 twips per pixel a height of 1080 gives 8100 - 4500 = 3600, or 240 pixels.
    const double topTwips = std::max(0.0, std::round(screenHeight * ty / 2.0 - 300.0 * ty));
    return QPoint(static_cast<int>(std::lround(leftTwips / tx)), static_cast<int>(std::lround(topTwips / ty)));
}

}  // namespace qor

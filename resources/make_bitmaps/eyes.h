#pragma once
// The eyes in the thicket: the title picture shows them closed on this
// background, EYESOPEN open on the same, so that the hover picture fits.
#include <QColor>

namespace eyes {
inline const QColor Background(12, 16, 14);
constexpr int Left = 690;  // place of the Eyes hot spot in the title picture
constexpr int Top = 494;
constexpr double CentreX[2] = {17.0, 45.0};
}  // namespace eyes

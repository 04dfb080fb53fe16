#pragma once
// The screen's size in pixels and its twips per pixel (1440 / logical DPI),
// from the primary screen; tests set their own.
namespace platform {
int ScreenWidthPixels();
int ScreenHeightPixels();
double TwipsPerPixelX();
double TwipsPerPixelY();
// width, height in pixels and logical DPI; setScreenMetricsForTests(0,0,0,0) restores the real screen.
void setScreenMetricsForTests(int width, int height, double dpiX, double dpiY);
}  // namespace platform

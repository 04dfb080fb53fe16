#pragma once
// Shared drawing helpers of the bitmap generator.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

namespace draw {

// A reproducible pseudo-random sequence, so that every run draws the same bytes.
class Noise {
public:
    explicit Noise(quint32 seed) : state_(seed ? seed : 1) {}
    quint32 next();
    // 0 <= value < 1
    double unit() { return (next() & 0xFFFFFF) / double(0x1000000); }
    int range(int low, int high) { return low + int(unit() * (high - low + 1)); }

private:
    quint32 state_;
};

QImage canvas(int width, int height, const QColor& fill);
// Speckles of lighter and darker pixels over a rectangle.
void grain(QImage& image, const QRect& area, int strength, quint32 seed);
QFont serif(int pixelSize, bool bold = true);
QFont sans(int pixelSize, bool bold = false);
// Text centred in a rectangle with a dark shadow.
void shadowText(QPainter& p, const QRect& r, const QString& text, const QColor& colour, int flags = Qt::AlignCenter,
                const QColor& shadow = QColor(0, 0, 0, 200));
// A raised stone button with its caption; lit = the hover picture.
void stoneButton(QPainter& p, const QRect& r, const QString& caption, bool lit);

}  // namespace draw

QImage drawSplash();
QImage drawEyesOpen();
QImage drawGreyBack();
QImage drawButton(const QString& caption);
QImage drawPictFrame();
QImage drawPortrait(int profession);

/*
 * Holds the building blocks the pictures are painted with: a blank canvas, seeded speckles, two
 * fonts, shadowed text and a captioned button. Nothing is kept between calls; grain builds its own
 * Noise from the seed, so the same arguments on the same pixels give the same result. stoneButton
 * restores the painter it was handed, while shadowText leaves the pen in the text colour.
 */
#include "draw.h"

#include <QLinearGradient>

namespace draw {

// A state of 0 would yield 0 forever; the constructor replaces a zero seed by 1, and these steps
// never turn a nonzero state into 0.
quint32 Noise::next() {
    // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
}

QImage canvas(int width, int height, const QColor& fill) {
    // grain reads the scan lines as QRgb, so the format must have 32 bits per pixel.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void grain(QImage& image, const QRect& area, int strength, quint32 seed) {
    Noise noise(seed);
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = r.left(); x <= r.right(); ++x) {
            // One offset serves all three channels, so a speckle changes brightness rather than
            // tint. With strength 6 it runs from -6 to 6, and a channel at 252 stops at 255.
            const int d = noise.range(-strength, strength);
            const QRgb c = line[x];
            line[x] = qRgb(qBound(0, qRed(c) + d, 255), qBound(0, qGreen(c) + d, 255), qBound(0, qBlue(c) + d, 255));
        }
    }
}

QFont serif(int pixelSize, bool bold) {
    QFont f(QStringLiteral("DejaVu Serif"));
    f.setStyleHint(QFont::Serif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

QFont sans(int pixelSize, bool bold) {
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

void shadowText(QPainter& p, const QRect& r, const QString& text, const QColor& colour, int flags,
                const QColor& shadow) {
    p.setPen(shadow);
    p.drawText(r.translated(1, 1), flags, text);
    p.setPen(colour);
    p.drawText(r, flags, text);
}

void stoneButton(QPainter& p, const QRect& r, const QString& caption, bool lit) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    if (lit) {
        g.setColorAt(0, QColor(250, 222, 140));
        g.setColorAt(1, QColor(176, 120, 40));
    } else {
        g.setColorAt(0, QColor(122, 112, 100));
        g.setColorAt(1, QColor(62, 56, 50));
    }
    p.setPen(QPen(lit ? QColor(255, 246, 200) : QColor(170, 160, 140), 2));
    p.setBrush(g);
    // The pen is 2 wide and centred on the outline, so the inset of 1 keeps the stroke inside r.
    p.drawRoundedRect(QRectF(r).adjusted(1, 1, -1, -1), 6, 6);
    p.setFont(serif(16, true));
    if (lit)
        shadowText(p, r, caption, QColor(70, 28, 0), Qt::AlignCenter, QColor(255, 244, 200, 180));
    else
        shadowText(p, r, caption, QColor(236, 226, 200));
    p.restore();
}

}  // namespace draw

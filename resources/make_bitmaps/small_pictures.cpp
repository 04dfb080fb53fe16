// The small bitmaps: open eyes, grey background, hover buttons, portrait frame.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "draw.h"
#include "eyes.h"

// The two almonds differ only in their centre, which comes from eyes::CentreX; the 62 by 17 canvas
// holds both.
QImage drawEyesOpen() {
    QImage image = draw::canvas(62, 17, eyes::Background);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < 2; ++i) {
        const QPointF c(eyes::CentreX[i], 8.5);
        QPainterPath almond;
        almond.moveTo(c.x() - 11, c.y());
        // A quadratic curve rises only halfway to its control point, so the offset of 9 gives a
        // lid 4.5 above the centre: the eye spans y 4 to 13, and the pupil's half-height of 4.2
        // just fits.
        almond.quadTo(c.x(), c.y() - 9, c.x() + 11, c.y());
        almond.quadTo(c.x(), c.y() + 9, c.x() - 11, c.y());
        QRadialGradient glow(c, 11);
        glow.setColorAt(0, QColor(255, 250, 150));
        glow.setColorAt(1, QColor(200, 150, 20));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawPath(almond);
        p.setBrush(QColor(20, 10, 0));
        p.drawEllipse(c, 1.6, 4.2);
    }
    return image;
}

QImage drawGreyBack() {
    QImage image = draw::canvas(128, 128, QColor(186, 184, 180));
    draw::grain(image, image.rect(), 5, 0x5EED0001u);
    return image;
}

QImage drawButton(const QString& caption) {
    QImage image = draw::canvas(100, 35, QColor(24, 22, 20));
    QPainter p(&image);
    draw::stoneButton(p, image.rect(), caption, true);
    return image;
}

QImage drawPictFrame() {
    const QRect outer(0, 0, 412, 340);
    const QRect opening(41, 34, 330, 272);
    QImage image = draw::canvas(412, 340, QColor(0, 0, 0));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // Gilded moulding: bands of light and dark gold from the edge inwards.
    const QColor bands[] = {QColor(92, 60, 18),  QColor(214, 170, 70), QColor(250, 222, 130), QColor(176, 128, 40),
                            QColor(120, 80, 24), QColor(200, 156, 60), QColor(236, 200, 110), QColor(98, 64, 20)};
    // Must not exceed the number of entries in bands, which k indexes directly.
    const int steps = 8;
    for (int k = 0; k < steps; ++k) {
        const double t = double(k) / steps;
        // Each rectangle is filled whole and the next covers its middle, so the order must run
        // from the edge inwards. At k = 4 the inset is 20.5 at the sides and 17 at top and bottom,
        // half of the 41 by 34 border.
        const QRectF r = QRectF(outer).adjusted(t * 41, t * 34, -t * 41, -t * 34);
        p.setPen(Qt::NoPen);
        p.setBrush(bands[k]);
        p.drawRect(r);
    }
    // Beads along the middle band.
    p.setBrush(QColor(255, 236, 160));
    // The beads come before the rosettes, which paint over those nearest the corners, such as the
    // last one down each side at y = 318.
    for (int x = 30; x < 390; x += 18) {
        p.drawEllipse(QPointF(x, 17), 3, 3);
        p.drawEllipse(QPointF(x, 323), 3, 3);
    }
    for (int y = 30; y < 320; y += 18) {
        p.drawEllipse(QPointF(20, y), 3, 3);
        p.drawEllipse(QPointF(392, y), 3, 3);
    }
    // Corner rosettes.
    const QPointF corners[] = {{20, 17}, {392, 17}, {20, 323}, {392, 323}};
    for (const QPointF& c : corners) {
        QRadialGradient g(c, 14);
        g.setColorAt(0, QColor(255, 246, 200));
        g.setColorAt(1, QColor(150, 100, 30));
        p.setBrush(g);
        p.drawEllipse(c, 13, 13);
        p.setBrush(QColor(120, 20, 20));
        p.drawEllipse(c, 4, 4);
    }
    // The opening, with a thin dark lip.
    p.setBrush(QColor(20, 16, 14));
    p.setPen(QPen(QColor(60, 36, 10), 3));
    p.drawRect(opening);
    // Four strips cover the border without overlapping, so no corner is grained twice and the
    // opening stays plain: 41 + 330 = 371 and 34 + 272 = 306.
    draw::grain(image, QRect(0, 0, 412, 34), 8, 0x5EED0002u);
    draw::grain(image, QRect(0, 306, 412, 34), 8, 0x5EED0003u);
    draw::grain(image, QRect(0, 34, 41, 272), 8, 0x5EED0004u);
    draw::grain(image, QRect(371, 34, 41, 272), 8, 0x5EED0005u);
    return image;
}

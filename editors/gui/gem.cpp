/*
 * Draws a small red gem as a diamond of four triangles around the widget's centre, each in its own
 * shade, with a dark outline and a light streak. It follows the widget's current size and lets
 * mouse events through to what lies beneath.
 */
#include "editors/gui/gem.h"

#include <QPainter>
#include <QPainterPath>

Gem::Gem(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(18, 18);
}

void Gem::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The inset keeps the outline and its smoothed edge inside the widget.
    const QRectF r = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    const QPointF top(r.center().x(), r.top()), right(r.right(), r.center().y());
    const QPointF bottom(r.center().x(), r.bottom()), left(r.left(), r.center().y());
    const QPointF c = r.center();
    const QColor facets[4] = {QColor(230, 90, 110), QColor(170, 30, 55), QColor(120, 10, 35), QColor(200, 55, 80)};
    // The top comes again at the end so that the fourth facet, from left to top, needs no special
    // case.
    const QPointF corners[5] = {top, right, bottom, left, top};
    for (int i = 0; i < 4; ++i) {
        QPainterPath facet;
        facet.moveTo(c);
        facet.lineTo(corners[i]);
        facet.lineTo(corners[i + 1]);
        facet.closeSubpath();
        p.fillPath(facet, facets[i]);
    }
    p.setPen(QPen(QColor(60, 0, 15), 1));
    // Only the first four corners are passed, as drawPolygon closes the shape itself.
    p.drawPolygon(corners, 4);
    p.setPen(QPen(QColor(255, 230, 235, 200), 1.2));
    p.drawLine(QPointF(c.x() - r.width() * 0.18, c.y() - r.height() * 0.12), QPointF(c.x(), top.y() + 3));
}

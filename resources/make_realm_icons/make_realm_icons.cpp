// Draws the spell-realm icons: a medallion with a gilt rim, the realm's
// colours and its sign. Shapes only, so no fonts and no display are needed.
//   make_realm_icons <output folder>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QtMath>
#include <cstdio>
#include <functional>
#include <initializer_list>

namespace {

constexpr int Size = 64;
// The signs below mostly use literal coordinates around (32, 32), so a change of Size alone would
// resize the medallion but not them.
const QPointF Centre(Size / 2.0, Size / 2.0);

// Each realm calls this first, since it covers nearly the whole icon. It leaves the painter with
// no pen and the field gradient as brush, so a sign that needs others must set them.
void medallion(QPainter& p, QColor light, QColor dark) {
    QRadialGradient rim(Centre, Size / 2.0);
    // The stops fall at radii of about 27.5, 29.8 and 32. The field disc of radius 27 hides
    // everything further in, which leaves a gilt ring about 4.5 wide.
    rim.setColorAt(0.86, QColor(250, 222, 130));
    rim.setColorAt(0.93, QColor(176, 128, 40));
    rim.setColorAt(1.0, QColor(90, 60, 16));
    p.setPen(Qt::NoPen);
    p.setBrush(rim);
    p.drawEllipse(Centre, Size / 2.0 - 0.5, Size / 2.0 - 0.5);
    // The gradient's centre sits up and to the left, so the light seems to fall from there; beyond
    // its radius of 32 the dark colour simply continues.
    QRadialGradient field(Centre - QPointF(8, 10), Size / 2.0);
    field.setColorAt(0.0, light);
    field.setColorAt(1.0, dark);
    p.setBrush(field);
    p.drawEllipse(Centre, Size / 2.0 - 5, Size / 2.0 - 5);
}

void fire(QPainter& p) {
    medallion(p, QColor(140, 30, 10), QColor(50, 6, 4));
    // Every point is an offset from (32, 32) times the scale, so the tip lies at y = 10 for scale
    // 1.0 and at 18.8 for 0.6. The colour gradient does not scale with it.
    auto flame = [&](double scale, QColor a, QColor b) {
        QPainterPath path;
        const double s = scale;
        path.moveTo(32, 32 - 22 * s);
        path.cubicTo(32 + 6 * s, 32 - 10 * s, 32 + 18 * s, 32 - 2 * s, 32 + 14 * s, 32 + 12 * s);
        path.cubicTo(32 + 11 * s, 32 + 21 * s, 32 - 11 * s, 32 + 21 * s, 32 - 14 * s, 32 + 12 * s);
        path.cubicTo(32 - 17 * s, 32 + 2 * s, 32 - 6 * s, 32 - 6 * s, 32 - 3 * s, 32 - 14 * s);
        path.cubicTo(32 - 1 * s, 32 - 8 * s, 32 + 2 * s, 32 - 8 * s, 32, 32 - 22 * s);
        QLinearGradient g(32, 10, 32, 52);
        g.setColorAt(0, a);
        g.setColorAt(1, b);
        p.fillPath(path, g);
    };
    flame(1.0, QColor(255, 120, 20), QColor(200, 30, 0));
    // Lowers the inner flame, gradient included, so that its tip comes to y = 23.8 inside the
    // outer one. The shift stays on the painter, which main creates afresh for each icon.
    p.translate(0, 5);
    flame(0.6, QColor(255, 240, 120), QColor(255, 160, 30));
}

void water(QPainter& p) {
    medallion(p, QColor(40, 110, 190), QColor(8, 30, 80));
    QPainterPath drop;
    drop.moveTo(32, 11);
    drop.cubicTo(36, 22, 46, 30, 46, 39);
    drop.cubicTo(46, 48, 39, 53, 32, 53);
    drop.cubicTo(25, 53, 18, 48, 18, 39);
    drop.cubicTo(18, 30, 28, 22, 32, 11);
    QLinearGradient g(20, 15, 44, 53);
    g.setColorAt(0, QColor(210, 240, 255));
    g.setColorAt(1, QColor(60, 150, 230));
    p.fillPath(drop, g);
    p.setPen(QPen(QColor(255, 255, 255, 210), 2.5, Qt::SolidLine, Qt::RoundCap));
    // drawArc counts in sixteenths of a degree, anticlockwise from three o'clock: this runs from
    // 170 to 240 degrees, a glint at the drop's lower left.
    p.drawArc(QRectF(23, 33, 14, 14), 170 * 16, 70 * 16);
}

void air(QPainter& p) {
    medallion(p, QColor(170, 205, 230), QColor(70, 110, 150));
    // Without this, drawPath would fill the open gusts with the field brush left by medallion.
    p.setBrush(Qt::NoBrush);
    const QColor white(255, 255, 255);
    p.setPen(QPen(white, 3.2, Qt::SolidLine, Qt::RoundCap));
    const double ys[3] = {22, 32, 42};
    const double lengths[3] = {26, 32, 22};
    for (int i = 0; i < 3; ++i) {
        const double x0 = 14 + i * 3;
        QPainterPath gust;
        gust.moveTo(x0, ys[i]);
        gust.lineTo(x0 + lengths[i], ys[i]);
        // arcTo takes whole degrees, unlike drawArc. It starts at the circle's lowest point,
        // exactly where the line ends, so no joining stroke appears, and curls three quarters
        // round. For the first gust that is (40, 22), on a circle centred at (40, 17).
        gust.arcTo(QRectF(x0 + lengths[i] - 5, ys[i] - 10, 10, 10), -90, 270);
        p.drawPath(gust);
    }
}

// A closed outline through the points, filled.
void fillOutline(QPainter& p, std::initializer_list<QPointF> points, QColor colour) {
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    p.fillPath(path, colour);
}

void earth(QPainter& p) {
    medallion(p, QColor(120, 150, 70), QColor(40, 50, 20));
    fillOutline(p, {{12, 46}, {26, 22}, {36, 36}, {42, 28}, {54, 46}}, QColor(120, 84, 44));  // mountains
    fillOutline(p, {{26, 22}, {31, 30}, {27, 28}, {23, 31}}, QColor(245, 245, 235));          // snow
    QPainterPath ground;
    // Starts one unit above the mountains' base at y = 46, so no gap shows between them.
    ground.addRect(11, 45, 44, 5);
    p.fillPath(ground, QColor(80, 52, 26));
}

void mental(QPainter& p) {
    medallion(p, QColor(130, 70, 170), QColor(40, 12, 60));
    QPainterPath eye;
    eye.moveTo(12, 32);
    // The control points lie 20 from the centre, so the lids reach 10 above and below it, and the
    // iris of radius 8.5 fits between them.
    eye.quadTo(32, 12, 52, 32);
    eye.quadTo(32, 52, 12, 32);
    p.fillPath(eye, QColor(245, 235, 250));
    QRadialGradient iris(QPointF(32, 32), 9);
    iris.setColorAt(0, QColor(220, 170, 255));
    iris.setColorAt(1, QColor(110, 40, 160));
    p.setBrush(iris);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(32, 32), 8.5, 8.5);
    p.setBrush(QColor(20, 0, 30));
    p.drawEllipse(QPointF(32, 32), 3.5, 3.5);
    p.setBrush(QColor(255, 255, 255));
    p.drawEllipse(QPointF(29.5, 29.5), 1.6, 1.6);
}

void divine(QPainter& p) {
    medallion(p, QColor(255, 250, 215), QColor(200, 160, 60));
    QPainterPath rays;
    for (int i = 0; i < 16; ++i) {
        const double a = i * M_PI / 8;
        const double r = i % 2 ? 17 : 23;
        // Half a ray's angle in radians. It must stay below pi / 16, about 0.196, or neighbouring
        // rays would overlap, and the path's default odd-even rule would leave the overlaps
        // unfilled.
        const double w = 0.14;
        rays.moveTo(Centre);
        rays.lineTo(Centre + QPointF(std::cos(a - w) * r, std::sin(a - w) * r));
        rays.lineTo(Centre + QPointF(std::cos(a + w) * r, std::sin(a + w) * r));
        rays.closeSubpath();
    }
    p.fillPath(rays, QColor(230, 170, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 245, 190));
    // The discs come after the rays to hide the point where they all meet.
    p.drawEllipse(Centre, 9, 9);
    p.setBrush(QColor(250, 210, 70));
    p.drawEllipse(Centre, 6, 6);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_realm_icons <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const struct {
        const char* name;
        std::function<void(QPainter&)> draw;
    } icons[] = {{"FIRE", fire},   {"WATER", water},   {"AIR", air},
                 {"EARTH", earth}, {"MENTAL", mental}, {"DIVINE", divine}};
    for (const auto& icon : icons) {
        QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
        // A new QImage holds undefined pixels; clearing it also keeps the corners outside the
        // medallion transparent.
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        icon.draw(p);
        // Painting has to be finished before save reads the image.
        p.end();
        const QString file = out.filePath(QString::fromLatin1(icon.name) + QStringLiteral(".png"));
        // save creates no folders, so the output folder must already exist. The first failure ends
        // the run, and icons written before it remain.
        if (!image.save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            return 1;
        }
    }
    return 0;
}

// One portrait per profession, in the game's order, 250 x 175: a figure in
// the colours of the profession with its emblem beside it, and its name.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "draw.h"

namespace {

struct Profession {
    const char* name;
    QColor back;  // background
    QColor garb;  // clothing of the figure
};

// The row number is the n used below: figure and emblem test it as plain numbers, so moving or
// inserting a row means renumbering both. Row 9, for instance, gets its mitre from n == 9 and its
// crosier from case 9.
const Profession kProfessions[14] = {
    {"Fighter", QColor(120, 40, 36), QColor(150, 156, 170)},   {"Mage", QColor(36, 40, 120), QColor(70, 60, 160)},
    {"Priest", QColor(150, 140, 96), QColor(236, 232, 220)},   {"Thief", QColor(40, 44, 40), QColor(70, 66, 56)},
    {"Ranger", QColor(40, 90, 40), QColor(60, 110, 50)},       {"Alchemist", QColor(96, 60, 110), QColor(120, 86, 50)},
    {"Bard", QColor(150, 90, 30), QColor(170, 40, 90)},        {"Psionic", QColor(30, 100, 110), QColor(90, 60, 130)},
    {"Valkyrie", QColor(70, 100, 150), QColor(180, 184, 196)}, {"Bishop", QColor(110, 30, 60), QColor(200, 190, 230)},
    {"Lord", QColor(100, 80, 20), QColor(40, 70, 150)},        {"Samurai", QColor(140, 30, 30), QColor(40, 40, 44)},
    {"Monk", QColor(150, 100, 40), QColor(220, 150, 40)},      {"Ninja", QColor(20, 20, 30), QColor(30, 30, 36)},
};

// Draws the bust, centred on x = 80, from back to front: shoulders, head, hood, eyes, head gear.
// Later shapes cover earlier ones, so the order matters. The pen and brush are left as the last
// shape set them.
void figure(QPainter& p, const Profession& pro, int n) {
    p.setPen(QPen(QColor(0, 0, 0, 160), 1.5));
    // Shoulders.
    QPainterPath shoulders;
    shoulders.moveTo(20, 150);
    shoulders.cubicTo(24, 104, 56, 98, 80, 98);
    shoulders.cubicTo(104, 98, 136, 104, 140, 150);
    shoulders.closeSubpath();
    p.setBrush(pro.garb);
    p.drawPath(shoulders);
    // Head.
    const bool hooded = n == 3 || n == 13 || n == 1;
    p.setBrush(QColor(226, 186, 150));
    // The head ends at y = 70 + 29 = 99 and the shoulders peak at 98, so the two overlap and no
    // gap shows at the neck.
    p.drawEllipse(QPointF(80, 70), 24, 29);
    if (hooded) {
        QPainterPath hood;
        // One closed band: the outer curve peaks at y = 26 and the inner one, running back the
        // other way, at y = 56, so the face stays open below that.
        hood.moveTo(50, 104);
        hood.cubicTo(40, 0, 120, 0, 110, 104);
        hood.lineTo(100, 104);
        hood.cubicTo(102, 40, 58, 40, 60, 104);
        hood.closeSubpath();
        p.setBrush(pro.garb.darker(130));
        p.drawPath(hood);
        if (n == 13) {  // the ninja's mask
            // The mask starts at y = 74, just under the eyes, which end at 70.5.
            p.setBrush(pro.garb);
            p.drawRect(QRectF(57, 74, 46, 24));
        }
    }
    // Eyes.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 20, 20));
    p.drawEllipse(QPointF(71, 68), 2.5, 2.5);
    p.drawEllipse(QPointF(89, 68), 2.5, 2.5);
    // Puts the outline back for the head gear, since the eyes were drawn without one.
    p.setPen(QPen(QColor(0, 0, 0, 160), 1.5));
    // Head gear of a few.
    p.setBrush(QColor(190, 196, 210));
    // Qt measures arcs in sixteenths of a degree, anticlockwise from three o'clock, so 0 to 180 *
    // 16 is the upper half of the ellipse: a dome from y = 38 down to a flat edge at y = 60, above
    // the eyes.
    if (n == 0) p.drawChord(QRectF(54, 38, 52, 44), 0, 180 * 16);  // helm
    if (n == 8) {                                                  // winged helm
        p.drawChord(QRectF(54, 38, 52, 44), 0, 180 * 16);
        p.setBrush(QColor(240, 240, 250));
        p.drawEllipse(QRectF(38, 40, 20, 12));
        p.drawEllipse(QRectF(102, 40, 20, 12));
    }
    if (n == 9) {  // mitre
        QPainterPath mitre;
        mitre.moveTo(60, 52);
        mitre.lineTo(80, 12);
        mitre.lineTo(100, 52);
        mitre.closeSubpath();
        p.setBrush(QColor(240, 236, 250));
        p.drawPath(mitre);
        p.setPen(QPen(QColor(200, 160, 40), 2));
        p.drawLine(QPointF(80, 20), QPointF(80, 50));
        p.setPen(QPen(QColor(0, 0, 0, 160), 1.5));
    }
    if (n == 10) {  // crown
        QPainterPath crown;
        crown.moveTo(58, 48);
        crown.lineTo(58, 30);
        crown.lineTo(69, 40);
        crown.lineTo(80, 24);
        crown.lineTo(91, 40);
        crown.lineTo(102, 30);
        crown.lineTo(102, 48);
        crown.closeSubpath();
        p.setBrush(QColor(240, 200, 60));
        p.drawPath(crown);
    }
    if (n == 11) {  // topknot
        p.setBrush(QColor(20, 20, 20));
        // Reaches down to y = 44, past the top of the head at 41, so that it sits on the head.
        p.drawEllipse(QRectF(72, 32, 16, 12));
    }
    if (n == 2) {  // hood of a priest
        // The same colour as the garb in row 2 of the table, but written out: a change there has
        // to be repeated here.
        p.setBrush(QColor(236, 232, 220));
        p.drawChord(QRectF(54, 36, 52, 50), 0, 180 * 16);
    }
    if (n == 1) {  // star on the hood
        p.setBrush(QColor(250, 230, 120));
        p.drawEllipse(QPointF(80, 46), 3, 3);
    }
}

// Draws one emblem on the right, around x = 190, chosen by table row; another n draws nothing. The
// cases change pen and brush without putting them back, because a call draws a single emblem and
// drawPortrait sets both again for the border.
void emblem(QPainter& p, int n) {
    const QPointF c(190, 78);
    p.setPen(QPen(QColor(20, 16, 10), 1.5));
    QColor gold(236, 200, 90), steelC(206, 212, 226), wood(130, 84, 40);
    switch (n) {
    case 0: {  // sword
        p.setBrush(steelC);
        p.drawRect(QRectF(186, 34, 8, 74));
        p.setBrush(gold);
        p.drawRect(QRectF(172, 104, 36, 7));
        p.setBrush(wood);
        p.drawRect(QRectF(187, 111, 6, 18));
        break;
    }
    case 1: {  // star and wand
        QPainterPath star;
        // Ten corners, 36 degrees apart, alternate between radius 28 and 12, which makes five
        // points. Since y grows downwards, starting at -90 degrees puts the first point straight
        // up: k = 0 gives (190, 40), k = 1 about (197, 58).
        for (int k = 0; k < 10; ++k) {
            const double a = -M_PI / 2 + k * M_PI / 5;
            const double r = k % 2 ? 12 : 28;
            const QPointF q(c.x() + r * std::cos(a), c.y() - 10 + r * std::sin(a));
            // The first corner has to open the path; a lineTo there would draw from (0, 0).
            k ? star.lineTo(q) : star.moveTo(q);
        }
        star.closeSubpath();
        p.setBrush(QColor(250, 240, 140));
        p.drawPath(star);
        p.setPen(QPen(wood, 5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(170, 134), QPointF(186, 96));
        break;
    }
    case 2: {  // chalice
        p.setBrush(gold);
        // Starting at 180 degrees and sweeping another 180 takes the lower half of the ellipse, so
        // the flat rim lies at y = 65 and the bowl hangs below it.
        p.drawChord(QRectF(166, 40, 48, 50), 180 * 16, 180 * 16);
        p.drawRect(QRectF(186, 64, 8, 46));
        p.drawEllipse(QRectF(170, 106, 40, 12));
        break;
    }
    case 3: {  // dagger and coin purse
        p.setBrush(steelC);
        QPainterPath blade;
        blade.moveTo(186, 100);
        blade.lineTo(194, 100);
        blade.lineTo(190, 40);
        blade.closeSubpath();
        p.drawPath(blade);
        p.setBrush(QColor(60, 40, 20));
        p.drawRect(QRectF(176, 100, 28, 6));
        p.drawRect(QRectF(187, 106, 6, 18));
        p.setBrush(QColor(110, 80, 40));
        p.drawEllipse(QRectF(206, 104, 24, 22));
        break;
    }
    case 4: {  // bow and arrow
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(wood, 5));
        // Sweeps from -70 to 70 degrees about (185, 80), so the bow bulges to the right and its
        // ends come near x = 194, where the string is drawn.
        p.drawArc(QRectF(160, 30, 50, 100), -70 * 16, 140 * 16);
        p.setPen(QPen(QColor(230, 230, 230), 1));
        p.drawLine(QPointF(194, 36), QPointF(194, 124));
        p.setPen(QPen(QColor(60, 40, 20), 2));
        p.drawLine(QPointF(160, 80), QPointF(214, 80));
        p.setBrush(steelC);
        p.setPen(QPen(QColor(20, 16, 10), 1));
        QPainterPath head;
        head.moveTo(214, 74);
        head.lineTo(226, 80);
        head.lineTo(214, 86);
        head.closeSubpath();
        p.drawPath(head);
        break;
    }
    case 5: {  // flask
        QPainterPath flask;
        flask.moveTo(184, 40);
        flask.lineTo(196, 40);
        flask.lineTo(196, 70);
        flask.lineTo(218, 118);
        flask.lineTo(162, 118);
        flask.lineTo(184, 70);
        flask.closeSubpath();
        p.setBrush(QColor(220, 230, 240, 200));
        p.drawPath(flask);
        p.setBrush(QColor(80, 220, 110));
        QPainterPath potion;
        // The potion keeps about 3 to 4 pixels inside the sloping glass, so a rim of the flask
        // shows around it.
        potion.moveTo(176, 96);
        potion.lineTo(204, 96);
        potion.lineTo(214, 116);
        potion.lineTo(166, 116);
        potion.closeSubpath();
        p.drawPath(potion);
        break;
    }
    case 6: {  // lute
        p.setBrush(QColor(170, 110, 50));
        p.drawEllipse(QRectF(166, 70, 44, 54));
        p.setBrush(QColor(60, 30, 10));
        p.drawEllipse(QPointF(188, 94), 7, 7);
        p.setBrush(QColor(120, 70, 30));
        p.drawRect(QRectF(184, 30, 8, 44));
        p.drawRect(QRectF(180, 24, 16, 10));
        break;
    }
    case 7: {  // mind waves
        // No fill, because each later ring is larger and would cover the ones before it.
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 4; ++k) {
            // The rings fade outwards, with alpha 255, 205, 155 and 105. The formula turns
            // negative at k = 6, which limits how many rings can be added.
            p.setPen(QPen(QColor(160, 240, 250, 255 - 50 * k), 3));
            p.drawEllipse(c, 12.0 + 12 * k, 8.0 + 9 * k);
        }
        p.setBrush(QColor(250, 250, 200));
        p.setPen(Qt::NoPen);
        p.drawEllipse(c, 6, 6);
        break;
    }
    case 8: {  // spear
        p.setPen(QPen(wood, 5));
        p.drawLine(QPointF(190, 50), QPointF(190, 140));
        p.setPen(QPen(QColor(20, 16, 10), 1));
        p.setBrush(steelC);
        QPainterPath tip;
        tip.moveTo(182, 52);
        tip.lineTo(190, 20);
        tip.lineTo(198, 52);
        tip.closeSubpath();
        p.drawPath(tip);
        break;
    }
    case 9: {  // crosier
        p.setPen(QPen(gold, 5, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawLine(QPointF(190, 60), QPointF(190, 140));
        // Begins at the bottom of the ellipse, (192, 62), beside the top of the staff, then runs
        // up the right side, over the top and down the left. Stopping after 300 degrees leaves the
        // crook open.
        p.drawArc(QRectF(178, 28, 28, 34), -90 * 16, 300 * 16);
        break;
    }
    case 10: {  // shield with a lion's colour
        QPainterPath shield;
        shield.moveTo(164, 40);
        shield.lineTo(216, 40);
        shield.lineTo(216, 80);
        shield.cubicTo(216, 106, 196, 120, 190, 126);
        shield.cubicTo(184, 120, 164, 106, 164, 80);
        shield.closeSubpath();
        p.setBrush(QColor(40, 70, 150));
        p.drawPath(shield);
        p.setPen(QPen(gold, 4));
        p.drawLine(QPointF(190, 46), QPointF(190, 118));
        p.drawLine(QPointF(168, 72), QPointF(212, 72));
        break;
    }
    case 11: {  // katana
        p.setPen(QPen(steelC, 5, Qt::SolidLine, Qt::RoundCap));
        // Without this the open curve would be filled, as drawPath closes a path implicitly when
        // it fills it.
        p.setBrush(Qt::NoBrush);
        QPainterPath blade;
        blade.moveTo(168, 132);
        blade.quadTo(176, 70, 220, 30);
        p.drawPath(blade);
        p.setPen(QPen(QColor(20, 20, 20), 7, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(160, 146), QPointF(168, 128));
        p.setPen(QPen(gold, 2));
        p.setBrush(gold);
        // Drawn last, so that the guard covers the joint of blade and grip.
        p.drawEllipse(QPointF(169, 127), 6, 3);
        break;
    }
    case 12: {  // open hand
        p.setBrush(QColor(226, 186, 150));
        p.drawRoundedRect(QRectF(172, 70, 38, 44), 10, 10);
        // Fingers 8 wide at x = 172, 182, 192 and 202 span the palm's width exactly. The outer two
        // start 8 lower; all of them end below y = 70, where the palm begins, so they join it.
        for (int k = 0; k < 4; ++k)
            p.drawRoundedRect(QRectF(172 + 10 * k, 36 + (k == 0 || k == 3 ? 8 : 0), 8, 40), 4, 4);
        p.drawRoundedRect(QRectF(206, 82, 20, 9), 4, 4);
        break;
    }
    case 13: {  // throwing star
        QPainterPath star;
        // Eight corners, 45 degrees apart: even k at radius 32 gives the four points, odd k at
        // radius 10 the notches between them. k = 0 is (222, 78), the point on the right.
        for (int k = 0; k < 8; ++k) {
            const double a = k * M_PI / 4;
            const double r = k % 2 ? 10 : 32;
            const QPointF q(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
            k ? star.lineTo(q) : star.moveTo(q);
        }
        star.closeSubpath();
        p.setBrush(steelC);
        p.drawPath(star);
        p.setBrush(QColor(20, 20, 30));
        p.drawEllipse(c, 5, 5);
        break;
    }
    default: break;
    }
}

}  // namespace

// Paints in layers: background light, grain, figure, emblem, name band, name, border. The grain
// comes before the figure, so it marks only the background.
QImage drawPortrait(int n) {
    // n must be 0 to 13, as it indexes the table unchecked.
    const Profession& pro = kProfessions[n];
    QImage image = draw::canvas(250, 175, pro.back);
    {
        // The scope ends this painter before grain works on the image directly; the second painter
        // starts afresh and needs its own render hints.
        QPainter p(&image);
        QRadialGradient light(QPointF(110, 60), 180);
        light.setColorAt(0, pro.back.lighter(150));
        light.setColorAt(1, pro.back.darker(180));
        p.fillRect(image.rect(), light);
    }
    // Adding n gives each portrait a different grain that still comes out the same on every run.
    draw::grain(image, image.rect(), 6, 0x5EED1000u + quint32(n));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    figure(p, pro, n);
    emblem(p, n);
    QLinearGradient band(0, 146, 0, 175);
    band.setColorAt(0, QColor(0, 0, 0, 90));
    band.setColorAt(1, QColor(0, 0, 0, 200));
    // Darkens the lowest 29 rows, enough for the name to stand out, and overlaps the bottom edge
    // of the shoulders at y = 150.
    p.fillRect(QRect(0, 146, 250, 29), band);
    p.setFont(draw::serif(18, true));
    draw::shadowText(p, QRect(0, 146, 250, 29), QString::fromLatin1(pro.name), QColor(246, 232, 190));
    p.setPen(QPen(QColor(0, 0, 0), 1));
    p.setBrush(Qt::NoBrush);
    // An outline's right and bottom lines fall at x + width and y + height, so the rectangle is
    // one smaller to keep them at 249 and 174, inside the picture.
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

// The title picture, 800 x 579. Each hot spot of the title window lies over
// what its name says: the knight's head and body, the cane, the lodestone,
// the ring, the sword, the seven, the eyes and the two buttons.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <cmath>

#include "draw.h"
#include "eyes.h"

namespace {

// Paints the title picture from back to front, each helper drawing one thing through the painter
// it is given. Sky and ground come first and the ground gets its grain; the thicket, lettering,
// figures and buttons then go on top and stay smooth. The helpers leave their pen, brush and font
// behind in the painter, so each one sets what it needs before drawing. The closed eyes come last,
// over the dark hollow that the thicket leaves for them. Sky, hills and ground all meet at the row
// held in this constant.
constexpr int Horizon = 322;

void sky(QPainter& p) {
    QLinearGradient g(0, 0, 0, Horizon);
    g.setColorAt(0, QColor(10, 10, 34));
    g.setColorAt(0.7, QColor(44, 30, 70));
    g.setColorAt(1, QColor(110, 60, 60));
    p.fillRect(QRect(0, 0, 800, Horizon), g);
    draw::Noise n(0x5EED0100u);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 160; ++i) {
        // Subtracting 60 keeps the stars out of the band just above the horizon: none lies lower
        // than row 262.
        const int x = n.range(0, 799), y = n.range(0, Horizon - 60);
        const int a = n.range(90, 255);
        p.setBrush(QColor(255, 255, 230, a));
        const double r = n.unit() < 0.1 ? 1.4 : 0.7;
        p.drawEllipse(QPointF(x, y), r, r);
    }
    // The moon stands clear of the places where the sword's and the seven's
    // hidden texts show.
    QRadialGradient moon(QPointF(548, 226), 60);
    // The stops are fractions of the radius of 60. The disc is solid out to 30 pixels, drops to a
    // faint alpha by 33, and the halo fades to nothing at 60, so the close pair at 0.5 and 0.55
    // makes the moon's edge.
    moon.setColorAt(0, QColor(255, 250, 220, 255));
    moon.setColorAt(0.5, QColor(240, 230, 190, 255));
    moon.setColorAt(0.55, QColor(240, 230, 190, 60));
    moon.setColorAt(1, QColor(240, 230, 190, 0));
    p.setBrush(moon);
    p.drawEllipse(QPointF(548, 226), 60, 60);
}

void hills(QPainter& p) {
    QPainterPath far;
    far.moveTo(0, Horizon);
    far.cubicTo(120, 270, 220, 300, 330, 280);
    far.cubicTo(450, 255, 560, 300, 680, 268);
    far.cubicTo(740, 255, 780, 270, 800, 262);
    // Closing the outline along the horizon makes the hills sit flush on the ground painted below.
    far.lineTo(800, Horizon);
    far.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 24, 44));
    p.drawPath(far);

    QLinearGradient ground(0, Horizon, 0, 579);
    ground.setColorAt(0, QColor(46, 40, 30));
    ground.setColorAt(1, QColor(14, 12, 10));
    p.fillRect(QRect(0, Horizon, 800, 579 - Horizon), ground);
}

void thicket(QPainter& p) {
    draw::Noise n(0x5EED0200u);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        // The ranges run to 820 and 590, past the picture's 800 and 579, so the bushes are cut off
        // by the corner instead of ending short of it.
        const double x = 600 + n.unit() * 220, y = 420 + n.unit() * 170;
        const double r = 18 + n.unit() * 30;
        p.setBrush(QColor(n.range(14, 30), n.range(30, 46), n.range(20, 30)));
        p.drawEllipse(QPointF(x, y), r, r * 0.8);
    }
    // The dark hollow the eyes look out of.
    p.setBrush(eyes::Background);
    // Leaves 18 pixels at each side of the 62 x 17 eye area, 14 above and 15 below. The area lies
    // wholly inside this ellipse and has the same colour, so the rectangle filled by closedEyes
    // shows no edge.
    p.drawEllipse(QRectF(eyes::Left - 18, eyes::Top - 14, 98, 46));
}

void closedEyes(QPainter& p) {
    // Same size and colour as the canvas of drawEyesOpen, so that picture can be laid exactly over
    // this spot.
    p.fillRect(QRect(eyes::Left, eyes::Top, 62, 17), eyes::Background);
    p.setPen(QPen(QColor(150, 120, 40), 1.6, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (double cx : eyes::CentreX) {
        QPainterPath lid;
        lid.moveTo(eyes::Left + cx - 10, eyes::Top + 8);
        // A quadratic curve goes half way to its control point, so a control 5 pixels below the
        // ends makes the lid sag 2.5 pixels. CentreX counts from the left of the eye area, hence
        // the added Left.
        lid.quadTo(eyes::Left + cx, eyes::Top + 13, eyes::Left + cx + 10, eyes::Top + 8);
        p.drawPath(lid);
    }
}

QLinearGradient steel(double x0, double x1) {
    QLinearGradient g(x0, 0, x1, 0);
    g.setColorAt(0, QColor(70, 76, 90));
    g.setColorAt(0.45, QColor(214, 220, 232));
    g.setColorAt(1, QColor(60, 64, 76));
    return g;
}

void knight(QPainter& p) {
    p.setPen(QPen(QColor(20, 20, 28), 1.5));
    // Legs and feet, down to the ground.
    p.setBrush(steel(112, 140));
    p.drawRoundedRect(QRectF(112, 268, 26, 52), 5, 5);
    p.setBrush(steel(146, 174));
    p.drawRoundedRect(QRectF(146, 268, 26, 52), 5, 5);
    p.setBrush(QColor(50, 50, 60));
    // The feet end at 312 + 10 = 322, the value of Horizon. The figures use plain numbers, so a
    // change of Horizon does not move them with it.
    p.drawRoundedRect(QRectF(104, 312, 38, 10), 4, 4);
    p.drawRoundedRect(QRectF(144, 312, 38, 10), 4, 4);

    // Tabard and breastplate, shoulders to hips.
    QPainterPath body;
    body.moveTo(96, 206);
    body.lineTo(178, 206);
    body.lineTo(170, 272);
    body.lineTo(104, 272);
    body.closeSubpath();
    // The breastplate reaches down to 272 and the legs start at 268, so painting it after them
    // hides their tops.
    p.setBrush(steel(96, 178));
    p.drawPath(body);
    QPainterPath tabard;
    tabard.moveTo(118, 214);
    tabard.lineTo(156, 214);
    tabard.lineTo(152, 272);
    tabard.lineTo(122, 272);
    tabard.closeSubpath();
    p.setBrush(QColor(150, 24, 28));
    p.drawPath(tabard);
    p.setPen(QPen(QColor(240, 200, 80), 3));
    p.drawLine(QPointF(137, 222), QPointF(137, 260));
    p.drawLine(QPointF(126, 236), QPointF(148, 236));
    // Back to the thin dark outline; otherwise the pauldrons and arms would be edged with the
    // thick gold of the cross.
    p.setPen(QPen(QColor(20, 20, 28), 1.5));
    // Pauldrons.
    p.setBrush(steel(86, 116));
    p.drawEllipse(QRectF(86, 200, 32, 24));
    p.setBrush(steel(158, 188));
    p.drawEllipse(QRectF(158, 200, 30, 24));
    // The left arm hangs; the right reaches out to the side.
    p.setBrush(steel(88, 104));
    p.drawRoundedRect(QRectF(88, 222, 16, 46), 6, 6);
    // One gradient spans the upper arm and the forearm, 172 to 200, so the shading runs on across
    // the elbow.
    p.setBrush(steel(172, 200));
    p.drawRoundedRect(QRectF(172, 226, 16, 28), 6, 6);
    p.drawRoundedRect(QRectF(184, 240, 16, 32), 6, 6);
    p.setBrush(QColor(60, 62, 72));
    p.drawEllipse(QRectF(185, 262, 15, 11));

    // Helmet with its visor and plume.
    QPainterPath plume;
    plume.moveTo(124, 150);
    plume.cubicTo(112, 128, 136, 118, 150, 128);
    plume.cubicTo(140, 132, 132, 140, 130, 152);
    plume.closeSubpath();
    p.setBrush(QColor(180, 30, 36));
    p.drawPath(plume);
    QPainterPath helm;
    helm.moveTo(106, 200);
    helm.lineTo(106, 170);
    helm.cubicTo(106, 146, 144, 146, 144, 170);
    helm.lineTo(144, 200);
    helm.closeSubpath();
    p.setBrush(steel(106, 144));
    p.drawPath(helm);
    p.setBrush(QColor(12, 12, 18));
    p.drawRect(QRectF(110, 174, 30, 5));
    p.setPen(QPen(QColor(30, 30, 40), 1));
    for (int y = 184; y < 198; y += 4) p.drawLine(QPointF(118, y), QPointF(132, y));
}

void cane(QPainter& p) {
    // A walking cane leaning on the air, its crook at the top.
    QPen wood(QColor(120, 74, 34), 7, Qt::SolidLine, Qt::RoundCap);
    p.setPen(wood);
    // The crook is an open path, and drawPath would fill it with whatever brush was left in the
    // painter.
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(50, 228), QPointF(64, 312));
    QPainterPath crook;
    // Starts at the top end of the shaft, so the two strokes join into one stick.
    crook.moveTo(50, 228);
    crook.cubicTo(44, 212, 34, 214, 36, 230);
    p.drawPath(crook);
    p.setPen(QPen(QColor(200, 170, 90), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(49, 238), QPointF(51, 246));
    p.setPen(QPen(QColor(220, 200, 120), 2));
    p.drawLine(QPointF(62, 300), QPointF(64, 312));
}

void lodestone(QPainter& p) {
    QPainterPath rock;
    // The stone overlaps the knight's foot on the right, so it has to be painted after the knight
    // to stand in front.
    rock.moveTo(154, 320);
    rock.cubicTo(150, 300, 170, 288, 186, 290);
    rock.cubicTo(204, 292, 212, 306, 206, 320);
    rock.closeSubpath();
    QLinearGradient g(160, 288, 200, 320);
    g.setColorAt(0, QColor(110, 116, 140));
    g.setColorAt(1, QColor(34, 36, 48));
    p.setPen(QPen(QColor(16, 16, 22), 1.5));
    p.setBrush(g);
    p.drawPath(rock);
    // Filings drawn to it.
    p.setPen(QPen(QColor(200, 210, 240), 1));
    // Odd filings start 3 pixels lower than even ones, at 299 instead of 296, and all end at 300,
    // which gives them two slopes.
    for (int k = 0; k < 6; ++k) p.drawLine(QPointF(166 + 6 * k, 296 + (k % 2) * 3), QPointF(170 + 6 * k, 300));
}

void ring(QPainter& p) {
    p.setBrush(Qt::NoBrush);
    // The same ellipse is stroked twice. The 3 pixel gold line over the 6 pixel brown one leaves a
    // dark edge of 1.5 pixels on both sides, and the empty brush lets the ground show through the
    // ring.
    p.setPen(QPen(QColor(120, 84, 10), 6));
    p.drawEllipse(QRectF(278, 310, 38, 14));
    p.setPen(QPen(QColor(250, 214, 90), 3));
    p.drawEllipse(QRectF(278, 310, 38, 14));
    QRadialGradient gem(QPointF(297, 308), 7);
    gem.setColorAt(0, QColor(255, 170, 170));
    gem.setColorAt(1, QColor(150, 0, 20));
    p.setPen(QPen(QColor(90, 60, 10), 1));
    p.setBrush(gem);
    p.drawEllipse(QPointF(297, 309), 6, 5);
}

void sword(QPainter& p) {
    p.setPen(QPen(QColor(20, 20, 28), 1.2));
    // Blade, point down in the ground.
    QPainterPath blade;
    blade.moveTo(406, 206);
    blade.lineTo(419, 206);
    blade.lineTo(418, 308);
    blade.lineTo(412.5, 321);
    blade.lineTo(407, 308);
    blade.closeSubpath();
    p.setBrush(steel(406, 419));
    p.drawPath(blade);
    p.setPen(QPen(QColor(130, 136, 150), 1));
    p.drawLine(QPointF(412.5, 210), QPointF(412.5, 306));
    // Cross-guard, grip, pommel.
    p.setPen(QPen(QColor(20, 20, 28), 1.2));
    // Runs over the height of the cross-guard. The pommel uses it too but lies wholly above y =
    // 188, where the gradient just repeats its first colour, so it comes out evenly light.
    QLinearGradient gold(0, 188, 0, 206);
    gold.setColorAt(0, QColor(250, 220, 120));
    gold.setColorAt(1, QColor(140, 96, 20));
    p.setBrush(gold);
    p.drawRoundedRect(QRectF(386, 190, 61, 14), 6, 6);
    p.setBrush(QColor(80, 40, 20));
    p.drawRect(QRectF(408, 168, 9, 22));
    p.setBrush(gold);
    // Painted after the grip, whose top end it covers.
    p.drawEllipse(QPointF(412.5, 166), 7, 7);
}

void title(QPainter& p) {
    // The name sits in the top left corner, above the knight: the hidden
    // texts of the sword and the seven show to the right of it.
    p.setFont(draw::serif(64, true));
    // The text is drawn in the font set just before it, so each setFont must stay ahead of its own
    // line.
    draw::shadowText(p, QRect(20, 4, 330, 80), QStringLiteral("Quorlin"), QColor(236, 196, 90),
                     Qt::AlignLeft | Qt::AlignVCenter);
    p.setFont(draw::serif(18, false));
    draw::shadowText(p, QRect(26, 82, 320, 24), QStringLiteral("Character Editor"), QColor(220, 210, 190),
                     Qt::AlignLeft | Qt::AlignVCenter);
    p.setFont(draw::serif(12, false));
    draw::shadowText(p, QRect(26, 104, 320, 18), QStringLiteral("for the saved games of Wizardry(r) 7"),
                     QColor(190, 180, 160), Qt::AlignLeft | Qt::AlignVCenter);
    // The seven, on a red seal beside the name.
    QRadialGradient seal(QPointF(748, 92), 22);
    seal.setColorAt(0, QColor(200, 40, 40));
    seal.setColorAt(1, QColor(90, 10, 14));
    p.setPen(QPen(QColor(60, 0, 0), 1.5));
    p.setBrush(seal);
    // Centred on the middle of the text rectangle below: 736 + 12.5 and 72 + 20.5.
    p.drawEllipse(QPointF(748.5, 92.5), 16, 21);
    p.setFont(draw::serif(34, true));
    draw::shadowText(p, QRect(736, 72, 25, 41), QStringLiteral("7"), QColor(250, 226, 140));
}

}  // namespace

QImage drawSplash() {
    QImage image = draw::canvas(800, 579, Qt::black);
    {
        // This painter ends with the block, so the grain is laid on finished pixels with no
        // painter open on the image.
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        sky(p);
        hills(p);
    }
    // Covers only the 257 rows below the horizon, and comes before the figures so that they are
    // not speckled.
    draw::grain(image, QRect(0, Horizon, 800, 579 - Horizon), 4, 0x5EED0300u);
    QPainter p(&image);
    // A new painter starts with default settings, so the hint given to the first one does not
    // carry over.
    p.setRenderHint(QPainter::Antialiasing);
    thicket(p);
    title(p);
    cane(p);
    knight(p);
    lodestone(p);
    ring(p);
    sword(p);
    // Has the 100 x 35 size of the picture from drawButton, which can therefore replace it in
    // place.
    draw::stoneButton(p, QRect(64, 518, 100, 35), QStringLiteral("About"), false);
    draw::stoneButton(p, QRect(238, 518, 100, 35), QStringLiteral("Continue"), false);
    // From here on shapes get hard pixel edges, with no blending into the surroundings.
    p.setRenderHint(QPainter::Antialiasing, false);
    closedEyes(p);
    return image;
}

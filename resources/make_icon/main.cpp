// Draws the program's icon and writes it at each size:
//   make_icon <folder>      (writes <folder>/<N>x<N>/apps/quorlin.png)
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <cstdio>

namespace {

// Makes one PNG for each of these sizes by drawing the same shapes anew instead of shrinking a
// finished picture. drawIcon scales the painter, then lays tile, shield and quill over each other
// in that order. The program sets up an offscreen Qt application, writes the files and reports
// through its exit code whether all of them were saved.
const int Sizes[] = {16, 24, 32, 48, 64, 128, 256};

const QColor Gold(214, 172, 70);
const QColor DarkGold(120, 88, 30);

// The whole design is drawn on a 256 x 256 grid and scaled.
void drawTile(QPainter& p) {
    QLinearGradient sky(0, 8, 0, 248);
    sky.setColorAt(0, QColor(44, 52, 112));
    sky.setColorAt(1, QColor(14, 16, 44));
    p.setPen(QPen(Gold, 8));
    p.setBrush(sky);
    // The pen straddles the outline, 4 units to each side, so the tile really spans 8 to 248, the
    // same range as the gradient.
    p.drawRoundedRect(QRectF(12, 12, 232, 232), 44, 44);
}

// The fill, the clip and the final outline all use this one path, so a change of shape keeps them
// in step.
QPainterPath shieldPath() {
    QPainterPath s;
    s.moveTo(60, 56);
    s.lineTo(196, 56);
    s.lineTo(196, 126);
    s.cubicTo(196, 170, 164, 200, 128, 224);
    s.cubicTo(92, 200, 60, 170, 60, 126);
    s.closeSubpath();
    return s;
}

void drawShield(QPainter& p) {
    QLinearGradient steel(60, 56, 196, 224);
    steel.setColorAt(0, QColor(222, 226, 236));
    steel.setColorAt(1, QColor(110, 116, 134));
    p.setPen(QPen(Gold, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(steel);
    p.drawPath(shieldPath());
    // A red band across the top of the shield.
    p.save();
    p.setClipPath(shieldPath());
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 28, 34));
    p.drawRect(QRectF(60, 56, 136, 40));
    p.restore();
    p.setPen(QPen(Gold, 10, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    // Drawn a second time because the band has covered the inner half of the gold edge at the top.
    p.drawPath(shieldPath());
}

// A quill across the shield, from its lower left to beyond its upper right.
void drawQuill(QPainter& p) {
    p.save();
    p.translate(128, 132);
    // A negative angle turns counter-clockwise, so the quill can be drawn lying flat with its nib
    // to the left. The nib's point at (-124, 0) lands near (40, 220), at the lower left.
    p.rotate(-45);
    QPainterPath vane;
    vane.moveTo(-70, 0);
    vane.cubicTo(-30, -30, 50, -34, 104, -4);
    vane.lineTo(104, 4);
    vane.cubicTo(50, 26, -30, 20, -70, 0);
    vane.closeSubpath();
    QLinearGradient cream(0, -34, 0, 26);
    cream.setColorAt(0, QColor(255, 250, 232));
    cream.setColorAt(1, QColor(214, 200, 168));
    p.setPen(QPen(DarkGold, 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(cream);
    p.drawPath(vane);
    // The shaft, running on into the nib.
    p.setPen(QPen(QColor(70, 52, 24), 5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-104, 0), QPointF(100, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 30, 16));
    QPainterPath nib;
    nib.moveTo(-104, -5);
    nib.lineTo(-124, 0);
    nib.lineTo(-104, 5);
    nib.closeSubpath();
    p.drawPath(nib);
    p.restore();
}

QImage drawIcon(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, and the corners outside the tile are never painted.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The divisor must be floating point: 16 / 256.0 is 0.0625, while whole-number division would
    // give 0 for every size but the largest.
    p.scale(size / 256.0, size / 256.0);
    drawTile(p);
    drawShield(p);
    drawQuill(p);
    p.end();
    return image;
}

}  // namespace

int main(int argc, char** argv) {
    // Has to come before the application object, which picks its platform plugin when it is built.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_icon <folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (int size : Sizes) {
        // arg fills both places marked %1, so 48 gives 48x48/apps.
        const QString dir = folder.filePath(QStringLiteral("%1x%1/apps").arg(size));
        const QString path = dir + QStringLiteral("/quorlin.png");
        // If the folder cannot be made, nothing is drawn. A failed size is noted and the others
        // are still tried.
        if (!QDir().mkpath(dir) || !drawIcon(size).save(path, "PNG")) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            ok = false;
            continue;
        }
        std::printf("%s\n", qPrintable(path));
    }
    return ok ? 0 : 1;
}

// Draws the shell's bitmaps and writes them as PNG files:
//   make_bitmaps <folder>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "draw.h"

namespace {

// Failure is reported and returned rather than ending the program, so that main can go on to the
// next picture.
bool save(const QImage& image, const QString& folder, const QString& name) {
    const QString path = QDir(folder).filePath(name + QStringLiteral(".png"));
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("%s %dx%d\n", qPrintable(path), image.width(), image.height());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    // Must come before the QGuiApplication, which picks its platform plugin as it is built;
    // offscreen needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_bitmaps <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(folder);
    bool ok = save(drawSplash(), folder, QStringLiteral("SPLASH"));
    // save stands left of "&& ok" so that it runs even after an earlier failure: each picture is
    // tried, and one failure is enough for exit code 1.
    ok = save(drawEyesOpen(), folder, QStringLiteral("EYESOPEN")) && ok;
    ok = save(drawGreyBack(), folder, QStringLiteral("GREYBACK")) && ok;
    ok = save(drawButton(QStringLiteral("About")), folder, QStringLiteral("ABOUT")) && ok;
    ok = save(drawButton(QStringLiteral("Continue")), folder, QStringLiteral("CONTINUE")) && ok;
    ok = save(drawPictFrame(), folder, QStringLiteral("PICTFRAME")) && ok;
    // Writes CHAR_0 to CHAR_13. The bound must match the number of entries in kProfessions, which
    // drawPortrait indexes with n.
    for (int n = 0; n < 14; ++n) ok = save(drawPortrait(n), folder, QStringLiteral("CHAR_%1").arg(n)) && ok;
    return ok ? 0 : 1;
}

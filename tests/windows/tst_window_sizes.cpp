// Every window stands whole on an 800 x 600 screen, with its title bar and
// borders, and every control it shows lies inside it.
//
// Where the window system reports no frame (the offscreen platform, a bare
// X server), a frame of 4 pixels on each side under a title bar of 32 is
// assumed: as large as the common desktops draw them at 96 DPI.
#include <QAbstractScrollArea>
#include <QTest>

#include "every_window.h"
#include "forms/gui/qor_form.h"
#include "shell/gui/qor_main.h"

using every_window::Window;

namespace {
constexpr QSize SmallScreen(800, 600);
constexpr int AssumedBorder = 4;
constexpr int AssumedTitleBar = 32;

QSize frameSize(const QWidget* w) {
    const QSize reported = w->frameGeometry().size();
    if (reported != w->size() || (w->windowFlags() & Qt::FramelessWindowHint)) return reported;
    return w->size() + QSize(2 * AssumedBorder, 2 * AssumedBorder + AssumedTitleBar);
}

// The shown controls that reach beyond the window's inner area (the
// contents of lists and other scrolled areas aside).
QStringList controlsOutside(QWidget* window) {
    QStringList outside;
    const QRect inner = window->rect();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->isWindow()) continue;
        bool scrolled = false;
        for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            if (qobject_cast<QAbstractScrollArea*>(p)) scrolled = true;
        if (scrolled) continue;
        const QRect r(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!inner.contains(r)) {
            outside.append(QStringLiteral("%1 %2 at %3,%4 %5x%6")
                               .arg(QString::fromLatin1(w->metaObject()->className()), w->objectName())
                               .arg(r.x())
                               .arg(r.y())
                               .arg(r.width())
                               .arg(r.height()));
        }
    }
    return outside;
}
}  // namespace

class TstWindowSizes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void cleanup() { EditorWorld::closeAllForms(); }
    void windowStandsWholeOnASmallScreen_data();
    void windowStandsWholeOnASmallScreen();
    void titleStandsWholeOnASmallScreen();
};

void TstWindowSizes::windowStandsWholeOnASmallScreen_data() {
    QTest::addColumn<Window>("window");
    for (Window w : {every_window::FileChooser, every_window::CharacterChooser, every_window::BaseEditor,
                     every_window::SkillsEditor, every_window::SpellsEditor, every_window::ItemEditor,
                     every_window::SettingsDialog})
        QTest::newRow(every_window::className(w)) << w;
}

void TstWindowSizes::windowStandsWholeOnASmallScreen() {
    QFETCH(Window, window);
    EditorWorld world;
    every_window::install(world);
    QorForm* form = every_window::open(window);
    QVERIFY(form);
    const QSize frame = frameSize(form);
    QVERIFY2(frame.width() <= SmallScreen.width() && frame.height() <= SmallScreen.height(),
             qPrintable(QStringLiteral("%1 x %2").arg(frame.width()).arg(frame.height())));
    const QStringList outside = controlsOutside(form);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QStringLiteral("; "))));
}

// The title has no frame: its 800 x 579 picture fills the screen's width.
void TstWindowSizes::titleStandsWholeOnASmallScreen() {
    Qor_main title;
    title.show();
    QVERIFY(QTest::qWaitForWindowExposed(&title));
    const QSize frame = frameSize(&title);
    QVERIFY(frame.width() <= SmallScreen.width() && frame.height() <= SmallScreen.height());
    QVERIFY2(controlsOutside(&title).isEmpty(), qPrintable(controlsOutside(&title).join(QStringLiteral("; "))));
}

QTEST_MAIN(TstWindowSizes)
#include "tst_window_sizes.moc"

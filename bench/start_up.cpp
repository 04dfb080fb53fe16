/*
 * Runs one start-up in the current process, real or bare, and reports its resident memory.
 * RunStartUp puts an event filter on the application, shows the window and enters the event loop.
 * The first paint event of a top-level widget queues a call that prints the figure and ends the
 * process, so a run that paints never returns to the caller.
 */
#include "bench/start_up.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPainter>
#include <cstdio>
#include <cstdlib>

#include "app/window_openers.h"
#include "platform/gui/behaviours.h"
#include "platform/gui/message_box.h"
#include "platform/messages.h"
#include "shell/launch_directory.h"
#include "shell/gui/qor_main.h"

namespace bench {

namespace {

// Takes the first number after "VmRSS:", so a line reading "VmRSS: 51200 kB" gives 51200. Without
// the file or the line the result is -1, which is printed like any other figure.
long residentKilobytes() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Ends the process at the first paint of a window, reporting its memory.
class EndAtPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            // Let the paint happen, then end.
            QMetaObject::invokeMethod(
                this,
                [] {
                    std::printf("rss %ld\n", residentKilobytes());
                    std::fflush(stdout);
                    // _Exit runs no destructors and does not flush stdio, so the line has to be
                    // flushed before it.
                    std::_Exit(0);
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

class BareTitle : public QWidget {
public:
    BareTitle() : picture_(QStringLiteral(":/bitmaps/SPLASH.png")) {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
        setFixedSize(800, 579);
        auto* label = new QLabel(QStringLiteral("Easter Egg"), this);
        label->setGeometry(40, 40, 200, 50);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawPixmap(0, 0, picture_);
    }

private:
    QPixmap picture_;
};

}  // namespace

int RunStartUp(int argc, char** argv, bool real) {
    QApplication app(argc, argv);
    EndAtPaint end;
    // Installed before a window exists, so the first paint cannot be missed.
    app.installEventFilter(&end);
    if (!real) {
        auto* title = new BareTitle;
        title->show();
        return app.exec();
    }
    QApplication::setApplicationName(QStringLiteral("Quorlin"));
    QApplication::setOrganizationName(QStringLiteral("Quorlin"));
    QApplication::setApplicationVersion(QStringLiteral(QUORLIN_VERSION));
    platform::InstallProgramBehaviours(app);
    platform::installMessageBoxes();
    // No box may wait for a user here.
    platform::setAnswerer([](const QString& text, int) {
        // Standard output is left to the rss line.
        std::fprintf(stderr, "bench: message box at start-up: %s\n", qPrintable(text));
        return platform::Answer::Ok;
    });
    qor::EnterLaunchDirectory();
    qor::InstallWindowOpeners();
    auto* title = new Qor_main;
    title->Form_Load();
    return app.exec();
}

}  // namespace bench

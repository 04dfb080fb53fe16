/*
 * Times a run and records which windows have painted, so that a caller can wait for a result to be
 * drawn. WatchPaints must come before WaitPainted, which relies on the filter it installs.
 * TimeMeasured empties the record first, so paints from the preparation don't count. Fail keeps a
 * tally that callers turn into an exit code.
 */
#include "bench/measure.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QPointer>
#include <QSet>
#include <QWidget>
#include <algorithm>
#include <cstdio>

// Kept out of line and under an unmangled name so that callgrind can find it. The barrier after
// the call keeps it from becoming a tail call, which would leave this function before the run has
// ended.
extern "C" __attribute__((noinline)) void quorlin_bench_measured(const std::function<void()>* run) {
    (*run)();
    asm volatile("" ::: "memory");
}

namespace bench {

namespace {

class PaintWatch : public QObject {
public:
    QSet<QObject*> painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            painted.insert(watched);
        return false;
    }
};

PaintWatch* watch = nullptr;

}  // namespace

void WatchPaints() {
    if (watch) return;
    watch = new PaintWatch;
    qApp->installEventFilter(watch);
}

void WaitPainted(QWidget* window) {
    if (!window) return;
    if (!window->isVisible()) window->show();
    // Gives up after 1000 passes without reporting it.
    for (int i = 0; i < 1000 && !watch->painted.contains(window); ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    watch->painted.remove(window);
}

void Settle() {
    for (int i = 0; i < 5; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}

qint64 TimeMeasured(const std::function<void()>& run) {
    if (watch) watch->painted.clear();
    QElapsedTimer timer;
    timer.start();
    quorlin_bench_measured(&run);
    return timer.nsecsElapsed();
}

namespace {
int failures = 0;
}  // namespace

void Fail(const QString& what) {
    ++failures;
    std::fprintf(stderr, "quorlin-bench: %s\n", qPrintable(what));
}

int Failures() { return failures; }

double Median(QList<double> values) {
    if (values.isEmpty()) return 0;
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    // 1, 2, 9 gives 2; 1, 2, 4, 9 gives 3.
    return n % 2 ? values.at(n / 2) : (values.at(n / 2 - 1) + values.at(n / 2)) / 2;
}

}  // namespace bench

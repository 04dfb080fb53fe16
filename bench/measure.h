#pragma once
// What the benchmark measures: a run of a figure or of its baseline, timed,
// inside the one function that callgrind is told to count
// (--toggle-collect=quorlin_bench_measured).
#include <QList>
#include <QString>
#include <functional>

class QWidget;

extern "C" void quorlin_bench_measured(const std::function<void()>* run);

namespace bench {

// Nanoseconds taken by one run.
qint64 TimeMeasured(const std::function<void()>& run);

// Lets events run until the window has had its first paint.
void WaitPainted(QWidget* window);
// Lets every event still pending after an opening run (the window system's
// late moves and exposes), so that what is measured next is only its own.
void Settle();
// Starts watching paints of top-level windows (once, before any figure).
void WatchPaints();

double Median(QList<double> values);

// A run that failed or did not do what its figure says: reported on the
// standard error, and the benchmark fails at its end.
void Fail(const QString& what);
int Failures();

}  // namespace bench

#pragma once
// The figures of the benchmark, each with the baseline it is measured
// against in the same run, and its goal.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

namespace bench {

class BenchWorld;

// What a figure is, its baseline and its goals: a ratio, and for some a time.
struct FigureInfo {
    // Where the ratio is a goal. Most ratios hold for instructions and times
    // alike; some are set on the work alone (instructions), the figure's
    // times having a goal of their own in milliseconds.
    enum class RatioIn { Both, Instructions };

    const char* key = "";
    const char* what = "";
    const char* baseline = "";
    double goalRatio = 0;  // 0: no goal as a ratio
    double goalMs = 0;     // 0: no goal in milliseconds
    RatioIn ratioIn = RatioIn::Both;
    // A row measured by no run of its own: the figure of another key, both
    // sides divided by this (one click of the many its source measures).
    const char* dividedFrom = nullptr;
    int divisor = 1;
};
const QList<FigureInfo>& FigureInfos();
FigureInfo InfoOf(const QString& key);

struct Side {
    std::function<void()> prepare;  // before a run, not measured
    std::function<void()> run;      // measured
    std::function<void()> finish;   // after a run, not measured
};

struct Figure {
    QString key;
    FigureInfo info;  // from FigureInfos()
    Side real;
    Side bare;
    QString note;  // what the baseline holds
};

// Every in-process figure, or those whose keys are named. The world must
// outlive them.
QList<Figure> MakeFigures(const BenchWorld& world, const QStringList& only = {});
// The keys of every in-process figure with runs of its own, in the table's
// order.
QStringList FigureKeys();

}  // namespace bench

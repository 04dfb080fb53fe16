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
    const char* key = "";
    const char* what = "";
    const char* baseline = "";
    double goalRatio = 0;
    double goalMs = 0;   // 0: no goal in milliseconds
};
const QList<FigureInfo>& FigureInfos();
FigureInfo InfoOf(const QString& key);

struct Side {
    std::function<void()> prepare;   // before a run, not measured
    std::function<void()> run;       // measured
    std::function<void()> finish;    // after a run, not measured
};

struct Figure {
    QString key;
    QString what;                    // these four from FigureInfos()
    QString baseline;
    double goalRatio = 0;
    double goalMs = 0;
    Side real;
    Side bare;
    QString note;                    // what the baseline holds
};

// Every in-process figure, or those whose keys are named. The world must
// outlive them.
QList<Figure> MakeFigures(const BenchWorld& world, const QStringList& only = {});
// The keys of every in-process figure, in the table's order.
QStringList FigureKeys();

}  // namespace bench

// quorlin-bench: the program's figures against bare Qt, measured in one run.
//
//   quorlin-bench [--rounds N] [--only KEY,...]   wall-clock medians, interleaved
//   quorlin-bench --callgrind [--only KEY,...]    instruction counts, each side
//                                                 in its own run under callgrind
// Used by those two modes for their child processes:
//   --figure KEY --side real|bare [--rounds N]    one side of one figure
//   --start real|bare                             start-up to the title painted
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <optional>

#include "bench/bench_world.h"
#include "bench/figures.h"
#include "bench/measure.h"
#include "bench/start_up.h"
#include "platform/gui/behaviours.h"

namespace {

struct Options {
    int rounds = 15;
    bool callgrind = false;
    QStringList only;
    QString figure;
    QString side;
    QString start;
};

// Index 0 is the program's own path, so reading starts at 1. An option with a value also consumes
// the argument after it; if there is none, the value is an empty string. An unknown argument ends
// the process with code 2.
Options parse(const QStringList& args) {
    Options o;
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args.at(i);
        const QString next = i + 1 < args.size() ? args.at(i + 1) : QString();
        if (a == QLatin1String("--rounds")) {
            // Text that is no number, or a missing value, reads as 0 and is raised to 1, so at
            // least one round is measured.
            o.rounds = std::max(1, next.toInt());
            ++i;
        } else if (a == QLatin1String("--callgrind")) {
            o.callgrind = true;
        } else if (a == QLatin1String("--only")) {
            o.only = next.split(QLatin1Char(','), Qt::SkipEmptyParts);
            ++i;
        } else if (a == QLatin1String("--figure")) {
            o.figure = next;
            ++i;
        } else if (a == QLatin1String("--side")) {
            o.side = next;
            ++i;
        } else if (a == QLatin1String("--start")) {
            o.start = next;
            ++i;
        } else {
            std::fprintf(stderr, "quorlin-bench: unknown argument %s\n", qPrintable(a));
            std::exit(2);
        }
    }
    return o;
}

// One line of the table. The unit ("instr", "ms" or "kB") is what number() and goalText() branch
// on, so it must match what now and base hold.
struct Row {
    QString key;
    bench::FigureInfo info;
    double now = 0;
    double base = 0;
    QString unit;
};

// 2500000 instructions print as "2.50 M" and 42000 as "42.0 k"; 51200 kB print as "50.0 MB".
QString number(double v, const QString& unit) {
    if (unit == QLatin1String("instr")) {
        if (v >= 1e6) return QString::number(v / 1e6, 'f', 2) + QStringLiteral(" M");
        return QString::number(v / 1e3, 'f', 1) + QStringLiteral(" k");
    }
    if (unit == QLatin1String("kB")) return QString::number(v / 1024, 'f', 1) + QStringLiteral(" MB");
    return QString::number(v, 'f', 3) + QStringLiteral(" ms");
}

// The goal and whether it is met, each part on its own: the ratio, where it
// is a goal in this table, and a time where the goal has one, which only a
// table of times can tell.
QString goalText(const Row& r, double ratio) {
    const bool times = r.unit == QLatin1String("ms");
    QStringList parts;
    // Instruction and memory tables apply any ratio goal; a row in ms applies it only under
    // RatioIn::Both. With a goal of 1.15, 220 against 200 gives 1.10 and prints "<= 1.15x met".
    const bool ratioHere = r.info.goalRatio > 0 && (!times || r.info.ratioIn == bench::FigureInfo::RatioIn::Both);
    if (ratioHere)
        parts.append(
            QStringLiteral("<= %1x %2").arg(r.info.goalRatio).arg(ratio <= r.info.goalRatio ? "met" : "MISSED"));
    if (r.info.goalMs > 0) {
        // Outside a table of times, now is no number of milliseconds, so the goal is named but not
        // judged.
        if (times)
            parts.append(QStringLiteral("< %1 ms %2").arg(r.info.goalMs).arg(r.now < r.info.goalMs ? "met" : "MISSED"));
        else
            parts.append(QStringLiteral("< %1 ms (timed without --callgrind)").arg(r.info.goalMs));
    }
    // Reached only by a row in ms whose ratio is set on instructions: the goal is still shown, in
    // brackets and without a verdict.
    if (r.info.goalRatio > 0 && !ratioHere)
        parts.append(QStringLiteral("(<= %1x: in instructions only)").arg(r.info.goalRatio));
    return parts.join(QStringLiteral(", "));
}

void printTable(const QList<Row>& rows, const QString& heading) {
    std::printf("\n%s\n", qPrintable(heading));
    std::printf("%-62s %12s  %-44s %12s %7s  %s\n", "figure", "now", "baseline", "baseline", "ratio", "goal");
    for (const Row& r : rows) {
        const double ratio = r.base > 0 ? r.now / r.base : 0;
        // The pointers from qPrintable live only until the end of this statement, so the
        // conversions have to stay inside the call. The baseline is cut to the 44 characters of
        // its column.
        std::printf("%-62s %12s  %-44s %12s %7.2f  %s\n", r.info.what, qPrintable(number(r.now, r.unit)),
                    qPrintable(QString::fromLatin1(r.info.baseline).left(44)), qPrintable(number(r.base, r.unit)),
                    ratio, qPrintable(goalText(r, ratio)));
    }
    std::fflush(stdout);
}

// A child of this program with the drive map and settings of the world.
QProcess* child(const QStringList& args, const QString& home, const QString& program = QString()) {
    // The caller owns the process and has to wait for it; this function returns as soon as it is
    // started.
    auto* p = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QUORLIN_BENCH_CHILD"), QStringLiteral("1"));
    // Both variables point into the given home, so the child looks for its configuration there and
    // not in the user's own folders.
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    p->setProcessEnvironment(env);
    // The child's error messages go straight to this process's stderr, while its stdout stays
    // readable by the caller, which startOnce needs for the memory figure.
    p->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p->setWorkingDirectory(home);
    // Without a program named, this same executable is run again. A program that can't be started
    // shows up later, when the caller's wait returns false.
    p->start(program.isEmpty() ? QCoreApplication::applicationFilePath() : program, args);
    return p;
}

struct StartUp {
    double ms = 0;
    double rssKb = 0;
};

// The clock starts before the child is created and stops once it has exited, so the time covers
// launching and shutting down as well. A child that takes over 60 seconds, crashes or exits with
// another code than 0 gives no sample, and Fail counts it.
std::optional<StartUp> startOnce(bool real, const QString& home) {
    QElapsedTimer timer;
    timer.start();
    const QString side = real ? QStringLiteral("real") : QStringLiteral("bare");
    std::unique_ptr<QProcess> p(child({QStringLiteral("--start"), side}, home));
    if (!p->waitForFinished(60000) || p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0) {
        bench::Fail(QStringLiteral("a start-up run failed"));
        return std::nullopt;
    }
    StartUp s;
    s.ms = timer.nsecsElapsed() / 1e6;
    const QByteArray out = p->readAllStandardOutput();
    const qsizetype at = out.indexOf("rss ");
    // Takes the number after "rss " up to the end of its line: "rss 51200" gives 51200. Without
    // that word in the output rssKb stays 0.
    if (at >= 0) s.rssKb = out.mid(at + 4).trimmed().split('\n').value(0).toDouble();
    return s;
}

// Instructions counted by callgrind in child runs, several at a time; -1 for
// a run that failed.
struct Count {
    // What follows the program's path on the child's command line. The rounds named in it must
    // equal the field rounds, by which the total is divided.
    QStringList args;
    bool whole = false;  // the whole process, not only the measured runs
    int rounds = 1;
    double result = -1;
};

// Fills in each result in place. The counts go in batches of six, the next starting only when the
// last of a batch has ended: 14 counts run as 6, 6 and 2. Running side by side suits instruction
// counts, which, unlike times, don't grow because the machine is busy.
void callgrindCounts(QList<Count>& counts, const QString& home) {
    QTemporaryDir out;
    constexpr int kAtOnce = 6;
    for (qsizetype first = 0; first < counts.size(); first += kAtOnce) {
        QList<QProcess*> running;
        const qsizetype last = std::min(counts.size(), first + kAtOnce);
        for (qsizetype i = first; i < last; ++i) {
            const Count& c = counts.at(i);
            // The output file carries the index of its count, so children running together don't
            // write over each other. The folder and its files go when the function returns.
            QStringList vg = {QStringLiteral("--tool=callgrind"),
                              QStringLiteral("--callgrind-out-file=%1/%2.out").arg(out.path()).arg(i)};
            // Counting is off until this function is entered and stops when it returns, which
            // leaves out the set-up, prepare and finish. The name must stay that of the extern "C"
            // function in measure.cpp.
            if (!c.whole) vg << QStringLiteral("--toggle-collect=quorlin_bench_measured");
            vg << QCoreApplication::applicationFilePath() << c.args;
            running.append(child(vg, home, QStringLiteral("valgrind")));
        }
        for (qsizetype i = first; i < last; ++i) {
            std::unique_ptr<QProcess> p(running.at(i - first));
            Count& c = counts[i];
            // Waits without a limit, as a run under valgrind is many times slower than a plain
            // one.
            if (!p->waitForFinished(-1) || p->exitStatus() != QProcess::NormalExit || p->exitCode() != 0) {
                bench::Fail(QStringLiteral("failed under callgrind: ") + c.args.join(QLatin1Char(' ')));
                continue;
            }
            QFile f(QStringLiteral("%1/%2.out").arg(out.path()).arg(i));
            if (!f.open(QIODevice::ReadOnly)) {
                bench::Fail(QStringLiteral("no callgrind output for: ") + c.args.join(QLatin1Char(' ')));
                continue;
            }
            for (const QByteArray& line : f.readAll().split('\n')) {
                if (line.startsWith("summary:") || line.startsWith("totals:")) {
                    // The first number on the line is the instruction total. With 3 rounds,
                    // "summary: 300000" gives 100000 for one run.
                    c.result = line.mid(line.indexOf(':') + 1).trimmed().split(' ').value(0).toDouble() / c.rounds;
                    break;
                }
            }
        }
    }
}

const bench::FigureInfo kStart{"start", "start to title painted", "bare window 800 x 579, picture and one label", 1.15,
                               0};
// Takes its baseline text from kStart, so it has to stay below it to be initialised after it.
const bench::FigureInfo kMemory{"memory", "resident memory at the title", kStart.baseline, 1.2, 0};

// Each row that divides another's figures, after that row, when it is there.
void addDividedRows(QList<Row>& rows) {
    // A source of 5 ms with a divisor of 100 gives a row of 0.05 ms; both sides shrink alike, so
    // the ratio stays. If the source has no row, nothing is added.
    for (const bench::FigureInfo& info : bench::FigureInfos()) {
        if (!info.dividedFrom) continue;
        for (qsizetype i = 0; i < rows.size(); ++i) {
            if (rows.at(i).key != QLatin1String(info.dividedFrom)) continue;
            const Row& from = rows.at(i);
            // Built as a copy before the insertion, which may move the list's elements and leave
            // the reference to the source row invalid.
            const Row divided{QString::fromLatin1(info.key), info, from.now / info.divisor, from.base / info.divisor,
                              from.unit};
            rows.insert(i + 1, divided);
            break;
        }
    }
}

// The child's half of the callgrind mode. Its exit code is its report: 2 for an unknown figure, 1
// if anything failed or a message box appeared, and callgrindCounts takes no result from a run
// that ends with either.
int runSide(const Options& o) {
    // The program's behaviours, as its main installs them. Either side's
    // process opens the real window once, to take the twin's recipe from it,
    // so the bare side runs with them too.
    platform::InstallProgramBehaviours(*qApp);
    bench::BenchWorld world;
    bench::WatchPaints();
    const QList<bench::Figure> figures = bench::MakeFigures(world, {o.figure});
    if (figures.isEmpty()) {
        std::fprintf(stderr, "quorlin-bench: no figure %s\n", qPrintable(o.figure));
        return 2;
    }
    const bench::Side& side = o.side == QLatin1String("bare") ? figures.first().bare : figures.first().real;
    // One run not counted, so that what the run keeps once it is started is there.
    side.prepare();
    // Called directly and not through TimeMeasured, so callgrind's counting stays off for this
    // run.
    side.run();
    side.finish();
    for (int r = 0; r < o.rounds; ++r) {
        side.prepare();
        // The time returned is dropped. The call matters because it goes through the function at
        // which callgrind switches its counting on and off.
        bench::TimeMeasured(side.run);
        side.finish();
    }
    return bench::BenchWorld::boxesShown() > 0 || bench::Failures() > 0 ? 1 : 0;
}

int runAll(const Options& o) {
    bench::BenchWorld world;
    bench::WatchPaints();
    const QString home = world.homeFolder();
    QList<Row> rows;
    const bool wantStart = o.only.isEmpty() || o.only.contains(QLatin1String("start"));

    if (o.callgrind) {
        // Used whatever --rounds says. The same number goes to the child and into Count, so that
        // the sum of the runs is divided by as many as were made.
        const int rounds = 3;
        QList<Count> counts;
        if (wantStart) {
            // Rows and counts grow in step, one row to two counts, real before bare. Row i later
            // reads counts 2i and 2i + 1, so nothing may be appended to one list alone.
            rows.append(Row{QStringLiteral("start"), kStart, 0, 0, QStringLiteral("instr")});
            counts.append(Count{{QStringLiteral("--start"), QStringLiteral("real")}, true, 1});
            counts.append(Count{{QStringLiteral("--start"), QStringLiteral("bare")}, true, 1});
        }
        const QStringList keys = o.only.isEmpty() ? bench::FigureKeys() : o.only;
        for (const QString& key : keys) {
            // Passes over names that are no in-process figure, such as "start", which was dealt
            // with above. Row and counts are skipped together, which keeps the pairing.
            if (!bench::FigureKeys().contains(key)) continue;
            rows.append(Row{key, bench::InfoOf(key), 0, 0, QStringLiteral("instr")});
            const QStringList args = {QStringLiteral("--figure"), key, QStringLiteral("--rounds"),
                                      QString::number(rounds), QStringLiteral("--side")};
            counts.append(Count{args + QStringList{QStringLiteral("real")}, false, rounds});
            counts.append(Count{args + QStringList{QStringLiteral("bare")}, false, rounds});
        }
        callgrindCounts(counts, home);
        for (qsizetype i = 0; i < rows.size(); ++i) {
            rows[i].now = counts.at(2 * i).result;
            rows[i].base = counts.at(2 * i + 1).result;
        }
        // Has to follow the loop above: inserted rows have no counts of their own and would shift
        // the indexes.
        addDividedRows(rows);
        printTable(rows, QStringLiteral("Instruction counts under callgrind (per run, after one run not counted)"));
        return bench::Failures() ? 1 : 0;
    }

    // Both sides share this process: the program's behaviours, which its
    // side needs, are there for the bare one too.
    platform::InstallProgramBehaviours(*qApp);
    const QList<bench::Figure> figures = bench::MakeFigures(world, o.only);
    // One run of each side not counted.
    for (const bench::Figure& f : figures) {
        for (const bench::Side* s : {&f.real, &f.bare}) {
            s->prepare();
            s->run();
            s->finish();
        }
    }
    QList<QList<double>> now(figures.size()), base(figures.size());
    for (int round = 0; round < o.rounds; ++round) {
        for (qsizetype i = 0; i < figures.size(); ++i) {
            const bench::Figure& f = figures.at(i);
            // Interleaved, the side that goes first changing every round.
            for (int k = 0; k < 2; ++k) {
                // Round 0 runs real then bare, round 1 bare then real, and so on, so that neither
                // side always gains from what the other left behind.
                const bool real = (k == 0) == (round % 2 == 0);
                const bench::Side& s = real ? f.real : f.bare;
                s.prepare();
                const double ms = bench::TimeMeasured(s.run) / 1e6;
                s.finish();
                (real ? now : base)[i].append(ms);
            }
        }
    }
    if (wantStart) {
        QList<double> startNow, startBase, rssNow, rssBase;
        // Start-ups are capped at 11 rounds: the default of 15 gives 11, while --rounds 4 gives 4.
        const int startRounds = std::max(1, std::min(o.rounds, 11));
        for (int round = 0; round < startRounds; ++round) {
            for (int k = 0; k < 2; ++k) {
                const bool real = (k == 0) == (round % 2 == 0);
                const std::optional<StartUp> s = startOnce(real, home);
                // A failed start leaves no sample, and the medians come from the rest; Fail has
                // already made sure that the exit code will be 1.
                if (!s) continue;
                (real ? startNow : startBase).append(s->ms);
                (real ? rssNow : rssBase).append(s->rssKb);
            }
        }
        rows.append(Row{QStringLiteral("start"), kStart, bench::Median(startNow), bench::Median(startBase),
                        QStringLiteral("ms")});
        rows.append(Row{QStringLiteral("memory"), kMemory, bench::Median(rssNow), bench::Median(rssBase),
                        QStringLiteral("kB")});
    }
    for (qsizetype i = 0; i < figures.size(); ++i) {
        const bench::Figure& f = figures.at(i);
        rows.append(Row{f.key, f.info, bench::Median(now.at(i)), bench::Median(base.at(i)), QStringLiteral("ms")});
    }
    addDividedRows(rows);
    printTable(rows, QStringLiteral("Wall-clock medians of %1 interleaved rounds (time is noisy: the instruction "
                                    "counts of --callgrind are the figures to trust)")
                         .arg(o.rounds));
    std::printf("\nWhat the figures' runs hold:\n");
    for (const bench::Figure& f : figures)
        if (!f.note.isEmpty()) std::printf("  %-16s %s\n", qPrintable(f.key), qPrintable(f.note));
    // Must come before Failures() is read below, so that a message box alone turns the exit code
    // to 1.
    if (bench::BenchWorld::boxesShown() > 0)
        bench::Fail(QStringLiteral("message boxes were shown: the world is not as meant"));
    return bench::Failures() ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    QStringList args;
    for (int i = 0; i < argc; ++i) args.append(QString::fromLocal8Bit(argv[i]));
    const Options o = parse(args);
    // Handled before the QApplication below is made, so that RunStartUp begins in a process
    // without one and gets the original argc and argv.
    if (!o.start.isEmpty()) return bench::RunStartUp(argc, argv, o.start == QLatin1String("real"));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorlin"));
    QApplication::setOrganizationName(QStringLiteral("Quorlin"));
    if (!o.figure.isEmpty()) return runSide(o);
    return runAll(o);
}

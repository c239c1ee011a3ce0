// The comparison with four earlier periods of 14 classes each, in-process:
// from the results window's command to the comparison window shown and
// painted, against its floor (the same files read and computed, and their
// texts put into a plain QTableView over a QStandardItemModel); and the
// comparison window made, which the first comparison pays once.
#include "inprocess.h"

#include "app/dialogs/comparisondialogs.h"
#include "app/session/periods.h"
#include "app/shell/navigation.h"
#include "entries/file.h"
#include "report/comparison.h"
#include "report/report.h"

#include <QFile>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>

namespace {

std::unique_ptr<WindowSet> windows;
std::unique_ptr<QTemporaryDir> folder;
QStringList earlierFiles;

QString count(int n) { return QString::number(n); }

void writeEarlierFiles()
{
    folder = std::make_unique<QTemporaryDir>();
    for (int period = 1; period <= report::kMaxEarlierPeriods; ++period) {
        entries::Entries kept {QStringLiteral("Алгебра"), QStringLiteral("Иванова И. И."), {}};
        for (int k = 0; k < app::kSlotCount; ++k)
            kept.classes.push_back({k,
                                    {count(bench::kCounts[0]), count(bench::kCounts[1]),
                                     count(bench::kCounts[2] + period),
                                     count(bench::kCounts[3] - period), count(bench::kCounts[4])}});
        const QString path = folder->filePath(QStringLiteral("%1 четверть.csv").arg(period));
        entries::saveEntries(kept, path);
        earlierFiles << path;
    }
}

// The four files, picked; nothing printed or saved.
class Picked : public app::ComparisonDialogs {
public:
    QStringList earlierPaths(const QString&) override { return earlierFiles; }
    QString pdfPath(const QString&) override { return {}; }
    bool setUpPrinter(QPrinter&) override { return false; }
};

void closeComparison()
{
    app::hideWindow(&windows->comparison());
    QApplication::processEvents();
}

// «Сравнить с прошлыми периодами…» with the four files picked, the window
// painted. Not inlined, so that callgrind can count it alone.
[[gnu::noinline]] void openComparison()
{
    windows->results().compareWithEarlier();
    QApplication::processEvents();
}

void comparisonOpened(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        closeComparison();
        state.ResumeTiming();
        openComparison();
    }
}

// What comparing must do at the least: the same files read and their
// reports computed by the report's rules, the periods compared, and the
// texts put into a plain table that a plain view shows.
class Floor {
public:
    Floor()
    {
        report::Entries typed;
        for (int k = 0; k < app::kSlotCount; ++k)
            typed.classes.push_back(
                {entries::classNames().at(k).toStdString(), bench::typedCounts()});
        current_ = report::makeReport(typed, report::NumberFormat(","));
        view_.setModel(&model_);
        view_.resize(1160, 620);
    }

    void hide()
    {
        view_.hide();
        QApplication::processEvents();
    }

    // Not inlined, so that callgrind can count it alone (--toggle-collect).
    [[gnu::noinline]] void run()
    {
        app::EarlierPeriods earlier = app::readEarlierPeriods(earlierFiles, current_);
        earlier.periods.push_back({"Сейчас", current_});
        const report::Comparison c = report::compare(earlier.periods, current_.format);
        const int periods = static_cast<int>(c.periods.size());
        const int perMeasure = 2 * periods - 1;
        model_.clear();
        model_.setRowCount(static_cast<int>(c.rows.size()));
        model_.setColumnCount(report::kMeasureCount * perMeasure);
        int heading = 0;
        for (const report::Measure m : report::kMeasures)
            for (int p = 0; p < periods; ++p) {
                const QString measure = QString::fromUtf8(report::measureHeading(m));
                if (p > 0)
                    model_.setHorizontalHeaderItem(
                        heading++, new QStandardItem(measure + QStringLiteral("\nизменение")));
                model_.setHorizontalHeaderItem(
                    heading++,
                    new QStandardItem(
                        measure + QLatin1Char('\n') +
                        QString::fromStdString(c.periods[static_cast<std::size_t>(p)])));
            }
        for (int r = 0; r < model_.rowCount(); ++r) {
            const report::ComparedRow& row = c.rows[static_cast<std::size_t>(r)];
            model_.setVerticalHeaderItem(r, new QStandardItem(QString::fromStdString(row.name)));
            int column = 0;
            for (const report::Measure m : report::kMeasures)
                for (int p = 0; p < periods; ++p) {
                    if (p > 0)
                        model_.setItem(r, column++,
                                       new QStandardItem(QString::fromStdString(
                                           row.change(static_cast<std::size_t>(p), m).text)));
                    model_.setItem(r, column++,
                                   new QStandardItem(QString::fromStdString(
                                       row.value(static_cast<std::size_t>(p), m).text)));
                }
        }
        view_.resizeColumnsToContents();
        view_.show();
        QApplication::processEvents();
    }

private:
    report::Report current_;
    QStandardItemModel model_;
    QTableView view_;
};

Floor* theFloor = nullptr;

void comparisonFloor(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        theFloor->hide();
        state.ResumeTiming();
        theFloor->run();
    }
}

// The window itself made and destroyed, as the first comparison makes it.
void windowMade(benchmark::State& state)
{
    for (auto _ : state) {
        auto window = std::make_unique<ComparisonForm>(windows->session());
        benchmark::DoNotOptimize(window.get());
    }
}

BENCHMARK(comparisonOpened)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(comparisonFloor)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(windowMade)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

long residentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

}  // namespace

int main(int argc, char** argv)
{
    bench::prepareProcess();
    QApplication application(argc, argv);
    windows = bench::makeWindows(application);
    writeEarlierFiles();
    bench::fillEntryWindow(*windows);
    windows->entry()
        .findChild<QPushButton*>(design::buttonName(design::nextButton(app::kSlotCount)))
        ->click();
    QApplication::processEvents();

    // What the first comparison adds to the memory the program holds, and
    // what the floor's first adds: each made once, before any timing.
    const long before = residentKilobytes();
    windows->comparison().useDialogs(std::make_unique<Picked>());
    openComparison();
    const long afterComparison = residentKilobytes();
    Floor made;
    theFloor = &made;
    made.run();
    const long afterFloor = residentKilobytes();
    std::printf("resident memory added: first comparison %ld kB, floor's first %ld kB\n",
                afterComparison - before, afterFloor - afterComparison);
    std::fflush(stdout);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    theFloor = nullptr;
    windows.reset();
    return 0;
}

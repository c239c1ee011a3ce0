// The report handler for 1 and 14 classes, in-process, with the two things it
// is made of timed beside it: the window switch it begins with, and its work
// floor (the same report computed and its texts written into plain labels);
// and the welcome window's first «Далее», which makes the data-entry window,
// beside the same «Далее» once it is made.
#include "inprocess.h"

#include "app/kit/label.h"
#include "app/shell/navigation.h"
#include "report/report.h"

#include <QPushButton>
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<WindowSet> windows;

// Back to where a teacher presses "Далее": the data-entry window up.
void backToEntry()
{
    app::showWindow(&windows->entry());
    app::hideWindow(&windows->results());
    bench::settle();
}

// "Далее" of one class or of fourteen, pressed: the handler runs through the
// guard, as a click runs it.
QPushButton* nextButton(int classes)
{
    static std::array<QPushButton*, app::kSlotCount + 1> buttons {};
    if (!buttons[classes])
        buttons[classes] = windows->entry().findChild<QPushButton*>(
            design::buttonName(design::nextButton(classes)));
    return buttons[classes];
}

void pressNext(int classes) { nextButton(classes)->click(); }

void reportHandler(benchmark::State& state)
{
    const int classes = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        backToEntry();
        state.ResumeTiming();
        pressNext(classes);
    }
}

// The handler with the results window already up and the data-entry window
// hidden, so that its switch only raises a shown window: what it does beyond
// the switch, timed directly.
void reportBeyondSwitch(benchmark::State& state)
{
    const int classes = static_cast<int>(state.range(0));
    pressNext(classes);
    for (auto _ : state)
        pressNext(classes);
}

// The switch alone, with the results window showing what the handler for the
// same count leaves on it, since showing a window costs by its visible labels.
void windowSwitch(benchmark::State& state)
{
    pressNext(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        backToEntry();
        state.ResumeTiming();
        app::showWindow(&windows->results());
        app::hideWindow(&windows->entry());
    }
}

// The welcome window's «Далее» of a set just made: the data-entry window made
// and shown, the welcome window hidden, and the first paint of what shows;
// the set is made and destroyed outside the time.
void firstNext(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto set = std::make_unique<WindowSet>();
        app::showWindow(&set->welcome());
        bench::settle();
        auto* next = set->welcome().findChild<QPushButton*>(design::buttonName(1));
        state.ResumeTiming();
        next->click();
        QApplication::processEvents();
        state.PauseTiming();
        set.reset();
        bench::settle();
        state.ResumeTiming();
    }
}

// The same «Далее» once the data-entry window has been made: the window
// switch alone, with its paint.
void nextAgain(benchmark::State& state)
{
    auto* next = windows->welcome().findChild<QPushButton*>(design::buttonName(1));
    for (auto _ : state) {
        state.PauseTiming();
        windows->backToStart(windows->entry());
        bench::settle();
        state.ResumeTiming();
        next->click();
        QApplication::processEvents();
    }
    backToEntry();
}

// What the report must do at the least: the report computed from the
// entries, and its texts written into labels that a plain window holds
// directly, a title and a label for each figure of each block.
class Floor {
public:
    explicit Floor(int classes)
    {
        entries_.classes.assign(static_cast<std::size_t>(classes),
                                {"5а класс", bench::typedCounts()});
        window_.resize(928, 614);
        for (int i = 0; i < kPerBlock * (classes + 1); ++i)
            labels_.push_back(new app::Label(&window_, QStringLiteral("L%1").arg(i),
                                             {8 * (i % 100), 20 * (i / 100)}, window_.font()));
        window_.show();
        QApplication::processEvents();
    }

    // Not inlined, so that callgrind can count it alone (--toggle-collect).
    [[gnu::noinline]] void run()
    {
        const report::Report r = report::makeReport(entries_, report::NumberFormat(","));
        for (std::size_t c = 0; c < r.classes.size(); ++c)
            write(static_cast<int>(c), r.classes[c].written);
        if (r.overall)
            write(static_cast<int>(r.classes.size()), *r.overall);
    }

private:
    static constexpr int kPerBlock = 1 + report::kFigureCount;

    void write(int block, const report::WrittenBlock& written)
    {
        if (written.name)
            labels_[kPerBlock * block]->setCaption(QString::fromStdString(*written.name));
        for (const report::Figure figure : report::kFigures)
            if (const auto& value = written[figure])
                labels_[kPerBlock * block + 1 + static_cast<int>(figure)]->setCaption(
                    QString::fromStdString(value->text));
    }

    report::Entries entries_;
    QWidget window_;
    std::vector<app::Label*> labels_;
};

// The report computed, nothing drawn.
void computeOnly(benchmark::State& state)
{
    report::Entries entries;
    entries.classes.assign(static_cast<std::size_t>(state.range(0)),
                           {"5а класс", bench::typedCounts()});
    for (auto _ : state)
        benchmark::DoNotOptimize(report::makeReport(entries, report::NumberFormat(",")));
}

void workFloor(benchmark::State& state)
{
    Floor floor(static_cast<int>(state.range(0)));
    for (auto _ : state)
        floor.run();
}

BENCHMARK(reportHandler)->Arg(1)->Arg(14)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(reportBeyondSwitch)->Arg(1)->Arg(14)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(windowSwitch)->Arg(1)->Arg(14)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(firstNext)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(nextAgain)->Unit(benchmark::kMicrosecond)->MinTime(0.5);
BENCHMARK(workFloor)->Arg(1)->Arg(14)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(computeOnly)->Arg(1)->Arg(14)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv)
{
    bench::prepareProcess();
    QApplication application(argc, argv);
    windows = bench::makeWindows(application);
    bench::fillEntryWindow(*windows);
    backToEntry();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    windows.reset();
    return 0;
}

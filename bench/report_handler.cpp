// The report handler for 1 and 14 classes, in-process, with the two things it
// is made of timed beside it: the window switch it begins with, and its work
// floor (the same class figures and overall sums written into plain labels).
#include "app/forms.h"
#include "app/label.h"
#include "app/navigation.h"
#include "app/startup.h"
#include "report/arith.h"
#include "report/figures.h"
#include "report/numbers.h"
#include "windows/designnames.h"
#include "windows/windowset.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

// Typical counts: pupils, graded 5, graded 4, graded 3, failing.
const std::array<const char*, 5> kCounts {"25", "5", "10", "7", "3"};

void fillEntryWindow()
{
    for (int slot = 1; slot <= app::kSlotCount; ++slot) {
        Form2->findChild<QComboBox*>(design::comboBoxName(design::slotList(slot)))
            ->setCurrentIndex(slot - 1);
        for (const report::Field field : report::kFields)
            Form2->findChild<QLineEdit*>(design::editName(design::slotField(slot, field)))
                ->setText(QString::fromLatin1(kCounts[static_cast<int>(field)]));
    }
}

// Back to where a teacher presses "Далее": the data-entry window up.
void backToEntry()
{
    app::showWindow(Form2);
    app::hideWindow(Form3);
    QApplication::processEvents();
}

// "Далее" of one class or of fourteen, pressed: the handler runs through the
// guard, as a click runs it.
QPushButton* nextButton(int classes)
{
    static std::array<QPushButton*, app::kSlotCount + 1> buttons {};
    if (!buttons[classes])
        buttons[classes] =
            Form2->findChild<QPushButton*>(design::buttonName(design::nextButton(classes)));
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
        app::showWindow(Form3);
        app::hideWindow(Form2);
    }
}

// What the report must do at the least: the class figures of each slot, its
// name and graded-3 value, and the overall sums and means, written into
// labels that a plain window holds directly.
class Floor {
public:
    explicit Floor(int classes) : classes_(classes)
    {
        window_.resize(928, 614);
        for (int i = 0; i < 7 * classes + 6; ++i)
            labels_.push_back(new app::Label(&window_, QStringLiteral("L%1").arg(i),
                                             {8 * (i % 100), 20 * (i / 100)}, window_.font()));
        window_.show();
        QApplication::processEvents();
    }

    // Not inlined, so that callgrind can count it alone (--toggle-collect).
    [[gnu::noinline]] void run()
    {
        const auto field = [](report::Field f) {
            return std::string(kCounts[static_cast<int>(f)]);
        };
        for (int slot = 0; slot < classes_; ++slot) {
            const int b = 7 * slot;
            report::classFigures(field, [this, b](report::Figure figure, const std::string& text) {
                labels_[b + static_cast<int>(figure)]->setCaption(QString::fromStdString(text));
            });
            labels_[b + 6]->setCaption(QStringLiteral("5а класс"));
        }
        // The graded-3 value, by the figure's place.
        for (int slot = 0; slot < classes_; ++slot)
            labels_[7 * slot + static_cast<int>(report::Figure::Graded3)]->setCaption(
                QString::fromLatin1(kCounts[3]));
        if (classes_ < 2)
            return;
        const int overall = 7 * classes_;
        for (const report::Figure figure : report::kFigures) {
            const int f = static_cast<int>(figure);
            report::Extended total = 0;
            for (int slot = 0; slot < classes_; ++slot) {
                const report::Extended value =
                    report::parseNumber(labels_[7 * slot + f]->caption().toStdString());
                total = slot == 0 ? value : report::add(total, value);
            }
            const bool rate =
                figure == report::Figure::Success || figure == report::Figure::Quality;
            const std::string text =
                rate ? report::meanRate(total, classes_) : report::formatNumber(total);
            labels_[overall + f]->setCaption(QString::fromStdString(text));
        }
    }

private:
    int classes_;
    QWidget window_;
    std::vector<app::Label*> labels_;
};

void workFloor(benchmark::State& state)
{
    Floor floor(static_cast<int>(state.range(0)));
    for (auto _ : state)
        floor.run();
}

BENCHMARK(reportHandler)->Arg(1)->Arg(14)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(reportBeyondSwitch)->Arg(1)->Arg(14)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(windowSwitch)->Arg(1)->Arg(14)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(workFloor)->Arg(1)->Arg(14)->Unit(benchmark::kMicrosecond)->MinTime(1.0);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    report::setArithmeticMode();
    QApplication application(argc, argv);
    app::configureApplication(application);
    report::setDecimalSeparator(",");
    createWindows();
    fillEntryWindow();
    backToEntry();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    destroyWindows();
    return 0;
}

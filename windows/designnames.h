#pragma once

// The design's object names of the data-entry and results windows: which
// number a control carries in its name (Edit12, Label156, Button43,
// ComboBox3). They are worked out here alone; the windows name their parts by
// them, and the tests and the benchmark find controls by them.
//
// Slot i is 1 … app::kSlotCount, class count n is 1 … app::kSlotCount, class
// index k is 0 … kClassNames - 1.

#include "app/contracts/results.h"

#include <QString>

#include <array>

namespace design {

using app::Figure;
using report::Count;

inline constexpr int kClassNames = 14;

// ---- Data-entry window (Form2)

inline constexpr int kTrackBar = 1;       // TrackBar1
inline constexpr int kCountAdd = 43;      // Button43, the count "Добавить"
inline constexpr int kFirstPrompt = 71;   // Label71
inline constexpr int kCountDisplay = 86;  // Label86
inline constexpr int kSecondPrompt = 87;  // Label87

// Slot i: list ComboBox(i), "Добавить" Button(i + 1), and from Label(5i − 4)
// and Edit(5i − 4) on, a caption and a field for each count.
constexpr int slotList(int slot) { return slot; }
constexpr int slotAdd(int slot) { return slot + 1; }
constexpr int slotCaption(int slot, Count field) { return 5 * slot - 4 + static_cast<int>(field); }
constexpr int slotField(int slot, Count field) { return 5 * slot - 4 + static_cast<int>(field); }

// Class count n: "Назад" and "Далее"; for one class Button1 and Button16.
constexpr int backButton(int n) { return n == 1 ? 1 : 2 * n + 13; }
constexpr int nextButton(int n) { return n == 1 ? 16 : 2 * n + 14; }

// The hidden label that holds the name of class k.
constexpr int classNameLabel(int k) { return 72 + k; }

// ---- Results window (Form3)

inline constexpr int kSubjectCaption = 155;  // "Отчет по предмету:"
inline constexpr int kSubject = 156;
inline constexpr int kTeacherCaption = 157;  // "Учитель:"
inline constexpr int kTeacher = 158;

// Slot i's block: its title (the class name) Label(11i − 10), then caption
// and figure of each figure numbered in the block's run, up to Label(11i);
// the others (graded 3) numbered apart, Label(158 + 2i) and Label(159 + 2i).
// Each figure's numbers are in its row of report::kFigureTable. A caption is
// numbered one below its figure.
constexpr int blockTitle(int slot) { return 11 * slot - 10; }

constexpr int blockFigure(int slot, Figure figure)
{
    const report::FigureLabels& labels = report::describe(figure).labels;
    return labels.first + labels.step * (slot - 1);
}

constexpr int blockCaption(int slot, Figure figure) { return blockFigure(slot, figure) - 1; }

// A figure numbered in its block's run (from the title on), or apart.
constexpr bool inBlockRun(Figure figure)
{
    return blockFigure(2, figure) - blockFigure(1, figure) == blockTitle(2) - blockTitle(1);
}

// A class block's pairs numbered from its title on, in the order of their
// numbers; then those numbered apart.
inline constexpr auto kBlockPairsByNumber = [] {
    std::array<Figure, app::kFigureCount> pairs {};
    std::size_t at = 0;
    for (int number = blockTitle(1); at < pairs.size() && number < 1000; ++number)
        for (const Figure figure : report::kFigures)
            if (inBlockRun(figure) && blockFigure(1, figure) == number)
                pairs[at++] = figure;
    for (const Figure figure : report::kFigures)
        if (!inBlockRun(figure))
            pairs[at++] = figure;
    return pairs;
}();

// The overall block: the heading "Общее" Label159, then caption and figure of
// each figure.
inline constexpr int kOverallTitle = 159;
constexpr int overallFigure(Figure figure) { return report::describe(figure).labels.overall; }
constexpr int overallCaption(Figure figure) { return overallFigure(figure) - 1; }

// ---- Object names

inline QString labelName(int number) { return QStringLiteral("Label%1").arg(number); }
inline QString editName(int number) { return QStringLiteral("Edit%1").arg(number); }
inline QString buttonName(int number) { return QStringLiteral("Button%1").arg(number); }
inline QString comboBoxName(int number) { return QStringLiteral("ComboBox%1").arg(number); }
inline QString trackBarName(int number) { return QStringLiteral("TrackBar%1").arg(number); }

// ---- Checks: a change of the slot count or of the figures that leaves two
// controls of a window one name fails to compile here.

namespace check {

template <int N>
struct Names {
    std::array<bool, N + 1> taken {};
    bool unique = true;

    constexpr void add(int number)
    {
        if (number < 1 || number > N || taken[number])
            unique = false;
        else
            taken[number] = true;
    }
    constexpr bool all() const
    {
        for (int n = 1; n <= N; ++n)
            if (!taken[n])
                return false;
        return unique;
    }
};

// Label1 … Label87, Button1 … Button43 and Edit1 … Edit70, each once.
constexpr bool entryNamesUnique()
{
    Names<87> labels;
    Names<43> buttons;
    Names<5 * app::kSlotCount> edits;
    for (int slot = 1; slot <= app::kSlotCount; ++slot) {
        buttons.add(slotAdd(slot));
        buttons.add(backButton(slot));
        buttons.add(nextButton(slot));
        for (const Count field : report::kTypedCounts) {
            labels.add(slotCaption(slot, field));
            edits.add(slotField(slot, field));
        }
    }
    for (int k = 0; k < kClassNames; ++k)
        labels.add(classNameLabel(k));
    for (const int number : {kFirstPrompt, kCountDisplay, kSecondPrompt})
        labels.add(number);
    buttons.add(kCountAdd);
    return labels.all() && buttons.all() && edits.all();
}

// The header, each block's title and a caption and a figure for each of its
// figures, the overall block's likewise: Label1 … Label199 with six figures.
inline constexpr int kResultsLabels = 4 + (app::kSlotCount + 1) * (1 + 2 * app::kFigureCount);

// Label1 … Label(kResultsLabels), each once; a block's run of pairs numbered
// one after another from its title.
constexpr bool resultsNamesUnique()
{
    Names<kResultsLabels> labels;
    for (int slot = 1; slot <= app::kSlotCount; ++slot) {
        labels.add(blockTitle(slot));
        int previous = blockTitle(slot);
        for (const Figure figure : kBlockPairsByNumber) {
            if (inBlockRun(figure)) {
                if (blockCaption(slot, figure) != previous + 1)
                    return false;
                previous = blockFigure(slot, figure);
            }
            labels.add(blockCaption(slot, figure));
            labels.add(blockFigure(slot, figure));
        }
    }
    for (const int number : {kSubjectCaption, kSubject, kTeacherCaption, kTeacher, kOverallTitle})
        labels.add(number);
    for (const Figure figure : report::kFigures) {
        labels.add(overallCaption(figure));
        labels.add(overallFigure(figure));
    }
    return labels.all();
}

static_assert(entryNamesUnique(), "the data-entry window's design names collide or leave gaps");
static_assert(resultsNamesUnique(), "the results window's design names collide or leave gaps");

}  // namespace check

}  // namespace design

#pragma once

// The design's object names of the data-entry and results windows: which
// number a control carries in its name (Edit12, Label156, Button43,
// ComboBox3). They are worked out here alone; the windows name their parts by
// them, and the tests and the benchmark find controls by them.
//
// Slot i is 1 … app::kSlotCount, class count n is 1 … app::kSlotCount, class
// index k is 0 … kClassNames - 1.

#include "app/results.h"

#include <QString>

#include <array>

namespace design {

using app::Figure;
using report::Field;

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
constexpr int slotCaption(int slot, Field field) { return 5 * slot - 4 + static_cast<int>(field); }
constexpr int slotField(int slot, Field field) { return 5 * slot - 4 + static_cast<int>(field); }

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
// and figure of count, success, failing, quality and 4-and-5 up to
// Label(11i); its graded-3 caption and figure, numbered apart, Label(158 + 2i)
// and Label(159 + 2i). A caption is numbered one below its figure.
constexpr int blockTitle(int slot) { return 11 * slot - 10; }

constexpr int blockFigure(int slot, Figure figure)
{
    switch (figure) {
    case Figure::Count:
        return 11 * slot - 8;
    case Figure::Success:
        return 11 * slot - 6;
    case Figure::Failing:
        return 11 * slot - 4;
    case Figure::Quality:
        return 11 * slot - 2;
    case Figure::Graded4And5:
        return 11 * slot;
    case Figure::Graded3:
        return 159 + 2 * slot;
    }
    return 0;
}

constexpr int blockCaption(int slot, Figure figure) { return blockFigure(slot, figure) - 1; }

// A class block's pairs numbered from its title on, in the order of their
// numbers; its graded-3 pair is numbered apart.
inline constexpr Figure kBlockMainPairs[] = {Figure::Count, Figure::Success, Figure::Failing,
                                             Figure::Quality, Figure::Graded4And5};
static_assert(std::size(kBlockMainPairs) == app::kFigureCount - 1);

// The overall block: the heading "Общее" Label159, then caption and figure of
// each figure, in the order of app::Figure, from Label188 on.
inline constexpr int kOverallTitle = 159;
constexpr int overallFigure(Figure figure) { return 189 + 2 * static_cast<int>(figure); }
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
        for (const Field field : report::kFields) {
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

// Label1 … Label199, each once; a block's main pairs numbered in
// kBlockMainPairs' order.
constexpr bool resultsNamesUnique()
{
    Names<199> labels;
    for (int slot = 1; slot <= app::kSlotCount; ++slot) {
        labels.add(blockTitle(slot));
        int previous = blockTitle(slot);
        for (const Figure figure : kBlockMainPairs) {
            if (blockCaption(slot, figure) != previous + 1)
                return false;
            previous = blockFigure(slot, figure);
            labels.add(blockCaption(slot, figure));
            labels.add(blockFigure(slot, figure));
        }
        labels.add(blockCaption(slot, Figure::Graded3));
        labels.add(blockFigure(slot, Figure::Graded3));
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

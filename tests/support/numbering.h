#pragma once

#include "app/results.h"

#include <array>

// The design's numbering of the controls that tests address by object name
// (the windows keep their own, file-local): slot i is 1 … 14, class count n
// is 1 … 14, class index k is 0 … 13.
namespace testing_support {

constexpr int kClassCount = 14;

// Data-entry window: field 1 … 5 of slot i is Edit(5i − 5 + field);
// "Назад" and "Далее" of class count n.
constexpr int entryField(int slot, int field) { return 5 * slot - 5 + field; }
constexpr int backButton(int n) { return n == 1 ? 1 : 2 * n + 13; }
constexpr int nextButton(int n) { return n == 1 ? 16 : 2 * n + 14; }

// Results window: the label of slot i's class name and of each figure; each
// figure's caption is the label numbered one below it.
constexpr int nameLabel(int slot) { return 11 * slot - 10; }

constexpr int figureLabel(int slot, app::Figure figure)
{
    switch (figure) {
    case app::Figure::Count:
        return 11 * slot - 8;
    case app::Figure::Graded4And5:
        return 11 * slot;
    case app::Figure::Graded3:
        return 159 + 2 * slot;
    case app::Figure::Failing:
        return 11 * slot - 4;
    case app::Figure::Success:
        return 11 * slot - 6;
    case app::Figure::Quality:
        return 11 * slot - 2;
    }
    return 0;
}

constexpr int overallLabel(app::Figure figure) { return 189 + 2 * static_cast<int>(figure); }
constexpr int kOverallHeading = 159;

// All thirteen labels of a block: its title, then caption and figure of each.
template <class FigureLabel>
std::array<int, 13> labelsOf(int title, FigureLabel figureLabelOf)
{
    std::array<int, 13> labels {title};
    for (int f = 0; f < app::kFigureCount; ++f) {
        labels[1 + 2 * f] = figureLabelOf(app::Figure(f)) - 1;
        labels[2 + 2 * f] = figureLabelOf(app::Figure(f));
    }
    return labels;
}

inline std::array<int, 13> blockLabels(int slot)
{
    return labelsOf(nameLabel(slot), [slot](app::Figure f) { return figureLabel(slot, f); });
}

inline std::array<int, 13> overallBlockLabels() { return labelsOf(kOverallHeading, overallLabel); }

}  // namespace testing_support

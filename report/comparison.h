#pragma once

// The report on screen beside earlier periods: each period a report that
// makeReport() computed with the same number format, the classes matched by
// their names, and for each measure its text in every period and the change
// from the period before.

#include "report.h"

#include <array>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace report {

// The report on screen is compared with this many earlier ones at the most.
inline constexpr int kMaxEarlierPeriods = 4;

// What is set side by side, in this order.
enum class Measure { Success, Quality, Average, Degree };
inline constexpr Measure kMeasures[] = {Measure::Success, Measure::Quality, Measure::Average,
                                        Measure::Degree};
inline constexpr int kMeasureCount = static_cast<int>(std::size(kMeasures));
static_assert(inValueOrder(kMeasures));

// Its heading, UTF-8: the rates' as the report's table heads them, the other
// two as its measures table does. Inline: the output module lays out
// headings and must take in none of the number rules.
constexpr const char* measureHeading(Measure measure)
{
    switch (measure) {
    case Measure::Success:
        return describe(Figure::Success).heading;
    case Measure::Quality:
        return describe(Figure::Quality).heading;
    case Measure::Average:
        return "Средний балл";
    case Measure::Degree:
        return "СОУ (%)";
    }
    return "";
}

// Stands in every cell of a class that a period does not have.
inline constexpr const char* kNotInPeriod = "нет в периоде";

// The row of all classes together, last.
inline constexpr const char* kOverallRow = "Общее";

struct Period {
    std::string heading;  // its file's name without the extension, or «Сейчас»
    Report report;
};

// A text and the number behind it: a rate in percent, the average grade in
// hundredths, СОУ in percent, or a change of one of them. No number for «—»
// or kNotInPeriod. Beside them the text as a screen reader says it, which
// has a word for every sign: "плюс 4", "без изменений", "не рассчитано: Нет
// учащихся", "класса нет в одном из периодов".
struct Compared {
    std::string text;
    std::optional<Extended> number;
    std::string spoken;

    friend bool operator==(const Compared&, const Compared&) = default;
};

using MeasureValues = std::array<Compared, kMeasureCount>;

struct ComparedRow {
    std::string name;
    bool overall = false;
    std::vector<bool> present;           // by period
    std::vector<MeasureValues> values;   // by period, each as that period's report writes it
    std::vector<MeasureValues> changes;  // by period, from the one before; the first's empty

    const Compared& value(std::size_t period, Measure measure) const
    {
        return values.at(period)[static_cast<std::size_t>(measure)];
    }
    const Compared& change(std::size_t period, Measure measure) const
    {
        return changes.at(period)[static_cast<std::size_t>(measure)];
    }
};

struct Comparison {
    // The periods' headings, as the columns show them: each distinct, and an
    // earlier period's with its subject in brackets where that differs from
    // the last period's ("2 четверть (Геометрия)").
    std::vector<std::string> periods;
    // A row per class found in any period, «Общее» last. Classes are matched
    // by name; the second class of one name in a period matches the second of
    // that name elsewhere and is called "5а класс (2)"; a class with no name
    // chosen matches nothing and is called after its slot and period ("Класс
    // 2 без названия (1 четверть)"). A period of one class has no overall
    // block: its «Общее» is that class, as the block would be.
    std::vector<ComparedRow> rows;
};

// The periods in order, the report on screen last. Rows stand in the order
// of classOrder (the names of the class lists), then any other name by its
// first appearance, then the classes with no name. A figure a report did not
// write is «—»; a change is «—» where either side is «—» or the class is not
// in one of the two periods, and says which in its spoken words.
Comparison compare(const std::vector<Period>& periods, const NumberFormat& format,
                   const std::vector<std::string>& classOrder = {});

// A change as the comparison writes it: "+4", "−2" with a minus sign
// (U+2212), "0"; the average grade's in hundredths with the format's
// separator, "+0,12". change is a whole number, in hundredths for the average.
std::string changeText(Extended change, Measure measure, const NumberFormat& format);

// The same in words: "плюс 4", "минус 2", "без изменений", "плюс 0,12".
std::string changeWords(Extended change, Measure measure, const NumberFormat& format);

}  // namespace report

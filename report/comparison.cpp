#include "comparison.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

namespace report {

namespace {

// Headings are user text (a file's name, a subject): kept to a line.
constexpr std::size_t kMaxHeadingChars = 60;

constexpr const char* kMinus = "\u2212";
constexpr const char* kNoSubject = "без предмета";

// Why a change is «—», in words.
constexpr const char* kClassMissingInOne = "класса нет в одном из периодов";
constexpr const char* kClassMissingInBoth = "класса нет в обоих периодах";
constexpr const char* kMeasureMissingInOne = "не рассчитано: нет показателя в одном из периодов";
constexpr const char* kMeasureMissingInBoth = "не рассчитано: нет показателя в обоих периодах";

bool continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// At most `chars` UTF-8 characters, an ellipsis for what is cut.
std::string cut(const std::string& text, std::size_t chars)
{
    std::size_t seen = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (continuation(text[at]))
            continue;
        if (seen++ == chars)
            return text.substr(0, at) + "…";
    }
    return text;
}

std::string trimmed(const std::string& text)
{
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const auto first = std::find_if_not(text.begin(), text.end(), blank);
    const auto last = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return first < last ? std::string(first, last) : std::string();
}

std::vector<std::string> headings(const std::vector<Period>& periods)
{
    std::vector<std::string> result;
    if (periods.empty())
        return result;
    const std::string subject = trimmed(periods.back().report.subject);
    for (const Period& period : periods) {
        std::string heading = cut(period.heading, kMaxHeadingChars);
        const std::string own = trimmed(period.report.subject);
        if (&period != &periods.back() && own != subject)
            heading +=
                " (" + (own.empty() ? std::string(kNoSubject) : cut(own, kMaxHeadingChars)) + ")";
        result.push_back(heading);
    }
    // Told apart by a number, the first of a heading and the report on
    // screen keeping their own.
    for (std::size_t p = 0; p + 1 < result.size(); ++p) {
        const auto taken = [&](const std::string& heading) {
            return heading == result.back() ||
                std::find(result.begin(), result.begin() + p, heading) != result.begin() + p;
        };
        const std::string heading = result[p];
        for (int n = 2; taken(result[p]); ++n)
            result[p] = heading + " (" + std::to_string(n) + ")";
    }
    return result;
}

Compared written(const WrittenBlock& block, Figure figure)
{
    const auto& value = block[figure];
    if (!value || !value->number)
        return {kNoMeasure, std::nullopt, kNotComputed};
    return {value->text, value->number, spokenNumber(value->text)};
}

MeasureValues valuesOf(const WrittenBlock& block, const MeasureRow& measures)
{
    const auto measure = [&](const std::string& text, std::optional<std::uint64_t> number) {
        return Compared {
            text, number ? std::optional<Extended>(static_cast<Extended>(*number)) : std::nullopt,
            spokenMeasure(text, measures)};
    };
    const std::optional<Measures>& m = measures.values;
    return {written(block, Figure::Success), written(block, Figure::Quality),
            measure(measures.average, m ? m->averageHundredths : std::nullopt),
            measure(measures.degree,
                    m ? std::optional<std::uint64_t>(m->degreePercent) : std::nullopt)};
}

MeasureValues notInPeriod()
{
    MeasureValues values;
    values.fill({kNotInPeriod, std::nullopt, kNotInPeriod});
    return values;
}

// A row while it is gathered: which class it is and where it was first met.
struct Gathered {
    ComparedRow row;
    std::string name;    // empty for a class with no name
    int occurrence = 0;  // the n-th class of its name in a period
    std::size_t firstPeriod = 0;
    std::size_t firstSlot = 0;
};

Gathered& rowFor(std::vector<Gathered>& rows, const std::string& name, int occurrence,
                 std::size_t periods, std::size_t period, std::size_t slot)
{
    if (!name.empty()) {
        for (Gathered& g : rows)
            if (g.name == name && g.occurrence == occurrence)
                return g;
    }
    Gathered& g = rows.emplace_back();
    g.name = name;
    g.occurrence = occurrence;
    g.firstPeriod = period;
    g.firstSlot = slot;
    g.row.present.assign(periods, false);
    g.row.values.assign(periods, notInPeriod());
    return g;
}

void order(std::vector<Gathered>& rows, const std::vector<std::string>& classOrder)
{
    const auto rank = [&](const Gathered& g) {
        return static_cast<std::size_t>(std::find(classOrder.begin(), classOrder.end(), g.name) -
                                        classOrder.begin());
    };
    // Where a name was first met, whichever of its classes it was.
    const auto firstMet = [&](const Gathered& g) {
        std::pair<std::size_t, std::size_t> first {g.firstPeriod, g.firstSlot};
        for (const Gathered& other : rows)
            if (other.name == g.name)
                first = std::min(first, std::pair(other.firstPeriod, other.firstSlot));
        return first;
    };
    const auto key = [&](const Gathered& g) {
        const bool unnamed = g.name.empty();
        const std::size_t r = unnamed ? 0 : rank(g);
        const auto met =
            unnamed || r < classOrder.size() ? std::pair<std::size_t, std::size_t> {} : firstMet(g);
        return std::tuple(unnamed, r, met, g.occurrence, g.firstPeriod, g.firstSlot);
    };
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const Gathered& a, const Gathered& b) { return key(a) < key(b); });
}

void addChanges(ComparedRow& row, const NumberFormat& format)
{
    row.changes.assign(row.values.size(), MeasureValues {});
    for (std::size_t p = 1; p < row.values.size(); ++p) {
        for (const Measure measure : kMeasures) {
            const auto m = static_cast<std::size_t>(measure);
            const Compared& before = row.values[p - 1][m];
            const Compared& now = row.values[p][m];
            if (!before.number || !now.number) {
                const bool classMissing = !row.present[p - 1] || !row.present[p];
                const bool both = classMissing ? !row.present[p - 1] && !row.present[p]
                                               : !before.number && !now.number;
                row.changes[p][m] = {kNoMeasure, std::nullopt,
                                     classMissing
                                         ? (both ? kClassMissingInBoth : kClassMissingInOne)
                                         : (both ? kMeasureMissingInBoth : kMeasureMissingInOne)};
                continue;
            }
            // Whole numbers below 2^63 in size: their difference is exact
            // in a 64-bit significand.
            const Extended change = *now.number - *before.number;
            row.changes[p][m] = {changeText(change, measure, format), change,
                                 changeWords(change, measure, format)};
        }
    }
}

}  // namespace

std::string changeText(Extended change, Measure measure, const NumberFormat& format)
{
    if (change == 0)
        return "0";
    const auto size = static_cast<std::uint64_t>(std::fabs(change));
    const std::string digits =
        measure == Measure::Average ? hundredthsText(size, format) : std::to_string(size);
    return (change > 0 ? "+" : kMinus) + digits;
}

std::string changeWords(Extended change, Measure measure, const NumberFormat& format)
{
    return change == 0 ? "без изменений" : spokenNumber(changeText(change, measure, format));
}

Comparison compare(const std::vector<Period>& periods, const NumberFormat& format,
                   const std::vector<std::string>& classOrder)
{
    Comparison comparison;
    comparison.periods = headings(periods);
    const std::size_t count = periods.size();

    std::vector<Gathered> rows;
    ComparedRow overall;
    overall.name = kOverallRow;
    overall.overall = true;
    overall.present.assign(count, false);
    overall.values.assign(count, notInPeriod());

    for (std::size_t p = 0; p < count; ++p) {
        const Report& report = periods[p].report;
        std::vector<std::pair<std::string, int>> seen;  // name, classes of it so far
        for (std::size_t slot = 0; slot < report.classes.size(); ++slot) {
            const ClassReport& c = report.classes[slot];
            const std::string name = c.name.value_or(std::string());
            int occurrence = 1;
            if (!name.empty()) {
                auto it = std::find_if(seen.begin(), seen.end(),
                                       [&](const auto& s) { return s.first == name; });
                if (it == seen.end())
                    seen.emplace_back(name, 1);
                else
                    occurrence = ++it->second;
            }
            Gathered& g = rowFor(rows, name, occurrence, count, p, slot);
            if (name.empty())
                g.row.name = "Класс " + std::to_string(slot + 1) + " без названия (" +
                    comparison.periods[p] + ")";
            else
                g.row.name =
                    occurrence == 1 ? name : name + " (" + std::to_string(occurrence) + ")";
            g.row.present[p] = true;
            g.row.values[p] = valuesOf(c.written, c.measures);
        }
        if (report.overall) {
            overall.present[p] = true;
            overall.values[p] = valuesOf(*report.overall, report.overallMeasures);
        } else if (report.classes.size() == 1) {
            overall.present[p] = true;
            overall.values[p] =
                valuesOf(report.classes.front().written, report.classes.front().measures);
        }
    }

    order(rows, classOrder);
    for (Gathered& g : rows) {
        addChanges(g.row, format);
        comparison.rows.push_back(std::move(g.row));
    }
    addChanges(overall, format);
    comparison.rows.push_back(std::move(overall));
    return comparison;
}

}  // namespace report

#pragma once

// A report as a value: computed whole from the entries by makeReport(),
// then only shown. The results window draws it, and the document, the chart,
// the screen reader's table and a comparison of periods are all made from
// it; nothing reads a figure back from the screen.

#include "counts.h"
#include "figures.h"
#include "measures.h"
#include "numbers.h"

#include <array>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace report {

// Class slots: a report has 1 … kMaxClasses classes.
inline constexpr int kMaxClasses = 14;

// One class as the teacher entered it.
struct ClassEntry {
    std::optional<std::string> name;  // the class chosen from the list; none while none is
    CountTexts counts;

    friend bool operator==(const ClassEntry&, const ClassEntry&) = default;
};

// What one report is made from. Texts are UTF-8.
struct Entries {
    std::string subject;
    std::string teacher;
    std::vector<ClassEntry> classes;

    friend bool operator==(const Entries&, const Entries&) = default;
};

// A block as one report wrote it: each text none where the report stopped
// before writing it.
struct WrittenBlock {
    std::optional<std::string> name;
    std::array<std::optional<FigureValue>, kFigureCount> figures {};

    bool wrote(Figure figure) const
    {
        return figures[static_cast<std::size_t>(figure)].has_value();
    }
    const std::optional<FigureValue>& operator[](Figure figure) const
    {
        return figures[static_cast<std::size_t>(figure)];
    }

    friend bool operator==(const WrittenBlock&, const WrittenBlock&) = default;
};

struct ClassReport {
    std::optional<std::string> name;  // as entered, written or not
    WrittenBlock written;
    // The counts' texts, kept once the class's own figures were all written:
    // its measures come from them.
    std::optional<CountTexts> counts;
    MeasureRow measures;
};

// Where and why a report stopped: the first error, in the order the design
// computes, ends it there.
struct Stop {
    std::string message;       // the error's own message, as the error box shows it
    std::exception_ptr error;  // the error itself, for the error box
    int classNumber = 0;       // 1-based: the class being computed or added up; 0 for none
    // The class's count whose text is no number (or, for a rate's division,
    // the pupils when they are zero), while its own figures were computed.
    std::optional<Count> field;
    // The overall figure whose sum failed, while the overall block was added up.
    std::optional<Figure> overallFigure;
};

struct Report {
    std::string subject;
    std::string teacher;
    NumberFormat format;
    std::vector<ClassReport> classes;
    // For two classes or more: the overall block, and its measures from the
    // classes' counts pooled.
    std::optional<WrittenBlock> overall;
    MeasureRow overallMeasures;
    std::optional<Stop> stop;

    bool finished() const { return !stop; }
};

// The whole report for the entries' classes, in the design's order: each
// class's own figures (count, success, failing, quality, 4-and-5) and then its
// name, class by class; then every class's graded-3 text; then, for two
// classes or more, the overall block, added up from the texts the classes
// show, parsed again. The first error stops it: what was written before is
// kept, and the stop says where and why. Never throws a report error; pure
// but for the floating-point unit's flags.
Report makeReport(const Entries& entries, const NumberFormat& format);

// Throws the error that stopped the report; does nothing for a finished one.
void raiseStop(const Report& report);

// Why the report stopped, as a sentence for a document or a screen reader:
// "Отчет остановлен ошибкой в классе 2 («5б класс»), поле «количество человек
// в классе»: 'abc' is not a valid floating point value." Empty when finished.
std::string stopDescription(const Report& report);

}  // namespace report

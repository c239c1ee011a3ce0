#include "report.h"

#include "arith.h"
#include "errors.h"

#include <cstddef>

namespace report {

namespace {

bool zeroPupils(const CountTexts& texts, const NumberFormat& format)
{
    try {
        return parseNumber(texts[Count::Pupils], format) == 0;
    } catch (const ConversionError&) {
        return false;
    }
}

// The error being handled, with where it happened.
Stop stopHere(int classNumber)
{
    Stop stop;
    stop.error = std::current_exception();
    stop.classNumber = classNumber;
    try {
        throw;
    } catch (const ReportError& e) {
        stop.message = e.message();
    }
    return stop;
}

// One class's own figures, then its name; the field last read names the
// text that did not read as a number.
void computeClass(const ClassEntry& entry, int number, ClassReport& out, const NumberFormat& format,
                  std::optional<Stop>& stop)
{
    Count lastRead = Count::Pupils;
    const CountText field = [&entry, &lastRead](Count which) {
        lastRead = which;
        return entry.counts[which];
    };
    try {
        classFigures(
            field,
            [&out](Figure figure, const FigureValue& value) {
                out.written.figures[static_cast<std::size_t>(figure)] = value;
            },
            format);
    } catch (const ConversionError&) {
        stop = stopHere(number);
        stop->field = lastRead;
        return;
    } catch (const ArithmeticError&) {
        stop = stopHere(number);
        // A rate divides by the pupils; anything else has no one field to blame.
        if (zeroPupils(entry.counts, format))
            stop->field = Count::Pupils;
        return;
    }
    out.written.name = entry.name;
    out.counts = entry.counts;
}

// Each figure the sum of what the classes show, parsed again, slot 1's first
// and each added to the running sum as it is read, into the report's overall
// block, which is there and empty.
void computeOverall(Report& report, std::optional<Stop>& stop)
{
    const int classes = static_cast<int>(report.classes.size());
    WrittenBlock& overall = *report.overall;
    for (const Figure figure : kFigures) {
        Extended total = 0;
        int number = 0;
        try {
            for (number = 1; number <= classes; ++number) {
                const FigureValue& shown = *report.classes[number - 1].written[figure];
                const Extended value = parseNumber(shown.text, report.format);
                total = number == 1 ? value : add(total, value);
            }
            overall.figures[static_cast<std::size_t>(figure)] =
                overallFigure(figure, total, classes, report.format);
        } catch (const ReportError&) {
            stop = stopHere(number <= classes ? number : 0);
            stop->overallFigure = figure;
            return;
        }
    }
}

}  // namespace

Report makeReport(const Entries& entries, const NumberFormat& format)
{
    Report report;
    report.subject = entries.subject;
    report.teacher = entries.teacher;
    report.format = format;
    report.classes.resize(entries.classes.size());
    for (std::size_t i = 0; i < entries.classes.size(); ++i)
        report.classes[i].name = entries.classes[i].name;
    const bool overall = entries.classes.size() >= 2;
    if (overall)
        report.overall.emplace();

    std::optional<Stop> stop;
    for (std::size_t i = 0; i < entries.classes.size() && !stop; ++i)
        computeClass(entries.classes[i], static_cast<int>(i) + 1, report.classes[i], format, stop);
    if (!stop) {
        // Copied as typed, after every class: nothing parses them before the
        // overall block.
        for (std::size_t i = 0; i < entries.classes.size(); ++i)
            for (const Figure figure : kClassWriteOrder)
                if (describe(figure).classStep == 0)
                    report.classes[i].written.figures[static_cast<std::size_t>(figure)] =
                        classFigure(
                            figure,
                            [&entry = entries.classes[i]](Count which) {
                                return entry.counts[which];
                            },
                            format);
        if (overall)
            computeOverall(report, stop);
    }

    std::vector<std::optional<CountTexts>> kept;
    for (ClassReport& c : report.classes) {
        c.measures = classMeasures(c.counts, format);
        kept.push_back(c.counts);
    }
    if (overall)
        report.overallMeasures = overallMeasures(kept, format);
    report.stop = std::move(stop);
    return report;
}

void raiseStop(const Report& report)
{
    if (report.stop)
        std::rethrow_exception(report.stop->error);
}

std::string stopDescription(const Report& report)
{
    if (!report.stop)
        return {};
    const Stop& stop = *report.stop;
    // "2 («5б класс»)": the class, as "класс 2" or "в классе 2" takes it.
    std::string which;
    if (stop.classNumber > 0) {
        which = std::to_string(stop.classNumber);
        const auto& name = report.classes.at(static_cast<std::size_t>(stop.classNumber - 1)).name;
        if (name)
            which += " («" + *name + "»)";
    }
    std::string sentence = "Отчет остановлен ошибкой";
    if (stop.overallFigure) {
        sentence += " при подсчете блока «Общее», столбец «";
        sentence += describe(*stop.overallFigure).heading;
        sentence += "»";
        if (!which.empty())
            sentence += ", класс " + which;
    } else if (!which.empty()) {
        sentence += " в классе " + which;
        if (stop.field)
            sentence += std::string(", поле «") + describe(*stop.field).words + "»";
    }
    sentence += ": " + stop.message;
    if (!stop.message.empty() && static_cast<unsigned char>(stop.message.back()) > '.')
        sentence += '.';
    return sentence;
}

}  // namespace report

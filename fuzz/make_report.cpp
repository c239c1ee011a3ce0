// One to fourteen classes of arbitrary texts as one report: what it wrote,
// the numbers behind its figures and where it stopped are judged from the
// texts by doing the report's arithmetic another way; the report is then
// shown over an earlier one, whose texts must stay where it wrote nothing.

#include "input.h"
#include "report/arith.h"
#include "report/errors.h"
#include "report/figures.h"
#include "report/measures.h"
#include "report/numbers.h"
#include "report/report.h"
#include "report/shown.h"

#include <array>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using report::Count;
using report::Extended;
using report::Figure;

namespace {

// A class's own writes in the design's order; graded 3 comes after every
// class, the name after the class's own.
constexpr Figure kOwnWrites[] = {Figure::Count, Figure::Success, Figure::Failing, Figure::Quality,
                                 Figure::Graded4And5};
constexpr std::size_t kOwnWriteCount = std::size(kOwnWrites);

// The check column of a class the report left unfinished, and of all the
// classes together when one of them is.
const std::string kNotFinished = "Не рассчитан";
const std::string kSomeClassesMissing = "Не рассчитано: не у всех классов есть показатели";

enum class Kind { Conversion, DivisionByZero, InvalidOperation, Overflow };
const char* const kKindNames[] = {"conversion", "division by zero", "invalid operation",
                                  "overflow"};

// An error the report must stop with.
struct Judged {
    Kind kind;
    std::string message;
    std::optional<Count> field;
};

Judged arithmeticError(Kind kind, std::optional<Count> field = std::nullopt)
{
    switch (kind) {
    case Kind::DivisionByZero:
        return {kind, report::DivisionByZeroError().message(), field};
    case Kind::InvalidOperation:
        return {kind, report::InvalidOperationError().message(), field};
    case Kind::Overflow:
        return {kind, report::OverflowError().message(), field};
    case Kind::Conversion:
        break;
    }
    fuzz::fail("a conversion error needs its text");
}

Extended read(const std::string& text, const report::NumberFormat& format,
              std::optional<Count> field)
{
    const auto value = fuzz::readNumber(text, format);
    if (!value)
        throw Judged {Kind::Conversion, fuzz::conversionMessage(text), field};
    return *value;
}

// The extended result of one operation: a NaN is an invalid operation, an
// infinity an overflow.
Extended finite(Extended x)
{
    if (std::isnan(x))
        throw arithmeticError(Kind::InvalidOperation);
    if (std::isinf(x))
        throw arithmeticError(Kind::Overflow);
    return x;
}

// A rate's division by the pupils, who are to blame when there are none.
Extended byPupils(Extended x, Extended pupils)
{
    if (pupils == 0)
        throw arithmeticError(x == 0 ? Kind::InvalidOperation : Kind::DivisionByZero,
                              Count::Pupils);
    return finite(x / pupils);
}

// To the nearest integer, a half to the even one, as the FPU rounds (the
// mode is checked to be that); invalid outside 64 bits.
Extended rounded(Extended x)
{
    const Extended r = std::nearbyint(x);
    if (!(r >= -0x1p63L && r < 0x1p63L))
        throw arithmeticError(Kind::InvalidOperation);
    return r;
}

// How far a class's own writes get, and the numbers behind its rates and
// its 4-and-5 sum.
struct ClassJudgement {
    std::size_t writes = 1;  // the count is copied before anything is read
    std::optional<Judged> stop;
    Extended success = 0;
    Extended quality = 0;
    Extended graded4And5 = 0;
};

ClassJudgement judgeClass(const report::CountTexts& t, const report::NumberFormat& format)
{
    ClassJudgement j;
    try {
        const Extended pupils = read(t[Count::Pupils], format, Count::Pupils);
        const Extended failing = read(t[Count::Failing], format, Count::Failing);
        j.success = rounded(finite(byPupils(finite(pupils - failing), pupils) * 100));
        j.writes = 3;  // and the failing copied
        const Extended graded5 = read(t[Count::Graded5], format, Count::Graded5);
        const Extended graded4 = read(t[Count::Graded4], format, Count::Graded4);
        j.graded4And5 = finite(graded5 + graded4);
        j.quality = rounded(byPupils(finite(j.graded4And5 * 100), pupils));
        j.writes = kOwnWriteCount;
    } catch (const Judged& stop) {
        j.stop = stop;
    }
    return j;
}

// The overall figures in Figure order: how many were written, the numbers
// behind them, and the error that stopped the rest, in which class.
struct OverallJudgement {
    std::size_t written = report::kFigureCount;
    std::array<Extended, report::kFigureCount> numbers {};
    std::optional<Judged> stop;
    int classNumber = 0;
};

// From the texts the classes show, each of them written by then.
OverallJudgement judgeOverall(const report::Report& r)
{
    const int classes = static_cast<int>(r.classes.size());
    OverallJudgement j;
    for (std::size_t f = 0; f < report::kFigureCount; ++f) {
        const Figure figure = report::kFigures[f];
        const bool rate = figure == Figure::Success || figure == Figure::Quality;
        int number = 1;
        try {
            Extended total = 0;
            for (; number <= classes; ++number) {
                const auto& shown = r.classes[static_cast<std::size_t>(number - 1)].written[figure];
                const Extended value = read(shown->text, r.format, std::nullopt);
                total = number == 1 ? value : finite(total + value);
            }
            number = 0;  // no one class's
            j.numbers[f] = rate ? rounded(finite(total / classes)) : total;
        } catch (const Judged& stop) {
            j.written = f;
            j.stop = stop;
            j.classNumber = number;
            return j;
        }
    }
    return j;
}

std::string where(int classNumber) { return "class " + std::to_string(classNumber); }

void checkFigure(const std::optional<report::FigureValue>& value, const std::string& typed,
                 const std::string& what)
{
    fuzz::check(value == report::FigureValue {typed, std::nullopt},
                what + " is not its text as typed, without a number");
}

void checkFigure(const std::optional<report::FigureValue>& value, Extended number,
                 const report::NumberFormat& format, const std::string& what)
{
    fuzz::check(value->number.has_value(), what + " carries no number");
    fuzz::check(*value->number == number,
                what + " carries a number other than the rule's, shown '" + value->text + "'");
    fuzz::checkWrittenNumber(value->text, number, format, what);
}

// A class slot: what the report wrote, kept and measured for it, judged by
// how far its own writes got.
void checkClass(const report::ClassReport& c, const report::ClassEntry& entry,
                const ClassJudgement& judged, std::size_t writes, bool allFinished,
                const report::NumberFormat& format, const std::string& what)
{
    fuzz::check(c.name == entry.name, what + ": the name is not the one entered");
    for (std::size_t k = 0; k < kOwnWriteCount; ++k)
        fuzz::check(c.written.wrote(kOwnWrites[k]) == (k < writes),
                    what + ": " + std::to_string(writes) + " own writes expected, write " +
                        std::to_string(k + 1) + (k < writes ? " missing" : " made"));
    fuzz::check(c.written.wrote(Figure::Graded3) == allFinished,
                what +
                    (allFinished ? ": graded 3 not written, every class finished"
                                 : ": graded 3 written, a class not finished"));

    const bool finished = writes == kOwnWriteCount;
    fuzz::check(c.written.name == (finished ? entry.name : std::nullopt),
                what + ": the name written or not as the class was finished or not");
    fuzz::check(c.counts == (finished ? std::optional(entry.counts) : std::nullopt),
                what + ": the counts kept or not as the class was finished or not");
    const bool notComputed = c.measures.check == kNotFinished;
    fuzz::check(notComputed == !finished,
                what + ": measures '" + c.measures.check + "' for a class " +
                    (finished ? "" : "not ") + "finished");
    if (finished)
        fuzz::check(c.measures == report::classMeasures(entry.counts, format),
                    what + ": measures not the class's own in the report's format");
    else
        fuzz::check(c.measures.average == report::kNoMeasure &&
                        c.measures.degree == report::kNoMeasure && !c.measures.values,
                    what + ": measures for a class not finished");

    const report::WrittenBlock& w = c.written;
    if (w.wrote(Figure::Count))
        checkFigure(w[Figure::Count], entry.counts[report::Count::Pupils], what + ": the count");
    if (w.wrote(Figure::Failing))
        checkFigure(w[Figure::Failing], entry.counts[report::Count::Failing],
                    what + ": the failing");
    if (w.wrote(Figure::Graded3))
        checkFigure(w[Figure::Graded3], entry.counts[report::Count::Graded3], what + ": graded 3");
    if (w.wrote(Figure::Success))
        checkFigure(w[Figure::Success], judged.success, format, what + ": the success rate");
    if (w.wrote(Figure::Quality))
        checkFigure(w[Figure::Quality], judged.quality, format, what + ": the quality rate");
    if (w.wrote(Figure::Graded4And5))
        checkFigure(w[Figure::Graded4And5], judged.graded4And5, format, what + ": 4-and-5");
}

void checkOverall(const report::Report& r, const std::optional<OverallJudgement>& judged,
                  bool allFinished)
{
    const std::size_t classes = r.classes.size();
    fuzz::check(r.overall.has_value() == (classes >= 2),
                "an overall block " + std::string(r.overall ? "" : "missing ") + "for " +
                    std::to_string(classes) + " classes");
    if (!r.overall) {
        fuzz::check(r.overallMeasures == report::MeasureRow {}, "overall measures for one class");
        return;
    }
    fuzz::check(!r.overall->name, "the overall block's heading was written");
    const std::size_t written = judged ? judged->written : 0;
    for (std::size_t f = 0; f < report::kFigureCount; ++f) {
        const Figure figure = report::kFigures[f];
        const std::string what = "overall figure " + std::to_string(f + 1);
        fuzz::check(r.overall->wrote(figure) == (f < written),
                    what + (f < written ? " missing" : " written") + "; " +
                        std::to_string(written) + " expected");
        if (f < written)
            checkFigure((*r.overall)[figure], judged->numbers[f], r.format, what);
    }

    if (!allFinished)
        fuzz::check(r.overallMeasures.check == kSomeClassesMissing &&
                        r.overallMeasures.average == report::kNoMeasure &&
                        r.overallMeasures.degree == report::kNoMeasure,
                    "overall measures '" + r.overallMeasures.check + "' with a class not finished");
    else {
        std::vector<std::optional<report::CountTexts>> kept;
        for (const report::ClassReport& c : r.classes)
            kept.push_back(c.counts);
        fuzz::check(r.overallMeasures == report::overallMeasures(kept, r.format),
                    "overall measures not the pooled classes' in the report's format");
    }
}

Kind kindOf(const report::ReportError& e)
{
    if (dynamic_cast<const report::ConversionError*>(&e))
        return Kind::Conversion;
    if (dynamic_cast<const report::DivisionByZeroError*>(&e))
        return Kind::DivisionByZero;
    if (dynamic_cast<const report::InvalidOperationError*>(&e))
        return Kind::InvalidOperation;
    if (dynamic_cast<const report::OverflowError*>(&e))
        return Kind::Overflow;
    fuzz::fail("a report error of no known kind: " + e.message());
}

Kind raisedKind(const report::Report& r, std::string& message)
{
    try {
        report::raiseStop(r);
    } catch (const report::ReportError& e) {
        message = e.message();
        return kindOf(e);
    } catch (...) {
        fuzz::fail("raiseStop threw something other than a report error");
    }
    fuzz::fail("raiseStop threw nothing for a stopped report");
}

void checkStop(const report::Report& r, const std::optional<Judged>& judged, int classNumber,
               std::optional<Figure> overallFigure)
{
    const std::string description = report::stopDescription(r);
    if (!judged) {
        if (!r.finished())
            fuzz::fail("stopped with '" + r.stop->message + "', where nothing fails");
        fuzz::check(description.empty(), "a finished report is described as stopped");
        try {
            report::raiseStop(r);
        } catch (...) {
            fuzz::fail("raiseStop threw for a finished report");
        }
        return;
    }
    fuzz::check(!r.finished(),
                "finished, where " + where(classNumber) + " fails with '" + judged->message + "'");
    const report::Stop& stop = *r.stop;
    fuzz::check(stop.message == judged->message,
                "stopped with '" + stop.message + "', not '" + judged->message + "'");
    fuzz::check(stop.classNumber == classNumber,
                "stopped in " + where(stop.classNumber) + ", not in " + where(classNumber));
    fuzz::check(stop.field == judged->field, "the stop blames the wrong field");
    fuzz::check(stop.overallFigure == overallFigure, "the stop names the wrong overall figure");
    fuzz::check(description.find(stop.message) != std::string::npos,
                "the stop's description lacks its message: " + description);

    std::string message;
    const Kind kind = raisedKind(r, message);
    fuzz::check(kind == judged->kind && message == stop.message,
                std::string("raiseStop threw the ") + kKindNames[static_cast<int>(kind)] +
                    " error '" + message + "', not the " +
                    kKindNames[static_cast<int>(judged->kind)] + " error '" + stop.message + "'");
}

report::BlockTexts drawnOver(report::BlockTexts block, const report::WrittenBlock* written)
{
    if (!written)
        return block;
    if (written->name)
        block.name = *written->name;
    for (const Figure figure : report::kFigures)
        if (written->wrote(figure))
            block.figures[static_cast<std::size_t>(figure)] = (*written)[figure]->text;
    return block;
}

// Finished, with a distinct text in every place a report writes.
const report::ShownReport& earlier()
{
    static const report::ShownReport shown = [] {
        report::Entries entries {"Алгебра", "Иванова И. И.", {}};
        for (int i = 1; i <= report::kMaxClasses; ++i) {
            const std::string n = std::to_string(i);
            entries.classes.push_back(
                {"прежний " + n, {"4" + n, "1" + n, "2" + n, "3" + n, n + ";" + n}});
        }
        const report::Report r = report::makeReport(entries, report::NumberFormat(";"));
        fuzz::check(r.finished(), "the earlier report stopped: " + report::stopDescription(r));
        report::ShownReport s;
        s.setHeader(entries.subject, entries.teacher);
        s.show(r);
        return s;
    }();
    return shown;
}

void checkShown(const report::Report& r)
{
    report::ShownReport shown = earlier();
    shown.show(r);
    const int classes = static_cast<int>(r.classes.size());
    fuzz::check(shown.shownClasses() == classes && shown.overallShown() == (classes >= 2),
                "shown: " + std::to_string(shown.shownClasses()) + " classes for " +
                    std::to_string(classes));
    fuzz::check(shown.subject() == earlier().subject() && shown.teacher() == earlier().teacher(),
                "showing a report changed the header");
    fuzz::check(shown.report() && shown.report()->classes.size() == r.classes.size() &&
                    shown.report()->finished() == r.finished(),
                "the report shown is not the one kept");
    for (int slot = 1; slot <= report::kMaxClasses; ++slot) {
        const report::WrittenBlock* written =
            slot <= classes ? &r.classes[static_cast<std::size_t>(slot - 1)].written : nullptr;
        fuzz::check(shown.block(slot) == drawnOver(earlier().block(slot), written),
                    "shown: block " + std::to_string(slot) +
                        " is not the earlier one written over");
    }
    fuzz::check(shown.overall() ==
                    drawnOver(earlier().overall(), r.overall ? &*r.overall : nullptr),
                "shown: the overall block is not the earlier one written over");
}

// The first line: the separator, then a byte for the number of classes ('1'
// for one … '>' for fourteen, any other byte taken modulo 14); the rest of
// the line is ignored. Then six lines a class: its name (none when empty)
// and T1 to T5. Lines missing are empty.
std::optional<std::pair<report::NumberFormat, report::Entries>> takeInput(std::string_view rest)
{
    const auto format = fuzz::takeFormat(rest);
    if (!format || rest.empty())
        return std::nullopt;
    const int classes = 1 + (static_cast<unsigned char>(rest[0]) + 14 * 4 - '1') % 14;
    rest.remove_prefix(1);
    fuzz::takeLine(rest);

    report::Entries entries {"Физика", "Петров П. П.", {}};
    for (int i = 0; i < classes; ++i) {
        report::ClassEntry entry;
        if (std::string name = fuzz::takeLine(rest); !name.empty())
            entry.name = std::move(name);
        std::string t[5];
        fuzz::takeClassTexts(rest, t);
        entry.counts = {t[0], t[1], t[2], t[3], t[4]};
        entries.classes.push_back(std::move(entry));
    }
    return std::pair {*format, std::move(entries)};
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    report::setArithmeticMode();
    earlier();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto input = takeInput({reinterpret_cast<const char*>(data), size});
    if (!input)
        return 0;
    const auto& [format, entries] = *input;
    // As after an error in the program; a failure then repeats from its input alone.
    report::setArithmeticMode();

    std::optional<report::Report> made;
    try {
        made = report::makeReport(entries, format);
    } catch (const std::exception& e) {
        fuzz::fail(std::string("makeReport threw: ") + e.what());
    } catch (...) {
        fuzz::fail("makeReport threw something");
    }
    const report::Report& r = *made;
    fuzz::check(std::fegetround() == FE_TONEAREST, "the rounding mode changed");
    fuzz::check(r.subject == entries.subject && r.teacher == entries.teacher && r.format == format,
                "the header or the number format is not the entries'");
    fuzz::check(r.classes.size() == entries.classes.size(), "a class slot too many or missing");

    // Class by class up to the first that stops.
    std::vector<ClassJudgement> judged;
    std::size_t stopped = entries.classes.size();  // the index of the class that stops
    for (std::size_t i = 0; i < entries.classes.size() && stopped == entries.classes.size(); ++i) {
        judged.push_back(judgeClass(entries.classes[i].counts, format));
        if (judged.back().stop)
            stopped = i;
    }
    const bool allFinished = stopped == entries.classes.size();
    for (std::size_t i = 0; i < entries.classes.size(); ++i) {
        const std::size_t writes = i < stopped ? kOwnWriteCount
            : i == stopped                     ? judged[i].writes
                                               : 0;
        checkClass(r.classes[i], entries.classes[i],
                   i < judged.size() ? judged[i] : ClassJudgement {}, writes, allFinished, format,
                   where(static_cast<int>(i) + 1));
    }

    std::optional<OverallJudgement> overall;
    if (allFinished && entries.classes.size() >= 2)
        overall = judgeOverall(r);
    checkOverall(r, overall, allFinished);
    if (!allFinished)
        checkStop(r, judged[stopped].stop, static_cast<int>(stopped) + 1, std::nullopt);
    else if (overall && overall->stop)
        checkStop(r, overall->stop, overall->classNumber, report::kFigures[overall->written]);
    else
        checkStop(r, std::nullopt, 0, std::nullopt);

    checkShown(r);
    return 0;
}

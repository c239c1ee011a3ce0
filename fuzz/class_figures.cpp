// Five arbitrary texts for one class: the writes come in their order, every
// computed figure is a readable number carrying the number it shows, copies
// carry none, and the only errors are the four a report knows, each after
// exactly the writes that precede it.

#include "input.h"
#include "report/arith.h"
#include "report/errors.h"
#include "report/figures.h"
#include "report/numbers.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

enum Stage { kCount, kSuccess, kFailing, kQuality, kGraded4And5 };

const char* const kStageNames[] = {"count", "success", "failing", "quality", "4-and-5"};

// Which error a class must stop with, judged from the texts alone: T1 and T5
// are read before any arithmetic, T2 and T3 only after the success rate.
void checkError(const std::string* t, const report::NumberFormat& format, const std::string& error,
                bool conversion, std::size_t writes)
{
    const auto reads = [&format](const std::string& text) {
        return fuzz::readNumber(text, format).has_value();
    };
    const auto expectConversion = [&](const std::string& text, std::size_t before) {
        fuzz::check(conversion && error == fuzz::conversionMessage(text) && writes == before,
                    "'" + text + "' should have failed after " + std::to_string(before) +
                        " writes, got '" + error + "' after " + std::to_string(writes));
    };
    if (!reads(t[0]))
        return expectConversion(t[0], 1);
    if (!reads(t[4]))
        return expectConversion(t[4], 1);
    if (!error.empty() && !conversion && writes == 1)
        return;  // the success rate's arithmetic
    if (!reads(t[1]))
        return expectConversion(t[1], 3);
    if (!reads(t[2]))
        return expectConversion(t[2], 3);
    fuzz::check(!conversion, "'" + error + "' although all four texts read");
    fuzz::check(error.empty() || writes == 3,
                "'" + error + "' came after " + std::to_string(writes) + " writes");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    report::setArithmeticMode();
    return 0;
}

// Input: the separator, then T1 to T5 one per line.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    const auto format = fuzz::takeFormat(rest);
    if (!format)
        return 0;

    std::string t[5];
    fuzz::takeClassTexts(rest, t);

    std::vector<Stage> order;
    report::FigureValue shown[5];
    const auto stageOf = [](report::Figure figure) {
        switch (figure) {
        case report::Figure::Count:
            return kCount;
        case report::Figure::Success:
            return kSuccess;
        case report::Figure::Failing:
            return kFailing;
        case report::Figure::Quality:
            return kQuality;
        case report::Figure::Graded4And5:
            return kGraded4And5;
        case report::Figure::Graded3:
            break;
        }
        fuzz::check(false, "the graded-3 value was written");
        return kCount;
    };
    const auto field = [&t](report::Count which) {
        fuzz::check(which != report::Count::Graded3, "T4 was read");
        return t[static_cast<int>(which)];
    };
    const auto write = [&](report::Figure figure, const report::FigureValue& value) {
        const Stage stage = stageOf(figure);
        order.push_back(stage);
        shown[stage] = value;
    };

    std::string error;
    bool conversion = false;
    try {
        report::classFigures(field, write, *format);
    } catch (const report::ConversionError& e) {
        error = e.message();
        conversion = true;
    } catch (const report::DivisionByZeroError& e) {
        error = e.message();
    } catch (const report::InvalidOperationError& e) {
        error = e.message();
    } catch (const report::OverflowError& e) {
        error = e.message();
    }
    // Any other exception escapes and ends the run as a crash.
    report::setArithmeticMode();

    for (std::size_t i = 0; i < order.size(); ++i)
        fuzz::check(order[i] == static_cast<Stage>(i),
                    "write " + std::to_string(i + 1) + " went to the " + kStageNames[order[i]] +
                        " value");
    if (error.empty())
        fuzz::check(order.size() == 5, "no error, yet not all five figures were written");
    checkError(t, *format, error, conversion, order.size());

    const auto written = [&order](Stage stage) {
        return order.size() > static_cast<std::size_t>(stage);
    };
    for (const auto& [stage, typed] : {std::pair {kCount, &t[0]}, std::pair {kFailing, &t[4]}}) {
        if (written(stage))
            fuzz::check(shown[stage] == report::FigureValue {*typed, std::nullopt},
                        std::string("the ") + kStageNames[stage] +
                            " value is not its text as typed, without a number");
    }
    for (const Stage stage : {kSuccess, kQuality, kGraded4And5}) {
        if (!written(stage))
            continue;
        const std::string what = std::string("the ") + kStageNames[stage] + " value";
        fuzz::check(shown[stage].number.has_value(), what + " carries no number");
        const report::Extended number = *shown[stage].number;
        fuzz::check(std::isfinite(number), what + " carries a number not finite");
        if (stage != kGraded4And5)
            fuzz::check(number == std::nearbyint(number), what + " is a rate not rounded");
        fuzz::checkWrittenNumber(shown[stage].text, number, *format, what);
    }
    return 0;
}

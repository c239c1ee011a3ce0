// Five arbitrary texts for one class: the writes come in their order, every
// computed figure is a readable number, and the only errors are the four a
// report knows, each after exactly the writes that precede it.

#include "input.h"
#include "report/arith.h"
#include "report/errors.h"
#include "report/figures.h"
#include "report/numbers.h"

#include <string>
#include <vector>

namespace {

enum Stage { kCount, kSuccess, kFailing, kQuality, kGraded4And5 };

const char* const kStageNames[] = {"count", "success", "failing", "quality", "4-and-5"};

bool reads(const std::string& text)
{
    try {
        report::parseNumber(text);
        return true;
    } catch (const report::ConversionError&) {
        return false;
    }
}

// Which error a class must stop with, judged from the texts alone: T1 and T5
// are read before any arithmetic, T2 and T3 only after the success rate.
void checkError(const std::string* t, const std::string& error, bool conversion, std::size_t writes)
{
    const auto expectConversion = [&](const std::string& text, std::size_t before) {
        fuzz::check(conversion && error == fuzz::conversionMessage(text).c_str() &&
                        writes == before,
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
    std::string separator;
    if (!fuzz::useSeparatorFrom(rest, separator))
        return 0;

    std::string t[5];
    fuzz::takeClassTexts(rest, t);

    std::vector<Stage> order;
    std::string shown[5];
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
    const auto field = [&t](report::Field which) {
        fuzz::check(which != report::Field::Graded3, "T4 was read");
        return t[static_cast<int>(which)];
    };
    const auto write = [&](report::Figure figure, const std::string& text) {
        const Stage stage = stageOf(figure);
        order.push_back(stage);
        shown[stage] = text;
    };

    std::string error;
    bool conversion = false;
    try {
        report::classFigures(field, write);
    } catch (const report::ConversionError& e) {
        error = e.what();
        conversion = true;
    } catch (const report::DivisionByZeroError& e) {
        error = e.what();
    } catch (const report::InvalidOperationError& e) {
        error = e.what();
    } catch (const report::OverflowError& e) {
        error = e.what();
    }
    // Any other exception escapes and ends the run as a crash.
    report::setArithmeticMode();

    for (std::size_t i = 0; i < order.size(); ++i)
        fuzz::check(order[i] == static_cast<Stage>(i),
                    "write " + std::to_string(i + 1) + " went to the " + kStageNames[order[i]] +
                        " value");
    if (error.empty())
        fuzz::check(order.size() == 5, "no error, yet not all five figures were written");
    checkError(t, error, conversion, order.size());

    if (!order.empty())
        fuzz::check(shown[kCount] == t[0], "the count value is not T1 as typed");
    if (order.size() > kFailing)
        fuzz::check(shown[kFailing] == t[4], "the failing value is not T5 as typed");
    for (const Stage stage : {kSuccess, kQuality, kGraded4And5}) {
        if (order.size() > static_cast<std::size_t>(stage))
            fuzz::check(fuzz::looksLikeANumber(shown[stage], separator) &&
                            (!fuzz::writtenNumbersReadBack(separator) || reads(shown[stage])),
                        std::string("the ") + kStageNames[stage] + " value shows '" + shown[stage] +
                            "'");
    }
    return 0;
}

#pragma once

#include "extended.h"

#include <cstdint>
#include <functional>
#include <string>

namespace report {

// A field's text, taken afresh on every call; a label's caption, written whole.
using TextSource = std::function<std::string()>;
using TextSink = std::function<void(const std::string&)>;

// A rounded rate k written as the integer itself.
std::string rateText(std::int64_t k);

// (v1 - v5) / v1 * 100, parsing T1, T5, T1.
std::string successRate(const TextSource& pupils, const TextSource& failing);
// (v2 + v3) * 100 / v1, parsing T2, T3, T1.
std::string qualityRate(const TextSource& pupils, const TextSource& graded5,
                        const TextSource& graded4);
// v2 + v3, unrounded.
std::string graded4And5(const TextSource& graded5, const TextSource& graded4);

// sum / classes, rounded like a class rate.
std::string meanRate(Extended sum, int classes);

struct ClassFields {
    TextSource pupils;
    TextSource graded5;
    TextSource graded4;
    TextSource failing;
};

struct ClassLabels {
    TextSink count;
    TextSink success;
    TextSink failing;
    TextSink quality;
    TextSink graded4And5;
};

// The five writes in order, each as soon as its text is known, so that an
// error leaves the earlier ones on screen.
void classFigures(const ClassFields& fields, const ClassLabels& labels);

}  // namespace report

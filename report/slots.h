#pragma once

#include <array>

// Numbering rules by which the windows find a slot's controls: slot i is
// 1..14, class count n is 1..14, class index k is 0..13.
namespace report {

constexpr int kSlotCount = 14;
constexpr int kClassCount = 14;

// Data-entry window: ComboBox<list>, Button<button>, Label<firstCaption> and
// Edit<firstField> onwards, five of each.
struct EntrySlot {
    int list;
    int button;
    int firstCaption;
    int firstField;
};

constexpr EntrySlot entrySlot(int i) { return {i, i + 1, 5 * i - 4, 5 * i - 4}; }

// "Назад" and "Далее" of class count n.
struct NavigationPair {
    int back;
    int next;
};

constexpr NavigationPair navigationPair(int n)
{
    return n == 1 ? NavigationPair {1, 16} : NavigationPair {2 * n + 13, 2 * n + 14};
}

// The hidden data-entry label that holds class k's name.
constexpr int classNameLabel(int k) { return 72 + k; }

// Results window: the thirteen labels of slot i.
struct ResultSlot {
    int name;
    int countCaption;
    int count;
    int successCaption;
    int success;
    int failingCaption;
    int failing;
    int qualityCaption;
    int quality;
    int graded4And5Caption;
    int graded4And5;
    int graded3Caption;
    int graded3;
};

constexpr ResultSlot resultSlot(int i)
{
    const int b = 11 * i - 10;
    return {b,     b + 1, b + 2, b + 3,  b + 4,       b + 5,      b + 6,
            b + 7, b + 8, b + 9, b + 10, 158 + 2 * i, 159 + 2 * i};
}

// Results window: the overall block.
struct OverallBlock {
    int heading = 159;
    int countCaption = 188;
    int count = 189;
    int graded4And5Caption = 190;
    int graded4And5 = 191;
    int graded3Caption = 192;
    int graded3 = 193;
    int failingCaption = 194;
    int failing = 195;
    int successCaption = 196;
    int success = 197;
    int qualityCaption = 198;
    int quality = 199;
};

constexpr OverallBlock kOverall {};

// All thirteen labels of a slot's block, and of the overall block.
constexpr std::array<int, 13> labelsOf(const ResultSlot& s)
{
    return {s.name,    s.countCaption,       s.count,       s.successCaption,
            s.success, s.failingCaption,     s.failing,     s.qualityCaption,
            s.quality, s.graded4And5Caption, s.graded4And5, s.graded3Caption,
            s.graded3};
}

constexpr std::array<int, 13> labelsOf(const OverallBlock& b)
{
    return {b.heading,     b.countCaption,   b.count,   b.graded4And5Caption,
            b.graded4And5, b.graded3Caption, b.graded3, b.failingCaption,
            b.failing,     b.successCaption, b.success, b.qualityCaption,
            b.quality};
}

}  // namespace report

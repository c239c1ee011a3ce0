#pragma once

// The counts of a class and everything said about each of them, said once:
// the class slots, the screen reader, the messages, the entries file, a
// teacher's own table, the counts check and both measures take it from here.

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>

namespace report {

// A class's counts. A count added here goes into kCounts and gets its row in
// kCountTable below; what the row says (typed or not, its weights) decides
// where it appears, and the checks below name a row that is missing.
enum class Count { Pupils, Graded5, Graded4, Graded3, Failing, NotGraded, Exempt };
inline constexpr Count kCounts[] = {Count::Pupils,  Count::Graded5, Count::Graded4,
                                    Count::Graded3, Count::Failing, Count::NotGraded,
                                    Count::Exempt};
inline constexpr std::size_t kCountsPerClass = std::size(kCounts);

// Each listed once, in the order of its value: the lists index arrays.
template <class Enum, std::size_t N>
constexpr bool inValueOrder(const Enum (&values)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (static_cast<std::size_t>(values[i]) != i)
            return false;
    return true;
}
static_assert(inValueOrder(kCounts));

// A table of one row per value, in the order of the values: a row is found
// by its value.
template <class Row, std::size_t N, class Enum, std::size_t M>
constexpr bool rowsInOrder(const Row (&table)[N], const Enum (&values)[M], Enum Row::*key)
{
    if (N != M)
        return false;
    for (std::size_t i = 0; i < N; ++i)
        if (table[i].*key != values[i])
            return false;
    return true;
}

// Room for the headings by which a teacher's table may name one count, and
// for the words of them.
inline constexpr std::size_t kMostOtherHeadings = 10;
inline constexpr std::size_t kMostHeadingWords = 10;

// Texts are UTF-8.
struct CountDescription {
    Count count;
    // Its caption over its field in a class slot, as designed (spellings
    // included; a slot may read otherwise, see the data-entry window); none
    // for a count the slot has no field for.
    const char* caption;
    // How a screen reader names its field after the slot, and a message the
    // field: "учащихся на 5".
    const char* words;
    // Its column's heading in the entries file, and the other headings a
    // teacher's own table may give that column.
    const char* fileHeading;
    std::array<const char*, kMostOtherHeadings> otherHeadings;
    // The words by which a heading names it in any order and form, each the
    // start of the words it stands for («учащ»: «учащихся», «учащиеся»), one
    // of three letters or fewer a whole word («отл», «осв»); "не" joins the
    // word after it («не аттест.» is «неаттест»). The headings above are
    // examples of them.
    std::array<const char*, kMostHeadingWords> headingWords;
    // Its words name it only where a heading names no other count: «Учащихся»
    // is the pupils, «Учащихся на 5» the graded 5.
    bool broadWords;
    // The mark a heading names it by («5», «Оценка 5», «Кол-во «5»»); none for
    // a count that is no one mark.
    std::optional<unsigned> mark;
    // The teacher types it into the class slot.
    bool typed;
    // What an empty text, and a file written before the count was kept,
    // mean; none for a count every class must be given.
    std::optional<std::uint64_t> absentMeans;
    // The count whose pupils it is some of: the grades and the failing share
    // out the pupils among them, the pupils not graded are some of the
    // failing. None for the pupils and for pupils kept apart from them.
    std::optional<Count> within;
    // What one of its own pupils (those in no count within it) weighs in the
    // average grade and in the degree of learning (СОУ); none where they are
    // left out of that measure's base.
    std::optional<unsigned> averageWeight;
    std::optional<unsigned> degreeWeight;
};

// clang-format off
inline constexpr CountDescription kCountTable[] = {
    {Count::Pupils, "Количество человек в классе:", "количество человек в классе",
     "Количество человек в классе",
     {"Всего", "Учащихся", "Всего учащихся", "Кол-во", "Количество", "Количество учащихся",
      "Кол-во учащихся", "Число учащихся"},
     {"учащ", "учени", "обучающ", "человек", "чел", "школьник", "колич", "кол", "числ", "всего"},
     true, std::nullopt,
     true, std::nullopt, std::nullopt, std::nullopt, std::nullopt},
    {Count::Graded5, "Учащихся на 5:", "учащихся на 5", "Учащихся на 5",
     {"5", "На 5", "Отлично", "Отл"},
     {"отличн", "отл", "пятер"},
     false, 5,
     true, std::nullopt, Count::Pupils, 5, 100},
    // Small letter first, as designed.
    {Count::Graded4, "учащихся на 4:", "учащихся на 4", "Учащихся на 4",
     {"4", "На 4", "Хорошо", "Хор"},
     {"хорошо", "хор", "четверк", "четверок"},
     false, 4,
     true, std::nullopt, Count::Pupils, 4, 64},
    {Count::Graded3, "Учащихся на 3:", "учащихся на 3", "Учащихся на 3",
     {"3", "На 3", "Удовлетворительно", "Удовл"},
     {"удовл", "уд", "троечн", "тройк", "троек"},
     false, 3,
     true, std::nullopt, Count::Pupils, 3, 36},
    // Counted as graded 2, but for the pupils not graded among them.
    {Count::Failing, "Неуспевающих:", "неуспевающих", "Неуспевающих",
     {"2", "Н/у", "На 2", "Учащихся на 2", "Неуспевающие", "Неудовлетворительно", "Неуд"},
     {"неусп", "н/у", "неуд", "двоечн", "двойк", "двоек"},
     false, 2,
     true, std::nullopt, Count::Pupils, 2, 16},
    // As the e-journals count them: among the failing, so that the rates
    // stay as they are; in the degree of learning with a weight of 7, out of
    // the average grade, which is over the pupils who have a mark.
    {Count::NotGraded, nullptr, "не аттестовано", "Не аттестовано",
     {"Н/а", "Не аттест.", "Не аттестованы"},
     {"неатт", "н/а"},
     false, std::nullopt,
     false, 0, Count::Failing, std::nullopt, 7},
    // Not among the pupils at all: kept and shown, in no figure or measure.
    {Count::Exempt, nullptr, "освобождено", "Освобождено",
     {"Осв.", "Освобождены"},
     {"освоб", "осв"},
     false, std::nullopt,
     false, 0, std::nullopt, std::nullopt, std::nullopt},
};
// clang-format on

constexpr const CountDescription& describe(Count count)
{
    return kCountTable[static_cast<std::size_t>(count)];
}

// A count's pupils are part of the class's pupils, directly or through the
// count they are some of.
constexpr bool amongPupils(Count count)
{
    for (std::optional<Count> at = describe(count).within; at; at = describe(*at).within)
        if (*at == Count::Pupils)
            return true;
    return false;
}

namespace detail {

// The counts that are typed, or not, in the order of the table.
template <bool Typed>
constexpr auto countsTyped()
{
    constexpr std::size_t n = [] {
        std::size_t count = 0;
        for (const CountDescription& d : kCountTable)
            count += d.typed == Typed ? 1 : 0;
        return count;
    }();
    std::array<Count, n> counts {};
    std::size_t at = 0;
    for (const CountDescription& d : kCountTable)
        if (d.typed == Typed)
            counts[at++] = d.count;
    return counts;
}

}  // namespace detail

// The counts a class slot has a field for, in the order of its fields.
inline constexpr auto kTypedCounts = detail::countsTyped<true>();
// Those it has none for: a file, a table or the slot's context menu brings
// them.
inline constexpr auto kUntypedCounts = detail::countsTyped<false>();

namespace check {

// A slot's fields are the first counts, so that a field's place is its count.
constexpr bool typedCountsFirst()
{
    for (std::size_t i = 0; i < kTypedCounts.size(); ++i)
        if (kTypedCounts[i] != kCounts[i])
            return false;
    return true;
}

constexpr bool everyCountNamed()
{
    for (const CountDescription& d : kCountTable) {
        if (!d.words || !d.fileHeading || (d.caption != nullptr) != d.typed)
            return false;
        // A count no slot has a field for can only be one a class may lack.
        if (!d.typed && !d.absentMeans)
            return false;
        // A teacher's heading can name it.
        if (!d.headingWords.front())
            return false;
    }
    return true;
}

// Every chain of "within" ends at the pupils, which are within nothing, and
// only pupils among them weigh in a measure.
constexpr bool sharesEndAtThePupils()
{
    if (describe(Count::Pupils).within)
        return false;
    for (const CountDescription& d : kCountTable) {
        std::size_t steps = 0;
        for (std::optional<Count> at = d.within; at; at = describe(*at).within)
            if (++steps > kCountsPerClass)
                return false;
        if (d.within && !amongPupils(d.count))
            return false;
        if ((d.averageWeight || d.degreeWeight) && !amongPupils(d.count))
            return false;
    }
    return true;
}

static_assert(rowsInOrder(kCountTable, kCounts, &CountDescription::count),
              "one row of kCountTable per count, in the order of Count");
static_assert(typedCountsFirst(), "the counts typed in a slot come first, in its order");
static_assert(everyCountNamed(), "every count has its words and headings, a slot's its caption");
static_assert(sharesEndAtThePupils(), "a count's pupils are among the class's pupils or apart");

}  // namespace check

// One value for each count of a class: its texts as typed, its numbers.
template <class T>
struct PerCount {
    std::array<T, kCountsPerClass> values {};

    constexpr T& operator[](Count count) { return values[static_cast<std::size_t>(count)]; }
    constexpr const T& operator[](Count count) const
    {
        return values[static_cast<std::size_t>(count)];
    }
    constexpr auto begin() { return values.begin(); }
    constexpr auto end() { return values.end(); }
    constexpr auto begin() const { return values.begin(); }
    constexpr auto end() const { return values.end(); }

    friend bool operator==(const PerCount&, const PerCount&) = default;
};

}  // namespace report

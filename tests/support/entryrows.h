#pragma once

#include "entries/entries.h"
#include "report/counttable.h"

#include <QString>

#include <initializer_list>
#include <utility>

namespace testing_support {

// A class's entry by count, not by place: class k (-1 for none) and the
// texts of the counts named; every other count's text empty.
inline entries::ClassEntry
classEntry(int k, std::initializer_list<std::pair<report::Count, QString>> texts)
{
    entries::ClassEntry entry;
    entry.classIndex = k;
    for (const auto& [count, text] : texts)
        entry.counts[count] = text;
    return entry;
}

// The class of the hand-worked measures: 25 pupils, 5, 10 and 6 graded 5, 4
// and 3, 4 failing of whom 2 not graded, and 1 exempt beside them: СОУ
// (500 + 640 + 216 + 32 + 14) / 25 = 56,08, so 56; average (25 + 40 + 18 +
// 4) / 23 = 3,78.
inline entries::ClassEntry notGradedClass(int k)
{
    using report::Count;
    return classEntry(k,
                      {{Count::Pupils, "25"},
                       {Count::Graded5, "5"},
                       {Count::Graded4, "10"},
                       {Count::Graded3, "6"},
                       {Count::Failing, "4"},
                       {Count::NotGraded, "2"},
                       {Count::Exempt, "1"}});
}

}  // namespace testing_support

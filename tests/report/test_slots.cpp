#include "report/slots.h"

#include <gtest/gtest.h>

namespace {

TEST(SlotsTest, EntryWindowNumbering)
{
    EXPECT_EQ(report::entrySlot(1).list, 1);
    EXPECT_EQ(report::entrySlot(1).button, 2);
    EXPECT_EQ(report::entrySlot(1).firstField, 1);
    EXPECT_EQ(report::entrySlot(14).button, 15);
    EXPECT_EQ(report::entrySlot(14).firstCaption, 66);
    EXPECT_EQ(report::entrySlot(14).firstField, 66);
    EXPECT_EQ(report::classNameLabel(0), 72);
    EXPECT_EQ(report::classNameLabel(13), 85);
}

TEST(SlotsTest, NavigationPairs)
{
    const std::tuple<int, int, int> pairs[] = {{1, 1, 16},  {2, 17, 18},  {3, 19, 20},
                                               {8, 29, 30}, {12, 37, 38}, {14, 41, 42}};
    for (const auto& [n, back, next] : pairs) {
        EXPECT_EQ(report::navigationPair(n).back, back) << n;
        EXPECT_EQ(report::navigationPair(n).next, next) << n;
    }
}

TEST(SlotsTest, ResultWindowNumbering)
{
    const auto first = report::resultSlot(1);
    EXPECT_EQ(first.name, 1);
    EXPECT_EQ(first.count, 3);
    EXPECT_EQ(first.success, 5);
    EXPECT_EQ(first.failing, 7);
    EXPECT_EQ(first.quality, 9);
    EXPECT_EQ(first.graded4And5, 11);
    EXPECT_EQ(first.graded3Caption, 160);
    EXPECT_EQ(first.graded3, 161);
    const auto last = report::resultSlot(14);
    EXPECT_EQ(last.name, 144);
    EXPECT_EQ(last.graded4And5, 154);
    EXPECT_EQ(last.graded3, 187);
    EXPECT_EQ(report::resultSlot(3).count, 25);
    EXPECT_EQ(report::resultSlot(3).graded3, 165);
}

}  // namespace

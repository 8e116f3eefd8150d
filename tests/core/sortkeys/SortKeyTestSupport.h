#pragma once

#include <gtest/gtest.h>

// Which of two records a comparator must put first, or that it holds them
// equivalent.
enum class First
{
    A,
    B,
    Neither
};

// Checks the comparator both ways round, so a row also shows that the order is
// not claimed in both directions.
template <class Compare, class Record>
void ExpectFirst(Compare compare, const Record* a, const Record* b, First first)
{
    EXPECT_EQ(compare(a, b), first == First::A);
    EXPECT_EQ(compare(b, a), first == First::B);
}

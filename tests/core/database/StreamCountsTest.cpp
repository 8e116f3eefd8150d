/*
 * Checks that a count read from a stream is not believed until the stream bears it out.
 * CountedInts builds bytes whose claimed count and real number of items can differ, and the cases
 * load them from a sized and from a sequential stream. A sequential stream cannot tell how much is
 * left, so there the limit kMaxUnsizedCount stands in for the size check.
 */
#include "core/database/StreamCounts.h"
#include "support/EntryStreams.h"
#include "support/SequentialDevice.h"

#include <gtest/gtest.h>

namespace stream_counts_test
{
// Claim and content are set apart on purpose: a count of 4 with 3 present gives a list that is one
// item short.
QByteArray CountedInts(int32_t count, int present)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    PrepareGameStream(out);
    out << count;
    for (int i = 0; i < present; ++i)
        out << int32_t(100 + i);
    return bytes;
}

struct CountCase
{
    const char* name;
    int32_t count;
    int present;
    bool sequential;
    bool read;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.name; }

class StreamCountsTest : public ::testing::TestWithParam<CountCase>
{
};

// Whatever a count claims, a list is read only when all of its items are
// there, and a refused list leaves the list that was held untouched.
using StreamCounts = StreamCountsTest;

TEST_P(StreamCounts, ListIsReadWholeOrNotAtAll)
{
    const CountCase& c = GetParam();
    const QByteArray bytes = CountedInts(c.count, c.present);
    // Starts with two values that no case writes, so a partly read or emptied list cannot pass for
    // an untouched one.
    QList<int32_t> list{7, 8};
    auto load = [&list](QDataStream& in) { return ReadCountedList(in, list); };
    const bool read = c.sequential ? LoadSequential(bytes, load) : LoadEntry(bytes, load);
    EXPECT_EQ(read, c.read);
    if (c.read)
        EXPECT_EQ(list.size(), c.count);
    else
        EXPECT_EQ(list, (QList<int32_t>{7, 8}));
}

// A count at the limit passes the limit check and fails only when the items run out; one more is
// refused for the count itself. The huge count asks for 8589934588 bytes, more than 32 bits can
// hold.
INSTANTIATE_TEST_SUITE_P(
    StreamCounts, StreamCounts,
    ::testing::Values(CountCase{"ExactCount", 3, 3, false, true},
                      CountCase{"ExactCountUnsized", 3, 3, true, true},
                      CountCase{"EmptyList", 0, 0, true, true}, CountCase{"ShortList", 4, 3, false, false},
                      CountCase{"ShortListUnsized", 4, 3, true, false},
                      CountCase{"NegativeCount", -1, 3, false, false},
                      CountCase{"NegativeCountUnsized", -1, 3, true, false},
                      CountCase{"LargestCountUnsized", kMaxUnsizedCount, 3, true, false},
                      CountCase{"CountAboveTheBoundUnsized", kMaxUnsizedCount + 1, 3, true, false},
                      CountCase{"HugeCount", 0x7fffffff, 3, false, false},
                      CountCase{"HugeCountUnsized", 0x7fffffff, 3, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(StreamCounts, CountsAboveTheBoundOfAnUnsizedStreamMarkItDamaged)
{
    int32_t count = -5;
    // The lambda gives false only if ReadCount refuses and the stream is also marked corrupt. The
    // count must come back as 0, not as the -5 it began with.
    EXPECT_FALSE(LoadSequential(CountedInts(kMaxUnsizedCount + 1, 0), [&count](QDataStream& in)
                                { return ReadCount(in, 4, count) || in.status() != QDataStream::ReadCorruptData; }));
    EXPECT_EQ(count, 0);
    EXPECT_TRUE(LoadSequential(CountedInts(kMaxUnsizedCount, 0),
                               [&count](QDataStream& in) { return ReadCount(in, 4, count); }));
    EXPECT_EQ(count, kMaxUnsizedCount);
}
} // namespace stream_counts_test

#include "core/sim/SameBytes.h"

#include <array>
#include <cstdint>

#include <gtest/gtest.h>

namespace
{
// A record of whole words as the engine compares them (a line's push, both
// sides' pushes, a list of men's ratings): equal to itself, and told apart
// from a copy with any one of its words changed, the words of its last
// eight and four bytes included.
template <size_t Words> void ExpectEveryWordSeen()
{
    std::array<int32_t, Words> a = {};
    for (size_t i = 0; i < Words; ++i)
        a[i] = static_cast<int32_t>(3 * i + 1);
    ASSERT_TRUE(SameBytes(a, a)) << Words << " words";
    for (size_t i = 0; i < Words; ++i)
    {
        std::array<int32_t, Words> b = a;
        b[i] = -b[i];
        EXPECT_FALSE(SameBytes(a, b)) << "word " << i << " of " << Words;
        EXPECT_FALSE(SameBytes(b, a)) << "word " << i << " of " << Words;
    }
}

TEST(SameBytes, SeesEveryWordOfBlocksAndTheirTails)
{
    ExpectEveryWordSeen<1>();  // four bytes
    ExpectEveryWordSeen<2>();  // eight
    ExpectEveryWordSeen<3>();  // eight and four: a line's push
    ExpectEveryWordSeen<4>();  // one block
    ExpectEveryWordSeen<6>();  // a block and eight: both sides' pushes
    ExpectEveryWordSeen<7>();  // a block, eight and four
    ExpectEveryWordSeen<12>(); // three blocks
}
} // namespace

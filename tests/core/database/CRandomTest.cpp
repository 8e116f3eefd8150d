#include "core/database/CRandom.h"

#include <gtest/gtest.h>

#include <random>

namespace
{
// A word scaled to [0, 1] with the product taken in extended precision.
double ExtendedReal(uint32_t word)
{
    return static_cast<double>(static_cast<long double>(word) * static_cast<long double>(CRandom::kUnit));
}
} // namespace

TEST(CRandom, SingleSeedMatchesReferenceGenerator)
{
    // The standard library's mt19937 uses the same single-seed initialisation.
    CRandom r;
    for (uint32_t seed : {5489u, 1u, 4357u, 0xdeadbeefu})
    {
        r.InitGenrand(seed);
        std::mt19937 reference(seed);
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(r.NextInt32(), reference()) << "seed " << seed << " draw " << i;
    }
}

TEST(CRandom, TenThousandthDrawOfDefaultSeed)
{
    CRandom r;
    r.InitGenrand(5489u);
    uint32_t v = 0;
    for (int i = 0; i < 10000; ++i)
        v = r.NextInt32();
    EXPECT_EQ(v, 4123659995u);
}

TEST(CRandom, KeyArrayMatchesPublishedVectors)
{
    // The reference output of the array initialisation with key {0x123, 0x234, 0x345, 0x456}.
    const uint32_t key[] = {0x123, 0x234, 0x345, 0x456};
    const uint32_t expected[] = {1067595299u, 955945823u,  477289528u, 4107218783u, 4228976476u,
                                 3344332714u, 3355579695u, 227628506u, 810200273u,  2591290167u};
    CRandom r;
    r.InitByArray(key, 4);
    for (uint32_t e : expected)
        EXPECT_EQ(r.NextInt32(), e);
}

TEST(CRandom, RealDrawReachesBothEnds)
{
    CRandom r;
    r.ScriptWords({0u, 4294967295u, 0u, 4294967295u, 2147483648u});
    EXPECT_EQ(r.NextReal(), 0.0);
    EXPECT_EQ(r.NextReal(), 1.0);
    EXPECT_EQ(r.NextRealUpTo(7.5), 0.0);
    EXPECT_EQ(r.NextRealUpTo(7.5), 7.5);
    const double mid = r.NextReal();
    EXPECT_GT(mid, 0.5);
    EXPECT_LT(mid, 0.5000001);
}

TEST(CRandom, UpToZeroIsAlwaysZero)
{
    CRandom r;
    r.InitGenrand(42);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(r.NextRealUpTo(0.0), 0.0);
}

TEST(CRandom, ScriptedDrawsComeFirstAndAreCounted)
{
    CRandom r;
    r.InitGenrand(5489u);
    r.ResetDrawCount();
    r.ScriptReals({0.25, 0.75});
    r.ScriptWords({17u});
    EXPECT_EQ(r.ScriptedLeft(), 3);
    EXPECT_DOUBLE_EQ(r.NextReal(), 0.25);
    EXPECT_DOUBLE_EQ(r.NextRealUpTo(4.0), 3.0);
    EXPECT_EQ(r.NextInt32(), 17u);
    EXPECT_EQ(r.ScriptedLeft(), 0);
    EXPECT_EQ(r.DrawCount(), 3u);
    // The generator goes on from its own state once the script is used up.
    EXPECT_EQ(r.NextInt32(), 3499211612u);
    EXPECT_EQ(r.DrawCount(), 4u);
}

// The count goes on from a reset or a reseed made halfway through the
// state, across the refills after it, and a copy counts on from where the
// generator stood.
TEST(CRandom, DrawsAreCountedFromAResetOrReseedHalfwayThroughTheState)
{
    CRandom r;
    r.InitGenrand(11u);
    for (int i = 0; i < 100; ++i)
        r.NextReal();
    EXPECT_EQ(r.DrawCount(), 100u);
    r.ResetDrawCount();
    EXPECT_EQ(r.DrawCount(), 0u);
    for (int i = 0; i < 600; ++i)
        r.NextInt32();
    EXPECT_EQ(r.DrawCount(), 600u);
    r.InitGenrand(12u);
    EXPECT_EQ(r.DrawCount(), 600u);
    std::mt19937 reference(12u);
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(r.NextInt32(), reference()) << "draw " << i;
    EXPECT_EQ(r.DrawCount(), 605u);
    CRandom copy = r;
    copy.NextReal();
    EXPECT_EQ(copy.DrawCount(), 606u);
    EXPECT_EQ(r.DrawCount(), 605u);
}

TEST(CRandom, GlobalGeneratorIsSeededUnpredictably)
{
    // Two programs must not play the same world: the seeded generator does not
    // start where the default seed would.
    std::mt19937 reference(5489u);
    CRandom copy = g_Random;
    int same = 0;
    for (int i = 0; i < 8; ++i)
        same += copy.NextInt32() == reference() ? 1 : 0;
    EXPECT_LT(same, 8);
}

// Every kind of draw, mixed, across several refills of the state and with
// scripted values dropped in between, gives the reference sequence: the real
// draws are the reference words scaled in extended precision, a script takes
// no word of the generator, and every draw is counted once.
TEST(CRandom, MixedDrawsFollowTheReferenceAcrossRefills)
{
    CRandom r;
    r.InitGenrand(2014u);
    r.ResetDrawCount();
    std::mt19937 reference(2014u);
    uint64_t draws = 0;
    for (int i = 0; i < 5000; ++i)
    {
        if (i % 623 == 5)
        {
            r.ScriptReals({0.125});
            r.ScriptWords({99u});
            ASSERT_EQ(r.NextReal(), 0.125) << "draw " << i;
            ASSERT_EQ(r.NextInt32(), 99u) << "draw " << i;
            draws += 2;
        }
        switch (i % 3)
        {
        case 0:
            ASSERT_EQ(r.NextInt32(), reference()) << "draw " << i;
            break;
        case 1:
            ASSERT_EQ(r.NextReal(), ExtendedReal(reference())) << "draw " << i;
            break;
        default:
            ASSERT_EQ(r.NextRealUpTo(3.5), ExtendedReal(reference()) * 3.5) << "draw " << i;
            break;
        }
        ++draws;
        ASSERT_EQ(r.DrawCount(), draws) << "draw " << i;
    }
}

// A script cleared before it is used up, a reseed while values are queued and
// a copy of the generator taken halfway through its state all go on with the
// reference sequence, word for word and real for real.
TEST(CRandom, ClearedScriptsReseedsAndCopiesKeepTheReferenceSequence)
{
    CRandom r;
    r.InitGenrand(7u);
    std::mt19937 reference(7u);
    for (int i = 0; i < 700; ++i)
        ASSERT_EQ(r.NextReal(), ExtendedReal(reference())) << "draw " << i;
    r.ScriptReals({0.5, 0.25});
    EXPECT_EQ(r.NextReal(), 0.5);
    r.ClearScript();
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(r.NextInt32(), reference()) << "after the cleared script, draw " << i;

    CRandom copy = r;
    std::mt19937 copied = reference;
    for (int i = 0; i < 1300; ++i)
    {
        ASSERT_EQ(r.NextReal(), ExtendedReal(reference())) << "draw " << i;
        ASSERT_EQ(copy.NextInt32(), copied()) << "the copy's draw " << i;
    }

    r.ScriptWords({3u});
    r.InitGenrand(11u);
    EXPECT_EQ(r.NextInt32(), 3u) << "the script outlives a reseed";
    std::mt19937 reseeded(11u);
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(r.NextReal(), ExtendedReal(reseeded())) << "after the reseed, draw " << i;
}

// Every real a refill hands out, over many refills, is its word scaled in
// extended precision: the words at the top of the range as much as those at
// the bottom. And a word scaled on its own (as a scripted word is) rounds
// the same, for words spread over the whole range and those at both ends.
TEST(CRandom, RealsOfEveryRefillAreTheirWordsScaledInExtendedPrecision)
{
    CRandom reals;
    reals.InitGenrand(99u);
    CRandom words = reals;
    int high = 0;
    for (int i = 0; i < 2000 * 624; ++i)
    {
        const uint32_t word = words.NextInt32();
        high += word >= 0x80000000u;
        ASSERT_EQ(reals.NextReal(), ExtendedReal(word)) << "draw " << i << ", word " << word;
    }
    EXPECT_GT(high, 600000);

    std::vector<uint32_t> spread;
    for (uint32_t w = 0; w < 4096; ++w)
        spread.insert(spread.end(), {w, CRandom::kLargestWord - w, 0x80000000u + w, 0x7fffffffu - w});
    for (uint64_t w = 12345; w <= CRandom::kLargestWord; w += 65521)
        spread.push_back(static_cast<uint32_t>(w));
    for (uint32_t w : spread)
        ASSERT_EQ(CRandom::WordToReal(w), ExtendedReal(w)) << "word " << w;
}

#include "core/database/FreedMemory.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <latch>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

// A day's games on a thread a core and the saves' threads beside them, all
// allocating at once: they share the game's few pools instead of making one
// each. The limit holds only when it is set at the start, before a thread
// allocates (the tests' program sets it as the game's does). More threads
// than any day plays on, so that a pool the allocator would make for one of
// them shows whatever earlier cases left behind.
TEST(FreedMemory, ThreadsAllocatingAtOnceShareTheLimitedPools)
{
#if defined(__GLIBC__)
    const int before = CountMemoryPools();
    ASSERT_GT(before, 0);
    constexpr int kThreads = 48;
    std::vector<void*> blocks(kThreads, nullptr);
    std::latch allocated(kThreads + 1);
    std::latch counted(1);
    std::vector<std::thread> threads;
    for (int i = 0; i < kThreads; ++i)
        threads.emplace_back(
            [&, i]
            {
                blocks[static_cast<size_t>(i)] = std::malloc(200 + static_cast<size_t>(i));
                allocated.count_down();
                counted.wait();
            });
    allocated.arrive_and_wait();
    const int during = CountMemoryPools();
    counted.count_down();
    for (std::thread& thread : threads)
        thread.join();
    for (void* block : blocks)
        std::free(block);
    EXPECT_LE(during, std::max(before, kMemoryPools));
#else
    GTEST_SKIP() << "the allocator does not tell its pools";
#endif
}

// A save's buffer freed, then the next save's of the same size: the second
// still gets pages of its own instead of a hole in the shared pools, and they
// leave with it (the tests' program fixes the size as the game's does). The
// buffer is larger than all the free room the pools hold, which could serve
// it otherwise, and smaller than the most the allocator would ever raise the
// size to by itself.
TEST(FreedMemory, LargeBuffersKeepPagesOfTheirOwnAfterOneWasFreed)
{
#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
    constexpr size_t kMegabyte = 1u << 20;
    const size_t kBuffer = std::max<size_t>(4, mallinfo2().fordblks / kMegabyte + 2) * kMegabyte;
    if (kBuffer > 30 * kMegabyte)
        GTEST_SKIP() << "the pools hold " << mallinfo2().fordblks << " free bytes";
    const double before = mallinfo2().hblkhd;
    for (int save = 0; save < 2; ++save)
    {
        char* buffer = static_cast<char*>(std::malloc(kBuffer));
        ASSERT_NE(buffer, nullptr);
        std::memset(buffer, save + 1, kBuffer);
        EXPECT_GE(mallinfo2().hblkhd - before, static_cast<double>(kBuffer)) << "save " << save;
        std::free(buffer);
        EXPECT_LT(mallinfo2().hblkhd - before, static_cast<double>(kBuffer)) << "save " << save;
    }
    // What the game holds counts such a buffer too.
    const double held = HeapBytesInUse();
    void* buffer = std::malloc(kBuffer);
    EXPECT_GE(HeapBytesInUse() - held, static_cast<double>(kBuffer));
    std::free(buffer);
#else
    GTEST_SKIP() << "the allocator does not tell its mapped blocks";
#endif
}

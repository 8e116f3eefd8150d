#include "core/database/FreedMemory.h"

#include <algorithm>
#include <cstdlib>
#include <latch>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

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

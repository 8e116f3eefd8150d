#include "core/database/RecordPool.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <set>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace
{
// The size of a player's record, about: the pool's main customer.
constexpr std::size_t kRecordBytes = 1072;

std::vector<void*> TakeBlocks(RecordPool& pool, std::size_t count)
{
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < count; ++i)
        blocks.push_back(pool.Take());
    return blocks;
}
} // namespace

// A record of a kilobyte and a bit takes its own size, not the general
// allocator's next size up: sixty-one of them share a run of 64 kB, each in a
// block of its own that nothing else overlaps.
TEST(RecordPool, CutsBlocksOfTheRecordsOwnSizeThatDoNotOverlap)
{
    RecordPool pool(kRecordBytes);
    EXPECT_EQ(pool.BlockBytes(), kRecordBytes);
    EXPECT_EQ(pool.BlocksPerRun(), 61u);
    std::vector<void*> blocks = TakeBlocks(pool, 3 * pool.BlocksPerRun() + 1);
    EXPECT_EQ(pool.RunsHeld(), 4u);
    EXPECT_EQ(pool.BlocksInUse(), blocks.size());

    for (std::size_t i = 0; i < blocks.size(); ++i)
    {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[i]) % alignof(std::max_align_t), 0u);
        std::memset(blocks[i], static_cast<int>(i & 0xff), kRecordBytes);
    }
    std::vector<std::uintptr_t> starts;
    for (void* b : blocks)
        starts.push_back(reinterpret_cast<std::uintptr_t>(b));
    std::sort(starts.begin(), starts.end());
    for (std::size_t i = 1; i < starts.size(); ++i)
        EXPECT_GE(starts[i] - starts[i - 1], kRecordBytes);
    // Every block still holds what was written into it.
    for (std::size_t i = 0; i < blocks.size(); ++i)
    {
        const auto* bytes = static_cast<const unsigned char*>(blocks[i]);
        EXPECT_TRUE(std::all_of(bytes, bytes + kRecordBytes,
                                [i](unsigned char c) { return c == static_cast<unsigned char>(i & 0xff); }))
            << "block " << i;
    }
    for (void* b : blocks)
        pool.Give(b);
}

// The blocks records gave back are taken again before the pool asks the
// system for another run: a career that retires a player and signs a prospect
// season after season keeps the runs it has.
TEST(RecordPool, TakesGivenBackBlocksBeforeCuttingAnotherRun)
{
    RecordPool pool(kRecordBytes);
    std::vector<void*> blocks = TakeBlocks(pool, 2 * pool.BlocksPerRun());
    ASSERT_EQ(pool.RunsHeld(), 2u);
    const std::set<void*> given = {blocks[3], blocks[40], blocks[70], blocks[100]};
    for (void* b : given)
        pool.Give(b);
    std::set<void*> again;
    for (std::size_t i = 0; i < given.size(); ++i)
        again.insert(pool.Take());
    EXPECT_EQ(again, given);
    EXPECT_EQ(pool.RunsHeld(), 2u);
    for (void* b : blocks)
        pool.Give(b);
}

// Closing a game gives every record back: the emptied runs go back to the
// system but one, which the next game starts from.
TEST(RecordPool, HandsEmptiedRunsBackButOne)
{
    RecordPool pool(kRecordBytes);
    const std::size_t heldBefore = RecordPool::BytesOfAllPools();
    std::vector<void*> blocks = TakeBlocks(pool, 5 * pool.BlocksPerRun());
    ASSERT_EQ(pool.RunsHeld(), 5u);
    EXPECT_EQ(RecordPool::BytesOfAllPools(), heldBefore + 5 * RecordPool::kRunBytes);
    // Every other block first: no run is empty yet.
    for (std::size_t i = 0; i < blocks.size(); i += 2)
        pool.Give(blocks[i]);
    EXPECT_EQ(pool.RunsHeld(), 5u);
    for (std::size_t i = 1; i < blocks.size(); i += 2)
        pool.Give(blocks[i]);
    EXPECT_EQ(pool.BlocksInUse(), 0u);
    EXPECT_EQ(pool.RunsHeld(), 1u);
    // What the pools hold from the system, as the memory figures count it.
    EXPECT_GE(RecordPool::BytesOfAllPools(), RecordPool::kRunBytes);
    // The kept run serves the next records.
    std::vector<void*> next = TakeBlocks(pool, pool.BlocksPerRun());
    EXPECT_EQ(pool.RunsHeld(), 1u);
    for (void* b : next)
        pool.Give(b);
    pool.Give(nullptr);
    EXPECT_EQ(pool.BlocksInUse(), 0u);
}

// A load reads records on several threads, the day's games give records back
// on theirs: no block is handed to two holders and the counts add up.
TEST(RecordPool, ThreadsTakeAndGiveAtOnce)
{
    RecordPool pool(144);
    constexpr int kThreads = 8;
    constexpr int kRounds = 2000;
    std::vector<std::vector<void*>> kept(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back(
            [&pool, &kept, t]
            {
                std::vector<void*> mine;
                for (int i = 0; i < kRounds; ++i)
                {
                    void* b = pool.Take();
                    std::memset(b, t, 144);
                    mine.push_back(b);
                    // Gives back every third block at once, the rest at the end.
                    if (i % 3 == 2)
                    {
                        pool.Give(mine.back());
                        mine.pop_back();
                    }
                }
                // What the thread wrote is still there: no other thread was
                // handed its blocks.
                for (void* b : mine)
                    if (static_cast<unsigned char*>(b)[143] != t)
                        ADD_FAILURE() << "a block was handed out twice";
                kept[static_cast<size_t>(t)] = std::move(mine);
            });
    for (std::thread& th : threads)
        th.join();
    std::set<void*> all;
    std::size_t count = 0;
    for (const auto& mine : kept)
    {
        count += mine.size();
        all.insert(mine.begin(), mine.end());
    }
    EXPECT_EQ(all.size(), count);
    EXPECT_EQ(pool.BlocksInUse(), count);
    for (const auto& mine : kept)
        for (void* b : mine)
            pool.Give(b);
    EXPECT_EQ(pool.BlocksInUse(), 0u);
    EXPECT_EQ(pool.RunsHeld(), 1u);
}

namespace
{
struct PooledKind : PooledRecord<PooledKind>
{
    char bytes[200] = {};
};
struct LargerKind : PooledKind
{
    char more[100] = {};
};
} // namespace

// A pooled kind's records come from its pool; a kind derived from it, of
// another size, gets the general allocator's blocks. Under the memory
// checkers every record gets the general allocator's.
TEST(RecordPool, PooledKindsTakeTheirPoolsBlocks)
{
    RecordPool& pool = PooledKind::Pool();
    const std::size_t before = pool.BlocksInUse();
    auto record = std::make_unique<PooledKind>();
    auto larger = std::make_unique<LargerKind>();
    record->bytes[199] = 1;
    larger->more[99] = 1;
    EXPECT_EQ(pool.BlocksInUse(), before + (RecordPoolDetail::kUsesGeneralAllocator ? 0u : 1u));
    record.reset();
    larger.reset();
    EXPECT_EQ(pool.BlocksInUse(), before);
}

#include "core/sim/DayGameWorkers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

// The threads that play the day's games: the game thread plays its share
// beside the helpers, so a pool of n threads is the game thread and n - 1
// helpers, and a batch is played by no more threads than that.
namespace
{
// Holds every game of the batch at the opening faceoff until `wanted`
// threads have one under way, and counts the threads that played.
struct Faceoff
{
    explicit Faceoff(int wanted) : wanted(wanted) {}

    void Play()
    {
        std::unique_lock lock(mutex);
        threads.insert(std::this_thread::get_id());
        ++underWay;
        opened.notify_all();
        // A generous wait: with too few threads the batch would never start.
        allUnderWay = opened.wait_for(lock, std::chrono::seconds(20), [this] { return underWay >= wanted; });
    }

    const int wanted;
    std::mutex mutex;
    std::condition_variable opened;
    std::set<std::thread::id> threads;
    int underWay = 0;
    bool allUnderWay = true;
};
} // namespace

TEST(DayGameWorkers, TheGameThreadPlaysBesideItsHelpers)
{
    for (const int threads : {2, 3, 4})
    {
        DayGameWorkers workers(threads);
        EXPECT_EQ(workers.Threads(), threads);
        Faceoff faceoff(threads);
        std::vector<int> heard;
        workers.Run(
            threads, [&](int) { faceoff.Play(); }, [&](int n) { heard.push_back(n); });
        EXPECT_TRUE(faceoff.allUnderWay) << threads << " threads";
        EXPECT_EQ(faceoff.threads.size(), static_cast<size_t>(threads)) << threads << " threads";
        EXPECT_EQ(faceoff.threads.count(std::this_thread::get_id()), 1u) << threads << " threads";
        std::vector<int> rising;
        for (int n = 1; n <= threads; ++n)
            rising.push_back(n);
        EXPECT_EQ(heard, rising) << threads << " threads";
    }
}

TEST(DayGameWorkers, ABatchLargerThanThePoolIsPlayedWhole)
{
    DayGameWorkers workers(3);
    std::mutex mutex;
    std::multiset<int> played;
    std::set<std::thread::id> threads;
    int heard = 0;
    workers.Run(
        40,
        [&](int i)
        {
            std::lock_guard lock(mutex);
            played.insert(i);
            threads.insert(std::this_thread::get_id());
        },
        [&](int n) { EXPECT_EQ(n, ++heard); });
    EXPECT_EQ(heard, 40);
    ASSERT_EQ(played.size(), 40u);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(played.count(i), 1u) << "game " << i;
    EXPECT_LE(threads.size(), 3u);
}

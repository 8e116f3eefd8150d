#include "core/sim/DayGameWorkers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

// The threads that play the day's games: the game thread plays its share
// beside the helpers, so a pool of n threads is the game thread and n - 1
// helpers, and a batch is played by no more threads than that. The game
// thread hears of the games in schedule order, a game only once it and every
// game before it have ended, so that it can book them while later ones are
// still under way, and a rule of the books can wait for the rest.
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

// Game 0 holds the opening faceoff until game 2 has ended, game 1 until the
// game thread has heard of two games (or a while has passed): game 2's end
// must not be heard of before game 1's.
TEST(DayGameWorkers, GamesAreHeardOfInScheduleOrderOnly)
{
    DayGameWorkers workers(3);
    std::mutex mutex;
    std::condition_variable changed;
    bool done[3] = {};
    int heard = 0;
    std::vector<std::vector<bool>> doneWhenHeard;
    workers.Run(
        3,
        [&](int i)
        {
            std::unique_lock lock(mutex);
            if (i == 0)
                changed.wait_for(lock, std::chrono::seconds(20), [&] { return done[2]; });
            else if (i == 1)
                changed.wait_for(lock, std::chrono::milliseconds(300), [&] { return heard >= 2; });
            done[i] = true;
            changed.notify_all();
        },
        [&](int n)
        {
            std::lock_guard lock(mutex);
            doneWhenHeard.emplace_back(done, done + n);
            heard = n;
            changed.notify_all();
        });
    ASSERT_EQ(doneWhenHeard.size(), 3u);
    for (size_t n = 0; n < doneWhenHeard.size(); ++n)
        EXPECT_EQ(doneWhenHeard[n], std::vector<bool>(n + 1, true)) << "heard of " << n + 1;
}

// The books of the first game wait for the rest before they go on.
TEST(DayGameWorkers, TheBooksCanAwaitTheRestOfTheBatch)
{
    DayGameWorkers workers(3);
    std::mutex mutex;
    std::condition_variable changed;
    bool booksStarted = false;
    int run = 0;
    int runAfterAwait = -1;
    workers.Run(
        6,
        [&](int i)
        {
            std::unique_lock lock(mutex);
            if (i > 0)
                changed.wait_for(lock, std::chrono::seconds(20), [&] { return booksStarted; });
            ++run;
        },
        [&](int n)
        {
            if (n != 1)
                return;
            {
                std::lock_guard lock(mutex);
                booksStarted = true;
                changed.notify_all();
            }
            workers.AwaitAll();
            std::lock_guard lock(mutex);
            runAfterAwait = run;
        });
    EXPECT_EQ(runAfterAwait, 6);
}

// The threads a save hands its files to: each job of a save on a thread of
// its own, the same thread for the same job at every save, and a process
// made by fork from one that saved makes threads of its own.
#include "core/store/SaveLaneThreads.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <functional>
#include <set>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace
{
// Runs `count` jobs at once and returns the thread each ran on. Every job
// waits until all have begun, so none can run after another on its thread.
std::vector<std::thread::id> RunTogether(SaveLaneThreads& threads, int count)
{
    std::vector<std::thread::id> ranOn(static_cast<size_t>(count));
    std::atomic<int> begun{0};
    std::vector<std::function<void()>> jobs;
    for (int i = 0; i < count; ++i)
        jobs.emplace_back(
            [&ranOn, &begun, count, i]
            {
                ranOn[static_cast<size_t>(i)] = std::this_thread::get_id();
                ++begun;
                while (begun.load() < count)
                    std::this_thread::yield();
            });
    threads.Start(std::move(jobs));
    threads.Wait();
    return ranOn;
}
} // namespace

TEST(SaveLaneThreads, EachJobRunsOnAThreadOfItsOwnAndOnTheSameOneAtTheNextSave)
{
    SaveLaneThreads threads;
    const std::vector<std::thread::id> first = RunTogether(threads, 6);
    EXPECT_EQ(std::set<std::thread::id>(first.begin(), first.end()).size(), first.size());
    EXPECT_EQ(std::count(first.begin(), first.end(), std::this_thread::get_id()), 0);
    // A save with fewer files, then one with more: the threads made stay.
    const std::vector<std::thread::id> fewer = RunTogether(threads, 3);
    const std::vector<std::thread::id> more = RunTogether(threads, 8);
    for (size_t i = 0; i < fewer.size(); ++i)
        EXPECT_EQ(fewer[i], first[i]) << i;
    for (size_t i = 0; i < first.size(); ++i)
        EXPECT_EQ(more[i], first[i]) << i;
    EXPECT_EQ(std::set<std::thread::id>(more.begin(), more.end()).size(), more.size());
}

TEST(SaveLaneThreads, AProcessForkedAfterASaveMakesItsOwnThreads)
{
    // The threads of the process that saved do not come with a fork: the
    // child's save would wait for ever on jobs nobody runs.
    RunTogether(SaveLaneThreads::Shared(), 4);
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0)
    {
        ::alarm(20);
        const std::vector<std::thread::id> ranOn = RunTogether(SaveLaneThreads::Shared(), 4);
        ::_exit(std::set<std::thread::id>(ranOn.begin(), ranOn.end()).size() == 4 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status)) << "the child's save never ended";
    EXPECT_EQ(WIFEXITED(status) ? WEXITSTATUS(status) : -1, 0);
}

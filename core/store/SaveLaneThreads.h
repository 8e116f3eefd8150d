#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The threads that make a save's files beside the game's thread. They are
// made once and wait between saves: a save hands each of its jobs to a
// thread of its own and the game's thread makes its own files meanwhile.
// Ten threads made for every save would hold the game's thread a millisecond
// and more before it could begin its own files.
class SaveLaneThreads
{
public:
    SaveLaneThreads() = default;
    ~SaveLaneThreads();
    SaveLaneThreads(const SaveLaneThreads&) = delete;
    SaveLaneThreads& operator=(const SaveLaneThreads&) = delete;

    // The threads of the game's saves.
    static SaveLaneThreads& Shared();

    // Runs each job on a thread of its own, job i always on the same thread;
    // returns at once. The jobs of the last Start must have been waited for.
    void Start(std::vector<std::function<void()>> jobs);
    // Returns once every job of the last Start has run.
    void Wait();

private:
    void Loop(size_t index);
    // In a process made by fork from one whose saves had made their threads.
    void ForgetThreadsAfterFork();

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Done;
    std::vector<std::thread> m_vThreads;
    std::vector<std::function<void()>> m_vJobs;
    unsigned long long m_iBatch = 0;
    size_t m_iRunning = 0;
    bool m_bStop = false;
};

#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The threads that play a batch of the day's games at once. The game thread
// hands a batch over, plays its share of it and books the games that have
// ended, in order, while the rest are still under way; the helpers only play,
// they never reach the interface.
class DayGameWorkers
{
public:
    // threads counts the game thread: it keeps threads - 1 helpers.
    explicit DayGameWorkers(int threads);
    ~DayGameWorkers();
    DayGameWorkers(const DayGameWorkers&) = delete;
    DayGameWorkers& operator=(const DayGameWorkers&) = delete;

    int Threads() const { return static_cast<int>(m_vThreads.size()) + 1; }
    // Runs play(i) once for every i below count, on the calling thread and the
    // helpers, and returns once all have run. On the calling thread, ended(n)
    // hears that the first n of them have all run, each n once and in rising
    // order, maybe while later ones still run.
    void Run(int count, const std::function<void(int)>& play, const std::function<void(int)>& ended);
    // From within ended: returns once every one of the batch has run.
    void AwaitAll();

private:
    void Work();
    // Under the lock: index has run. True when the caller should hear of it.
    bool MarkEnded(int index);

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Ended;
    std::vector<std::thread> m_vThreads;
    const std::function<void(int)>* m_pPlay = nullptr;
    std::vector<char> m_vEnded;
    int m_iCount = 0;
    int m_iNext = 0;
    // The first m_iEnded have all run; m_iRun have run in all.
    int m_iEnded = 0;
    int m_iRun = 0;
    bool m_bStop = false;
};

#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// The threads that play a batch of the day's games at once. The game thread
// hands a batch over, plays its share of it and waits for the rest, hearing of
// every game that ends; the helpers only play, they never reach the interface.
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
    // hears that n of them have run, each n once and in rising order.
    void Run(int count, const std::function<void(int)>& play, const std::function<void(int)>& ended);

private:
    void Work();

    std::mutex m_Mutex;
    std::condition_variable m_Wake;
    std::condition_variable m_Ended;
    std::vector<std::thread> m_vThreads;
    const std::function<void(int)>* m_pPlay = nullptr;
    int m_iCount = 0;
    int m_iNext = 0;
    int m_iEnded = 0;
    bool m_bStop = false;
};

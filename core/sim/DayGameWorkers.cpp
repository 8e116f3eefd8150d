#include "core/sim/DayGameWorkers.h"

#include <algorithm>

DayGameWorkers::DayGameWorkers(int threads)
{
    const int helpers = std::max(0, threads - 1);
    m_vThreads.reserve(static_cast<size_t>(helpers));
    for (int i = 0; i < helpers; ++i)
        m_vThreads.emplace_back([this] { Work(); });
}

DayGameWorkers::~DayGameWorkers()
{
    {
        std::lock_guard lock(m_Mutex);
        m_bStop = true;
    }
    m_Wake.notify_all();
    for (std::thread& thread : m_vThreads)
        thread.join();
}

void DayGameWorkers::Run(int count, const std::function<void(int)>& play,
                         const std::function<void(int)>& ended)
{
    if (count <= 0)
        return;
    std::unique_lock lock(m_Mutex);
    m_pPlay = &play;
    m_iCount = count;
    m_iNext = 0;
    m_iEnded = 0;
    // The game thread takes the first game at once, so a helper is woken only
    // for each game beyond it: on a small day the others sleep on.
    const int wake = std::min(count - 1, static_cast<int>(m_vThreads.size()));
    for (int i = 0; i < wake; ++i)
        m_Wake.notify_one();
    int heard = 0;
    auto hear = [&]
    {
        const int now = m_iEnded;
        lock.unlock();
        while (heard < now)
            ended(++heard);
        lock.lock();
    };
    while (m_iNext < m_iCount)
    {
        const int index = m_iNext++;
        lock.unlock();
        play(index);
        lock.lock();
        ++m_iEnded;
        hear();
    }
    while (heard < count)
    {
        m_Ended.wait(lock, [&] { return m_iEnded > heard; });
        hear();
    }
    m_pPlay = nullptr;
}

void DayGameWorkers::Work()
{
    std::unique_lock lock(m_Mutex);
    for (;;)
    {
        m_Wake.wait(lock, [&] { return m_bStop || (m_pPlay && m_iNext < m_iCount); });
        if (m_bStop)
            return;
        const int index = m_iNext++;
        const std::function<void(int)>& play = *m_pPlay;
        lock.unlock();
        play(index);
        lock.lock();
        ++m_iEnded;
        m_Ended.notify_one();
    }
}

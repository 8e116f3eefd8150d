#include "core/sim/DayGameWorkers.h"

DayGameWorkers::DayGameWorkers(int threads)
{
    m_vThreads.reserve(static_cast<size_t>(threads));
    for (int i = 0; i < threads; ++i)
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
    m_Wake.notify_all();
    int heard = 0;
    while (heard < count)
    {
        m_Ended.wait(lock, [&] { return m_iEnded > heard; });
        const int now = m_iEnded;
        lock.unlock();
        while (heard < now)
            ended(++heard);
        lock.lock();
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

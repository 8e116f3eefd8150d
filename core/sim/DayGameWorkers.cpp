/*
 * Spreads a batch of numbered jobs over the calling thread and a set of sleeping helpers, and
 * reports finished ones to the caller in index order. Run publishes the batch under the mutex,
 * then switches between reporting and playing a job itself, while the helpers in Work draw indexes
 * from the same counter. MarkEnded turns endings in any order into a growing unbroken prefix,
 * which is what Run waits for. The lock is let go around the callbacks, so they overlap while the
 * counters stay guarded.
 */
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

bool DayGameWorkers::MarkEnded(int index)
{
    m_vEnded[static_cast<size_t>(index)] = 1;
    ++m_iRun;
    const int before = m_iEnded;
    // Only an unbroken run from 0 counts: with games 0 and 2 ended the prefix stays at 1, and when
    // game 1 ends it jumps to 3.
    while (m_iEnded < m_iCount && m_vEnded[static_cast<size_t>(m_iEnded)])
        ++m_iEnded;
    return m_iEnded > before || m_iRun == m_iCount;
}

void DayGameWorkers::Run(int count, const std::function<void(int)>& play,
                         const std::function<void(int)>& ended)
{
    if (count <= 0)
        return;
    std::unique_lock lock(m_Mutex);
    m_pPlay = &play;
    m_vEnded.assign(static_cast<size_t>(count), 0);
    m_iCount = count;
    m_iNext = 0;
    m_iEnded = 0;
    m_iRun = 0;
    // The game thread takes the first game at once, so a helper is woken only
    // for each game beyond it: on a small day the others sleep on.
    const int wake = std::min(count - 1, static_cast<int>(m_vThreads.size()));
    for (int i = 0; i < wake; ++i)
        m_Wake.notify_one();
    // The books come first: they are the part of the day nobody else can do.
    int heard = 0;
    while (heard < count)
    {
        if (m_iEnded > heard)
        {
            const int now = m_iEnded;
            lock.unlock();
            while (heard < now)
                ended(++heard);
            lock.lock();
        }
        else if (m_iNext < m_iCount)
        {
            const int index = m_iNext++;
            lock.unlock();
            play(index);
            lock.lock();
            MarkEnded(index);
        }
        else
            m_Ended.wait(lock, [&] { return m_iEnded > heard; });
    }
    m_pPlay = nullptr;
}

void DayGameWorkers::AwaitAll()
{
    std::unique_lock lock(m_Mutex);
    while (m_pPlay && m_iNext < m_iCount)
    {
        const int index = m_iNext++;
        lock.unlock();
        (*m_pPlay)(index);
        lock.lock();
        MarkEnded(index);
    }
    m_Ended.wait(lock, [&] { return m_iRun == m_iCount; });
}

void DayGameWorkers::Work()
{
    std::unique_lock lock(m_Mutex);
    for (;;)
    {
        // A helper can wake to find the others have already drawn every index, so the condition is
        // tested again and it sleeps on.
        m_Wake.wait(lock, [&] { return m_bStop || (m_pPlay && m_iNext < m_iCount); });
        if (m_bStop)
            return;
        const int index = m_iNext++;
        const std::function<void(int)>& play = *m_pPlay;
        lock.unlock();
        play(index);
        lock.lock();
        if (MarkEnded(index))
            m_Ended.notify_one();
    }
}

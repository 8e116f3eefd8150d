#include "core/store/SaveLaneThreads.h"

#include <new>
#include <pthread.h>

SaveLaneThreads::~SaveLaneThreads()
{
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        m_bStop = true;
    }
    m_Wake.notify_all();
    for (std::thread& thread : m_vThreads)
        thread.join();
}

SaveLaneThreads& SaveLaneThreads::Shared()
{
    static SaveLaneThreads threads;
    static const bool forkHandled =
        pthread_atfork(nullptr, nullptr, [] { Shared().ForgetThreadsAfterFork(); }) == 0;
    (void)forkHandled;
    return threads;
}

void SaveLaneThreads::ForgetThreadsAfterFork()
{
    // Only the thread that forked lives on in the new process. The others'
    // handles are let go without a join or a destructor (they name no thread
    // here, and a handle destroyed unjoined ends the program), and nothing is
    // allocated on the way, since the child of a process with threads may
    // not; the next save makes its threads anew, and the locks start afresh,
    // as one may have been taken.
    new (&m_Mutex) std::mutex;
    new (&m_Wake) std::condition_variable;
    new (&m_Done) std::condition_variable;
    new (&m_vThreads) std::vector<std::thread>;
    new (&m_vJobs) std::vector<std::function<void()>>;
    m_iRunning = 0;
    m_bStop = false;
}

void SaveLaneThreads::Start(std::vector<std::function<void()>> jobs)
{
    Wait();
    {
        const std::lock_guard<std::mutex> lock(m_Mutex);
        m_vJobs = std::move(jobs);
        m_iRunning = m_vJobs.size();
        ++m_iBatch;
        while (m_vThreads.size() < m_vJobs.size())
        {
            const size_t index = m_vThreads.size();
            m_vThreads.emplace_back([this, index] { Loop(index); });
        }
    }
    m_Wake.notify_all();
}

void SaveLaneThreads::Wait()
{
    std::unique_lock<std::mutex> lock(m_Mutex);
    m_Done.wait(lock, [this] { return m_iRunning == 0; });
}

void SaveLaneThreads::Loop(size_t index)
{
    // A thread made during a save takes part in it.
    unsigned long long seen = 0;
    for (;;)
    {
        std::function<void()> job;
        {
            std::unique_lock<std::mutex> lock(m_Mutex);
            m_Wake.wait(lock, [&] { return m_bStop || (m_iBatch != seen && index < m_vJobs.size()); });
            if (m_bStop)
                return;
            seen = m_iBatch;
            job = std::move(m_vJobs[index]);
        }
        job();
        {
            const std::lock_guard<std::mutex> lock(m_Mutex);
            if (--m_iRunning == 0)
                m_Done.notify_all();
        }
    }
}

/*
 * Limits page refreshes with two timers, one for the frame and a slower one for the tables. Take
 * collects the requests in two flags that outlive the steps it passes over.
 */
#include "app/SimPagePace.h"

SimPagePace::SimPagePace(Clock clock) : m_Clock(std::move(clock))
{
    m_Timer.start();
}

qint64 SimPagePace::Now() const
{
    return m_Clock ? m_Clock() : m_Timer.elapsed();
}

bool SimPagePace::Passed(qint64 since, qint64 now, qint64 interval)
{
    // A clock that went back counts as time passed.
    return since < 0 || now < since || now - since >= interval;
}

SimPagePace::Step SimPagePace::Take(bool standings, bool start)
{
    m_bStandings = m_bStandings || standings;
    m_bStart = m_bStart || start;
    const qint64 now = Now();
    if (!Passed(m_iFrameMs, now, kFrameMs))
        return {};
    m_iFrameMs = now;
    Step step{true, false, false};
    // With tables drawn at 0 ms, a request at 40 ms refreshes the page without them; its flag
    // stays set until a step at 200 ms or later.
    if ((m_bStandings || m_bStart) && Passed(m_iTablesMs, now, kTablesMs))
    {
        m_iTablesMs = now;
        step.standings = m_bStandings;
        step.start = m_bStart;
        m_bStandings = m_bStart = false;
    }
    return step;
}

void SimPagePace::Restart()
{
    m_iFrameMs = m_iTablesMs = -1;
    m_bStandings = m_bStart = false;
}

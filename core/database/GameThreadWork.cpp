/*
 * Routes work and waits through two per-thread pointers that scoped guards set and put back, so
 * guards can nest. With them null, DoOnGameThread runs its work at once and AwaitTheDaysGames does
 * nothing.
 */
#include "core/database/GameThreadWork.h"

namespace
{
constinit thread_local GameThreadWork* t_pKeptWork = nullptr;
constinit thread_local const std::function<void()>* t_pAwaitGames = nullptr;
} // namespace

void DoOnGameThread(std::function<void()> work)
{
    if (t_pKeptWork)
        t_pKeptWork->push_back(std::move(work));
    else
        work();
}

bool KeepsGameThreadWork()
{
    return t_pKeptWork != nullptr;
}

KeepGameThreadWork::KeepGameThreadWork(GameThreadWork& into) : m_pBefore(t_pKeptWork)
{
    t_pKeptWork = &into;
}

KeepGameThreadWork::~KeepGameThreadWork()
{
    t_pKeptWork = m_pBefore;
}

void AwaitTheDaysGames()
{
    if (t_pAwaitGames)
        (*t_pAwaitGames)();
}

DaysGamesUnderWay::DaysGamesUnderWay(const std::function<void()>& await) : m_pBefore(t_pAwaitGames)
{
    // Keeps the address, not a copy: `await` must outlive the guard.
    t_pAwaitGames = &await;
}

DaysGamesUnderWay::~DaysGamesUnderWay()
{
    t_pAwaitGames = m_pBefore;
}

#include "core/database/GameThreadWork.h"

namespace
{
constinit thread_local GameThreadWork* t_pKeptWork = nullptr;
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

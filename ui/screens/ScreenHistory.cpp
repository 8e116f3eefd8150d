/*
 * Holds one pointer to the history in use, through which the free functions pass their calls; with
 * none set, recording and resetting do nothing and both step questions answer false.
 */
#include "ui/screens/ScreenHistory.h"

namespace
{
ScreenHistory* g_pHistoryInUse = nullptr;
}

ScreenHistory* ScreenHistory::InUse()
{
    return g_pHistoryInUse;
}

ScreenHistory* ScreenHistory::Use(ScreenHistory* history)
{
    // The earlier history is returned so that the caller can put it back.
    ScreenHistory* before = g_pHistoryInUse;
    g_pHistoryInUse = history;
    return before;
}

void PushHistoryEntry(int screenType, const QList<QVariant>& values)
{
    if (ScreenHistory* history = ScreenHistory::InUse())
        history->Record(screenType, values);
}

void ResetHistory()
{
    if (ScreenHistory* history = ScreenHistory::InUse())
        history->Reset();
}

bool CanStepBack()
{
    const ScreenHistory* history = ScreenHistory::InUse();
    return history && history->CanGoBack();
}

bool CanStepForward()
{
    const ScreenHistory* history = ScreenHistory::InUse();
    return history && history->CanGoForward();
}

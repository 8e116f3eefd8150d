/*
 * Keeps the trail of screens behind the back and next steps, in a list that is either empty or
 * exactly kCapacity long. A step has two parts: BeginHistoryBack or BeginHistoryNext moves the
 * position and raises a flag, then PushHistoryEntry, called for the screen being left, acts on the
 * flag and clears it. UndoHistoryStep can reverse the move only while that flag still stands.
 */
#include "core/database/HistoryEntry.h"

#include "core/database/GlobalState.h"

#include <algorithm>

std::vector<HistoryEntry> g_History;

HistoryEntry::HistoryEntry()
{
    Clear();
}

void HistoryEntry::Clear()
{
    m_Values.fill(QVariant(-1));
}

void HistoryEntry::SetValues(const QList<QVariant>& values)
{
    // Surplus values are dropped; a shorter list leaves the remaining slots as they were.
    const int n = std::min<int>(values.size(), kValueCount);
    for (int i = 0; i < n; ++i)
        m_Values[i] = values.at(i);
}

QVariant HistoryEntry::GetValue(int i) const
{
    if (i < 0 || i >= kValueCount)
        return QVariant(-1);
    return m_Values[i];
}

int HistoryEntry::GetIntValue(int i, int fallback) const
{
    bool ok = false;
    const int value = GetValue(i).toInt(&ok);
    // An index out of range reads as -1, which converts, so `fallback` serves only for values that
    // are no number.
    return ok ? value : fallback;
}

namespace HistoryEntryLocal
{
void Store(int place, int screenType, const QList<QVariant>& values)
{
    g_History[place].m_iScreenType = screenType;
    g_History[place].SetValues(values);
}

// The oldest entry falls out; entry 9 is free for the newest.
void DropOldest()
{
    for (int i = 1; i < HistoryEntry::kCapacity; ++i)
        g_History[i - 1] = g_History[i];
}
} // namespace HistoryEntryLocal

void PushHistoryEntry(int screenType, const QList<QVariant>& values)
{
    using namespace HistoryEntryLocal;
    // Screens left while no game is open (the history is empty) record nothing.
    if (g_History.size() != static_cast<size_t>(HistoryEntry::kCapacity))
    {
        g_bHistorySuppress = g_bHistoryBack = false;
        return;
    }
    if (g_bHistorySuppress)
    {
        g_bHistorySuppress = false;
        g_bHistoryBack = false;
        return;
    }
    const int last = HistoryEntry::kCapacity - 1;
    if (!g_bHistoryBack)
    {
        // A new screen after going back cuts the forward trail: at position 2 of 5, entries 3 to 9
        // are cleared, the count drops to 2, and the store at 2 makes both 3.
        if (g_iHistoryCurrent < g_iHistoryCount)
        {
            for (int i = g_iHistoryCurrent + 1; i <= last; ++i)
            {
                g_History[i].m_iScreenType = -1;
                g_History[i].Clear();
            }
            g_iHistoryCount = g_iHistoryCurrent;
        }
        if (g_iHistoryCount < HistoryEntry::kCapacity)
        {
            Store(g_iHistoryCurrent, screenType, values);
            ++g_iHistoryCurrent;
            ++g_iHistoryCount;
        }
        else
        {
            DropOldest();
            Store(last, screenType, values);
            g_iHistoryCurrent = g_iHistoryCount = HistoryEntry::kCapacity;
        }
    }
    else if (g_iHistoryCurrent + 1 == g_iHistoryCount)
    {
        // The first step back from the newest end also stores the screen being left, so that next
        // can return to it: from 3 of 3 the position is now 2, entry 3 is filled and the count
        // becomes 4.
        if (g_iHistoryCount < HistoryEntry::kCapacity)
        {
            Store(g_iHistoryCount, screenType, values);
            ++g_iHistoryCount;
        }
        else
        {
            DropOldest();
            Store(last, screenType, values);
            // The entries moved down one place, so the position follows its own entry.
            --g_iHistoryCurrent;
        }
    }
    g_bHistoryBack = false;
}

void ResetHistory()
{
    g_History.assign(HistoryEntry::kCapacity, HistoryEntry());
    g_iHistoryCurrent = 0;
    g_iHistoryCount = 0;
    g_bHistoryBack = false;
    g_bHistorySuppress = false;
}

bool BeginHistoryBack()
{
    if (g_History.empty() || g_iHistoryCurrent <= 0)
        return false;
    g_bHistoryBack = true;
    --g_iHistoryCurrent;
    return true;
}

bool BeginHistoryNext()
{
    if (g_History.empty() || g_iHistoryCurrent >= g_iHistoryCount - 1)
        return false;
    g_bHistorySuppress = true;
    ++g_iHistoryCurrent;
    return true;
}

void UndoHistoryStep()
{
    if (g_bHistoryBack)
        ++g_iHistoryCurrent;
    else if (g_bHistorySuppress)
        --g_iHistoryCurrent;
    g_bHistoryBack = false;
    g_bHistorySuppress = false;
}

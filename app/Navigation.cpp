/*
 * Keeps the screens left behind in a fixed row of ten places, with a current place and a count.
 * BeginBack and BeginNext only move the place and raise a flag; the following Record, called for
 * the screen being left, reads that flag, decides what to store and clears it. UndoStep relies on
 * the same flags, so it works only before that Record.
 */
#include "app/Navigation.h"

void Navigation::Store(int place, int screenType, const QList<QVariant>& values)
{
    m_vEntries[place].m_iScreenType = screenType;
    m_vEntries[place].SetValues(values);
}

void Navigation::DropOldest()
{
    for (int i = 1; i < kCapacity; ++i)
        m_vEntries[i - 1] = m_vEntries[i];
}

void Navigation::Record(int screenType, const QList<QVariant>& values)
{
    // Screens left while no game is open (the history is empty) record nothing.
    if (m_vEntries.size() != static_cast<size_t>(kCapacity))
    {
        m_bSuppress = m_bBack = false;
        return;
    }
    if (m_bSuppress)
    {
        m_bSuppress = false;
        m_bBack = false;
        return;
    }
    const int last = kCapacity - 1;
    if (!m_bBack)
    {
        // Leaving normally from the middle drops the way forward: with place 1 and count 3, places
        // 2 to 9 are cleared, the screen goes into place 1, and both numbers become 2.
        if (m_iCurrent < m_iCount)
        {
            for (int i = m_iCurrent + 1; i <= last; ++i)
            {
                m_vEntries[i].m_iScreenType = -1;
                m_vEntries[i].Clear();
            }
            m_iCount = m_iCurrent;
        }
        if (m_iCount < kCapacity)
        {
            Store(m_iCurrent, screenType, values);
            ++m_iCurrent;
            ++m_iCount;
        }
        else
        {
            DropOldest();
            Store(last, screenType, values);
            m_iCurrent = m_iCount = kCapacity;
        }
        if (m_EntryStored)
            m_EntryStored();
    }
    else if (m_iCurrent + 1 == m_iCount)
    {
        // The first step back from the newest screen stores it for the way forward: place 2, count
        // 2 becomes place 1, count 3.
        if (m_iCount < kCapacity)
        {
            Store(m_iCount, screenType, values);
            ++m_iCount;
        }
        else
        {
            DropOldest();
            Store(last, screenType, values);
            // The entries moved down one, so the place follows: 9 becomes 8.
            --m_iCurrent;
        }
        m_bBack = false;
        if (m_EntryStored)
            m_EntryStored();
        return;
    }
    m_bBack = false;
}

void Navigation::Reset()
{
    m_vEntries.assign(kCapacity, HistoryEntry());
    m_iCurrent = 0;
    m_iCount = 0;
    m_bBack = false;
    m_bSuppress = false;
}

bool Navigation::BeginBack()
{
    if (m_vEntries.empty() || m_iCurrent <= 0)
        return false;
    m_bBack = true;
    --m_iCurrent;
    return true;
}

bool Navigation::BeginNext()
{
    if (m_vEntries.empty() || m_iCurrent >= m_iCount - 1)
        return false;
    m_bSuppress = true;
    ++m_iCurrent;
    return true;
}

void Navigation::UndoStep()
{
    if (m_bBack)
        ++m_iCurrent;
    else if (m_bSuppress)
        --m_iCurrent;
    m_bBack = false;
    m_bSuppress = false;
}

const HistoryEntry* Navigation::CurrentEntry() const
{
    if (m_iCurrent < 0 || m_iCurrent >= static_cast<int>(m_vEntries.size()))
        return nullptr;
    return &m_vEntries[static_cast<size_t>(m_iCurrent)];
}

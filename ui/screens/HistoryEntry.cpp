/*
 * Keeps a fixed row of variants in which -1 stands for nothing stored, and answers reads outside
 * the row with that same -1.
 */
#include "ui/screens/HistoryEntry.h"

#include <algorithm>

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
    // An index outside the row reads as -1, which converts, so the fallback is not used for it.
    const int value = GetValue(i).toInt(&ok);
    return ok ? value : fallback;
}

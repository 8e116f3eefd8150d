#pragma once

#include "core/database/CNamePoolEntry.h"
#include "core/database/RecordList.h"

#include <QList>

// The process-wide pool of first, last and nick names with its per-list tables.
class CNamePool
{
public:
    static constexpr int kTableSlots = 70;

    RecordList<CNamePoolEntry> m_lEntries;
    QList<int> m_alTables[2][kTableSlots];
    int m_aiNumbers[2][kTableSlots] = {};

    void Clear();
};

extern CNamePool g_NamePool;

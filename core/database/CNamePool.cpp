#include "core/database/CNamePool.h"

CNamePool g_NamePool;

void CNamePool::Clear()
{
    m_lEntries.clear();
    for (auto& table : m_alTables)
        for (QList<int>& slot : table)
            slot.clear();
    for (auto& numbers : m_aiNumbers)
        for (int& n : numbers)
            n = 0;
}

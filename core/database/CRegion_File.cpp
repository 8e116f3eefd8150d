/*
 * Writes a region to a stream and reads it back in the same field order. Member nations and states
 * travel as ids and are looked up again through DATABASE, so both lists must be filled before
 * regions are loaded. A failed Load can leave the region partly read.
 */
#include "core/database/CRegion.h"

#include "core/database/CNation.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/database/StreamCounts.h"

bool CRegion::Save(QDataStream& out) const
{
    out << m_iId << m_sName;
    out << static_cast<int32_t>(m_lNations.size());
    // A null slot is written as -1 so that the ids still match the count before them.
    for (const CNation* nation : m_lNations)
        out << static_cast<int32_t>(nation ? nation->m_iId : -1);
    out << static_cast<int32_t>(m_lStates.size());
    for (const CState* state : m_lStates)
        out << static_cast<int32_t>(state ? state->m_iId : -1);
    out << m_bPrimary;
    WriteCountedList(out, m_lRegionsA);
    WriteCountedList(out, m_lRegionsB);
    WriteCountedList(out, m_lRegionsC);
    return StreamOk(out);
}

namespace
{
// Member ids name records by id; one without its record is left out.
template <class T> bool ReadMembers(QDataStream& in, QList<T*>& members, T* (*find)(int))
{
    int32_t count = 0;
    if (!ReadCount(in, sizeof(int32_t), count))
        return false;
    members.clear();
    for (int32_t i = 0; i < count; ++i)
    {
        int32_t id = -1;
        in >> id;
        // Checked before the lookup: a failed read leaves 0 in id, which could name a real record.
        if (!StreamOk(in))
            return false;
        if (T* member = find(id))
            members.append(member);
    }
    return true;
}
} // namespace

bool CRegion::Load(QDataStream& in)
{
    in >> m_iId >> m_sName;
    if (!StreamOk(in) || !ReadMembers(in, m_lNations, &DATABASE::FindNationById) ||
        !ReadMembers(in, m_lStates, &DATABASE::FindStateById))
        return false;
    in >> m_bPrimary;
    return StreamOk(in) && ReadCountedList(in, m_lRegionsA) && ReadCountedList(in, m_lRegionsB) &&
           ReadCountedList(in, m_lRegionsC);
}

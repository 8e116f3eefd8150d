/*
 * Writes and reads an arena's five fields in one fixed order, which Save and Load must share.
 */
#include "core/database/CArena.h"

#include "core/database/GameStream.h"

bool CArena::Save(QDataStream& out) const
{
    out << m_iId << m_sName << m_iQuality << m_iCapacity << m_iLuxuryBoxes;
    return StreamOk(out);
}

bool CArena::Load(QDataStream& in)
{
    in >> m_iId >> m_sName >> m_iQuality >> m_iCapacity >> m_iLuxuryBoxes;
    return StreamOk(in);
}

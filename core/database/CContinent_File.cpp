/*
 * Stores a continent as five fields in a row; Load must read them in Save's order.
 */
#include "core/database/CContinent.h"

#include "core/database/GameStream.h"

bool CContinent::Save(QDataStream& out) const
{
    out << m_iId << m_sName << m_sText2 << m_sText3 << m_iValue;
    return StreamOk(out);
}

bool CContinent::Load(QDataStream& in)
{
    in >> m_iId >> m_sName >> m_sText2 >> m_sText3 >> m_iValue;
    return StreamOk(in);
}

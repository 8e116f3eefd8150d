#include "core/database/CCity.h"

#include "core/database/GameStream.h"

bool CCity::Save(QDataStream& out) const
{
    out << m_iId << m_iStateId << m_sName << m_sText2 << m_iPopulation << m_dReal1 << m_dReal2;
    return StreamOk(out);
}

bool CCity::Load(QDataStream& in)
{
    in >> m_iId >> m_iStateId >> m_sName >> m_sText2 >> m_iPopulation >> m_dReal1 >> m_dReal2;
    if (StreamOk(in) && (m_iPopulation < 0 || m_iPopulation > kMaxPopulation))
        in.setStatus(QDataStream::ReadCorruptData);
    return StreamOk(in);
}

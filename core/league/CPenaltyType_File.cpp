// A penalty type's entry inside the league entry of "leagues.dat".
#include "core/league/CPenaltyType.h"

#include "core/database/GameStream.h"

bool CPenaltyType::Save(QDataStream& out) const
{
    // Load reads the fields back in this order and with these types, so a change here needs the
    // same one there and in kMinStoredBytes.
    out << m_iId << m_sName << m_iClass << m_iMinutes;
    for (bool f : m_abFlags)
        out << f;
    out << m_iCode;
    for (double w : m_adWeights)
        out << w;
    return StreamOk(out);
}

bool CPenaltyType::Load(QDataStream& in)
{
    CPenaltyType t;
    in >> t.m_iId >> t.m_sName >> t.m_iClass >> t.m_iMinutes;
    for (bool& f : t.m_abFlags)
        in >> f;
    in >> t.m_iCode;
    for (double& w : t.m_adWeights)
        in >> w;
    // One check after the last read is enough, since a QDataStream keeps its first error.
    if (!StreamOk(in))
        return false;
    *this = t;
    return true;
}

// A transaction's entry in the league entry of "leagues.dat" and in the league
// block of a team file.
#include "core/league/CTransaction.h"

#include "core/database/GameStream.h"
#include "core/database/RecordWriter.h"

bool CTransaction::Save(QDataStream& stream) const
{
    // A league's season of signings and trades is saved every week: one block each.
    {
        RecordWriter out(stream);
        out.Date(m_dDate);
        out << m_iKind << m_iPlayerId << m_iTeamFrom << m_iTeamTo << m_sText << m_bManagerSide;
    }
    return StreamOk(stream);
}

bool CTransaction::Load(QDataStream& in)
{
    CTransaction t;
    t.m_dDate = ReadDate(in);
    in >> t.m_iKind >> t.m_iPlayerId >> t.m_iTeamFrom >> t.m_iTeamTo >> t.m_sText >> t.m_bManagerSide;
    if (!StreamOk(in))
        return false;
    *this = t;
    return true;
}

#include "core/team/CTeamSeason.h"

#include "core/database/GameStream.h"
#include "core/database/RecordReader.h"

// After the counters the results are stored losses first, each beside its home
// twin, and the wins after the standings position.
template <class Self, class F> static void ForEachStoredResult(Self& r, F&& f)
{
    for (auto* v :
         {&r.m_iRegulationLosses, &r.m_iHomeRegulationLosses, &r.m_iOvertimeLosses, &r.m_iHomeOvertimeLosses,
          &r.m_iShootoutLosses, &r.m_iHomeShootoutLosses, &r.m_iPoints, &r.m_iHomeValue8,
          &r.m_iStandingPosition, &r.m_iRegulationWins, &r.m_iHomeRegulationWins, &r.m_iOvertimeWins,
          &r.m_iHomeOvertimeWins, &r.m_iShootoutWins, &r.m_iHomeShootoutWins, &r.m_iTies, &r.m_iHomeTies})
        f(*v);
}

bool CStandingRecord::Save(QDataStream& out) const
{
    out << m_iKind << m_iCompetition;
    for (uint16_t c : m_iCount)
        out << c;
    ForEachStoredResult(*this, [&out](const uint16_t& v) { out << v; });
    return StreamOk(out);
}

bool CStandingRecord::Load(QDataStream& in)
{
    // Every club keeps a standing line for each of its competitions: the
    // counters come straight from the file's bytes.
    RecordReader r(in);
    r >> m_iKind >> m_iCompetition;
    r.Values(m_iCount);
    ForEachStoredResult(*this, [&r](uint16_t& v) { r >> v; });
    return r.Ok();
}

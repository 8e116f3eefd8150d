// The hall of fame's block inside the world file.
#include "core/league/CHallOfFame.h"

#include "core/database/GameStream.h"
#include "core/database/StreamCounts.h"

// The order of the writes is the file format, and Load must read in the same order. It departs
// from the member order: m_iSettingA goes before m_iYearsRetired, and the defence figures before
// the forward ones. m_hLastVotes is left out.
bool CHallOfFame::Save(QDataStream& out) const
{
    out << m_sName << m_iInducteesPerYear << m_iSettingA << m_iYearsRetired << m_iSettingB
        << m_iCommitteeSize;
    WriteDate(out, m_VoteDate);
    out << m_iInductionType;
    out << m_iDefenceGames << m_iDefencePoints << m_iDefenceGoals << m_iDefencePlusMinus;
    out << m_iForwardPlusMinus << m_iForwardPoints << m_iForwardGoals << m_iForwardAssists;
    out << m_iGoalieGames << m_iGoalieWins << m_dGoalieSavePercentage << m_iGoalieShutouts;
    out << m_iMinimumCriteria << m_iInducteeCount;
    WriteCountedList(out, m_lInductees);
    out << m_iReservedCount;
    WriteCountedList(out, m_lReservedOne);
    WriteCountedList(out, m_lNominees);
    WriteCountedList(out, m_lReservedTwo);
    // One check at the end covers the scalar writes and the lists together.
    return StreamOk(out);
}

bool CHallOfFame::Load(QDataStream& in)
{
    // Everything is read into a local record, so each early return below leaves this one
    // untouched.
    CHallOfFame h;
    in >> h.m_sName >> h.m_iInducteesPerYear >> h.m_iSettingA >> h.m_iYearsRetired >> h.m_iSettingB >>
        h.m_iCommitteeSize;
    h.m_VoteDate = ReadDate(in);
    in >> h.m_iInductionType;
    in >> h.m_iDefenceGames >> h.m_iDefencePoints >> h.m_iDefenceGoals >> h.m_iDefencePlusMinus;
    in >> h.m_iForwardPlusMinus >> h.m_iForwardPoints >> h.m_iForwardGoals >> h.m_iForwardAssists;
    in >> h.m_iGoalieGames >> h.m_iGoalieWins >> h.m_dGoalieSavePercentage >> h.m_iGoalieShutouts;
    in >> h.m_iMinimumCriteria >> h.m_iInducteeCount;
    // The inductees are flat pairs, so three inductees make a list of six numbers and a count of
    // 3.
    if (!StreamOk(in) || !ReadCountedList(in, h.m_lInductees))
        return false;
    in >> h.m_iReservedCount;
    if (!StreamOk(in) || !ReadCountedList(in, h.m_lReservedOne) || !ReadCountedList(in, h.m_lNominees) ||
        !ReadCountedList(in, h.m_lReservedTwo))
        return false;
    // The pairs are the truth; a count that says otherwise is mended to them.
    h.m_iInducteeCount = static_cast<uint16_t>(std::min<qsizetype>(h.m_lInductees.size() / 2, 0xFFFF));
    // The block holds no votes, so without this copy the assignment below would empty the votes of
    // this run.
    h.m_hLastVotes = m_hLastVotes;
    *this = h;
    return true;
}

#include "core/team/CTeam.h"

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPerson.h"
#include "core/people/CPlayer.h"
#include "core/tournament/CTournament.h"

QVector<int32_t> CTeam::DestinationTable::DefaultPairs()
{
    QVector<int32_t> pairs;
    for (int k = 0; k < kDestinationPairs; ++k)
        pairs << -1 << 0;
    return pairs;
}

std::array<QVector<int32_t>, CTeam::LineUnitCount> CTeam::DefaultLines()
{
    std::array<QVector<int32_t>, LineUnitCount> lines;
    for (int unit = 0; unit < LineUnitCount; ++unit)
        lines[unit] = QVector<int32_t>(kLineSlots[unit], -1);
    return lines;
}

CTeam::CTeam() = default;

void CTeam::SetDestinationEntry(Destination table, int row, int i, int value)
{
    QVector<int32_t>& pairs = m_aDestinations[table].pairs;
    const qsizetype at = static_cast<qsizetype>(row) * 2 + i;
    if (row >= 0 && (i == 0 || i == 1) && at < pairs.size())
        pairs[at] = value;
}

void CTeam::SetListEntry(int i, int value)
{
    if (i >= 0 && i < m_viCompensation.size())
        m_viCompensation[i] = value;
}

QString CTeam::GetFormerNamePart(int i, int part) const
{
    if (i < 0 || (part != 0 && part != 1))
        return QString();
    return m_lFormerNames.value(static_cast<qsizetype>(i) * 2 + part);
}

int CTeam::GetDraftListPosition(int playerId) const
{
    for (int i = 0; i < m_lDraftList.size(); ++i)
        if (m_lDraftList.at(i) && m_lDraftList.at(i)->GetId() == playerId)
            return i + 1;
    return 0;
}

bool CTeam::HasGameToday(bool onlyUnplayed) const
{
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    if (!league)
        return false;
    const QDate today = CPerson::Today();
    const auto playsIn = [&](const QVector<CGame>& games)
    {
        for (const CGame& game : games)
            if (game.m_dDate == today && game.Involves(m_iId) && !(onlyUnplayed && game.m_bPlayed))
                return true;
        return false;
    };
    if (playsIn(league->m_vSchedule))
        return true;
    // Every competition a club of the league can play in: the promotion
    // league's clubs play the relegation of the league above.
    for (const CTournament* competition :
         {league->GetPlayoffs(false), league->GetPlayoffs(true), league->GetOwnRelegation(),
          league->GetPreRelegation(), league->GetRelegationUp(), league->GetInterleagueTournament()})
        if (competition && playsIn(competition->m_vGames))
            return true;
    return false;
}

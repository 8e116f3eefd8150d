// What a player's club does to his mood: how well its manager handles players,
// and whether his playing time of the last month fits the role the club gave him.

#include "core/database/DATABASE.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

int CPlayer::GetCoachHappinessEffect() const
{
    const CTeam* team = DATABASE::GetTeam(m_iFranchiseTeamId);
    const CPersonnel* manager = team ? DATABASE::GetPersonnel(team->GetManagerIndex()) : nullptr;
    if (!manager)
        return 0;
    const int skill = manager->m_iPlayerManagement;
    if (skill > 8)
        return 7;
    if (skill > 6)
        return 5;
    if (skill > 4)
        return 0;
    if (skill > 2)
        return -5;
    return -7;
}

void CPlayer::CheckPlayingTime()
{
    if (GetAttribute(AttrCoachability) < 8)
        return;
    const CTeam* team = DATABASE::GetTeam(m_iTeamId);
    if (!team || team->GetGamesPlayed() < 10)
        return;
    const QDate since = Today().addMonths(-1);
    if (m_iPosition == PosGoalie)
    {
        SumGoalieGameStatsSince(since, team->GetLeagueId());
        const CGoalieTotals& g = GoalieTotals();
        ApplyPlayingTimeCheck(g.m_iGamesDressed > 0
                                  ? static_cast<double>(g.m_iGamesPlayed) / g.m_iGamesDressed
                                  : std::numeric_limits<double>::quiet_NaN());
    }
    else
    {
        // The totals keep the average in seconds; the roles ask for minutes.
        SumSkaterGameStatsSince(since, team->GetLeagueId());
        ApplyPlayingTimeCheck(SkaterTotals().m_dAverageTimeOnIce / 60.0);
    }
}

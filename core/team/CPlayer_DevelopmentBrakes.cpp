/*
 * Checks a player's mood, the level of his league and the coaching at his club, and returns the
 * three answers as separate flags without changing the player.
 */
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

namespace
{
// The best teaching of the player's group on his own team's staff; 0 without
// a team or such a coach.
int CoachRating(const CPlayer& player, const CTeam* team)
{
    if (!team)
        return 0;
    const int kind = player.IsSkater() ? (player.IsDefenceman() ? 1 : 2) : 0;
    // The same group number picks both the coach and the rating read from him: 0 goalies, 1
    // defence, 2 forwards.
    const CPersonnel* coach = team->GetBestStaffByRating(kind);
    if (!coach)
        return 0;
    return kind == 0 ? coach->m_iCoachGoalies : kind == 1 ? coach->m_iCoachDefense : coach->m_iCoachForwards;
}
} // namespace

CPlayer::DevelopmentBrakes CPlayer::GetDevelopmentBrakes(const CLeague* viewedLeague) const
{
    DevelopmentBrakes brakes;
    brakes.m_bUnhappy = m_iHappiness < 50;
    const CTeam* team = GetTeamId() >= 0 ? DATABASE::GetTeam(GetTeamId()) : nullptr;
    const CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
    brakes.m_bCompetition =
        league && league->GetLeagueValue() < 1.0 && GetAbilityAsSeenBy(team, nullptr) > 9.0;
    // A player without a team has a coach rating of 0, so this flag is set for him too when the
    // viewed league is fully managed.
    brakes.m_bCoaching = CoachRating(*this, team) < 10 && viewedLeague && viewedLeague->IsFullyManaged();
    return brakes;
}

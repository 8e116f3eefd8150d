// A club's turn of the season: the new season's set-up (local TV deal,
// strategy, spending, salary ceiling, staff, lists), the gap to the playoff
// line its board watches, and the offset season end of its league.
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/BoardNews.h"
#include "core/news/RosterNews.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPersonnelHooks.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/CTeam.h"
#include "core/team/TeamPlayoffs.h"

#include <algorithm>

namespace CTeamSeasonSetupLocal
{
// A whole-number percentage drawn as int(r x span + base).
int Percent(double span, double base)
{
    return static_cast<int>(g_Random.NextReal() * span + base);
}

// The change in percent of a renewed local TV deal: by how far the club went
// in the playoffs, or without playoffs by how content its board was.
int LocalTvChange(const CTeam& team, const CLeague* league)
{
    if (TeamPlayoffs::HasPlayoffs(league))
    {
        const int round = TeamPlayoffs::BestRoundReached(league, team.m_iId);
        if (round < 0)
            return g_Random.NextReal() >= 0.75 ? Percent(5, 1) : -Percent(10, 5);
        if (round == 2)
            return Percent(8, 8);
        return g_Random.NextReal() >= 0.75 ? -Percent(5, 1) : Percent(10, 5);
    }
    switch (team.m_iBoardValue)
    {
    case 1:
        return Percent(8, 8);
    case 2:
        return g_Random.NextReal() >= 0.75 ? -Percent(5, 1) : Percent(10, 5);
    case 3:
        return g_Random.NextReal() >= 0.5 ? -Percent(10, 5) : Percent(10, 5);
    case 4:
        return g_Random.NextReal() >= 0.75 ? Percent(5, 1) : -Percent(10, 5);
    case 5:
        return -Percent(5, 1);
    default:
        return 0;
    }
}

// Assistant coaches a club of the league employs: more in a stronger league.
int WantedAssistants(const CLeague* league)
{
    const double f = league ? league->GetLeagueValue() : 0.0;
    if (f == 1.0)
        return 4;
    if (f >= 0.86)
        return 3;
    if (f >= 0.65)
        return 2;
    return f >= 0.5 ? 1 : 0;
}
} // namespace CTeamSeasonSetupLocal

void CTeam::SetupNewSeason(const CPersonnel* activeManager)
{
    using namespace CTeamSeasonSetupLocal;
    CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    const bool fullyManaged = league && league->IsFullyManaged();

    m_lKiPlayersB.clear();
    m_iSeasonInjuryDays = 0;

    // The board looks back on the season before its money is reset: the
    // strategy by where the club finished, the budgets by how it spent.
    if (fullyManaged)
    {
        ReviewStrategy();
        UpdateBudgetsForNewSeason();
    }

    // The money owed to released players moves on a season: this season's
    // share is paid, later seasons' shares stay owed.
    if (!m_viCompensation.isEmpty())
        m_viCompensation.removeFirst();
    m_viCompensation.append(0);

    const bool ownTransactions =
        activeManager && activeManager->GetTeamId() == m_iId && activeManager->m_bOwnTransactions;
    if (!ownTransactions)
        WithdrawAllContractOffers();

    if (m_iLocalTvYears < 2 && m_iLocalTvMoney > 0)
    {
        m_iLocalTvYears = static_cast<uint16_t>(g_Random.NextReal() * 5 + 1);
        const int change = LocalTvChange(*this, league);
        m_iLocalTvMoney += m_iLocalTvMoney / 100 * change;
        PostLocalTvDealNews(league, this);
    }
    else if (m_iLocalTvYears >= 2)
        --m_iLocalTvYears;

    const int previousGoal = m_iBoardGoal;
    m_iStrategy = m_iNextStrategy;
    m_iBoardValue = 100;
    if (m_bHumanManaged)
        if (CPersonnel* manager = DATABASE::GetPersonnel(GetManagerIndex()))
            PostSeasonReviewNews(this, manager, previousGoal);

    m_iSalarySpending = 0;
    m_dSalaryRemainder = 0;
    m_iStaffSalarySpending = 0;
    m_dStaffSalariesPaid = 0;
    m_iTransferFeesPaid = 0;
    m_iTransferFeesReceived = 0;

    m_iRunningSalaryCeiling = rules ? rules->GetSalaryCap() : 0;
    if (m_iRunningSalaryCeiling > 0 && fullyManaged)
        PersonnelHooks().checkRoster(this);

    const int wanted = WantedAssistants(league);
    auto countAssistants = [this]()
    {
        int n = 0;
        for (int id : std::as_const(m_vStaffIds))
            if (const CPersonnel* staff = DATABASE::GetPersonnel(id);
                staff && staff->GetRole() == CPersonnel::RoleAssistantCoach)
                ++n;
        return n;
    };
    // Each round hires at most one; a round that hires nobody ends the search.
    for (int have = countAssistants(); have < wanted;)
    {
        KiHireAssistantCoachChain(this, false);
        const int now = countAssistants();
        if (now <= have)
            break;
        have = now;
    }

    BuildExpiringContractsList();
    UpdateScoutingAbility();
    UpdateScoutingPotential();
    if (CPersonnel* owner = DATABASE::GetPersonnel(GetOwnerIndex()))
        owner->m_iConfidence = 100;
    ReleaseOverAgePlayers();
}

QDate CTeam::GetOffsetSeasonEndDate() const
{
    const CLeague* league = GetLeague();
    if (!league)
        return QDate();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    const int k = rules ? rules->m_iSeasonEndOffset : 0;
    const QDate& end = league->GetSeasonEndDate();
    return k < 0 ? end.addMonths(k) : end.addDays(-k);
}

void CTeam::CollectStatLeaders(QList<CPlayer*>& out, int code, int kind, int season) const
{
    // Regular-season lines of the club.
    constexpr int kLeagueLineKind = 1;
    out.clear();
    if (season == 0)
        season = CPerson::CurrentSeason();
    const bool skater = CLeague::IsSkaterStatCode(code);
    if (!skater && !CLeague::IsGoalieStatCode(code))
        return;
    for (CPlayer* player : g_Players)
    {
        if (!player || !player->HasPlayedForTeam(m_iId, season))
            continue;
        // Kind 1 keeps the rookies among the skaters, kind 2 among the goalies.
        if ((skater ? kind == 1 : kind == 2) && !player->IsRookie(m_iLeagueId))
            continue;
        if (skater)
        {
            player->SumSkaterStats(season, -1, m_iId, kLeagueLineKind, -1);
            if (player->SkaterTotals().m_iGamesPlayed > 0)
                out.append(player);
        }
        else
        {
            player->SumGoalieStats(season, -1, m_iId, kLeagueLineKind, -1);
            if (player->GoalieTotals().m_iGamesPlayed > 0)
                out.append(player);
        }
    }
    if (code == 518 || code == 519 || code == 521)
        if (PlayerComparator compare = PlayerLeaderComparator(code))
            SortPlayers(out, compare);
}

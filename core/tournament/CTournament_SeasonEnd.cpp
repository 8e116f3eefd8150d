// The season's end of a competition: a relegation moves the clubs it marked
// between its two leagues (their budgets, board goals, affiliates and places in
// the schedules go with them), and every competition is reset for the next
// season.
#include "core/tournament/CTournament.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/league/TransactionLog.h"
#include "core/people/CPerson.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/world/CWorld.h"

#include <QCoreApplication>

namespace CTournamentSeasonEndLocal
{
// Every player of the organisation who plays for the club goes back to his
// organisation, with a line in the league's log.
void ReturnPlayers(CTeam& club, int organisation, CLeague* log, TransactionLog::SeasonEndReturn how)
{
    for (CPlayer* player : g_Players)
    {
        if (!player || player->m_bRetired || player->GetTeamId() != club.m_iId ||
            player->GetFranchiseTeamId() != organisation)
            continue;
        player->SetTeamId(organisation);
        if (log)
            TransactionLog::ReturnedAtSeasonEnd(*log, player->m_iId, club.m_iId, organisation, how);
    }
}

// The trading and transfer deadlines of a season gone by move on by whole
// years, so a league whose season ends without a playoffs final still trades.
void MoveDeadlinesPast(CRules& rules, const QDate& today)
{
    QDate trading = rules.GetTradingDeadlineDate();
    while (trading.isValid() && trading <= today)
        trading = trading.addYears(1);
    rules.SetTradingDeadlineDate(trading);
    while (rules.m_dTransferDeadline.isValid() && rules.m_dTransferDeadline <= today)
        rules.m_dTransferDeadline = rules.m_dTransferDeadline.addYears(1);
}
} // namespace CTournamentSeasonEndLocal

void CTournament::DeleteGames()
{
    m_vGames.clear();
}

void CTournament::ProcessSeasonEnd()
{
    using namespace CTournamentSeasonEndLocal;
    if (m_iKind == KindRelegation)
    {
        QList<int> involved = m_lParticipants;
        if (involved.isEmpty())
            for (int s = 0; s < 2; ++s)
                if (GetFinalSlot(s, 0) >= 0)
                    involved.append(GetFinalSlot(s, 0));
        CLeague* upper = DATABASE::GetLeague(m_iLeagueId);
        CLeague* lower = DATABASE::GetLeague(m_iOtherLeagueId);
        for (int goingDown : involved)
        {
            CTeam* t = DATABASE::GetTeam(goingDown);
            if (!t || !t->m_bLeagueSwitch || t->m_iLeagueId != m_iLeagueId)
                continue;
            CTeam* p = nullptr;
            for (int id : involved)
            {
                CTeam* candidate = DATABASE::GetTeam(id);
                if (candidate && candidate->m_bLeagueSwitch && candidate->m_iLeagueId == m_iOtherLeagueId)
                {
                    p = candidate;
                    break;
                }
            }
            if (!p)
                continue;
            const int conference = t->m_iConferenceId;
            const int division = t->m_iDivisionId;

            // The club going up gives back the players its parents in the upper
            // league lent it; those affiliations end.
            for (int slot = 0; slot < CTeam::kAffiliateSlots; ++slot)
            {
                CTeam* parent = DATABASE::GetTeam(p->m_aiAffiliates[slot]);
                if (!parent || parent->m_iLeagueId != m_iLeagueId)
                    continue;
                ReturnPlayers(*p, parent->m_iId, lower,
                              slot == 0 ? TransactionLog::SeasonEndReturn::FirstAffiliate
                                        : TransactionLog::SeasonEndReturn::SecondAffiliate);
                p->m_aiAffiliates[slot] = -1;
            }
            // The club going down takes its players back from its farm clubs in
            // the lower league; those affiliations end. The farms are listed
            // first: each link that ends would shift the count of the next.
            QList<int> farms;
            for (int n = 1; n <= CTeam::kAffiliateSlots; ++n)
                farms.append(t->GetAffiliate(n));
            for (int id : farms)
            {
                CTeam* farm = DATABASE::GetTeam(id);
                if (!farm || farm->m_iLeagueId != m_iOtherLeagueId)
                    continue;
                ReturnPlayers(*farm, t->m_iId, lower, TransactionLog::SeasonEndReturn::FarmClub);
                for (AffiliateSlot& slot : farm->m_aiAffiliates)
                    if (slot == t->m_iId)
                    {
                        slot = -1;
                        break;
                    }
            }

            t->m_iLeagueId = m_iOtherLeagueId;
            t->m_iConferenceId = p->m_iConferenceId;
            t->m_iDivisionId = p->m_iDivisionId;
            int b = static_cast<int>(t->m_iBudget * 0.5);
            int r = static_cast<int>(g_Random.NextReal() * 10 + 1);
            t->m_iBudget = b + (b / 100) * r;
            t->m_iBoardGoal = 0;
            t->m_bLeagueSwitch = false;
            if (t->m_bHumanManaged && lower && !lower->IsFullyManaged())
                t->FireManager();

            int floor = 99999999;
            for (const CTeam* club : g_Teams)
                if (club && club->m_bActive && club->m_iLeagueId == m_iLeagueId && club->m_iBudget > 0)
                    floor = std::min(floor, static_cast<int>(club->m_iBudget));
            if (floor == 99999999)
                floor = 0;

            p->m_iLeagueId = m_iLeagueId;
            p->m_iConferenceId = conference;
            p->m_iDivisionId = division;
            b = std::max(static_cast<int>(p->m_iBudget * 1.5), floor);
            r = static_cast<int>(g_Random.NextReal() * 5 + 1);
            p->m_iBudget = b + (b / 100) * r;
            p->m_iBoardGoal = 4;
            p->m_bLeagueSwitch = false;

            // Each takes the other's games in its new league's schedule.
            const auto swapIn = [](CLeague* league, int from, int to)
            {
                if (!league)
                    return;
                for (CGame& game : league->m_vSchedule)
                {
                    if (game.m_iHomeTeam == from)
                        game.m_iHomeTeam = to;
                    else if (game.m_iAwayTeam == from)
                        game.m_iAwayTeam = to;
                }
            };
            swapIn(upper, t->m_iId, p->m_iId);
            swapIn(lower, p->m_iId, t->m_iId);
        }
    }

    m_iCurrentRound = m_iStartRound;
    if (m_iKind == KindInterleague && CurrentWorld() && !IsHistoricalGame())
        m_dStartDate = m_dStartDate.addYears(1);
    m_vRoundOfSixteen = QVector<int>(32, -1);
    m_vQuarterfinals = QVector<int>(16, -1);
    m_vSemifinals = QVector<int>(8, -1);
    m_vFinal = QVector<int>(4, -1);
    m_lParticipants.clear();
    // A new season's group stage may need its own tie-breaker.
    m_bTieBreakerPlayed = false;
    DeleteGames();
}

void CTournament::ProcessNextSeason()
{
    for (CTournament* t : g_Tournaments)
        if (t)
            t->ProcessSeasonEnd();
    const QDate today = CPerson::Today();
    for (CLeague* league : g_Leagues)
        if (CRules* rules = league ? DATABASE::GetLeagueRules(league) : nullptr)
            CTournamentSeasonEndLocal::MoveDeadlinesPast(*rules, today);
}

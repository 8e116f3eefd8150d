// The club day of the day's work: every club's upkeep and calendar hooks, and
// the contract and roster work the computer does for the clubs it runs (and
// for the areas a human manager leaves to his assistant).
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Prefetch.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/news/RankingNews.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/team/CTeam.h"
#include "core/team/ExtensionWindow.h"
#include "core/team/TeamStandings.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"

#include <QHash>
#include <algorithm>
#include <functional>

namespace CSimClubDayLocal
{

bool IsEventToday(int type, int league, bool tomorrow = false)
{
    return g_pDatabase && g_pDatabase->HasEventToday(type, league, false, tomorrow);
}

// The league's last event of the type falls on the date.
bool LastEventOn(int type, int league, const QDate& date)
{
    const CLeagueEvent* event = g_pDatabase ? g_pDatabase->FindLastEvent(type, league) : nullptr;
    return event && event->m_Date == date;
}

// The club holds the rights of a player of another organisation or none, as
// CTeam::GetBestRightsPlayer(true) finds one, without ranking them: the day
// asks of every club whether there is one at all. The club's index of rights
// names every such player; those whose rights went elsewhere leave it here.
bool HoldsRightsOfOthers(CTeam& team)
{
    const int league = team.m_iLeagueId;
    const int id = team.m_iId;
    bool holds = false;
    // A long career's index runs to hundreds of men: the fields the look
    // reads twice the distance on are asked for, and the rights of the man at
    // the distance, whose record has come by now. The index is written only
    // from the first man who leaves it.
    QVector<int>& ids = team.m_vRightsIds;
    const auto recordAt = [&ids](qsizetype at)
    { return at < ids.size() ? g_Players.at(ids.at(at)) : nullptr; };
    qsizetype kept = 0;
    for (qsizetype k = 0; k < ids.size(); ++k)
    {
        Prefetch::MembersOf(recordAt(k + 2 * Prefetch::kAhead), &CPlayer::m_vLeagueRights,
                            &CPlayer::m_bInactive, &CPlayer::m_iFranchiseTeamId);
        if (const CPlayer* next = recordAt(k + Prefetch::kAhead))
            Prefetch::Head(next->m_vLeagueRights);
        const int playerId = ids.at(k);
        const CPlayer* p = g_Players.at(playerId);
        if (!p || !p->HoldsRightsFor(id))
            continue;
        holds =
            holds || (p->GetRightsHolder(league) == id && !p->m_bInactive && p->GetFranchiseTeamId() != id);
        if (kept != k)
            ids[kept] = playerId;
        ++kept;
    }
    if (kept < ids.size())
        ids.resize(kept);
    return holds;
}

// The chance that a computer club offers an extension today, by the days
// left to its league's season end.
double ExtensionOdds(qint64 daysLeft)
{
    static constexpr struct
    {
        qint64 above;
        double odds;
    } kOdds[] = {{175, 0.001}, {150, 0.005}, {100, 0.05}, {75, 0.1}, {60, 0.25}, {30, 0.5}};
    for (const auto& row : kOdds)
        if (daysLeft > row.above)
            return row.odds;
    return 0.75;
}

// The day the league's play ends: the end of its playoffs, else its last game.
QDate PlayEndDate(const CLeague& league)
{
    if (const CTournament* playoffs = league.GetPlayoffs(false))
        if (playoffs->GetStartDate().isValid())
            return playoffs->GetStartDate().addDays(playoffs->GetLengthInDays());
    return league.GetLastGameDate();
}

// A fact of a league's day, found when a club of the league first asks.
template <class T> class LeagueDayFact
{
public:
    explicit LeagueDayFact(std::function<T(const CLeague&)> find) : m_Find(std::move(find)) {}
    T operator()(const CLeague& league)
    {
        auto found = m_Kept.constFind(&league);
        if (found == m_Kept.constEnd())
            found = m_Kept.insert(&league, m_Find(league));
        return *found;
    }

private:
    std::function<T(const CLeague&)> m_Find;
    QHash<const CLeague*, T> m_Kept;
};
} // namespace CSimClubDayLocal

using namespace CSimClubDayLocal;

void CSim::RunClubDay()
{
    const QDate& today = m_Day.today;
    const int teams = static_cast<int>(g_Teams.size());
    const int pageStep = std::max(teams / 70, 1);
    const int barStep = std::max<int>(HelperOrDefault().CountPlayableTeams() / 10, 1);
    const CLeague* weakest = HelperOrDefault().GetWeakestLeague();
    // What a league's calendar says of today is asked for every club of the
    // league; the clubs' day adds no event and moves no game, so each is
    // found once a league.
    LeagueDayFact<QDate> firstGame([](const CLeague& league) { return league.GetFirstGameDate(); });
    const auto opensToday = [&](const CLeague& league)
    { return !league.m_vSchedule.isEmpty() && firstGame(league) == today; };
    LeagueDayFact<bool> rosterEventToday(
        [](const CLeague& league)
        { return IsEventToday(12, league.GetId()) || IsEventToday(14, league.GetId()); });
    LeagueDayFact<QDate> staffReview([](const CLeague& league) { return PlayEndDate(league).addDays(7); });
    m_Day.status = tr("Sim (%1)").arg(HelperOrDefault().GetDateTextNumeric(today));

    for (int i = 0; i < g_Teams.size(); ++i)
    {
        CTeam* team = g_Teams.at(i);
        if (!m_bSimPageShown && i % barStep == 0)
        {
            emit UpdateProgressBar(i, m_Day.status);
            Breathe();
        }
        if (!team || !team->IsActive())
            continue;
        if (m_bSimPageShown && i % pageStep == 0)
        {
            emit UpdateSimScreen(QStringLiteral("Processing"), m_Day.managerLeague);
            Breathe();
        }
        CLeague* league = team->GetLeague();
        if (!league)
            continue;
        const CRules* rules = DATABASE::GetLeagueRules(league);
        const bool fullyManaged = league->IsFullyManaged();
        const uint16_t phase = league->GetSeasonPhase();

        if (fullyManaged)
        {
            // (The practice of the day ran with the background leagues' practice.)
            if (opensToday(*league))
                team->m_lKiRosterNeedPlayers = {};
            if (rules && rules->GetSalaryCap() > 0 && phase == CLeague::PhaseRegularSeason)
                team->AccrueCapSpace();
            if (team->m_bInjuryReturnDue)
                team->SetupOrganisation(false, m_Day.manager);
            if (IsManagerTeam(team) && !ManagerHandles(CTeam::AiScouting) && today.month() == 9 &&
                today.day() == 2)
            {
                team->ClearScoutJobs();
                team->KiAssignScouts();
            }
            team->CountDownTransferFees();
            if (today.addDays(1).day() == 1)
                team->CommitAccumulatedExpenses();
            if (team->m_bHumanManaged && ManagerHandles(CTeam::AiTransactions))
            {
                if (today == ExtensionWindow::AnnouncedOn(*team))
                    team->m_bExtensionWindowOpened = true;
                if (rules && today == rules->m_dOfferSheetsDate)
                    team->m_bOfferSheetsOpened = true;
            }
            if ((!team->m_bHumanManaged || !ManagerHandles(CTeam::AiRosterMoves)) &&
                rosterEventToday(*league))
                team->SetRosterChanged(true);
            if (team->m_bHumanManaged && weakest)
            {
                if ((today.month() == 7 && today.day() == 31) || IsEventToday(12, weakest->GetId()) ||
                    IsEventToday(14, weakest->GetId()) || today == weakest->GetLastGameDate())
                    team->ReopenExpiringTalks();
                if (today.day() == 10 || today.day() == 25)
                    team->ReopenFreeAgentTalks();
            }
            if (team->IsAiInCharge(CTeam::AiTransactions))
                RunClubContracts(*team, *league, rules);
        }

        if (today.day() == 3 && !(fullyManaged && phase == CLeague::PhaseOffSeason) &&
            (!team->m_bHumanManaged || !ManagerHandles(CTeam::AiTraining)))
            team->PickTrainingFocusForAll(false);

        if (fullyManaged)
        {
            // (The clubs' injury draw of the day runs after the pass, RunDailyInjuries.)
            RunClubRosterWork(*team, *league, rules);
            if (today.month() == 6 && today.day() == 30)
                TeamStandings::UpdateFanLoyalty(*team);
            if (staffReview(*league) == today)
                team->ReviewStaffAfterSeason();
        }

        // The prospect rankings of the human managers' assistants.
        if (!m_World.IsHistorical() && team->m_bHumanManaged && today.day() == 1 &&
            (today.month() == 1 || today.month() == 6) && team->GetAssistantCoachIndex() >= 0)
        {
            CDraft* draft = DATABASE::GetDraft(league->GetDraftOneId());
            if (!draft)
                continue;
            QList<CPlayer*> ranked = draft->m_lstClass;
            const CTeam* viewer = m_Day.managerTeam ? m_Day.managerTeam : team;
            std::stable_sort(ranked.begin(), ranked.end(),
                             [viewer](const CPlayer* a, const CPlayer* b)
                             { return ComparePlayerPotentialSeenByDesc(viewer, a, b); });
            QList<const CPlayer*> top;
            for (int k = 0; k < ranked.size() && k < 25; ++k)
                top.append(ranked.at(k));
            const int scout = team->GetBestScoutIndex(false);
            const CPersonnel* by =
                DATABASE::GetPersonnel(scout >= 0 ? scout : team->GetAssistantCoachIndex());
            PostProspectRankingNews(league, team, by, draft->GetName(), top);
        }
    }
    RunDailyInjuries();
}

void CSim::RunClubContracts(CTeam& team, CLeague& league, const CRules* rules)
{
    const QDate& today = m_Day.today;
    const uint16_t phase = league.GetSeasonPhase();
    if (rules && rules->HasWaivers() &&
        (phase == CLeague::PhaseRegularSeason || phase == CLeague::PhasePlayoffs))
        team.KiClaimFromWaivers();
    if (!league.m_vSchedule.isEmpty() && today == league.GetLastGameDate())
        team.BuildExpiringContractsList();
    if (today.month() != 7 && today.month() != 8 && team.GetOffsetSeasonEndDate().isValid() &&
        team.GetOffsetSeasonEndDate() <= today &&
        (!rules || !rules->HasRestrictedFreeAgents() || today < rules->m_dOfferSheetsDate))
    {
        const double odds = ExtensionOdds(today.daysTo(league.GetSeasonEndDate()));
        if (g_Random.NextReal() < odds)
            team.ProcessNextExtension();
    }
    if (phase == CLeague::PhaseOffSeason && today.month() >= 7 &&
        league.m_iJuniorType == CLeague::KindProfessional)
    {
        if (team.HasParentClub() && today.month() == 8 && today.day() == 5)
            team.KiBuildRosterNeeds();
        const bool offers = team.HasOpenContractOffers();
        bool met = true;
        for (int k = 1; k < team.m_lRosterNeeds.size(); k += 2)
            met = met && team.m_lRosterNeeds.at(k) >= 98;
        if (!offers && team.m_iRosterNeedCount > 0 && !met)
            team.KiSignPlayers(3);
        else if (offers)
            team.KiReviewContractOffers();
        else if (team.m_iRosterNeedCount > 0 && met)
        {
            // Every need is met: the club keeps looking for any player of use.
            team.m_lRosterNeeds = {-1, 2};
            team.m_iRosterNeedCount = 1;
            team.KiSignPlayers(3);
        }
    }
}

void CSim::RunClubRosterWork(CTeam& team, CLeague& league, const CRules* rules)
{
    const QDate& today = m_Day.today;
    const bool ownTransactions = IsManagerTeam(&team) && ManagerHandles(CTeam::AiTransactions);
    const bool farm = team.HasParentClub();
    const bool development = m_World.IsHistorical()
                                 ? m_World.m_iHistoricalDevelopmentMode == 1 && m_World.m_bDevelopmentEnabled
                                 : m_World.m_bDevelopmentEnabled;
    if (!farm && !ownTransactions)
    {
        if (league.GetSeasonPhase() == CLeague::PhaseRegularSeason && development)
        {
            if (today.day() == 3)
                team.KiPromoteYoungPlayers(m_Day.manager);
            else if (today.day() == 21)
                team.KiSendIdleProspectsDown(m_Day.manager);
        }
        if ((today.month() == 7 || today.month() == 8) && (today.day() == 10 || today.day() == 25))
            team.KiPromoteYoungPlayers(m_Day.manager);
    }

    if (!IsManagerTeam(&team) && LastEventOn(7, league.GetId(), today))
        for (CDraft* draft : g_Drafts)
            if (draft && draft->m_bExpansionDraft && draft->GetDate() == today.addDays(1) &&
                draft->m_iExpansionLeagueId == league.GetId())
            {
                team.KiSetProtectedList(draft, false);
                break;
            }

    if (rules && rules->m_bTrading &&
        (!IsManagerTeam(&team) ||
         (!ManagerHandles(CTeam::AiTransactions) && !ManagerHandles(CTeam::AiTrades))))
    {
        const bool draw = g_Random.NextReal() < 0.05;
        if (draw || (today.month() == 7 && today.day() == 2))
            team.KiUpdateTradingBlock();
    }

    const bool professional = league.m_iJuniorType == CLeague::KindProfessional;
    const bool heldBack = today.month() == 6 || (today.month() == 7 && today.day() <= 14);
    // The walk over the world's players comes last.
    if ((!team.m_bHumanManaged || !ManagerHandles(CTeam::AiTransactions)) && (!heldBack || !professional) &&
        HoldsRightsOfOthers(team))
    {
        if (!team.HasOpenContractOffers() &&
            (static_cast<int>(g_Random.NextRealUpTo(100.0)) < 75 || professional))
            team.SignRightsPlayers();
        if (!professional && today.month() == 8 && static_cast<int>(g_Random.NextRealUpTo(100.0)) < 75)
            team.SignOpenJuniorRights();
    }
}

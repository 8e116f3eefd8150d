// The season rollover: once a year, on the season end of the first league of
// the list, the whole world moves into the next season: every league closes
// its season, clubs end their tryouts and loans, players pass into their next
// contract year, drafts and competitions move a year on, promotion and
// relegation are applied, the season year advances, the youth leagues and
// draft classes are refilled, free agents are priced, computer clubs plan
// their rosters, old staff retire and the least known of the staff out of
// work beyond what the clubs can hire leave the game.
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/FreedMemory.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/database/ShellServices.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/news/StaffNews.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/DayGameWorkers.h"
#include "core/sim/JuniorClasses.h"
#include "core/sim/KeptBlocks.h"
#include "core/sim/StaffPoolBalance.h"
#include "core/sortkeys/LeagueSortKeys.h"
#include "core/team/CTeam.h"
#include "core/team/MarketSalaryDay.h"
#include "core/team/SigningMarket.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"

#include <algorithm>

namespace CSimRolloverLocal
{
constexpr int kFirstDraftEvent = 2;
constexpr int kSecondDraftEvent = 23;
constexpr uint16_t kYouthLeagueAge = 14;
constexpr uint16_t kNoRosterLimit = 99;
// Walks over every player or staff member report at most this many times, so
// that the interface is not woken once a record.
constexpr int kRecordWalkSteps = 100;

// The store keeps the news and messages of about a year; older ones go at the
// turn of the season.
QDate OldestKeptNewsDay(const QDate& today)
{
    return today.addYears(-1);
}
} // namespace CSimRolloverLocal

using namespace CSimRolloverLocal;

// The rollover's progress: the sim page of a run of several days, or the
// progress dialog of a single day; after each report the interface may
// breathe once.
class CSim::RolloverProgress
{
public:
    explicit RolloverProgress(CSim& sim) : m_Sim(sim), m_sStatus(CSim::tr("Process Next Season"))
    {
        m_iManagerLeague = sim.m_Day.managerLeague;
    }

    bool OnSimPage() const { return m_Sim.m_bSimPageShown; }
    void SimPageSignal()
    {
        emit m_Sim.UpdateSimScreen(QString(), m_iManagerLeague, false, false);
        RunProgressHook();
    }
    // The dialog's bar closed (when open) and opened anew for max steps.
    void Reopen(int max, bool close = true)
    {
        if (OnSimPage())
            return;
        if (close)
            emit m_Sim.CloseProgressBar();
        emit m_Sim.OpenProgressBar(max);
        RunProgressHook();
    }
    void Close()
    {
        if (!OnSimPage())
            emit m_Sim.CloseProgressBar();
    }
    // One step: the sim page's signal, or the bar at `step`.
    void Step(int step)
    {
        if (OnSimPage())
            SimPageSignal();
        else
        {
            emit m_Sim.UpdateProgressBar(step, m_sStatus);
            RunProgressHook();
        }
    }
    // A step of the bar only (the sim page hears nothing).
    void BarStep(int step)
    {
        if (OnSimPage())
            return;
        emit m_Sim.UpdateProgressBar(step, m_sStatus);
        RunProgressHook();
    }
    // A step of a walk over every player or staff member: the bar moves only
    // now and then, so that a large world does not wake the interface once a
    // record.
    void RecordStep(int index, int count)
    {
        const int stride = std::max(count / kRecordWalkSteps, 1);
        if ((index + 1) % stride == 0 || index + 1 == count)
            BarStep(index + 1);
    }

private:
    CSim& m_Sim;
    QString m_sStatus;
    int m_iManagerLeague = -1;
};

bool CSim::IsSeasonRolloverDay() const
{
    const CLeague* first = g_Leagues.size() > 0 ? g_Leagues.at(0) : nullptr;
    return first && first->GetSeasonEndDate() == m_World.GetDate();
}

void CSim::CloseAllSeasons()
{
    QList<CLeague*> leagues;
    for (CLeague* league : g_Leagues)
    {
        if (!league)
            continue;
        league->ArchiveSeason();
        if (league->GetSeasonPhase() != CLeague::PhaseOffSeason)
            league->SetSeasonPhase(CLeague::PhaseOffSeason);
        leagues.append(league);
    }
    PruneBackgroundMatchdays(leagues);
}

void CSim::MoveDraftsOfLeague(int index)
{
    CLeague* league = g_Leagues.at(index);
    const int drafts[2] = {league->GetDraftOneId(), league->GetDraftTwoId()};
    const int kinds[2] = {kFirstDraftEvent, kSecondDraftEvent};
    for (int d = 0; d < 2; ++d)
    {
        CDraft* draft = drafts[d] >= 0 ? DATABASE::GetDraft(drafts[d]) : nullptr;
        if (!draft)
            continue;
        // A draft that several leagues share moves once, with the first of them.
        if (draft->FindLeagueIndex() == index)
        {
            draft->AddYearsToDate(1);
            draft->ResetDraft();
        }
        if (!g_pDatabase)
            continue;
        if (CLeagueEvent* event = g_pDatabase->FindLastEvent(kinds[d], league->GetId()))
        {
            event->m_Date = draft->GetDate();
            event->m_sText = draft->GetName();
        }
        else
            g_pDatabase->AddEvent(draft->GetDate(), kinds[d], league->GetId(), draft->GetName());
    }
}

void CSim::FillYouthLeagues(int prospectDivisor)
{
    RolloverProgress progress(*this);
    progress.Reopen(g_Teams.size());
    // A prospect takes the record of a player who left the game before the
    // oldest news the store keeps, lowest index first, else a new one: a
    // recently freed record is still named by the year's news, and nothing
    // older names it (the transactions, games and awards of past seasons are
    // gone or point to the retired list). So the player list does not grow by
    // a record a retirement.
    CPlayer::FreeRecords records(OldestKeptNewsDay(m_World.GetDate()));
    for (int t = 0; t < g_Teams.size(); ++t)
    {
        if (progress.OnSimPage())
        {
            if (t % prospectDivisor == 0)
                progress.SimPageSignal();
        }
        else
            progress.BarStep(t);
        CTeam* club = g_Teams.at(t);
        const CLeague* league = club && club->IsActive() ? club->GetLeague() : nullptr;
        const CRules* rules = league ? DATABASE::GetLeagueRules(league) : nullptr;
        if (!rules || !league->m_bYouthLeague || league->GetJuniorType() < 0 ||
            rules->GetMaxAge() != kYouthLeagueAge)
            continue;
        int count = 0;
        for (int id : club->m_vPlayingIds)
            if (const CPlayer* p = DATABASE::GetPlayer(id); p && !p->m_bRetired)
                ++count;
        const int size = rules->GetActiveRosterSize();
        if (size >= kNoRosterLimit)
            continue;
        for (int n = count; n < size; ++n)
            records.Take()->GenerateProspect(club->GetId(), kYouthLeagueAge);
    }
}

void CSim::PrepareDraftClasses()
{
    RolloverProgress progress(*this);
    progress.Reopen(g_Leagues.size());
    for (int i = 0; i < g_Leagues.size(); ++i)
    {
        progress.Step(i);
        const CLeague* league = g_Leagues.at(i);
        if (!league || !league->IsActive())
            continue;
        for (CDraft* draft : DraftsWithoutClass(*league))
        {
            const QList<int> partners = FindDraftPartners(draft->GetId(), i);
            draft->PrepareDraftClass(i, partners.value(0, -1), partners.value(1, -1));
        }
    }
}

QList<CDraft*> CSim::DraftsWithoutClass(const CLeague& league)
{
    // A second draft counts only beside a first one.
    QList<CDraft*> drafts;
    if (league.GetDraftOneId() < 0)
        return drafts;
    for (int id : {league.GetDraftOneId(), league.GetDraftTwoId()})
        if (CDraft* draft = DATABASE::GetDraft(id); draft && draft->m_lstClass.isEmpty())
            drafts.append(draft);
    return drafts;
}

QList<int> CSim::FindDraftPartners(int draft, int league)
{
    QList<int> partners;
    for (int j = 0; j < g_Leagues.size() && partners.size() < 2; ++j)
    {
        const CLeague* other = g_Leagues.at(j);
        if (j != league && other && other->IsActive() &&
            (other->GetDraftOneId() == draft || other->GetDraftTwoId() == draft))
            partners.append(j);
    }
    return partners;
}

void CSim::PriceFreeAgents()
{
    RolloverProgress progress(*this);
    progress.Reopen(g_Players.size());
    const int players = g_Players.size();
    for (int i = 0; i < players; ++i)
    {
        if (CPlayer* p = g_Players.at(i))
        {
            // Made anew: a man under contract asks nothing until he is free
            // again, and a cleared list would keep its room all the while.
            p->m_lLeagueDemands = {};
            // Entry k is the demand in the league of index k.
            if (!p->m_bInactive && !p->m_bRetired && p->GetFranchiseTeamId() < 0)
                p->RefillLeagueDemands();
        }
        progress.RecordStep(i, players);
    }
}

void CSim::RebuildRosterNeeds()
{
    RolloverProgress progress(*this);
    progress.Reopen(g_Teams.size());
    // The plans sign nobody and change no contract or right: what the clubs of
    // a league may sign is read once for all of them.
    SigningMarket market;
    for (int t = 0; t < g_Teams.size(); ++t)
    {
        CTeam* club = g_Teams.at(t);
        const CLeague* league = club && club->IsActive() ? club->GetLeague() : nullptr;
        if (league && league->IsActive() && league->IsFullyManaged() &&
            league->GetJuniorType() == CLeague::KindProfessional &&
            !club->IsHumanTransactionsClub(m_Day.manager) && !club->HasAffiliates())
            club->KiBuildRosterNeeds(&market);
        progress.BarStep(t);
    }
}

void CSim::PlanFreeAgentMarket()
{
    // The demands of every free agent in every league, then every club's
    // shortlist, ask what the same men's last seasons are worth league by
    // league and club by club. The season just closed and the ones before it
    // change no more today, and the clubs' call-ups leave them as they are:
    // each man's seasons are weighed once per league for the whole plan.
    const MarketSalaryDay::Scope weighedOnce;
    PriceFreeAgents();
    RebuildRosterNeeds();
}

void CSim::RetireOldStaff()
{
    RolloverProgress progress(*this);
    if (progress.OnSimPage())
        progress.SimPageSignal();
    else
        progress.Reopen(g_Personnel.size());
    const int staff = g_Personnel.size();
    for (int i = 0; i < staff; ++i)
    {
        progress.RecordStep(i, staff);
        CPersonnel* person = g_Personnel.at(i);
        if (!person || person->m_bStaffRetired || person->m_bInactive || person->m_bHumanManager)
            continue;
        const int role = person->GetRole();
        const int age = person->GetAge();
        const bool candidate =
            ((role == CPersonnel::RoleManagerCoach || role == CPersonnel::RoleGeneralManager ||
              role == CPersonnel::RoleScout) &&
             age >= 65) ||
            ((role == CPersonnel::RoleHeadCoach || role == CPersonnel::RoleAssistantCoach) && age >= 60);
        if (!candidate)
            continue;
        CTeam* club = DATABASE::GetTeam(person->GetTeamId());
        if (!person->CheckRetirement())
            continue;
        // The pool keeps its size: a successor of his trade comes in, so that
        // the yearly refill of the unemployed need not hire a second man for
        // the job the pool lent to his club, and the staff stop growing.
        auto* successor = new CPersonnel();
        successor->m_iId = g_Personnel.append(successor);
        successor->Generate(role == CPersonnel::RoleManagerCoach ? CPersonnel::RoleGeneralManager : role, -1);
        if (!club)
            continue;
        if (club->m_iGeneralManagerId == person->GetId())
            club->m_iGeneralManagerId = -1;
        if (club->m_iHeadCoachId == person->GetId())
            club->m_iHeadCoachId = -1;
        if (role == CPersonnel::RoleGeneralManager)
            PostManagerRetiredNews(club, person);
        else if (role == CPersonnel::RoleHeadCoach)
            PostHeadCoachRetiredNews(club, person);
        if (role == CPersonnel::RoleScout)
            club->KiHireStaff(CPersonnel::RoleScout);
        else if (role == CPersonnel::RoleAssistantCoach)
            CTeam::KiHireAssistantCoachChain(club, false);
        else if (role == CPersonnel::RoleManagerCoach || role == CPersonnel::RoleGeneralManager)
        {
            const CLeague* league = club->GetLeague();
            CTeam::KiHireGeneralManagerChain(club, !(league && league->IsFullyManaged()));
        }
        else if (role == CPersonnel::RoleHeadCoach)
            CTeam::KiHireHeadCoachChain(club);
    }
}

void CSim::RollOverSeason()
{
    if (!IsSeasonRolloverDay())
        return;
    RolloverProgress progress(*this);
    if (progress.OnSimPage())
        progress.SimPageSignal();
    FreedPagesHeld freedPages;

    CloseAllSeasons();
    if (g_pDatabase)
    {
        g_pDatabase->PruneMessagesBefore(OldestKeptNewsDay(m_World.GetDate()));
        g_pDatabase->PackPrunedMessages();
    }

    progress.Reopen(g_Teams.size(), false);
    for (int t = 0; t < g_Teams.size(); ++t)
    {
        CTeam* club = g_Teams.at(t);
        const CLeague* league = club && club->IsActive() ? club->GetLeague() : nullptr;
        if (league && league->IsActive() && league->IsFullyManaged())
        {
            club->ReleaseTryoutPlayers();
            club->RecallLoanedPlayers(m_Day.manager);
        }
        progress.BarStep(t);
    }

    const bool historical = m_World.IsHistorical();
    if (historical)
        SetUpHistoricalLeagueStructure();
    else
        for (CLeague* league : g_Leagues)
            if (league)
                league->UpdateDraftEligibility(false);

    progress.Reopen(3 * g_Leagues.size());
    // The players who leave the game this year: those who retired during the
    // season, and those the turn of the season retires or lets go.
    const int poolBefore = JuniorClasses::CountPool();
    const int retiredInSeason = JuniorClasses::CountRetiredInSeason();
    // A season that opened after its retirement day had none: the classes of
    // later turns follow the retirements of the summer before them, so this
    // turn brings the class the summer would have called for, or the world
    // stays a summer's retirements short for good.
    const bool sawRetirementDay = m_World.m_iRetirementDaySeason == m_World.m_iSeasonYear;
    HelperOrDefault().SetPlayerNextSeason();

    QList<CLeague*> activeLeagues;
    int step = 0;
    for (int i = 0; i < g_Leagues.size(); ++i)
    {
        progress.Step(++step);
        CLeague* league = g_Leagues.at(i);
        if (!league || !league->IsActive())
            continue;
        activeLeagues.append(league);
        if (league->IsFullyManaged())
            MoveDraftsOfLeague(i);
        if (historical)
            AddHistoricalDraftClassOrRookies(i);
        league->StartNewSeason(m_Day.manager);
        progress.Step(++step);
    }
    // The season's game lines and schedules are gone: their pages go back
    // before the new classes and the careers' new blocks are made, which would
    // otherwise stand beside them.
    freedPages.Release();
    // The clubs show the new season's logo where one is drawn.
    for (CTeam* club : g_Teams)
        if (club && club->IsActive())
            club->ReloadSeasonLogo();

    progress.Reopen(g_Leagues.size());
    for (int i = 0; i < g_Leagues.size(); ++i)
    {
        CLeague* league = g_Leagues.at(i);
        if (league && league->IsActive() && league->IsFullyManaged())
            league->ScheduleCompetitionEvents();
        progress.Step(i);
    }

    const int prospectDivisor = std::max(g_Players.size() / 10, 1);

    progress.Reopen(g_Tournaments.size());
    CTournament::ProcessNextSeason();
    progress.Step(g_Tournaments.size());

    if (historical)
    {
        ReloadHistoricalRatings();
        ScheduleHistoricalExpansionDrafts();
    }

    progress.Reopen(activeLeagues.size());
    ++m_World.m_iSeasonYear;

    MoveBackgroundPlayers(activeLeagues);
    progress.Step(activeLeagues.size());

    if (!historical)
    {
        FillYouthLeagues(prospectDivisor);
        const int unseenSummer =
            sawRetirementDay ? 0 : ExpectedRetirements(QDate(m_World.m_iSeasonYear, 8, 1), false);
        JuniorClasses::AddNewClasses(retiredInSeason + unseenSummer +
                                         std::max(0, poolBefore - JuniorClasses::CountPool()),
                                     OldestKeptNewsDay(m_World.GetDate()));
        PrepareDraftClasses();
    }
    PlanFreeAgentMarket();
    RetireOldStaff();
    StaffPoolBalance::RetireSurplusUnemployed();
    if (progress.OnSimPage())
        progress.SimPageSignal();
    HelperOrDefault().KiRefillStaffPool();
    // The finished season's lines change no more: a long career keeps them
    // packed, and what it keeps for good closes up.
    PackAndGatherCareers(m_World.m_iSeasonYear);
    // The day's game threads start afresh in the new season. Each thread keeps
    // the small blocks it freed for its own next use, and the games' lists
    // that grow now and then (a new season line, an injury, a coach's record)
    // leave sizes it seldom asks for again: over the seasons every thread's
    // store fills up with them. A thread that ends hands those blocks back to
    // the game's shared pools (they outlive the thread), and the trim below
    // gives the pools' free pages back to the system.
    // The day's engines too: each keeps the room its lists took in the games it
    // played, and an index by player id that grows with the world's players.
    m_pDayWorkers.reset();
    m_vDayEngines.clear();
    ReturnFreedMemory();
    progress.Close();
}

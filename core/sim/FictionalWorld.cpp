// A new fictional world: everything the wizard's leagues and clubs still lack
// before the first day can be played.
#include "core/sim/FictionalWorld.h"

#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"

#include <QCoreApplication>
#include <QHash>

namespace FictionalWorldLocal
{
struct FictionalWorldText
{
    Q_DECLARE_TR_FUNCTIONS(StartFictionalDialog)
};

// Accepts null and an unknown league: the league is looked up only for a real club, and the tests
// stop at the first one that fails.
bool IsPlayable(const CTeam* team)
{
    const CLeague* league = team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
    return team && team->m_bActive && league && league->IsFullyManaged();
}

int CountPlayableTeams()
{
    int count = 0;
    for (const CTeam* team : g_Teams)
        if (IsPlayable(team))
            ++count;
    return count;
}

// Without an open game object or with an invalid date the event is silently dropped, so callers
// may pass a date they have not checked.
void AddEvent(const QDate& date, int type, int owner, const QString& text)
{
    if (g_pDatabase && date.isValid())
        g_pDatabase->AddEvent(date, type, owner, text);
}

// The nation of the club's home town; CPerson::kNoNation without one.
int HomeNation(const CTeam& team)
{
    // Goes from town to state to nation; a town or state that is not found ends the chain and
    // gives kNoNation.
    const CCity* city = DATABASE::GetCity(team.m_iCityId);
    const CState* state = city ? DATABASE::GetState(city->GetStateId()) : nullptr;
    return state ? state->GetNationId() : CPerson::kNoNation;
}

// Callers pass -1 as the team for staff without a club.
CPersonnel* NewStaff(int role, int team)
{
    return AppendNewStaff(role, team);
}

// The set-aside competitions join the list; the references other competitions
// and the rules records hold to their old ids follow them, each once.
void AppendSetAsideCompetitions(const QList<CTournament*>& competitions)
{
    // Works in two passes, because a competition may refer to one that stands later in the list:
    // all of them get their new ids first, and only then are references rewritten.
    QHash<int, int> newIds;
    QList<CTournament*> added;
    for (CTournament* competition : competitions)
    {
        if (!competition)
            continue;
        const int oldId = competition->GetId();
        const int newId = g_Tournaments.append(competition);
        competition->SetId(newId);
        // If two competitions carry the same old id, references follow the first one.
        if (!newIds.contains(oldId))
            newIds.insert(oldId, newId);
        added.append(competition);
    }
    // Looks an id up once and does not chase the result. With 2 moved to 5 and 5 moved to 6, a
    // reference to 2 becomes 5, not 6. Negative ids and ids that did not move stay as they are.
    const auto follow = [&newIds](int& id)
    {
        if (id >= 0 && newIds.contains(id))
            id = newIds.value(id);
    };
    for (CTournament* competition : added)
    {
        follow(competition->m_iPrePlayoffsId);
        follow(competition->m_iFeederId);
        for (int& member : competition->m_lMemberCompetitions)
            follow(member);
    }
    // Playoffs 0 and 1 keep their numbers, since the import sets aside only the competitions
    // beyond the first two.
    for (CRules* rules : g_Rules)
        if (rules && rules->m_iPlayoffs >= 2)
            follow(rules->m_iPlayoffs);
}
} // namespace FictionalWorldLocal

int ClubHomeNation(const CTeam& team)
{
    return FictionalWorldLocal::HomeNation(team);
}

// The order of the steps matters: competitions get their final ids before any playoffs are looked
// up, staff exist before contracts are handed out, the amateur draft's date is settled before its
// event is written, and schedules are built before the season's dates are read from them.
int CreateFictionalWorld(const FictionalWorldSettings& settings)
{
    using namespace FictionalWorldLocal;
    // The texts passed in are only marked for translation by QT_TRANSLATE_NOOP; the lookup happens
    // here, and only when a progress callback is set.
    const auto report = [&settings](int step, const char* text)
    {
        if (settings.progress)
            settings.progress(step, FictionalWorldText::tr(text));
    };

    AppendSetAsideCompetitions(settings.setAsideCompetitions);
    for (CLeague* league : g_Leagues)
    {
        league->ClearTransactions();
        league->m_sCupName = QStringLiteral("%1 Cup").arg(league->GetAbbreviation());
    }
    // Counted once here; it later spaces out the progress reports of the roster step.
    const int playable = CountPlayableTeams();
    report(1, QT_TRANSLATE_NOOP("StartFictionalDialog", "Create Game ..."));
    if (g_pDatabase)
        g_pDatabase->RepairNullNames();

    report(1, QT_TRANSLATE_NOOP("StartFictionalDialog", "Create Staff ..."));
    // The world's clock is set to 15 August of the start year before the first staff member is
    // made. The initial draft below is dated the same day.
    if (g_pSim)
    {
        CWorld& world = g_pSim->World();
        world.m_iSeasonYear = settings.startYear;
        world.m_iWorldKind = CWorld::kFictionalWorld;
        world.SetCurrentDate(settings.startYear, 8, 15);
        g_pSim->InitJerseyNumberLists();
        world.SetNewGameFlag(true);
    }
    const QDate today(settings.startYear, 8, 15);

    // Seven staff members for every club that is played game by game.
    static constexpr int kClubRoles[] = {CPersonnel::RoleGeneralManager, CPersonnel::RoleOwner,
                                         CPersonnel::RoleScout,          CPersonnel::RoleScout,
                                         CPersonnel::RoleScout,          CPersonnel::RoleHeadCoach,
                                         CPersonnel::RoleAssistantCoach};
    for (CTeam* team : g_Teams)
    {
        if (IsPlayable(team))
        {
            for (const int role : kClubRoles)
            {
                // Only an empty slot is filled, so a manager or coach the club already names stays
                // in place.
                CPersonnel* staff = NewStaff(role, team->m_iId);
                // The club's slots name its first manager and coach.
                if (role == CPersonnel::RoleGeneralManager && team->m_iGeneralManagerId < 0)
                    team->m_iGeneralManagerId = staff->m_iId;
                if (role == CPersonnel::RoleHeadCoach && team->m_iHeadCoachId < 0)
                    team->m_iHeadCoachId = staff->m_iId;
                // Staff share the nation of the club's home town and are born in a random city of
                // it. When the town leads to no nation, they keep what they were created with.
                const int nation = HomeNation(*team);
                if (nation != CPerson::kNoNation)
                {
                    staff->SetNationality(static_cast<uint16_t>(nation));
                    if (const CNation* n = DATABASE::GetNation(nation))
                        staff->SetBirthCityId(n->PickRandomCity());
                }
            }
        }
        // Runs for every club, playable or not; the roster step below replaces the value for the
        // playable ones.
        team->SetStaffBudget();
    }
    // Staff looking for a job.
    for (int round = 0; round < 10; ++round)
        for (const int role :
             {CPersonnel::RoleGeneralManager, CPersonnel::RoleHeadCoach, CPersonnel::RoleAssistantCoach})
            NewStaff(role, -1);
    // Together with the ten rounds of three roles above, this makes 50 people without a club.
    for (int i = 0; i < 20; ++i)
        NewStaff(CPersonnel::RoleScout, -1);

    // Goes over the whole staff list, so people who were there before this call get new terms as
    // well. Members of an inactive club match neither branch and keep their salary and contract
    // years.
    for (CPersonnel* staff : g_Personnel)
    {
        const int teamId = staff->GetTeamId();
        if (teamId >= 0 && teamId < g_Teams.size())
        {
            const CTeam* team = DATABASE::GetTeam(teamId);
            if (team && team->m_bActive)
            {
                // The cast drops the fraction before 1 is added: a draw of 0.4 gives one year and
                // a draw of 2.7 gives three.
                staff->m_iContractYears =
                    static_cast<uint16_t>(1 + static_cast<int>(g_Random.NextRealUpTo(4)));
                const CLeague* league = DATABASE::GetLeague(team->GetLeagueId());
                // A reputation of 0 counts as not yet worked out; one that is already set is kept.
                // This is done before the salary demand is asked for.
                if (staff->m_iReputation == 0)
                    staff->CalcReputation(league);
                staff->SetSalary(staff->GetSalaryDemand(league));
            }
        }
        else
        {
            staff->SetSalary(0);
            staff->m_iContractYears = 0;
        }
        if (staff->GetRole() == 0 || staff->GetRole() == CPersonnel::RoleHeadCoach)
            for (const StandardTrainingSchedule& s : StandardTrainingSchedules())
                staff->AddTrainingSchedule(QString::fromLatin1(s.name), s.weights[0], s.weights[1],
                                           s.weights[2], s.weights[3], s.weights[4], s.weights[5]);
    }

    report(2, QT_TRANSLATE_NOOP("StartFictionalDialog", "Create Players ..."));
    // With fictional players on, a player without a franchise is turned into a fictional one, and
    // a player with a franchise only gets a new birth city in his own nation. With it off, players
    // without a franchise have all their contracts marked as ended, and the others are left alone.
    for (CPlayer* player : g_Players)
    {
        if (settings.fictionalPlayers)
        {
            if (player->GetFranchiseTeamId() == -1)
                player->MakeFictional();
            else if (const CNation* nation = DATABASE::GetNation(player->m_iNationId))
                player->SetBirthCityId(nation->PickRandomCity());
        }
        else if (player->GetFranchiseTeamId() == -1)
        {
            for (CContract& contract : player->m_vContracts)
                contract.m_iStatus = CContract::StatusEnded;
        }
    }

    report(3, QT_TRANSLATE_NOOP("StartFictionalDialog", "Create Drafts ..."));
    CLeague* major = DATABASE::GetLeague(settings.majorLeague);
    CDraft* amateur = major ? DATABASE::GetDraft(major->GetDraftOneId()) : nullptr;
    if (amateur)
    {
        // The season runs over two calendar years, so a month before October belongs to the second
        // one. With start year 2013, 21 June becomes 21 June 2014, while a day in November stays
        // in 2013.
        const QDate date = amateur->m_dateDraft;
        if (date.isValid())
            amateur->m_dateDraft = QDate(date.month() < 10 ? settings.startYear + 1 : settings.startYear,
                                         date.month(), date.day());
        // The pick table holds three entries a round, so a draft of 7 rounds needs 21. Only major
        // league clubs whose table has another size are reset.
        for (CTeam* team : g_Teams)
            if (team->GetLeagueId() == settings.majorLeague &&
                team->GetDraftPickTableSize() != amateur->m_usRounds * 3)
                team->ResetDraftPicks(false);
    }

    int counter = 4;
    // Spreads the progress reports over the clubs: 60 playable clubs give a report at every sixth
    // list position that holds a playable club. The minimum of 1 keeps the modulo below from
    // dividing by zero when there are fewer than ten.
    const int stride = std::max(1, playable / 10);
    for (int i = 0; i < g_Teams.size(); ++i)
    {
        CTeam* team = g_Teams.at(i);
        // The clubs of the background leagues keep their own players.
        if (!team || !team->m_bActive)
            continue;
        if (IsPlayable(team))
        {
            if (i % stride == 0)
                report(++counter, QT_TRANSLATE_NOOP("StartFictionalDialog", "Prepare Teams ..."));
            // Replaces the staff budget set during staff creation with the first contract basis of
            // the club's league.
            if (const CLeague* league = DATABASE::GetLeague(team->GetLeagueId()))
                team->SetStaffBudgetValue(league->m_aiContractBasis[0]);
        }
        // The roster is rebuilt from nothing out of the players' own franchise and team ids, so
        // these ids must be right before this step.
        team->m_lPlayers.clear();
        for (CPlayer* player : g_Players)
        {
            // Players without an active franchise are passed over, and so are those whose current
            // club is inactive.
            const CTeam* franchise = DATABASE::GetTeam(player->GetFranchiseTeamId());
            const CTeam* current = DATABASE::GetTeam(player->GetTeamId());
            if (!franchise || !franchise->m_bActive || (current && !current->m_bActive))
                continue;
            // A prospect who plays for no club of the world (junior hockey
            // elsewhere) stands on his organisation's roster all the same.
            const bool withOrganisation = !current || current == franchise ||
                                          current->m_iId == franchise->GetAffiliate(1) ||
                                          current->m_iId == franchise->GetAffiliate(2);
            // A player lands on one roster at most. At his franchise, at either of its affiliates
            // or at no known club he is listed with the franchise; at any other active club he is
            // listed there.
            if (withOrganisation ? franchise == team : current == team)
                team->AddToFranchiseRoster(player);
        }
    }

    report(++counter, QT_TRANSLATE_NOOP("StartFictionalDialog", "Create Events ..."));
    for (CLeague* league : g_Leagues)
    {
        // Waivers are cleared for every league, before the inactive and background ones are
        // skipped.
        league->ClearWaivers();
        if (!league->IsActive() || !league->IsFullyManaged())
            continue;
        league->BuildSchedule(false, false);
        // A league whose schedule came out empty gets no season or playoffs events, but its free
        // agents date is still set below.
        if (league->GetGameCount() > 0)
        {
            const QDate first = league->GetGameDate(0);
            AddEvent(first, CLeagueEvent::TypeRegularSeasonStart, league->GetId(),
                     FictionalWorldText::tr("Regular Season Start"));
            // The preseason opens two weeks before the first game: for 8 October that is 24
            // September.
            AddEvent(first.addDays(-14), CLeagueEvent::TypePreseasonStart, league->GetId(),
                     FictionalWorldText::tr("Preseason Start"));
            const CRules* rules = DATABASE::GetLeagueRules(league);
            CTournament* playoffs = league->GetPlayoffs(false);
            if (rules && rules->HasPlayoffs() && playoffs)
            {
                // Takes the latest date over all games rather than the last entry, so the result
                // does not depend on how the schedule ends. A last game on 10 April puts the
                // playoffs' start on 13 April.
                QDate last = first;
                for (int g = 0; g < league->GetGameCount(); ++g)
                    last = std::max(last, league->GetGameDate(g));
                playoffs->SetStartDate(last.addDays(3));
                AddEvent(playoffs->GetStartDate(), CLeagueEvent::TypePlayoffsStart, league->GetId(),
                         playoffs->m_sName);
            }
        }
        // Always 30 June of the season's second year; the league keeps the date itself, so it is
        // known even when no event could be written.
        const QDate freeAgents(settings.startYear + 1, 6, 30);
        AddEvent(freeAgents, CLeagueEvent::TypeFreeAgentsFile, league->GetId(),
                 FictionalWorldText::tr("Free Agents File"));
        league->SetFreeAgentsFileDate(freeAgents);
    }

    report(++counter, QT_TRANSLATE_NOOP("StartFictionalDialog", "Create Events ..."));
    if (amateur && major)
        AddEvent(amateur->m_dateDraft, CLeagueEvent::TypeDraft, major->GetId(), amateur->GetName());

    report(++counter, QT_TRANSLATE_NOOP("StartFictionalDialog", "Create Events ..."));
    // Pairs each rules record with the league its event belongs to. A record that is not found or
    // has no trading deadline is skipped.
    const std::pair<int, int> deadlines[] = {{settings.majorRules, settings.majorLeague},
                                             {settings.minorRules, settings.minorLeague}};
    for (const auto& [rulesIndex, leagueIndex] : deadlines)
    {
        CRules* rules = DATABASE::GetRules(rulesIndex);
        if (!rules || !rules->HasTradingDeadline())
            continue;
        // Only month and day of the stored date count; the year becomes the season's second one.
        // With start year 2013, 14 February ends up in 2014.
        const QDate d = rules->GetTradingDeadlineDate();
        if (d.isValid())
            rules->SetTradingDeadlineDate(QDate(settings.startYear + 1, d.month(), d.day()));
        AddEvent(rules->GetTradingDeadlineDate(), CLeagueEvent::TypeTradingDeadline, leagueIndex,
                 FictionalWorldText::tr("Trading Deadline"));
    }

    // Everything else is finished by now, so a world with filled clubs stops here and reports -1.
    if (!settings.initialDraft)
        return -1;
    report(++counter, QT_TRANSLATE_NOOP("StartFictionalDialog", "Create Initial Draft ..."));
    // The draft goes into the global list, and its id is the position it got there, which is also
    // what the caller receives.
    auto* initial = new CDraft();
    initial->m_iId = g_Drafts.append(initial);
    initial->m_strName = FictionalWorldText::tr("Initial Draft");
    initial->m_bInitialDraft = true;
    const CRules* majorRules = DATABASE::GetRules(settings.majorRules);
    // One round for each contract a club may hold: a maximum of 50 gives 50 rounds. Without a
    // rules record there is a single round.
    initial->m_usRounds = majorRules ? majorRules->GetContractMaximum() : 1;
    initial->m_bAlternateOrder = true;
    initial->m_usGoalieRounds = 0;
    initial->m_usSkaterRounds = 0;
    initial->m_usForwardRounds = 0;
    initial->m_usDefenceRounds = 0;
    initial->m_dateDraft = today;
    // Without a major league the draft is still created and its index returned, but it has no
    // order, no event and no league pointing to it. The order is set last, when the rounds and the
    // alternation are already in the record.
    if (major)
    {
        AddEvent(today, CLeagueEvent::TypeInitialDraft, major->GetId(), initial->GetName());
        major->m_iCurrentDraftId = initial->m_iId;
        initial->SetDraftOrder(major->GetId(), 0, 0, false);
    }
    return initial->m_iId;
}

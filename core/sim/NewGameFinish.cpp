#include "core/sim/NewGameFinish.h"

#include "core/news/PreviewNews.h"

#include "core/database/CNamePoolEntry.h"
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/database/ShellServices.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/news/StaffNews.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CScoutReport.h"
#include "core/sim/CSim.h"
#include "core/sim/FictionalWorld.h"
#include "core/sim/RosterSpares.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/TeamSortKeys.h"
#include "core/team/CTeam.h"
#include "core/team/StaffDismissal.h"
#include "core/team/TeamDraftPicks.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/StaffJobs.h"
#include "core/world/CWorld.h"

#include <QCoreApplication>
#include <QSet>
#include <algorithm>
#include <cmath>

namespace NewGame
{
namespace NewGameFinishLocal
{
struct NewGameFinishText
{
    Q_DECLARE_TR_FUNCTIONS(AddManagerDialog)
};

CWorld* WorldOrNull()
{
    return g_pSim ? &g_pSim->World() : nullptr;
}

bool IsHistorical()
{
    const CWorld* world = WorldOrNull();
    return world && world->IsHistorical();
}

bool IsPlayable(const CLeague* league)
{
    return league && league->IsActive() && league->IsFullyManaged();
}

// A draw of trunc(r x span + base).
int Draw(double span, double base)
{
    return static_cast<int>(g_Random.NextReal() * span + base);
}

// What the manager handles himself by his role; other roles keep theirs.
void SetAreasByRole(CPersonnel& manager)
{
    switch (manager.GetRole())
    {
    case CPersonnel::RoleManagerCoach:
        manager.m_bOwnLineups = manager.m_bOwnRosterMoves = manager.m_bOwnTransactions = true;
        manager.m_bOwnTrades = manager.m_bOwnTactics = true;
        break;
    case CPersonnel::RoleGeneralManager:
        manager.m_bOwnRosterMoves = manager.m_bOwnTransactions = manager.m_bOwnTrades = true;
        manager.m_bOwnLineups = manager.m_bOwnTactics = false;
        break;
    case CPersonnel::RoleHeadCoach:
        manager.m_bOwnLineups = manager.m_bOwnTactics = true;
        manager.m_bOwnRosterMoves = manager.m_bOwnTransactions = manager.m_bOwnTrades = false;
        break;
    default:
        break;
    }
}

// Phase 1: every human manager takes the club he chose. A club that another
// human manager runs already is refused: he starts unemployed instead.
int InstallHumanManagers()
{
    g_HumanManagers.clear();
    int count = 0;
    for (CPersonnel* human : g_Personnel)
    {
        if (!human || !human->m_bHumanManager)
            continue;
        g_HumanManagers.append(human);
        ++count;
        SetAreasByRole(*human);
        CTeam* team = DATABASE::GetTeam(StartTeamOf(*human));
        if (!team)
            continue;
        if (HasOtherHumanManager(*team, human))
        {
            LogLine(QStringLiteral("FinishNewGame - %1 is run by another human manager; %2 starts unemployed")
                        .arg(team->m_sName, human->GetFullName()));
            SetStartTeam(*human, -1);
            continue;
        }
        for (CPersonnel* staff : g_Personnel)
        {
            if (staff && staff != human && staff->m_iTeamId == team->m_iId &&
                staff->GetRole() >= CPersonnel::RoleManagerCoach &&
                staff->GetRole() <= CPersonnel::RoleHeadCoach)
                DismissStaff(*team, *staff, false);
        }
        StaffJobs::TakeOverTeam(*human, team);
    }
    return count;
}

// Phase 3 for one unemployed manager: one or two clubs of the lesser leagues
// whose owners have lost patience dismiss their managers, yesterday, and
// offer him the job.
void MakeJobOffers(CPersonnel& human)
{
    QList<CTeam*> candidates;
    for (CLeague* league : g_Leagues)
    {
        if (!IsPlayable(league) || league->GetLeagueValue() >= 1.0)
            continue;
        for (CTeam* team : g_Teams)
        {
            if (!team || team->m_iLeagueId != league->GetId() || team->m_bHumanManaged)
                continue;
            team->m_iWorkValue = Draw(100, 0);
            candidates.append(team);
        }
    }
    std::stable_sort(candidates.begin(), candidates.end(), CompareTeamWorkValue);
    const int target = Draw(2, 1);
    CWorld* world = WorldOrNull();
    const QDate today = world ? world->GetDate() : QDate();
    if (world)
        world->SetCurrentDate(today.addDays(-1));
    int offers = 0;
    for (CTeam* team : candidates)
    {
        CPersonnel* owner = DATABASE::GetPersonnel(team->GetOwnerIndex());
        // The man in the manager's chair: a club without one is passed over.
        CPersonnel* manager = DATABASE::GetPersonnel(team->m_iGeneralManagerId);
        if (!owner || !manager || owner->m_iConfidence >= 55)
            continue;
        DismissStaff(*team, *manager, true);
        PostJobOfferNews(team, &human);
        team->m_bPendingManager = true;
        if (++offers >= target)
            break;
    }
    if (world)
        world->SetCurrentDate(today);
}

void SetOwnersConfidence()
{
    for (CPersonnel* owner : g_Personnel)
    {
        if (!owner || owner->GetRole() != CPersonnel::RoleOwner)
            continue;
        const CTeam* team = DATABASE::GetTeam(owner->m_iTeamId);
        if (!team)
            continue;
        owner->m_iConfidence =
            team->m_bHumanManaged ? 70 : static_cast<uint16_t>(Draw(50 + 2.0 * owner->m_iPatience, 35));
    }
}

void PrepareLeaguesAndTeams()
{
    for (CLeague* league : g_Leagues)
        if (IsPlayable(league))
            league->SetBoardGoals();
    for (CTeam* team : g_Teams)
    {
        if (!team)
            continue;
        const CLeague* league = team->GetLeague();
        if (!league || !league->IsFullyManaged())
            continue;
        team->SetStrategyFromBoardGoal();
        team->UpdateScoutingAbility();
        team->UpdateScoutingPotential();
        if (team->IsActive())
        {
            if (DATABASE::GetDraft(league->GetDraftOneId()))
                TeamDraftPicks::FitDraftPicksToRounds(*team);
            if (DATABASE::GetDraft(league->GetDraftTwoId()))
                TeamDraftPicks::FitDraftTwoPicksToRounds(*team);
        }
        const CRules* rules = DATABASE::GetRules(league->GetRulesId());
        if (rules && rules->GetOverAgeSlots() > 0)
            team->ReleaseOverAgePlayers();
    }
}

// Phase 7: contracts that have run out make free agents; growth rates; the
// peak ability of the older players.
void PreparePlayers(int stepSize, const Progress& progress)
{
    int counter = 1;
    for (int i = 0; i < g_Players.size(); ++i)
    {
        CPlayer* player = g_Players.at(i);
        if (!player)
            continue;
        CContract* contract = player->GetContract(false, false);
        if (contract && contract->GetRemainingYears() == 0)
        {
            if (CTeam* team = DATABASE::GetTeam(player->m_iTeamId))
                team->RemoveFromLines(player->m_iId);
            if (player->m_iTeamId >= 0 && player->GetFranchiseTeamId() >= 0)
                player->RemoveFromFranchiseRoster();
            player->SetTeamId(-1);
            player->SetFranchiseTeamId(-1);
            contract->m_iStatus = CContract::StatusEnded;
        }
        player->CalcWeeklyGrowthRates();
        const int age = player->GetAge();
        const double bonus = age > 39 ? 2.0 : age > 36 ? 1.5 : age > 33 ? 1.0 : age > 30 ? 0.5 : -1;
        if (bonus >= 0)
            player->m_iTrainingValue = static_cast<int>((player->m_dAbility + bonus) * 10);
        if (i % stepSize == 0)
            progress.Update(counter++, NewGameFinishText::tr("Prepare Players"));
    }
}

// Phase 9: a league's initial draft gets its class, which each human club
// scouts (its best 700 by ability, three passes each).
void PrepareInitialDrafts(QSet<int>& classMade, const Progress& progress)
{
    for (CLeague* league : g_Leagues)
    {
        if (!league)
            continue;
        CDraft* draft = DATABASE::GetDraft(league->m_iCurrentDraftId);
        if (!draft || !draft->m_bInitialDraft || draft->m_bFinished)
            continue;
        draft->PrepareDraftClass(league->GetId(), -1, -1);
        classMade.insert(league->GetId());
        for (CTeam* team : g_Teams)
        {
            if (!team || !team->m_bHumanManaged || team->m_iLeagueId != league->GetId())
                continue;
            const int n = std::min<int>(draft->m_lstClass.size(), 700);
            std::stable_sort(draft->m_lstClass.begin(), draft->m_lstClass.end(), ComparePlayerAbilityDesc);
            const CPersonnel* scout = DATABASE::GetPersonnel(team->GetBestScoutIndex(true));
            progress.Open(n / 50);
            int counter = 0;
            for (int k = 0; k < n && scout; ++k)
            {
                if (k % 50 == 0)
                    progress.Update(counter++, NewGameFinishText::tr("Scouting Draft Class"));
                CPlayer* player = draft->m_lstClass.at(k);
                bool created = false;
                CScoutReport* report = CScoutReport::FindOrCreate(*player, *team, &created);
                for (int pass = 0; pass < 3; ++pass)
                    report->Generate(player, team, scout, created && pass == 0, true);
            }
            for (CPlayer* player : draft->m_lstClass)
                if (CScoutReport* report = team->GetScoutReport(player))
                    report->WriteSummary();
            progress.Close();
        }
    }
}

void CalculateLeagueAbilities(int drafts, const Progress& progress)
{
    progress.Open(drafts);
    int counter = 0;
    for (CLeague* league : g_Leagues)
    {
        if (!league)
            continue;
        if (league->GetAbbreviation() == QLatin1String("ECHL"))
            league->m_aiMinRoster[2] = 9;
        if (league->GetId() == 2)
            league->m_iDefencePairs = 4;
        if (league->m_iFightingLevel == 0)
            league->m_iFightingLevel = CLeague::kUsualFightingLevel;
        if (IsPlayable(league))
        {
            league->CalculateValueLevels();
            progress.Update(counter++, NewGameFinishText::tr("Calculate League Abilities"));
        }
        if (IsHistorical())
            league->UpdateDraftEligibility(true);
        if (CRules* rules = DATABASE::GetRules(league->GetRulesId()); rules && rules->m_bBuyPlayers)
            rules->m_bTransferPlayers = true;
        // A set saved without an offer-sheet window gets the season's.
        league->SetOfferSheetWindow();
    }
    progress.Close();
}

void CalculateTraining(const Progress& progress)
{
    progress.Open(HelperOrDefault().CountPlayableTeams());
    int counter = 0;
    for (CTeam* team : g_Teams)
    {
        if (!team || !team->IsActive())
            continue;
        if (IsHistorical())
            team->BuildExpiringContractsList();
        const CLeague* league = team->GetLeague();
        if (!league || !league->IsFullyManaged())
            continue;
        if (team->m_iLeagueId == 2)
        {
            team->m_Tactics.IcetimeForwards = {23, 18, 13, 6};
            team->AutoLineup();
        }
        team->PickTrainingFocusForAll(false);
        if (team->m_bHumanManaged)
            team->ClearTradingBlock();
        else
            team->KiUpdateTradingBlock();
        progress.Update(counter++, NewGameFinishText::tr("Calculate Training"));
    }
    progress.Close();
}

void PrepareTeams(int stepSize, const Progress& progress)
{
    int counter = 0;
    for (int i = 0; i < g_Teams.size(); ++i)
    {
        CTeam* team = g_Teams.at(i);
        const CLeague* league = team ? team->GetLeague() : nullptr;
        if (!team || !team->IsActive() || !league || !league->IsFullyManaged())
            continue;
        if (team->GetPayroll(true, false) > team->m_iBudget)
        {
            team->SetupPayrollBudget();
            team->SetStrategy(1);
        }
        if (i % stepSize == 0)
            progress.Update(counter++, NewGameFinishText::tr("Prepare Teams"));
        if (const CRules* rules = DATABASE::GetRules(league->GetRulesId()))
            team->m_iRunningSalaryCeiling = rules->GetSalaryCap();
        // A club that a set leaves without a ticket price charges its league's average.
        if (team->m_iTicketPrice == 0)
            team->m_iTicketPrice = league->m_iAverageTicketPrice;
        if (!team->m_bHumanManaged)
            team->ReduceToContractMaximum();
    }
    if (IsHistorical())
        for (CTeam* team : g_Teams)
            if (team && !team->m_bHumanManaged)
                team->KiClearPlayerProtectedList();
}

// The trading block's recount and the contract maximum take injured and
// surplus players off the active roster; a set saved in mid-season, with
// injuries of the last game day, would leave a computer club short of a
// lineup until its first game. Its manager mends the roster now, as the
// day's roster sweep does, so that every club opens with a team it may dress.
// `manager` is the human manager at the keys (null for none).
void MendComputerRosters(const CPersonnel* manager)
{
    for (CTeam* team : g_Teams)
    {
        const CLeague* league = team ? team->GetLeague() : nullptr;
        if (!team || !team->IsActive() || !IsPlayable(league) || !team->IsAiInCharge(CTeam::AiRosterMoves))
            continue;
        // Clubs that an initial draft is still to fill pick their players there.
        const CDraft* draft = DATABASE::GetDraft(league->m_iCurrentDraftId);
        if (draft && draft->m_bInitialDraft && !draft->m_bFinished)
            continue;
        team->UpdateRosterCounts(false);
        if (team->CheckRosterComposition() && !team->HasIncompleteLines(false))
            continue;
        team->KiCheckRoster(manager);
        if (team->IsAiInCharge(CTeam::AiLineups) && team->HasIncompleteLines(false))
            team->AutoLineup();
    }
}

// Phase 13: every draft of an active league without a class gets one, shared
// with the first two other active leagues that hold the same draft.
void CreateDraftClasses(const QSet<int>& classMade, const Progress& progress)
{
    progress.Open(g_Drafts.size());
    int counter = 0;
    for (int i = 0; i < g_Leagues.size(); ++i)
    {
        const CLeague* league = g_Leagues.at(i);
        if (!league || !league->IsActive() || classMade.contains(i))
            continue;
        for (CDraft* draft : CSim::DraftsWithoutClass(*league))
        {
            const QList<int> partners = CSim::FindDraftPartners(draft->GetId(), i);
            progress.Update(counter++, QStringLiteral("Creating Draftclass (%1)").arg(draft->GetName()));
            draft->PrepareDraftClass(i, partners.value(0, -1), partners.value(1, -1));
        }
    }
}
} // namespace NewGameFinishLocal

void SetPoolName(CPerson& person, NamePart part, const QString& text)
{
    if (part == NamePart::Nick && text.isEmpty())
    {
        person.m_pNickName = nullptr;
        person.m_iNickNameId = -1;
        return;
    }
    // The pool keeps the text whole (its file stores it as Unicode), so a name
    // outside any one code page survives the save and the load.
    const QString& name = text;
    if (!DATABASE::FindNameEntry(name, false, -1))
    {
        if (part == NamePart::First)
            DATABASE::AddFirstName(name);
        else if (part == NamePart::Last)
            DATABASE::AddLastName(name);
        else
            DATABASE::AddNickName(name);
    }
    const int index = DATABASE::FindNameIndex(name);
    CNamePoolEntry* entry = DATABASE::GetNameEntry(index);
    switch (part)
    {
    case NamePart::First:
        person.m_iFirstNameId = index;
        person.m_pFirstName = entry;
        break;
    case NamePart::Last:
        person.m_iLastNameId = index;
        person.m_pLastName = entry;
        break;
    case NamePart::Nick:
        person.m_iNickNameId = index;
        person.m_pNickName = entry;
        break;
    }
}

// The staff record keeps the chosen club in its spare int.
int StartTeamOf(const CPersonnel& manager)
{
    return manager.m_iReservedA;
}

void SetStartTeam(CPersonnel& manager, int team)
{
    manager.m_iReservedA = team;
}

CPersonnel* AppendHumanManager()
{
    auto* manager = new CPersonnel();
    manager->m_iId = g_Personnel.append(manager);
    manager->m_bHumanManager = true;
    manager->SetNationality(kDefaultNation);
    SetStartTeam(*manager, -1);
    SetPoolName(*manager, NamePart::Last, QString::fromLatin1(kDefaultLastName));
    SetPoolName(*manager, NamePart::First, QString::fromLatin1(kDefaultFirstName));
    for (const StandardTrainingSchedule& plan : StandardTrainingSchedules())
        manager->AddTrainingSchedule(QString::fromLatin1(plan.name), plan.weights[0], plan.weights[1],
                                     plan.weights[2], plan.weights[3], plan.weights[4], plan.weights[5]);
    return manager;
}

bool HasOtherHumanManager(const CTeam& team, const CPersonnel* manager)
{
    for (const CPersonnel* staff : g_Personnel)
        if (staff && staff != manager && staff->m_bHumanManager && staff->m_iTeamId == team.m_iId)
            return true;
    return false;
}

bool ScoutLeagueForTeam(CTeam& team, int stepSize, const std::function<void(int)>& report)
{
    // The passes need a scout: a club without a free one gets no reports.
    const CPersonnel* scout = DATABASE::GetPersonnel(team.GetBestScoutIndex(true));
    if (!scout)
        LogLine(QStringLiteral("ScoutLeagueForTeam - %1 has no free scout").arg(team.m_sName));
    for (int i = 0; i < g_Players.size(); ++i)
    {
        if (stepSize > 0 && i % stepSize == 0 && report)
            report(i);
        CPlayer* player = g_Players.at(i);
        if (!scout || !player || player->m_bRetired || player->m_bInactive)
            continue;
        const CTeam* organisation = DATABASE::GetTeam(player->GetFranchiseTeamId());
        if (!organisation || organisation->m_iLeagueId != team.m_iLeagueId)
            continue;
        const int passes =
            (organisation == &team || player->m_iTeamId == team.m_iId) ? 4 : NewGameFinishLocal::Draw(3, 1);
        bool created = false;
        CScoutReport* scouting = CScoutReport::FindOrCreate(*player, team, &created);
        for (int pass = 0; pass < passes; ++pass)
            scouting->Generate(player, &team, scout, created && pass == 0, true);
    }
    if (!scout)
        return false;
    CScoutReport::Batch batch;
    for (CPlayer* player : g_Players)
        if (CScoutReport* scouting = player ? team.GetScoutReport(player) : nullptr)
            scouting->WriteSummary();
    return true;
}

void ScoutLeagueForNewManager(CTeam& team, const Progress& progress)
{
    progress.Open(g_Players.size() / 100);
    ScoutLeagueForTeam(team, 100,
                       [&progress](int position)
                       {
                           progress.Update(
                               position / 100,
                               QCoreApplication::translate("AddRemoveGmDialog", "Create Scouting Reports"));
                       });
    progress.Close();
}

bool FinishNewGame(int shownManager, const Progress& progress)
{
    namespace local = NewGameFinishLocal;
    CWorld* world = local::WorldOrNull();

    const int humans = local::InstallHumanManagers();
    if (world)
    {
        world->m_bSeveralHumanManagers = humans > 1;
        // A game made with a manager playing in commissioner mode lets a
        // commissioner act for every club; switching the mode on later in the
        // manager options does not widen a game made without it.
        world->m_bCommissionerOption = std::any_of(g_HumanManagers.cbegin(), g_HumanManagers.cend(),
                                                   [](const CPersonnel* human)
                                                   { return human->m_bCommissionerMode; });
    }
    const uint16_t acting = humans > 1 ? CWorld::kNoManager : static_cast<uint16_t>(shownManager);
    RecordKeysManager(acting);

    for (CPersonnel* human : g_HumanManagers)
    {
        if (humans > 1)
            human->SetCanBeFired(false);
        else if (!DATABASE::GetTeam(human->m_iTeamId))
            local::MakeJobOffers(*human);
    }

    local::SetOwnersConfidence();
    for (CPlayer* retired : g_RetiredPlayers)
    {
        if (!retired)
            continue;
        retired->m_bRetired = true;
        retired->m_iPosition = retired->GetBestPosition(1);
    }
    local::PrepareLeaguesAndTeams();

    const int players = g_Players.size();
    const int playerStep = players > 1000 ? 250 : 100;
    const int teamStep = g_Teams.size() > 500 ? 10 : 5;
    int drafts = 0;
    for (const CLeague* league : g_Leagues)
        if (local::IsPlayable(league))
            drafts += (league->GetDraftOneId() >= 0) + (league->GetDraftTwoId() >= 0);

    progress.Open(players / playerStep);
    local::PreparePlayers(playerStep, progress);
    progress.Close();

    progress.Open(players / playerStep);
    int counter = 0;
    for (CPersonnel* human : g_HumanManagers)
    {
        CTeam* team = DATABASE::GetTeam(human->m_iTeamId);
        if (!team)
        {
            // A manager without a club still walks the bar, so it fills evenly.
            for (int i = 0; i < players; i += playerStep)
                progress.Update(counter++, local::NewGameFinishText::tr("Scouting Players"));
            continue;
        }
        ScoutLeagueForTeam(*team, playerStep,
                           [&](int)
                           { progress.Update(counter++, local::NewGameFinishText::tr("Scouting Players")); });
    }
    progress.Close();

    QSet<int> classMade;
    local::PrepareInitialDrafts(classMade, progress);
    local::CalculateLeagueAbilities(drafts, progress);
    local::CalculateTraining(progress);
    progress.Open(g_Teams.size() / teamStep);
    local::PrepareTeams(teamStep, progress);
    progress.Close();
    // Whatever the start, every club opens with its spares beside the team
    // a game dresses: one hurt goalie does not empty the lines.
    RosterSpares::AddSpares(world ? int(world->m_iSeasonYear) : CPerson::Today().year());
    local::MendComputerRosters(acting == CWorld::kNoManager ? nullptr : DATABASE::GetPersonnel(acting));
    if (!local::IsHistorical())
        local::CreateDraftClasses(classMade, progress);
    progress.Close();

    if (CLeague* third = g_Leagues.at(2))
        if (CRules* rules = DATABASE::GetRules(third->GetRulesId()))
            rules->m_bRosterLimitRule = true;

    progress.Open(15);
    // Clubs and leagues the new world brings without a crest get one in their colours.
    if (g_pDatabase)
        g_pDatabase->CreateMissingLogos();
    // The news network files its season preview two days before a league's
    // first game; a game that starts after that day, up to the opening night,
    // gets it now rather than never.
    if (world && g_pDatabase)
        for (const CLeague* league : g_Leagues)
        {
            const QDate first =
                league && league->IsActive() && league->IsFullyManaged() && !league->m_vSchedule.isEmpty()
                    ? league->GetFirstGameDate()
                    : QDate();
            if (first.isValid() && world->GetDate() > first.addDays(-2) && world->GetDate() <= first)
                PostSeasonPreview(league);
        }
    const bool saved = g_pDatabase && g_pDatabase->SaveGame();
    progress.Close();
    if (!saved)
        LogLine(QStringLiteral("FinishNewGame - the new game could not be saved"));

    if (world)
    {
        world->m_dInjuryFrequency = 1.25;
        world->m_dTrainingInjuryFrequency = 1.25;
    }
    return saved;
}
} // namespace NewGame

// A manager takes over a club, at the start of a game or from a job offer, or
// leaves it: the club's slots, his contract and career entry, the news and the
// club's hiring of the men he replaces or leaves behind.
#include "core/transactions/StaffJobs.h"

#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/news/BoardNews.h"
#include "core/news/StaffNews.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPersonnelHooks.h"
#include "core/team/CTeam.h"

namespace
{
void ClearSlotsNaming(CTeam* team, int staffId)
{
    if (team->m_iGeneralManagerId == staffId)
        team->m_iGeneralManagerId = -1;
    if (team->m_iHeadCoachId == staffId)
        team->m_iHeadCoachId = -1;
}
} // namespace

namespace StaffJobs
{
void TakeOverTeam(CPersonnel& manager, CTeam* team)
{
    if (!team)
        return;
    CLeague* league = team->GetLeague();
    manager.SetTeamId(team->m_iId);
    team->m_iGeneralManagerId = manager.m_iId;
    team->m_iHeadCoachId = manager.m_iId;
    manager.m_iSalary = manager.GetSalaryDemand(league);
    manager.m_iContractYears = static_cast<uint16_t>(2 + static_cast<int>(g_Random.NextReal() * 2));
    const QDate today = CPerson::Today();
    manager.AddHistoryEntry(team->m_iId, manager.m_iSalary, today.year(), today.month(), today.day());
    team->m_bHumanManaged = true;
    team->RebookOfferMoney();
    PostNewJobNews(team, &manager, league);
    if (PersonnelHooks().countRosterPlayers(team) > 0)
        PostLeagueRulesNews(team, &manager, league);
}

void TakeOverRunningTeam(CPersonnel& manager, CTeam* team)
{
    if (!team)
        return;
    CPersonnel* owner = DATABASE::GetPersonnel(team->GetOwnerIndex());
    // The club's manager and its head coach both make way for him.
    CPersonnel* leaving[2] = {DATABASE::GetPersonnel(team->GetManagerIndex()),
                              DATABASE::GetPersonnel(team->m_iHeadCoachId)};
    if (leaving[1] == leaving[0])
        leaving[1] = nullptr;
    for (CPersonnel* staff : leaving)
    {
        if (!staff || staff == &manager)
            continue;
        staff->SetTeamId(-1);
        ClearSlotsNaming(team, staff->m_iId);
        staff->m_iSalary = 0;
        staff->m_iContractYears = 0;
        if (CStaffSeasonLine* line = staff->FindSeasonLine(team->m_iLeagueId, -1, team->m_iId, 1, -1))
            line->m_bFlag1 = true;
        staff->CloseHistoryEntry();
    }

    // His career entry with the club he leaves ends today, also when he takes
    // over his own club anew: the new entry below starts the new contract.
    CTeam* old = DATABASE::GetTeam(manager.m_iTeamId);
    if (old)
        manager.CloseHistoryEntry();
    if (old && old != team)
    {
        ClearSlotsNaming(old, manager.m_iId);
        manager.SetTeamId(-1);
        CTeam::KiHireGeneralManagerChain(old, true);
        old->m_bHumanManaged = false;
        old->RebookOfferMoney();
        // He coached the club as well: its bench needs a man of its own.
        if (!DATABASE::GetPersonnel(old->m_iHeadCoachId))
            CTeam::KiHireHeadCoachChain(old);
    }

    manager.SetTeamId(team->m_iId);
    team->m_iGeneralManagerId = manager.m_iId;
    team->m_iHeadCoachId = manager.m_iId;
    if (owner)
        owner->m_iConfidence = 70;
    team->m_bPendingManager = false;
    team->KiAssignScouts();
    manager.m_iSalary = 100000;
    manager.m_iContractYears = 5;
    const QDate today = CPerson::Today();
    manager.AddHistoryEntry(team->m_iId, manager.m_iSalary, today.year(), today.month(), today.day());

    if (owner)
    {
        owner->m_iOfferSalary = 0;
        owner->m_iOfferYears = 0;
        owner->m_iNegotiationRounds = 0;
        owner->m_bDealAgreed = false;
    }
    manager.m_iLastDemandSalary = 0;
    manager.m_iLastDemandYears = 0;

    CLeague* league = team->GetLeague();
    PostNewJobNews(team, &manager, league);
    PostLeagueRulesNews(team, &manager, league);
    if (team->GetStaffBudgetLeft() < 0)
        team->m_iStaffBudget += team->m_iOtherStaffExpenses + 50000;
    team->m_bHumanManaged = true;
    team->RebookOfferMoney();
}

int LeaveTeam(CPersonnel& manager)
{
    CTeam* team = DATABASE::GetTeam(manager.m_iTeamId);
    if (!team)
        return 0;
    CPersonnelHooks& hooks = PersonnelHooks();
    PostManagerLeftNews(team, &manager);
    manager.m_iSalary = 0;
    manager.m_iContractYears = 0;
    manager.SetTeamId(-1);
    ClearSlotsNaming(team, manager.m_iId);
    team->m_bHumanManaged = false;
    team->RebookOfferMoney();
    team->RemoveScoutReports();
    manager.CloseHistoryEntry();
    CTeam::KiHireGeneralManagerChain(team, true);
    // The new general manager's hiring may already have brought a head coach.
    if (manager.m_iRole == CPersonnel::RoleManagerCoach && team->m_iHeadCoachId < 0)
        CTeam::KiHireHeadCoachChain(team);
    if (manager.m_iReputation > 35)
        manager.m_iReputation -= 20;

    const CLeague* league = team->GetLeague();
    if (!league)
        return 0;
    if (league->GetSeasonPhase() == CLeague::PhaseOffSeason)
        return 2;
    hooks.checkRoster(team);
    return team->AutoLineup();
}
} // namespace StaffJobs

// The computer's scouting plan for a club: its own league first, then its
// home region for ability and for prospects, its rivals' regions, its
// continent, anywhere, and finally a spread of whoever is left.
#include "core/team/CTeam.h"

#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CRandom.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/CState.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/sortkeys/SortLists.h"
#include "core/sortkeys/StaffSortKeys.h"
#include "core/world/CWorld.h"

namespace CTeamScoutsLocal
{
// The length of a job that sets no days of its own, and of the prospect job in the home region.
constexpr int kSeasonLength = 112;

// 7 to 119 days, in whole weeks and a day.
int DrawJobLength()
{
    // The cast applies to the whole product, so any number of days in the range can come up: a
    // draw of 0.5 gives 7 * 9 = 63, a draw of 0.1 gives 18.2, cut to 18.
    return static_cast<int>(7 * (16 * g_Random.NextReal() + 1));
}

// The job values the computer's assignments have in common: every ability
// and potential, any position, no foreigner, shortlist or club filter,
// weekly reports.
struct Job
{
    // Fields left at -1 are ones the plan does not set; each step below fills in just what it
    // needs.
    int region = -1;
    int league = -1;
    int draft = -1;
    int minBirthYear = -1;
    int maxBirthYear = -1;
    bool rightsOnly = false;
    bool forAbility = false;
    bool forQuality = false;
    bool freeAgents = false;
    int days = kSeasonLength;
};

// The one place where a Job becomes the long argument list. Numbers and flags convert into each
// other silently there, so a swapped pair would still compile.
void Assign(CPersonnel& scout, const Job& job)
{
    scout.AssignScoutJob(job.region, job.league, -1, job.draft, job.minBirthYear, job.maxBirthYear, -1,
                         job.rightsOnly, job.forAbility, 0.0, 99.0, 0.0, 99.0, job.days, job.forQuality,
                         false, false, 0, job.freeAgents);
}

bool JobForAbility(const CPersonnel& scout)
{
    // Flags are kept inverted in the job: 0 means yes.
    return scout.ScoutJobValue(CPersonnel::JobFocus) == 0.0;
}

// Both the flag and the full length of the value list are required. The coverage checks call this
// before they read a job value, so a short list is never read.
bool HasJob(const CPersonnel& scout)
{
    return scout.m_iScoutJobActive != 0 && scout.m_lScoutJob.size() >= CPersonnel::JobValueCount;
}

// The prospects a club's league may still sign: its draft's class, else the
// youngest players old enough for its rules.
Job ProspectJob(int region, int days, const CDraft* draft, int draftId, const CRules* rules)
{
    Job job;
    job.region = region;
    job.rightsOnly = true;
    job.days = days;
    // A draft takes precedence over the age rule. Otherwise, in season 2030 with a minimum age of
    // 18, the years run from 2030 + 1 - 18 = 2013 up to 9999. With no rules, or a minimum age of
    // 9999, both years stay at -1.
    if (draft)
        job.draft = draftId;
    else if (rules && rules->GetMinAge() < 9999)
    {
        job.minBirthYear = CPerson::CurrentSeason() + 1 - rules->GetMinAge();
        job.maxBirthYear = 9999;
    }
    return job;
}

// Takes from the front, so the caller's latest sort decides who goes. The scout leaves the list
// and cannot be given a second job in the same run.
CPersonnel* TakeFirst(QList<CPersonnel*>& idle)
{
    return idle.isEmpty() ? nullptr : idle.takeFirst();
}
} // namespace CTeamScoutsLocal

// The focus has to match as well: a scout on the league for potential does not count when ability
// is asked for.
bool CTeam::HasScoutOnLeague(int league, bool forAbility) const
{
    using namespace CTeamScoutsLocal;
    for (int id : m_vStaffIds)
    {
        const CPersonnel* scout = DATABASE::GetPersonnel(id);
        if (scout && scout->GetRole() == CPersonnel::RoleScout && HasJob(*scout) &&
            static_cast<int>(scout->ScoutJobValue(CPersonnel::JobLeague)) == league &&
            JobForAbility(*scout) == forAbility)
            return true;
    }
    return false;
}

bool CTeam::HasScoutsOnRegion(int region, bool forAbility, int n) const
{
    using namespace CTeamScoutsLocal;
    // Asking for no scouts is met by definition, even at a club without staff.
    if (n <= 0)
        return true;
    int count = 0;
    for (int id : m_vStaffIds)
    {
        const CPersonnel* scout = DATABASE::GetPersonnel(id);
        if (!scout || scout->GetRole() != CPersonnel::RoleScout || !HasJob(*scout))
            continue;
        if (static_cast<int>(scout->ScoutJobValue(CPersonnel::JobRegion)) != region)
            continue;
        // The focus matters only when one scout is asked for. From two up, scouts of either focus
        // count together: one for ability and one for potential satisfy n = 2.
        if (n == 1 && JobForAbility(*scout) != forAbility)
            continue;
        if (++count >= n)
            return true;
    }
    return false;
}

CRegion* CTeam::GetHomeRegion() const
{
    const CCity* city = DATABASE::GetCity(m_iCityId);
    // The club's own region is looked up only when its city is not found.
    const CRegion* own = city ? nullptr : DATABASE::FindRegionById(m_iRegionId);
    if (!city && !own)
        return nullptr;
    // Only primary regions qualify, and the first match in world order wins where several contain
    // the city or overlap the region.
    for (CRegion* region : g_Regions)
    {
        if (!region || !region->m_bPrimary)
            continue;
        if (city ? region->ContainsCity(city) : region->Overlaps(own))
            return region;
    }
    return nullptr;
}

CContinent* CTeam::GetContinent() const
{
    // A known city settles the answer: if its state or nation is missing the result is null, with
    // no second try through the region.
    if (const CCity* city = DATABASE::GetCity(m_iCityId))
    {
        const CState* state = DATABASE::GetState(city->m_iStateId);
        const CNation* nation = state ? DATABASE::GetNation(state->GetNationId()) : nullptr;
        return nation ? DATABASE::GetContinent(nation->GetContinentId()) : nullptr;
    }
    const CRegion* region = DATABASE::FindRegionById(m_iRegionId);
    return region ? region->GetContinent() : nullptr;
}

// Works only on scouts without a job, so running it again leaves current assignments alone. The
// steps go from most to least important and each takes scouts off the idle list, so a small staff
// never reaches the later ones. Jobs given early count in the coverage checks of later steps.
void CTeam::KiAssignScouts(const QString& /*unused*/)
{
    using namespace CTeamScoutsLocal;
    const CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    const int draftId = league ? league->GetDraftOneId() : -1;
    const CDraft* draft = DATABASE::GetDraft(draftId);
    const CRegion* home = GetHomeRegion();
    const int homeId = home ? home->GetId() : -1;
    const CContinent* continent = GetContinent();

    QList<CPersonnel*> idle;
    for (int id : m_vStaffIds)
    {
        CPersonnel* scout = DATABASE::GetPersonnel(id);
        if (scout && scout->GetRole() == CPersonnel::RoleScout && !HasJob(*scout))
            idle.append(scout);
    }
    if (idle.isEmpty())
        return;

    if (IsHistoricalGame())
    {
        // In a historical game every idle scout looks at free agents, each for a length of his
        // own, and the rest of the plan is skipped.
        for (CPersonnel* scout : idle)
        {
            Job job;
            job.freeAgents = true;
            job.days = DrawJobLength();
            Assign(*scout, job);
        }
        return;
    }

    // The two ability jobs come first and take the best judges of ability; those left are sorted
    // again by potential before the prospect jobs.
    SortStaff(idle, CompareStaffScoutingAbilityDesc);
    // Coverage is checked before a scout is taken, so a step already covered costs nobody.
    if (league && !HasScoutOnLeague(league->m_iId, true))
        if (CPersonnel* scout = TakeFirst(idle))
        {
            Job job;
            job.league = league->m_iId;
            job.forAbility = true;
            Assign(*scout, job);
        }
    if (!HasScoutsOnRegion(homeId, true, 1))
        if (CPersonnel* scout = TakeFirst(idle))
        {
            Job job;
            job.region = homeId;
            job.rightsOnly = true;
            job.forAbility = true;
            Assign(*scout, job);
        }
    SortStaff(idle, CompareStaffScoutingPotentialDesc);
    if (!HasScoutsOnRegion(homeId, false, 1))
        if (CPersonnel* scout = TakeFirst(idle))
            Assign(*scout, ProspectJob(homeId, kSeasonLength, draft, draftId, rules));
    if (idle.isEmpty())
        return;

    QList<CRegion*> active;
    for (CRegion* region : g_Regions)
        if (region && region->m_bPrimary)
            active.append(region);
    QList<CTeam*> rivals;
    // Without a league there are no rivals, and the first loop below ends at once.
    for (CTeam* team : g_Teams)
        if (team && team != this && team->m_bActive && league && team->m_iLeagueId == league->m_iId)
            rivals.append(team);

    // Each loop sends a prospect scout to regions no potential scout of the
    // club covers yet; a region already covered keeps the scout idle for the
    // next pass. A region one loop has looked at is gone for the later loops.
    QList<CRegion*> regions = active;
    // The region is removed before its coverage is checked, so every pass shortens the list and
    // the loop ends even if all regions are covered. The length is drawn before the search, so a
    // pass that assigns no one still uses up a random number; moving the draw would change the
    // numbers that follow.
    const auto runLoop = [&](const auto& findRegion)
    {
        while (!idle.isEmpty())
        {
            const int days = DrawJobLength();
            CRegion* region = findRegion(regions);
            if (!region)
                return;
            regions.removeOne(region);
            if (!HasScoutsOnRegion(region->GetId(), false, 1))
                Assign(*idle.takeFirst(), ProspectJob(region->GetId(), days, draft, draftId, rules));
        }
    };
    runLoop(
        [&](const QList<CRegion*>& regions) -> CRegion*
        {
            for (CRegion* region : regions)
            {
                // Home is passed over here but stays in the list, so the later loops can still
                // come to it.
                if (region == home)
                    continue;
                for (int i = 0; i < rivals.size(); ++i)
                    if (rivals.at(i)->GetHomeRegion() == region)
                    {
                        // Each rival points to one region only once. Removing him inside the loop
                        // does no harm, as the function returns right after.
                        rivals.removeAt(i);
                        return region;
                    }
            }
            return nullptr;
        });
    runLoop(
        [&](const QList<CRegion*>& regions) -> CRegion*
        {
            for (CRegion* region : regions)
                if (continent && region->GetContinent() == continent)
                    return region;
            return nullptr;
        });
    // On an empty list value gives null instead of failing, which ends the loop.
    runLoop([](const QList<CRegion*>& regions) -> CRegion* { return regions.value(0, nullptr); });

    // The spread: the regions with the fewest scouts of the club get the next
    // one, in list order; beyond three each the first region takes the rest.
    while (!idle.isEmpty() && !active.isEmpty())
    {
        const int days = DrawJobLength();
        CRegion* chosen = nullptr;
        // Scouts get this far only after the last loop has used up the regions, so each normally
        // has its prospect scout and level 1 finds none. Level 2 then picks the first region with
        // a single scout, level 3 the first with two.
        for (int level = 1; !chosen; ++level)
        {
            if (level >= 4)
            {
                chosen = active.first();
                break;
            }
            for (CRegion* region : active)
                if (!HasScoutsOnRegion(region->GetId(), false, level))
                {
                    chosen = region;
                    break;
                }
        }
        Job job;
        job.region = chosen->GetId();
        job.rightsOnly = true;
        // These scouts look for ability, so they count towards levels 2 and 3, where focus is
        // ignored, but not towards level 1.
        job.forAbility = true;
        job.forQuality = true;
        job.days = days;
        Assign(*idle.takeFirst(), job);
    }
}

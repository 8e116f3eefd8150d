/*
 * Ranks staff members: small key functions fill a SortKey, and the table at the end pairs them
 * with a direction and a tie-break to define the comparators and register their rules. Some keys
 * read the person alone, others look up a nation or region, and the career keys add up his season
 * lines in the context's selected league. A caller that sorts by career must pass a context with
 * that league, since SortContext::OfWorld leaves it null. The functions rely on SortRule::KeyOf
 * for a non-null record and a fresh key.
 */
#include "core/sortkeys/StaffSortKeys.h"

#include "core/database/CNation.h"
#include "core/database/CRegion.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/sortkeys/SortKeyDefinitions.h"

#include <QList>
#include <algorithm>

// Collects the staff member's season lines in one league and folds them into a single career.
// Nothing is cached, so each call walks the lines again.
StaffCareer GetStaffCareer(const CPersonnel* staff, const CLeague* league)
{
    StaffCareer career;
    // With no league selected everybody gets the same untouched career, so the career keys all tie
    // and the last name alone decides the order.
    if (!staff || !league)
        return career;
    QList<CStaffSeasonLine*> lines;
    staff->CollectSeasonLines(lines, 0, league->GetId(), -1, 1, -1);
    for (const CStaffSeasonLine* line : lines)
    {
        // A first season of 0 means none was taken yet, so the first line's season is used as it
        // is; a minimum against 0 would stay 0. Lines of 2004, 2001 and 2007 give 2004, 2001, 2001
        // here, whatever order they come in the result is 2001.
        career.m_iFirstSeason =
            career.m_iFirstSeason ? std::min<int>(career.m_iFirstSeason, line->m_iSeason) : line->m_iSeason;
        career.m_iLastSeason = std::max<int>(career.m_iLastSeason, line->m_iSeason);
        career.m_Total.Accumulate(*line);
        // Each line adds at most one to each of these counters, as the flags are yes or no.
        career.m_iFirings += line->m_bFlag1 ? 1 : 0;
        career.m_iChampionships += line->m_bFlag2 ? 1 : 0;
        career.m_iManagerAwards += line->m_bFlag3 ? 1 : 0;
    }
    return career;
}

namespace StaffKeys
{
// Serves any numeric member of CPersonnel; the member is a template argument, so each
// instantiation is a plain function whose address fits SortRule::m_pKey.
template <auto Member> void Field(const CPersonnel* s, const SortContext&, SortKey& k)
{
    k.Set(s->*Member);
}

// The order of the staff screen: the owner on top, then the men who run the
// team, the coaches and the scouts; anybody else below them.
void Job(const CPersonnel* s, const SortContext&, SortKey& k)
{
    // The numbers only fix the order, so a new role needs a value between its neighbours. Two
    // scouts both get 5 and go by last name from A on, in the Desc comparator too, because both
    // table lines break ties with Asc.
    switch (s->GetRole())
    {
    case CPersonnel::RoleOwner:
        k.Set(0);
        break;
    case CPersonnel::RoleManagerCoach:
        k.Set(1);
        break;
    case CPersonnel::RoleGeneralManager:
        k.Set(2);
        break;
    case CPersonnel::RoleHeadCoach:
        k.Set(3);
        break;
    case CPersonnel::RoleAssistantCoach:
        k.Set(4);
        break;
    case CPersonnel::RoleScout:
        k.Set(5);
        break;
    default:
        // Far above the listed roles, so other roles come last in Asc and first in Desc.
        k.Set(99);
        break;
    }
}

// A named place or none; none is a value of its own below every name.
void SetPlace(SortKey& k, const QString* name)
{
    // The number is compared before the text, so it separates no place from a place whose name is
    // empty. In Asc the records without a place come first, in Desc last.
    k.Set(name ? 1 : 0);
    if (name)
        k.m_sText = *name;
}

void Nation(const CPersonnel* s, const SortContext&, SortKey& k)
{
    // Ids from kNoNation up are not looked up at all; they and a lookup that finds nothing both
    // end as no place.
    const CNation* nation =
        s->GetNationId() < CPerson::kNoNation ? DATABASE::GetNation(s->GetNationId()) : nullptr;
    SetPlace(k, nation ? &nation->GetName() : nullptr);
}

void Region(const CPersonnel* s, const SortContext&, SortKey& k)
{
    // No id is ruled out beforehand here: a null result alone marks a scout without a region.
    const CRegion* region = DATABASE::FindRegionById(s->m_iScoutRegionId);
    SetPlace(k, region ? &region->GetName() : nullptr);
}

// Orders by the wording of the job text, not by a job code; the numeric levels stay 0 and never
// decide.
void CurrentJob(const CPersonnel* s, const SortContext&, SortKey& k)
{
    k.m_sText = s->GetScoutJobText();
}

void JobDuration(const CPersonnel* s, const SortContext&, SortKey& k)
{
    // Somebody without an active job counts as 0 days and ties with a job that has 0 days left, so
    // the last name orders them.
    k.Set(s->m_iScoutJobActive ? static_cast<int>(s->ScoutJobValue(CPersonnel::JobDaysLeft)) : 0);
}

// --- The career in the selected league, as the career list adds it up ---
StaffCareer CareerOf(const CPersonnel* s, const SortContext& c)
{
    // Each career key comes through here, and a bare comparator call adds up two careers per
    // comparison; SortStaff builds the key once per record instead.
    return GetStaffCareer(s, c.m_pSelectedLeague);
}

// Sorts by first season, then by last: in Asc 2001 to 2005 comes before 2001 to 2008, and both
// before 2003 to 2004. Desc reverses both levels.
void SeasonSpan(const CPersonnel* s, const SortContext& c, SortKey& k)
{
    const StaffCareer career = CareerOf(s, c);
    // The levels are named because Set without one writes level 0, and a second such call would
    // overwrite the first season.
    k.Set(0, career.m_iFirstSeason);
    k.Set(1, career.m_iLastSeason);
}

// Reads one field of the summed season line, m_Total.
template <auto Member> void CareerCount(const CPersonnel* s, const SortContext& c, SortKey& k)
{
    k.Set(CareerOf(s, c).m_Total.*Member);
}

// Reads a counter that StaffCareer holds beside m_Total, such as the firings, which GetStaffCareer
// counts from the flags of the lines.
template <auto Member> void CareerFlags(const CPersonnel* s, const SortContext& c, SortKey& k)
{
    k.Set(CareerOf(s, c).*Member);
}
// The keys of the table below.
constexpr auto OvertimeLosses = CareerCount<&CStaffSeasonLine::m_iOvertimeLosses>;
constexpr auto Championships = CareerFlags<&StaffCareer::m_iChampionships>;
constexpr auto ManagerAwards = CareerFlags<&StaffCareer::m_iManagerAwards>;
} // namespace StaffKeys

// Each line defines the comparator function and enters its rule under that function's address, so
// the order of the lines does not matter. The nation and region lines use None: people of the same
// place are equivalent, and a stable sort leaves them in the order the list had.
STAFF_KEY(CompareStaffJobAsc, StaffKeys::Job, Asc, Asc)
STAFF_KEY(CompareStaffJobDesc, StaffKeys::Job, Desc, Asc)
STAFF_KEY(CompareStaffNationAsc, StaffKeys::Nation, Asc, None)
STAFF_KEY(CompareStaffNationDesc, StaffKeys::Nation, Desc, None)
STAFF_KEY(CompareStaffSalaryAsc, StaffKeys::Field<&CPersonnel::m_iSalary>, Asc, Asc)
STAFF_KEY(CompareStaffSalaryDesc, StaffKeys::Field<&CPersonnel::m_iSalary>, Desc, Asc)
STAFF_KEY(CompareStaffEarningsAsc, StaffKeys::Field<&CPersonnel::m_iEarnings>, Asc, Asc)
STAFF_KEY(CompareStaffEarningsDesc, StaffKeys::Field<&CPersonnel::m_iEarnings>, Desc, Asc)
STAFF_KEY(CompareStaffReputationAsc, StaffKeys::Field<&CPersonnel::m_iReputation>, Asc, Asc)
STAFF_KEY(CompareStaffReputationDesc, StaffKeys::Field<&CPersonnel::m_iReputation>, Desc, Asc)
STAFF_KEY(CompareStaffHiringScore, StaffKeys::Field<&CPersonnel::m_iCandidateValue>, Desc, Asc)
STAFF_KEY(CompareStaffTacticAdjustmentAsc, StaffKeys::Field<&CPersonnel::m_iTacticAdjustment>, Asc, Asc)
STAFF_KEY(CompareStaffTacticAdjustmentDesc, StaffKeys::Field<&CPersonnel::m_iTacticAdjustment>, Desc, Asc)
STAFF_KEY(CompareStaffTrainingAdjustmentAsc, StaffKeys::Field<&CPersonnel::m_iTrainingAdjustment>, Asc, Asc)
STAFF_KEY(CompareStaffTrainingAdjustmentDesc, StaffKeys::Field<&CPersonnel::m_iTrainingAdjustment>, Desc, Asc)
STAFF_KEY(CompareStaffPlayerManagementAsc, StaffKeys::Field<&CPersonnel::m_iPlayerManagement>, Asc, Asc)
STAFF_KEY(CompareStaffPlayerManagementDesc, StaffKeys::Field<&CPersonnel::m_iPlayerManagement>, Desc, Asc)
STAFF_KEY(CompareStaffCoachingGoaliesAsc, StaffKeys::Field<&CPersonnel::m_iCoachGoalies>, Asc, Asc)
STAFF_KEY(CompareStaffCoachingGoaliesDesc, StaffKeys::Field<&CPersonnel::m_iCoachGoalies>, Desc, Asc)
STAFF_KEY(CompareStaffCoachingDefenseAsc, StaffKeys::Field<&CPersonnel::m_iCoachDefense>, Asc, Asc)
STAFF_KEY(CompareStaffCoachingDefenseDesc, StaffKeys::Field<&CPersonnel::m_iCoachDefense>, Desc, Asc)
STAFF_KEY(CompareStaffCoachingForwardsAsc, StaffKeys::Field<&CPersonnel::m_iCoachForwards>, Asc, Asc)
STAFF_KEY(CompareStaffCoachingForwardsDesc, StaffKeys::Field<&CPersonnel::m_iCoachForwards>, Desc, Asc)
STAFF_KEY(CompareStaffCoachingProspectsAsc, StaffKeys::Field<&CPersonnel::m_iCoachProspects>, Asc, Asc)
STAFF_KEY(CompareStaffCoachingProspectsDesc, StaffKeys::Field<&CPersonnel::m_iCoachProspects>, Desc, Asc)
STAFF_KEY(CompareStaffCurrentJobAsc, StaffKeys::CurrentJob, Asc, Asc)
STAFF_KEY(CompareStaffCurrentJobDesc, StaffKeys::CurrentJob, Desc, Asc)
STAFF_KEY(CompareStaffJobDurationAsc, StaffKeys::JobDuration, Asc, Asc)
STAFF_KEY(CompareStaffJobDurationDesc, StaffKeys::JobDuration, Desc, Asc)
STAFF_KEY(CompareStaffRegionAsc, StaffKeys::Region, Asc, None)
STAFF_KEY(CompareStaffRegionDesc, StaffKeys::Region, Desc, None)
STAFF_KEY(CompareStaffSeasonSpanAsc, StaffKeys::SeasonSpan, Asc, Asc)
STAFF_KEY(CompareStaffSeasonSpanDesc, StaffKeys::SeasonSpan, Desc, Asc)
STAFF_KEY(CompareStaffGamesAsc, StaffKeys::CareerCount<&CStaffSeasonLine::m_iGames>, Asc, Asc)
STAFF_KEY(CompareStaffGamesDesc, StaffKeys::CareerCount<&CStaffSeasonLine::m_iGames>, Desc, Asc)
STAFF_KEY(CompareStaffWinsAsc, StaffKeys::CareerCount<&CStaffSeasonLine::m_iWins>, Asc, Asc)
STAFF_KEY(CompareStaffWinsDesc, StaffKeys::CareerCount<&CStaffSeasonLine::m_iWins>, Desc, Asc)
STAFF_KEY(CompareStaffLossesAsc, StaffKeys::CareerCount<&CStaffSeasonLine::m_iLosses>, Asc, Asc)
STAFF_KEY(CompareStaffLossesDesc, StaffKeys::CareerCount<&CStaffSeasonLine::m_iLosses>, Desc, Asc)
STAFF_KEY(CompareStaffTiesAsc, StaffKeys::CareerCount<&CStaffSeasonLine::m_iDraws>, Asc, Asc)
STAFF_KEY(CompareStaffTiesDesc, StaffKeys::CareerCount<&CStaffSeasonLine::m_iDraws>, Desc, Asc)
STAFF_KEY(CompareStaffOvertimeLossesAsc, StaffKeys::OvertimeLosses, Asc, Asc)
STAFF_KEY(CompareStaffOvertimeLossesDesc, StaffKeys::OvertimeLosses, Desc, Asc)
STAFF_KEY(CompareStaffPointsAsc, StaffKeys::CareerCount<&CStaffSeasonLine::m_iPoints>, Asc, Asc)
STAFF_KEY(CompareStaffPointsDesc, StaffKeys::CareerCount<&CStaffSeasonLine::m_iPoints>, Desc, Asc)
STAFF_KEY(CompareStaffChampionshipsAsc, StaffKeys::Championships, Asc, Asc)
STAFF_KEY(CompareStaffChampionshipsDesc, StaffKeys::Championships, Desc, Asc)
STAFF_KEY(CompareStaffManagerAwardsAsc, StaffKeys::ManagerAwards, Asc, Asc)
STAFF_KEY(CompareStaffManagerAwardsDesc, StaffKeys::ManagerAwards, Desc, Asc)
STAFF_KEY(CompareStaffFiringsAsc, StaffKeys::CareerFlags<&StaffCareer::m_iFirings>, Asc, Asc)
STAFF_KEY(CompareStaffFiringsDesc, StaffKeys::CareerFlags<&StaffCareer::m_iFirings>, Desc, Asc)

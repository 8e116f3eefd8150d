// The computer fills the staff jobs a club has lost: general manager, head
// coach, assistant coach and scouts. A club looks at its own people first,
// then at the whole staff pool, and generates a new man when nobody fits.
#include "core/team/CTeam.h"

#include "core/database/CNation.h"
#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/news/StaffNews.h"
#include "core/people/CPersonnel.h"
#include "core/sortkeys/SortLists.h"
#include "core/sortkeys/StaffSortKeys.h"

#include <algorithm>
#include <array>

namespace CTeamHiringLocal
{
// The job a search is filling. It selects the rule set in RulesOf, the weights in RoleFactor and
// the special cases in IsCandidate and HiringScore, so a new value needs a case in each of them.
// Scouts have no value here because KiHireStaff picks them by its own test.
enum class Search
{
    AssistantCoach,
    HeadCoach,
    GeneralManager
};

struct SearchRules
{
    // Roles a candidate may hold at the moment, not the role he is hired into.
    QVector<int> accepted;
    // The comparison is strict: with a league value of 60 and a ceiling of 90, a reputation of
    // 5399 passes and 5400 does not.
    int ceiling;                // reputation below league value x ceiling
    // An employed man whose role is accepted but not listed here falls under the opposite rule in
    // IsCandidate: his league must not be of lower value, and it must be in its off-season.
    QVector<int> fromLowerOnly; // employed: only from a league of lower value
};

const SearchRules& RulesOf(Search search)
{
    using P = CPersonnel;
    // The rule sets are static, so they are built once and the reference handed out stays valid
    // after the call.
    static const SearchRules assistant{
        {P::RoleHeadCoach, P::RoleAssistantCoach, P::RoleScout}, 90, {P::RoleHeadCoach}};
    static const SearchRules coach{
        {P::RoleHeadCoach, P::RoleAssistantCoach, P::RoleScout}, 100, {P::RoleHeadCoach}};
    static const SearchRules manager{
        {P::RoleGeneralManager, P::RoleManagerCoach, P::RoleScout, P::RoleHeadCoach},
        100,
        {P::RoleGeneralManager, P::RoleManagerCoach}};
    switch (search)
    {
    case Search::AssistantCoach:
        return assistant;
    case Search::HeadCoach:
        return coach;
    case Search::GeneralManager:
    default:
        return manager;
    }
}

// Weight on reputation by present role, so a man already doing the job ranks ahead of one stepping
// up. At reputation 5000 a scout counts as 4000 for a head coach's job and an assistant coach as
// 4500.
double RoleFactor(Search search, int role)
{
    using P = CPersonnel;
    switch (search)
    {
    case Search::AssistantCoach:
        return role == P::RoleScout ? 0.8 : 1.0;
    case Search::HeadCoach:
        return role == P::RoleScout ? 0.8 : role == P::RoleAssistantCoach ? 0.9 : 1.0;
    case Search::GeneralManager:
    default:
        return role == P::RoleHeadCoach ? 0.8 : role == P::RoleScout ? 0.9 : 1.0;
    }
}

bool Contains(const QVector<int>& list, int value)
{
    return list.contains(value);
}

// A man who left the club within the last five seasons is not taken back. The
// history holds rows of eight cells: club, salary, start date, end date (year,
// month, day; -1 while the job runs).
bool LeftClubRecently(const CPersonnel& person, int club)
{
    constexpr qsizetype kRow = 8;
    // The end year itself counts: in season 2030 the limit is 2025, so a man who left in 2025 is
    // refused and one who left in 2024 is not.
    const int since = CPerson::CurrentSeason() - 5;
    const QList<int32_t>& history = person.m_lHistory;
    const int32_t* cells = history.constData();
    // The division drops an incomplete row at the end, so the eight cells read below lie inside
    // the list.
    for (qsizetype row = history.size() / kRow - 1; row >= 0; --row)
    {
        const int32_t* cell = cells + row * kRow;
        // A row without a full end date is a job still running, which is no departure.
        if (cell[5] < 0 || cell[6] < 0 || cell[7] < 0)
            continue;
        if (cell[0] == club && cell[5] >= since)
            return true;
    }
    return false;
}

// A man must pass every test here before he is scored. The tests on role, retirement and
// reputation need only the man and the hiring league; the later ones look up his club and his
// history.
bool IsCandidate(const CPersonnel& person, Search search, const CTeam& club, const CLeague& league)
{
    const SearchRules& rules = RulesOf(search);
    if (!Contains(rules.accepted, person.GetRole()))
        return false;
    // The retirement flag bars a man from the coaching jobs only; he can still be found for
    // general manager.
    if (search != Search::GeneralManager && person.m_bStaffRetired)
        return false;
    const bool human = person.m_bHumanManager;
    // The reputation ceiling does not apply to a human manager.
    if (!human && !(person.m_iReputation < league.GetLeagueValue() * rules.ceiling))
        return false;
    if (person.GetTeamId() >= 0)
    {
        const CTeam* current = DATABASE::GetTeam(person.GetTeamId());
        const CLeague* theirs = current ? current->GetLeague() : nullptr;
        // An employed man whose club or league cannot be found is refused, since the league
        // comparison below needs both.
        if (!theirs)
            return false;
        const bool lower = theirs->GetLeagueValue() < league.GetLeagueValue();
        // Human managers and the listed roles move only to a league of strictly higher value, so a
        // head coach never moves sideways through this search. Other employed men, such as scouts,
        // may come from an equal or stronger league, but only in its off-season.
        if (human || Contains(rules.fromLowerOnly, person.GetRole()))
        {
            if (!lower)
                return false;
        }
        else if (lower || theirs->GetSeasonPhase() != CLeague::PhaseOffSeason)
            return false;
    }
    // The search for an assistant coach skips this test, so a club may take back a man it recently
    // lost for that job.
    if (search != Search::AssistantCoach && LeftClubRecently(person, club.GetId()))
        return false;
    return true;
}

int GoaliePenalty(const CPersonnel& person)
{
    // Each point above 10 costs two: 10 gives 0, 11 gives 2 and 14 gives 8.
    return person.m_iCoachGoalies > 10 ? 2 * person.m_iCoachGoalies - 20 : 0;
}

// Starts from the weighted reputation and applies the adjustments in a fixed order. The percentage
// cuts for a foreign nation act on the score after age and home area, while the goalie penalty and
// the human manager's bonus are applied afterwards at full size.
int HiringScore(const CPersonnel& person, Search search, const CTeam& club, const CLeague& league)
{
    int score = static_cast<int>(person.m_iReputation * RoleFactor(search, person.GetRole()));
    const int age = person.GetAge();
    if (age > 50)
    {
        const bool junior = league.GetJuniorType() != CLeague::KindProfessional;
        // At 56 a man loses 6 points, or 12 when a club outside the professional leagues looks for
        // a coach.
        score -= search != Search::GeneralManager && junior ? 2 * age - 100 : age - 50;
    }
    if (club.GetHomeNationPreference() > 0 && club.IsFromHomeArea(&person))
        score += 5 * club.GetHomeNationPreference();
    const CNation* clubNation = club.GetNation();
    const CNation* ownNation = DATABASE::GetNation(person.GetNationId());
    if (clubNation && ownNation && clubNation != ownNation)
    {
        score = static_cast<int>(score - score / 100.0 * 5);
        // The cut for another continent comes on top of the one for another nation: 1000 becomes
        // 950, then 760.
        if (clubNation->m_iContinentId != ownNation->m_iContinentId)
            score = static_cast<int>(score - score / 100.0 * 20);
    }
    if (search == Search::HeadCoach && person.GetRole() == CPersonnel::RoleAssistantCoach)
        score -= GoaliePenalty(person);
    if (search == Search::GeneralManager && person.m_bHumanManager)
        score += 20;
    return score;
}

// The pool's candidates, scored and best first.
// The candidates best first; a search takes one, or the first few, of the
// world's staff.
StaffInOrder CollectCandidates(Search search, const CTeam& club, const CLeague& league, bool freeOnly)
{
    QList<CPersonnel*> list;
    for (CPersonnel* person : g_Personnel)
    {
        // The staff list can hold empty entries, so each one is tested before use.
        if (!person || (freeOnly && person->GetTeamId() >= 0))
            continue;
        // An assistant coach of the club is already where the search would put him.
        if (search == Search::AssistantCoach && person->GetTeamId() == club.GetId() &&
            person->GetRole() == CPersonnel::RoleAssistantCoach)
            continue;
        if (!IsCandidate(*person, search, club, league))
            continue;
        // The score is kept on the person himself, so the next search that considers him
        // overwrites it. It must be used before another search starts.
        person->m_iCandidateValue = HiringScore(*person, search, club, league);
        list.append(person);
    }
    return StaffInOrder(list, CompareStaffHiringScore);
}

// The affiliated club (among the first eight that name this one) of the
// highest league value above 0; the first of equals.
CTeam* BestAffiliatedClub(const CTeam& club)
{
    // Stays null when no affiliate has a league of positive value, and callers test for that.
    CTeam* best = nullptr;
    double bestValue = 0;
    for (int n = 1; n <= CTeam::kAffiliateSlots; ++n)
    {
        CTeam* other = DATABASE::GetTeam(club.GetAffiliate(n));
        const CLeague* league = other ? other->GetLeague() : nullptr;
        if (league && league->GetLeagueValue() > 0 && league->GetLeagueValue() > bestValue)
        {
            best = other;
            bestValue = league->GetLeagueValue();
        }
    }
    return best;
}

// Keeps the three of highest reputation; a newcomer displaces a kept man
// only with a strictly higher reputation.
void KeepTopThree(std::array<CPersonnel*, 3>& kept, CPersonnel* person)
{
    for (size_t i = 0; i < kept.size(); ++i)
    {
        // Empty places are at the end, so the first one met takes the newcomer. With 50, 40 and 30
        // kept, a newcomer of 45 gives 50, 45, 40 and the man of 30 drops out.
        if (!kept[i] || person->m_iReputation > kept[i]->m_iReputation)
        {
            // Shifting runs from the back so that no man is overwritten before he has been copied
            // one place down.
            for (size_t j = kept.size() - 1; j > i; --j)
                kept[j] = kept[j - 1];
            kept[i] = person;
            return;
        }
    }
}

// The club that lost a man to a hire, with the job he held there.
struct Departure
{
    CTeam* club = nullptr;
    int role = -1;
};

// Must be called before the hire changes the man's club or role, because it reads both from him.
// Taken later, it would describe the new job and the old one would not be refilled.
Departure DepartureOf(const CPersonnel& person)
{
    return {DATABASE::GetTeam(person.GetTeamId()), person.GetRole()};
}

void ClearSlotsHolding(CTeam* club, int staffId)
{
    if (!club)
        return;
    // A club names its general manager and head coach by id, so without this the old club would go
    // on naming a man who has left. Assistant coaches and scouts have no such field here.
    if (club->m_iGeneralManagerId == staffId)
        club->m_iGeneralManagerId = -1;
    if (club->m_iHeadCoachId == staffId)
        club->m_iHeadCoachId = -1;
}

// A man changing clubs ends his old job in the career history and starts the
// new one, so the history shows every stint with its dates.
void MoveCareer(CPersonnel& person, CTeam& club)
{
    // Tests the club he is leaving, so this has to run before his team id is changed.
    if (person.GetTeamId() >= 0)
        person.CloseHistoryEntry();
    const QDate today = CPerson::Today();
    // The new row is opened with the salary he has now. Callers set the new salary afterwards and
    // then correct the row through SetLastHistorySalary.
    person.AddHistoryEntry(club.GetId(), person.GetSalary(), today.year(), today.month(), today.day());
}

// A general manager or head coach takes up his job at the club.
void JoinClub(CPersonnel& person, CTeam& club, int role)
{
    const CLeague* league = club.GetLeague();
    if (CStaffSeasonLine* line = person.FindSeasonLine(club.GetLeagueId(), -1, club.GetId(), 1, -1))
        line->m_bFlag1 = true;
    // The old club is looked up before the team id changes; afterwards the lookup would give the
    // hiring club and its slots would be cleared instead.
    CTeam* old = DATABASE::GetTeam(person.GetTeamId());
    if (old)
    {
        ClearSlotsHolding(old, person.m_iId);
        person.CloseHistoryEntry();
    }
    person.SetTeamId(club.GetId());
    if (role == CPersonnel::RoleHeadCoach)
        club.m_iHeadCoachId = person.m_iId;
    else
        club.m_iGeneralManagerId = person.m_iId;
    person.m_iRole = role;
    // The salary is set before the history row is added below, so the row needs no later
    // correction, unlike after MoveCareer.
    person.SetSalary(person.GetSalaryDemand(league));
    // The cast cuts the fraction off: a draw of 0.6 gives 2.4, so 1 + 2 = 3 years.
    person.m_iContractYears = static_cast<uint16_t>(1 + static_cast<int>(g_Random.NextReal() * 4));
    const QDate today = CPerson::Today();
    person.AddHistoryEntry(club.GetId(), person.GetSalary(), today.year(), today.month(), today.day());
    club.BalanceStaffBudget();
}

// The club the man left refills the job he held there; a club that lost a
// man of the job being filled is returned to the caller instead.
CTeam* RefillBehind(const Departure& left, int sameJob, const CTeam& hiring)
{
    if (!left.club)
        return nullptr;
    // A vacancy of the same kind at another club goes back to the caller, so that RunChain handles
    // it in a loop instead of by deeper calls. A club that promoted its own assistant coach to
    // head coach goes on to the switch and refills the assistant's job there.
    if (left.role == sameJob && left.club != &hiring)
        return left.club;
    switch (left.role)
    {
    case CPersonnel::RoleHeadCoach:
        CTeam::KiHireHeadCoachChain(left.club);
        break;
    case CPersonnel::RoleAssistantCoach:
        CTeam::KiHireAssistantCoachChain(left.club, false);
        break;
    case CPersonnel::RoleScout:
        left.club->KiHireStaff(CPersonnel::RoleScout);
        break;
    default:
        break;
    }
    return nullptr;
}
} // namespace CTeamHiringLocal

void CTeam::BalanceStaffBudget()
{
    // The budget is only ever raised, by exactly the shortfall: with -300 left it grows by 300,
    // and a surplus is left alone.
    const int left = GetStaffBudgetLeft();
    if (left < 0)
        m_iStaffBudget -= left;
}

CPersonnel* CTeam::KiCreateStaff(int role)
{
    auto* person = new CPersonnel();
    // The list position returned by append becomes the id. The list keeps the pointer, so the
    // caller must not delete the person.
    person->m_iId = g_Personnel.append(person);
    person->Generate(role, m_iId);
    BalanceStaffBudget();
    return person;
}

void CTeam::KiHireStaff(int role)
{
    const CLeague* league = GetLeague();
    CPersonnel* chosen = nullptr;
    int lowest = 0;
    for (CPersonnel* person : g_Personnel)
    {
        if (!person || person->GetTeamId() >= 0 || person->GetRole() != role || person->m_bStaffRetired)
            continue;
        // The demand must be strictly below what is left of the budget, so a man who would use it
        // up exactly is passed over.
        if (!(person->GetSalaryDemand(league) < GetStaffBudgetLeft()))
            continue;
        const int sum = person->m_iScoutAbilities + person->m_iScoutPotential;
        // The first man who fits is taken without a comparison, so the starting 0 in lowest never
        // counts. Of equal sums the earlier man stays.
        if (!chosen || sum < lowest)
        {
            chosen = person;
            lowest = sum;
        }
    }
    if (!chosen)
    {
        KiCreateStaff(role);
        return;
    }
    CTeamHiringLocal::MoveCareer(*chosen, *this);
    chosen->SetTeamId(m_iId);
    chosen->SetSalary(chosen->GetSalaryDemand(league));
    chosen->SetLastHistorySalary(chosen->GetSalary());
    BalanceStaffBudget();
}

// Returns the club that lost an assistant coach to this hire and now needs one, or null when no
// such vacancy is left.
CTeam* CTeam::KiHireAssistantCoach(bool freeOnly)
{
    using namespace CTeamHiringLocal;
    const CLeague* league = GetLeague();
    // A club without a league gets an empty list, since the rules need a league value, and so ends
    // up with a generated man.
    StaffInOrder candidates = league ? CollectCandidates(Search::AssistantCoach, *this, *league, freeOnly)
                                     : StaffInOrder({}, CompareStaffHiringScore);
    CPersonnel* chosen = nullptr;
    if (!candidates.Next(chosen))
    {
        KiCreateStaff(CPersonnel::RoleAssistantCoach);
        return nullptr;
    }
    const Departure left = DepartureOf(*chosen);
    // The search also accepts head coaches from weaker leagues, so the man may still be named as
    // head coach by his old club.
    ClearSlotsHolding(left.club, chosen->m_iId);
    MoveCareer(*chosen, *this);
    chosen->SetTeamId(m_iId);
    chosen->SetSalary(chosen->GetSalaryDemand(league));
    chosen->SetLastHistorySalary(chosen->GetSalary());
    chosen->m_iRole = CPersonnel::RoleAssistantCoach;
    BalanceStaffBudget();
    return RefillBehind(left, CPersonnel::RoleAssistantCoach, *this);
}

CTeam* CTeam::KiHireHeadCoach()
{
    using namespace CTeamHiringLocal;
    const CLeague* league = GetLeague();
    CPersonnel* chosen = nullptr;

    // In about 40 of 100 cases the club looks first at its own assistant coaches and the
    // affiliate's head coach. If none is found, the search of the whole pool below still runs.
    if (g_Random.NextReal() * 100 < 40)
    {
        QList<CPersonnel*> own;
        for (int id : m_vStaffIds)
        {
            CPersonnel* person = DATABASE::GetPersonnel(id);
            if (person && person->GetRole() == CPersonnel::RoleAssistantCoach && !person->m_bStaffRetired)
                own.append(person);
        }
        if (const CTeam* affiliate = BestAffiliatedClub(*this))
        {
            CPersonnel* coach = DATABASE::GetPersonnel(affiliate->m_iHeadCoachId);
            // A human manager is never moved by the computer.
            if (coach && !coach->m_bHumanManager && !own.contains(coach))
                own.append(coach);
        }
        SortStaff(own, CompareStaffReputationDesc);
        own = own.mid(0, 4);
        // Only the four of highest reputation take part in the draw. The draw adds less than a
        // clear gap in reputation, so it mainly decides between men who are close.
        for (CPersonnel* person : own)
            person->m_iCandidateValue =
                static_cast<int>(person->m_iReputation + g_Random.NextReal() * 20) - GoaliePenalty(*person);
        SortStaff(own, CompareStaffHiringScore);
        if (!own.isEmpty())
            chosen = own.first();
    }
    if (!chosen && league)
    {
        StaffInOrder candidates = CollectCandidates(Search::HeadCoach, *this, *league, false);
        QList<CPersonnel*> pool;
        // The size is tested before Next, so no sixth candidate is taken from the list.
        for (CPersonnel* person = nullptr; pool.size() < 5 && candidates.Next(person);)
            pool.append(person);
        // The draw can reverse a close order: scores of 1000 and 970 with draws of 10 and 45
        // become 1010 and 1015, and the second man gets the job.
        for (CPersonnel* person : pool)
            person->m_iCandidateValue =
                static_cast<int>(person->m_iCandidateValue + g_Random.NextReal() * 50);
        SortStaff(pool, CompareStaffHiringScore);
        if (!pool.isEmpty())
            chosen = pool.first();
    }
    if (!chosen)
    {
        KiCreateStaff(CPersonnel::RoleHeadCoach);
        return nullptr;
    }
    const Departure left = DepartureOf(*chosen);
    JoinClub(*chosen, *this, CPersonnel::RoleHeadCoach);
    PostStaffAppointedNews(this, chosen, false);
    return RefillBehind(left, CPersonnel::RoleHeadCoach, *this);
}

// Unlike the coach searches, this one generates nobody: the job stays open when no candidate is
// found. Null is also returned when a human manager has been sent an offer, which ends the chain.
CTeam* CTeam::KiHireGeneralManager(bool computerOnly)
{
    using namespace CTeamHiringLocal;
    const CLeague* league = GetLeague();
    CPersonnel* chosen = nullptr;

    if (g_Random.NextReal() * 100 < 20)
    {
        std::array<CPersonnel*, 3> kept = {nullptr, nullptr, nullptr};
        for (int id : m_vStaffIds)
        {
            CPersonnel* person = DATABASE::GetPersonnel(id);
            if (person && person->GetRole() == CPersonnel::RoleScout &&
                !(computerOnly && person->m_bHumanManager))
                KeepTopThree(kept, person);
        }
        if (const CTeam* affiliate = BestAffiliatedClub(*this))
        {
            CPersonnel* manager = DATABASE::GetPersonnel(affiliate->GetManagerIndex());
            if (manager && !(computerOnly && manager->m_bHumanManager) &&
                std::find(kept.begin(), kept.end(), manager) == kept.end())
                KeepTopThree(kept, manager);
        }
        int scores[3] = {0, 0, 0};
        for (size_t i = 0; i < kept.size(); ++i)
            if (kept[i])
                scores[i] = static_cast<int>(kept[i]->m_iReputation + g_Random.NextReal() * 20);
        // The winner must beat both others strictly; the modulo walks round to the other two
        // places. Scores of 60, 60 and 40 choose nobody, and the pool search below takes over. An
        // empty place scores 0.
        for (int i = 0; i < 3 && !chosen; ++i)
            if (kept[i] && scores[i] > scores[(i + 1) % 3] && scores[i] > scores[(i + 2) % 3])
                chosen = kept[i];
    }
    if (!chosen && league)
    {
        QList<CPersonnel*> taken;
        bool humanTaken = false;
        StaffInOrder candidates = CollectCandidates(Search::GeneralManager, *this, *league, false);
        for (CPersonnel* person = nullptr; candidates.Next(person);)
        {
            if (taken.size() >= 5)
                break;
            if (person->m_bHumanManager)
            {
                // Only the first human manager met is considered, and none when computerOnly is
                // set. Those skipped do not use up one of the five places.
                if (computerOnly || humanTaken)
                    continue;
                humanTaken = true;
                person->m_iCandidateValue =
                    static_cast<int>(person->m_iCandidateValue + g_Random.NextReal() * 75);
            }
            else
                person->m_iCandidateValue =
                    static_cast<int>(person->m_iCandidateValue + g_Random.NextReal() * 50);
            taken.append(person);
        }
        SortStaff(taken, CompareStaffHiringScore);
        if (!taken.isEmpty())
            chosen = taken.first();
    }
    if (!chosen)
        return nullptr;
    // A human manager is asked, not moved: his club, role and history stay as they are, and the
    // club is marked as waiting.
    if (chosen->m_bHumanManager)
    {
        PostJobOfferNews(this, chosen);
        m_bPendingManager = true;
        return nullptr;
    }
    const Departure left = DepartureOf(*chosen);
    JoinClub(*chosen, *this, CPersonnel::RoleGeneralManager);
    PostStaffAppointedNews(this, chosen, true);
    m_bPendingManager = false;
    if (CPersonnel* owner = DATABASE::GetPersonnel(GetOwnerIndex()))
        owner->m_iConfidence = 70;
    // A general manager who also coached his old club leaves both jobs open there.
    if (left.club && left.club != this && left.role == CPersonnel::RoleManagerCoach)
    {
        // The coaching vacancy is filled here through its own chain; the club is then returned so
        // that the caller's chain fills the manager's job.
        KiHireHeadCoachChain(left.club);
        return left.club;
    }
    return RefillBehind(left, CPersonnel::RoleGeneralManager, *this);
}

namespace CTeamHiringLocal
{
// Each call to hire fills one vacancy and returns the club where it opened the next one of the
// same kind; null ends the loop.
template <class Hire> void RunChain(CTeam* team, Hire hire)
{
    // Every hire moves a man towards a stronger league, so the chain ends;
    // the guard only keeps a damaged world from spinning.
    for (int guard = 0; team && guard < 10000; ++guard)
        team = hire(team);
}
} // namespace CTeamHiringLocal

void CTeam::KiHireGeneralManagerChain(CTeam* team, bool computerOnly)
{
    if (!team)
        return;
    // The caller's computerOnly applies to the first club only. Clubs further down the chain
    // consider computer-run people only, so one vacancy cannot send out a series of offers to
    // human managers.
    team = team->KiHireGeneralManager(computerOnly);
    CTeamHiringLocal::RunChain(team, [](CTeam* t) { return t->KiHireGeneralManager(true); });
}

void CTeam::KiHireHeadCoachChain(CTeam* team)
{
    CTeamHiringLocal::RunChain(team, [](CTeam* t) { return t->KiHireHeadCoach(); });
}

void CTeam::KiHireAssistantCoachChain(CTeam* team, bool freeOnly)
{
    if (!team)
        return;
    // Only the first hire may take a man from another club. The club that lost him then looks
    // among men without a club, who leave no job behind, which keeps this chain short.
    team = team->KiHireAssistantCoach(freeOnly);
    CTeamHiringLocal::RunChain(team, [](CTeam* t) { return t->KiHireAssistantCoach(true); });
}

// The players' turn of the season: marks reset, the aging rating of regulars,
// contracts that run on, slide, end or pass to the next contract, unattached
// youngsters placed with a junior club near home, retirements and the season's
// game logs thrown away. Runs before the season year moves on, so "next
// season" is the season year plus one.
#include "core/database/CCity.h"
#include "core/league/TransactionLog.h"
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/people/KeptBestPositions.h"
#include "core/team/CTeam.h"

#include <QDate>
#include <algorithm>

namespace CHelperNextSeasonLocal
{
constexpr uint16_t kMaxAgingRating = 20;
constexpr int kRenounced = -2;

const CLeague* LeagueOfTeam(const CTeam* team)
{
    return team ? DATABASE::GetLeague(team->GetLeagueId()) : nullptr;
}

// A regular who played most of the season may age more slowly from now on.
void DrawAgingGain(CPlayer& p, int games, const CRules& rules)
{
    const double share = p.IsSkater() ? 0.9 : 0.6;
    if (games < share * rules.GetRegularSeasonGames())
        return;
    const int r = static_cast<int>(g_Random.NextReal() * 100);
    const uint16_t aging = p.GetAttribute(CPlayer::AttrAging);
    const int t = static_cast<int>((30 - aging) * 2.5);
    if (r < t && aging < kMaxAgingRating)
        p.SetAttribute(CPlayer::AttrAging, aging + 1);
}

// Too few games for the contract year to count: at the club's level, and at
// the levels of its first and second farm clubs.
bool IsShortSeason(const CPlayer& p, int games, const CRules& rules, const CTeam& franchise)
{
    const uint16_t minimum = rules.GetMinimumGames();
    if (minimum == 0 || games >= minimum)
        return false;
    for (int n = 1; n <= 2; ++n)
    {
        const CTeam* affiliate = DATABASE::GetTeam(franchise.GetAffiliate(n));
        if (!affiliate)
            return true;
        if (p.CountSeasonGames(affiliate->GetLeagueId()) >= minimum)
            return false;
    }
    return true;
}

// The value level a computer club puts on the salary of the contract, on the
// league's contract basis.
double SalaryValueLevel(const CPlayer& p, const CContract& contract, const CLeague& league)
{
    int s = contract.GetAverageSalary(false);
    if (!p.IsSkater())
        s = static_cast<int>(s * 1.3);
    const int* basis = league.m_aiContractBasis;
    if (s >= basis[3])
        return 9;
    if (s >= 0.5 * (basis[3] + basis[2]))
        return 8;
    if (s >= 0.25 * (basis[3] + basis[2]))
        return 7.5;
    if (s >= basis[2])
        return 7;
    if (s >= basis[1])
        return 6;
    if (s >= basis[0])
        return 5;
    return 4;
}

// Whether the club keeps his rights when his contract runs out.
bool KeepsRights(CPlayer& p, const CTeam& franchise, const CContract& current, const CLeague& league)
{
    if (p.m_bUnrestrictedFreeAgent)
        return false;
    if (franchise.m_bHumanManaged)
    {
        const int qualifying = p.GetQualifyingOffer(LeagueOfTeam(&franchise), 1);
        for (const CContract& c : p.m_vContracts)
            if (c.m_iContractTeamId == franchise.GetId() &&
                (c.m_iStatus == CContract::StatusOffer || c.m_iStatus == CContract::StatusClosed) &&
                c.GetAverageSalary(false) >= qualifying)
                return true;
        return false;
    }
    const CTeam* club = DATABASE::GetTeam(current.m_iContractTeamId);
    return p.GetAbilityAsSeenBy(club, nullptr) > 0.9 * SalaryValueLevel(p, current, league);
}

// The next contract takes the place of the current one; with another club he
// moves there.
void PassToNextContract(CPlayer& p, CContract& current, CContract& next, CLeague& league)
{
    const QDate today = CPerson::Today();
    current.m_iStatus = CContract::StatusEnded;
    current.m_dEndDate = today;
    next.m_iStatus = CContract::StatusCurrent;
    next.m_iCurrentYear = 0;
    const int newClubId = next.m_iContractTeamId;
    CTeam* newClub = DATABASE::GetTeam(newClubId);
    if (newClubId != p.GetFranchiseTeamId() && newClub)
    {
        CTeam* oldFranchise = DATABASE::GetTeam(p.GetFranchiseTeamId());
        if (CTeam* playing = DATABASE::GetTeam(p.GetTeamId()))
            playing->RemoveFromLines(p.GetId());
        p.RemoveFromFranchiseRoster();
        if (oldFranchise && oldFranchise->GetLeagueId() != newClub->GetLeagueId())
            p.SetRightsHolder(oldFranchise->GetLeagueId(), kRenounced);
        p.SetTeamId(newClubId);
        p.SetFranchiseTeamId(newClubId);
        p.m_iRosterStatus = RosterActive;
        p.m_bInjuryListFlag = false;
        p.SetRightsHolder(newClub->GetLeagueId(), newClubId);
        newClub->AddToFranchiseRoster(&p);
        TransactionLog::NewFreeAgent(league, p.GetId(), oldFranchise ? oldFranchise->GetId() : -1, newClubId);
    }
    p.m_iHappiness = 60;
    p.m_iHappinessReason = CPlayer::ReasonContract;
}

// The contract year of a player of a fully managed league's club. Returns
// whether he aged out of a junior league (he then retires when nobody holds
// his rights).
bool AdvanceContract(CPlayer& p, const CTeam& franchise, const CLeague& franchiseLeague, bool shortSeason)
{
    CContract* current = p.GetContract(false);
    if (!current)
    {
        LogLine(QStringLiteral("Set Player Next Season - Contract -> NULL"));
        return false;
    }
    bool overAge = false;
    if (const CLeague* contractLeague = LeagueOfTeam(DATABASE::GetTeam(current->m_iContractTeamId)))
        if (const CRules* rules = DATABASE::GetLeagueRules(contractLeague))
            overAge = p.GetAgeInSeason(CPerson::CurrentSeason() + 1) > rules->GetMaxAge();

    if (current->GetRemainingYears() > 1 && !overAge)
    {
        if (!shortSeason)
            ++current->m_iCurrentYear;
        return false;
    }
    if (shortSeason && !overAge)
        return false; // the last year repeats

    if (current->m_iKind == CContract::KindJunior)
    {
        if (CContract* next = p.GetContract(true))
        {
            current->m_iStatus = CContract::StatusEnded;
            current->m_dEndDate = CPerson::Today();
            next->m_iStatus = CContract::StatusCurrent;
            next->m_iCurrentYear = 0;
            return false;
        }
        p.Release(false, false);
        return franchiseLeague.GetJuniorType() >= 0 && overAge;
    }

    CTeam* club = DATABASE::GetTeam(p.GetTeamId());
    CLeague* clubLeague = club ? DATABASE::GetLeague(club->GetLeagueId()) : nullptr;
    if (!clubLeague || !clubLeague->IsFullyManaged())
        return false;
    CContract* next = p.GetContract(true);
    if (current->GetRemainingYears() == 1 && next)
    {
        PassToNextContract(p, *current, *next, *clubLeague);
        return false;
    }
    p.Release(false, KeepsRights(p, franchise, *current, *clubLeague));
    return false;
}

// The club takes him in as a junior: roster, contract and transaction.
void JoinJuniorClub(CPlayer& p, CTeam& club, bool nearest)
{
    CLeague* league = DATABASE::GetLeague(club.GetLeagueId());
    p.SetFranchiseTeamId(club.GetId());
    p.SetTeamId(club.GetId());
    if (league && league->IsFullyManaged())
        club.AddToFranchiseRoster(&p);
    const int years =
        league && league->GetJuniorType() == 1 ? 4 : club.GetMaxContractLength(&p, false, false);
    CContract* contract = p.AppendContract();
    if (years > 0 || !nearest)
        contract->SetJuniorContract(club.GetId(), years);
    if (league)
        TransactionLog::PlacedFreeAgent(*league, p.GetId(), club.GetId(), nearest);
}

// A young player without a club who waits for a place joins a junior club of
// his nation, most likely one near his home.
void PlaceUnattachedJunior(CPlayer& p, const CHelper& helper)
{
    const CCity* home = DATABASE::GetCity(p.GetBirthCityId());
    QList<CTeam*> candidates;
    CTeam* fallback = nullptr;
    for (CTeam* club : g_Teams)
    {
        const CLeague* league = club && club->IsActive() ? LeagueOfTeam(club) : nullptr;
        if (!league ||
            (league->GetNationId() != p.m_iNationId && league->GetNationId() != p.m_iSecondNationId) ||
            league->GetJuniorType() < 0 || league->GetDraftOneId() != -1 || league->GetDraftTwoId() != -1)
            continue;
        const CRules* rules = DATABASE::GetLeagueRules(league);
        const int age = p.GetAge();
        if (!rules || age < rules->GetMinAge() || age > rules->GetMaxAge())
            continue;
        fallback = club;
        const CCity* city = DATABASE::GetCity(club->m_iCityId);
        if (!city || !home || league->IsPlayerForeigner(&p, club))
            continue;
        club->m_dDistance =
            helper.GetDistance(home->m_dReal1, home->m_dReal2, city->m_dReal1, city->m_dReal2);
        candidates.append(club);
    }
    if (candidates.isEmpty())
    {
        if (p.GetFranchiseTeamId() < 0 && fallback)
            JoinJuniorClub(p, *fallback, false);
        return;
    }
    std::stable_sort(candidates.begin(), candidates.end(), CTeam::CompareDistanceAscending);
    const int count = candidates.size();
    const int n = std::min(count, 5);
    const double r = g_Random.NextReal();
    int chosen = 0;
    if (r > 0.93 && n == 5 && count > 5)
        chosen = 5;
    else if (r > 0.83 && n >= 4 && count > 4)
        chosen = 4;
    else if (r > 0.75 && n >= 3 && count > 3)
        chosen = 3;
    else if (r > 0.6 && n >= 2 && count > 2)
        chosen = 2;
    else if (r > 0.4 && n >= 1 && count > 1)
        chosen = 1;
    JoinJuniorClub(p, *candidates.at(chosen), true);
}

bool HoldsAnyRights(const CPlayer& p)
{
    return std::any_of(p.m_vLeagueRights.begin(), p.m_vLeagueRights.end(),
                       [](int code) { return code != -1; });
}
} // namespace CHelperNextSeasonLocal

void CHelper::SetPlayerNextSeason() const
{
    using namespace CHelperNextSeasonLocal;
    // Players appended by earlier steps of the turn of the season are included;
    // records moved to the retired list leave a placeholder, so indexes hold.
    const int players = g_Players.size();
    for (int i = 0; i < players; ++i)
    {
        CPlayer* p = g_Players.at(i);
        if (!p)
            continue;
        p->m_bWaiverClaimed = false;
        p->m_bTraded = false;
        p->m_iSortValue = 0;
        p->m_bMovedThisRollover = false;
        if (p->m_iContinentMove == 0)
        {
            p->m_iContinentMove = 99;
            KeptBestPositions::NoteChange();
        }
        p->ReduceScoutingError();

        bool agedOut = false;
        CTeam* franchise = DATABASE::GetTeam(p->GetFranchiseTeamId());
        CLeague* league = franchise ? DATABASE::GetLeague(franchise->GetLeagueId()) : nullptr;
        const CRules* rules = league ? DATABASE::GetLeagueRules(league) : nullptr;
        if (franchise && league && league->IsFullyManaged())
        {
            bool shortSeason = false;
            if (rules)
            {
                const int games = p->CountSeasonGames(league->GetId());
                DrawAgingGain(*p, games, *rules);
                shortSeason = IsShortSeason(*p, games, *rules, *franchise);
            }
            agedOut = AdvanceContract(*p, *franchise, *league, shortSeason);
            p->SetNextSeasonRightsLeague(league);
        }
        else if (!franchise && p->m_iHomeTeamHold >= 0)
            PlaceUnattachedJunior(*p, *this);

        p->CalcOverallRating(true);
        p->RenewPotentialForSeason();
        p->ReleaseGameEntries();

        if (!p->m_bInactive && !p->m_bRetired)
        {
            if ((agedOut && !HoldsAnyRights(*p)) || p->m_bSevereInjury)
                p->Retire();
        }
        else if (p->m_bRetired && !p->m_bInactive)
            p->MoveToRetiredList(nullptr, false);

        CTeam* club = DATABASE::GetTeam(p->GetTeamId());
        const CLeague* clubLeague = LeagueOfTeam(club);
        if (club && !p->m_bRetired && !p->m_bInactive && clubLeague && clubLeague->IsFullyManaged() &&
            (p->m_iRoleState == 4 || p->m_iRoleState == 5))
            club->AssignTeamRoles(p->GetId());
        p->PruneContractsForNewSeason();
    }
}

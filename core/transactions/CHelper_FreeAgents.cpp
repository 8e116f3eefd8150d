// The computer clubs' free-agent rounds of the season (one club after another
// signs at most one player a day) and the yearly placement of players without
// a club with the clubs of the background leagues.
#include "core/database/CRandom.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Prefetch.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/PlayerRecordHead.h"
#include "core/people/SeenPotential.h"
#include "core/sortkeys/LeagueSortKeys.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/sortkeys/TeamSortKeys.h"
#include "core/team/CTeam.h"
#include "core/transactions/FreeAgentPool.h"
#include "core/world/CWorld.h"

#include <QPair>
#include <algorithm>
#include <array>

namespace CHelperFreeAgentsLocal
{
QDate Today()
{
    return CurrentWorld() ? CurrentWorld()->GetDate() : QDate();
}

// 0 goalies, 1 defencemen, 2 forwards.
int GroupOf(const CPlayer& player)
{
    if (!player.IsSkater())
        return 0;
    return player.GetBestPosition() <= CPlayer::PosRightDefence ? 1 : 2;
}

// A club of that league may take players of the other league under contract
// freely (the transfer table's entry).
int TransferRule(const CLeague& league, int other)
{
    return league.m_viTransferRules.value(other, 0);
}

bool IsBornInRegion(const CPlayer& player, int region)
{
    const CRegion* r = DATABASE::FindRegionById(region);
    return r && r->ContainsCity(DATABASE::GetCity(player.GetBirthCityId()));
}
} // namespace CHelperFreeAgentsLocal

using namespace CHelperFreeAgentsLocal;

void CHelper::KiPrepareFreeAgentRounds() const
{
    if (!CurrentWorld())
        return;
    CWorld& world = *CurrentWorld();
    world.m_lQueue.clear();
    const QDate today = Today();
    QList<CTeam*> taking;
    for (CTeam* team : g_Teams)
    {
        const CLeague* league = team ? team->GetLeague() : nullptr;
        if (!team || !team->IsActive() || !league || !league->IsFullyManaged() || team->HasParentClub() ||
            today >= league->GetLastGameDate())
            continue;
        const CPersonnel* manager = DATABASE::GetPersonnel(team->GetManagerIndex());
        if (!manager)
            continue;
        team->m_dStatValue =
            league->GetLeagueValue() * (manager->m_iNegotiating + manager->m_iScoutAbilities);
        taking.append(team);
    }
    std::stable_sort(taking.begin(), taking.end(), CompareTeamStatValueDesc);
    for (const CTeam* team : taking)
        world.m_lQueue.append(team->m_iId);
    world.m_iQueueBatch = static_cast<uint16_t>(world.m_lQueue.size() / std::max(today.daysInMonth(), 1));
}

void CHelper::KiSignFreeAgents(const CPersonnel* manager) const
{
    if (!CurrentWorld())
        return;
    CWorld& world = *CurrentWorld();
    for (int taken = 0; taken < world.m_iQueueBatch && !world.m_lQueue.isEmpty(); ++taken)
        KiSignFreeAgent(DATABASE::GetTeam(world.m_lQueue.takeFirst()), manager);
}

namespace CHelperFreeAgentsLocal
{
// One computer club's look at the market, step by step: the weakest player of
// each group it has, the players it holds the rights to, the free agents and
// the players open to a transfer who would be better, the money it can spend,
// then the choice (a rights player first, then a free agent by his demand, then
// a transfer by his market salary) and the signing.
class FreeAgentSigning
{
public:
    FreeAgentSigning(CTeam& club, CLeague& league, const CPersonnel* manager)
        : m_club(club), m_league(league), m_pManager(manager)
    {
    }
    FreeAgentSigning(const FreeAgentSigning&) = delete;
    FreeAgentSigning& operator=(const FreeAgentSigning&) = delete;

    void Run();

private:
    // Good enough for the club to look at, as its scouts see him (`ability`).
    bool IsPromising(const CPlayer& p, double ability) const;
    bool Interesting(const CPlayer* p) const;
    // The first of the list, best potential first, the club can pay.
    CPlayer* PickFrom(const QList<CPlayer*>& list, bool byDemand) const;

    // The steps, in the order the club takes them.
    void FindWeakest();
    void CountContracted();
    void ListCandidates();
    bool FindMoney();
    CPlayer* ChooseRightsPlayer();
    void Sign(CPlayer* chosen);

    CTeam& m_club;
    CLeague& m_league;
    const CPersonnel* m_pManager;
    const CRules* m_pRules = nullptr;
    bool m_bJunior = false;
    std::array<double, 3> m_aMinAbility = {99.0, 99.0, 99.0};
    std::array<double, 3> m_aMinPotential = {99.0, 99.0, 99.0};
    QList<CPlayer*> m_lRights;
    QList<CPlayer*> m_lFree;
    QList<CPlayer*> m_lTransfer;
    int m_iContracted = 0;
    int m_iMoney = 0;
    int m_iBasisMax = 0;
};

void FreeAgentSigning::Run()
{
    m_pRules = DATABASE::GetLeagueRules(&m_league);
    const QDate today = Today();
    if (today >= m_league.GetLastGameDate() ||
        (m_pRules && m_pRules->HasTradingDeadline() && m_pRules->GetTradingDeadlineDate() < today))
        return;
    FindWeakest();
    CountContracted();
    // A club without the room to sign anybody lists nobody: the lists walk
    // the open players of the world, thousands in a long career.
    if (!FindMoney())
        return;
    ListCandidates();
    CPlayer* chosen = ChooseRightsPlayer();
    if (!chosen)
        chosen = PickFrom(m_lFree, true);
    if (!chosen)
        chosen = PickFrom(m_lTransfer, false);
    if (!chosen)
        return;
    Sign(chosen);
}

bool FreeAgentSigning::IsPromising(const CPlayer& p, double ability) const
{
    return ability > 4 || PotentialSeenAbove(p, &m_club, &m_league, 6);
}

bool FreeAgentSigning::Interesting(const CPlayer* p) const
{
    return IsPromising(*p, p->GetAbilityAsSeenBy(&m_club, &m_league)) &&
           (m_club.is_signing_possible(const_cast<CPlayer*>(p), false) || m_club.CanTransferPlayer(p));
}

CPlayer* FreeAgentSigning::PickFrom(const QList<CPlayer*>& list, bool byDemand) const
{
    PlayersInOrder best(list, ComparePlayerPotentialDesc);
    for (CPlayer* p = nullptr; best.Next(p);)
    {
        if (!Interesting(p))
            continue;
        const int salary = byDemand ? p->GetContractDemand(&m_league, &m_club, false, false)
                                    : p->GetMarketSalary(&m_league, &m_club, true, false, false);
        if (salary < m_iMoney && salary <= m_iBasisMax)
            return p;
    }
    return nullptr;
}

// The weakest of each group the club has, as it sees them.
void FreeAgentSigning::FindWeakest()
{
    for (const CPlayer* p : m_club.m_lPlayers)
    {
        const int g = GroupOf(*p);
        m_aMinAbility[g] = std::min(m_aMinAbility[g], p->GetAbilityAsSeenBy(&m_club, &m_league));
        m_aMinPotential[g] = std::min(m_aMinPotential[g], p->GetPotentialAsSeenBy(&m_club, &m_league));
    }
}

void FreeAgentSigning::CountContracted()
{
    for (int id : std::as_const(m_club.m_vOrganisationIds))
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        if (p && !p->m_bRetired && !p->m_bInactive && p->GetFranchiseTeamId() == m_club.m_iId)
            ++m_iContracted;
    }
}

void FreeAgentSigning::ListCandidates()
{
    CTeam* team = &m_club;
    CLeague* league = &m_league;
    const CRules* rules = m_pRules;
    const int leagueId = league->GetId();
    m_bJunior = league->m_iJuniorType != CLeague::KindProfessional;
    const bool junior = m_bJunior;
    const bool noForeigners = rules && rules->GetMaxForeignDressed(team) == 0;
    // Only the club's own rights players and those open to every club can
    // come into a list: the rest of the world is passed over at once.
    // A thousand and more men a look in a long career, and the club finds
    // few of them interesting: how it sees a man is read from his record
    // alone, and nearly all are passed over there, before his rights, his
    // club, his contracts and his position ratings, which lie apart from
    // his record, are looked at. What the look reads of each record (its
    // head, his ability and the error of the scouts' view of it, where his
    // rights lie) is asked for ahead of its turn.
    const QVector<int> ids = FreeAgentPool::RightsCandidates(*team, leagueId);
    for (qsizetype k = 0; k < ids.size(); ++k)
    {
        Prefetch::PartAheadById(g_Players, ids, k,
                                [](const CPlayer& next)
                                {
                                    PlayerRecordHead::AskFor(&next);
                                    Prefetch::MembersOf(&next, &CPlayer::m_dAbility,
                                                        &CPlayer::m_iScoutingError,
                                                        &CPlayer::m_vLeagueRights);
                                });
        CPlayer* p = DATABASE::GetPlayer(ids.at(k));
        if (!p || p->m_bRetired || p->m_bInactive)
            continue;
        // Neither list takes a player the club does not find interesting.
        const double ability = p->GetAbilityAsSeenBy(team, league);
        if (!IsPromising(*p, ability))
            continue;
        const int holder = p->GetRightsHolder(leagueId);
        if (holder != team->m_iId && holder >= -1)
            continue;
        const CTeam* franchise = DATABASE::GetTeam(p->GetFranchiseTeamId());
        bool rights =
            holder == team->m_iId && p->GetFranchiseTeamId() != team->m_iId && p->GetTeamId() != team->m_iId;
        bool market = holder < -1 || holder == team->m_iId;
        if (market && franchise)
            market = TransferRule(*league, franchise->GetLeagueId()) == -1 &&
                     IsBornInRegion(*p, league->GetRegionId());
        // What follows can only close a list.
        if (!rights && !(market && holder < 0))
            continue;
        const CContract* tryout = p->GetTryoutContract();
        if (tryout && tryout->m_iStatus == CContract::StatusCurrent)
            continue;
        const int g = GroupOf(*p);
        if (league->GetLeagueValue() != 1.0 && ability > 10)
            market = false;
        if (rights && p->GetPotentialAsSeenBy(team, league) < m_aMinPotential[g])
            rights = false;
        if (ability <= m_aMinAbility[g])
            rights = market = false;
        if (rights && !team->CanAddPlayer(p))
            rights = false;
        if (noForeigners && league->IsPlayerForeigner(p, team))
            rights = market = false;
        if (junior && !p->IsEligibleForLeague(league))
            rights = market = false;
        if (rights)
            m_lRights.append(p);
        else if (market && holder < 0 && team->CanAddPlayer(p))
            (franchise ? m_lTransfer : m_lFree).append(p);
    }
}

// The room the contract maximum, the cap, the offers out and the money leave;
// false when there is none.
bool FreeAgentSigning::FindMoney()
{
    const CRules* rules = m_pRules;
    CTeam* team = &m_club;
    if (rules && rules->GetContractMaximum() > 0 && rules->GetContractMaximum() < 99 &&
        rules->GetContractMaximum() - m_iContracted < 2)
        return false;
    int room = 999999999;
    if (rules && rules->GetSalaryCap() > 0)
        room = team->GetSalaryCeiling(false) - team->GetPayroll(true, true) - team->m_viCompensation.value(0);
    room -= team->m_iOfferedSalaryTotal;
    int money = std::min({team->GetAvailableMoney(true), room, team->GetCapSpaceNextSeason()});
    if (money > 0)
        money = static_cast<int>(money * 0.95);
    if (money <= 0)
        return false;
    m_iMoney = money;
    m_iBasisMax = m_league.m_aiContractBasis[0];
    return true;
}

CPlayer* FreeAgentSigning::ChooseRightsPlayer()
{
    CTeam* team = &m_club;
    CLeague* league = &m_league;
    PlayersInOrder best(m_lRights, ComparePlayerAbilityDesc);
    for (CPlayer* p = nullptr; best.Next(p);)
    {
        if (!Interesting(p))
            continue;
        if (const CTeam* owner = DATABASE::GetTeam(p->GetFranchiseTeamId()))
        {
            const int rule = TransferRule(*league, owner->GetLeagueId());
            if (owner->m_bHumanManaged || !(rule == -1 || rule > 0 || owner->m_iId == team->GetAffiliate(1) ||
                                            owner->m_iId == team->GetAffiliate(2)))
                continue;
        }
        bool strongerRights = false;
        for (const CLeague* other : g_Leagues)
            if (other && other->GetLeagueValue() > league->GetLeagueValue() &&
                p->GetRightsHolder(other->GetId()) >= 0)
                strongerRights = true;
        if (strongerRights)
            continue;
        // A rights player is signed at what the market pays him when the club
        // has the money AND it stays within the league's contract basis.
        const int salary = p->GetMarketSalary(league, team, true, false, false);
        if (salary <= m_iMoney && salary <= m_iBasisMax)
            return p;
    }
    return nullptr;
}

void FreeAgentSigning::Sign(CPlayer* chosen)
{
    CTeam* team = &m_club;
    CLeague* league = &m_league;
    const CRules* rules = m_pRules;
    const bool junior = m_bJunior;
    if (chosen->IsEntryLevelEligible(team->m_iId))
    {
        team->SignPlayerToContract(chosen);
        if (!junior && chosen->GetContractCount() > 0)
            chosen->SignContract(&chosen->m_vContracts.last(), true, true, m_pManager);
    }
    else
    {
        const int demand = chosen->GetContractDemand(league, team, false, false);
        int years = 2;
        int salary = demand;
        if (junior)
        {
            salary = 1000;
            years = rules && rules->GetMaxAge() >= 99 ? static_cast<int>(1 + 4 * g_Random.NextReal())
                                                      : team->GetMaxContractLength(chosen, false, false);
        }
        years = std::clamp(years, 1, 9);
        CContract* entry = chosen->AppendContract();
        entry->m_iContractTeamId = team->m_iId;
        for (int slot = 0; slot < years && slot < CContract::kYearSlots; ++slot)
        {
            entry->SetYearSalary(slot, 0, salary);
            entry->SetYearSalary(slot, 1, salary);
        }
        entry->m_iKind = junior ? CContract::KindJunior : CContract::KindStandard;
        entry->m_iTeamRole = 3;
        entry->m_iTerminationLeagueId = -1;
        entry->m_iStatus = CContract::StatusOffer;
        team->m_iOfferedSalaryTotal += entry->GetFirstYearSalary();
        chosen->SignContract(entry, true, true, m_pManager);
    }
    team->SetRosterChanged(true);
}
} // namespace CHelperFreeAgentsLocal

void CHelper::KiSignFreeAgent(CTeam* team, const CPersonnel* manager) const
{
    CLeague* league = team ? team->GetLeague() : nullptr;
    if (!league || team->m_bHumanManaged)
        return;
    CHelperFreeAgentsLocal::FreeAgentSigning(*team, *league, manager).Run();
}

void CHelper::KiPlaceUnemployedPlayers() const
{
    QList<CPlayer*> unemployed;
    for (CPlayer* p : g_Players)
        if (p && !p->m_bRetired && !p->m_bInactive && p->GetTeamId() < 0 && p->GetFranchiseTeamId() < 0)
            unemployed.append(p);
    std::stable_sort(unemployed.begin(), unemployed.end(), ComparePlayerOverallDesc);

    QList<CLeague*> candidates;
    for (CLeague* league : g_Leagues)
        if (league && league->IsActive() && !league->IsFullyManaged() &&
            league->m_iJuniorType != CLeague::KindCollege)
            candidates.append(league);
    const auto fits = [](const CPlayer& p, const CLeague& league)
    { return p.m_dAbility <= 6.0 || p.m_dAbility <= 10 * league.GetLeagueValue(); };

    for (CPlayer* p : unemployed)
    {
        // His favourite club first, when it plays in an active background league.
        CTeam* favourite = DATABASE::GetTeam(p->GetFavouriteTeamId());
        CLeague* favouriteLeague = favourite ? favourite->GetLeague() : nullptr;
        if (favourite && favouriteLeague && favourite->IsActive() && favouriteLeague->IsActive() &&
            !favouriteLeague->IsFullyManaged() && favouriteLeague->m_iJuniorType != CLeague::KindCollege &&
            fits(*p, *favouriteLeague) && favourite->CanAddPlayer(p))
        {
            favouriteLeague->MovePlayerToTeam(p, favourite);
            continue;
        }

        QList<QPair<double, CLeague*>> keyed;
        for (CLeague* league : candidates)
        {
            double key = league->GetLeagueValue();
            const uint16_t nation = league->GetNationId();
            if (nation != 9999 && (nation == p->GetNationId() || nation == p->m_iSecondNationId))
                key += 0.2;
            else if (const CRegion* region = DATABASE::FindRegionById(league->GetRegionId());
                     region && (region->ContainsNationIndex(p->GetNationId()) ||
                                region->ContainsNationIndex(p->m_iSecondNationId)))
                key += 0.2;
            keyed.append({key, league});
        }
        std::stable_sort(keyed.begin(), keyed.end(), CompareKeyedLeagueDesc);
        for (const auto& [key, league] : keyed)
        {
            if (static_cast<int>(100 * g_Random.NextReal()) >= 75)
                continue;
            const int clubs = league->CountTeams(-1, -1);
            if (clubs == 0)
                continue;
            const int k = static_cast<int>(clubs * g_Random.NextReal());
            int seen = 0;
            CTeam* club = nullptr;
            for (CTeam* team : g_Teams)
                if (team && team->IsActive() && team->GetLeagueId() == league->GetId() && seen++ == k)
                {
                    club = team;
                    break;
                }
            // One club of the league gets its look at him; then the next league.
            if (club && club->CanAddPlayer(p) && p->m_iOverall > league->m_iLowerValueThreshold &&
                fits(*p, *league) &&
                (league->m_iJuniorType == CLeague::KindProfessional || p->IsEligibleForLeague(league)))
            {
                league->MovePlayerToTeam(p, club);
                break;
            }
        }
    }
    for (CLeague* league : candidates)
    {
        const CRules* rules = DATABASE::GetLeagueRules(league);
        if (rules && rules->m_iActiveRoster > 0)
            league->FillBackgroundRosters();
    }
}

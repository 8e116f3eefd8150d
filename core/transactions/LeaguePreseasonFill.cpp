// The last day of August: before the season opens, the clubs of a fully
// managed league that have no farm club let their hopeless players go and
// sign the players whose rights they hold, the best first, while contract
// places, money and cap room last.
#include "core/transactions/LeaguePreseasonFill.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/team/CTeam.h"
#include "core/team/WorldAbilityScale.h"

#include <algorithm>
#include <cmath>

namespace LeaguePreseasonFillLocal
{
constexpr double kHopelessPotential = 4.0;
constexpr double kFirstPassAbility = 7.0;
constexpr int kUnlimitedCapRoom = 999999999;
constexpr uint16_t kBackupPlayer = 3;
// League relations: how a club of this league may sign a player of that one.
constexpr int kRelationClosed = 0;
constexpr int kRelationNoSignings = -3;
constexpr int kRelationOpenToAll = -2;

// The club works its own roster: not a human's club whose manager does his own
// signings.
bool ComputerSigns(const CTeam& team)
{
    return !team.m_bHumanManaged || team.IsAiInCharge(CTeam::AiTransactions);
}

// The league of the club that holds the player's contract; null without one.
const CLeague* FranchiseLeague(const CPlayer& player)
{
    const CTeam* owner = DATABASE::GetTeam(player.GetFranchiseTeamId());
    return owner ? DATABASE::GetLeague(owner->GetLeagueId()) : nullptr;
}

// The money the club may still spend on signings: its available money within
// its cap room and its open offers, with five percent kept back.
int SigningMoney(const CTeam& team, const CRules& rules)
{
    qint64 capRoom = kUnlimitedCapRoom;
    if (rules.GetSalaryCap() > 0)
        capRoom = qint64(team.GetSalaryCeiling(false)) -
                  (qint64(team.GetPayroll(true, true)) + team.m_viCompensation.value(0));
    capRoom -= team.m_iOfferedSalaryTotal;
    qint64 money = std::min<qint64>(team.GetAvailableMoney(true), capRoom);
    if (money > 0)
        money = static_cast<qint64>(money * 0.95);
    return static_cast<int>(std::clamp<qint64>(money, INT32_MIN, INT32_MAX));
}

// One signing of a club's fill; it returns the salary counted against the
// club's money.
int SignBeforeSeason(CLeague& league, CTeam& team, CPlayer& player, const CRules& rules, int demand,
                     bool firstPass, const CPersonnel* manager)
{
    const bool professional = league.GetJuniorType() == CLeague::KindProfessional;
    team.SetRosterChanged(true);
    if (player.IsEntryLevelEligible(team.GetId()))
    {
        team.SignPlayerToContract(&player);
        if (professional && !player.m_vContracts.isEmpty())
            player.SignContract(&player.m_vContracts.last(), true, true, manager);
        return demand;
    }

    int salary = demand;
    int years = 2;
    if (!professional)
    {
        salary = firstPass && league.GetJuniorType() == CLeague::KindMajorJunior ? 3000 : 1000;
        if (rules.GetMaxAge() < 99)
            years = team.GetMaxContractLength(&player, false, false);
        else
            years = 1 + static_cast<int>(g_Random.NextReal() * 4.0);
        if (years >= 10)
            years = 9;
    }
    CContract* contract = player.AppendContract();
    contract->m_iContractTeamId = team.GetId();
    contract->m_iKind = professional ? CContract::KindStandard : CContract::KindJunior;
    for (int slot = 0; slot < years && slot < CContract::kYearSlots; ++slot)
    {
        contract->SetYearSalary(slot, 0, salary);
        contract->SetYearSalary(slot, 1, salary);
    }
    contract->m_iTeamRole = kBackupPlayer;
    contract->m_iTerminationLeagueId = -1;
    contract->m_iStatus = CContract::StatusOffer;
    // The offer is booked like any open offer; signing it takes the booking
    // back, so the club's open-offer total ends where it began.
    team.ReserveOfferMoney(*contract);
    player.SignContract(contract, true, true, manager);
    return salary;
}

// One club's fill.
void FillTeamRosterBeforeSeason(CLeague& league, CTeam& team, const CRules& rules, const CPersonnel* manager)
{

    // Hopeless players are let go first; the roster is walked on a copy since
    // each release takes the player off it. Hopeless is read on the scale the
    // market reads the world's abilities at: in a world whose regulars stand
    // far below the rules' points, the line taken as it stands let a third of
    // every club's men go on the eve of the season, regulars among them, to be
    // signed back by other clubs at the minimum a fortnight later.
    const QVector<int> roster = team.m_vOrganisationIds;
    const double shift = WorldAbilityScale::Shift();
    for (const int id : roster)
    {
        CPlayer* player = DATABASE::GetPlayer(id);
        if (player && player->m_iInjuryId < 0 && !player->IsOnLoan() && !player->HasTryoutContract() &&
            player->GetPotentialInLeague(&league) + shift <= kHopelessPotential)
            team.ReleasePlayer(player, false);
    }

    int limit = rules.GetContractMaximum() - 1;
    if (limit < 2 * rules.GetActiveRosterSize())
        limit = 2 * rules.GetActiveRosterSize();
    int open = limit - team.GetContractCount();
    if (open <= 0)
        return;
    int money = SigningMoney(team, rules);

    const bool countForeigners = rules.m_iMaxForeignPlayersRoster != 99 || rules.m_iMaxForeignPlayers != 99;
    QList<CPlayer*> candidates;
    for (CPlayer* player : g_Players)
    {
        if (!player || player->m_bInactive || player->m_bRetired || player->HasTryoutContract() ||
            player->GetRightsHolder(league.GetId()) != team.GetId())
            continue;
        if (countForeigners && league.IsPlayerForeigner(player, &team))
            continue;
        const CLeague* from = FranchiseLeague(*player);
        if (from)
        {
            const int relation = league.GetTransferRule(from->GetId());
            if (relation == kRelationClosed || relation == kRelationNoSignings)
                continue;
        }
        candidates.append(player);
    }

    const bool professional = league.GetJuniorType() == CLeague::KindProfessional;
    const auto signablePass = [&](bool firstPass)
    {
        for (int i = 0; i < candidates.size() && open >= 1;)
        {
            CPlayer* player = candidates[i];
            if (firstPass && player->GetAbilityAsSeenBy(&team, nullptr) < kFirstPassAbility)
            {
                ++i;
                continue;
            }
            if (!firstPass && !professional && !player->IsEligibleForLeague(&league))
            {
                ++i;
                continue;
            }
            if (!(team.is_signing_possible(player, false) || team.CanTransferPlayer(player)) ||
                !team.CanAddPlayer(player))
            {
                ++i;
                continue;
            }
            const int demand = player->GetContractDemand(&league, &team, false, false);
            if (demand >= money)
            {
                ++i;
                continue;
            }
            if (const CLeague* from = FranchiseLeague(*player))
            {
                const int relation = league.GetTransferRule(from->GetId());
                if (relation <= 0 && relation != kRelationOpenToAll)
                {
                    ++i;
                    continue;
                }
            }
            money -= SignBeforeSeason(league, team, *player, rules, demand, firstPass, manager);
            --open;
            candidates.removeAt(i);
        }
    };

    std::stable_sort(candidates.begin(), candidates.end(), ComparePlayerAbilityDesc);
    signablePass(true);
    if (open > 0)
    {
        std::stable_sort(candidates.begin(), candidates.end(), ComparePlayerPotentialDesc);
        signablePass(false);
    }
}
} // namespace LeaguePreseasonFillLocal

void LeaguePreseasonFill::FillRostersBeforeSeason(CLeague& league, const CPersonnel* manager)
{
    using namespace LeaguePreseasonFillLocal;
    const CRules* rules = DATABASE::GetLeagueRules(&league);
    if (!rules)
        return;
    for (CTeam* team : g_Teams)
    {
        if (!team || !team->IsActive() || team->HasAffiliates() || !ComputerSigns(*team) ||
            team->GetLeagueId() != league.GetId())
            continue;
        FillTeamRosterBeforeSeason(league, *team, *rules, manager);
    }
}

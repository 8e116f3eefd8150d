// A computer club fills its roster needs from its shortlist of free agents,
// one offer tied to one need, as far as its cap room and its money allow; a
// player it wants at a price he does not yet accept stays on its watch list
// for a few days. The position marks say where the club is thin or strong.
#include "core/team/CTeam.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/team/RosterPlaces.h"
#include "core/team/TeamOffers.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>

namespace TeamBudgetSigningLocal
{
constexpr int kNoCapMoney = 999999999;
constexpr int kNoDemand = 99999999;
constexpr uint16_t kNoForeignLimit = 99;

bool IsDefence(int position)
{
    return position == CPlayer::PosLeftDefence || position == CPlayer::PosRightDefence;
}

int Trunc(double value)
{
    return static_cast<int>(std::trunc(value));
}

// The running money of one signing run.
struct Purse
{
    int foreignRoom = 0;
    int money = 0;
    int capMoney = 0;
    bool capped = false;
};

// A made offer: the foreigner fills the room, a contract place is taken and
// the offer's first-year salary leaves the money.
void BookOffer(CTeam& team, CPlayer* player, bool foreigner, int& foreignRoom, int& money, int& capMoney,
               bool capped)
{
    if (foreigner)
        foreignRoom = 0;
    --team.m_iFreeContractSlots;
    const int at = team.GetContractOffer(player->m_iId);
    const CContract* offer = at >= 0 ? player->GetContractAt(static_cast<uint16_t>(at)) : nullptr;
    const int salary = offer ? offer->GetFirstYearSalary() : 0;
    money -= salary;
    if (capped)
        capMoney -= salary;
}
} // namespace TeamBudgetSigningLocal

int CTeam::FindNeed(int position, int level) const
{
    using namespace TeamBudgetSigningLocal;
    for (int i = 0; i < GetNeedCount(); ++i)
    {
        const int needPosition = GetNeedValue(i, 0);
        const int needLevel = GetNeedValue(i, 1);
        if (needLevel >= kNeedOfferMark || needLevel < level)
            continue;
        if (needPosition == position || (needPosition == -1 && position != CPlayer::PosGoalie) ||
            (IsDefence(needPosition) && IsDefence(position)))
            return i;
    }
    return -1;
}

void CTeam::AddToWatchList(int playerId, int amount)
{
    m_lTriples << playerId << amount << kWatchDays;
    m_iTripleCount = static_cast<uint16_t>(m_lTriples.size() / 3);
}

void CTeam::RemoveFromWatchList(int playerId)
{
    for (int i = 0; i + 2 < m_lTriples.size(); i += 3)
        if (m_lTriples.at(i) == playerId)
        {
            m_lTriples.remove(i, 3);
            m_iTripleCount = static_cast<uint16_t>(m_lTriples.size() / 3);
            return;
        }
}

bool CTeam::KiOfferForNeed(CPlayer* player, int need, int& foreignRoom, int& money, int& capMoney,
                           int& demand)
{
    using namespace TeamBudgetSigningLocal;
    demand = -1;
    CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!player || !league || !rules || need < 0 || need >= GetNeedCount())
        return false;
    const bool foreigner = league->IsPlayerForeigner(player, this);
    const uint16_t limit = rules->GetMaxForeignDressed(this);
    if (capMoney == 0 || (limit < kNoForeignLimit && foreigner && foreignRoom < 1) || !CanAddPlayer(player) ||
        GetIsContractOfferClosed(player->m_iId))
        return false;

    const int budget = std::min(money, capMoney);
    int price = Trunc(player->GetMarketSalary(league, this, true, false, false) * 1.07);
    if (limit < kNoForeignLimit && !foreigner)
        price = Trunc(price * 1.1);
    double offer = std::min(budget, price) - GetTransferFee(player->m_iId);

    demand = m_iLeagueId >= 0 && m_iLeagueId < player->m_lLeagueDemands.size()
                 ? player->m_lLeagueDemands.at(m_iLeagueId)
                 : GetWillingSalary(player->m_iId);
    if (demand >= 0)
        demand = HelperOrDefault().RoundMoney(demand, true);

    if (demand > offer)
    {
        if (budget > demand)
            offer += 0.1 * (budget - demand);
        offer = std::min(offer, double(demand));
    }
    offer = std::min(offer, 1.2 * league->m_aiContractBasis[0]);
    if (player->GetContractNextTyp(m_iLeagueId) == CContract::KindEntryLevel)
    {
        if (rules->GetEntryLevelMax() > 0)
            offer = std::min(offer, double(rules->GetEntryLevelMax()));
        offer = std::max(offer, double(league->m_aiContractBasis[3]));
    }

    const bool capped = rules->GetSalaryCap() > 0;
    if (demand >= 0 && offer >= demand)
    {
        if (!MakeContractOffer(player->m_iId, Trunc(offer)))
            return false;
        m_lRosterNeeds[2 * need + 1] += kNeedOfferMark;
        BookOffer(*this, player, foreigner, foreignRoom, money, capMoney, capped);
        return true;
    }
    if (demand >= 0 && offer > 0.7 * demand && player->GetAbilityAsSeenBy(this, nullptr) > 6.5 &&
        !player->HasOpenContractOffer() && player->GetFranchiseTeamId() >= 0)
    {
        AddToWatchList(player->m_iId, Trunc(offer));
        money -= Trunc(offer);
        if (capped)
            capMoney -= Trunc(offer);
    }
    return false;
}

void CTeam::KiSignPlayers(int places)
{
    using namespace TeamBudgetSigningLocal;
    CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!league || !rules)
        return;
    const bool capped = rules->GetSalaryCap() > 0;

    int capMoney =
        capped ? GetSalaryCeiling(false) - GetPayroll(true, true) - GetPlayerCompensation() : kNoCapMoney;
    const int minimumMoney = 3 * rules->m_iMinimumSalary;
    if (capMoney < minimumMoney)
        return;
    // The foreign room is weighed only by a club that has the cap room to sign.
    int foreignRoom = rules->GetMaxForeignDressed(this);
    if (foreignRoom < kNoForeignLimit && foreignRoom > 0)
        foreignRoom = HasOpenOfferToForeigner() ? 0 : foreignRoom - m_iForeignersCount;
    capMoney -= m_iOfferedSalaryTotal;
    int money = GetAvailableMoney(true);

    // The watch list: each entry is looked at once a day.
    for (int i = 0; i + 2 < m_lTriples.size();)
    {
        CPlayer* p = DATABASE::GetPlayer(m_lTriples.at(i));
        const int amount = m_lTriples.at(i + 1);
        if (!p || p->HasOpenContractOffer() || !is_signing_possible(p, true) || m_lTriples.at(i + 2) == 0)
        {
            m_lTriples.remove(i, 3);
            continue;
        }
        if (amount < p->m_lLeagueDemands.value(m_iLeagueId, kNoDemand))
            --m_lTriples[i + 2];
        else if (MakeContractOffer(p->m_iId, amount))
            BookOffer(*this, p, league->IsPlayerForeigner(p, this), foreignRoom, money, capMoney, capped);
        i += 3;
    }
    m_iTripleCount = static_cast<uint16_t>(m_lTriples.size() / 3);
    for (int i = 1; i < m_lTriples.size(); i += 3)
        capMoney -= m_lTriples.at(i);

    if (GetNeedCount() > 0 && (!HasContractSlots(static_cast<uint16_t>(places)) || capMoney < 0))
    {
        ClearNeeds();
        return;
    }

    bool stopped = false;
    bool offered = false;
    // One walk over the shortlist: the player's need, then the offer; a player
    // who was offered, will not sign in the league or may not be signed
    // leaves the shortlist.
    // The players a pass lets go leave the shortlist together when the pass
    // ends, in one sweep that keeps the order of the others: the walk runs
    // over the list as the pass found it.
    const auto pass = [&](const std::function<int(CPlayer*)>& needOf, bool offerSheet)
    {
        QSet<const CPlayer*> dropped;
        for (CPlayer* p : QList<CPlayer*>(m_lKiRosterNeedPlayers))
        {
            if (stopped)
                break;
            if (!p || p->m_bRetired || p->m_bInactive)
                continue;
            const int need = needOf(p);
            if (need < 0)
                continue;
            if (is_signing_possible(p, offerSheet) && CanAddPlayer(p))
            {
                int demand = -1;
                const bool made = KiOfferForNeed(p, need, foreignRoom, money, capMoney, demand);
                if (made || demand == -1)
                {
                    dropped.insert(p);
                    offered = offered || made;
                    if (capMoney < minimumMoney)
                        stopped = true;
                }
            }
            else
                dropped.insert(p);
            if (money < minimumMoney || capMoney < minimumMoney)
                stopped = true;
        }
        if (!dropped.isEmpty())
            m_lKiRosterNeedPlayers.removeIf([&](const CPlayer* p) { return dropped.contains(p); });
    };
    if (rules->HasLeagueRights())
        pass(
            [&](CPlayer* p)
            {
                if (p->GetRightsHolder(m_iLeagueId) != m_iId || p->GetAbilityAsSeenBy(this, nullptr) <= 6.0)
                    return -1;
                return FindNeed(p->GetBestPosition(), 0);
            },
            false);
    pass([&](CPlayer* p) { return FindNeed(p->GetBestPosition(), 2); }, true);
    if (!stopped)
    {
        // The third pass takes depth players only when they are better than
        // the weakest of the club's own at their position.
        double lowest[4] = {99, 99, 99, 99}; // goalies, defence, and by forward position below
        double forwardLowest[3] = {99, 99, 99};
        for (const int id : m_vOrganisationIds)
        {
            const CPlayer* p = DATABASE::GetPlayer(id);
            if (!p || p->GetFranchiseTeamId() != m_iId || p->GetTeamId() != m_iId)
                continue;
            const int best = p->GetBestPosition();
            const double seen = p->GetAbilityAsSeenBy(this, nullptr);
            double* slot = best == 0                ? &lowest[0]
                           : IsDefence(best)        ? &lowest[1]
                           : best >= 3 && best <= 5 ? &forwardLowest[best - 3]
                                                    : nullptr;
            if (slot)
                *slot = std::min(*slot, seen);
        }
        pass(
            [&](CPlayer* p)
            {
                const int best = p->GetBestPosition();
                const double bar = best == 0                ? lowest[0]
                                   : IsDefence(best)        ? lowest[1]
                                   : best >= 3 && best <= 5 ? forwardLowest[best - 3]
                                                            : 99.0;
                if (p->GetAbilityAsSeenBy(this, nullptr) <= bar)
                    return -1;
                return FindNeed(best, 0);
            },
            true);
    }
    // A club below its roster size takes the best it can get for the places
    // left, better than its weakest or not.
    if (!stopped && RosterPlaces::Open(*this) > 0)
        pass([&](CPlayer* p) { return FindNeed(p->GetBestPosition(), 0); }, true);
    if (!stopped && !offered)
        for (int i = 0; i < GetNeedCount(); ++i)
            if (GetNeedValue(i, 1) == 0 && GetNeedValue(i, 0) != CPlayer::PosGoalie)
                m_lRosterNeeds[2 * i] = -1;
}

void CTeam::KiReviewContractOffers()
{
    using namespace TeamBudgetSigningLocal;
    CLeague* league = GetLeague();
    if (!league)
        return;
    // Only a free agent holding the club's offer is reviewed.
    const QList<CPlayer*> freeAgents = TeamOffers::FreeAgentsHoldingOffers();
    bool reopened = false;
    for (CPlayer* p : freeAgents)
    {
        const int at = p ? GetContractOffer(p->m_iId) : -1;
        if (at < 0)
            continue;
        CContract* offer = p->GetContractAt(static_cast<uint16_t>(at));
        if (!offer || GetIsContractOfferClosed(p->m_iId) || offer->m_bFinalOffer)
            continue;
        if (!p->IsAvailableFreeAgent(m_iId, m_iLeagueId))
        {
            WithdrawContractOffer(*offer);
            continue;
        }
        if (offer->GetFirstYearSalary() > offer->m_iAskedSalary)
        {
            MakeContractOffer(p->m_iId, -1);
            continue;
        }
        WithdrawContractOffer(*offer);
        if (league->IsPlayerForeigner(p, this) && m_iForeignersCount > 0)
            --m_iForeignersCount;
        ++m_iFreeContractSlots;
        const int best = p->GetBestPosition();
        for (int i = 0; i < GetNeedCount(); ++i)
        {
            const int position = GetNeedValue(i, 0);
            if (GetNeedValue(i, 1) >= kNeedOfferMark &&
                (position == best || (IsDefence(position) && IsDefence(best))))
            {
                m_lRosterNeeds[2 * i + 1] -= kNeedOfferMark;
                break;
            }
        }
        reopened = true;
    }
    if (reopened)
        KiSignPlayers(3);
}

void CTeam::UpdatePositionMarks()
{
    std::fill(std::begin(m_aiPositionNeeds), std::end(m_aiPositionNeeds), uint16_t(1));
    // Groups by position code: G, LD, RD, LW, C, RW.
    int counts[6] = {};
    double sums[6] = {};
    const auto add = [&](int group, const CPlayer* p)
    {
        ++counts[group];
        sums[group] += p->m_iOverall;
    };
    for (const CPlayer* p : m_lGoalieRoster)
        add(0, p);
    for (const CPlayer* p : m_lDefenceRoster)
        add(p->GetBestPosition() == CPlayer::PosLeftDefence ? 1 : 2, p);
    for (const CPlayer* p : m_lForwardRoster)
    {
        const int best = p->GetBestPosition();
        add(best == CPlayer::PosLeftWing ? 3 : best == CPlayer::PosRightWing ? 5 : 4, p);
    }

    if (counts[0] < 2)
        m_aiPositionNeeds[0] = 0;
    if (counts[1] < 3)
        m_aiPositionNeeds[1] = 0;
    for (int g = 2; g < 6; ++g)
        if (counts[g] < 3 || counts[g] > 4)
            m_aiPositionNeeds[g] = 0;

    if (std::find(std::begin(counts), std::end(counts), 0) != std::end(counts))
        return;
    double mean = 0;
    for (int g = 0; g < 6; ++g)
        mean += sums[g] / counts[g];
    mean /= 6;
    for (int g = 0; g < 6; ++g)
    {
        const double average = sums[g] / counts[g];
        const double up = g == 0 ? 1.1 : 1.05;
        const double down = g == 0 ? 0.9 : 0.95;
        // A group already marked weak by its size stays weak when it is also
        // below the others: the mark never goes under 0.
        if (average > up * mean)
            ++m_aiPositionNeeds[g];
        else if (average < down * mean && m_aiPositionNeeds[g] > 0)
            --m_aiPositionNeeds[g];
    }
}

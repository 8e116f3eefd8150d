// The player's contract list: the entries, the current and next contract, the
// offers clubs made him, the salary figures of the current contract and the
// daily salary payment.
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/DaysInYear.h"
#include "core/team/BuriedCapHit.h"
#include "core/team/CTeam.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace ContractListLocal
{
// The return type follows the constness of the player, so one template serves both kinds of
// caller. The first match wins, and the pointer is good only until the contract list grows or
// shrinks.
template <class Player> auto FindContract(Player& player, auto&& wanted) -> decltype(&player.m_vContracts[0])
{
    for (auto& contract : player.m_vContracts)
        if (wanted(contract))
            return &contract;
    return nullptr;
}

bool IsOpenOffer(const CContract& c)
{
    return c.m_iStatus == CContract::StatusOffer;
}

bool IsClosedTalk(const CContract& c)
{
    return c.m_iStatus == CContract::StatusClosed;
}

void InsertSorted(QVector<int>& ids, int id)
{
    // The lists must stay ascending and free of duplicates: the binary search in MayHoldOpenOffer,
    // the merged walk and the union in TalkHolders all depend on it.
    const auto at = std::lower_bound(ids.begin(), ids.end(), id);
    if (at == ids.end() || *at != id)
        ids.insert(at, id);
}

void AddOfferHolder(int id)
{
    // The id may still stand among the closed talks as well; the next pruning and TalkHolders both
    // reduce it to one.
    InsertSorted(g_OfferHolders.open, id);
}

// Where the player belongs in the index: among the holders of an open offer
// (also whoever's contract list grew today: the caller makes the new entry an
// offer after it was added), among the closed talks, or nowhere. A withdrawn
// offer is never opened again, so it keeps nobody in the index.
enum class HolderKind
{
    None,
    Open,
    ClosedTalks
};

HolderKind KindOf(const CPlayer& p, const QDate& today)
{
    if (p.m_dContractsGrown.isValid() && p.m_dContractsGrown >= today)
        return HolderKind::Open;
    bool closed = false;
    for (const CContract& c : p.m_vContracts)
    {
        if (IsOpenOffer(c))
            return HolderKind::Open;
        // The loop goes on after closed talks, because an open offer further down the list
        // outranks them.
        closed = closed || IsClosedTalk(c);
    }
    return closed ? HolderKind::ClosedTalks : HolderKind::None;
}

// Once a day is enough: every caller reads each player's entries, and an
// entry becomes an open offer only as a new entry or as closed talks opened
// again (CPlayer::ReopenContractOffer), both of which bring the player back.
void PruneOfferHolders()
{
    OfferHolderIndex& index = g_OfferHolders;
    const QDate today = CPerson::Today();
    if (index.prunedOn == today)
        return;
    index.prunedOn = today;
    QVector<int> open, closedTalks;
    open.reserve(index.open.size());
    closedTalks.reserve(index.closedTalks.size());
    // Both lists ascending: one merged walk keeps the new ones ascending.
    auto o = index.open.cbegin(), c = index.closedTalks.cbegin();
    while (o != index.open.cend() || c != index.closedTalks.cend())
    {
        int id;
        // On a tie the id is taken from the open list and skipped in the other, so each player is
        // looked at once: open 3, 7 and closed 5, 7 visit 3, 5, 7.
        if (c == index.closedTalks.cend() || (o != index.open.cend() && *o <= *c))
        {
            id = *o++;
            if (c != index.closedTalks.cend() && *c == id)
                ++c;
        }
        else
            id = *c++;
        const CPlayer* p = DATABASE::GetPlayer(id);
        // An id without a player counts as None and drops out of the index.
        switch (p ? KindOf(*p, today) : HolderKind::None)
        {
        case HolderKind::Open:
            open.append(id);
            break;
        case HolderKind::ClosedTalks:
            closedTalks.append(id);
            break;
        case HolderKind::None:
            break;
        }
    }
    index.open = std::move(open);
    index.closedTalks = std::move(closedTalks);
}

// The club's manager when he is a human who handles transactions himself.
bool HumanHandlesTransactions(const CTeam* team)
{
    if (!team || !team->m_bHumanManaged)
        return false;
    // All three flags are needed: the club is run by a human, its manager is one, and he has kept
    // transactions to himself.
    const CPersonnel* manager = DATABASE::GetPersonnel(team->GetManagerIndex());
    return manager && manager->m_bHumanManager && manager->m_bOwnTransactions;
}
} // namespace ContractListLocal

const CContract* CPlayer::GetTryoutContract() const
{
    return ContractListLocal::FindContract(*this, [](const CContract& c)
                                           { return c.m_iKind == CContract::KindTryout; });
}

CContract* CPlayer::GetTryoutContract()
{
    // The const view selects the other overload; without it this method would call itself for
    // ever. The cast back is allowed because this player is not const.
    return const_cast<CContract*>(std::as_const(*this).GetTryoutContract());
}

CContract* CPlayer::GetUnassignedTryoutContract()
{
    return ContractListLocal::FindContract(*this, [](const CContract& c)
                                           { return c.m_iKind == CContract::KindUnassignedTryout; });
}

const CContract* CPlayer::GetContract(bool next, bool tryoutFirst) const
{
    // A request for the next contract ignores tryoutFirst.
    if (next)
        return ContractListLocal::FindContract(*this, [](const CContract& c)
                                               { return c.m_iStatus == CContract::StatusNext; });
    // A player without a tryout falls through to his current contract.
    if (tryoutFirst)
        if (const CContract* tryout = GetTryoutContract())
            return tryout;
    return ContractListLocal::FindContract(*this, [](const CContract& c)
                                           { return c.m_iStatus == CContract::StatusCurrent; });
}

CContract* CPlayer::GetContract(bool next, bool tryoutFirst)
{
    return const_cast<CContract*>(std::as_const(*this).GetContract(next, tryoutFirst));
}

const CContract* CPlayer::GetContractAt(uint16_t index) const
{
    // An index past the end gives null, so callers can count upwards until they get it.
    return index < m_vContracts.size() ? &m_vContracts[index] : nullptr;
}

CContract* CPlayer::GetContractAt(uint16_t index)
{
    return const_cast<CContract*>(std::as_const(*this).GetContractAt(index));
}

CContract* CPlayer::AppendContract()
{
    m_vContracts.append(CContract());
    CContract& added = m_vContracts.last();
    // The number is the entry's position at the moment it is added, counted from 0.
    added.m_iNumber = m_vContracts.size() - 1;
    // The caller makes the entry an offer (or not) after this call; the index
    // keeps him until the day is over, so it cannot miss the offer.
    m_dContractsGrown = Today();
    // A player without an id cannot stand in the index, so MayHoldOpenOffer answers true for him
    // instead.
    if (m_iId >= 0)
        ContractListLocal::AddOfferHolder(m_iId);
    return &added;
}

void CPlayer::RemoveContract(const CContract* entry)
{
    for (int i = 0; i < m_vContracts.size(); ++i)
    {
        // Entries are matched by address, so the pointer must come from this very list; a copy
        // with the same content, or null, removes nothing.
        if (&m_vContracts[i] == entry)
        {
            m_vContracts.removeAt(i);
            return;
        }
    }
}

void CPlayer::RemoveNextContract()
{
    // A player without a next contract passes null here, which leaves the list as it is.
    RemoveContract(GetContract(true));
}

bool CPlayer::HasOpenContractOffer() const
{
    return ContractListLocal::FindContract(*this, [](const CContract& c)
                                           { return c.m_iStatus == CContract::StatusOffer; });
}

bool CPlayer::IsOpenToTeam(int team) const
{
    // Closed talks shut out only the club they were held with; other clubs may still approach him.
    return !ContractListLocal::FindContract(
        *this, [team](const CContract& c)
        { return c.m_iContractTeamId == team && c.m_iStatus == CContract::StatusClosed; });
}

const CContract* CPlayer::GetLastEndedContract() const
{
    static const QDate kEarliest(1900, 1, 1);
    const CContract* latest = nullptr;
    for (const CContract& c : m_vContracts)
    {
        if (c.m_iStatus != CContract::StatusEnded || !c.m_dEndDate.isValid() || c.m_dEndDate < kEarliest)
            continue;
        // Of two contracts ending on the same day, the one earlier in the list is kept.
        if (!latest || c.m_dEndDate > latest->m_dEndDate)
            latest = &c;
    }
    return latest;
}

void CPlayer::WithdrawContractOffers()
{
    for (CContract& c : m_vContracts)
    {
        if (c.m_iStatus != CContract::StatusOffer)
            continue;
        // An offer of a club that no longer exists has nobody to withdraw it.
        CTeam* team = DATABASE::GetTeam(c.m_iContractTeamId);
        if (!team)
            continue;
        // The money is released while the entry is still an offer: once the status changes,
        // OfferHoldsClubMoney answers false for it.
        team->ReleaseOfferMoney(c);
        c.m_iStatus = CContract::StatusWithdrawn;
    }
}

void CPlayer::CloseContractOffers()
{
    for (CContract& c : m_vContracts)
    {
        if (c.m_iStatus != CContract::StatusOffer)
            continue;
        // Unlike a withdrawal, closing also covers offers whose club is gone; only the release of
        // money is skipped for them.
        if (CTeam* team = DATABASE::GetTeam(c.m_iContractTeamId))
            team->ReleaseOfferMoney(c);
        c.m_iStatus = CContract::StatusClosed;
    }
}

bool CPlayer::OfferHoldsClubMoney(const CContract& offer)
{
    if (offer.m_iStatus != CContract::StatusOffer)
        return false;
    const CTeam* team = DATABASE::GetTeam(offer.m_iContractTeamId);
    // An offer ties up money once it is agreed, or from the start when a human manager handles his
    // club's transactions himself.
    return team && (offer.m_bAgreed || ContractListLocal::HumanHandlesTransactions(team));
}

int CPlayer::GetSalary(bool nextSeason, bool mainOnly) const
{
    const CContract* contract = GetContract();
    if (!contract)
        return 0;
    const int slot = contract->m_iCurrentYear + (nextSeason ? 1 : 0);
    // In the last slot there is no following season to read, so the answer is 0 rather than a read
    // past the table.
    if (slot >= CContract::kYearSlots)
        return 0;
    // Away from his organisation a two-way contract pays the minor-league salary.
    const bool minors = m_iTeamId != m_iFranchiseTeamId && contract->IsTwoWay() && !mainOnly;
    // An unset year holds a negative number, which counts as no salary.
    return std::max(0, contract->GetYearSalary(slot, minors ? 1 : 0));
}

qint64 CPlayer::GetRemainingSalary() const
{
    const CContract* contract = GetContract();
    if (!contract)
        return 0;
    // The sum is 64 bits wide, as several years of high salaries could exceed an int. The current
    // year counts in full, however much of it is already paid.
    qint64 sum = 0;
    for (int slot = contract->m_iCurrentYear; slot < contract->GetYearSlotCount(); ++slot)
        sum += std::max(0, contract->GetYearSalary(slot, 0));
    return sum;
}

int CPlayer::GetCapHit(int mode) const
{
    const CContract* contract = GetContract();
    if (!contract)
        return 0;
    // Mode 0 asks for the figure off the roster and mode 2 decides by where he plays now; other
    // values ask for the roster figure.
    const bool onRoster = mode == 2 ? m_iFranchiseTeamId == m_iTeamId : mode != 0;
    return static_cast<int>(contract->GetCapHit(this, onRoster));
}

bool BuriedCapHit::Of(const CPlayer& player, Figures& out)
{
    // The figures are reset first, so a caller that gets false does not read old values.
    out = Figures();
    const CContract* contract = player.GetContract();
    const CTeam* franchise = DATABASE::GetTeam(player.GetFranchiseTeamId());
    if (!contract || !franchise)
        return false;
    const CRules* rules = DATABASE::GetLeagueRules(DATABASE::GetLeague(franchise->GetLeagueId()));
    // What a buried contract may cost before the cap notices it.
    const qint64 allowance = rules ? qint64(rules->m_iMinimumSalary) + rules->m_iBuryAllowance : 0;
    const bool applies = rules && allowance > 0 && rules->m_iBuryAllowance > 0;
    // Only the part above the allowance counts: with an allowance of 1,000,000, a salary of
    // 3,000,000 leaves 2,000,000. Without a bury allowance in the rules the minors figure is 0.
    const auto buried = [&](qint64 salary) { return applies && salary > allowance ? salary - allowance : 0; };

    // A fixed cap hit replaces the average over the remaining years.
    if (contract->m_iFixedCapHit > 0)
    {
        out.roster = contract->m_iFixedCapHit;
        out.minors = buried(contract->m_iFixedCapHit);
    }
    else if (const int years = contract->GetRemainingYears(); years > 0)
    {
        out.roster = 0;
        out.minors = 0;
        for (int slot = contract->m_iCurrentYear; slot < contract->GetYearSlotCount(); ++slot)
        {
            const int salary = contract->GetYearSalary(slot, 0);
            if (salary < 0)
                continue;
            out.roster += salary;
            // The excess is taken year by year before averaging. With an allowance of 1,000,000,
            // years of 500,000 and 2,500,000 give (0 + 1,500,000) / 2 = 750,000, where their
            // average would give only 500,000.
            out.minors += buried(salary);
        }
        out.roster /= years;
        out.minors /= years;
    }
    return true;
}

int CPlayer::GetSendDownCapChange(bool rosterMinusMinors) const
{
    BuriedCapHit::Figures figures;
    if (!BuriedCapHit::Of(*this, figures))
        return 0;
    // The flag turns the sign: with 3,000,000 on the roster and 2,000,000 in the minors, true
    // gives 1,000,000 and false gives -1,000,000.
    return static_cast<int>(rosterMinusMinors ? figures.roster - figures.minors : figures.minors - figures.roster);
}

uint16_t CPlayer::GetContractYearsLeft(bool current) const
{
    // GetContract asks whether the next contract is wanted, hence the negation.
    const CContract* contract = GetContract(!current);
    return contract ? contract->GetRemainingYears() : 0;
}

void CPlayer::PayDailySalary(int days)
{
    const CContract* contract = GetContract();
    CTeam* franchise = DATABASE::GetTeam(m_iFranchiseTeamId);
    if (!contract || !franchise || days <= 0)
        return;
    // The organisation pays wherever he plays; his place only selects the salary column, 0 with
    // the organisation's own team and 1 elsewhere.
    const int column = m_iTeamId == m_iFranchiseTeamId ? 0 : 1;
    // An unset slot pays nothing rather than a negative amount.
    const int yearly = std::max(0, contract->GetYearSalary(contract->m_iCurrentYear, column));
    // In a year of 365 days a salary of 1,000,000 is 2,739.73 a day. Three days add about 8,219.18
    // to the exact sum, but 2,739 * 3 = 8,217 to the whole-dollar one.
    const double day = double(yearly) / DaysInYear(Today());
    franchise->m_dSalaryRemainder += day * days;
    // The day's payments count in whole dollars: the cents of each day are lost.
    franchise->m_iSalaryPaidToday =
        static_cast<int32_t>(franchise->m_iSalaryPaidToday + std::trunc(day) * days);
}

int CPlayer::GetReleaseCapSaving() const
{
    const int capHit = GetCapHit(1);
    if (capHit <= 0)
        return 0;
    const CTeam* franchise = DATABASE::GetTeam(m_iFranchiseTeamId);
    // The result turns negative when the compensation owed exceeds the cap hit.
    return capHit - (franchise ? franchise->GetPlayerCompensationValue(this) : 0);
}

QVector<int> CPlayer::OfferHolders()
{
    ContractListLocal::PruneOfferHolders();
    // The caller gets a list of its own, so he can add or reopen offers while walking it. It may
    // name players whose offer ended since the last pruning, so the entries themselves must be
    // checked.
    return g_OfferHolders.open;
}

QVector<int> CPlayer::TalkHolders()
{
    ContractListLocal::PruneOfferHolders();
    const OfferHolderIndex& index = g_OfferHolders;
    QVector<int> both;
    both.reserve(index.open.size() + index.closedTalks.size());
    // The union needs both lists ascending and names a player found in both just once.
    std::set_union(index.open.cbegin(), index.open.cend(), index.closedTalks.cbegin(),
                   index.closedTalks.cend(), std::back_inserter(both));
    return both;
}

bool CPlayer::MayHoldOpenOffer() const
{
    // The index holds every player with an open offer between its prunings.
    const QVector<int>& open = g_OfferHolders.open;
    // False is a firm no, while true only means that the contracts are worth reading. Nothing is
    // pruned here, so the test stays a binary search.
    return m_iId < 0 || std::binary_search(open.cbegin(), open.cend(), m_iId);
}

void CPlayer::ReopenContractOffer(CContract& entry)
{
    entry.m_iStatus = CContract::StatusOffer;
    // He goes back to the open list at once, because today's pruning may already be done and the
    // next one walks only ids in the index.
    if (m_iId >= 0)
        ContractListLocal::AddOfferHolder(m_iId);
}

void CPlayer::RebuildTeamIndexes()
{
    for (CTeam* team : g_Teams)
    {
        if (!team)
            continue;
        // The loop below only appends, so leftovers from an earlier build would appear twice and
        // break the order.
        team->m_vPlayingIds.clear();
        team->m_vOrganisationIds.clear();
        team->m_vRightsIds.clear();
    }
    g_OfferHolders.Clear();
    // The position in g_Players serves as the player's id, and walking it upwards leaves each list
    // sorted without a sort.
    for (int i = 0; i < g_Players.size(); ++i)
    {
        const CPlayer* player = g_Players.at(i);
        if (!player)
            continue;
        if (CTeam* team = DATABASE::GetTeam(player->m_iTeamId))
            team->m_vPlayingIds.append(i);
        if (CTeam* team = DATABASE::GetTeam(player->m_iFranchiseTeamId))
            team->m_vOrganisationIds.append(i);
        for (const int holder : player->m_vLeagueRights)
            if (CTeam* team = DATABASE::GetTeam(holder))
                if (team->m_vRightsIds.isEmpty() || team->m_vRightsIds.constLast() != i)
                    team->m_vRightsIds.append(i);
        // A recorded growth date of any age puts him among the open holders here; a later pruning
        // compares it with the day and moves him if needed.
        if (player->m_dContractsGrown.isValid() ||
            ContractListLocal::FindContract(*player, ContractListLocal::IsOpenOffer))
            g_OfferHolders.open.append(i);
        else if (ContractListLocal::FindContract(*player, ContractListLocal::IsClosedTalk))
            g_OfferHolders.closedTalks.append(i);
    }
}

// Cap relief: a club over the salary cap sends surplus forwards and defencemen
// down, trades its most expensive players away with a late pick to clubs with
// room, releases the ones nobody takes and sends down the players whose cap
// hits best fit what is left of the overage.
#include "core/team/CTeam.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/TeamTrades.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/CTradeOffer.h"

#include <algorithm>
#include <cmath>

namespace TeamCapReliefLocal
{
int CapHitOf(const CPlayer* p)
{
    const CContract* contract = p->GetContract();
    return contract ? static_cast<int>(contract->GetCapHit(p, true)) : 0;
}
} // namespace TeamCapReliefLocal

bool CTeam::KiSendDownPlayer(CPlayer* player, int& overage)
{
    CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!player || !league || !rules)
        return false;
    CTeam* a1 = DATABASE::GetTeam(GetAffiliate(1));
    CTeam* a2 = DATABASE::GetTeam(GetAffiliate(2));
    bool released = false;
    if (player->HasMinorOption(false) && (a1 || a2))
    {
        CTeam* target = a1 && a1->CanAddPlayer(player) ? a1 : (a2 && a2->CanAddPlayer(player) ? a2 : nullptr);
        if (target)
            SendDownOrWaive(player, target, true);
        else
        {
            if (player->GetTeamId() != player->GetFranchiseTeamId() || !MayReleaseNow())
                return false;
            WaiveOrRelease(player);
            released = true;
        }
    }
    else if (player->HasMinorOption(false))
        SendToReserveList(player);
    else if (!ReturnToDraftClub(player))
    {
        if (a1 || a2)
            return false;
        SendToReserveList(player);
    }
    if (IsProspect(player) && m_iProspectsCount > 0)
        --m_iProspectsCount;
    if (league->IsPlayerForeigner(player, this) && m_iForeignersCount > 0)
        --m_iForeignersCount;
    RemoveFromPositionLists(player);
    const int freed = released ? player->GetReleaseCapSaving() : player->GetSendDownCapChange(true);
    overage -= freed;
    m_iPayrollCapHit -= freed;
    return true;
}

bool CTeam::KiDumpPlayerForPick(CPlayer* player, CTeam* receiver, int pickRow, const CPersonnel* manager)
{
    if (!player || !receiver)
        return false;
    CTradeOffer* offer = DATABASE::NewTradeOffer();
    if (!offer)
        return false;
    offer->m_dateMade = CPerson::Today();
    offer->m_iProposerId = m_iId;
    offer->m_iPartnerId = receiver->m_iId;
    offer->m_vecProposerPlayers.append(player->m_iId);
    // The pick is the club's own and goes to the receiver with the player.
    offer->AddProposerPick(pickRow, m_iId);
    if (TeamTrades::EvaluateTradeOffer(*receiver, offer, false) < 5 || !offer->IsStillValid())
    {
        offer->Reset();
        offer->SetState(CTradeOffer::StateFree);
        return false;
    }
    offer->SetState(CTradeOffer::StateAccepted);
    offer->Execute(manager, true);
    RemoveFromPositionLists(player);
    return true;
}

namespace TeamCapReliefLocal
{
// The relief of one club over the salary cap, step by step: surplus forwards
// and defencemen sent down, expensive players traded away with a late pick to
// clubs with room, the expensive ones nobody took released, and the send-downs
// whose cap hits best fit what is left of the overage.
class CapRelief
{
public:
    CapRelief(CTeam& club, const CPersonnel* manager) : m_club(club), m_pManager(manager) {}
    CapRelief(const CapRelief&) = delete;
    CapRelief& operator=(const CapRelief&) = delete;

    // The cap room, below 0 over the cap, comes back as it stands after the moves.
    void Run(int& capRoom);

private:
    // The steps, in the order the relief takes them.
    void SendDownSurplus();
    void TradeExpensive(const CDraft& draft);
    void ReleaseExpensive();
    void SendDownFitting();

    CTeam& m_club;
    const CPersonnel* m_pManager;
    CLeague* m_pLeague = nullptr;
    const CRules* m_pRules = nullptr;
    int m_iOverage = 0;
    int m_aiTargets[3] = {};
    int m_iReleaseThreshold = 0;
    int m_iExpensiveLine = 0;
    // The organisation, the weakest first.
    QList<CPlayer*> m_lOrganisation;
};

void CapRelief::Run(int& capRoom)
{
    m_pLeague = m_club.GetLeague();
    m_pRules = DATABASE::GetLeagueRules(m_pLeague);
    if (!LogIfNull(m_pLeague, "KiReduceCapHit", "League") || !LogIfNull(m_pRules, "KiReduceCapHit", "Rules"))
        return;
    m_iOverage = -capRoom;
    const int maximum = m_pRules->GetActiveRosterSize();
    m_aiTargets[1] = static_cast<int>(std::ceil(maximum * 0.304));
    m_aiTargets[2] = static_cast<int>(std::ceil(maximum * 0.565));
    const int basisAverage = m_pLeague->m_aiContractBasis[2];
    const int rosterSize =
        m_club.m_lGoalieRoster.size() + m_club.m_lDefenceRoster.size() + m_club.m_lForwardRoster.size();
    m_iReleaseThreshold =
        rosterSize <= m_pRules->m_iPlayersDressed ? 0 : static_cast<int>(1.15 * basisAverage);
    m_iExpensiveLine = static_cast<int>(1.65 * basisAverage);

    SendDownSurplus();
    if (m_iOverage > 0)
    {
        m_lOrganisation = m_club.m_lPlayers;
        SortPlayers(m_lOrganisation, ComparePlayerAbilityAsc);
        const CDraft* draft = DATABASE::GetDraft(m_pLeague->GetDraftOneId());
        if (m_iOverage > m_iReleaseThreshold && m_pRules->m_bTrading && draft && draft->GetRounds() >= 4)
            TradeExpensive(*draft);
        if (m_iOverage > m_iReleaseThreshold)
            ReleaseExpensive();
        SendDownFitting();
    }
    capRoom = -m_iOverage;
}

// Surplus forwards, then defencemen: the weakest go, unless the next one is
// nearly as good and clearly dearer.
void CapRelief::SendDownSurplus()
{
    for (int g : {2, 1})
    {
        QList<CPlayer*>& list = g == 2 ? m_club.m_lForwardRoster : m_club.m_lDefenceRoster;
        if (list.size() <= m_aiTargets[g])
            continue;
        SortPlayers(list, ComparePlayerAbilityAsc);
        const QList<CPlayer*> order = list;
        for (qsizetype i = 0; i < order.size(); ++i)
        {
            if (list.size() == m_aiTargets[g] || m_iOverage < 1)
                break;
            CPlayer* p = order.at(i);
            if (p->HasTryoutContract() || !list.contains(p))
                continue;
            CPlayer* next = nullptr;
            for (qsizetype j = i + 1; j < order.size() && !next; ++j)
                if (!order.at(j)->HasTryoutContract() && list.contains(order.at(j)))
                    next = order.at(j);
            const bool sendNext =
                next && p->m_dAbility > 0.95 * next->m_dAbility && CapHitOf(p) < 0.9 * CapHitOf(next);
            m_club.KiSendDownPlayer(sendNext ? next : p, m_iOverage);
        }
    }
}

// An expensive player goes, with a pick of the third round or later, to the
// computer club with the least payroll that has room for him.
void CapRelief::TradeExpensive(const CDraft& draft)
{
    QList<QPair<qint64, CTeam*>> buyers;
    for (CTeam* other : g_Teams)
        if (other && other != &m_club && other->GetLeagueId() == m_club.m_iLeagueId &&
            !other->m_bHumanManaged)
            buyers.append({other->GetPayroll(true, true), other});
    std::stable_sort(buyers.begin(), buyers.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (CPlayer* p : std::as_const(m_lOrganisation))
    {
        if (m_iOverage < m_iReleaseThreshold)
            break;
        const CContract* contract = p->GetContract();
        const int capHit = CapHitOf(p);
        if (p->HasTryoutContract() || !contract || capHit <= m_iExpensiveLine)
            continue;
        const bool prospect = m_club.IsProspect(p);
        const bool foreigner = m_pLeague->IsPlayerForeigner(p, &m_club);
        bool traded = false;
        for (int row = 2; row < draft.GetRounds() - 1 && !traded; ++row)
        {
            if (m_club.GetDraftPicks(row, 2) != m_club.m_iId)
                continue;
            for (const auto& [payroll, buyer] : std::as_const(buyers))
            {
                const qint64 room = qint64(buyer->GetSalaryCeiling(true)) - buyer->m_iPayrollCapHit -
                                    buyer->m_viCompensation.value(0);
                if (room <= capHit || buyer->GetAvailableMoney(true) <= contract->GetFirstYearSalary())
                    continue;
                if (m_club.KiDumpPlayerForPick(p, buyer, row, m_pManager))
                {
                    traded = true;
                    break;
                }
            }
        }
        if (!traded)
            continue;
        m_iOverage -= capHit;
        m_club.m_iPayrollCapHit -= capHit;
        if (prospect && m_club.m_iProspectsCount > 0)
            --m_club.m_iProspectsCount;
        if (foreigner && m_club.m_iForeignersCount > 0)
            --m_club.m_iForeignersCount;
    }
}

void CapRelief::ReleaseExpensive()
{
    for (CPlayer* p : std::as_const(m_lOrganisation))
    {
        if (m_iOverage < m_iReleaseThreshold || m_iOverage <= 0)
            break;
        // The list was taken before the trades: a man traded away in this
        // relief belongs to the club that took him, and a release would tear
        // a hole in its roster that nothing there fills until its next check.
        if (p->HasTryoutContract() || p->GetFranchiseTeamId() != m_club.m_iId)
            continue;
        if (!p->GetContract())
        {
            LogLine(QStringLiteral("Reduce Cap Hit -> %1 No Contract").arg(p->GetFullName()));
            continue;
        }
        const int capHit = CapHitOf(p);
        if (capHit <= m_iExpensiveLine)
            continue;
        const bool prospect = m_club.IsProspect(p);
        const bool foreigner = m_pLeague->IsPlayerForeigner(p, &m_club);
        const bool onRoster = p->GetTeamId() == m_club.m_iId && p->GetRosterStatus() == RosterActive;
        m_club.ReleasePlayer(p, false);
        m_club.RemoveFromPositionLists(p);
        m_iOverage -= capHit;
        m_club.m_iPayrollCapHit -= capHit;
        if (onRoster && prospect && m_club.m_iProspectsCount > 0)
            --m_club.m_iProspectsCount;
        if (onRoster && foreigner && m_club.m_iForeignersCount > 0)
            --m_club.m_iForeignersCount;
    }
}

// Fitting send-downs: the player whose cap hit best fits the overage.
void CapRelief::SendDownFitting()
{
    QList<CPlayer*> skaters;
    for (CPlayer* p : m_club.m_lForwardRoster + m_club.m_lDefenceRoster)
        if (!p->HasTryoutContract())
            skaters.append(p);
    SortPlayers(skaters, ComparePlayerAbilityAsc);
    const struct
    {
        int first;
        double share;
    } passes[] = {{7, 1.0}, {10, 0.75}, {12, 0.5}, {12, 0.25}, {14, 0.2}, {14, 0.1}};
    for (;;)
    {
        const int target = m_iOverage + m_pRules->m_iMinimumSalary;
        if (target <= 0)
            break;
        bool moved = false;
        for (const auto& pass : passes)
        {
            for (qsizetype i = 0; i < pass.first && i < skaters.size() && !moved; ++i)
            {
                CPlayer* p = skaters.at(i);
                if (p->GetSendDownCapChange(true) > pass.share * target &&
                    m_club.KiSendDownPlayer(p, m_iOverage))
                {
                    skaters.removeAt(i);
                    moved = true;
                }
            }
            if (moved)
                break;
        }
        if (!moved)
            break;
    }
}
} // namespace TeamCapReliefLocal

void CTeam::KiReduceCapHit(int& capRoom, const CPersonnel* manager)
{
    TeamCapReliefLocal::CapRelief(*this, manager).Run(capRoom);
}

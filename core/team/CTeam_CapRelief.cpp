// Cap relief: a club over the salary cap sends surplus forwards and defencemen
// down, releases its most expensive players and sends down the players whose
// cap hits best fit what is left of the overage.
#include "core/team/CTeam.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"

#include <algorithm>
#include <cmath>

namespace TeamCapReliefLocal
{
// A player without a contract counts as 0, so the cost comparisons below need no check of their
// own.
int CapHitOf(const CPlayer* p)
{
    const CContract* contract = p->GetContract();
    return contract ? static_cast<int>(contract->GetCapHit(p, true)) : 0;
}
} // namespace TeamCapReliefLocal

// Moves one player off the roster by the first way open to him and takes the cap hit he frees from
// the overage and the payroll. On false neither figure has changed, so the caller can try the next
// player.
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
        // The first affiliate is preferred and the second is asked when the first is absent or
        // cannot add him. If neither can, he is released instead, provided he is with his own
        // franchise team and a release is allowed now.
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
        // He has no minor option and his draft club did not take him. A club with affiliates then
        // keeps him; one without any uses the reserve list.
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

// capRoom is both input and result: -3 million comes in as an overage of 3 million, and what is
// left is written back with the sign turned. If the league or its rules are missing, it stays
// untouched.
void CTeam::KiReduceCapHit(int& capRoom)
{
    using namespace TeamCapReliefLocal;
    CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!LogIfNull(league, "KiReduceCapHit", "League") || !LogIfNull(rules, "KiReduceCapHit", "Rules"))
        return;
    int overage = -capRoom;
    const int maximum = rules->GetActiveRosterSize();
    // The index is the group, 1 for defence and 2 for forwards; entry 0 is a filler. An active
    // roster of 23 gives 7 defencemen and 13 forwards.
    const int targets[3] = {0, static_cast<int>(std::ceil(maximum * 0.304)),
                            static_cast<int>(std::ceil(maximum * 0.565))};
    const int basisAverage = league->m_aiContractBasis[2];
    const int rosterSize = m_lGoalieRoster.size() + m_lDefenceRoster.size() + m_lForwardRoster.size();
    // A roster no larger than the dressed number gets threshold 0, so any overage left leads to
    // releases. With a larger one and an average of 2 million, the overage must exceed 2.3
    // million, and just players above 3.3 million are released.
    const int releaseThreshold =
        rosterSize <= rules->m_iPlayersDressed ? 0 : static_cast<int>(1.15 * basisAverage);
    const int expensiveLine = static_cast<int>(1.65 * basisAverage);

    // Surplus forwards, then defencemen: the weakest go, unless the next one
    // is nearly as good and clearly dearer.
    for (int g : {2, 1})
    {
        QList<CPlayer*>& list = g == 2 ? m_lForwardRoster : m_lDefenceRoster;
        if (list.size() <= targets[g])
            continue;
        std::stable_sort(list.begin(), list.end(), ComparePlayerAbilityAsc);
        // The walk runs over a copy because sending a player down changes the list itself. The
        // contains checks skip those already gone, such as a next player sent ahead of his turn.
        const QList<CPlayer*> order = list;
        for (qsizetype i = 0; i < order.size(); ++i)
        {
            if (list.size() == targets[g] || overage < 1)
                break;
            CPlayer* p = order.at(i);
            if (p->HasTryoutContract() || !list.contains(p))
                continue;
            CPlayer* next = nullptr;
            for (qsizetype j = i + 1; j < order.size() && !next; ++j)
                if (!order.at(j)->HasTryoutContract() && list.contains(order.at(j)))
                    next = order.at(j);
            // Abilities of 7.7 and 8.0 pass the first test, as 7.7 is above 7.6. With cap hits of
            // 1.0 and 1.5 million the second holds too, as 1.0 is below 1.35, so the better but
            // dearer player goes.
            const bool sendNext =
                next && p->m_dAbility > 0.95 * next->m_dAbility && CapHitOf(p) < 0.9 * CapHitOf(next);
            KiSendDownPlayer(sendNext ? next : p, overage);
        }
    }

    if (overage > 0)
    {
        QList<CPlayer*> organisation = m_lPlayers;
        std::stable_sort(organisation.begin(), organisation.end(), ComparePlayerAbilityAsc);
        // The cap trades (an expensive player with a pick to a club with room)
        // belong to the trade machinery and are left to it.
        if (overage > releaseThreshold)
            for (CPlayer* p : std::as_const(organisation))
            {
                // Releases end once the overage drops below the threshold, and the send-downs
                // below work on the rest. The second test matters when the threshold is 0, since
                // an overage of exactly 0 would pass the first.
                if (overage < releaseThreshold || overage <= 0)
                    break;
                if (p->HasTryoutContract())
                    continue;
                if (!p->GetContract())
                {
                    LogLine(QStringLiteral("Reduce Cap Hit -> %1 No Contract").arg(p->GetFullName()));
                    continue;
                }
                const int capHit = CapHitOf(p);
                if (capHit <= expensiveLine)
                    continue;
                const bool prospect = IsProspect(p);
                const bool foreigner = league->IsPlayerForeigner(p, this);
                // Cap hit, prospect, foreigner and roster status are read before the release,
                // which can change them. The two counters drop just for a player who was on the
                // active roster.
                const bool onRoster = p->GetTeamId() == m_iId && p->GetRosterStatus() == 0;
                ReleasePlayer(p, false);
                RemoveFromPositionLists(p);
                overage -= capHit;
                m_iPayrollCapHit -= capHit;
                if (onRoster && prospect && m_iProspectsCount > 0)
                    --m_iProspectsCount;
                if (onRoster && foreigner && m_iForeignersCount > 0)
                    --m_iForeignersCount;
            }

        // Fitting send-downs: the player whose cap hit best fits the overage.
        QList<CPlayer*> skaters;
        for (CPlayer* p : m_lForwardRoster + m_lDefenceRoster)
            if (!p->HasTryoutContract())
                skaters.append(p);
        std::stable_sort(skaters.begin(), skaters.end(), ComparePlayerAbilityAsc);
        // Each pass looks at the given number of weakest skaters and asks for a cap change above
        // its share of the target. Later passes reach further up the list and accept smaller
        // savings.
        const struct
        {
            int first;
            double share;
        } passes[] = {{7, 1.0}, {10, 0.75}, {12, 0.5}, {12, 0.25}, {14, 0.2}, {14, 0.1}};
        for (;;)
        {
            // The target is one minimum salary more than the overage, so a full success leaves
            // room for such a contract. An overage of 1 million and a minimum of 500,000 ask for
            // more than 1.5 million in the first pass and 1.125 million in the second.
            const int target = overage + rules->m_iMinimumSalary;
            if (target <= 0)
                break;
            bool moved = false;
            for (const auto& pass : passes)
            {
                for (qsizetype i = 0; i < pass.first && i < skaters.size() && !moved; ++i)
                {
                    CPlayer* p = skaters.at(i);
                    if (p->GetSendDownCapChange(true) > pass.share * target && KiSendDownPlayer(p, overage))
                    {
                        skaters.removeAt(i);
                        moved = true;
                    }
                }
                // After a move the target is smaller, so the search starts again from the
                // strictest pass. The outer loop ends because each round either removes a skater
                // from the list or stops.
                if (moved)
                    break;
            }
            if (!moved)
                break;
        }
    }
    capRoom = -overage;
}

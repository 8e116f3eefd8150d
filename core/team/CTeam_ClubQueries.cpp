// Small questions the computer manager and its neighbours ask of a club: its
// organisation's best goalies, defenceman and prospect, the emergency
// replacement it may call up, and the day's growth of its salary ceiling.
#include "core/team/CTeam.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"

namespace TeamClubQueriesLocal
{
// The first player of the pool whose value is strictly above the best so
// far, starting from 0; tryouts never count. A man's contract list lies apart
// from his record: it is looked at only for a man who would be the best.
template <typename Accept, typename Value>
CPlayer* PickBest(const QList<CPlayer*>& pool, Accept accept, Value value)
{
    CPlayer* best = nullptr;
    double bestValue = 0;
    for (CPlayer* player : pool)
    {
        if (!player || !accept(player))
            continue;
        const double v = value(player);
        if (v > bestValue && !player->HasTryoutContract())
        {
            best = player;
            bestValue = v;
        }
    }
    return best;
}
} // namespace TeamClubQueriesLocal

void CTeam::CollectOrganisationPool(QList<CPlayer*>& out) const
{
    out = m_lPlayers;
    QList<CTeam*> parents;
    GetAffiliateList(parents);
    for (const CTeam* parent : std::as_const(parents))
        for (CPlayer* player : parent->m_lPlayers)
            if (player && player->GetTeamId() == m_iId)
                out.append(player);
}

void CTeam::AccrueCapSpace()
{
    const CLeague* league = GetLeague();
    if (!league || league->GetDaysLeftInSeason() <= 0)
        return;
    const int days = league->GetSeasonLengthDays();
    if (days == 0)
        return;
    // The day's share of the room the league's cap leaves: measured against
    // the cap itself, not against the ceiling already grown, so that the
    // room saved does not earn room of its own day after day.
    const CRules* rules = DATABASE::GetLeagueRules(league);
    const qint64 cap = rules && rules->GetSalaryCap() > 0 ? rules->GetSalaryCap() : m_iRunningSalaryCeiling;
    const qint64 spent = qint64(GetPayroll(true, true)) + GetPlayerCompensation();
    m_iRunningSalaryCeiling += static_cast<int32_t>(cap / days - spent / days);
}

int CTeam::GetEmergencyInjuredPlayer() const
{
    // The club's index of who plays for it is in player-list order.
    for (int id : m_vPlayingIds)
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        if (p && !p->m_bRetired && p->GetTeamId() == m_iId && p->GetRosterStatus() == RosterInjuredReserve &&
            p->m_iEmergencyLink == -2)
            return p->m_iId;
    }
    return -1;
}

CPlayer* CTeam::GetBestOrganisationGoalie() const
{
    QList<CPlayer*> pool;
    CollectOrganisationPool(pool);
    return TeamClubQueriesLocal::PickBest(
        pool, [](const CPlayer* p) { return p->m_iPosition == CPlayer::PosGoalie; },
        [this](const CPlayer* p) { return p->GetAbilityAsSeenBy(this, nullptr); });
}

CPlayer* CTeam::GetSecondOrganisationGoalie() const
{
    QList<CPlayer*> pool;
    CollectOrganisationPool(pool);
    CPlayer* best = nullptr;
    CPlayer* second = nullptr;
    double bestValue = 0;
    double secondValue = 0;
    for (CPlayer* player : std::as_const(pool))
    {
        if (!player || player->m_iPosition != CPlayer::PosGoalie)
            continue;
        // As in the pick of the best: the contract list only of a man who
        // would move up.
        const double value = player->GetAbilityAsSeenBy(this, nullptr);
        if (value <= secondValue || player->HasTryoutContract())
            continue;
        if (value > bestValue)
        {
            second = best;
            secondValue = bestValue;
            best = player;
            bestValue = value;
        }
        else if (value > secondValue)
        {
            second = player;
            secondValue = value;
        }
    }
    return second;
}

CPlayer* CTeam::GetBestOrganisationDefenceman() const
{
    QList<CPlayer*> pool;
    CollectOrganisationPool(pool);
    return TeamClubQueriesLocal::PickBest(
        pool, [](const CPlayer* p) { return p->IsDefenceman(); },
        [this](const CPlayer* p) { return p->GetAbilityAsSeenBy(this, nullptr); });
}

CPlayer* CTeam::GetTopProspect() const
{
    QList<CPlayer*> pool;
    CollectOrganisationPool(pool);
    const CPlayer* bestPlayer = GetBestPlayer(-1);
    return TeamClubQueriesLocal::PickBest(
        pool,
        [&](const CPlayer* p)
        {
            return p != bestPlayer && p->GetAge() < 23 &&
                   p->GetPotentialAsSeenBy(this, nullptr) > p->GetAbilityAsSeenBy(this, nullptr) + 0.5;
        },
        [this](const CPlayer* p) { return p->GetPotentialAsSeenBy(this, nullptr); });
}

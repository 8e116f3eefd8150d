// The club's franchise roster and the counts the roster rules test against the
// league rules. The counts run per club per day and inside the computer
// manager's loops, so they read the club's indexes of who plays for it and who
// belongs to it rather than the whole world.
#include "core/team/CTeam.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/league/TransactionLog.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"

#include <algorithm>

void CTeam::AddToFranchiseRoster(CPlayer* player)
{
    if (!LogIfNull(player, "AddToFranchiseRoster", "Player"))
        return;
    // A second entry would survive the player's removal as a ghost.
    if (m_lPlayers.contains(player))
    {
        LogLine(QStringLiteral("AddToFranchiseRoster - %1 is already on the roster of %2 ")
                    .arg(player->GetFullName(), GetFullName()));
        return;
    }
    m_lPlayers.append(player);
}

uint16_t CTeam::CountRosterPlayers() const
{
    uint16_t count = 0;
    for (int id : m_vPlayingIds)
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        if (p && !p->m_bRetired && p->GetTeamId() == m_iId && p->GetRosterStatus() == RosterActive &&
            p->CountsAgainstRosterLimit(this))
            ++count;
    }
    return count;
}

bool CTeam::IsCountedOnProtectedList(const CPlayer* player) const
{
    return player && !player->m_bInactive && !player->m_bRetired &&
           (player->GetRightsHolder(m_iLeagueId) == m_iId || player->GetFranchiseTeamId() == m_iId) &&
           !player->HasTryoutContract();
}

uint16_t CTeam::CountProtectedListPlayers() const
{
    // Rights without a contract are held by players of any club or none, so
    // this count walks the world; the run of days asks it of the human
    // managers' clubs only.
    uint16_t count = 0;
    for (const CPlayer* p : g_Players)
        if (IsCountedOnProtectedList(p))
            ++count;
    return count;
}

uint16_t CTeam::CountContractedPlayers(bool waiverRule) const
{
    uint16_t count = 0;
    for (int id : m_vOrganisationIds)
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        if (!p || p->m_bInactive || p->m_bRetired || p->GetFranchiseTeamId() != m_iId ||
            p->GetTryoutContract())
            continue;
        // A player the computer put on waivers to release him is on his way out.
        if (waiverRule && p->m_iWaiverTeamId == -2 && p->IsOnWaivers())
            continue;
        ++count;
    }
    return count;
}

uint16_t CTeam::CountPendingContractOffers() const
{
    uint16_t count = 0;
    for (const QVector<int> holders = CPlayer::OfferHolders(); int id : holders)
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        if (!p || p->m_bRetired || p->m_bInactive || p->GetFranchiseTeamId() == m_iId)
            continue;
        for (const CContract& c : p->m_vContracts)
            if (c.m_iStatus == CContract::StatusOffer && c.m_iContractTeamId == m_iId && c.m_bAgreed)
                ++count;
    }
    return count;
}

namespace CTeamRosterCountsLocal
{
enum Group
{
    GroupGoalies,
    GroupDefence,
    GroupForwards,
    GroupCount
};

int GroupOf(const CPlayer* player)
{
    if (player->m_iPosition == CPlayer::PosGoalie)
        return GroupGoalies;
    return player->IsDefenceman() ? GroupDefence : GroupForwards;
}

bool IsUnfitInjured(const CPlayer* player)
{
    return player->m_iInjuryId >= 0 && !player->IsFitToPlay();
}

// Active-roster limits of 0 and 99 mean no limit: nobody needs the injury list's room.
bool HasRosterLimit(const CRules* rules)
{
    return rules && rules->GetActiveRosterSize() >= 1 && rules->GetActiveRosterSize() <= 98;
}

int CapHitOnRoster(const CPlayer* player)
{
    const CContract* contract = player->GetContract();
    return contract ? static_cast<int>(contract->GetCapHit(player)) : 0;
}
} // namespace CTeamRosterCountsLocal

void CTeam::UpdateRosterCounts(bool moveInjured)
{
    using namespace CTeamRosterCountsLocal;
    CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (league && league->m_aiMinRoster[GroupDefence] < 2 * league->m_iDefencePairs)
    {
        league->m_aiMinRoster[GroupDefence] = static_cast<uint16_t>(2 * league->m_iDefencePairs);
        // The forwards give way where the minima would ask for more players
        // than a game dresses: no club could ever dress such a team.
        const int room = rules ? int(rules->m_iPlayersDressed) - league->m_aiMinRoster[GroupGoalies] -
                                     league->m_aiMinRoster[GroupDefence]
                               : -1;
        if (room > 0 && league->m_aiMinRoster[GroupForwards] > room)
            league->m_aiMinRoster[GroupForwards] = static_cast<uint16_t>(room);
    }
    const int halfInjuryList = rules ? rules->GetInjuryCounter() / 2 : 0;
    const bool rosterLimit = HasRosterLimit(rules);

    m_iProspectsCount = 0;
    m_iForeignersCount = 0;
    m_iPayrollCapHit = 0;
    m_iAverageOverall = 0;
    QList<CPlayer*>* lists[GroupCount] = {&m_lGoalieRoster, &m_lDefenceRoster, &m_lForwardRoster};
    for (QList<CPlayer*>* list : lists)
        list->clear();
    QList<CPlayer*> unfit;
    int overallSum = 0;
    int counted = 0;
    int injured[GroupCount] = {};

    // The club's index of who plays for it holds the players of the world's
    // list whose current team it is, in list order.
    const QDate prospectDay = GetProspectAgeDay();
    for (int id : m_vPlayingIds)
    {
        CPlayer* p = DATABASE::GetPlayer(id);
        if (!p || p->m_bRetired || p->m_bInactive || p->GetTeamId() != m_iId ||
            p->GetRosterStatus() != RosterActive)
            continue;
        const bool isUnfit = IsUnfitInjured(p);
        if (isUnfit)
        {
            unfit.append(p);
            if (p->m_iInjuryDays >= halfInjuryList && rosterLimit)
                continue;
        }
        const int group = GroupOf(p);
        lists[group]->append(p);
        if (IsProspectOn(p, prospectDay))
            ++m_iProspectsCount;
        if (league && league->IsPlayerForeigner(p, this))
            ++m_iForeignersCount;
        overallSum += p->m_iOverall;
        ++counted;
        m_iPayrollCapHit += CapHitOnRoster(p);
        if (isUnfit)
            ++injured[group];
    }

    int shortfall[GroupCount] = {};
    for (int g = 0; g < GroupCount; ++g)
        shortfall[g] = (league ? league->m_aiMinRoster[g] : 0) - (lists[g]->size() - injured[g]);

    if (moveInjured)
    {
        for (CPlayer* p : std::as_const(unfit))
        {
            RemoveFromLines(p->m_iId);
            p->m_bDressed = false;
            const int group = GroupOf(p);
            if (p->m_iInjuryDays >= halfInjuryList && rosterLimit)
            {
                MoveToInjuryList(p); // never counted
            }
            else if (shortfall[group] > 0)
            {
                // The group is short of fit players: the injured one makes room
                // for a call-up. The prospects count keeps him.
                overallSum -= p->m_iOverall;
                --counted;
                if (league && league->IsPlayerForeigner(p, this))
                    --m_iForeignersCount;
                m_iPayrollCapHit -= CapHitOnRoster(p);
                lists[group]->removeOne(p);
                MoveToInjuryList(p);
            }
        }
    }

    const uint16_t maximum = rules ? rules->GetContractMaximum() : 99;
    m_iFreeContractSlots = maximum > 0 && maximum < 99 ? maximum - int(CountContractedPlayers(false)) : 999;
    if (counted > 0)
        m_iAverageOverall = static_cast<uint16_t>(overallSum / counted);
    UpdatePositionMarks();
}

bool CTeam::IsRosterComplete()
{
    UpdateRosterCounts(false);
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    auto fit = [](const QList<CPlayer*>& list)
    { return std::count_if(list.begin(), list.end(), [](const CPlayer* p) { return p->IsFitToPlay(); }); };
    const int goalies = league ? league->m_aiMinRoster[0] : 2;
    return fit(m_lGoalieRoster) >= goalies && fit(m_lDefenceRoster) >= 4 && fit(m_lForwardRoster) >= 9;
}

bool CTeam::CheckRosterComposition() const
{
    const std::vector<int> roster = HelperOrDefault().GetTeamPlayerIndexList(-1, m_iId);
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!rules)
        return false;
    int total = 0, goalies = 0, defencemen = 0, forwards = 0;
    for (int id : roster)
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        if (!p || !p->m_bDressed)
            continue;
        ++total;
        const int best = p->GetBestPosition();
        if (best == CPlayer::PosGoalie)
            ++goalies;
        else if (best <= CPlayer::PosRightDefence) // no position rating counts as a defenceman
            ++defencemen;
        else
            ++forwards;
    }
    return total == rules->m_iPlayersDressed && goalies >= league->m_aiMinRoster[0] &&
           defencemen >= league->m_aiMinRoster[1] && forwards >= league->m_aiMinRoster[2];
}

QList<CPlayer*> CTeam::GetInjuredPlayers() const
{
    QList<CPlayer*> injured;
    for (int id : m_vPlayingIds)
    {
        CPlayer* p = DATABASE::GetPlayer(id);
        if (p && !p->m_bRetired && p->GetTeamId() == m_iId && p->m_iInjuryId >= 0)
            injured.append(p);
    }
    return injured;
}

void CTeam::MoveToInjuryList(CPlayer* player)
{
    if (!LogIfNull(player, "MoveToInjuryList", "Player"))
        return;
    const CRules* rules = DATABASE::GetLeagueRules(DATABASE::GetLeague(m_iLeagueId));
    player->m_iRosterStatus = RosterInjuredReserve;
    player->m_iIrlDaysLeft = static_cast<uint16_t>(rules ? std::max(0, rules->GetInjuryCounter()) : 0);
    const CTeam* club = DATABASE::GetTeam(player->GetTeamId());
    if (CLeague* league = club ? DATABASE::GetLeague(club->GetLeagueId()) : nullptr)
        TransactionLog::ToInjuryList(*league, player->m_iId, club->m_iId);
}

void CTeam::RemoveFromPositionLists(const CPlayer* player)
{
    for (QList<CPlayer*>* list : {&m_lGoalieRoster, &m_lDefenceRoster, &m_lForwardRoster})
    {
        const qsizetype i = list->indexOf(player);
        if (i >= 0)
            list->removeAt(i);
    }
}

// The computer's moves off the active roster: to an affiliate, onto the
// waiver wire, back to the junior club a player was drafted from, to the
// reserve list or out of the club; and the send-downs that choose whom to move
// when the roster is over its limit or the club over the salary cap.
#include "core/team/CTeam.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
#include "core/news/RosterNews.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"

#include <algorithm>
#include <cmath>

namespace TeamRosterMovesLocal
{
constexpr uint8_t kSentKind = 11;
constexpr uint16_t kSentDownUnhappiness = 25;

int GroupOf(const CPlayer* p)
{
    return p->m_iPosition == CPlayer::PosGoalie ? 0 : p->IsDefenceman() ? 1 : 2;
}

int BestGroupOf(const CPlayer* p)
{
    const int best = p->GetBestPosition();
    return best == CPlayer::PosGoalie ? 0 : best <= CPlayer::PosRightDefence ? 1 : 2;
}

bool HasNoMovementClause(const CPlayer* p)
{
    const CContract* contract = p->GetContract();
    return contract && contract->m_bNoMovementClause;
}

// Ability order, or organisation order for a club with parents: a player lent
// by another organisation ranks a quarter higher and goes later.
void SortInListOrder(const CTeam& team, QList<CPlayer*>& players)
{
    if (!team.HasAffiliates())
    {
        SortPlayers(players, ComparePlayerAbilityAsc);
        return;
    }
    for (CPlayer* p : std::as_const(players))
        p->m_dRankingScore =
            p->GetAbilityAsSeenBy(&team, nullptr) * (p->GetFranchiseTeamId() != team.GetId() ? 1.25 : 1.0);
    SortPlayers(players, ComparePlayerRankingScoreAsc);
}
} // namespace TeamRosterMovesLocal

bool CTeam::IsHumanTransactionsClub(const CPersonnel* manager) const
{
    return manager && manager->GetTeamId() == m_iId && manager->m_bOwnTransactions;
}

bool CTeam::MayReleaseNow() const
{
    const CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    return league && rules && (league->GetSeasonPhase() == 2 || rules->m_bBuyoutRegSeason);
}

void CTeam::SendToReserveList(CPlayer* player)
{
    player->m_iRosterStatus = 3;
    player->m_bDressed = false;
    RemoveFromLines(player->m_iId);
    if (CLeague* league = GetLeague())
        league->AddTransaction(player->m_iId, m_iId, TeamRosterMovesLocal::kSentKind, m_iId,
                               QStringLiteral("Sent To Reserve"));
}

void CTeam::SendDownToAffiliate(CPlayer* player, CTeam* affiliate, bool informHuman)
{
    using namespace TeamRosterMovesLocal;
    // An affiliate of his own organisation leaves him on its franchise roster.
    const bool ownOrganisation = affiliate->IsAffiliate(player->GetFranchiseTeamId());
    if (!ownOrganisation)
        player->RemoveFromFranchiseRoster();
    player->SetTeamId(affiliate->m_iId);
    player->AssignJerseyNumber(false);
    player->m_iRosterStatus = 0;
    if (CLeague* league = GetLeague())
        league->AddTransaction(player->m_iId, m_iId, kSentKind, affiliate->m_iId,
                               QStringLiteral("Sent Down"));
    if (informHuman)
    {
        if (affiliate->m_bHumanManaged)
        {
            affiliate->m_iLastSentDownId = player->m_iId;
            PostSentDownNews(player, affiliate);
            player->ChangeHappiness(CPlayer::ReasonSentDown, kSentDownUnhappiness);
        }
        affiliate->AssignTeamRoles(player->m_iId);
    }
    if (!ownOrganisation)
        affiliate->AddToFranchiseRoster(player);
    RemoveFromLines(player->m_iId);
}

bool CTeam::SendDownOrWaive(CPlayer* player, CTeam* affiliate, bool informHuman)
{
    if (player->IsWaiverEligible())
    {
        CLeague* league = GetLeague();
        const CRules* rules = DATABASE::GetLeagueRules(league);
        if (league && rules)
            league->MoveOnWaiver(player->m_iId, rules->GetWaiverCounter());
        player->m_iWaiverTeamId = affiliate->m_iId;
        RemoveFromLines(player->m_iId);
        return false;
    }
    SendDownToAffiliate(player, affiliate, informHuman);
    return true;
}

bool CTeam::ReturnToDraftClub(CPlayer* player)
{
    using namespace TeamRosterMovesLocal;
    CTeam* club = nullptr;
    for (int row = 0; row < player->GetDraftEntryCount(); ++row)
    {
        if (player->GetDraftEntryValue(row, 4) != m_iId || player->GetDraftEntryValue(row, 6) < 0)
            continue;
        club = DATABASE::GetTeam(player->GetDraftEntryValue(row, 6));
        // The club that holds his rights in that league takes him instead.
        if (club)
            if (CTeam* holder = DATABASE::GetTeam(player->GetRightsHolder(club->GetLeagueId()));
                holder && holder != club && player->GetRightsHolder(club->GetLeagueId()) >= 0)
                club = holder;
        break;
    }
    if (!club)
        return false;
    player->RemoveFromFranchiseRoster();
    player->SetTeamId(club->m_iId);
    player->AssignJerseyNumber(false);
    player->m_iRosterStatus = 0;
    player->m_bDressed = false;
    RemoveFromLines(player->m_iId);
    club->AddToFranchiseRoster(player);
    club->m_iRosterChanged = 1;
    player->SetRightsHolder(club->GetLeagueId(), club->m_iId);
    PostSentDownNews(player, club);
    if (CLeague* league = GetLeague())
        league->AddTransaction(player->m_iId, m_iId, kSentKind, club->m_iId, QStringLiteral("Sent Down"));
    player->ChangeHappiness(CPlayer::ReasonSentDown, kSentDownUnhappiness);
    return true;
}

void CTeam::WaiveOrRelease(CPlayer* player)
{
    CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (league && rules && rules->m_bUnconditionalWaivers && rules->HasWaivers() &&
        rules->GetWaiverCounter() > 0)
    {
        league->MoveOnWaiver(player->m_iId, rules->GetWaiverCounter());
        player->m_iWaiverTeamId = -2;
    }
    else
        ReleasePlayer(player, true);
    player->m_bDressed = false;
    RemoveFromLines(player->m_iId);
}

void CTeam::KiSendDownPlayers(uint16_t countIn, int capRoom, bool byPosition, const CPersonnel* manager)
{
    using namespace TeamRosterMovesLocal;
    CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!LogIfNull(league, "KiSendDownPlayers", "League") || !LogIfNull(rules, "KiSendDownPlayers", "Rules"))
        return;
    int count = countIn;
    CTeam* a1 = DATABASE::GetTeam(GetAffiliate(1));
    CTeam* a2 = DATABASE::GetTeam(GetAffiliate(2));
    QList<CPlayer*>* lists[3] = {&m_lGoalieRoster, &m_lDefenceRoster, &m_lForwardRoster};
    const int required[3] = {league->m_aiMinRoster[0], league->m_aiMinRoster[1], league->m_aiMinRoster[2]};
    const auto saving = [](const CPlayer* p) { return p->GetSendDownCapChange(true); };
    const auto isForeigner = [&](const CPlayer* p) { return league->IsPlayerForeigner(p, this); };

    // Injured players who count against the limit.
    QList<CPlayer*> injured;
    int injuredCount[3] = {};
    if (!(count == 0 && capRoom < 1))
        for (int g = 0; g < 3; ++g)
            for (CPlayer* p : std::as_const(*lists[g]))
                if (!p->m_bInactive && !p->m_bRetired && !p->HasTryoutContract() && !p->IsFitToPlay() &&
                    p->CountsAgainstRosterLimit(this))
                {
                    injured.append(p);
                    ++injuredCount[g];
                }

    int prospectsAbove = int(m_iProspectsCount) - rules->m_iMinProspects;
    int overage = -capRoom;

    if (overage <= 0)
    {
        // Tryout players go first.
        QList<CPlayer*> tryouts;
        for (QList<CPlayer*>* list : lists)
            for (CPlayer* p : std::as_const(*list))
                if (p->HasTryoutContract())
                    tryouts.append(p);
        SortPlayers(tryouts, ComparePlayerAbilityAsc);
        for (CPlayer* p : std::as_const(tryouts))
        {
            if (count <= 0)
                break;
            const int g = GroupOf(p);
            if (byPosition && lists[g]->size() <= required[g] + injuredCount[g])
                continue;
            const bool prospect = IsProspect(p);
            const bool fit = p->IsFitToPlay();
            RemoveTryoutPlayer(p, true);
            --count;
            if (prospect && prospectsAbove > 0)
                --prospectsAbove;
            if (!fit)
                --injuredCount[g];
        }
    }
    else if (!byPosition && rules->m_iBuryAllowance >= 1)
    {
        // The send-downs will need call-ups: their cheapest cost counts too.
        const int n = static_cast<int>(std::ceil(double(overage) / rules->m_iBuryAllowance));
        QList<CPlayer*> reserves;
        for (int id : m_vOrganisationIds)
        {
            CPlayer* p = DATABASE::GetPlayer(id);
            if (!p || p->GetFranchiseTeamId() != m_iId || p->m_bInactive || p->m_bRetired ||
                p->HasTryoutContract() || !p->IsFitToPlay())
                continue;
            if (p->GetTeamId() == m_iId && p->GetRosterStatus() != 1)
                continue;
            p->m_iSortValue = saving(p);
            p->m_iSecondSortValue = 0;
            reserves.append(p);
        }
        SortPlayers(reserves, ComparePlayerSortValueAsc);
        for (int i = 0; i < n && i < reserves.size(); ++i)
            overage += reserves.at(i)->m_iSortValue;
    }

    if (count == 0)
        return;

    // The injured go to the injury list.
    if (!injured.isEmpty())
    {
        for (CPlayer* p : std::as_const(injured))
        {
            if (count <= 0)
                break;
            const int g = GroupOf(p);
            if (!p->m_bInactive && !p->m_bRetired && !p->HasTryoutContract() &&
                p->CountsAgainstRosterLimit(this))
            {
                const bool prospect = IsProspect(p);
                if (!prospect || prospectsAbove > 0)
                {
                    if (prospect)
                        --prospectsAbove;
                    MoveToInjuryList(p);
                    RemoveFromLines(p->m_iId);
                    p->m_bDressed = false;
                    --count;
                }
            }
            --injuredCount[g];
        }
        for (QList<CPlayer*>* list : lists)
            for (CPlayer* p : QList<CPlayer*>(*list))
                if (p->GetRosterStatus() == 1 && p->CountsAgainstRosterLimit(this) && !p->HasTryoutContract())
                {
                    list->removeOne(p);
                    if (IsProspect(p) && m_iProspectsCount > 0)
                        --m_iProspectsCount;
                    if (isForeigner(p) && m_iForeignersCount > 0)
                        --m_iForeignersCount;
                }
    }

    if (count <= 0 && overage <= 0)
        return;

    const bool over = overage > 0;
    const int maxForeign = rules->GetMaxForeignDressed(this);
    const auto canJoin = [&](const CPlayer* p) { return p->AreFranchiseAffiliates(a1, a2); };
    QList<CPlayer*> chosen;
    int sum = 0;
    const auto choose = [&](CPlayer* p)
    {
        chosen.append(p);
        sum += saving(p);
    };

    // Goalies beyond the required number; no minor option needed.
    if (required[0] + injuredCount[0] < m_lGoalieRoster.size())
    {
        SortInListOrder(*this, m_lGoalieRoster);
        const int n = m_lGoalieRoster.size() - required[0];
        for (int i = 0; i < n && i < m_lGoalieRoster.size(); ++i)
        {
            CPlayer* p = m_lGoalieRoster.at(i);
            if (p->HasTryoutContract() || (!over && !p->CountsAgainstRosterLimit(this)) ||
                HasNoMovementClause(p) || !canJoin(p))
                continue;
            if (IsProspect(p))
            {
                if (prospectsAbove <= 0)
                    continue;
                --prospectsAbove;
            }
            choose(p);
        }
    }

    // Foreigners beyond the dressing limit, the weakest skaters first.
    QList<CPlayer*> foreign;
    for (int g = 1; g < 3; ++g)
    {
        int overForeign = int(m_iForeignersCount) - maxForeign;
        if (required[g] + injuredCount[g] >= lists[g]->size())
            continue;
        SortInListOrder(*this, *lists[g]);
        int k = lists[g]->size() - required[g];
        for (CPlayer* p : std::as_const(*lists[g]))
        {
            if (overForeign < 1 || k == 0 || p->HasTryoutContract())
                break;
            if (isForeigner(p) && !HasNoMovementClause(p) && canJoin(p) && p->HasMinorOption(false))
            {
                foreign.append(p);
                --overForeign;
                --k;
            }
        }
    }
    SortInListOrder(*this, foreign);
    int overForeign = int(m_iForeignersCount) - maxForeign;
    bool mark[3] = {};
    int chosenForeign[3] = {};
    for (CPlayer* p : std::as_const(foreign))
    {
        if (overForeign < 1)
            break;
        if (p->HasTryoutContract() || HasNoMovementClause(p) || p->GetFranchiseTeamId() != m_iId)
            continue;
        const int g = p->m_iPosition >= CPlayer::PosLeftWing ? 2 : 1;
        mark[g] = true;
        ++chosenForeign[g];
        if (IsProspect(p))
        {
            if (prospectsAbove <= 0)
                continue;
            --prospectsAbove;
        }
        choose(p);
        --overForeign;
    }

    // Defencemen, then forwards.
    for (int g = 1; g < 3; ++g)
    {
        QList<CPlayer*>& list = *lists[g];
        if (!(required[g] + injuredCount[g] < list.size() || !byPosition))
            continue;
        SortInListOrder(*this, list);
        int take = list.size() - required[g] - chosenForeign[g];
        if (take < 1 && !byPosition)
            take = list.size() - 1;
        int looked = 0;
        for (int i = 0; i < list.size() && looked < take; ++i)
        {
            ++looked;
            CPlayer* p = list.at(i);
            const bool prospect = IsProspect(p);
            if (p->HasTryoutContract() || HasNoMovementClause(p) || !canJoin(p) ||
                !p->HasMinorOption(false) || (!over && !p->CountsAgainstRosterLimit(this)) ||
                (mark[g] && chosen.contains(p)) || (prospect && prospectsAbove < 1))
            {
                ++take;
                continue;
            }
            if (prospect)
                --prospectsAbove;
            choose(p);
        }
    }

    SortInListOrder(*this, chosen);
    if (over || !byPosition)
    {
        for (CPlayer* p : std::as_const(chosen))
        {
            p->m_iSortValue = p->HasTryoutContract() ? 0 : saving(p);
            p->m_iSecondSortValue = 0;
        }
        SortPlayers(chosen, ComparePlayerSortValueDesc);
    }

    // Cap mode: one exchange may bring a player whose saving closes the gap.
    const bool capMode = over;
    if (capMode && sum < overage)
    {
        QList<CPlayer*> extra;
        for (int g = 1; g < 3; ++g)
            for (CPlayer* p : std::as_const(*lists[g]))
                if (!p->HasTryoutContract() && !HasNoMovementClause(p) && canJoin(p) &&
                    p->HasMinorOption(false) && !chosen.contains(p))
                    extra.append(p);
        SortInListOrder(*this, extra);
        const int need = overage - sum;
        bool exchanged = false;
        for (CPlayer* x : std::as_const(extra))
        {
            if (exchanged)
                break;
            const int sx = saving(x);
            if (x->HasTryoutContract() || sx <= need)
                continue;
            for (qsizetype j = 0; j < chosen.size(); ++j)
            {
                CPlayer* y = chosen.at(j);
                if (BestGroupOf(y) == BestGroupOf(x) && y->GetSalary() < sx - need)
                {
                    chosen[j] = x;
                    exchanged = true;
                    break;
                }
            }
        }
    }
    if (!byPosition && count == 0)
        for (CPlayer* p : std::as_const(chosen))
            if (!p->HasTryoutContract() && saving(p) > overage)
            {
                chosen = {p};
                break;
            }

    // The moves. A candidate who is not moved does not count.
    if (count == 0 && overage > 0)
        count = 1;
    for (qsizetype i = 0; i < chosen.size() && i < count; ++i)
    {
        CPlayer* p = chosen.at(i);
        if (p->HasTryoutContract())
            break;
        if (m_iForeignersCount > maxForeign && !isForeigner(p))
        {
            ++count;
            continue;
        }
        CPlayer* moved = nullptr;
        bool released = false;
        if (p->HasMinorOption(false) && (a1 || a2))
        {
            CTeam* target = a1 && a1->CanAddPlayer(p) ? a1 : (a2 && a2->CanAddPlayer(p) ? a2 : nullptr);
            if (target)
            {
                SendDownOrWaive(p, target, true);
                moved = p;
            }
            else if (IsHumanTransactionsClub(manager) || p->GetTeamId() != p->GetFranchiseTeamId() ||
                     !MayReleaseNow())
            {
                ++count;
                continue;
            }
            else
            {
                moved = p;
                if (!(rules->m_bUnconditionalWaivers && rules->HasWaivers() && rules->GetWaiverCounter() > 0))
                {
                    // A young player with a future stays; an older one of the
                    // same organisation goes in his place.
                    CPlayer* weakest = nullptr;
                    for (qsizetype j = i + 1; j < chosen.size(); ++j)
                    {
                        CPlayer* other = chosen.at(j);
                        if (other->GetFranchiseTeamId() == m_iId &&
                            (!weakest || other->m_dPotential < weakest->m_dPotential))
                            weakest = other;
                    }
                    if (weakest && p->m_dPotential > weakest->m_dPotential + 1)
                    {
                        chosen.removeOne(weakest);
                        moved = weakest;
                        ++count;
                    }
                }
                WaiveOrRelease(moved);
                released = true;
            }
        }
        else if (p->HasMinorOption(false))
        {
            SendToReserveList(p);
            moved = p;
        }
        else if (ReturnToDraftClub(p))
            moved = p;
        else if (!a1 && !a2)
        {
            SendToReserveList(p);
            moved = p;
        }
        if (!moved)
        {
            ++count;
            continue;
        }
        if (IsProspect(moved) && m_iProspectsCount > 0)
            --m_iProspectsCount;
        if (isForeigner(moved) && m_iForeignersCount > 0)
            --m_iForeignersCount;
        RemoveFromPositionLists(moved);
        const int freed = released ? moved->GetReleaseCapSaving() : saving(moved);
        m_iPayrollCapHit -= freed;
        overage -= freed;
        if (capMode && overage > 0)
            ++count;
    }
}

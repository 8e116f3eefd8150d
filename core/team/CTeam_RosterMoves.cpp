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
#include "core/league/TransactionLog.h"
#include "core/news/RosterNews.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/ManagerAtTheKeys.h"
#include "core/team/WaiverPlacement.h"

#include <algorithm>
#include <cmath>

namespace TeamRosterMovesLocal
{
constexpr uint16_t kSentDownUnhappiness = 25;

// The result is the index shared by m_aLists, m_aiRequired and m_aiInjured in SendDowns: 0
// goalies, 1 defencemen, 2 everyone else. A change to the numbering must be made in all of them.
int GroupOf(const CPlayer* p)
{
    return p->m_iPosition == CPlayer::PosGoalie ? 0 : p->IsDefenceman() ? 1 : 2;
}

// Same numbering as GroupOf, but taken from the best position instead of the listed one. The
// comparison relies on the position values being ordered, with the defence positions not above
// PosRightDefence.
int BestGroupOf(const CPlayer* p)
{
    const int best = p->GetBestPosition();
    return best == CPlayer::PosGoalie ? 0 : best <= CPlayer::PosRightDefence ? 1 : 2;
}

// A player without a contract counts as having no clause.
bool HasNoMovementClause(const CPlayer* p)
{
    const CContract* contract = p->GetContract();
    return contract && contract->m_bNoMovementClause;
}

// Ability order, or organisation order for a club with parents: a player lent
// by another organisation ranks a quarter higher and goes later.
void SortInListOrder(const CTeam& team, QList<CPlayer*>& players)
{
    // Both branches sort ascending, so index 0 is the first to go, and the choosing steps walk
    // from the front.
    if (!team.HasAffiliates())
    {
        SortPlayers(players, ComparePlayerAbilityAsc);
        return;
    }
    // The score is written into the player's own m_dRankingScore, overwriting what was there, and
    // serves the sort below. With a seen ability of 60, a lent player scores 75 and stands behind
    // a club player of 70.
    for (CPlayer* p : std::as_const(players))
        p->m_dRankingScore =
            p->GetAbilityAsSeenBy(&team, nullptr) * (p->GetFranchiseTeamId() != team.GetId() ? 1.25 : 1.0);
    SortPlayers(players, ComparePlayerRankingScoreAsc);
}
} // namespace TeamRosterMovesLocal

bool CTeam::IsHumanTransactionsClub(const CPersonnel* manager) const
{
    return ManagerDoesItHimself(manager, *this, AiTransactions);
}

// Without a league or its rules the answer is no. Outside the off-season, m_bBuyoutRegSeason alone
// decides, whatever the phase.
bool CTeam::MayReleaseNow() const
{
    const CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    return league && rules &&
           (league->GetSeasonPhase() == CLeague::PhaseOffSeason || rules->m_bBuyoutRegSeason);
}

// His team stays the same, so the log entry names this club as both source and destination. The
// position lists and club counters are not touched here; SendDowns::AccountMove settles them after
// the move.
void CTeam::SendToReserveList(CPlayer* player)
{
    player->m_iRosterStatus = RosterReserveList;
    player->m_bDressed = false;
    RemoveFromLines(player->m_iId);
    if (CLeague* league = GetLeague())
        TransactionLog::ToReserveList(*league, player->m_iId, m_iId, m_iId,
                                      TransactionLog::ReserveMove::SentToReserve);
}

// Moves the player at once, without a waiver check; SendDownOrWaive makes that check first. The
// caller supplies a non-null affiliate that has room for him.
void CTeam::SendDownToAffiliate(CPlayer* player, CTeam* affiliate, bool informHuman)
{
    using namespace TeamRosterMovesLocal;
    // An affiliate of his own organisation leaves him on its franchise roster.
    const bool ownOrganisation = affiliate->IsAffiliate(player->GetFranchiseTeamId());
    // The answer is kept in ownOrganisation so that this removal and the addition near the end
    // happen together or not at all, although his team changes in between.
    if (!ownOrganisation)
        player->RemoveFromFranchiseRoster();
    player->SetTeamId(affiliate->m_iId);
    player->AssignJerseyNumber(false);
    player->m_iRosterStatus = RosterActive;
    if (CLeague* league = GetLeague())
        TransactionLog::SentDown(*league, player->m_iId, m_iId, affiliate->m_iId);
    // The news and the unhappiness are for an affiliate run by a human. The new team roles depend
    // on informHuman alone, so an affiliate run by the computer gets them too.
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

// Returns true when the player has moved already, and false when he went towards waivers with the
// affiliate noted as his destination. SendDowns::MoveOff ignores the difference and counts him as
// gone in both cases.
bool CTeam::SendDownOrWaive(CPlayer* player, CTeam* affiliate, bool informHuman)
{
    if (player->IsWaiverEligible())
    {
        CLeague* league = GetLeague();
        const CRules* rules = DATABASE::GetLeagueRules(league);
        if (league && rules)
            WaiverPlacement::Place(*player, this, *league, *rules, affiliate->m_iId);
        else
        {
            // Without a league or rules no waiver placement can be made, so just the destination
            // is noted and he leaves the lines; his team does not change.
            player->m_iWaiverTeamId = affiliate->m_iId;
            RemoveFromLines(player->m_iId);
        }
        return false;
    }
    SendDownToAffiliate(player, affiliate, informHuman);
    return true;
}

// Looks for the draft entry that links the player to this club and sends him to the club named
// there. Returns false before anything has changed, so the caller can still try another move.
bool CTeam::ReturnToDraftClub(CPlayer* player)
{
    using namespace TeamRosterMovesLocal;
    CTeam* club = nullptr;
    for (int row = 0; row < player->GetDraftEntryCount(); ++row)
    {
        // Value 4 of a draft entry must be this club's id, and value 6 is the id of the club he
        // goes back to, negative when there is none. The first entry that passes decides; later
        // ones are not read, even if its club cannot be found.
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
    // The old franchise roster is left before the team changes, and the new club's roster is
    // joined after it.
    player->RemoveFromFranchiseRoster();
    player->SetTeamId(club->m_iId);
    player->AssignJerseyNumber(false);
    player->m_iRosterStatus = RosterActive;
    player->m_bDressed = false;
    RemoveFromLines(player->m_iId);
    club->AddToFranchiseRoster(player);
    club->m_iRosterChanged = 1;
    // The receiving club also gets his rights in its own league, so a later look-up of the rights
    // holder there leads to the same club.
    player->SetRightsHolder(club->GetLeagueId(), club->m_iId);
    PostSentDownNews(player, club);
    if (CLeague* league = GetLeague())
        TransactionLog::SentDown(*league, player->m_iId, m_iId, club->m_iId);
    player->ChangeHappiness(CPlayer::ReasonSentDown, kSentDownUnhappiness);
    return true;
}

// Puts the player on waivers with kUnconditional in place of an affiliate's id when the rules send
// releases that way, and otherwise releases him directly. The player is still read afterwards,
// here and in AccountMove.
void CTeam::WaiveOrRelease(CPlayer* player)
{
    CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (league && rules && WaiverPlacement::ReleaseGoesOnWaivers(*rules))
        WaiverPlacement::Place(*player, this, *league, *rules, WaiverPlacement::kUnconditional);
    else
        ReleasePlayer(player, true);
    player->m_bDressed = false;
    RemoveFromLines(player->m_iId);
}

namespace TeamRosterMovesLocal
{
// The computer's send-downs of one club, step by step: the tryout players
// first (or, over the cap, the cost of the call-ups the send-downs will need),
// the injured to the injury list, then the players chosen off the active
// roster (surplus goalies, foreigners beyond the dressing limit, defencemen and
// forwards), ordered by what they save against the cap, and the moves of the
// chosen to an affiliate, waivers, their junior club, the reserve list or a
// release. A candidate who is not moved does not count.
class SendDowns
{
public:
    SendDowns(CTeam& club, const CPersonnel* manager) : m_club(club), m_pManager(manager) {}
    SendDowns(const SendDowns&) = delete;
    SendDowns& operator=(const SendDowns&) = delete;

    // A positive count is the number of players to move, and a negative capRoom is the amount over
    // the cap: -500 becomes an overage of 500. The counters are not reset, so one object serves
    // one run.
    void Run(uint16_t count, int capRoom, bool byPosition);

private:
    // A positive value is cap space gained: AccountMove subtracts it from both the payroll and the
    // overage.
    int Saving(const CPlayer* p) const { return p->GetSendDownCapChange(true); }
    // Needs m_pLeague, which Run sets before the first step.
    bool IsForeigner(const CPlayer* p) const { return m_pLeague->IsPlayerForeigner(p, &m_club); }
    bool CanJoin(const CPlayer* p) const { return p->AreFranchiseAffiliates(m_pAffiliate1, m_pAffiliate2); }
    // Keeps m_iSum equal to the savings of the chosen, which Run compares with the overage. It
    // does not look for duplicates; ChooseSkaters skips the foreigners already chosen.
    void Choose(CPlayer* p)
    {
        m_lChosen.append(p);
        m_iSum += Saving(p);
    }

    // The steps, in the order the send-downs take them.
    void CountInjured();
    void RemoveTryouts();
    void CountCallUpCosts();
    void MoveInjuredToList();
    void ChooseGoalies();
    void ChooseForeigners();
    void ChooseSkaters();
    void OrderChosen();
    void ExchangeForCap();
    void KeepOneClosingCap();
    void MoveChosen();
    // Moves the chosen player at `i` off the roster, or another of the
    // organisation released in his place; null when nobody moved.
    CPlayer* MoveOff(qsizetype i, bool& released);
    // A young player with a future stays; an older one of the same
    // organisation goes in his place.
    CPlayer* ReleasedInsteadOf(qsizetype i);
    void AccountMove(CPlayer* moved, bool released);

    CTeam& m_club;
    const CPersonnel* m_pManager;
    CLeague* m_pLeague = nullptr;
    const CRules* m_pRules = nullptr;
    CTeam* m_pAffiliate1 = nullptr;
    CTeam* m_pAffiliate2 = nullptr;
    // These point at the club's own rosters, so sorting or removing through them changes the club
    // itself. The order is goalies, defencemen, forwards, as in GroupOf.
    QList<CPlayer*>* m_aLists[3] = {};
    int m_aiRequired[3] = {};
    bool m_bByPosition = false;
    // Moves still wanted during the early steps; in MoveChosen it becomes the bound on the list
    // index and grows.
    int m_iCount = 0;
    int m_iOverage = 0;
    // Taken once, before the choosing starts, and kept while m_iOverage falls, so all the later
    // steps work in the same mode.
    bool m_bOver = false;
    int m_iMaxForeign = 0;
    // How many prospects may leave before the club falls to the minimum in the rules: with 5
    // prospects and a minimum of 3 it is 2. Each prospect chosen or moved to the injury list uses
    // one up.
    int m_iProspectsAbove = 0;

    // Injured players who count against the limit.
    QList<CPlayer*> m_lInjured;
    // Raises the number a group must exceed before anyone is taken from it, since an injured
    // player fills a place without being able to play.
    int m_aiInjured[3] = {};

    QList<CPlayer*> m_lChosen;
    int m_iSum = 0;
    // The skater groups that gave foreigners, and how many each gave.
    bool m_abForeignMarked[3] = {};
    int m_aiChosenForeign[3] = {};
};

void SendDowns::Run(uint16_t count, int capRoom, bool byPosition)
{
    m_pLeague = m_club.GetLeague();
    m_pRules = DATABASE::GetLeagueRules(m_pLeague);
    if (!LogIfNull(m_pLeague, "KiSendDownPlayers", "League") ||
        !LogIfNull(m_pRules, "KiSendDownPlayers", "Rules"))
        return;
    m_iCount = count;
    m_bByPosition = byPosition;
    m_pAffiliate1 = DATABASE::GetTeam(m_club.GetAffiliate(1));
    m_pAffiliate2 = DATABASE::GetTeam(m_club.GetAffiliate(2));
    m_aLists[0] = &m_club.m_lGoalieRoster;
    m_aLists[1] = &m_club.m_lDefenceRoster;
    m_aLists[2] = &m_club.m_lForwardRoster;
    for (int g = 0; g < 3; ++g)
        m_aiRequired[g] = m_pLeague->m_aiMinRoster[g];

    if (!(m_iCount == 0 && capRoom < 1))
        CountInjured();
    m_iProspectsAbove = int(m_club.m_iProspectsCount) - m_pRules->m_iMinProspects;
    m_iOverage = -capRoom;
    // Tryout players are removed when the cap is not exceeded. Over the cap the call-up costs are
    // added instead, and the test for an allowance of at least 1 also keeps the division there
    // from meeting zero.
    if (m_iOverage <= 0)
        RemoveTryouts();
    else if (!m_bByPosition && m_pRules->m_iBuryAllowance >= 1)
        CountCallUpCosts();
    if (m_iCount == 0)
        return;
    if (!m_lInjured.isEmpty())
        MoveInjuredToList();
    // The injured may have used up the whole count; with no overage left, nobody has to be chosen.
    if (m_iCount <= 0 && m_iOverage <= 0)
        return;

    m_bOver = m_iOverage > 0;
    m_iMaxForeign = m_pRules->GetMaxForeignDressed(&m_club);
    ChooseGoalies();
    ChooseForeigners();
    ChooseSkaters();
    OrderChosen();
    // The sum is tested after all the choices are in, because goalies, foreigners and skaters all
    // add to it.
    if (m_bOver && m_iSum < m_iOverage)
        ExchangeForCap();
    // The count can be zero here when the moves to the injury list used it up while the club was
    // still over the cap.
    if (!m_bByPosition && m_iCount == 0)
        KeepOneClosingCap();
    MoveChosen();
}

void SendDowns::CountInjured()
{
    for (int g = 0; g < 3; ++g)
        for (CPlayer* p : std::as_const(*m_aLists[g]))
            if (!p->m_bInactive && !p->m_bRetired && !p->HasTryoutContract() && !p->IsFitToPlay() &&
                p->CountsAgainstRosterLimit(&m_club))
            {
                m_lInjured.append(p);
                ++m_aiInjured[g];
            }
}

// Tryout players go first.
void SendDowns::RemoveTryouts()
{
    // The tryout players are gathered in a separate list first, so that removing one cannot
    // disturb the roster being walked.
    QList<CPlayer*> tryouts;
    for (QList<CPlayer*>* list : m_aLists)
        for (CPlayer* p : std::as_const(*list))
            if (p->HasTryoutContract())
                tryouts.append(p);
    SortPlayers(tryouts, ComparePlayerAbilityAsc);
    for (CPlayer* p : std::as_const(tryouts))
    {
        if (m_iCount <= 0)
            break;
        const int g = GroupOf(p);
        // By position, a group keeps its required number plus its injured: with 6 required and 1
        // injured, a group of 7 loses nobody and a group of 8 may lose one.
        if (m_bByPosition && m_aLists[g]->size() <= m_aiRequired[g] + m_aiInjured[g])
            continue;
        // Both answers are read before the removal, which may change what the player reports.
        const bool prospect = m_club.IsProspect(p);
        const bool fit = p->IsFitToPlay();
        m_club.RemoveTryoutPlayer(p, true);
        --m_iCount;
        if (prospect && m_iProspectsAbove > 0)
            --m_iProspectsAbove;
        if (!fit)
            --m_aiInjured[g];
    }
}

// The send-downs will need call-ups: their cheapest cost counts too.
void SendDowns::CountCallUpCosts()
{
    // Estimates the number of call-ups as one for each allowance contained in the overage, rounded
    // up: 2500 over with an allowance of 1000 gives 3. The division is done in double because
    // integer division would give 2.
    const int n = static_cast<int>(std::ceil(double(m_iOverage) / m_pRules->m_iBuryAllowance));
    QList<CPlayer*> reserves;
    for (int id : m_club.m_vOrganisationIds)
    {
        CPlayer* p = DATABASE::GetPlayer(id);
        if (!p || p->GetFranchiseTeamId() != m_club.m_iId || p->m_bInactive || p->m_bRetired ||
            p->HasTryoutContract() || !p->IsFitToPlay())
            continue;
        // Players already on this club are no call-ups, except those on injured reserve.
        if (p->GetTeamId() == m_club.m_iId && p->GetRosterStatus() != RosterInjuredReserve)
            continue;
        p->m_iSortValue = Saving(p);
        p->m_iSecondSortValue = 0;
        reserves.append(p);
    }
    SortPlayers(reserves, ComparePlayerSortValueAsc);
    // The cheapest come first. Three call-ups at 300, 400 and 500 raise an overage of 2500 to
    // 3700. With fewer reserves than n, those there are count.
    for (int i = 0; i < n && i < reserves.size(); ++i)
        m_iOverage += reserves.at(i)->m_iSortValue;
}

// The injured go to the injury list.
void SendDowns::MoveInjuredToList()
{
    for (CPlayer* p : std::as_const(m_lInjured))
    {
        if (m_iCount <= 0)
            break;
        const int g = GroupOf(p);
        if (!p->m_bInactive && !p->m_bRetired && !p->HasTryoutContract() &&
            p->CountsAgainstRosterLimit(&m_club))
        {
            const bool prospect = m_club.IsProspect(p);
            // An injured prospect stays when his move would take the club below its minimum of
            // prospects.
            if (!prospect || m_iProspectsAbove > 0)
            {
                if (prospect)
                    --m_iProspectsAbove;
                m_club.MoveToInjuryList(p);
                m_club.RemoveFromLines(p->m_iId);
                p->m_bDressed = false;
                --m_iCount;
            }
        }
        --m_aiInjured[g];
    }
    // The walk goes over a copy because removeOne changes the roster itself. The prospect and
    // foreigner counters follow the removal and stop at zero.
    for (QList<CPlayer*>* list : m_aLists)
        for (CPlayer* p : QList<CPlayer*>(*list))
            if (p->GetRosterStatus() == RosterInjuredReserve && p->CountsAgainstRosterLimit(&m_club) &&
                !p->HasTryoutContract())
            {
                list->removeOne(p);
                if (m_club.IsProspect(p) && m_club.m_iProspectsCount > 0)
                    --m_club.m_iProspectsCount;
                if (IsForeigner(p) && m_club.m_iForeignersCount > 0)
                    --m_club.m_iForeignersCount;
            }
}

// Goalies beyond the required number; no minor option needed.
void SendDowns::ChooseGoalies()
{
    QList<CPlayer*>& goalies = m_club.m_lGoalieRoster;
    if (m_aiRequired[0] + m_aiInjured[0] >= goalies.size())
        return;
    SortInListOrder(m_club, goalies);
    const int n = goalies.size() - m_aiRequired[0];
    // The number looked at is fixed, so a goalie who is passed over is not replaced by the next
    // one. With 3 goalies and 2 required, just the weakest is considered.
    for (int i = 0; i < n && i < goalies.size(); ++i)
    {
        CPlayer* p = goalies.at(i);
        // Under the cap, moving a player who does not count against the limit would gain nothing;
        // over the cap he may still bring a saving.
        if (p->HasTryoutContract() || (!m_bOver && !p->CountsAgainstRosterLimit(&m_club)) ||
            HasNoMovementClause(p) || !CanJoin(p))
            continue;
        if (m_club.IsProspect(p))
        {
            if (m_iProspectsAbove <= 0)
                continue;
            --m_iProspectsAbove;
        }
        Choose(p);
    }
}

// Foreigners beyond the dressing limit, the weakest skaters first.
void SendDowns::ChooseForeigners()
{
    QList<CPlayer*> foreign;
    for (int g = 1; g < 3; ++g)
    {
        // The excess starts afresh for each group, so the two groups together can offer more than
        // needed. With 5 foreigners and a limit of 3, up to 2 defencemen and 2 forwards are
        // collected, and the second pass takes the weakest 2 of them.
        int overForeign = int(m_club.m_iForeignersCount) - m_iMaxForeign;
        if (m_aiRequired[g] + m_aiInjured[g] >= m_aLists[g]->size())
            continue;
        SortInListOrder(m_club, *m_aLists[g]);
        int k = m_aLists[g]->size() - m_aiRequired[g];
        for (CPlayer* p : std::as_const(*m_aLists[g]))
        {
            if (overForeign < 1 || k == 0 || p->HasTryoutContract())
                break;
            if (IsForeigner(p) && !HasNoMovementClause(p) && CanJoin(p) && p->HasMinorOption(false))
            {
                foreign.append(p);
                --overForeign;
                --k;
            }
        }
    }
    SortInListOrder(m_club, foreign);
    // Counted again from the start, this time for both groups together, and lowered when a player
    // is really chosen.
    int overForeign = int(m_club.m_iForeignersCount) - m_iMaxForeign;
    for (CPlayer* p : std::as_const(foreign))
    {
        if (overForeign < 1)
            break;
        if (p->HasTryoutContract() || HasNoMovementClause(p) || p->GetFranchiseTeamId() != m_club.m_iId)
            continue;
        const int g = p->m_iPosition >= CPlayer::PosLeftWing ? 2 : 1;
        m_abForeignMarked[g] = true;
        ++m_aiChosenForeign[g];
        if (m_club.IsProspect(p))
        {
            if (m_iProspectsAbove <= 0)
                continue;
            --m_iProspectsAbove;
        }
        Choose(p);
        --overForeign;
    }
}

// Defencemen, then forwards.
void SendDowns::ChooseSkaters()
{
    for (int g = 1; g < 3; ++g)
    {
        QList<CPlayer*>& list = *m_aLists[g];
        // By position, a group without a surplus is left alone; otherwise both groups are always
        // looked through.
        if (!(m_aiRequired[g] + m_aiInjured[g] < list.size() || !m_bByPosition))
            continue;
        SortInListOrder(m_club, list);
        // Foreigners already taken from the group reduce its share: 8 defencemen, 6 required and 1
        // foreigner chosen leave 1 to take.
        int take = list.size() - m_aiRequired[g] - m_aiChosenForeign[g];
        // When positions do not matter, a group without a surplus still offers all but one, so
        // that the later ordering by saving has candidates to work with.
        if (take < 1 && !m_bByPosition)
            take = list.size() - 1;
        int looked = 0;
        for (int i = 0; i < list.size() && looked < take; ++i)
        {
            ++looked;
            CPlayer* p = list.at(i);
            const bool prospect = m_club.IsProspect(p);
            if (p->HasTryoutContract() || HasNoMovementClause(p) || !CanJoin(p) ||
                !p->HasMinorOption(false) || (!m_bOver && !p->CountsAgainstRosterLimit(&m_club)) ||
                (m_abForeignMarked[g] && m_lChosen.contains(p)) || (prospect && m_iProspectsAbove < 1))
            {
                // A skipped player raises the bound along with the number looked at, so the next
                // in the list gets his place and the number of real choices stays the same.
                ++take;
                continue;
            }
            if (prospect)
                --m_iProspectsAbove;
            Choose(p);
        }
    }
}

void SendDowns::OrderChosen()
{
    SortInListOrder(m_club, m_lChosen);
    // By position and under the cap the weakest go first. In all other cases the largest saving
    // comes first, and MoveChosen follows that order from the front.
    if (!m_bOver && m_bByPosition)
        return;
    for (CPlayer* p : std::as_const(m_lChosen))
    {
        p->m_iSortValue = p->HasTryoutContract() ? 0 : Saving(p);
        // Cleared so that a value left by an earlier sort cannot influence this one.
        p->m_iSecondSortValue = 0;
    }
    SortPlayers(m_lChosen, ComparePlayerSortValueDesc);
}

// Cap mode: one exchange may bring a player whose saving closes the gap.
void SendDowns::ExchangeForCap()
{
    QList<CPlayer*> extra;
    for (int g = 1; g < 3; ++g)
        for (CPlayer* p : std::as_const(*m_aLists[g]))
            if (!p->HasTryoutContract() && !HasNoMovementClause(p) && CanJoin(p) &&
                p->HasMinorOption(false) && !m_lChosen.contains(p))
                extra.append(p);
    SortInListOrder(m_club, extra);
    // Above zero, since Run calls this step when the chosen save less than the overage.
    const int need = m_iOverage - m_iSum;
    for (CPlayer* x : std::as_const(extra))
    {
        const int sx = Saving(x);
        if (x->HasTryoutContract() || sx <= need)
            continue;
        for (qsizetype j = 0; j < m_lChosen.size(); ++j)
        {
            CPlayer* y = m_lChosen.at(j);
            // The salary of the one replaced stands for what is lost by keeping him. With 1000
            // over and 700 saved, 300 is missing; a newcomer saving 900 may replace a player of
            // the same group earning under 600. The newcomer takes his place in the order, and
            // m_iSum is not read again.
            if (BestGroupOf(y) == BestGroupOf(x) && y->GetSalary() < sx - need)
            {
                m_lChosen[j] = x;
                return;
            }
        }
    }
}

// Only the cap counts: one player whose saving covers the whole overage is enough.
void SendDowns::KeepOneClosingCap()
{
    // The list is ordered by saving, so the first match is the largest one. If nobody covers the
    // overage alone, the whole list stays. The return right after the replacement matters, as the
    // loop is walking the list being replaced.
    for (CPlayer* p : std::as_const(m_lChosen))
        if (!p->HasTryoutContract() && Saving(p) > m_iOverage)
        {
            m_lChosen = {p};
            return;
        }
}

void SendDowns::MoveChosen()
{
    // An overage needs at least one move; AccountMove then extends the count for as long as the
    // club stays over.
    if (m_iCount == 0 && m_iOverage > 0)
        m_iCount = 1;
    // The count bounds the index, not the moves left, so each failed candidate raises it. With a
    // count of 2 and the first one refused it becomes 3, and the next two are still tried.
    for (qsizetype i = 0; i < m_lChosen.size() && i < m_iCount; ++i)
    {
        CPlayer* p = m_lChosen.at(i);
        if (p->HasTryoutContract())
            break;
        bool released = false;
        CPlayer* moved = nullptr;
        // While over the foreigner limit only foreigners go.
        if (!(m_club.m_iForeignersCount > m_iMaxForeign && !IsForeigner(p)))
            moved = MoveOff(i, released);
        if (!moved)
        {
            ++m_iCount;
            continue;
        }
        AccountMove(moved, released);
    }
}

// Tries the destinations in a fixed order and returns the player who really left, who may differ
// from the one at `i`. The caller must do its accounting with the returned player.
CPlayer* SendDowns::MoveOff(qsizetype i, bool& released)
{
    CPlayer* p = m_lChosen.at(i);
    if (p->HasMinorOption(false) && (m_pAffiliate1 || m_pAffiliate2))
    {
        // The first affiliate is preferred; the second is asked when the first is absent or cannot
        // add him.
        CTeam* target = m_pAffiliate1 && m_pAffiliate1->CanAddPlayer(p)
                            ? m_pAffiliate1
                            : (m_pAffiliate2 && m_pAffiliate2->CanAddPlayer(p) ? m_pAffiliate2 : nullptr);
        if (target)
        {
            m_club.SendDownOrWaive(p, target, true);
            return p;
        }
        // No affiliate has room, so a release is what remains. It is not made for a human who
        // handles transactions himself, for a player whose franchise is another team, or when
        // releases are not allowed now.
        if (m_club.IsHumanTransactionsClub(m_pManager) || p->GetTeamId() != p->GetFranchiseTeamId() ||
            !m_club.MayReleaseNow())
            return nullptr;
        CPlayer* moved = p;
        if (!(m_pRules->m_bUnconditionalWaivers && m_pRules->HasWaivers() &&
              m_pRules->GetWaiverCounter() > 0))
            moved = ReleasedInsteadOf(i);
        m_club.WaiveOrRelease(moved);
        // Tells AccountMove to use the saving of a release, which is calculated differently from
        // that of a send-down.
        released = true;
        return moved;
    }
    if (p->HasMinorOption(false))
    {
        m_club.SendToReserveList(p);
        return p;
    }
    // Goalies are chosen without a test for the minor option, so this path is mainly theirs.
    if (m_club.ReturnToDraftClub(p))
        return p;
    if (!m_pAffiliate1 && !m_pAffiliate2)
    {
        m_club.SendToReserveList(p);
        return p;
    }
    return nullptr;
}

CPlayer* SendDowns::ReleasedInsteadOf(qsizetype i)
{
    CPlayer* p = m_lChosen.at(i);
    CPlayer* weakest = nullptr;
    // Just the players behind `i` are compared; the earlier ones have had their turn. Removing one
    // of them later leaves index `i` valid for the caller.
    for (qsizetype j = i + 1; j < m_lChosen.size(); ++j)
    {
        CPlayer* other = m_lChosen.at(j);
        if (other->GetFranchiseTeamId() == m_club.m_iId &&
            (!weakest || other->m_dPotential < weakest->m_dPotential))
            weakest = other;
    }
    // The gap must be more than one point: 7.5 against 6.0 spares the player, 6.8 against 6.0 does
    // not.
    if (!weakest || !(p->m_dPotential > weakest->m_dPotential + 1))
        return p;
    m_lChosen.removeOne(weakest);
    ++m_iCount;
    return weakest;
}

// Brings the club's counters, lists and payroll in line with a move just made. A player placed on
// waivers is booked as gone at once.
void SendDowns::AccountMove(CPlayer* moved, bool released)
{
    if (m_club.IsProspect(moved) && m_club.m_iProspectsCount > 0)
        --m_club.m_iProspectsCount;
    if (IsForeigner(moved) && m_club.m_iForeignersCount > 0)
        --m_club.m_iForeignersCount;
    m_club.RemoveFromPositionLists(moved);
    const int freed = released ? moved->GetReleaseCapSaving() : Saving(moved);
    m_club.m_iPayrollCapHit -= freed;
    m_iOverage -= freed;
    // With 500 over and 300 freed, 200 remains, so one more candidate is allowed. Once the overage
    // is gone, the count stops growing.
    if (m_bOver && m_iOverage > 0)
        ++m_iCount;
}
} // namespace TeamRosterMovesLocal

void CTeam::KiSendDownPlayers(uint16_t count, int capRoom, bool byPosition, const CPersonnel* manager)
{
    // A new object for each call, so no choices or counters carry over from an earlier run.
    TeamRosterMovesLocal::SendDowns(*this, manager).Run(count, capRoom, byPosition);
}

// Young players moving through the organisation: the players lent to other
// clubs come home at the season's turn; during the season ready prospects are
// promoted from the first affiliate and the reserve list, and prospects who
// sit idle at the first affiliate go down to the second.
#include "core/team/CTeam.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/league/CLeague.h"
#include "core/league/TransactionLog.h"
#include "core/news/RosterNews.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/RosterPlaces.h"
#include "core/team/WorldBaseAge.h"

#include <algorithm>

namespace TeamProspectMovesLocal
{
constexpr uint16_t kPromotionHappiness = 25;
// An active roster size above this value is read as having no limit; 98 itself is still a real
// limit.
constexpr uint16_t kNoActiveLimit = 98;

// Sorts by best position into three groups so that an exchange compares like with like. A negative
// position falls into group 0 together with position 0.
int GroupOf(const CPlayer* p)
{
    const int best = p->GetBestPosition();
    return best <= 0 ? 0 : best <= 2 ? 1 : 2;
}

// The active human manager runs the club and makes its roster moves himself.
bool HumanMakesRosterMoves(const CTeam& team)
{
    return team.m_bHumanManaged && !team.IsAiInCharge(CTeam::AiRosterMoves);
}
} // namespace TeamProspectMovesLocal

// Measures the overall value against this club's league, not the one he plays in now. A missing
// position is treated as position 0, since a negative one would not survive the unsigned cast.
bool CTeam::IsReadyForPromotion(const CPlayer* player) const
{
    const CLeague* league = GetLeague();
    if (!player || !league)
        return false;
    const int best = std::max(player->GetBestPosition(), 0);
    return player->m_iOverall >= league->GetMinimumLevelForPosition(static_cast<uint16_t>(best), true);
}

void CTeam::RecallLoanedPlayers(const CPersonnel* manager)
{
    using namespace TeamProspectMovesLocal;
    CLeague* league = GetLeague();
    if (!league)
        return;
    const bool managed = league->IsFullyManaged();
    const bool humanMoves = HumanMakesRosterMoves(*this);
    bool focusMissing = false;
    // Walks a copy of the ids, because the body moves players between clubs and franchise rosters.
    for (const int id : QVector<int>(m_vOrganisationIds))
    {
        CPlayer* p = DATABASE::GetPlayer(id);
        if (!p || p->m_bRetired || p->GetFranchiseTeamId() != m_iId || !p->IsOnLoan())
            continue;
        // The lender is known only through the player's present team, so it has to be read before
        // SetTeamId changes it.
        CTeam* lender = DATABASE::GetTeam(p->GetTeamId());
        const CLeague* lenderLeague = lender ? lender->GetLeague() : nullptr;
        const bool professional = lenderLeague && lenderLeague->GetJuniorType() < 0;
        if (lender)
            lender->RemoveFromLines(p->m_iId);
        p->RemoveFromFranchiseRoster();
        if (managed)
        {
            AddToFranchiseRoster(p);
            TransactionLog::BackFromLoan(*league, p->m_iId, lender ? lender->m_iId : -1, m_iId, professional);
        }
        // A computer club places him with its organisation set-up below.
        p->SetTeamId(humanMoves || !managed ? m_iId : -1);
        p->AssignJerseyNumber(false);
        p->m_bDressed = false;
        p->ChangeHappiness(CPlayer::ReasonPromotion, kPromotionHappiness);
        p->m_iRosterStatus = RosterActive;
        if (lender && lender->m_bHumanManaged)
        {
            lender->m_iLastCalledUpId = p->m_iId;
            PostCalledUpNews(p, lender);
        }
        league->GenerateScoutReportsForPlayer(p);
        focusMissing = focusMissing || p->m_iTrainingFocus < 0;
    }
    if (focusMissing)
        PickTrainingFocusForAll(true);
    if (!humanMoves && managed)
        SetupOrganisation(true, manager);
}

// Splits the franchise roster into active players, farm prospects and reserve prospects, then
// promotes the ready ones from the best down while room and payroll last. The first one left out
// may still replace a weaker player, once per call.
void CTeam::KiPromoteYoungPlayers(const CPersonnel* manager)
{
    using namespace TeamProspectMovesLocal;
    CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!league || !rules)
        return;
    CTeam* farm = DATABASE::GetTeam(GetAffiliate(1));
    const int baseAge = WorldBaseAge();

    QList<CPlayer*> roster;
    QList<CPlayer*> fromFarm;
    QList<CPlayer*> reserve;
    int goalies = 0;
    for (CPlayer* p : std::as_const(m_lPlayers))
    {
        if (!p || p->m_bRetired || p->HasTryoutContract())
            continue;
        if (p->GetTeamId() == m_iId && p->GetRosterStatus() == RosterActive)
        {
            roster.append(p);
            goalies += p->IsSkater() ? 0 : 1;
        }
        // The age limit applies to the prospects only; active players of any age have been taken
        // into the roster above.
        if (p->GetAge() >= baseAge)
            continue;
        if (farm && p->GetTeamId() == farm->m_iId && p->GetRosterStatus() == RosterActive)
            fromFarm.append(p);
        else if (p->GetTeamId() == m_iId && p->GetRosterStatus() == RosterReserveList)
            reserve.append(p);
    }
    QList<CPlayer*> candidates;
    for (CPlayer* p : fromFarm + reserve)
        if (IsReadyForPromotion(p) && CanAddPlayer(p))
            candidates.append(p);
    if (candidates.isEmpty())
    {
        PickTrainingFocusForAll(true);
        return;
    }
    // The opposite orders matter: the best candidate is tried first, while the weakest roster
    // player stands at the front for the exchange.
    SortPlayers(candidates, ComparePlayerAbilityDesc);
    SortPlayers(roster, ComparePlayerAbilityAsc);
    int room = rules->m_iActiveRoster - static_cast<int>(roster.size());
    if (rules->m_iActiveRoster > kNoActiveLimit)
    {
        // Without a limit the club grows by one player per call at most, up to the minimum numbers
        // plus five. Minimums of 2, 6 and 12 give 25: with 24 active players there is room for
        // one, with 25 for none.
        const int wanted = league->m_aiMinRoster[0] + league->m_aiMinRoster[1] + league->m_aiMinRoster[2] + 5;
        room = roster.size() < wanted ? 1 : 0;
    }

    bool promotedAny = false;
    bool promotedFromFarm = false;
    const auto promote = [&](CPlayer* m)
    {
        CTeam* from = DATABASE::GetTeam(m->GetTeamId());
        // Origin, lines and log entry all depend on his old team, so they come before SetTeamId.
        const bool fromReserve = m->GetTeamId() == m_iId;
        if (from)
            from->RemoveFromLines(m->m_iId);
        if (fromReserve)
            TransactionLog::FromReserve(*league, m->m_iId, m_iId);
        else
            TransactionLog::Promoted(*league, m->m_iId, m->GetTeamId(), m_iId);
        m->ChangeHappiness(CPlayer::ReasonPromotion, kPromotionHappiness);
        m->m_bDressed = false;
        m->SetTeamId(m_iId);
        m->AssignJerseyNumber(false);
        m->m_iRosterStatus = RosterActive;
        --room;
        // The removal doubles as the test for where he came from. Without a farm club that list is
        // empty, so farm is used only where it exists.
        if (fromFarm.removeAll(m) > 0)
        {
            promotedFromFarm = true;
            if (farm->m_bHumanManaged)
            {
                farm->m_iLastCalledUpId = m->m_iId;
                PostCalledUpNews(m, farm);
            }
        }
        roster.append(m);
        SortPlayers(roster, ComparePlayerAbilityAsc);
        promotedAny = true;
    };

    CPlayer* stoppedAt = nullptr;
    for (CPlayer* m : std::as_const(candidates))
    {
        // A candidate who fails here ends the whole loop, and weaker ones are not tried. One who
        // merely does not earn a place is passed over and cannot become the man for the exchange.
        if (room < 1 || !CheckPayrollRoom(m->m_iId, -1, true, true, false, true, 0) ||
            (!m->IsSkater() && goalies > 1))
        {
            stoppedAt = m;
            break;
        }
        if (!RosterPlaces::Earns(*this, *m, roster))
            continue;
        promote(m);
    }

    // One exchange: the first candidate left out replaces the weakest roster
    // player of his group when the club sees him clearly better.
    if (stoppedAt)
    {
        CPlayer* w = nullptr;
        for (CPlayer* p : std::as_const(roster))
            if (GroupOf(p) == GroupOf(stoppedAt))
            {
                w = p;
                break;
            }
        // The margin keeps near equals from swapping: against a player seen at 60 he must be seen
        // above 60.25. The farm must be able to take the loser, and the payroll is checked with
        // both men in the deal.
        if (w && stoppedAt->GetAbilityAsSeenBy(this, nullptr) > w->GetAbilityAsSeenBy(this, nullptr) + 0.25 &&
            (!farm || farm->CanAddPlayer(w)) &&
            CheckPayrollRoom(stoppedAt->m_iId, w->m_iId, true, true, false, true, 0))
        {
            promote(stoppedAt);
            roster.removeAll(w);
            RemoveFromLines(w->m_iId);
            w->m_bDressed = false;
            // With a minor option he goes to the farm if its payroll allows, else to waivers or
            // release when permitted, or to the reserve list if there is no farm. Without the
            // option his draft club is tried first; the reserve list follows only if that fails
            // and neither affiliate slot is set.
            if (w->HasMinorOption(false) && farm)
            {
                if (farm->CheckPayrollRoom(w->m_iId, -1, true, true, false, true, 0))
                    SendDownOrWaive(w, farm, true);
                else if (MayReleaseNow())
                    WaiveOrRelease(w);
            }
            else if (w->HasMinorOption(false))
                SendToReserveList(w);
            else if (!ReturnToDraftClub(w) && GetAffiliate(1) < 0 && GetAffiliate(2) < 0)
                SendToReserveList(w);
        }
    }

    if (promotedAny && league->IsFullyManaged())
        KiCheckRoster(manager);
    else
        PickTrainingFocusForAll(true);
    if (promotedFromFarm && farm->GetLeague() && farm->GetLeague()->IsFullyManaged())
    {
        const bool assistantMoves =
            manager && manager->GetTeamId() == farm->m_iId && farm->IsAiInCharge(CTeam::AiRosterMoves);
        // The farm's roster is left alone when this manager belongs to the farm and has handed its
        // roster moves to the computer.
        if (!assistantMoves)
            farm->KiCheckRoster(manager);
    }
}

// Collects the young, healthy but undressed players of the first affiliate and offers them to the
// second, weakest first, so the weakest get the free places. Nothing happens unless both
// affiliates exist and the second has a league.
void CTeam::KiSendIdleProspectsDown(const CPersonnel* manager)
{
    using namespace TeamProspectMovesLocal;
    CTeam* first = DATABASE::GetTeam(GetAffiliate(1));
    CTeam* second = DATABASE::GetTeam(GetAffiliate(2));
    if (!first || !second)
        return;
    CLeague* secondLeague = second->GetLeague();
    if (!secondLeague)
        return;
    const int baseAge = WorldBaseAge();
    QList<CPlayer*> idle;
    for (const int id : m_vOrganisationIds)
    {
        CPlayer* p = DATABASE::GetPlayer(id);
        // Injured players are left out because they are undressed for another reason than lack of
        // a place.
        if (p && !p->m_bRetired && !p->HasTryoutContract() && p->GetFranchiseTeamId() == m_iId &&
            p->GetTeamId() == first->m_iId && p->GetAge() < baseAge && p->m_iInjuryDays == 0 &&
            !p->m_bDressed)
            idle.append(p);
    }
    SortPlayers(idle, ComparePlayerAbilityAsc);
    bool moved = false;
    for (CPlayer* p : std::as_const(idle))
    {
        const uint16_t best = static_cast<uint16_t>(std::max(p->GetBestPosition(), 0));
        // The second league's maximum level keeps out players who are too good for it; they stay
        // idle where they are.
        if (!second->CanAddPlayer(p) || p->m_iOverall > secondLeague->GetMaxLevelForPosition(best, false))
            continue;
        first->RemoveFromLines(p->m_iId);
        // Moving outside the organisation means changing franchise rosters: off the old one before
        // the move, onto the new one after it.
        const bool ownOrganisation = second->IsAffiliate(p->GetFranchiseTeamId());
        if (!ownOrganisation)
            p->RemoveFromFranchiseRoster();
        p->SetTeamId(second->m_iId);
        p->AssignJerseyNumber(false);
        p->m_iRosterStatus = RosterActive;
        TransactionLog::SentDown(*secondLeague, p->m_iId, first->m_iId, second->m_iId);
        if (!ownOrganisation)
            second->AddToFranchiseRoster(p);
        if (second->m_bHumanManaged)
        {
            second->m_iLastSentDownId = p->m_iId;
            PostSentDownNews(p, second);
        }
        moved = true;
    }
    // One check after all the moves is enough, and it is skipped if nobody came.
    if (moved && secondLeague->IsFullyManaged())
        second->KiCheckRoster(manager);
}

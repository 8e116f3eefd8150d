// A draft on its day: the clock moving from pick to pick (with the clubs of
// the 1967 expansion re-protecting after the early rounds), whether a club's
// pick is already in, and what the draft hands on when it is over.
#include "core/transactions/CDraft.h"

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnelHooks.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/CTeam.h"
#include "core/transactions/CTradeOffer.h"

namespace DraftRunLocal
{
// The new round (counted from 0) after which the 1967 expansion clubs fill
// their protected lists again: after rounds 1, 2 and 6 to 19.
bool IsReprotectionRound(int round)
{
    return round == 1 || round == 2 || (round >= 6 && round <= 19);
}

// The active leagues that draft in this draft, in list order.
QList<CLeague*> DraftingLeagues(int draft)
{
    QList<CLeague*> out;
    for (CLeague* l : g_Leagues)
        if (l && l->IsActive() && (l->GetDraftOneId() == draft || l->GetDraftTwoId() == draft))
            out.append(l);
    return out;
}

// Whether a pick list ((row, issuing club) pairs) names a pick of a club
// whose league holds this draft in that slot.
bool ListsPickOfDraft(const QVector<int>& picks, int draft, bool firstDraft)
{
    for (int at = 0; at + 1 < picks.size(); at += 2)
        if (const CTeam* issuer = DATABASE::GetTeam(picks.at(at + 1)))
            if (const CLeague* league = issuer->GetLeague())
                if ((firstDraft ? league->GetDraftOneId() : league->GetDraftTwoId()) == draft)
                    return true;
    return false;
}

// A pick is named by its row in the issuing club's table, and the rows move
// on when the draft is over: an offer still waiting would then trade another
// season's pick, so it is called off.
void VoidOffersListingPicksOf(int draft)
{
    for (CTradeOffer* offer : g_TradeOffers)
    {
        if (!offer || offer->GetState() == CTradeOffer::StateFree)
            continue;
        if (ListsPickOfDraft(offer->m_vecProposerPicks, draft, true) ||
            ListsPickOfDraft(offer->m_vecPartnerPicks, draft, true) ||
            ListsPickOfDraft(offer->m_vecProposerPicksTwo, draft, false) ||
            ListsPickOfDraft(offer->m_vecPartnerPicksTwo, draft, false))
            offer->SetState(CTradeOffer::StateFree);
    }
}
} // namespace DraftRunLocal

void CDraft::NextPick(bool includeHumanTeams)
{
    using namespace DraftRunLocal;
    // Once the last pick is made the clock stands still.
    if (m_usRound >= m_usRounds)
        return;
    if (m_usPick + 1 < m_usPicksPerRound)
    {
        ++m_usPick;
        return;
    }
    m_usPick = 0;
    ++m_usRound;
    if (!m_bExpansionDraft || CPerson::CurrentSeason() != kReprotectionYear ||
        !IsReprotectionRound(m_usRound))
        return;
    for (CTeam* team : g_Teams)
        if (team && team->m_bExpansionLoss && (includeHumanTeams || !team->m_bHumanManaged))
            team->KiSetProtectedList(this, true);
    for (CTeam* team : g_Teams)
        if (team && (includeHumanTeams || !team->m_bHumanManaged))
            team->m_bExpansionLoss = false;
}

void CDraft::FinishDraft()
{
    using namespace DraftRunLocal;
    const bool amateur = !m_bInitialDraft && !m_bExpansionDraft;
    const QList<CLeague*> leagues = DraftingLeagues(m_iId);
    if (amateur)
        VoidOffersListingPicksOf(m_iId);
    if (amateur)
        for (CLeague* league : leagues)
            for (CTeam* team : g_Teams)
            {
                if (!team || !team->IsActive() || team->m_iLeagueId != league->GetId())
                    continue;
                if (league->GetDraftOneId() == m_iId)
                    team->AdvanceDraftPicks();
                else
                    team->AdvanceDraftTwoPicks();
            }
    m_bFinished = true;

    if (amateur)
    {
        if (m_bUndraftedEligible)
        {
            // Free for every club of the drafting leagues, but only where he
            // was open to the draft in each of them.
            const QList<CLeague*> drafting = leagues.mid(0, 3);
            for (CPlayer* p : std::as_const(m_lstClass))
            {
                bool open = !drafting.isEmpty();
                for (const CLeague* l : drafting)
                    open = open && p->GetRightsHolder(l->GetId()) == -1;
                if (open)
                    for (const CLeague* l : drafting)
                        p->SetRightsHolder(l->GetId(), -2);
            }
        }
        for (const CLeague* league : leagues)
            for (CTeam* team : g_Teams)
                if (team && team->m_iLeagueId == league->GetId())
                    team->m_lDraftList.clear();
        return;
    }

    if (m_bExpansionDraft)
        for (CTeam* team : g_Teams)
        {
            if (!team || !team->IsActive() || team->m_iLeagueId != m_iExpansionLeagueId)
                continue;
            team->m_lProtectedList.clear();
            if (PersonnelHooks().checkRoster)
                PersonnelHooks().checkRoster(team);
            if (const CLeague* league = team->GetLeague(); league && league->IsFullyManaged())
                team->KiBuildRosterNeeds();
            team->m_lDraftList.clear();
        }
}

void CDraft::ResetDraft()
{
    m_lstClass.clear();
    m_usPick = 0;
    m_usRound = 0;
}

void CDraft::SortDraftClass(bool byPotential)
{
    SortPlayers(m_lstClass, byPotential ? ComparePlayerPotentialDesc : ComparePlayerAbilityDesc);
}

bool CDraft::IsPickUsed(uint16_t round, int team) const
{
    if (CPerson::Today() != m_dateDraft)
        return false;
    if (round != m_usRound)
        return round < m_usRound;
    // A club without a place in the round's order has nothing left to pick.
    const int place = m_vecOrder.mid(0, m_usPicksPerRound).indexOf(team);
    return place < m_usPick;
}

int CDraft::GetClockSlotTeam() const
{
    return m_vecOrder.value(m_usRound * m_usPicksPerRound + m_usPick, -1);
}

// The item and pick lists of a trade offer.
#include "core/transactions/CTradeOffer.h"

#include "core/people/CPlayer.h"

namespace TradeOfferListsLocal
{
// Keeps the player, rights and pick lists of an offer. The public methods choose the proposer's or
// the partner's list and leave the work to the shared helpers here. Picks lie flat in their
// vectors as row and club id, side by side, and each pick list has a separate count that must be
// passed along with it. The helpers refuse duplicates and recompute the count after each change,
// so list and count agree as long as picks are changed through these methods.
void RemoveId(QVector<int>& list, int player)
{
    // Takes out the first match only and does nothing if the id is not in the list.
    list.removeOne(player);
}

// Picks are compared as the stored 16-bit row and club id.
bool SamePick(const QVector<int>& picks, int at, int row, int team)
{
    // Only the low 16 bits count, so -1 and 65535 are the same value here.
    return uint16_t(picks.at(at)) == uint16_t(row) && uint16_t(picks.at(at + 1)) == uint16_t(team);
}

bool HasPick(const QVector<int>& picks, int row, int team)
{
    // Steps by whole pairs. The bound at + 1 keeps the second int of a pair inside the vector and
    // makes an empty list fall straight through.
    for (int at = 0; at + 1 < picks.size(); at += 2)
        if (SamePick(picks, at, row, team))
            return true;
    return false;
}

void AddPick(QVector<int>& picks, uint16_t& count, int row, int team)
{
    if (HasPick(picks, row, team))
        return;
    picks << row << team;
    // Derived from the size rather than incremented: six ints give a count of 3.
    count = static_cast<uint16_t>(picks.size() / 2);
}

void RemovePick(QVector<int>& picks, uint16_t& count, int row, int team)
{
    for (int at = 0; at + 1 < picks.size(); at += 2)
    {
        if (SamePick(picks, at, row, team))
        {
            // Both ints go together, or every later pair would be read shifted by one. Leaving
            // after the first match is enough because AddPick lets no pick in twice.
            picks.remove(at, 2);
            count = static_cast<uint16_t>(picks.size() / 2);
            return;
        }
    }
}
} // namespace TradeOfferListsLocal

void CTradeOffer::Reset()
{
    // Starting from a default offer means that a field added later is cleared too, as long as it
    // has a default initialiser. The id must survive because it is the offer's place in the
    // world's list. The state ends as StateOpen.
    CTradeOffer fresh;
    fresh.m_iId = m_iId;
    fresh.m_dateMade = m_dateMade;
    *this = fresh;
}

void CTradeOffer::RemoveProposerPlayer(int player)
{
    TradeOfferListsLocal::RemoveId(m_vecProposerPlayers, player);
}

void CTradeOffer::RemovePartnerPlayer(int player)
{
    TradeOfferListsLocal::RemoveId(m_vecPartnerPlayers, player);
}

void CTradeOffer::RemoveProposerRights(int player)
{
    TradeOfferListsLocal::RemoveId(m_vecProposerRights, player);
}

void CTradeOffer::RemovePartnerRights(int player)
{
    TradeOfferListsLocal::RemoveId(m_vecPartnerRights, player);
}

bool CTradeOffer::IsPlayerListed(int player, bool rights) const
{
    if (rights)
        return m_vecProposerRights.contains(player) || m_vecPartnerRights.contains(player);
    return m_vecProposerPlayers.contains(player) || m_vecPartnerPlayers.contains(player);
}

bool CTradeOffer::InvolvesPlayerId(int player) const
{
    // A player can be part of an offer through his contract or only through his rights, so both
    // kinds of list are searched.
    return IsPlayerListed(player, false) || IsPlayerListed(player, true);
}

bool CTradeOffer::InvolvesPlayer(const CPlayer* player) const
{
    // A null player is part of no offer.
    return player && InvolvesPlayerId(player->m_iId);
}

void CTradeOffer::AddProposerPick(int row, int team)
{
    // The list and the count must belong to the same side and the same draft, since AddPick
    // overwrites the count from the list it is given.
    TradeOfferListsLocal::AddPick(m_vecProposerPicks, m_usProposerPickCount, row, team);
}

void CTradeOffer::RemoveProposerPick(int row, int team)
{
    TradeOfferListsLocal::RemovePick(m_vecProposerPicks, m_usProposerPickCount, row, team);
}

void CTradeOffer::AddPartnerPick(int row, int team)
{
    TradeOfferListsLocal::AddPick(m_vecPartnerPicks, m_usPartnerPickCount, row, team);
}

void CTradeOffer::RemovePartnerPick(int row, int team)
{
    TradeOfferListsLocal::RemovePick(m_vecPartnerPicks, m_usPartnerPickCount, row, team);
}

void CTradeOffer::AddProposerPickTwo(int row, int team)
{
    TradeOfferListsLocal::AddPick(m_vecProposerPicksTwo, m_usProposerPickTwoCount, row, team);
}

void CTradeOffer::RemoveProposerPickTwo(int row, int team)
{
    TradeOfferListsLocal::RemovePick(m_vecProposerPicksTwo, m_usProposerPickTwoCount, row, team);
}

void CTradeOffer::AddPartnerPickTwo(int row, int team)
{
    TradeOfferListsLocal::AddPick(m_vecPartnerPicksTwo, m_usPartnerPickTwoCount, row, team);
}

void CTradeOffer::RemovePartnerPickTwo(int row, int team)
{
    TradeOfferListsLocal::RemovePick(m_vecPartnerPicksTwo, m_usPartnerPickTwoCount, row, team);
}

bool CTradeOffer::IsPickListed(int row, int team, bool firstDraft) const
{
    // The same row and club id can name a pick in either draft, so the two drafts are never
    // searched together.
    if (firstDraft)
        return TradeOfferListsLocal::HasPick(m_vecProposerPicks, row, team) ||
               TradeOfferListsLocal::HasPick(m_vecPartnerPicks, row, team);
    return TradeOfferListsLocal::HasPick(m_vecProposerPicksTwo, row, team) ||
           TradeOfferListsLocal::HasPick(m_vecPartnerPicksTwo, row, team);
}

// A player in the trade offers: whether he is part of one still open
// (proposed, countered or agreed, but neither emptied nor turned down), and
// the offers that name him freed when he leaves his club.

#include "core/database/RecordLists.h"
#include "core/people/CPlayer.h"
#include "core/transactions/CTradeOffer.h"

bool CPlayer::IsInOpenTradeOffer() const
{
    for (const CTradeOffer* offer : g_TradeOffers)
    {
        if (offer && offer->GetState() != CTradeOffer::StateFree &&
            offer->GetState() != CTradeOffer::StateRejected && offer->InvolvesPlayerId(m_iId))
            return true;
    }
    return false;
}

void CPlayer::CloseTradeOffers()
{
    for (CTradeOffer* offer : g_TradeOffers)
    {
        if (!offer || offer->GetState() == 2)
            continue;
        if (offer->m_iKeyPlayerId == m_iId || offer->m_vecProposerPlayers.contains(m_iId) ||
            offer->m_vecPartnerPlayers.contains(m_iId))
            offer->SetState(2);
    }
}

// Whether a player is part of a trade offer still open: proposed, countered or
// agreed, but neither emptied nor turned down.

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

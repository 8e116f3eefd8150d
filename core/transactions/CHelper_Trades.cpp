// The helper's work on trade offers.
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/people/CPlayer.h"
#include "core/transactions/CTradeOffer.h"

void CHelper::VoidTradeOffersWithPlayer(const CPlayer* player) const
{
    if (!player)
        return;
    const int id = player->m_iId;
    // Offers are voided by state alone: the loop erases no entry from the list it walks.
    for (CTradeOffer* offer : g_TradeOffers)
    {
        // Null entries and offers already free drop out before the player lookup.
        if (offer && offer->GetState() != CTradeOffer::StateFree && offer->IsPlayerListed(id, false))
            offer->SetState(CTradeOffer::StateFree);
    }
}

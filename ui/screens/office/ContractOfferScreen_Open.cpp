// Opening a negotiation: the club's earlier offer to the player is taken up,
// or a new one is started, which the player may refuse at once; then the
// lengths the page offers. Closing the page withdraws what never became an offer.
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/transactions/ContractNegotiation.h"
#include "core/transactions/ContractOfferAction.h"
#include "ui/screens/office/ContractOfferScreen.h"

void ContractOfferScreen::SetUpOffer()
{
    m_bLengthChanged = false;
    const ContractOfferAction::Opened opened = ContractOfferAction::Open(*m_pPlayer, *m_pTeam, m_pLeague);
    m_iOfferIndex = opened.offerIndex;
    m_bOfferExists = opened.existed;
    if (Offer())
        TakeOfferIntoScreen();
}

void ContractOfferScreen::TakeOfferIntoScreen()
{
    CContract* offer = Offer();
    m_bOfferBlocked = false;
    m_iTerminationLeague = offer->m_iTerminationLeagueId;
    const ContractNegotiation::OfferLengths lengths =
        ContractNegotiation::LengthsFor(*m_pPlayer, *offer, *m_pTeam, m_pRules);
    m_iMaxLength = lengths.max;
    m_iMinLength = lengths.min;
    m_usLength = lengths.length;
}

void ContractOfferScreen::WithdrawUnwrittenOffer()
{
    if (!Offer() || !m_pTeam)
        return;
    // The page stood blocked (no room, no rights, too young...): the offer it
    // opened goes, and with it any money it held.
    ContractOfferAction(*m_pPlayer, *m_pTeam, m_iOfferIndex, m_pManager).Leave(m_bOfferBlocked && !m_bMatchMode);
}

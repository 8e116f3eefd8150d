// Opening a negotiation: the club's earlier offer to the player is taken up,
// or a new one is started, which the player may refuse at once; then the
// lengths the page offers. Closing the page withdraws what never became an offer.
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/transactions/ContractNegotiation.h"
#include "ui/screens/office/ContractOfferScreen.h"

void ContractOfferScreen::SetUpOffer()
{
    m_bLengthChanged = false;
    m_iOfferIndex = ContractNegotiation::FindClubOffer(*m_pPlayer, m_pTeam->GetId());
    m_bOfferExists = m_iOfferIndex >= 0;
    if (HasSeveralHumanManagers())
        m_pPlayer->m_bTeamFileContractsChanged = true;
    if (!m_bOfferExists)
        StartOffer();
    if (Offer())
        TakeOfferIntoScreen();
}

void ContractOfferScreen::StartOffer()
{
    m_iOfferIndex = ContractNegotiation::StartOffer(*m_pPlayer, m_pTeam->GetId(), m_pLeague);
}

void ContractOfferScreen::TakeOfferIntoScreen()
{
    CContract* offer = Offer();
    m_bOfferBlocked = false;
    m_iTerminationLeague = offer->m_iTerminationLeagueId;
    if (offer->m_bAgreed)
        offer->m_bAnswerReady = true;
    const ContractNegotiation::OfferLengths lengths =
        ContractNegotiation::LengthsFor(*m_pPlayer, *offer, *m_pTeam, m_pRules);
    m_iMaxLength = lengths.max;
    m_iMinLength = lengths.min;
    m_usLength = lengths.length;
}

void ContractOfferScreen::WithdrawUnwrittenOffer()
{
    CContract* offer = Offer();
    if (!offer || !m_pTeam)
        return;
    // The page stood blocked (no room, no rights, too young...): the offer it
    // opened goes, and with it any money it held.
    if (m_bOfferBlocked && !m_bMatchMode)
        m_pTeam->WithdrawContractOffer(*offer);
    if (offer->m_iStatus == CContract::StatusOffer && offer->m_bAnswerReady &&
        offer->GetYearSalary(0, 0) == 0)
    {
        m_pTeam->WithdrawContractOffer(*offer);
        offer->m_iStatus = CContract::StatusWithdrawn;
        offer->m_bAnswerReady = false;
        offer->m_bAgreed = false;
    }
}

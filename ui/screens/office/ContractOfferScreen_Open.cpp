// Opening a negotiation: the club's earlier offer to the player is taken up,
// or a new one is started, which the player may refuse at once; then the
// lengths the page offers. Closing the page withdraws what never became an offer.
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "ui/screens/office/ContractOfferScreen.h"

#include <algorithm>

namespace ContractOfferScreenOpenLocal
{
// Days within which a player the club let go will not talk to it again.
constexpr int kReleaseCoolingDays = 120;

// His contract with the club ended lately, other than at the end of June.
bool IsRecentlyReleased(const CPlayer& player, int team)
{
    const CContract* ended = player.GetLastEndedContract();
    if (!ended || ended->m_iContractTeamId != team || !ended->m_dEndDate.isValid())
        return false;
    const QDate& end = ended->m_dEndDate;
    if (end.month() == 6 && end.day() == 30)
        return false;
    return end.daysTo(CPerson::Today()) < kReleaseCoolingDays;
}
} // namespace ContractOfferScreenOpenLocal

using namespace ContractOfferScreenOpenLocal;

void ContractOfferScreen::SetUpOffer()
{
    m_bOfferExists = false;
    m_bLengthChanged = false;
    m_iOfferIndex = -1;
    const int team = m_pTeam->GetId();
    for (int i = 0; i < m_pPlayer->GetContractCount(); ++i)
    {
        const CContract* c = m_pPlayer->GetContractAt(static_cast<uint16_t>(i));
        if (c->m_iContractTeamId == team &&
            (c->m_iStatus == CContract::StatusOffer || c->m_iStatus == CContract::StatusClosed))
        {
            m_iOfferIndex = i;
            m_bOfferExists = true;
            break;
        }
    }
    if (HasSeveralHumanManagers())
        m_pPlayer->m_bTeamFileContractsChanged = true;
    if (!m_bOfferExists)
        StartOffer();
    if (Offer())
        TakeOfferIntoScreen();
}

void ContractOfferScreen::StartOffer()
{
    const int team = m_pTeam->GetId();
    const bool released = IsRecentlyReleased(*m_pPlayer, team);
    const int before = m_pPlayer->GetContractCount();
    m_pPlayer->SetNewContractOfferIni(team);
    if (m_pPlayer->GetContractCount() == before)
        return;
    m_iOfferIndex = m_pPlayer->GetContractCount() - 1;
    CContract* offer = Offer();
    offer->TakeJuniorAgeLimit(*m_pPlayer, team);
    if (released)
    {
        offer->m_iRoundsLeft = 0;
        offer->m_iStatus = CContract::StatusClosed;
    }
    else
        offer->m_iRoundsLeft = static_cast<uint16_t>(10 + 10 * g_Random.NextReal());
    offer->m_bAgreed = false;
    if (offer->m_iAskedSalary == -1)
    {
        offer->m_iStatus = CContract::StatusClosed;
        offer->m_iRoundsLeft = 0;
    }
    if (!m_pPlayer->IsWillingToRenew() && m_pPlayer->GetFranchiseTeamId() == team &&
        m_pPlayer->m_bUnrestrictedFreeAgent)
    {
        offer->m_iStatus = CContract::StatusClosed;
        offer->m_iAskedSalary = -98;
        offer->m_iRoundsLeft = 0;
    }
    if (offer->GetKind() == CContract::KindJunior)
    {
        offer->m_bAgreed = true;
        if (!m_pPlayer->IsEligibleForLeague(m_pLeague) && g_Random.NextReal() > 0.3)
        {
            offer->m_iStatus = CContract::StatusClosed;
            offer->m_iAskedSalary = -97;
            offer->m_iRoundsLeft = 0;
        }
    }
}

void ContractOfferScreen::TakeOfferIntoScreen()
{
    CContract* offer = Offer();
    m_usLength = offer->GetRemainingYears();
    m_bOfferBlocked = false;
    m_iTerminationLeague = offer->m_iTerminationLeagueId;
    if (offer->m_bAgreed)
        offer->m_bAnswerReady = true;
    const bool own = m_pPlayer->GetFranchiseTeamId() == offer->m_iContractTeamId;
    m_iMaxLength = m_pTeam->GetMaxContractLength(m_pPlayer, true, own);
    m_iMinLength =
        m_pPlayer->m_bUnrestrictedFreeAgent ? 1 : std::max<int>(1, m_pRules->GetMinRestrictedLength());
    if (m_usLength > m_iMaxLength || offer->GetKind() == CContract::KindJunior)
        m_usLength = static_cast<uint16_t>(std::max(0, m_iMaxLength));
    if (m_usLength < m_iMinLength)
        m_usLength = static_cast<uint16_t>(m_iMinLength);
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

// What the manager is told once SUBMIT OFFER has done its work: a contract
// signed or agreed for next season, an answer given at once, or the days the
// player takes to think it over.
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "ui/screens/office/ContractOfferScreen.h"

namespace ContractOfferScreenOutcomeLocal
{
// The club's contract with him for next season, if he has one.
bool HasNextContractWith(const CPlayer& player, int team)
{
    for (int i = 0; i < player.GetContractCount(); ++i)
    {
        const CContract* c = player.GetContractAt(static_cast<uint16_t>(i));
        if (c->m_iStatus == CContract::StatusNext && c->m_iContractTeamId == team)
            return true;
    }
    return false;
}
} // namespace ContractOfferScreenOutcomeLocal

QString ContractOfferScreen::SubmitOutcomeText() const
{
    using namespace ContractOfferScreenOutcomeLocal;
    if (!m_pPlayer || !m_pTeam)
        return QString();
    const QString name = m_pPlayer->GetFullName();
    const QString club = m_pTeam->GetFullName();
    const int team = m_pTeam->GetId();
    if (HasNextContractWith(*m_pPlayer, team))
        return tr("%1 agrees to a new contract from next season.").arg(name);
    const CContract* offer = Offer();
    const bool waiting =
        offer && offer->m_iStatus == CContract::StatusOffer && offer->m_iContractTeamId == team;
    if (waiting && offer->m_iDecisionDays > 0)
    {
        if (offer->m_iDecisionDays == 1)
            return tr("%1 will answer your offer within 1 day.").arg(name);
        return tr("%1 will answer your offer within %2 days.").arg(name).arg(offer->m_iDecisionDays);
    }
    if (m_pPlayer->GetFranchiseTeamId() == team)
        return tr("%1 has signed with %2.").arg(name, club);
    if (waiting)
        return tr("%1 will answer your offer soon.").arg(name);
    return tr("%1 has turned down your offer.").arg(name);
}

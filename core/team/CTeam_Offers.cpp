// The contract offers a club has standing with players: the queries the
// contract screens and the day's work ask, and the bulk changes when a manager
// withdraws or hands his offers to his assistant. The walks read the index of
// offer holders, so a day's questions do not visit every player of the world.
#include "core/team/CTeam.h"
#include "core/team/TeamOffers.h"

#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"

#include <vector>

namespace TeamOffersLocal
{
// Calls visit(player, offer) for every open offer of the club to a player the
// test admits; stops early when visit returns true, and gives that answer.
template <class Admit, class Visit> bool ForEachOpenOffer(int team, Admit&& admit, Visit&& visit)
{
    for (const QVector<int> holders = CPlayer::OfferHolders(); int id : holders)
    {
        CPlayer* p = DATABASE::GetPlayer(id);
        if (!p || !admit(p))
            continue;
        for (CContract& c : p->m_vContracts)
            if (c.m_iStatus == CContract::StatusOffer && c.m_iContractTeamId == team && visit(p, c))
                return true;
    }
    return false;
}

// Whether the club has an open offer to a player the test admits. The
// questions read the entries without touching them: a walk that may change an
// entry makes each player's list its own first, which the day's many
// questions of every club would pay for again and again.
bool Offered(const CPlayer& p, int team)
{
    for (const CContract& c : std::as_const(p.m_vContracts))
        if (c.m_iStatus == CContract::StatusOffer && c.m_iContractTeamId == team)
            return true;
    return false;
}

// The first player, in the index's order, the club has an open offer to and
// the test admits; -1 for none. Most holders have no offer of this club: his
// offers are read before the test that may weigh his nationality.
template <class Admit> int FirstOpenOffer(int team, Admit&& admit)
{
    for (const QVector<int> holders = CPlayer::OfferHolders(); int id : holders)
    {
        const CPlayer* p = DATABASE::GetPlayer(id);
        if (p && Offered(*p, team) && admit(p))
            return id;
    }
    return -1;
}

template <class Admit> bool AnyOpenOffer(int team, Admit&& admit)
{
    return FirstOpenOffer(team, admit) >= 0;
}

bool Present(const CPlayer* p)
{
    return !p->m_bRetired && !p->m_bInactive;
}
} // namespace TeamOffersLocal

int CTeam::GetContractOffer(int player) const
{
    const CPlayer* p = LogIfNull(DATABASE::GetPlayer(player), "GetContractOffer", "Player");
    if (!p)
        return -1;
    for (int i = 0; i < p->m_vContracts.size(); ++i)
    {
        const CContract& c = p->m_vContracts.at(i);
        if (c.m_iStatus == CContract::StatusOffer && c.m_iContractTeamId == m_iId)
            return i;
    }
    return -1;
}

CContract* CTeam::GetRejectedOffer(CPlayer* player) const
{
    if (!LogIfNull(player, "GetRejectedOffer", "Player"))
        return nullptr;
    for (CContract& c : player->m_vContracts)
    {
        if (c.m_iContractTeamId != m_iId)
            continue;
        if (c.m_iStatus == CContract::StatusClosed ||
            (c.m_iStatus == CContract::StatusOffer && c.m_iRoundsLeft == 0))
            return &c;
    }
    return nullptr;
}

bool CTeam::GetIsContractOfferClosed(int player) const
{
    const CPlayer* p = LogIfNull(DATABASE::GetPlayer(player), "GetIsContractOfferClosed", "Player");
    if (!p)
        return false;
    for (const CContract& c : p->m_vContracts)
        if (c.m_iContractTeamId == m_iId && c.m_iStatus == CContract::StatusClosed)
            return true;
    return false;
}

void CTeam::WithdrawAllContractOffers()
{
    TeamOffersLocal::ForEachOpenOffer(
        m_iId, [](const CPlayer* p) { return !p->m_bRetired; },
        [this](CPlayer*, CContract& c)
        {
            c.m_iStatus = CContract::StatusWithdrawn;
            m_iOfferedSalaryTotal -= c.GetFirstYearSalary();
            return false;
        });
}

void CTeam::CancelUnagreedOffers()
{
    const CPersonnel* manager = DATABASE::GetPersonnel(GetManagerIndex());
    if (!manager || manager->m_bOwnTransactions)
        return;
    TeamOffersLocal::ForEachOpenOffer(
        m_iId, [](const CPlayer* p) { return !p->m_bRetired; },
        [this](CPlayer*, CContract& c)
        {
            if (c.m_bAgreed)
                return false;
            c.m_iStatus = CContract::StatusClosed;
            m_iOfferedSalaryTotal -= c.GetFirstYearSalary();
            return false;
        });
}

bool CTeam::HasOpenContractOffers() const
{
    using namespace TeamOffersLocal;
    if (m_iId < 0)
        return AnyOpenOffer(m_iId, Present);
    // A club with offers out keeps them for days, and asks every day: the
    // player it was last found to have an offer out to is looked at first, and
    // only when that offer is gone are all holders walked.
    std::vector<int>& witnesses = g_OfferHolders.witnesses;
    const size_t at = static_cast<size_t>(m_iId);
    if (at < witnesses.size())
        if (const CPlayer* p = DATABASE::GetPlayer(witnesses[at]); p && Present(p) && Offered(*p, m_iId))
            return true;
    const int found = FirstOpenOffer(m_iId, Present);
    if (at >= witnesses.size())
        witnesses.resize(at + 1, -1);
    witnesses[at] = found;
    return found >= 0;
}

bool CTeam::HasOpenOfferToForeigner() const
{
    const CLeague* league = DATABASE::GetLeague(m_iLeagueId);
    if (!league)
        return false;
    return TeamOffersLocal::AnyOpenOffer(
        m_iId,
        [&](const CPlayer* p) { return TeamOffersLocal::Present(p) && league->IsPlayerForeigner(p, this); });
}

void CTeam::ReserveOfferMoney(const CContract& offer)
{
    if (offer.m_iContractTeamId == m_iId && CPlayer::OfferHoldsClubMoney(offer))
        m_iOfferedSalaryTotal += offer.GetFirstYearSalary();
}

void CTeam::ReleaseOfferMoney(const CContract& offer)
{
    // An offer the player turned down gave the money back that day.
    if (offer.m_iContractTeamId == m_iId && CPlayer::OfferHoldsClubMoney(offer))
        m_iOfferedSalaryTotal -= offer.GetFirstYearSalary();
}

void CTeam::RebookOfferMoney()
{
    qint64 held = 0;
    TeamOffersLocal::ForEachOpenOffer(
        m_iId, [](const CPlayer* p) { return !p->m_bRetired; },
        [&held](CPlayer*, CContract& c)
        {
            if (CPlayer::OfferHoldsClubMoney(c) && c.GetAverageSalary(false) > 0)
                held += c.GetYearSalary(0, 0);
            return false;
        });
    m_iOfferedSalaryTotal = static_cast<int32_t>(held);
}

void CTeam::WithdrawContractOffer(CContract& offer)
{
    if (offer.m_iStatus != CContract::StatusOffer || offer.m_iContractTeamId != m_iId)
        return;
    ReleaseOfferMoney(offer);
    offer.m_iStatus = CContract::StatusWithdrawn;
}

bool TeamOffers::RemoveContractOffer(CTeam& club, CPlayer& player)
{
    const int at = club.GetContractOffer(player.GetId());
    if (at < 0 || at >= player.m_vContracts.size())
        return false;
    CContract& offer = player.m_vContracts[at];
    club.ReleaseOfferMoney(offer);
    offer.m_iStatus = CContract::StatusClosed;
    offer.m_bEndedByTeam = true;
    return true;
}

QList<CPlayer*> TeamOffers::FreeAgentsHoldingOffers()
{
    QList<CPlayer*> free;
    for (const QVector<int> holders = CPlayer::OfferHolders(); int id : holders)
        if (CPlayer* p = DATABASE::GetPlayer(id);
            p && TeamOffersLocal::Present(p) && p->GetFranchiseTeamId() < 0)
            free.append(p);
    return free;
}

/*
 * Opens a club's talks with a player. A caller can look for an offer under way and start one if
 * there is none; the start has the contract rules write the terms, then settles whether the player
 * talks at all and for how many rounds. A refusal lives in the offer itself, as closed status, no
 * rounds left and, for some reasons, a code in place of the asked salary. The lengths on offer and
 * the days until an answer are worked out separately.
 */
#include "core/transactions/ContractNegotiation.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/people/ContractRefusal.h"
#include "core/team/CTeam.h"

#include <algorithm>

namespace ContractNegotiation
{
namespace
{
// The offer refuses the club from the start: nothing left to talk about.
void Close(CContract& offer)
{
    offer.m_iStatus = CContract::StatusClosed;
    offer.m_iRoundsLeft = 0;
}

// The reason is stored in the salary field, so that field must be tested with IsRefusal before it
// is read as money.
void Refuse(CContract& offer, ContractRefusal refusal)
{
    Close(offer);
    offer.m_iAskedSalary = RefusalSalary(refusal);
}
} // namespace

bool IsRecentlyReleased(const CPlayer& player, int team)
{
    const CContract* ended = player.GetLastEndedContract();
    if (!ended || ended->m_iContractTeamId != team || !ended->m_dEndDate.isValid())
        return false;
    const QDate& end = ended->m_dEndDate;
    // A contract that ends on 30 June has run its term, which is not a release.
    if (end.month() == 6 && end.day() == 30)
        return false;
    // Released on 1 March, he refuses up to 28 June (119 days) and talks again from 29 June (120
    // days).
    return end.daysTo(CPerson::Today()) < kReleaseCoolingDays;
}

// Closed offers count too, so a club he has refused finds that refusal again instead of a fresh
// start.
int FindClubOffer(const CPlayer& player, int team)
{
    for (int i = 0; i < player.GetContractCount(); ++i)
    {
        const CContract* c = player.GetContractAt(static_cast<uint16_t>(i));
        if (c->m_iContractTeamId == team &&
            (c->m_iStatus == CContract::StatusOffer || c->m_iStatus == CContract::StatusClosed))
            return i;
    }
    return -1;
}

int StartOffer(CPlayer& player, int team, const CLeague* league)
{
    const bool released = IsRecentlyReleased(player, team);
    const int before = player.GetContractCount();
    player.SetNewContractOfferIni(team);
    // An unchanged count is the sign that the rules made no offer. Otherwise the new one is the
    // last in the list.
    if (player.GetContractCount() == before)
        return -1;
    const int index = player.GetContractCount() - 1;
    CContract& offer = *player.GetContractAt(static_cast<uint16_t>(index));
    TakeJuniorAgeLimit(offer, player, team);
    if (released)
        Close(offer);
    else
        offer.m_iRoundsLeft = static_cast<uint16_t>(10 + 10 * g_Random.NextReal());
    offer.m_bAgreed = false;
    // The asked salary already holds the refusal here, so closing is enough.
    if (IsRefusal(offer.m_iAskedSalary, ContractRefusal::Demand))
        Close(offer);
    if (!player.IsWillingToRenew() && player.GetFranchiseTeamId() == team && player.m_bUnrestrictedFreeAgent)
        Refuse(offer, ContractRefusal::WillNotRenew);
    if (offer.GetKind() == CContract::KindJunior)
    {
        offer.m_bAgreed = true;
        // The draw is made just for a player who is not eligible: 0.45 refuses, 0.2 lets the talks
        // go on.
        if (!player.IsEligibleForLeague(league) && g_Random.NextReal() > 0.3)
            Refuse(offer, ContractRefusal::OutsideJuniorPath);
    }
    return index;
}

OfferLengths LengthsFor(const CPlayer& player, const CContract& offer, const CTeam& team, const CRules* rules)
{
    OfferLengths lengths;
    lengths.length = offer.GetRemainingYears();
    const bool own = player.GetFranchiseTeamId() == offer.m_iContractTeamId;
    lengths.max = team.GetMaxContractLength(&player, true, own);
    lengths.min =
        player.m_bUnrestrictedFreeAgent || !rules ? 1 : std::max<int>(1, rules->GetMinRestrictedLength());
    // Five years left with a maximum of three start at three; a junior contract goes straight to
    // the maximum. The floor of 0 keeps a negative maximum from wrapping round in the unsigned
    // cast.
    if (lengths.length > lengths.max || offer.GetKind() == CContract::KindJunior)
        lengths.length = static_cast<uint16_t>(std::max(0, lengths.max));
    // Applied last, so the minimum wins over a smaller maximum: 0 and 1 give a length of 1.
    if (lengths.length < lengths.min)
        lengths.length = static_cast<uint16_t>(lengths.min);
    return lengths;
}

int DecisionDays(const CPlayer& player, const CLeague* league)
{
    const double x = g_Random.NextReal();
    // One draw serves every level, with weights of a quarter, a half and a quarter: 0.6 picks the
    // middle value, which is 5 days for the best players.
    const auto pick = [x](int a, int b, int c) { return x < 0.25 ? a : (x < 0.75 ? b : c); };
    if (!league)
        return pick(1, 2, 3);
    const uint16_t position = static_cast<uint16_t>(std::max(0, player.m_iPosition));
    if (player.m_iOverall < league->GetAverageLevelForPosition(position, false))
        return pick(1, 2, 3);
    if (player.m_iOverall < league->GetGoodLevelForPosition(position, false))
        return pick(2, 3, 4);
    return pick(4, 5, 7);
}
} // namespace ContractNegotiation

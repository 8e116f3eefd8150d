/*
 * Supports a club's answer to a trade offer: grading it, turning the grade into a verdict,
 * building the counterpart offer and testing whether an offer can still go through. Grade leaves
 * the valuation to TeamTrades, and VerdictOf sorts the number into bands. CheckStillValid returns
 * the first obstacle it meets, while PlayersMoved looks at where the players are now.
 */
#include "core/transactions/TradeAnswer.h"

#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/team/TeamTrades.h"
#include "core/transactions/CTradeOffer.h"

#include <algorithm>
#include <cmath>

namespace TradeAnswer
{
// Grade 0 stands apart from the scale; from 1 upwards a higher grade is a better offer, and 6 or
// more is a deal.
Verdict VerdictOf(uint16_t grade)
{
    if (grade == 0)
        return Verdict::Reasoned;
    if (grade <= 2)
        return Verdict::FarTooWeak;
    if (grade <= 4)
        return Verdict::TooWeak;
    if (grade == 5)
        return Verdict::NearlyThere;
    return Verdict::Deal;
}

uint16_t Grade(CTeam& partner, CTradeOffer& offer)
{
    return offer.m_bTrade ? TeamTrades::EvaluateTradeOffer(partner, &offer, false)
                          : TeamTrades::EvaluateTransferOffer(partner, &offer, false);
}

uint16_t ReplyDelay()
{
    // A draw of 0.7 gives 1 and a draw of 2.4 gives 3, so the delay is at least 1.
    return static_cast<uint16_t>(1 + static_cast<int>(std::floor(g_Random.NextRealUpTo(3.0))));
}

// Builds the same deal seen from the other side: players, rights, picks and money all change
// places. The new offer is always marked as a trade.
CTradeOffer* Mirror(CTradeOffer& offer)
{
    CTradeOffer* mirror = DATABASE::NewTradeOffer();
    mirror->m_dateMade = CPerson::Today();
    mirror->m_iProposerId = offer.m_iPartnerId;
    mirror->m_iPartnerId = offer.m_iProposerId;
    mirror->m_vecPartnerPlayers = offer.m_vecProposerPlayers;
    mirror->m_vecPartnerRights = offer.m_vecProposerRights;
    mirror->m_vecProposerPlayers = offer.m_vecPartnerPlayers;
    mirror->m_vecProposerRights = offer.m_vecPartnerRights;
    // Picks lie flat in pairs, two numbers each, so the loop steps by 2. The test on i + 1 leaves
    // out a last number without a partner.
    for (int i = 0; i + 1 < offer.m_vecProposerPicks.size(); i += 2)
        mirror->AddPartnerPick(offer.m_vecProposerPicks[i], offer.m_vecProposerPicks[i + 1]);
    for (int i = 0; i + 1 < offer.m_vecPartnerPicks.size(); i += 2)
        mirror->AddProposerPick(offer.m_vecPartnerPicks[i], offer.m_vecPartnerPicks[i + 1]);
    for (int i = 0; i + 1 < offer.m_vecProposerPicksTwo.size(); i += 2)
        mirror->AddPartnerPickTwo(offer.m_vecProposerPicksTwo[i], offer.m_vecProposerPicksTwo[i + 1]);
    for (int i = 0; i + 1 < offer.m_vecPartnerPicksTwo.size(); i += 2)
        mirror->AddProposerPickTwo(offer.m_vecPartnerPicksTwo[i], offer.m_vecPartnerPicksTwo[i + 1]);
    mirror->m_iProposerMoney = offer.m_iPartnerMoney;
    mirror->m_iPartnerMoney = offer.m_iProposerMoney;
    mirror->SetState(CTradeOffer::StateHumanProposal);
    mirror->m_usReplyDelay = ReplyDelay();
    mirror->m_bTrade = true;
    // The old offer is freed only after everything has been copied from it.
    offer.SetState(CTradeOffer::StateFree);
    return mirror;
}

Void CheckStillValid(const CTradeOffer& offer)
{
    const CTeam* proposer = DATABASE::GetTeam(offer.m_iProposerId);
    const CTeam* partner = DATABASE::GetTeam(offer.m_iPartnerId);
    // Must come first, since the money and league checks below use the proposer.
    if (!proposer || !partner)
        return Void::ClubGone;
    if (!offer.IsStillValid())
        return Void::ItemsMoved;
    if (offer.m_iProposerMoney > 0 && offer.m_iProposerMoney > std::max(0, proposer->GetAvailableMoney(true)))
        return Void::NoMoney;
    const CLeague* league = DATABASE::GetLeague(proposer->GetLeagueId());
    const CRules* rules = league ? DATABASE::GetRules(league->GetRulesId()) : nullptr;
    // Applies to trades only, and is skipped when no rules are found. The deadline day itself is
    // still open, as only an earlier date counts as past.
    if (offer.m_bTrade && rules &&
        (!rules->m_bTrading ||
         (rules->HasTradingDeadline() && rules->GetTradingDeadlineDate() < CPerson::Today())))
        return Void::TradingClosed;
    return Void::None;
}

// True once each listed player belongs to the opposite club. A player without a record makes it
// false, while an empty list counts as moved.
bool PlayersMoved(const CTradeOffer& offer)
{
    const auto at = [](const QVector<int>& ids, int club)
    {
        return std::all_of(ids.begin(), ids.end(),
                           [club](int id)
                           {
                               const CPlayer* p = DATABASE::GetPlayer(id);
                               return p && p->GetFranchiseTeamId() == club;
                           });
    };
    return at(offer.m_vecProposerPlayers, offer.m_iPartnerId) &&
           at(offer.m_vecPartnerPlayers, offer.m_iProposerId);
}
} // namespace TradeAnswer

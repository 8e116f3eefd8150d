#pragma once

#include <cstdint>

class CTeam;
class CTradeOffer;

// The asked club's side of a trade or transfer offer that a manager makes: the
// word it gives at once, the days it takes to answer an offer sent to it, and
// whether an accepted offer still holds when the manager finalises it.
namespace TradeAnswer
{
// The club's word at once, from the grade its evaluation gives (0 to 6 and
// above): a reason of its own for turning the offer down, or how far the offer
// stands from a deal.
enum class Verdict
{
    Reasoned,    // grade 0: the offer's own reason (CTradeOffer::GetAnswerText)
    FarTooWeak,  // grades 1 and 2
    TooWeak,     // grades 3 and 4
    NearlyThere, // grade 5
    Deal,        // 6 and above: the trade may be finalised
};
Verdict VerdictOf(uint16_t grade);

// The grade the asked club gives the offer now: its trade evaluation for a
// trade, its transfer evaluation for a transfer.
uint16_t Grade(CTeam& partner, CTradeOffer& offer);

// Days until the asked club answers an offer sent to it: 1, 2 or 3 by a drawn
// real (4 only when the draw is exactly 1).
uint16_t ReplyDelay();

// The offer turned round so that the other club proposes it, sent for an
// answer: a new offer with the sides, picks and money swapped and its reply
// delay drawn; the original is freed.
CTradeOffer* Mirror(CTradeOffer& offer);

// Why an offer the asked club accepted days ago can no longer be carried out.
enum class Void
{
    None,
    ClubGone,      // a club of it no longer exists
    ItemsMoved,    // a player, a right or a pick of it has changed clubs since
    NoMoney,       // the proposer no longer has the money it offers
    TradingClosed, // a trade, and trading is over in the proposer's league
};
Void CheckStillValid(const CTradeOffer& offer);

// True when every player of the offer now belongs to the club he was traded to.
bool PlayersMoved(const CTradeOffer& offer);
} // namespace TradeAnswer

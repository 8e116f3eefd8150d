#pragma once

#include <QString>

class CPersonnel;
class CTradeOffer;

// A manager's trade and transfer offers: sent to the other club for its
// answer, and completed once it accepted. The offer page, the inbox's answer
// and the tests make them the same way; a move made is reported as
// WorldChange::Trades.
namespace TradeMoves
{
// Why the offer cannot be made: "%1 have already %2 players under contract."
// when it would take either club past its rules' contract maximum. Empty when
// it can be.
QString Check(const CTradeOffer& offer);

// The offer sent for an answer: a trade unless `transfer`. A human club's
// proposal waits its reply delay; a proposal of a computer club is turned
// round so that the manager's club proposes it. The inbox message that asked
// for the offer counts as answered. Returns the offer that waits.
CTradeOffer* Send(CTradeOffer& offer, bool transfer, const CPersonnel* manager);

// Why an offer accepted days ago can no longer be carried out ("This offer is
// void: ..."); empty while it stands.
QString CompletionRefusal(const CTradeOffer& offer);

// The accepted offer carried out: players, rights, picks and money change
// clubs. An offer that no longer stands is freed instead (false).
bool Complete(CTradeOffer& offer, CPersonnel* manager);
} // namespace TradeMoves

#pragma once

class CTeam;
class CTradeOffer;

// The trade market: the personal messages between a computer-run club and a
// human manager's club about an offer (they carry the offer's id as their
// answer code and wait for the manager's answer), and the league's
// transactions news of a trade or transfer carried out.

// The answering club's reaction to the proposing (human) club's offer; an
// answer level below 6 is a refusal.
void PostTradeReactionNews(const CTeam* answeringClub, const CTeam* proposingClub, const CTradeOffer* offer,
                           unsigned answerLevel);
// A computer-run club proposes a trade to the other club's manager.
void PostTradeOfferNews(const CTeam* proposingClub, const CTeam* otherClub, const CTradeOffer* offer);
// A computer-run club offers cash for the key player of the human club.
void PostTransferOfferNews(const CTeam* proposingClub, const CTeam* humanClub, const CTradeOffer* offer);

// League news of a transfer (the proposer bought the key player for its cash)
// and of a trade, once carried out.
void PostTransferNews(const CTradeOffer* offer);
void PostTradeSummaryNews(const CTradeOffer* offer);

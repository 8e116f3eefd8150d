#pragma once

#include <QString>
#include <cstdint>

class CPersonnel;
class CTeam;
class CTradeOffer;

// A club at the trading table: how it weighs a trade or transfer offer and
// answers it, and what its scout says of an offer. Only the market's rules
// and pages include this header, so a change here does not rebuild every
// user of the club.
namespace TeamTrades
{
// The appraisal and the answer (core/transactions/CTeam_TradeAppraisal.cpp).
// The club weighs a trade offer: 0 no basis for talks, 1-5 too little, 6 fair, 7-10 generous.
// Without swap it answers as the partner (it receives the proposer's side);
// with swap as the proposer. Writes the offer's reason code and nothing else.
uint16_t EvaluateTradeOffer(CTeam& team, CTradeOffer* offer, bool swap);
// The selling club rates a transfer fee against the player's price, 1-9.
// Outside a preview a fee below the price is haggled over: the round is
// counted and the price may come down. Stamps today on the price's date.
uint16_t EvaluateTransferOffer(CTeam& team, CTradeOffer* offer, bool preview);
// The partner's answer to an offer on the day advance: rejected after the
// deadline, else appraised; a human proposer hears the answer, a computer
// proposer's accepted offer is carried out at once, for `manager`, the human
// manager at the keys.
void ProcessTradeOffer(CTeam& team, int offerId, const CPersonnel* manager);
// The scout's view of an offer (core/transactions/CTeam_TradeInfo.cpp): where
// the other club is weak and what it spends (a trade), or what the seller wants (a transfer: the
// first look fixes the price and the asking price). A scout id below 0 means
// no scout.
QString GetTradeInfoText(CTeam& team, int scoutId, CTradeOffer* offer);
// The scout's word on how the other club will answer the offer as it stands;
// empty between two human clubs.
QString GetScoutTradeAppraisal(CTeam& team, int offerId);
} // namespace TeamTrades

#pragma once

#include <QString>

#include <cstdint>

class CPersonnel;
class CPlayer;
class CTradeOffer;

// A manager's trade and transfer offers: sent to the other club for its
// answer, and completed once it accepted. The offer page, the inbox's answer
// and the tests make them the same way; a move made is reported as
// WorldChange::Trades.
namespace TradeMoves
{
// A new offer of the club `proposer` made today, open for its sides; the
// partner is -1 until the manager picks one.
CTradeOffer* Open(int proposer, int partner);

// Whether neither side gives anything yet.
bool HoldsNothing(const CTradeOffer& offer);
// An open offer left holding nothing is set free, so that each visit of the
// offer page does not leave a record behind; true when it was.
bool DropIfEmpty(CTradeOffer& offer);

// What goes into a side of the offer, or comes out of it.
enum class Item
{
    Player,
    Rights,
    FirstPick,  // of the league's first draft
    SecondPick, // of its second draft
    Money,
};

struct Change
{
    Item item = Item::Player;
    // The side: the proposing or the partner club (a pick is listed on the
    // side of the club that holds it, whoever's pick it first was).
    int club = -1;
    // The player, or the pick's row in the club's list of picks.
    int id = -1;
    // The club whose pick it is.
    int pickTeam = -1;
    // The money the side adds (Item::Money).
    int amount = 0;
};

// Why the player may not go from his club into the offer: "%1 is using his
// No Trade Clause!" when his contract names the receiving club. Empty when
// he may, and for anything but a player. Among several human managers the
// clause is left to the other manager, unless the one at the keys is the
// league's commissioner.
QString AddRefusal(const CTradeOffer& offer, const Change& change);
// The item put into its side (money: the side's amount set), or taken out of
// it (money: none). A changed offer needs a new answer: one accepted or
// turned down is open again. False when the club is neither side, the item
// is missing or refused, or the key player of the offer would leave it.
bool Add(CTradeOffer& offer, const Change& change);
bool Remove(CTradeOffer& offer, const Change& change);

// The club the offer goes to: what either side gave or asked of the club
// before goes, and so does the player the offer was built around.
void ChoosePartner(CTradeOffer& offer, int partner);
// The club that offers (the commissioner's choice): its side and the
// players asked of the partner go.
void ChooseProposer(CTradeOffer& offer, int proposer);

// What the manager's scout tells of the other club (its weakness and
// payroll), or, for a transfer, the fee the seller asks; empty before a
// partner is chosen. The first look at a transfer fixes its asking price.
QString InfoText(CTradeOffer& offer);
// The scout's word on the offer; the answer the offer holds is left as it was.
QString ScoutAppraisal(CTradeOffer& offer);

// The other club's answer given at once (the days before the trade deadline
// and the draft): a computer club's proposal is first turned round so that
// the manager's club proposes it. The answer is the valuation code
// (TradeAnswer::VerdictOf) and the offer it was given to.
struct Answer
{
    CTradeOffer* offer = nullptr;
    uint16_t code = 0;
};
Answer AnswerNow(CTradeOffer& offer);

// The other club turns the offer down, or the manager does.
void Reject(CTradeOffer& offer);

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
// The same, carried out as a trade or as a transfer (a fee for the player,
// whose contract the buyer then offers).
bool Complete(CTradeOffer& offer, CPersonnel* manager, bool transfer);
} // namespace TradeMoves

#pragma once

#include <QString>

class CMessage;
class CPersonnel;
class CTeam;
class CTradeOffer;
class QDate;

// A manager's answers to the messages of his inbox that wait for one: a trade
// or transfer completed or turned down, a rival's offer sheet for his player
// matched or not, his own accepted offer sheet paid for or withdrawn, an
// owner's job offer turned down; and the inbox's keeping (a message answered
// or deleted). The inbox page, the morning checks and the tests answer the
// same way; an answer given is reported through the world-change signal.
namespace NewsAnswers
{
enum class Answer
{
    CompleteTrade,
    RejectTrade,
    MatchOfferSheet,
    DontMatchOfferSheet,
    PayCompensation,
    WithdrawOffer,
    RejectJob,
};

struct Reply
{
    const CMessage* message = nullptr;
    Answer answer = Answer::CompleteTrade;
    // The manager at the keys, whose inbox holds the message.
    CPersonnel* manager = nullptr;
};

// The trade or transfer offer the message asks the manager's club to answer:
// still between the two clubs the message names, and not set free since.
CTradeOffer* OfferToAnswer(const CMessage& message, const CTeam* managerClub);
// Whether an owner's job offer can still be talked about: on the day after
// it was made only.
bool IsJobOfferOpen(const CMessage& message, const QDate& today);

// Why the answer cannot be given ("This offer is void: ..." for a trade the
// world has moved past since); empty when it can.
QString Check(const Reply& reply);
// The whole answer; the message then counts as answered. False when it was
// refused or its records are missing (a trade that no longer stands is set
// free, and its message answered, all the same).
bool Execute(const Reply& reply);

// The message counts as answered.
void MarkAnswered(const CMessage& message, const CPersonnel& manager);
// The message leaves the manager's inbox; a trade it asked him to answer is
// turned down.
void Delete(const CMessage& message, const CPersonnel& manager);

// The inbox's keeping, which moves nothing in the world and reports no
// change: the message read by the manager; a message of the league's news
// deleted for every reader; the club's marks of news and of a trade message
// that arrived put down once the manager has seen them.
void MarkRead(int message, const CPersonnel* manager);
void Discard(int message);
void NewsSeen(CTeam& club);
void TradeMessageSeen(CTeam& club);
} // namespace NewsAnswers

#pragma once

#include <QString>
#include <cstdint>

class CContract;
class CLeague;
class CPersonnel;
class CPlayer;
class CRules;
class CTeam;

// The opening of a club's contract talks with a player: the offer taken up or
// started, the rounds he gives the club, the refusals he makes at once, and the
// lengths the club may offer. The contract page and the computer manager open
// talks through these; the rounds of the talks follow.
namespace ContractNegotiation
{
// Days within which a player the club let go will not talk to it again.
inline constexpr int kReleaseCoolingDays = 120;

// His contract with the club ended lately, other than at the end of June.
bool IsRecentlyReleased(const CPlayer& player, int team);

// The index, in his contract list, of the club's offer under way: the first
// open or refused one (a withdrawn offer is not taken up); -1 when none.
int FindClubOffer(const CPlayer& player, int team);

// Starts the club's offer to the player in `league` (the club's league): the
// contract rules write the terms and his demand, then he gives the club 10 to
// 20 rounds, or refuses at once (a club that let him go lately, a demand that
// is a refusal, an own free agent to be who will not renew, a junior contract
// outside his junior path seven times in ten). Returns the offer's index in
// his contract list, or -1 when the rules made no offer.
int StartOffer(CPlayer& player, int team, const CLeague* league);

// An entry-level offer of `team` takes the junior age limit and club from the
// draft that gave the team the player, else from his organisation.
void TakeJuniorAgeLimit(CContract& offer, const CPlayer& player, int team);

// The lengths in years the club may offer on this offer, and the length the
// page starts on.
struct OfferLengths
{
    int min = 1;
    int max = 0;
    uint16_t length = 0;
};
OfferLengths LengthsFor(const CPlayer& player, const CContract& offer, const CTeam& team,
                        const CRules* rules);

// The days within which a player answers an offer the club submits, drawn: a
// player below the average level of his position in `league` (or without a
// league) answers within one to three days, one below the good level within
// two to four, a better one looks around for four to seven.
int DecisionDays(const CPlayer& player, const CLeague* league);

// The rounds (ContractNegotiation_Rounds.cpp). One round of talks on the offer
// the screen has just written: he may agree, lower his demand, lose patience,
// break off, or (his own club's restricted free agent) turn to offer sheets.
// True when the round ends with him ready to sign or with a lowered demand
// that now meets the offer.
bool AskForResponse(CPlayer& player, CContract* offer);
// What he says about the offer at that place of his contract list; also
// closes the talks he refuses and remembers the average salary offered.
// `manager` is the human manager who makes the offer (null for none).
QString GetNegotiationAnswerText(CPlayer& player, int index, const CPersonnel* manager);
} // namespace ContractNegotiation

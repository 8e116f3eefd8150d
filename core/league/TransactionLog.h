#pragma once

class CLeague;
class QString;

// The moves of the transaction log, each kind written in one place with its
// number and its text, so that the log pages and a manager's copies read every
// move of a kind alike. Ids are the player's and the clubs'.
namespace TransactionLog
{
// To a minor-league affiliate: "Sent Down".
void SentDown(CLeague& league, int player, int from, int to);
// Up from an affiliate: "Player Promoted", or "Player Promoted (Emer. Call up)"
// when he stands in for the injured.
void Promoted(CLeague& league, int player, int from, int to, bool emergency = false);
// Onto and off the injury list of his club.
void ToInjuryList(CLeague& league, int player, int club);
void FromInjuryList(CLeague& league, int player, int club);

// A player traded: "Trade"; bought for a fee: "Transfer (%1)" with the fee
// as the money is written.
void Trade(CLeague& league, int player, int from, int to);
void Transfer(CLeague& league, int player, int from, int to, const QString& fee);
// Won off the waiver wire: "Picked From Waiver".
void WaiverClaim(CLeague& league, int player, int from, int to);
// Drafted by the club ("Drafted"); `from` the club he leaves, -1 none.
void Drafted(CLeague& league, int player, int from, int to);
// His contract extended by the club ("Extension Signed"), or a new contract
// with it taken on a decision day (no text).
void Extension(CLeague& league, int player, int club);
void ResignedOnDecisionDay(CLeague& league, int player, int club);
// Signed to a tryout contract: "Tryout Signing" (a man the club made for its
// tryout is booked as a signing).
void TryoutSigning(CLeague& league, int player, int from, int club);
void MadeForTryout(CLeague& league, int player, int club);
// Released by his club ("Released"), or let go without a word.
void Released(CLeague& league, int player, int club, bool byTeam);
// Retired during the season, or for the record books at the season's end.
void RetiredInSeason(CLeague& league, int player, int club);
void RetiredRecord(CLeague& league, int player, int club);
} // namespace TransactionLog

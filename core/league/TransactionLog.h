#pragma once

class CLeague;

// The roster moves of the transaction log, each kind written in one place with
// its number and its text, so that the log pages and a manager's copies read
// every move of a kind alike. Ids are the player's and the clubs'.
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
} // namespace TransactionLog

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
// Back on the active roster of his club from its reserve list: "From Reserve".
void FromReserve(CLeague& league, int player, int club);
// Home from a club outside the organisation that had him on loan: "FROM LOAN"
// from a professional club, "FROM JUNIOR" from a junior or college club.
void BackFromLoan(CLeague& league, int player, int from, int club, bool professional);
// Back to his organisation when the club he played for changes level at the
// season's end: from its first or second affiliate, or from a farm club of a
// club that went down.
enum class SeasonEndReturn
{
    FirstAffiliate,  // "Player Promoted Rel1."
    SecondAffiliate, // "Player Promoted Rel2."
    FarmClub,        // "Player Promoted Rel."
};
void ReturnedAtSeasonEnd(CLeague& league, int player, int from, int to, SeasonEndReturn how);
// Onto the reserve list of his club; the text tells which move put him there.
enum class ReserveMove
{
    SentToReserve,   // "Sent To Reserve": the roster has no room and no affiliate takes him
    SetUp,           // "To Reserve List": the organisation's set-up
    EmergencyReturn, // "To Reserve List 3": the man called up for an injured one, who is back
};
void ToReserveList(CLeague& league, int player, int from, int club, ReserveMove how);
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
// Signings: out of a junior contract ("Signed from %1" with the junior
// club's name, "Signing" when he had no club), with a termination clause
// ("Signed with Termination Clause"), as a free agent ("Free Agent Signing").
void SignedFrom(CLeague& league, int player, int from, int club, const QString& fromName);
void Signing(CLeague& league, int player, int from, int club);
void SignedWithTerminationClause(CLeague& league, int player, int from, int club);
void FreeAgentSigning(CLeague& league, int player, int club);
// A free agent's next contract moves him at the season's rollover ("New FA"),
// or a man without one is placed with a club near home ("New Free Agent 1")
// or with the fallback club ("New Free Agent 2").
void NewFreeAgent(CLeague& league, int player, int from, int club);
void PlacedFreeAgent(CLeague& league, int player, int club, bool nearest);
// A background league's player moved to another club: "Move".
void Moved(CLeague& league, int player, int from, int to);
// Signed to a tryout contract: "Tryout Signing" (a man the club made for its
// tryout is booked as a signing).
void TryoutSigning(CLeague& league, int player, int from, int club);
void MadeForTryout(CLeague& league, int player, int club);
// Released by his club ("Released"), or let go without a word.
void Released(CLeague& league, int player, int club, bool byTeam);
// Retired during the season, or for the record books at the season's end.
void RetiredInSeason(CLeague& league, int player, int club);
void RetiredRecord(CLeague& league, int player, int club);
// A kept entry's text in the player's language: the log keeps its texts in
// English, whatever language the game was played in, and a page shows them
// translated; a text it does not know (a club's name in "Signed from ...")
// stands as written.
QString ShownText(const QString& stored);
} // namespace TransactionLog

#pragma once

#include <QString>

class CGame;
class CPlayer;
class CTeam;

// The play-by-play phrase builders: one per situation of a live game, each asking
// the text engine for a phrase of its own category about the game and the players
// and teams involved. A builder never fails: a missing category gives the engine's
// error text, which the play-by-play shows like any phrase.

// --- Requests by object pattern (the game always comes first) ---------------
// The team of a player is his current team; the opposing team is the other team
// of the game (the home team when the player has no team).
namespace PbpRequest
{
QString G(int category, const CGame* game);
QString P(int category, const CGame* game, const CPlayer* player);
QString PT(int category, const CGame* game, const CPlayer* player);
QString PTO(int category, const CGame* game, const CPlayer* player);
QString PP(int category, const CGame* game, const CPlayer* p1, const CPlayer* p2);
QString PPT(int category, const CGame* game, const CPlayer* p1, const CPlayer* p2);
QString PPT1(int category, const CGame* game, const CPlayer* p1, const CPlayer* p2);
QString PPTO(int category, const CGame* game, const CPlayer* p1, const CPlayer* p2);
// The second player is named first; the teams stay in argument order.
QString PPTSwapped(int category, const CGame* game, const CPlayer* p1, const CPlayer* p2);
QString TT(int category, const CGame* game, const CTeam* t1, const CTeam* t2);
// The goalie goes in as a person.
QString RT(int category, const CGame* game, const CPlayer* goalie, const CTeam* team);
QString PTGiven(int category, const CGame* game, const CPlayer* player, const CTeam* team);
QString PTTGiven(int category, const CGame* game, const CPlayer* player, const CTeam* t1, const CTeam* t2);

// The team of the player, or none.
const CTeam* TeamOf(const CPlayer* player);
// The other team of the game than the player's.
const CTeam* OpposingTeamOf(const CGame* game, const CPlayer* player);
} // namespace PbpRequest

// --- Game flow ---------------------------------------------------------------
QString PbpGameOpeningPhrase(const CGame* game);
QString PbpMatchupPhrase(const CGame* game, const CTeam* home, const CTeam* away);
QString PbpGameSettingPhrase(const CGame* game);
QString PbpStartingGoaliePhrase(const CGame* game, const CPlayer* goalie, const CTeam* team);
QString PbpStartingGoalieNotePhrase(const CGame* game, const CPlayer* goalie);
QString PbpShootoutAttemptPhrase(const CGame* game, const CPlayer* shooter, const CTeam* shooterTeam);
// Both begin with the translated "Faceoff: ".
QString PbpFaceoffWonPhrase(const CGame* game, const CPlayer* winner, const CPlayer* loser);
QString PbpFaceoffRetakenPhrase(const CGame* game, const CPlayer* replaced, const CPlayer* other);
QString PbpLoosePuckWonPhrase(const CGame* game, const CPlayer* winner, const CPlayer* loser);
QString PbpLoosePuckAfterBlockPhrase(const CGame* game, const CPlayer* winner, const CPlayer* loser);
QString PbpLoosePuckAfterSavePhrase(const CGame* game, const CPlayer* winner, const CPlayer* loser);
QString PbpLoosePuckAfterReboundPhrase(const CGame* game, const CPlayer* winner, const CPlayer* loser);
QString PbpLoosePuckAfterHitPhrase(const CGame* game, const CPlayer* winner, const CPlayer* loser);
QString PbpLoosePuckAfterPassPhrase(const CGame* game, const CPlayer* winner, const CPlayer* loser);
QString PbpLoosePuckAfterDumpInPhrase(const CGame* game, const CPlayer* winner, const CPlayer* loser);
QString PbpLoosePuckAfterClearPhrase(const CGame* game, const CPlayer* winner, const CPlayer* loser);

// --- Stoppages and physical play -------------------------------------------
QString PbpGiveawayPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpTakeawayPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* defender);
QString PbpHitPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* hitter);
QString PbpHitAtGoalLinePhrase(const CGame* game, const CPlayer* carrier, const CPlayer* hitter);
QString PbpHitAlongBoardsPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* hitter);
QString PbpHitInCornerPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* hitter);
QString PbpOffsidePhrase(const CGame* game, const CPlayer* carrier);
QString PbpFrozenPuckPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpPuckOverGlassPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpIcingPhrase(const CGame* game, const CPlayer* carrier);
QString PbpPenaltyCallPhrase(const CGame* game, const CPlayer* player);
QString PbpFightStartPhrase(const CGame* game, const CPlayer* first, const CPlayer* second);
QString PbpFightWonPhrase(const CGame* game, const CPlayer* fighter, const CPlayer* opponent);
QString PbpFightEvenPhrase(const CGame* game, const CPlayer* fighter, const CPlayer* opponent);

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

// --- Shots, goals and saves ----------------------------------------------------
// The goalie is the goalie in the net shot at; none when that net is empty.
QString PbpShotFromCreasePhrase(const CGame* game, const CPlayer* shooter, const CPlayer* goalie);
QString PbpShotOffPassPhrase(const CGame* game, const CPlayer* shooter, const CPlayer* goalie);
QString PbpShotOffMovePhrase(const CGame* game, const CPlayer* shooter, const CPlayer* goalie);
QString PbpShotClass0SlotPhrase(const CGame* game, const CPlayer* shooter, const CPlayer* goalie);
QString PbpShotClass0Phrase(const CGame* game, const CPlayer* shooter, const CPlayer* goalie);
QString PbpShotClass1SlotPhrase(const CGame* game, const CPlayer* shooter, const CPlayer* goalie);
QString PbpShotClass1Phrase(const CGame* game, const CPlayer* shooter, const CPlayer* goalie);
QString PbpShotClass2SlotPhrase(const CGame* game, const CPlayer* shooter, const CPlayer* goalie);
QString PbpShotClass2Phrase(const CGame* game, const CPlayer* shooter, const CPlayer* goalie);
QString PbpShotClass3Phrase(const CGame* game, const CPlayer* shooter, const CPlayer* goalie);
QString PbpReboundShotPhrase(const CGame* game, const CPlayer* shooter, const CPlayer* goalie);
QString PbpDeflectionPhrase(const CGame* game, const CPlayer* deflector);
QString PbpGoalOnGoaliePhrase(const CGame* game, const CPlayer* scorer, const CPlayer* goalie);
QString PbpEmptyNetGoalPhrase(const CGame* game, const CPlayer* scorer);
// Breakaway and shootout: the first way of moving in shoots, the second dekes; each
// way has its own approach, goal and save.
QString PbpBreakawayPhrase(const CGame* game, const CPlayer* shooter, const CPlayer* goalie);
QString PbpBreakawayAltPhrase(const CGame* game, const CPlayer* shooter, const CPlayer* goalie);
QString PbpGoalAltPhrase(const CGame* game, const CPlayer* scorer, const CPlayer* goalie);
QString PbpGoalPhrase(const CGame* game, const CPlayer* scorer, const CPlayer* goalie);
QString PbpShotFollowUpAltPhrase(const CGame* game, const CPlayer* shooter, const CPlayer* goalie);
QString PbpShotFollowUpPhrase(const CGame* game, const CPlayer* shooter, const CPlayer* goalie);
QString PbpGoaliePressurePhrase(const CGame* game, const CPlayer* goalie);
QString PbpGoalieReplacedPhrase(const CGame* game, const CPlayer* goalie, const CPlayer* backup);
QString PbpGoalieStaysPhrase(const CGame* game, const CPlayer* goalie);
QString PbpSavePhrase(const CGame* game, const CPlayer* shooter, const CPlayer* goalie);
QString PbpSaveFreezePhrase(const CGame* game, const CPlayer* shooter, const CPlayer* goalie);
QString PbpSaveFreezeAltPhrase(const CGame* game, const CPlayer* shooter, const CPlayer* goalie);
// Names the goalie first, then the other player; the teams stay in argument order.
QString PbpReboundToDefencePhrase(const CGame* game, const CPlayer* shooter, const CPlayer* goalie);
QString PbpReboundToShooterSidePhrase(const CGame* game, const CPlayer* shooter, const CPlayer* goalie);
QString PbpReboundLoosePhrase(const CGame* game, const CPlayer* shooter, const CPlayer* goalie);

// --- Where a shot that does not go in ends up ----------------------------------
// The "OnGoal" family speaks over a shot that misses the net: its opening line,
// the zone the puck travels to, and the side that gets it there. Zone lines take
// the shooter and his opponent on the puck; possession lines the new carrier (none
// when the puck stays loose) and that opponent. Band A keeps the puck on the shot's
// side of the ice, band B sends it to the other side; rows count from the shooting
// team's own goal line.
QString PbpShotOnGoalPhrase(const CGame* game, const CPlayer* shooter, const CPlayer* goalie);
QString PbpShotOnGoalRarePhrase(const CGame* game, const CPlayer* shooter, const CPlayer* goalie);
QString PbpOnGoalRow8SidePhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalRow8CentrePhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalCreaseLostPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalCreaseKeptPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalCreaseLoosePhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalRow6SidePhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalRow7SidePhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalRow6CentrePhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalRow7CentrePhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalSlotSidePhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalSlotLostPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalSlotKeptPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalSlotLoosePhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalSideARow1Phrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalSideARow2Phrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalSideARow3Phrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalSideARow4Phrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalSideARow5Phrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalSideALostPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalSideAKeptPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalCentreRow1Phrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalCentreRow2Phrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalCentreRow3Phrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalCentreRow4Phrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalCentreRow5Phrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalCentreLostPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalCentreKeptPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalSideBRow1Phrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalSideBRow2Phrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalSideBRow3Phrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalSideBRow4Phrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalSideBRow5Phrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalSideBLostPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpOnGoalSideBKeptPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);

// A blocked shot: the block, the zone the puck goes to, and the side that gets it.
QString PbpBlockedShotPhrase(const CGame* game, const CPlayer* shooter, const CPlayer* blocker);
QString PbpBlockedShotStoppagePhrase(const CGame* game, const CPlayer* shooter, const CPlayer* blocker);
QString PbpBlockedRow8SidePhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpBlockedRow8CentrePhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpBlockedRow8SideBPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpBlockedCreaseLostPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpBlockedCreaseKeptPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpBlockedCreaseLoosePhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpBlockedRow6SidePhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpBlockedRow7SidePhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpBlockedRow6CentrePhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpBlockedRow7CentrePhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpBlockedRow6SideBPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpBlockedRow7SideBPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpBlockedSlotLostPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpBlockedSlotKeptPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpBlockedSlotLoosePhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
// The puck knocked out of the zone: the zone lines are about the puck alone and
// take no player; the possession lines name the new carrier and the blocker.
QString PbpBlockedSideARow1Phrase(const CGame* game);
QString PbpBlockedSideARow2Phrase(const CGame* game);
QString PbpBlockedSideARow3Phrase(const CGame* game);
QString PbpBlockedSideARow4Phrase(const CGame* game);
QString PbpBlockedSideARow5Phrase(const CGame* game);
QString PbpBlockedSideALostPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpBlockedSideAKeptPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpBlockedCentreRow1Phrase(const CGame* game);
QString PbpBlockedCentreRow2Phrase(const CGame* game);
QString PbpBlockedCentreRow3Phrase(const CGame* game);
QString PbpBlockedCentreRow4Phrase(const CGame* game);
QString PbpBlockedCentreRow5Phrase(const CGame* game);
QString PbpBlockedCentreLostPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpBlockedCentreKeptPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpBlockedSideBRow1Phrase(const CGame* game);
QString PbpBlockedSideBRow2Phrase(const CGame* game);
QString PbpBlockedSideBRow3Phrase(const CGame* game);
QString PbpBlockedSideBRow4Phrase(const CGame* game);
QString PbpBlockedSideBRow5Phrase(const CGame* game);
QString PbpBlockedSideBLostPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);
QString PbpBlockedSideBKeptPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* opponent);

// --- Passes --------------------------------------------------------------------
// The first kind of pass looks for any team-mate (the long pass), the second for a
// near one. A target-zone line is also written before a pass that fails.
QString PbpPassAToSlotPhrase(const CGame* game, const CPlayer* passer, const CPlayer* receiver);
QString PbpPassAToSlotShooterPhrase(const CGame* game, const CPlayer* passer, const CPlayer* receiver);
QString PbpPassAToGoalLinePhrase(const CGame* game, const CPlayer* passer, const CPlayer* receiver);
QString PbpPassAToCreasePhrase(const CGame* game, const CPlayer* passer, const CPlayer* receiver);
QString PbpPassAPhrase(const CGame* game, const CPlayer* passer, const CPlayer* receiver);
QString PbpPassAToPointPhrase(const CGame* game, const CPlayer* passer, const CPlayer* receiver);
QString PbpPassAMissedPhrase(const CGame* game, const CPlayer* passer, const CPlayer* receiver);
QString PbpPassABreakawayPhrase(const CGame* game, const CPlayer* passer, const CPlayer* receiver);
QString PbpPassBToSlotPhrase(const CGame* game, const CPlayer* passer, const CPlayer* receiver);
QString PbpPassBToSlotShooterPhrase(const CGame* game, const CPlayer* passer, const CPlayer* receiver);
QString PbpPassBToGoalLinePhrase(const CGame* game, const CPlayer* passer, const CPlayer* receiver);
QString PbpPassBToCreasePhrase(const CGame* game, const CPlayer* passer, const CPlayer* receiver);
QString PbpPassBPhrase(const CGame* game, const CPlayer* passer, const CPlayer* receiver);
QString PbpPassBToPointPhrase(const CGame* game, const CPlayer* passer, const CPlayer* receiver);
QString PbpPassBMissedPhrase(const CGame* game, const CPlayer* passer, const CPlayer* receiver);
QString PbpPassBBreakawayPhrase(const CGame* game, const CPlayer* passer, const CPlayer* receiver);

// --- Skating with the puck -----------------------------------------------------
QString PbpSkateIntoNeutralZonePhrase(const CGame* game, const CPlayer* carrier);
QString PbpSkateOverBlueLinePhrase(const CGame* game, const CPlayer* carrier);
QString PbpSkateToShotSpotPhrase(const CGame* game, const CPlayer* carrier);
QString PbpSkateToSlotPhrase(const CGame* game, const CPlayer* carrier);
QString PbpSkateToCreasePhrase(const CGame* game, const CPlayer* carrier);
QString PbpSkateToGoalLinePhrase(const CGame* game, const CPlayer* carrier);
QString PbpSkateAlongGoalLinePhrase(const CGame* game, const CPlayer* carrier);
QString PbpSkateForwardPhrase(const CGame* game, const CPlayer* carrier);
QString PbpSkateForwardDiagonalPhrase(const CGame* game, const CPlayer* carrier);
QString PbpSkateForwardLostPhrase(const CGame* game, const CPlayer* carrier);
QString PbpSkateForwardHeldPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* defender);
QString PbpSkateBackAcrossPhrase(const CGame* game, const CPlayer* carrier);
QString PbpSkateBackPhrase(const CGame* game, const CPlayer* carrier);
QString PbpSkateBackDiagonalPhrase(const CGame* game, const CPlayer* carrier);
QString PbpSkateBackLostPhrase(const CGame* game, const CPlayer* carrier);
QString PbpSkateBackHeldPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* defender);
QString PbpSkateAcrossPhrase(const CGame* game, const CPlayer* carrier);
QString PbpSkateAcrossLostPhrase(const CGame* game, const CPlayer* carrier);
QString PbpSkateAcrossHeldPhrase(const CGame* game, const CPlayer* carrier, const CPlayer* defender);

// --- Dump-ins and clears -------------------------------------------------------
QString PbpDumpInStoppedPhrase(const CGame* game, const CPlayer* dumper);
QString PbpDumpInShortPhrase(const CGame* game, const CPlayer* dumper);
QString PbpDumpInDeepPhrase(const CGame* game, const CPlayer* dumper);
QString PbpDumpInIcedPhrase(const CGame* game, const CPlayer* dumper);
// The clearing team and the other team come from the caller: the other team is the
// team of the opponent on the puck.
QString PbpClearStrongPhrase(const CGame* game, const CPlayer* clearer, const CTeam* team,
                             const CTeam* other);
QString PbpClearWeakPhrase(const CGame* game, const CPlayer* clearer, const CTeam* team, const CTeam* other);
QString PbpClearPhrase(const CGame* game, const CPlayer* clearer, const CTeam* team, const CTeam* other);
// The player is the clearing player, or the opponent who stopped a clear up the middle.
QString PbpClearStoppedPhrase(const CGame* game, const CPlayer* player, const CTeam* team,
                              const CTeam* other);
QString PbpClearOutPhrase(const CGame* game, const CPlayer* clearer, const CTeam* team, const CTeam* other);
QString PbpClearToNeutralZonePhrase(const CGame* game, const CPlayer* clearer, const CTeam* team,
                                    const CTeam* other);
QString PbpClearDeepPhrase(const CGame* game, const CPlayer* clearer, const CTeam* team, const CTeam* other);

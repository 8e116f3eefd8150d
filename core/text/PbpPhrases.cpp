/*
 * Turns a situation of a live game into a play-by-play phrase. Each builder fixes a text category
 * number and passes its arguments to one of the PbpRequest functions, which lays players and teams
 * out in the engine's five object slots. They all end in Ask, which puts the game in slot 1 and
 * copies the engine's answer. Teams come either from the caller or from the player's current team
 * id and the two team ids of the game. Nothing is stored here between calls; the text engine and
 * the database are the shared state it reads.
 */
#include "core/text/PbpPhrases.h"

#include "core/database/DATABASE.h"
#include "core/database/GameThreadWork.h"
#include "core/league/CGame.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/text/TextEngine.h"

#include <QCoreApplication>

namespace
{
using namespace TextKind;

// One request with the game in the first slot; the builder copies the engine's
// text at once, before another request can reuse it.
QString Ask(int category, const CGame* game, TextArg o2 = {}, int k2 = None, TextArg o3 = {}, int k3 = None,
            TextArg o4 = {}, int k4 = None, TextArg o5 = {}, int k5 = None)
{
    // This test comes before the thread test, so without an engine the error text is returned even
    // for a game that would otherwise get an empty phrase.
    if (!g_pTextEngine)
        return QStringLiteral("#Error: category not found");
    // The phrases are the game thread's: one of the day's games, played beside
    // others with nobody watching, tells its steps without them.
    if (KeepsGameThreadWork())
        return QString();
    // Each object travels with its kind, and a slot the caller leaves out goes in as an empty
    // argument of kind None. With the game fixed in slot 1, four slots remain, which the longest
    // patterns below fill completely.
    return QString(g_pTextEngine->GetText(category, game, Game, o2, k2, o3, k3, o4, k4, o5, k5, -1));
}

// The label is translated on its own, under the PbpPhrases context, and put in front of whatever
// the request returned, the engine's error text included.
QString WithFaceoffLabel(const QString& phrase)
{
    return QCoreApplication::translate("PbpPhrases", "Faceoff: ") + phrase;
}
} // namespace

namespace PbpRequest
{
// The team is looked up by id on every call, so the answer follows the player's present team and
// not the one he had when the game was set up.
const CTeam* TeamOf(const CPlayer* player)
{
    return player ? DATABASE::GetTeam(player->GetTeamId()) : nullptr;
}

// Picks the other side by comparing team ids. With home team 5 and away team 9, a player of team 5
// gives 9 and a player of team 9 gives 5. A null player, or one whose team is not found, gives the
// home team, 5; the request without players relies on that.
const CTeam* OpposingTeamOf(const CGame* game, const CPlayer* player)
{
    // Both team ids are read from the game below, so without a game there is no answer.
    if (!game)
        return nullptr;
    const CTeam* team = TeamOf(player);
    if (team && team->GetId() == game->GetHomeTeamId())
        return DATABASE::GetTeam(game->GetAwayTeamId());
    // Reached by everyone who is not on the home team: away players, players without a team, and
    // players whose current team is not in this game.
    return DATABASE::GetTeam(game->GetHomeTeamId());
}

// Only slot 1 is filled, so the category's texts can speak of nothing but the game.
QString G(int category, const CGame* game)
{
    return Ask(category, game);
}

// The player takes slot 2 and no team is sent along; use PT or PTO for a category whose texts also
// name a team.
QString P(int category, const CGame* game, const CPlayer* player)
{
    return Ask(category, game, player, Player);
}

// Slot 2 is the player, slot 3 his own team. The team slot holds null when he has none.
QString PT(int category, const CGame* game, const CPlayer* player)
{
    return Ask(category, game, player, Player, TeamOf(player), Team);
}

// Slots 2 to 4 are the player, his team and the other team of the game. The last comes from the
// game, so no opponent has to be known.
QString PTO(int category, const CGame* game, const CPlayer* player)
{
    return Ask(category, game, player, Player, TeamOf(player), Team, OpposingTeamOf(game, player), Team);
}

// Slots 2 and 3 are the two players in argument order, without teams. Swapping the arguments swaps
// their roles in the sentence.
QString PP(int category, const CGame* game, const CPlayer* p1, const CPlayer* p2)
{
    return Ask(category, game, p1, Player, p2, Player);
}

// Fills all five slots: both players, then the team of each in the same order. The second team
// depends on p2 alone, so with no goalie in the net both slot 3 and slot 5 are null.
QString PPT(int category, const CGame* game, const CPlayer* p1, const CPlayer* p2)
{
    return Ask(category, game, p1, Player, p2, Player, TeamOf(p1), Team, TeamOf(p2), Team);
}

// Like PPT but with the team of p1 only, leaving slot 5 empty. It serves the goalie change, where
// the goalie and his backup are named with a single team.
QString PPT1(int category, const CGame* game, const CPlayer* p1, const CPlayer* p2)
{
    return Ask(category, game, p1, Player, p2, Player, TeamOf(p1), Team);
}

// Differs from PPT in slot 5, which comes from the game and p1 instead of from p2. With home team
// 5, away team 9, p1 on team 5 and p2 null, slots 4 and 5 hold teams 5 and 9, where PPT would
// leave slot 5 null.
QString PPTO(int category, const CGame* game, const CPlayer* p1, const CPlayer* p2)
{
    return Ask(category, game, p1, Player, p2, Player, TeamOf(p1), Team, OpposingTeamOf(game, p1), Team);
}

// Only the players change places. For a shooter p1 and a goalie p2 the slots after the game are
// goalie, shooter, shooter's team, goalie's team, so the player in slot 2 belongs to the team in
// slot 5, not slot 4.
QString PPTSwapped(int category, const CGame* game, const CPlayer* p1, const CPlayer* p2)
{
    return Ask(category, game, p2, Player, p1, Player, TeamOf(p1), Team, TeamOf(p2), Team);
}

// The teams go into slots 2 and 3 as given; they are not checked against the game.
QString TT(int category, const CGame* game, const CTeam* t1, const CTeam* t2)
{
    return Ask(category, game, t1, Team, t2, Team);
}

// Has the slots of PTGiven, but slot 2 is marked Person instead of Player, so the engine is told
// to treat the goalie as another kind of object. Changing the kind can change what the texts are
// able to say about him.
QString RT(int category, const CGame* game, const CPlayer* goalie, const CTeam* team)
{
    return Ask(category, game, goalie, Person, team, Team);
}

// Same slots as PT, but the caller names the team, so the player's current team is not consulted.
QString PTGiven(int category, const CGame* game, const CPlayer* player, const CTeam* team)
{
    return Ask(category, game, player, Player, team, Team);
}

// Same slots as PTO, with both teams supplied by the caller. This lets the player belong to either
// side: t1 stays in slot 3 even when the player is on t2.
QString PTTGiven(int category, const CGame* game, const CPlayer* player, const CTeam* t1, const CTeam* t2)
{
    return Ask(category, game, player, Player, t1, Team, t2, Team);
}
} // namespace PbpRequest

using namespace PbpRequest;

// Each builder owns one category; the tables below pair them, with the request of
// the builder's slot pattern. The macros only spell out the signatures.
#define PBP_GAME(name, category, request)                                                                    \
    QString name(const CGame* game)                                                                          \
    {                                                                                                        \
        return request(category, game);                                                                      \
    }
// The request may be P, PT or PTO. They share one signature, so the compiler accepts any of them;
// the choice has to match the slots that the category's texts refer to.
#define PBP_ONE(name, category, request)                                                                     \
    QString name(const CGame* game, const CPlayer* p)                                                        \
    {                                                                                                        \
        return request(category, game, p);                                                                   \
    }
// Used with PP, PPT, PPT1 and PPTO, which again are interchangeable to the compiler. The argument
// order of the builder passes straight through, so p1 is the player in slot 2.
#define PBP_TWO(name, category, request)                                                                     \
    QString name(const CGame* game, const CPlayer* p1, const CPlayer* p2)                                    \
    {                                                                                                        \
        return request(category, game, p1, p2);                                                              \
    }
// The far zone lines of a blocked shot are about the puck alone: no player, and the
// opposing-team rule then names the home team last.
#define PBP_NOBODY(name, category)                                                                           \
    QString name(const CGame* game)                                                                          \
    {                                                                                                        \
        return PPTO(category, game, nullptr, nullptr);                                                       \
    }
// Takes no request parameter because all clears share PTTGiven: the player in slot 2, then the two
// teams in the order the caller gives them.
#define PBP_CLEAR(name, category)                                                                            \
    QString name(const CGame* game, const CPlayer* p, const CTeam* t1, const CTeam* t2)                      \
    {                                                                                                        \
        return PTTGiven(category, game, p, t1, t2);                                                          \
    }

// --- Game flow ---------------------------------------------------------------
PBP_GAME(PbpGameOpeningPhrase, 1, G)
PBP_GAME(PbpGameSettingPhrase, 448, G)
PBP_ONE(PbpStartingGoalieNotePhrase, 450, P)
PBP_TWO(PbpLoosePuckWonPhrase, 253, PPT)
PBP_TWO(PbpLoosePuckAfterBlockPhrase, 496, PPT)
PBP_TWO(PbpLoosePuckAfterSavePhrase, 502, PPT)
PBP_TWO(PbpLoosePuckAfterReboundPhrase, 497, PPT)
PBP_TWO(PbpLoosePuckAfterHitPhrase, 498, PPT)
PBP_TWO(PbpLoosePuckAfterPassPhrase, 499, PPT)
PBP_TWO(PbpLoosePuckAfterDumpInPhrase, 500, PPT)
PBP_TWO(PbpLoosePuckAfterClearPhrase, 501, PPT)

QString PbpMatchupPhrase(const CGame* game, const CTeam* home, const CTeam* away)
{
    // Home goes in slot 2 and away in slot 3. The caller has to keep that order, since both are
    // plain teams to the compiler.
    return TT(447, game, home, away);
}
QString PbpStartingGoaliePhrase(const CGame* game, const CPlayer* goalie, const CTeam* team)
{
    // Written out because no macro has a goalie and a team as arguments.
    return RT(449, game, goalie, team);
}
QString PbpShootoutAttemptPhrase(const CGame* game, const CPlayer* shooter, const CTeam* shooterTeam)
{
    // The shooter goes in as a Player here, unlike the starting goalie above, and his team is the
    // one the caller passes.
    return PTGiven(508, game, shooter, shooterTeam);
}
QString PbpFaceoffWonPhrase(const CGame* game, const CPlayer* winner, const CPlayer* loser)
{
    // Written out because the label is added to the finished phrase, which the macros cannot do.
    // The winner is in slot 2 and his team in slot 4.
    return WithFaceoffLabel(PPT(244, game, winner, loser));
}
QString PbpFaceoffRetakenPhrase(const CGame* game, const CPlayer* replaced, const CPlayer* other)
{
    // The replaced player takes the place the winner has in the phrase above; the other one
    // follows in slot 3.
    return WithFaceoffLabel(PPT(245, game, replaced, other));
}

// --- Stoppages and physical play -------------------------------------------
PBP_TWO(PbpGiveawayPhrase, 250, PPT)
PBP_TWO(PbpTakeawayPhrase, 251, PPT)
PBP_TWO(PbpHitPhrase, 252, PPT)
PBP_TWO(PbpHitAtGoalLinePhrase, 482, PPT)
PBP_TWO(PbpHitAlongBoardsPhrase, 480, PPT)
PBP_TWO(PbpHitInCornerPhrase, 481, PPT)
PBP_ONE(PbpOffsidePhrase, 254, PTO)
PBP_TWO(PbpFrozenPuckPhrase, 255, PPTO)
PBP_TWO(PbpPuckOverGlassPhrase, 503, PPTO)
PBP_ONE(PbpIcingPhrase, 432, PTO)
PBP_ONE(PbpPenaltyCallPhrase, 504, PTO)
PBP_TWO(PbpFightStartPhrase, 510, PP)
PBP_TWO(PbpFightWonPhrase, 511, PP)
PBP_TWO(PbpFightEvenPhrase, 516, PP)

// --- Shots, goals and saves ----------------------------------------------------
PBP_TWO(PbpShotFromCreasePhrase, 483, PPT)
PBP_TWO(PbpShotOffPassPhrase, 490, PPT)
PBP_TWO(PbpShotOffMovePhrase, 493, PPT)
PBP_TWO(PbpShotClass0SlotPhrase, 494, PPT)
PBP_TWO(PbpShotClass0Phrase, 485, PPT)
PBP_TWO(PbpShotClass1SlotPhrase, 486, PPT)
PBP_TWO(PbpShotClass1Phrase, 487, PPT)
PBP_TWO(PbpShotClass2SlotPhrase, 488, PPT)
PBP_TWO(PbpShotClass2Phrase, 489, PPT)
PBP_TWO(PbpShotClass3Phrase, 238, PPT)
PBP_TWO(PbpReboundShotPhrase, 505, PPT)
PBP_ONE(PbpDeflectionPhrase, 509, P)
PBP_TWO(PbpGoalOnGoaliePhrase, 241, PPT)
PBP_ONE(PbpEmptyNetGoalPhrase, 506, PT)
PBP_TWO(PbpBreakawayPhrase, 465, PP)
PBP_TWO(PbpBreakawayAltPhrase, 464, PP)
PBP_TWO(PbpGoalAltPhrase, 466, PP)
PBP_TWO(PbpGoalPhrase, 468, PP)
PBP_TWO(PbpShotFollowUpAltPhrase, 467, PP)
PBP_TWO(PbpShotFollowUpPhrase, 469, PP)
PBP_ONE(PbpGoaliePressurePhrase, 451, PT)
PBP_TWO(PbpGoalieReplacedPhrase, 453, PPT1)
PBP_ONE(PbpGoalieStaysPhrase, 452, PT)
PBP_TWO(PbpSavePhrase, 422, PPT)
PBP_TWO(PbpSaveFreezePhrase, 423, PPT)
PBP_TWO(PbpSaveFreezeAltPhrase, 424, PPT)
PBP_TWO(PbpReboundToShooterSidePhrase, 427, PPT)
PBP_TWO(PbpReboundLoosePhrase, 428, PPT)

QString PbpReboundToDefencePhrase(const CGame* game, const CPlayer* shooter, const CPlayer* goalie)
{
    // Keeps the shooter-then-goalie arguments of its neighbours while the phrase gets the goalie
    // in slot 2. Passing the goalie first to plain PPT would not be the same: it would also put
    // his team in slot 4, ahead of the shooter's.
    return PPTSwapped(426, game, shooter, goalie);
}

// --- Where a missed shot ends up -------------------------------------------------
PBP_TWO(PbpShotOnGoalPhrase, 242, PPT)
PBP_TWO(PbpShotOnGoalRarePhrase, 507, PPT)
PBP_TWO(PbpOnGoalRow8SidePhrase, 386, PPT)
PBP_TWO(PbpOnGoalRow8CentrePhrase, 390, PPT)
PBP_TWO(PbpOnGoalCreaseLostPhrase, 387, PPT)
PBP_TWO(PbpOnGoalCreaseKeptPhrase, 388, PPT)
PBP_TWO(PbpOnGoalCreaseLoosePhrase, 389, PPT)
PBP_TWO(PbpOnGoalRow6SidePhrase, 400, PPT)
PBP_TWO(PbpOnGoalRow7SidePhrase, 399, PPT)
PBP_TWO(PbpOnGoalRow6CentrePhrase, 398, PPT)
PBP_TWO(PbpOnGoalRow7CentrePhrase, 397, PPT)
PBP_TWO(PbpOnGoalSlotSidePhrase, 392, PPT)
PBP_TWO(PbpOnGoalSlotLostPhrase, 393, PPT)
PBP_TWO(PbpOnGoalSlotKeptPhrase, 394, PPT)
PBP_TWO(PbpOnGoalSlotLoosePhrase, 395, PPT)
PBP_TWO(PbpOnGoalSideARow1Phrase, 421, PPT)
PBP_TWO(PbpOnGoalSideARow2Phrase, 420, PPT)
PBP_TWO(PbpOnGoalSideARow3Phrase, 419, PPT)
PBP_TWO(PbpOnGoalSideARow4Phrase, 418, PPT)
PBP_TWO(PbpOnGoalSideARow5Phrase, 415, PPT)
PBP_TWO(PbpOnGoalSideALostPhrase, 416, PPT)
PBP_TWO(PbpOnGoalSideAKeptPhrase, 417, PPT)
PBP_TWO(PbpOnGoalCentreRow1Phrase, 414, PPT)
PBP_TWO(PbpOnGoalCentreRow2Phrase, 413, PPT)
PBP_TWO(PbpOnGoalCentreRow3Phrase, 412, PPT)
PBP_TWO(PbpOnGoalCentreRow4Phrase, 411, PPT)
PBP_TWO(PbpOnGoalCentreRow5Phrase, 408, PPT)
PBP_TWO(PbpOnGoalCentreLostPhrase, 409, PPT)
PBP_TWO(PbpOnGoalCentreKeptPhrase, 410, PPT)
PBP_TWO(PbpOnGoalSideBRow1Phrase, 407, PPT)
PBP_TWO(PbpOnGoalSideBRow2Phrase, 406, PPT)
PBP_TWO(PbpOnGoalSideBRow3Phrase, 405, PPT)
PBP_TWO(PbpOnGoalSideBRow4Phrase, 404, PPT)
PBP_TWO(PbpOnGoalSideBRow5Phrase, 401, PPT)
PBP_TWO(PbpOnGoalSideBLostPhrase, 402, PPT)
PBP_TWO(PbpOnGoalSideBKeptPhrase, 403, PPT)

// --- Where a blocked shot ends up ------------------------------------------------
PBP_TWO(PbpBlockedShotPhrase, 243, PPTO)
PBP_TWO(PbpBlockedShotStoppagePhrase, 349, PPTO)
PBP_TWO(PbpBlockedRow8SidePhrase, 352, PPTO)
PBP_TWO(PbpBlockedRow8CentrePhrase, 351, PPTO)
PBP_TWO(PbpBlockedRow8SideBPhrase, 350, PPTO)
PBP_TWO(PbpBlockedCreaseLostPhrase, 353, PPT)
PBP_TWO(PbpBlockedCreaseKeptPhrase, 354, PPT)
PBP_TWO(PbpBlockedCreaseLoosePhrase, 355, PPTO)
PBP_TWO(PbpBlockedRow6SidePhrase, 364, PPTO)
PBP_TWO(PbpBlockedRow7SidePhrase, 363, PPTO)
PBP_TWO(PbpBlockedRow6CentrePhrase, 362, PPTO)
PBP_TWO(PbpBlockedRow7CentrePhrase, 361, PPTO)
PBP_TWO(PbpBlockedRow6SideBPhrase, 360, PPTO)
PBP_TWO(PbpBlockedRow7SideBPhrase, 356, PPTO)
PBP_TWO(PbpBlockedSlotLostPhrase, 357, PPT)
PBP_TWO(PbpBlockedSlotKeptPhrase, 358, PPT)
PBP_TWO(PbpBlockedSlotLoosePhrase, 359, PPTO)
PBP_NOBODY(PbpBlockedSideARow1Phrase, 385)
PBP_NOBODY(PbpBlockedSideARow2Phrase, 384)
PBP_NOBODY(PbpBlockedSideARow3Phrase, 383)
PBP_NOBODY(PbpBlockedSideARow4Phrase, 382)
PBP_NOBODY(PbpBlockedSideARow5Phrase, 379)
PBP_TWO(PbpBlockedSideALostPhrase, 380, PPT)
PBP_TWO(PbpBlockedSideAKeptPhrase, 381, PPT)
PBP_NOBODY(PbpBlockedCentreRow1Phrase, 378)
PBP_NOBODY(PbpBlockedCentreRow2Phrase, 377)
PBP_NOBODY(PbpBlockedCentreRow3Phrase, 376)
PBP_NOBODY(PbpBlockedCentreRow4Phrase, 375)
PBP_NOBODY(PbpBlockedCentreRow5Phrase, 372)
PBP_TWO(PbpBlockedCentreLostPhrase, 373, PPT)
PBP_TWO(PbpBlockedCentreKeptPhrase, 374, PPT)
PBP_NOBODY(PbpBlockedSideBRow1Phrase, 371)
PBP_NOBODY(PbpBlockedSideBRow2Phrase, 370)
PBP_NOBODY(PbpBlockedSideBRow3Phrase, 369)
PBP_NOBODY(PbpBlockedSideBRow4Phrase, 368)
PBP_NOBODY(PbpBlockedSideBRow5Phrase, 365)
PBP_TWO(PbpBlockedSideBLostPhrase, 366, PPT)
PBP_TWO(PbpBlockedSideBKeptPhrase, 367, PPT)

// --- Passes --------------------------------------------------------------------
PBP_TWO(PbpPassAToSlotPhrase, 458, PP)
PBP_TWO(PbpPassAToSlotShooterPhrase, 463, PP)
PBP_TWO(PbpPassAToGoalLinePhrase, 462, PP)
PBP_TWO(PbpPassAToCreasePhrase, 460, PP)
PBP_TWO(PbpPassAPhrase, 344, PP)
PBP_TWO(PbpPassAToPointPhrase, 461, PP)
PBP_TWO(PbpPassAMissedPhrase, 347, PPTO)
PBP_TWO(PbpPassABreakawayPhrase, 346, PPTO)
PBP_TWO(PbpPassBToSlotPhrase, 454, PP)
PBP_TWO(PbpPassBToSlotShooterPhrase, 459, PP)
PBP_TWO(PbpPassBToGoalLinePhrase, 456, PP)
PBP_TWO(PbpPassBToCreasePhrase, 457, PP)
PBP_TWO(PbpPassBPhrase, 340, PP)
PBP_TWO(PbpPassBToPointPhrase, 455, PP)
PBP_TWO(PbpPassBMissedPhrase, 343, PPTO)
PBP_TWO(PbpPassBBreakawayPhrase, 342, PPTO)

// --- Skating with the puck -----------------------------------------------------
PBP_ONE(PbpSkateIntoNeutralZonePhrase, 471, PTO)
PBP_ONE(PbpSkateOverBlueLinePhrase, 470, PTO)
PBP_ONE(PbpSkateToShotSpotPhrase, 478, PTO)
PBP_ONE(PbpSkateToSlotPhrase, 479, PTO)
PBP_ONE(PbpSkateToCreasePhrase, 477, PTO)
PBP_ONE(PbpSkateToGoalLinePhrase, 472, PTO)
PBP_ONE(PbpSkateAlongGoalLinePhrase, 335, PTO)
PBP_ONE(PbpSkateForwardPhrase, 323, PTO)
PBP_ONE(PbpSkateForwardDiagonalPhrase, 336, PTO)
PBP_ONE(PbpSkateForwardLostPhrase, 324, PTO)
PBP_TWO(PbpSkateForwardHeldPhrase, 325, PPTO)
PBP_ONE(PbpSkateBackAcrossPhrase, 337, PTO)
PBP_ONE(PbpSkateBackPhrase, 334, PTO)
PBP_ONE(PbpSkateBackDiagonalPhrase, 338, PTO)
PBP_ONE(PbpSkateBackLostPhrase, 332, PTO)
PBP_TWO(PbpSkateBackHeldPhrase, 333, PPTO)
PBP_ONE(PbpSkateAcrossPhrase, 330, PTO)
PBP_ONE(PbpSkateAcrossLostPhrase, 328, PTO)
PBP_TWO(PbpSkateAcrossHeldPhrase, 329, PPTO)

// --- Dump-ins and clears -------------------------------------------------------
PBP_ONE(PbpDumpInStoppedPhrase, 434, PTO)
PBP_ONE(PbpDumpInShortPhrase, 435, PTO)
PBP_ONE(PbpDumpInDeepPhrase, 436, PTO)
PBP_ONE(PbpDumpInIcedPhrase, 437, PTO)
PBP_CLEAR(PbpClearStrongPhrase, 438)
PBP_CLEAR(PbpClearWeakPhrase, 440)
PBP_CLEAR(PbpClearPhrase, 439)
PBP_CLEAR(PbpClearStoppedPhrase, 441)
PBP_CLEAR(PbpClearOutPhrase, 442)
PBP_CLEAR(PbpClearToNeutralZonePhrase, 443)
PBP_CLEAR(PbpClearDeepPhrase, 444)

#undef PBP_GAME
#undef PBP_ONE
#undef PBP_TWO
#undef PBP_NOBODY
#undef PBP_CLEAR

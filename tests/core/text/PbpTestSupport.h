#pragma once

#include "core/league/CGame.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/text/PbpPhrases.h"
#include "core/text/TextTestSupport.h"

#include <functional>
#include <string>
#include <vector>

// The objects a test hands to a builder; each builder takes the ones its pattern needs,
// in this order (players first, then teams).
struct PbpArgs
{
    const CGame* game = nullptr;
    const CPlayer* p1 = nullptr;
    const CPlayer* p2 = nullptr;
    const CTeam* t1 = nullptr;
    const CTeam* t2 = nullptr;
};

// One play-by-play builder: its category, the slot pattern it promises and a call.
// Patterns: G, P, PT, PTO, PP, PPT, PPT1, PPTO, PPT-swapped, TT, RT, PT*, PTT*, and
// "nobody" for the zone lines that take no player (slots of PPTO without players).
struct PbpBuilderRow
{
    std::string name;
    int category = 0;
    std::string pattern;
    std::function<QString(const PbpArgs&)> call;
};

namespace PbpBuilderTable
{
using GameOnly = QString (*)(const CGame*);
using OnePlayer = QString (*)(const CGame*, const CPlayer*);
using TwoPlayers = QString (*)(const CGame*, const CPlayer*, const CPlayer*);
using TwoTeams = QString (*)(const CGame*, const CTeam*, const CTeam*);
using PlayerAndTeam = QString (*)(const CGame*, const CPlayer*, const CTeam*);
using PlayerAndTwoTeams = QString (*)(const CGame*, const CPlayer*, const CTeam*, const CTeam*);

inline PbpBuilderRow Row(const char* name, int category, const char* pattern, GameOnly f)
{
    return {name, category, pattern, [f](const PbpArgs& a) { return f(a.game); }};
}
inline PbpBuilderRow Row(const char* name, int category, const char* pattern, OnePlayer f)
{
    return {name, category, pattern, [f](const PbpArgs& a) { return f(a.game, a.p1); }};
}
inline PbpBuilderRow Row(const char* name, int category, const char* pattern, TwoPlayers f)
{
    return {name, category, pattern, [f](const PbpArgs& a) { return f(a.game, a.p1, a.p2); }};
}
inline PbpBuilderRow Row(const char* name, int category, const char* pattern, TwoTeams f)
{
    return {name, category, pattern, [f](const PbpArgs& a) { return f(a.game, a.t1, a.t2); }};
}
inline PbpBuilderRow Row(const char* name, int category, const char* pattern, PlayerAndTeam f)
{
    return {name, category, pattern, [f](const PbpArgs& a) { return f(a.game, a.p1, a.t1); }};
}
inline PbpBuilderRow Row(const char* name, int category, const char* pattern, PlayerAndTwoTeams f)
{
    return {name, category, pattern, [f](const PbpArgs& a) { return f(a.game, a.p1, a.t1, a.t2); }};
}
} // namespace PbpBuilderTable

#define PBP_ROW(builder, category, pattern) PbpBuilderTable::Row(#builder, category, pattern, builder)

// Every play-by-play builder of the game.
inline const std::vector<PbpBuilderRow>& PbpBuilders()
{
    static const std::vector<PbpBuilderRow> rows = {
        // Game flow
        PBP_ROW(PbpGameOpeningPhrase, 1, "G"),
        PBP_ROW(PbpMatchupPhrase, 447, "TT"),
        PBP_ROW(PbpGameSettingPhrase, 448, "G"),
        PBP_ROW(PbpStartingGoaliePhrase, 449, "RT"),
        PBP_ROW(PbpStartingGoalieNotePhrase, 450, "P"),
        PBP_ROW(PbpShootoutAttemptPhrase, 508, "PT*"),
        PBP_ROW(PbpFaceoffWonPhrase, 244, "PPT"),
        PBP_ROW(PbpFaceoffRetakenPhrase, 245, "PPT"),
        PBP_ROW(PbpLoosePuckWonPhrase, 253, "PPT"),
        PBP_ROW(PbpLoosePuckAfterBlockPhrase, 496, "PPT"),
        PBP_ROW(PbpLoosePuckAfterSavePhrase, 502, "PPT"),
        PBP_ROW(PbpLoosePuckAfterReboundPhrase, 497, "PPT"),
        PBP_ROW(PbpLoosePuckAfterHitPhrase, 498, "PPT"),
        PBP_ROW(PbpLoosePuckAfterPassPhrase, 499, "PPT"),
        PBP_ROW(PbpLoosePuckAfterDumpInPhrase, 500, "PPT"),
        PBP_ROW(PbpLoosePuckAfterClearPhrase, 501, "PPT"),
        // Stoppages and physical play
        PBP_ROW(PbpGiveawayPhrase, 250, "PPT"),
        PBP_ROW(PbpTakeawayPhrase, 251, "PPT"),
        PBP_ROW(PbpHitPhrase, 252, "PPT"),
        PBP_ROW(PbpHitAtGoalLinePhrase, 482, "PPT"),
        PBP_ROW(PbpHitAlongBoardsPhrase, 480, "PPT"),
        PBP_ROW(PbpHitInCornerPhrase, 481, "PPT"),
        PBP_ROW(PbpOffsidePhrase, 254, "PTO"),
        PBP_ROW(PbpFrozenPuckPhrase, 255, "PPTO"),
        PBP_ROW(PbpPuckOverGlassPhrase, 503, "PPTO"),
        PBP_ROW(PbpIcingPhrase, 432, "PTO"),
        PBP_ROW(PbpPenaltyCallPhrase, 504, "PTO"),
        PBP_ROW(PbpFightStartPhrase, 510, "PP"),
        PBP_ROW(PbpFightWonPhrase, 511, "PP"),
        PBP_ROW(PbpFightEvenPhrase, 516, "PP"),
        // Shots, goals and saves
        PBP_ROW(PbpShotFromCreasePhrase, 483, "PPT"),
        PBP_ROW(PbpShotOffPassPhrase, 490, "PPT"),
        PBP_ROW(PbpShotOffMovePhrase, 493, "PPT"),
        PBP_ROW(PbpShotClass0SlotPhrase, 494, "PPT"),
        PBP_ROW(PbpShotClass0Phrase, 485, "PPT"),
        PBP_ROW(PbpShotClass1SlotPhrase, 486, "PPT"),
        PBP_ROW(PbpShotClass1Phrase, 487, "PPT"),
        PBP_ROW(PbpShotClass2SlotPhrase, 488, "PPT"),
        PBP_ROW(PbpShotClass2Phrase, 489, "PPT"),
        PBP_ROW(PbpShotClass3Phrase, 238, "PPT"),
        PBP_ROW(PbpReboundShotPhrase, 505, "PPT"),
        PBP_ROW(PbpDeflectionPhrase, 509, "P"),
        PBP_ROW(PbpGoalOnGoaliePhrase, 241, "PPT"),
        PBP_ROW(PbpEmptyNetGoalPhrase, 506, "PT"),
        PBP_ROW(PbpGoalPhrase, 468, "PP"),
        PBP_ROW(PbpGoalAltPhrase, 466, "PP"),
        PBP_ROW(PbpGoaliePressurePhrase, 451, "PT"),
        PBP_ROW(PbpGoalieReplacedPhrase, 453, "PPT1"),
        PBP_ROW(PbpGoalieStaysPhrase, 452, "PT"),
        PBP_ROW(PbpBreakawayPhrase, 465, "PP"),
        PBP_ROW(PbpBreakawayAltPhrase, 464, "PP"),
        PBP_ROW(PbpShotFollowUpPhrase, 469, "PP"),
        PBP_ROW(PbpShotFollowUpAltPhrase, 467, "PP"),
        PBP_ROW(PbpSavePhrase, 422, "PPT"),
        PBP_ROW(PbpSaveFreezePhrase, 423, "PPT"),
        PBP_ROW(PbpSaveFreezeAltPhrase, 424, "PPT"),
        PBP_ROW(PbpReboundToDefencePhrase, 426, "PPT-swapped"),
        PBP_ROW(PbpReboundToShooterSidePhrase, 427, "PPT"),
        PBP_ROW(PbpReboundLoosePhrase, 428, "PPT"),
        // A shot that misses the net
        PBP_ROW(PbpShotOnGoalPhrase, 242, "PPT"),
        PBP_ROW(PbpShotOnGoalRarePhrase, 507, "PPT"),
        PBP_ROW(PbpOnGoalRow8SidePhrase, 386, "PPT"),
        PBP_ROW(PbpOnGoalRow8CentrePhrase, 390, "PPT"),
        PBP_ROW(PbpOnGoalCreaseLostPhrase, 387, "PPT"),
        PBP_ROW(PbpOnGoalCreaseKeptPhrase, 388, "PPT"),
        PBP_ROW(PbpOnGoalCreaseLoosePhrase, 389, "PPT"),
        PBP_ROW(PbpOnGoalRow6SidePhrase, 400, "PPT"),
        PBP_ROW(PbpOnGoalRow7SidePhrase, 399, "PPT"),
        PBP_ROW(PbpOnGoalRow6CentrePhrase, 398, "PPT"),
        PBP_ROW(PbpOnGoalRow7CentrePhrase, 397, "PPT"),
        PBP_ROW(PbpOnGoalSlotSidePhrase, 392, "PPT"),
        PBP_ROW(PbpOnGoalSlotLostPhrase, 393, "PPT"),
        PBP_ROW(PbpOnGoalSlotKeptPhrase, 394, "PPT"),
        PBP_ROW(PbpOnGoalSlotLoosePhrase, 395, "PPT"),
        PBP_ROW(PbpOnGoalSideARow1Phrase, 421, "PPT"),
        PBP_ROW(PbpOnGoalSideARow2Phrase, 420, "PPT"),
        PBP_ROW(PbpOnGoalSideARow3Phrase, 419, "PPT"),
        PBP_ROW(PbpOnGoalSideARow4Phrase, 418, "PPT"),
        PBP_ROW(PbpOnGoalSideARow5Phrase, 415, "PPT"),
        PBP_ROW(PbpOnGoalSideALostPhrase, 416, "PPT"),
        PBP_ROW(PbpOnGoalSideAKeptPhrase, 417, "PPT"),
        PBP_ROW(PbpOnGoalCentreRow1Phrase, 414, "PPT"),
        PBP_ROW(PbpOnGoalCentreRow2Phrase, 413, "PPT"),
        PBP_ROW(PbpOnGoalCentreRow3Phrase, 412, "PPT"),
        PBP_ROW(PbpOnGoalCentreRow4Phrase, 411, "PPT"),
        PBP_ROW(PbpOnGoalCentreRow5Phrase, 408, "PPT"),
        PBP_ROW(PbpOnGoalCentreLostPhrase, 409, "PPT"),
        PBP_ROW(PbpOnGoalCentreKeptPhrase, 410, "PPT"),
        PBP_ROW(PbpOnGoalSideBRow1Phrase, 407, "PPT"),
        PBP_ROW(PbpOnGoalSideBRow2Phrase, 406, "PPT"),
        PBP_ROW(PbpOnGoalSideBRow3Phrase, 405, "PPT"),
        PBP_ROW(PbpOnGoalSideBRow4Phrase, 404, "PPT"),
        PBP_ROW(PbpOnGoalSideBRow5Phrase, 401, "PPT"),
        PBP_ROW(PbpOnGoalSideBLostPhrase, 402, "PPT"),
        PBP_ROW(PbpOnGoalSideBKeptPhrase, 403, "PPT"),
        // A blocked shot
        PBP_ROW(PbpBlockedShotPhrase, 243, "PPTO"),
        PBP_ROW(PbpBlockedShotStoppagePhrase, 349, "PPTO"),
        PBP_ROW(PbpBlockedRow8SidePhrase, 352, "PPTO"),
        PBP_ROW(PbpBlockedRow8CentrePhrase, 351, "PPTO"),
        PBP_ROW(PbpBlockedRow8SideBPhrase, 350, "PPTO"),
        PBP_ROW(PbpBlockedCreaseLostPhrase, 353, "PPT"),
        PBP_ROW(PbpBlockedCreaseKeptPhrase, 354, "PPT"),
        PBP_ROW(PbpBlockedCreaseLoosePhrase, 355, "PPTO"),
        PBP_ROW(PbpBlockedRow6SidePhrase, 364, "PPTO"),
        PBP_ROW(PbpBlockedRow7SidePhrase, 363, "PPTO"),
        PBP_ROW(PbpBlockedRow6CentrePhrase, 362, "PPTO"),
        PBP_ROW(PbpBlockedRow7CentrePhrase, 361, "PPTO"),
        PBP_ROW(PbpBlockedRow6SideBPhrase, 360, "PPTO"),
        PBP_ROW(PbpBlockedRow7SideBPhrase, 356, "PPTO"),
        PBP_ROW(PbpBlockedSlotLostPhrase, 357, "PPT"),
        PBP_ROW(PbpBlockedSlotKeptPhrase, 358, "PPT"),
        PBP_ROW(PbpBlockedSlotLoosePhrase, 359, "PPTO"),
        PBP_ROW(PbpBlockedSideARow1Phrase, 385, "nobody"),
        PBP_ROW(PbpBlockedSideARow2Phrase, 384, "nobody"),
        PBP_ROW(PbpBlockedSideARow3Phrase, 383, "nobody"),
        PBP_ROW(PbpBlockedSideARow4Phrase, 382, "nobody"),
        PBP_ROW(PbpBlockedSideARow5Phrase, 379, "nobody"),
        PBP_ROW(PbpBlockedSideALostPhrase, 380, "PPT"),
        PBP_ROW(PbpBlockedSideAKeptPhrase, 381, "PPT"),
        PBP_ROW(PbpBlockedCentreRow1Phrase, 378, "nobody"),
        PBP_ROW(PbpBlockedCentreRow2Phrase, 377, "nobody"),
        PBP_ROW(PbpBlockedCentreRow3Phrase, 376, "nobody"),
        PBP_ROW(PbpBlockedCentreRow4Phrase, 375, "nobody"),
        PBP_ROW(PbpBlockedCentreRow5Phrase, 372, "nobody"),
        PBP_ROW(PbpBlockedCentreLostPhrase, 373, "PPT"),
        PBP_ROW(PbpBlockedCentreKeptPhrase, 374, "PPT"),
        PBP_ROW(PbpBlockedSideBRow1Phrase, 371, "nobody"),
        PBP_ROW(PbpBlockedSideBRow2Phrase, 370, "nobody"),
        PBP_ROW(PbpBlockedSideBRow3Phrase, 369, "nobody"),
        PBP_ROW(PbpBlockedSideBRow4Phrase, 368, "nobody"),
        PBP_ROW(PbpBlockedSideBRow5Phrase, 365, "nobody"),
        PBP_ROW(PbpBlockedSideBLostPhrase, 366, "PPT"),
        PBP_ROW(PbpBlockedSideBKeptPhrase, 367, "PPT"),
        // Passes
        PBP_ROW(PbpPassAToSlotPhrase, 458, "PP"),
        PBP_ROW(PbpPassAToSlotShooterPhrase, 463, "PP"),
        PBP_ROW(PbpPassAToGoalLinePhrase, 462, "PP"),
        PBP_ROW(PbpPassAToCreasePhrase, 460, "PP"),
        PBP_ROW(PbpPassAPhrase, 344, "PP"),
        PBP_ROW(PbpPassAToPointPhrase, 461, "PP"),
        PBP_ROW(PbpPassAMissedPhrase, 347, "PPTO"),
        PBP_ROW(PbpPassABreakawayPhrase, 346, "PPTO"),
        PBP_ROW(PbpPassBToSlotPhrase, 454, "PP"),
        PBP_ROW(PbpPassBToSlotShooterPhrase, 459, "PP"),
        PBP_ROW(PbpPassBToGoalLinePhrase, 456, "PP"),
        PBP_ROW(PbpPassBToCreasePhrase, 457, "PP"),
        PBP_ROW(PbpPassBPhrase, 340, "PP"),
        PBP_ROW(PbpPassBToPointPhrase, 455, "PP"),
        PBP_ROW(PbpPassBMissedPhrase, 343, "PPTO"),
        PBP_ROW(PbpPassBBreakawayPhrase, 342, "PPTO"),
        // Skating with the puck
        PBP_ROW(PbpSkateIntoNeutralZonePhrase, 471, "PTO"),
        PBP_ROW(PbpSkateOverBlueLinePhrase, 470, "PTO"),
        PBP_ROW(PbpSkateToShotSpotPhrase, 478, "PTO"),
        PBP_ROW(PbpSkateToSlotPhrase, 479, "PTO"),
        PBP_ROW(PbpSkateToCreasePhrase, 477, "PTO"),
        PBP_ROW(PbpSkateToGoalLinePhrase, 472, "PTO"),
        PBP_ROW(PbpSkateAlongGoalLinePhrase, 335, "PTO"),
        PBP_ROW(PbpSkateForwardPhrase, 323, "PTO"),
        PBP_ROW(PbpSkateForwardDiagonalPhrase, 336, "PTO"),
        PBP_ROW(PbpSkateForwardLostPhrase, 324, "PTO"),
        PBP_ROW(PbpSkateForwardHeldPhrase, 325, "PPTO"),
        PBP_ROW(PbpSkateBackAcrossPhrase, 337, "PTO"),
        PBP_ROW(PbpSkateBackPhrase, 334, "PTO"),
        PBP_ROW(PbpSkateBackDiagonalPhrase, 338, "PTO"),
        PBP_ROW(PbpSkateBackLostPhrase, 332, "PTO"),
        PBP_ROW(PbpSkateBackHeldPhrase, 333, "PPTO"),
        PBP_ROW(PbpSkateAcrossPhrase, 330, "PTO"),
        PBP_ROW(PbpSkateAcrossLostPhrase, 328, "PTO"),
        PBP_ROW(PbpSkateAcrossHeldPhrase, 329, "PPTO"),
        // Dump-ins and clears
        PBP_ROW(PbpDumpInStoppedPhrase, 434, "PTO"),
        PBP_ROW(PbpDumpInShortPhrase, 435, "PTO"),
        PBP_ROW(PbpDumpInDeepPhrase, 436, "PTO"),
        PBP_ROW(PbpDumpInIcedPhrase, 437, "PTO"),
        PBP_ROW(PbpClearStrongPhrase, 438, "PTT*"),
        PBP_ROW(PbpClearWeakPhrase, 440, "PTT*"),
        PBP_ROW(PbpClearPhrase, 439, "PTT*"),
        PBP_ROW(PbpClearStoppedPhrase, 441, "PTT*"),
        PBP_ROW(PbpClearOutPhrase, 442, "PTT*"),
        PBP_ROW(PbpClearToNeutralZonePhrase, 443, "PTT*"),
        PBP_ROW(PbpClearDeepPhrase, 444, "PTT*"),
    };
    return rows;
}

#undef PBP_ROW

// A game between the home Ravens (Holm) and the away Wolves (Aho), with the fixture's
// engine standing in as the game's text engine.
class PbpGameTest : public TextEngineTest
{
protected:
    void SetUp() override
    {
        TextEngineTest::SetUp();
        m_pSaved = g_pTextEngine;
        g_pTextEngine = &m_Engine;
        m_pHome = AddTeam(QStringLiteral("Ravens"));
        m_pAway = AddTeam(QStringLiteral("Wolves"));
        m_Game.m_iHomeTeam = m_pHome->m_iId;
        m_Game.m_iAwayTeam = m_pAway->m_iId;
        m_pHomePlayer = AddPlayer(QStringLiteral("Holm"), m_pHome->m_iId);
        m_pAwayPlayer = AddPlayer(QStringLiteral("Aho"), m_pAway->m_iId);
    }
    void TearDown() override
    {
        g_pTextEngine = m_pSaved;
        TextEngineTest::TearDown();
    }
    CTeam* AddTeam(const QString& name)
    {
        CTeam* team = m_World.AddTeam();
        team->m_sName = name;
        return team;
    }
    CPlayer* AddPlayer(const QString& last, int team)
    {
        CPlayer* player = m_World.AddPlayer();
        Name(player, QStringLiteral("Jon"), last);
        player->m_iTeamId = team;
        return player;
    }

    CGame m_Game;
    CTeam* m_pHome = nullptr;
    CTeam* m_pAway = nullptr;
    CPlayer* m_pHomePlayer = nullptr;
    CPlayer* m_pAwayPlayer = nullptr;

private:
    TextEngine* m_pSaved = nullptr;
};

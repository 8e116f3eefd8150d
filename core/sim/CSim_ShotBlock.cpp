/*
 * Plays out a shot stopped by a skater and returns the commentary for it. It credits the block,
 * then one roll picks a whistle, a three-way contest near the net or a race up the ice. Each
 * contest keeps the same order: choose a zone, gather the players around it, turn their ratings
 * into chances, roll, and let ApplyPuckContestOutcome hand over the puck. The state shared with
 * those helpers is m_Play, whose zone, carrier, passers and seconds change on the way.
 */
#include "core/database/CRandom.h"
#include "core/database/Log.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/PuckContestMixes.h"
#include "core/sim/RinkZones.h"
#include "core/text/PbpPhrases.h"

// A blocked shot: the puck goes out of play, stays deep, drops in front of the
// net or bounces up the ice, and the players around it fight for it.

namespace CSimShotBlockLocal
{
using namespace PuckContestMixes;

// Adding 1 before truncating turns 0.0 into 1 and 99.9 into 100, so a test "roll <= n" passes n
// times in 100.
int BlockRoll()
{
    return static_cast<int>(g_Random.NextRealUpTo(100) + 1);
}

// Rows 5 to 1 up the ice (index 0 is row 5).
struct BlockRaceRow
{
    int seconds;
    // Percent chance that the shooting side wins the race before ratings count; RunRace later
    // holds the result within 50 to 99.
    int base;
    double accelerationWeight;
};
constexpr BlockRaceRow kBlockRaceRows[] = {
    {1, 75, 1.0}, {1, 80, 0.75}, {2, 85, 0.5}, {2, 90, 0.25}, {3, 95, 0.25}};

using ZonePhrase = QString (*)(const CGame*);
struct BlockRaceColumn
{
    // Uses the same index as kBlockRaceRows, so both tables must keep their row order.
    ZonePhrase rows[5]; // rows 5, 4, 3, 2, 1
    CSim::PuckContestLines outcome;
};
// Indexed by the column rolled in ResolveBlockedShot: 0 across, 1 middle, 2 same side. The third
// outcome phrase is null because RunRace never returns Loose.
const BlockRaceColumn kBlockRaceColumns[] = {
    {{PbpBlockedSideBRow5Phrase, PbpBlockedSideBRow4Phrase, PbpBlockedSideBRow3Phrase,
      PbpBlockedSideBRow2Phrase, PbpBlockedSideBRow1Phrase},
     {PbpBlockedSideBLostPhrase, PbpBlockedSideBKeptPhrase, nullptr}},
    {{PbpBlockedCentreRow5Phrase, PbpBlockedCentreRow4Phrase, PbpBlockedCentreRow3Phrase,
      PbpBlockedCentreRow2Phrase, PbpBlockedCentreRow1Phrase},
     {PbpBlockedCentreLostPhrase, PbpBlockedCentreKeptPhrase, nullptr}},
    {{PbpBlockedSideARow5Phrase, PbpBlockedSideARow4Phrase, PbpBlockedSideARow3Phrase,
      PbpBlockedSideARow2Phrase, PbpBlockedSideARow1Phrase},
     {PbpBlockedSideALostPhrase, PbpBlockedSideAKeptPhrase, nullptr}},
};
} // namespace CSimShotBlockLocal

using namespace CSimShotBlockLocal;

// s is the shooting side, 0 or 1. Parts of the returned text are joined by '#', and with
// commentary off it stays empty while the play still runs.
QString CSim::ResolveBlockedShot(int s)
{
    CGameInPlay& g = m_Play;
    const int o = 1 - s;
    if (!g.defender)
        LogLine(QStringLiteral("GAME - action_player_block missing"));
    else if (g.game)
    {
        // eventState is a shared scratch record: cleared before use so that only the block is
        // added, and again afterwards so that nothing carries over.
        g.eventState = CSkaterGameEntry();
        g.eventState.m_iShotsBlocked = 1;
        g.defender->AddGameToSkaterStats(g.eventState, g.game);
        g.eventState = CSkaterGameEntry();
        if (g.EvenStrengthPlay())
            CreditIceCounts(s, {CSkaterIceCounts::BlockedFor});
    }

    QString text;
    const int r1 = BlockRoll();
    if (g.commentary)
        text += PbpBlockedShotPhrase(g.game, g.puckCarrier, g.defender);
    // Reads the carrier at the moment of the call, so it has to run before ApplyPuckContestOutcome
    // changes him.
    auto zoneLine = [&g](PairPhrase line)
    { return g.commentary ? line(g.game, g.puckCarrier, g.defender) : QString(); };
    PuckContestField field;
    // Must run before any PuckContestPull, which sums the ratings of the players gathered here.
    auto arrive = [&](int zone)
    {
        g.zone = zone;
        GatherPuckContest(field, s, zone);
    };

    if (r1 <= 20)
    {
        // Out of play: a faceoff in the attacking end on the puck's side.
        g.zone = ChooseFaceoffSide() ? 21 : 19;
        // The phrase takes the carrier, so it is built before he is cleared below.
        if (g.commentary)
            text += QLatin1Char('#') + PbpBlockedShotStoppagePhrase(g.game, g.puckCarrier, g.defender);
        g.passers = {};
        g.puckCarrier = nullptr;
        g.phase = CGameInPlay::PhaseFaceoff;
        return text;
    }
    if (r1 <= 40)
    {
        g.stepSeconds += 2;
        const int r2 = BlockRoll();
        // Kept because arrive() overwrites g.zone, while the choice below depends on where the
        // shot came from.
        const int shotZone = g.zone;
        int zone = RinkZones::kCrease;
        PairPhrase line = PbpBlockedRow8CentrePhrase;
        if (r2 <= 30)
        {
            zone = ChooseFaceoffSide() ? RinkZones::kGoalLineLeft : RinkZones::kGoalLineRight;
            line = PbpBlockedRow8SideBPhrase;
        }
        else if (r2 > 60)
        {
            line = PbpBlockedRow8SidePhrase;
            // From these three central zones the puck stays in the crease but keeps the side
            // phrase, so the crease comes up 70 times in 100 (rolls 31 to 100). From elsewhere the
            // corners are swapped against the branch for rolls up to 30.
            if (shotZone != RinkZones::kSlot && shotZone != RinkZones::kHighSlot &&
                shotZone != RinkZones::kFarCentre)
                zone = ChooseFaceoffSide() ? RinkZones::kGoalLineRight : RinkZones::kGoalLineLeft;
        }
        arrive(zone);
        // RunThreeWayContest clamps both chances to 15 to 80 and tests turnover first. With 40 and
        // 35, rolls 1 to 40 lose the puck, 41 to 75 keep it and 76 to 100 leave it loose; even
        // pulls here give 50 and 50, so never loose.
        const double turnover = 50 + PuckContestPull(field, o, kRow8TurnoverFor) -
                                PuckContestPull(field, s, kRow8TurnoverAgainst);
        const double keep =
            50 + PuckContestPull(field, s, kRow8KeepFor) - PuckContestPull(field, o, kRow8KeepAgainst);
        const PuckContestOutcome outcome = RunThreeWayContest(turnover, keep, zoneLine(line), text);
        ApplyPuckContestOutcome(
            outcome, field, s,
            {PbpBlockedCreaseLostPhrase, PbpBlockedCreaseKeptPhrase, PbpBlockedCreaseLoosePhrase}, text);
        return text;
    }
    if (r1 <= 80)
    {
        g.stepSeconds += 2;
        const int r2 = BlockRoll();
        const int r3 = BlockRoll();
        MidLeaf leaf;
        // r1 is used a second time: here it lies in 41 to 80, so its halves split the remaining 70
        // in 100 evenly between centre and side. r3 then picks row 7 (zones 19 to 21) or row 6 (16
        // to 18).
        if (r2 <= 30)
            leaf = r3 <= 75
                       ? MidLeaf{19, 21, CPlayer::AttrAgility, 60, &kOpenSet, PbpBlockedRow7SideBPhrase}
                       : MidLeaf{16, 18, CPlayer::AttrAcceleration, 60, &kReadSet, PbpBlockedRow6SideBPhrase};
        else if (r1 <= 60)
            leaf = r3 <= 85 ? MidLeaf{20, 20, CPlayer::AttrAgility, 50, &kOpenSet, PbpBlockedRow7CentrePhrase}
                            : MidLeaf{17, 17,        CPlayer::AttrAcceleration,
                                      60, &kReadSet, PbpBlockedRow6CentrePhrase};
        else
            leaf = r3 <= 75
                       ? MidLeaf{21, 19, CPlayer::AttrAgility, 50, &kOpenSet, PbpBlockedRow7SidePhrase}
                       : MidLeaf{18, 16, CPlayer::AttrAcceleration, 60, &kReadSet, PbpBlockedRow6SidePhrase};
        const int zone = leaf.zoneIfThird == leaf.zoneIfFirst ? leaf.zoneIfThird
                         : ChooseFaceoffSide()                ? leaf.zoneIfThird
                                                              : leaf.zoneIfFirst;
        arrive(zone);
        // Even pulls give 40 against a keep base of 50 or 60, so a loose puck is left 10 times in
        // 100 or not at all.
        const double turnover = 40 + PuckContestPull(field, o, Rows67TurnoverFor(leaf.x)) -
                                PuckContestPull(field, s, Rows67TurnoverAgainst(leaf.x));
        const double keep = leaf.keepBase + PuckContestPull(field, s, *leaf.keepFor) -
                            PuckContestPull(field, o, kRows67KeepAgainst);
        const PuckContestOutcome outcome = RunThreeWayContest(turnover, keep, zoneLine(leaf.line), text);
        ApplyPuckContestOutcome(
            outcome, field, s,
            {PbpBlockedSlotLostPhrase, PbpBlockedSlotKeptPhrase, PbpBlockedSlotLoosePhrase}, text);
        return text;
    }

    // Up the ice: a race for the puck.
    const int r2 = BlockRoll();
    const int column = r2 <= 30 ? 0 : r2 <= 60 ? 1 : 2; // across, middle, same side
    const int r3 = BlockRoll();
    const int rowIndex = r3 <= 20 ? 0 : r3 <= 40 ? 1 : r3 <= 60 ? 2 : r3 <= 80 ? 3 : 4; // row 5 down to row 1
    int gridColumn = 2;
    if (column != 1)
    {
        const bool third = ChooseFaceoffSide();
        // Same side with third, or across without it, gives column 3; the other two pairs give
        // column 1.
        gridColumn = (column == 2) == third ? 3 : 1;
    }
    const BlockRaceRow& race = kBlockRaceRows[rowIndex];
    const int row = 5 - rowIndex;
    g.stepSeconds += race.seconds;
    // Three zones a row: rowIndex 1 is row 4, and with column 3 that is 3 * 3 + 3 = zone 12.
    arrive(3 * (row - 1) + gridColumn);
    const Mix mix = RaceMix(race.accelerationWeight);
    // Both sides use one mix, so equal pulls leave the base: 75 with pulls of 10 and 20 becomes
    // 65.
    const double keep = race.base + PuckContestPull(field, s, mix) - PuckContestPull(field, o, mix);
    const QString line = g.commentary ? kBlockRaceColumns[column].rows[rowIndex](g.game) : QString();
    const PuckContestOutcome outcome = RunRace(keep, line, text);
    // Comes on top of race.seconds: in row 4 a kept puck takes 2 seconds in all, a lost one 3.
    g.stepSeconds += outcome == PuckContestOutcome::Turnover && row == 4 ? 2 : 1;
    ApplyPuckContestOutcome(outcome, field, s, kBlockRaceColumns[column].outcome, text);
    return text;
}

/*
 * Books a missed shot on the shooter, then settles by rolls where the puck ends up and who wins it
 * there. The first roll picks a band: round the end boards, back out in front, or up the ice. The
 * band chooses a zone, moves the puck there through arrive, turns the gathered field into chances
 * and passes the outcome to ApplyPuckContestOutcome. The chances read that field, so arrive has to
 * run before them. Zone, clock and the men involved are kept in m_Play.
 */
#include "core/database/CRandom.h"
#include "core/database/Log.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/PuckContestMixes.h"
#include "core/sim/RinkZones.h"
#include "core/text/PbpPhrases.h"

// A shot that goes wide: the puck rings round the boards or flies up the ice,
// and the players nearest to where it ends up fight for it.

namespace CSimShotMissLocal
{
using namespace PuckContestMixes;

int MissRoll()
{
    return static_cast<int>(g_Random.NextRealUpTo(100) + 1);
}

// A destination up the ice, rows 1 to 5 (index 0 is row 1).
struct MissRaceRow
{
    int seconds;
    int base;
    double accelerationWeight;
};
// Read with row - 1, so the order matters. From row 1 to row 5 the seconds go down, the shooting
// side's base falls from 95 to 75, and acceleration weighs more in the mix.
constexpr MissRaceRow kMissRaceRows[] = {
    {4, 95, 0.25}, {3, 90, 0.25}, {3, 85, 0.5}, {2, 80, 0.75}, {2, 75, 1.0}};

// Zone lines up the ice by column (far, middle, near) and row 1 to 5, then the outcomes.
struct MissRaceColumn
{
    CSim::PairPhrase rows[5];
    CSim::PuckContestLines outcome;
};
// Indexed by the column drawn in ResolveMissedShot: 0 far, 1 middle, 2 near. The null stands where
// the other bands pass their loose-puck phrase; a race has only a lost and a kept line.
const MissRaceColumn kMissRaceColumns[] = {
    {{PbpOnGoalSideBRow1Phrase, PbpOnGoalSideBRow2Phrase, PbpOnGoalSideBRow3Phrase, PbpOnGoalSideBRow4Phrase,
      PbpOnGoalSideBRow5Phrase},
     {PbpOnGoalSideBLostPhrase, PbpOnGoalSideBKeptPhrase, nullptr}},
    {{PbpOnGoalCentreRow1Phrase, PbpOnGoalCentreRow2Phrase, PbpOnGoalCentreRow3Phrase,
      PbpOnGoalCentreRow4Phrase, PbpOnGoalCentreRow5Phrase},
     {PbpOnGoalCentreLostPhrase, PbpOnGoalCentreKeptPhrase, nullptr}},
    {{PbpOnGoalSideARow1Phrase, PbpOnGoalSideARow2Phrase, PbpOnGoalSideARow3Phrase, PbpOnGoalSideARow4Phrase,
      PbpOnGoalSideARow5Phrase},
     {PbpOnGoalSideALostPhrase, PbpOnGoalSideAKeptPhrase, nullptr}},
};
} // namespace CSimShotMissLocal

using namespace CSimShotMissLocal;

// s is the shooting side and must be 0 or 1, since the other side is taken as 1 - s. The steps
// here add 2 seconds for the end boards, 3 for the middle band and 4 to 6 for a race.
QString CSim::ResolveMissedShot(int s)
{
    CGameInPlay& g = m_Play;
    const int o = 1 - s;
    ++g.stepSeconds;
    if (!g.puckCarrier)
        LogLine(QStringLiteral("GAME - Action Player not set!"));
    else if (g.game)
    {
        // eventState is shared, so it is cleared before the miss is booked, to add nothing else to
        // the shooter, and again afterwards.
        g.eventState = CSkaterGameEntry();
        g.eventState.m_iMissedShots = 1;
        g.puckCarrier->AddGameToSkaterStats(g.eventState, g.game);
        g.eventState = CSkaterGameEntry();
        if (g.EvenStrengthPlay())
            CreditIceCounts(s, {CSkaterIceCounts::MissedFor});
    }

    QString text;
    const int band = MissRoll();
    if (g.commentary)
    {
        const CPlayer* goalie = g.GoalieInNet(o);
        const CPlayer* second = goalie ? goalie : g.defender;
        text += g_Random.NextReal() <= 0.95 ? PbpShotOnGoalPhrase(g.game, g.puckCarrier, second)
                                            : PbpShotOnGoalRarePhrase(g.game, g.puckCarrier, second);
    }
    const int shotZone = g.zone;
    // The line is built before the contest runs, so it names the carrier and defender as they
    // stood before the outcome.
    auto zoneLine = [&g](PairPhrase line)
    { return g.commentary ? line(g.game, g.puckCarrier, g.defender) : QString(); };
    PuckContestField field;
    auto arrive = [&](int zone, int seconds)
    {
        g.stepSeconds += seconds;
        g.zone = zone;
        GatherPuckContest(field, s, zone);
    };

    if (band <= 50)
    {
        // Round the end boards.
        const int b2 = MissRoll();
        PairPhrase line = PbpOnGoalRow8SidePhrase;
        // A roll of 55 keeps this zone and takes the centre phrase; a roll of 30 goes to one of
        // the goal-line zones instead.
        int zone = RinkZones::kCrease;
        if (b2 <= 50)
            zone = ChooseFaceoffSide() ? RinkZones::kGoalLineLeft : RinkZones::kGoalLineRight;
        else if (b2 <= 60)
            line = PbpOnGoalRow8CentrePhrase;
        else if (shotZone != RinkZones::kFarCentre && shotZone != RinkZones::kHighSlot &&
                 shotZone != RinkZones::kSlot)
            zone = ChooseFaceoffSide() ? RinkZones::kGoalLineRight : RinkZones::kGoalLineLeft;
        arrive(zone, 0);
        // Both chances start at 50 and are weighed with their own mixes, so they need not add up
        // to 100.
        const double turnover = 50 + PuckContestPull(field, o, kRow8TurnoverFor) -
                                PuckContestPull(field, s, kRow8TurnoverAgainst);
        const double keep =
            50 + PuckContestPull(field, s, kRow8KeepFor) - PuckContestPull(field, o, kRow8KeepAgainst);
        const PuckContestOutcome outcome = RunThreeWayContest(turnover, keep, zoneLine(line), text);
        ++g.stepSeconds;
        ApplyPuckContestOutcome(
            outcome, field, s,
            {PbpOnGoalCreaseLostPhrase, PbpOnGoalCreaseKeptPhrase, PbpOnGoalCreaseLoosePhrase}, text);
        return text;
    }
    if (band <= 80)
    {
        // Back out in front of the net or towards the point. A draw for the
        // middle column never reaches the near column here: the near-column
        // leaves of this band stay out of play.
        const bool farColumn = MissRoll() <= 75;
        const int b3 = MissRoll();
        // With farColumn true and b3 at 80 the puck lands in zone 16 or 18 and keeping it starts
        // at 60; with b3 at 40 it lands in 19 or 21 and starts at 50.
        MidLeaf leaf;
        if (farColumn)
            leaf = b3 > 75
                       ? MidLeaf{16, 18, CPlayer::AttrAcceleration, 60, &kReadSet, PbpOnGoalSlotSidePhrase}
                       : MidLeaf{19, 21, CPlayer::AttrAgility, 50, &kOpenSet, PbpOnGoalSlotSidePhrase};
        else
            leaf = b3 > 85
                       ? MidLeaf{17, 17, CPlayer::AttrAcceleration, 60, &kReadSet, PbpOnGoalRow6CentrePhrase}
                       : MidLeaf{20, 20, CPlayer::AttrAgility, 50, &kOpenSet, PbpOnGoalRow7CentrePhrase};
        // Equal zones mean the middle column, so no side is asked for.
        const int zone = leaf.zoneIfThird == leaf.zoneIfFirst ? leaf.zoneIfThird
                         : ChooseFaceoffSide()                ? leaf.zoneIfThird
                                                              : leaf.zoneIfFirst;
        arrive(zone, 1);
        const double turnover = 40 + PuckContestPull(field, o, Rows67TurnoverFor(leaf.x)) -
                                PuckContestPull(field, s, Rows67TurnoverAgainst(leaf.x));
        const double keep = leaf.keepBase + PuckContestPull(field, s, *leaf.keepFor) -
                            PuckContestPull(field, o, kRows67KeepAgainst);
        const PuckContestOutcome outcome = RunThreeWayContest(turnover, keep, zoneLine(leaf.line), text);
        ++g.stepSeconds;
        ApplyPuckContestOutcome(outcome, field, s,
                                {PbpOnGoalSlotLostPhrase, PbpOnGoalSlotKeptPhrase, PbpOnGoalSlotLoosePhrase},
                                text);
        return text;
    }

    // Up the ice: a race for the puck.
    const int b2 = MissRoll();
    const int column = b2 <= 75 ? 0 : b2 <= 95 ? 1 : 2; // far, middle, near
    const int b3 = MissRoll();
    const int row = b3 > 80 ? 1 : b3 > 60 ? 2 : b3 > 40 ? 3 : b3 > 20 ? 4 : 5;
    int gridColumn = 2;
    if (column != 1)
    {
        const bool third = ChooseFaceoffSide();
        // Far and near read the same side draw opposite ways: true puts far in grid column 1 and
        // near in grid column 3.
        gridColumn = (column == 2) == third ? 3 : 1;
    }
    const MissRaceRow& race = kMissRaceRows[row - 1];
    // Rows are three zones wide: row 4 with grid column 3 is 3 * 3 + 3, zone 12.
    arrive(3 * (row - 1) + gridColumn, race.seconds);
    const Mix mix = RaceMix(race.accelerationWeight);
    // Both sides are weighed with the same mix, so equal pulls cancel and leave the base.
    const double keep = race.base + PuckContestPull(field, s, mix) - PuckContestPull(field, o, mix);
    const PuckContestOutcome outcome = RunRace(keep, zoneLine(kMissRaceColumns[column].rows[row - 1]), text);
    g.stepSeconds += outcome == PuckContestOutcome::Turnover && row == 4 ? 2 : 1;
    ApplyPuckContestOutcome(outcome, field, s, kMissRaceColumns[column].outcome, text);
    return text;
}

#include "core/people/CStatLine.h"
#include "core/people/CGoalieSeasonLine.h"
#include "core/people/CGoalieTotals.h"
#include "core/people/CSkaterGameEntry.h"
#include "core/people/CSkaterSeasonLine.h"
#include "core/people/CSkaterTotals.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <limits>

namespace
{
CSkaterSeasonLine Line(int season, int team, int goals, int assists, int plusMinus)
{
    CSkaterSeasonLine line;
    line.m_iSeason = static_cast<uint16_t>(season);
    line.m_iTeamId = static_cast<uint16_t>(team);
    line.m_iLeagueId = 2;
    line.m_iKind = 1;
    line.m_iCompetitionId = -1;
    line.m_iGamesPlayed = 80;
    line.m_iGoals = static_cast<uint16_t>(goals);
    line.m_iAssists = static_cast<uint16_t>(assists);
    line.m_iPlusMinus = static_cast<int16_t>(plusMinus);
    line.m_iTimeEven = 80 * 900;
    line.m_iTimePowerPlay = 80 * 120;
    return line;
}
} // namespace

TEST(CStatLine, SkaterLinesAddUpWithTheirDerivedValues)
{
    CSkaterTotals totals;
    CStatLine::AccumulateSkater(totals, Line(2012, 4, 30, 40, -5));
    EXPECT_EQ(totals.m_iPoints, 70);
    EXPECT_EQ(totals.m_iSeason, 2012);
    // No shots on goal: no shooting percentage, however many goals.
    EXPECT_EQ(totals.m_dShootingPercentage, 0.0);

    CSkaterSeasonLine second = Line(2013, 7, 25, 35, 3);
    second.m_iShots = 110;
    CStatLine::AccumulateSkater(totals, second);
    EXPECT_EQ(totals.m_iGoals, 55);
    EXPECT_EQ(totals.m_iAssists, 75);
    EXPECT_EQ(totals.m_iPoints, 130);
    EXPECT_EQ(totals.m_iPlusMinus, -2);
    EXPECT_EQ(totals.m_iGamesPlayed, 160);
    // The block names the line added last.
    EXPECT_EQ(totals.m_iSeason, 2013);
    EXPECT_EQ(totals.m_iTeamId, 7);
    EXPECT_DOUBLE_EQ(totals.m_dShootingPercentage, 50.0);
    EXPECT_DOUBLE_EQ(totals.m_dAverageTimeOnIce, 1020.0);
}

TEST(CStatLine, GoalieLinesGiveSavesAverageAndPercentage)
{
    CGoalieTotals totals;
    CGoalieSeasonLine empty;
    CStatLine::AccumulateGoalie(totals, empty);
    EXPECT_EQ(totals.m_dGoalsAgainstAverage, 0.0);
    EXPECT_EQ(totals.m_dSavePercentage, 0.0);

    CGoalieSeasonLine line;
    line.m_iShotsAgainst = 1800;
    line.m_iGoalsAgainst = 150;
    line.m_iTimeOnIce = 216000;
    line.m_iGamesPlayed = 60;
    CStatLine::AccumulateGoalie(totals, line);
    EXPECT_EQ(totals.m_iSaves, 1650);
    EXPECT_DOUBLE_EQ(totals.m_dGoalsAgainstAverage, 2.5);
    EXPECT_NEAR(totals.m_dSavePercentage, 0.916667, 1e-6);
    EXPECT_EQ(totals.m_iGamesPlayed, 60);
}

// A player's lines of one league merge into one: the line takes the key of the
// line added last and sums every counter, the signed plus/minus and the ice
// times included; a counter full to its limit stays there.
TEST(CStatLine, SeasonLinesMergeIntoTheLineOfTheirLeague)
{
    CSkaterSeasonLine merged = Line(2010, 4, 30, 40, -5);
    merged.m_iSequence = 0;
    CSkaterSeasonLine later = Line(2012, 7, 25, 35, 3);
    later.m_iSequence = 2;
    later.m_iKind = 5;
    later.m_iCompetitionId = 3;
    later.m_iHits = 12;
    later.m_iTimeShortHanded = 61;
    later.m_iFightsWon = std::numeric_limits<uint16_t>::max();
    merged.m_iFightsWon = 4;
    CStatLine::AddSkaterLine(merged, later);
    EXPECT_EQ(merged.m_iSeason, 2012);
    EXPECT_EQ(merged.m_iTeamId, 7);
    EXPECT_EQ(merged.m_iKind, 5);
    EXPECT_EQ(merged.m_iSequence, 2);
    EXPECT_EQ(merged.m_iCompetitionId, 3);
    EXPECT_EQ(merged.m_iGoals, 55);
    EXPECT_EQ(merged.m_iAssists, 75);
    EXPECT_EQ(merged.m_iPlusMinus, -2);
    EXPECT_EQ(merged.m_iHits, 12);
    EXPECT_EQ(merged.m_iGamesPlayed, 160);
    EXPECT_EQ(merged.m_iTimeEven, 160 * 900);
    EXPECT_EQ(merged.m_iTimePowerPlay, 160 * 120);
    EXPECT_EQ(merged.m_iTimeShortHanded, 61);
    EXPECT_EQ(merged.m_iFightsWon, std::numeric_limits<uint16_t>::max());
    // The line added is only read.
    EXPECT_EQ(later.m_iGoals, 25);

    CGoalieSeasonLine goalie;
    goalie.m_iShotsAgainst = 900;
    goalie.m_iGoalsAgainst = 80;
    goalie.m_iTimeOnIce = 3600;
    goalie.m_iWins = 10;
    CGoalieSeasonLine second;
    second.m_iSeason = 2014;
    second.m_iLeagueId = 9999;
    second.m_iCompetitionId = 1;
    second.m_iSequence = 1;
    second.m_iShotsAgainst = 100;
    second.m_iGoalsAgainst = 20;
    second.m_iTimeOnIce = 1800;
    second.m_iShutouts = 2;
    second.m_iShootoutGoalsAgainst = 3;
    CStatLine::AddGoalieLine(goalie, second);
    EXPECT_EQ(goalie.m_iSeason, 2014);
    EXPECT_EQ(goalie.m_iLeagueId, 9999);
    EXPECT_EQ(goalie.m_iCompetitionId, 1);
    EXPECT_EQ(goalie.m_iSequence, 1);
    EXPECT_EQ(goalie.m_iShotsAgainst, 1000);
    EXPECT_EQ(goalie.m_iGoalsAgainst, 100);
    EXPECT_EQ(goalie.m_iTimeOnIce, 5400);
    EXPECT_EQ(goalie.m_iWins, 10);
    EXPECT_EQ(goalie.m_iShutouts, 2);
    EXPECT_EQ(goalie.m_iShootoutGoalsAgainst, 3);
}

// A season line keeps what its games saw from the ice, so a past season reads
// the same PDO and Corsi as the games it was made of; merged lines keep them too.
TEST(CStatLine, ASeasonLineKeepsItsGamesIceCounts)
{
    using C = CSkaterIceCounts;
    CSkaterGameEntry game;
    game.m_iGamesPlayed = 1;
    game.m_iTimeEven = 900;
    game.m_iOffIceTimeEven = 2700;
    game.m_iGameTyingGoals = 1;
    const uint16_t on[C::CountTotal] = {12, 10, 4, 5, 3, 2, 2, 1};
    const uint16_t off[C::CountTotal] = {20, 24, 6, 8, 5, 6, 1, 3};
    std::copy(std::begin(on), std::end(on), game.m_OnIce.m_a);
    std::copy(std::begin(off), std::end(off), game.m_OffIce.m_a);
    CSkaterTotals fromGames;
    fromGames.AddGameEntry(game);
    fromGames.AddGameEntry(game);

    CSkaterSeasonLine line = Line(2013, 4, 0, 0, 0);
    line.m_iGamesPlayed = 0;
    line.m_iTimeEven = 0;
    line.m_iTimePowerPlay = 0;
    line.Add(game);
    line.Add(game);
    CSkaterTotals fromLine;
    CStatLine::AccumulateSkater(fromLine, line);
    EXPECT_GT(fromGames.m_dPdo, 0.0);
    EXPECT_DOUBLE_EQ(fromLine.m_dPdo, fromGames.m_dPdo);
    EXPECT_DOUBLE_EQ(fromLine.m_dCorsiRate, fromGames.m_dCorsiRate);
    EXPECT_DOUBLE_EQ(fromLine.m_dCorsiRelative, fromGames.m_dCorsiRelative);
    EXPECT_DOUBLE_EQ(fromLine.m_dFenwickOffRate, fromGames.m_dFenwickOffRate);
    EXPECT_EQ(fromLine.m_iGameTyingGoals, 2);

    CSkaterSeasonLine merged = Line(2013, 4, 0, 0, 0);
    CStatLine::AddSkaterLine(merged, line);
    EXPECT_EQ(merged.m_OnIce[C::GoalsFor], 4);
    EXPECT_EQ(merged.m_OffIce[C::ShotsAgainst], 48);
    EXPECT_EQ(merged.m_iOffIceTimeEven, 5400);
    EXPECT_EQ(merged.m_iGameTyingGoals, 2);
}

// Every player keeps his season lines for his whole career, retired or not, so
// a long game holds tens of thousands of them: a line is its key, its counters
// and its ice counts, nothing more.
TEST(CStatLine, SeasonLineHoldsOnlyItsNumbers)
{
    const size_t numbers = sizeof(CSkaterCounters) + 5 * sizeof(uint16_t) + sizeof(int) +
                           2 * sizeof(CSkaterIceCounts) + sizeof(int);
    EXPECT_LE(sizeof(CSkaterSeasonLine), numbers + alignof(CSkaterSeasonLine));
}

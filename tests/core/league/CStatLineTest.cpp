/*
 * Adds season lines to running totals and checks the figures derived from them. Each accumulate
 * call adds to the sums, works out the averages and percentages again from those sums, and must
 * cope with a divisor of zero.
 */
#include "core/league/CStatLine.h"
#include "core/people/CGoalieSeasonLine.h"
#include "core/people/CGoalieTotals.h"
#include "core/people/CSkaterSeasonLine.h"
#include "core/people/CSkaterTotals.h"

#include <gtest/gtest.h>

namespace
{
// Sets no shots, so a test that needs a shooting percentage must add them itself. Ice time is 900
// + 120 = 1020 seconds a game.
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
    // Worked out from the summed figures: 55 goals on 110 shots, although the shots all come from
    // the second line.
    EXPECT_DOUBLE_EQ(totals.m_dShootingPercentage, 50.0);
    EXPECT_DOUBLE_EQ(totals.m_dAverageTimeOnIce, 1020.0);
}

TEST(CStatLine, GoalieLinesGiveSavesAverageAndPercentage)
{
    CGoalieTotals totals;
    // No ice time and no shots against: both figures must come out as 0 rather than as a division
    // by zero.
    CGoalieSeasonLine empty;
    CStatLine::AccumulateGoalie(totals, empty);
    EXPECT_EQ(totals.m_dGoalsAgainstAverage, 0.0);
    EXPECT_EQ(totals.m_dSavePercentage, 0.0);

    CGoalieSeasonLine line;
    line.m_iShotsAgainst = 1800;
    line.m_iGoalsAgainst = 150;
    // In seconds, 60 games of 3600. The average is goals per 3600 seconds, 150 * 3600 / 216000 =
    // 2.5; the save percentage is a fraction, 1650 / 1800.
    line.m_iTimeOnIce = 216000;
    line.m_iGamesPlayed = 60;
    CStatLine::AccumulateGoalie(totals, line);
    EXPECT_EQ(totals.m_iSaves, 1650);
    EXPECT_DOUBLE_EQ(totals.m_dGoalsAgainstAverage, 2.5);
    EXPECT_NEAR(totals.m_dSavePercentage, 0.916667, 1e-6);
    EXPECT_EQ(totals.m_iGamesPlayed, 60);
}

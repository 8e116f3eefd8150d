/*
 * Books single game lines of skaters and goalies into a bare club's competition records and reads
 * the counters back. A booking looks for a record by its competition number and opens a new one at
 * the end of the list if none matches. Counters add up over repeated bookings, while results such
 * as wins, points and games played stay untouched by a player's line. No league or world is
 * needed, since the records live in the club itself.
 */
#include "core/people/CGoalieGameEntry.h"
#include "core/people/CSkaterGameEntry.h"
#include "core/team/CTeam.h"

#include <gtest/gtest.h>

namespace
{
using R = CStandingRecord;
constexpr int kCup = 4;

CSkaterGameEntry SkaterLine()
{
    // Each number its own value, so a number booked into the wrong counter shows.
    CSkaterGameEntry e;
    e.m_iGoals = 1;
    e.m_iPenaltyMinutes = 2;
    e.m_iPowerPlayGoals = 3;
    e.m_iShortHandedGoals = 4;
    e.m_iShots = 5;
    e.m_iMissedShots = 6;
    e.m_iHits = 7;
    e.m_iFaceoffsTaken = 8;
    e.m_iShotsBlocked = 9;
    e.m_iTakeaways = 10;
    e.m_iGiveaways = 11;
    e.m_iMinorPenalties = 1;
    e.m_iMajorPenalties = 2;
    e.m_iMisconducts = 3;
    e.m_iGameMisconducts = 4;
    // Set apart from the other values, because assists have a counter of their own next to goals.
    e.m_iAssists = 13;
    // Numbers the club's records do not keep.
    e.m_iGamesPlayed = 1;
    e.m_iPlusMinus = 3;
    e.m_iFaceoffsWon = 5;
    return e;
}
} // namespace

TEST(CTeamCompetitionBookings, SkaterNumbersGoToTheirCounters)
{
    CTeam club;
    club.AddSkaterGameToCompetitionRecord(SkaterLine(), 3, kCup);
    ASSERT_EQ(club.m_vCompetitionRecords.size(), 1);
    const R& r = club.m_vCompetitionRecords.first();
    EXPECT_EQ(r.m_iKind, 3);
    EXPECT_EQ(r.m_iCompetition, kCup);
    struct Case
    {
        const char* name;
        int counter;
        int value;
    };
    // Pairs a counter index with the value expected from SkaterLine. Penalties has no single
    // source: minors, majors, misconducts and game misconducts add up to 1 + 2 + 3 + 4 = 10. The
    // last two rows guard counters that a skater's line must leave at zero.
    const Case cases[] = {
        {"goals", R::GoalsFor, 1},
        {"penalty minutes", R::PenaltyMinutes, 2},
        {"power-play goals", R::PowerPlayGoalsFor, 3},
        {"short-handed goals", R::ShorthandedGoalsFor, 4},
        {"shots", R::Shots, 5},
        {"missed shots", R::MissedShots, 6},
        {"hits", R::Hits, 7},
        {"faceoffs", R::FaceoffsTaken, 8},
        {"blocked shots", R::BlockedShots, 9},
        {"takeaways", R::Takeaways, 10},
        {"giveaways", R::Giveaways, 11},
        {"penalties", R::Penalties, 1 + 2 + 3 + 4},
        {"assists", R::Assists, 13},
        {"goals against", R::GoalsAgainst, 0},
        {"power-play chances", R::PowerPlayChances, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(r.m_iCount[c.counter], c.value) << c.name;
    // The line carries one game played, yet the record counts none: many players book the same
    // game, so counting it here would multiply it.
    EXPECT_EQ(r.m_iPoints, 0);
    EXPECT_EQ(r.GetGamesPlayed(), 0);
}

TEST(CTeamCompetitionBookings, PlayersOfOneCompetitionShareTheFirstRecordOfIt)
{
    CTeam club;
    CStandingRecord earlier; // the club's own booking of a relegation game
    earlier.m_iKind = 8;
    earlier.m_iCompetition = kCup;
    earlier.m_iCount[R::GoalsFor] = 2;
    CStandingRecord other;
    other.m_iKind = 9;
    other.m_iCompetition = kCup + 1;
    // The matching record stands second on purpose, so a booking that simply took the first one
    // would show up.
    club.m_vCompetitionRecords = {other, earlier};

    // Kind 5 differs from the stored 8. The competition number alone finds the record, and its
    // kind is kept.
    club.AddSkaterGameToCompetitionRecord(SkaterLine(), 5, kCup);
    club.AddSkaterGameToCompetitionRecord(SkaterLine(), 5, kCup);
    ASSERT_EQ(club.m_vCompetitionRecords.size(), 2);
    EXPECT_EQ(club.m_vCompetitionRecords[1].m_iKind, 8);
    // 2 goals were there already and two lines of 1 goal follow: 2 + 1 + 1 = 4.
    EXPECT_EQ(club.m_vCompetitionRecords[1].m_iCount[R::GoalsFor], 4);
    EXPECT_EQ(club.m_vCompetitionRecords[0].m_iCount[R::GoalsFor], 0);

    // A line of zeros still opens the record of a new competition.
    club.AddSkaterGameToCompetitionRecord(CSkaterGameEntry(), 3, kCup + 2);
    ASSERT_EQ(club.m_vCompetitionRecords.size(), 3);
    EXPECT_EQ(club.m_vCompetitionRecords[2].m_iKind, 3);
    EXPECT_EQ(club.m_vCompetitionRecords[2].m_iCompetition, kCup + 2);
}

TEST(CTeamCompetitionBookings, GoalieBooksHisPenaltiesAndEveryGoalAgainst)
{
    CTeam club;
    CGoalieGameEntry e;
    e.m_iPenaltyMinutes = 5;
    e.m_iGoalsAgainst = 3;
    e.m_iEmptyNetGoalsAgainst = 1; // scored while he sat for an extra attacker
    e.m_iShotsAgainst = 30;
    e.m_iWins = 1;
    club.AddGoalieGameToCompetitionRecord(e, 3, kCup);
    ASSERT_EQ(club.m_vCompetitionRecords.size(), 1);
    const R& r = club.m_vCompetitionRecords.first();
    EXPECT_EQ(r.m_iCount[R::PenaltyMinutes], 5);
    // Five minutes give two penalties, which fits two minutes apiece with the odd minute dropped.
    EXPECT_EQ(r.m_iCount[R::Penalties], 2);
    // Empty-net goals are held apart from his own in the entry but both count against the club: 3
    // + 1 = 4.
    EXPECT_EQ(r.m_iCount[R::GoalsAgainst], 4);
    EXPECT_EQ(r.m_iCount[R::GoalsFor], 0);
    EXPECT_EQ(r.m_iCount[R::Shots], 0);
    // The goalie's win is his own statistic and must not become a club win.
    EXPECT_EQ(r.m_iRegulationWins, 0);
}

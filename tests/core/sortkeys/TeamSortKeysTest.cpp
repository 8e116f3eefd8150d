// The club comparators: standings, last season's table, a competition table,
// stored positions and the work values callers fill before a sort.
#include "core/sortkeys/TeamSortKeys.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"

#include <gtest/gtest.h>

#include <QList>
#include <algorithm>
#include <limits>
#include <ostream>

namespace
{
using Record = CStandingRecord;

// Points, regulation wins, goals for and against of a season or competition record.
void Fill(Record& record, int points, int wins, int goalsFor, int goalsAgainst)
{
    record.m_iPoints = static_cast<uint16_t>(points);
    record.m_iRegulationWins = static_cast<uint16_t>(wins);
    record.m_iCount[Record::GoalsFor] = static_cast<uint16_t>(goalsFor);
    record.m_iCount[Record::GoalsAgainst] = static_cast<uint16_t>(goalsAgainst);
}

struct StandingsCase
{
    const char* name;
    int a[4];
    int b[4];
    // 1: a first, -1: b first, 0: equivalent.
    int first;
};

std::ostream& operator<<(std::ostream& out, const StandingsCase& c)
{
    return out << c.name;
}

class TeamSortKeysStandings : public ::testing::TestWithParam<StandingsCase>
{
};

TEST_P(TeamSortKeysStandings, LeagueAndCompetitionTables)
{
    const StandingsCase& c = GetParam();
    CTeam a, b;
    Fill(a.m_currentSeason, c.a[0], c.a[1], c.a[2], c.a[3]);
    Fill(b.m_currentSeason, c.b[0], c.b[1], c.b[2], c.b[3]);
    EXPECT_EQ(CompareTeamStandings(&a, &b), c.first > 0);
    EXPECT_EQ(CompareTeamStandings(&b, &a), c.first < 0);
    // The competition table reads the competition total the same way.
    Fill(a.m_CompetitionTotal, c.a[0], c.a[1], c.a[2], c.a[3]);
    Fill(b.m_CompetitionTotal, c.b[0], c.b[1], c.b[2], c.b[3]);
    const bool goalsForDecide = c.first == 0 && c.a[2] != c.b[2];
    EXPECT_EQ(CompareTeamCompetitionStandings(&a, &b), goalsForDecide ? c.a[2] > c.b[2] : c.first > 0);
}

const StandingsCase kStandings[] = {
    {"MorePointsFirst", {41, 10, 50, 90}, {40, 20, 90, 50}, 1},
    {"ThenRegulationWins", {40, 19, 50, 90}, {40, 18, 90, 50}, 1},
    {"ThenGoalDifference", {40, 18, 100, 90}, {40, 18, 95, 80}, -1},
    {"NegativeDifferenceBelowPositive", {40, 18, 80, 95}, {40, 18, 60, 59}, -1},
    {"BothNegativeSmallerLossFirst", {40, 18, 80, 95}, {40, 18, 60, 70}, -1},
    // Equal in the league table; the competition table goes on to goals for.
    {"EqualButGoalsFor", {30, 9, 12, 9}, {30, 9, 10, 7}, 0},
    {"FullyEqual", {30, 9, 10, 7}, {30, 9, 10, 7}, 0},
};

INSTANTIATE_TEST_SUITE_P(Cases, TeamSortKeysStandings, ::testing::ValuesIn(kStandings),
                         [](const ::testing::TestParamInfo<StandingsCase>& info)
                         { return std::string(info.param.name); });

// Clubs level on everything in a group table rank by index, so the table does
// not depend on the order the clubs were listed in.
TEST(TeamSortKeys, LevelClubsOfACompetitionByIndex)
{
    CTeam first, second;
    first.m_iId = 3;
    second.m_iId = 5;
    Fill(first.m_CompetitionTotal, 6, 2, 7, 7);
    Fill(second.m_CompetitionTotal, 6, 2, 7, 7);
    EXPECT_TRUE(CompareTeamCompetitionStandings(&first, &second));
    EXPECT_FALSE(CompareTeamCompetitionStandings(&second, &first));
    EXPECT_FALSE(CompareTeamStandings(&second, &first)) << "the league table keeps them equivalent";
    EXPECT_FALSE(CompareTeamStandings(&first, &second));
}

CTeamHistoryEntry Season(int year, int points, int wins)
{
    CTeamHistoryEntry entry;
    entry.m_iSeason = year;
    entry.m_iPoints = static_cast<uint16_t>(points);
    entry.m_iRegulationWins = static_cast<uint16_t>(wins);
    return entry;
}

// Last season's order reads the entry of the year before today's; a club
// founded this year has none and follows every club that has one.
TEST(TeamSortKeys, LastSeasonFromTheHistory)
{
    GameDate date(QDate(2013, 11, 20));
    CTeam old, champion, founded, alsoFounded;
    old.m_vHistory = {Season(2011, 99, 40), Season(2012, 70, 30)};
    champion.m_vHistory = {Season(2012, 90, 20)};
    founded.m_vHistory = {Season(2011, 120, 50)};
    QList<const CTeam*> clubs{&founded, &old, &alsoFounded, &champion};
    std::stable_sort(clubs.begin(), clubs.end(), CompareTeamLastSeasonStandings);
    EXPECT_EQ(clubs.mid(0, 2), (QList<const CTeam*>{&champion, &old}));
    EXPECT_FALSE(CompareTeamLastSeasonStandings(&founded, &alsoFounded));
    EXPECT_FALSE(CompareTeamLastSeasonStandings(&alsoFounded, &founded));
    champion.m_vHistory = {Season(2012, 70, 31)};
    EXPECT_TRUE(CompareTeamLastSeasonStandings(&champion, &old)) << "equal points: regulation wins";
}

// Work values: each comparator reads its own field, in its direction; a
// missing club, or a value that is no number, cannot break the order.
TEST(TeamSortKeys, WorkValuesAndNames)
{
    CTeam a, b;
    a.m_iSortValue = 3;
    b.m_iSortValue = 5;
    a.m_iWorkValue = 9;
    b.m_iWorkValue = 2;
    a.m_dStatValue = 1.5;
    b.m_dStatValue = std::numeric_limits<double>::quiet_NaN();
    a.m_dWorkScore = 0.25;
    b.m_dWorkScore = 0.5;
    a.m_dDistance = 120;
    b.m_dDistance = 80;
    a.m_currentSeason.m_iStandingPosition = 2;
    b.m_currentSeason.m_iStandingPosition = 1;
    a.m_sName = QStringLiteral("Otters");
    b.m_sName = QStringLiteral("Bears");
    struct Row
    {
        const char* name;
        bool (*compare)(const CTeam*, const CTeam*);
        bool aFirst;
    };
    const Row rows[] = {{"SortValueDesc", CompareTeamSortValueDesc, false},
                        {"SortValueAsc", CompareTeamSortValueAsc, true},
                        {"WorkValueSmallestFirst", CompareTeamWorkValue, false},
                        {"StatValueDescNaNIsZero", CompareTeamStatValueDesc, true},
                        {"StatValueAscNaNIsZero", CompareTeamStatValueAsc, false},
                        {"WorkScoreGreatestFirst", CompareTeamWorkScore, false},
                        {"NearestFirst", CTeam::CompareDistanceAscending, false},
                        {"FirstPlaceFirst", CompareTeamStandingPosition, false},
                        {"FullNameInTextOrder", CompareTeamFullName, false},
                        {"StandingsEqualClubs", CompareTeamStandings, false}};
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.compare(&a, &b), row.aFirst);
        EXPECT_FALSE(row.compare(&a, &a));
        EXPECT_TRUE(row.compare(&a, nullptr)) << "a missing club last";
        EXPECT_FALSE(row.compare(nullptr, &a));
        EXPECT_FALSE(row.compare(nullptr, nullptr));
    }
}
} // namespace

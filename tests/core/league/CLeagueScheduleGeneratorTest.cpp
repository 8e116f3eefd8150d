/*
 * Runs the schedule generator on leagues of many shapes and checks the calendars it makes. Shapes
 * lists the settings and club groupings, BuildLeague turns one into a league inside a TestWorld,
 * and GenerateSchedule then fills m_vSchedule, which the tests count through by club, date and
 * pairing. The random source is global and seeded before a schedule is made, so results can be
 * repeated. Several tests pick a shape by its index, so the order of that list matters.
 */
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <QHash>
#include <QMap>
#include <gtest/gtest.h>

namespace
{
// One league setup for the generator. The vsDivision and vsConference values are a club's total
// games against its division or conference, not meetings per opponent.
struct Shape
{
    const char* name;
    int games;
    int vsDivision;
    int vsConference;
    double perWeek;
    QVector<int> conferences;
    QVector<int> divisions;
    QVector<QPair<int, int>> clubs; // conference, division
    bool balanced;                  // every club gets its games, half at home
};

// Parentheses matter here: they ask for count copies of one pair.
QVector<QPair<int, int>> Clubs(int count, int conference, int division)
{
    return QVector<QPair<int, int>>(count, {conference, division});
}

CLeague* BuildLeague(TestWorld& world, const Shape& shape)
{
    CLeague* league = world.AddLeague();
    league->m_sName = QStringLiteral("Test League");
    world.AddRules(league)->m_iRegularSeasonGames = static_cast<uint16_t>(shape.games);
    league->m_iGamesVsDivision = static_cast<uint16_t>(shape.vsDivision);
    league->m_iGamesVsConference = static_cast<uint16_t>(shape.vsConference);
    league->m_dMaxGamesPerWeek = shape.perWeek;
    for (int k : shape.conferences)
        league->SetConferenceName(static_cast<uint16_t>(k), QStringLiteral("C%1").arg(k));
    for (int d : shape.divisions)
        league->SetDivisionName(static_cast<uint16_t>(d), QStringLiteral("D%1").arg(d));
    for (const auto& club : shape.clubs)
    {
        CTeam* team = world.AddTeam(league);
        team->m_iConferenceId = club.first;
        team->m_iDivisionId = club.second;
        // Arena ids are the club id plus 100, so a test can work out the home club's arena from
        // the game alone.
        team->m_iArenaId = team->m_iId + 100;
    }
    return league;
}

// Tests use entries 0, 3, 5 and 6 by position, so new shapes belong at the end. Balanced shapes
// have game counts that come out even: 14 clubs meeting 13 opponents four times play 52, and in
// the three divisions of four, 6 games inside the division leave 24, three against each of 8
// outsiders.
QVector<Shape> Shapes()
{
    QVector<QPair<int, int>> twoConferences =
        Clubs(5, 0, 0) + Clubs(5, 0, 1) + Clubs(5, 1, 4) + Clubs(5, 1, 5);
    return {
        {"one group of 14, four meetings", 52, 0, 0, 3.5, {}, {}, Clubs(14, -1, -1), true},
        {"one group of 6, W 3.0", 20, 0, 0, 3.0, {}, {}, Clubs(6, -1, -1), true},
        {"one group of 8, W 4.0 with rest repair", 28, 0, 0, 4.0, {}, {}, Clubs(8, -1, -1), true},
        {"one conference keeps its games league-wide", 18, 0, 4, 3.5, {0}, {}, Clubs(4, 0, -1), true},
        {"one division keeps its games league-wide", 18, 4, 0, 3.5, {}, {0}, Clubs(4, -1, 0), true},
        {"conferences without divisions", 14, 0, 6, 3.5, {0, 1}, {}, Clubs(4, 0, -1) + Clubs(4, 1, -1), true},
        {"three divisions of four",
         30,
         6,
         0,
         3.5,
         {},
         {0, 1, 2},
         Clubs(4, -1, 0) + Clubs(4, -1, 1) + Clubs(4, -1, 2),
         true},
        {"two conferences of two divisions", 40, 8, 12, 3.5, {0, 1}, {0, 1, 4, 5}, twoConferences, false},
        {"W below one still ends", 6, 0, 0, 0.5, {}, {}, Clubs(4, -1, -1), true},
    };
}

class CLeagueScheduleGenerator : public ::testing::Test
{
protected:
    // A fixed seed makes a failure repeat on the next run.
    void SetUp() override { g_Random.InitGenrand(20140815); }
    GameDate m_Date{QDate(2014, 8, 15)};
};

TEST_F(CLeagueScheduleGenerator, EveryShapeKeepsTheCalendarRules)
{
    for (const Shape& shape : Shapes())
    {
        SCOPED_TRACE(shape.name);
        // The global lists still hold the previous shape's league and clubs, so they are emptied
        // before the next world is built.
        TestWorld::Clear();
        TestWorld world;
        CLeague* league = BuildLeague(world, shape);
        const bool verdict = league->GenerateSchedule();
        const QVector<CTeam*> teams = league->GetScheduleTeams();
        ASSERT_FALSE(league->m_vSchedule.isEmpty());

        QHash<int, int> home, away;
        // Counts games by club and then by date, so one lookup shows both a double booking and
        // runs of days.
        QHash<int, QMap<QDate, int>> days;
        for (int i = 0; i < league->m_vSchedule.size(); ++i)
        {
            const CGame& g = league->m_vSchedule[i];
            EXPECT_EQ(g.m_iGameNumber, i);
            if (i > 0)
            {
                // Games must be stored in date order; equal dates are fine, as several games share
                // a day.
                EXPECT_LE(league->m_vSchedule[i - 1].m_dDate, g.m_dDate);
            }
            EXPECT_NE(g.m_iHomeTeam, g.m_iAwayTeam);
            EXPECT_EQ(g.m_iArenaId, g.m_iHomeTeam + 100);
            EXPECT_GE(g.m_dDate, QDate(2014, 10, 1));
            ++home[g.m_iHomeTeam];
            ++away[g.m_iAwayTeam];
            ++days[g.m_iHomeTeam][g.m_dDate];
            ++days[g.m_iAwayTeam][g.m_dDate];
        }
        if (shape.balanced)
        {
            // Only balanced shapes must report success and give equal counts. For the other one
            // the calendar rules below still apply.
            EXPECT_TRUE(verdict);
            for (const CTeam* team : teams)
            {
                // Reading a missing key with [] gives 0, so a club left out of the schedule fails
                // here instead of being skipped.
                EXPECT_EQ(home[team->m_iId] + away[team->m_iId], shape.games) << "club " << team->m_iId;
                EXPECT_EQ(home[team->m_iId], away[team->m_iId]) << "club " << team->m_iId;
            }
        }
        for (const CTeam* team : teams)
        {
            const QMap<QDate, int>& own = days[team->m_iId];
            QMap<int, int> perWeek;
            for (auto it = own.begin(); it != own.end(); ++it)
            {
                EXPECT_EQ(it.value(), 1)
                    << "club " << team->m_iId << " twice on " << qPrintable(it.key().toString());
                EXPECT_FALSE(own.contains(it.key().addDays(1)) && own.contains(it.key().addDays(2)))
                    << "three days running from " << qPrintable(it.key().toString());
                // Counts by calendar week, which in Qt runs from Monday to Sunday, not over any
                // seven days in a row.
                ++perWeek[it.key().weekNumber()];
            }
            // Checked only for limits up to 3.0, so shapes with 3.5 or 4.0 skip it. A limit of 3.0
            // allows 3 games a week; 0.5 is cut to 0 and raised to 1, since with no games allowed
            // the season could never be played.
            if (shape.perWeek <= 3.0)
            {
                for (int count : perWeek)
                    EXPECT_LE(count, std::max(1, static_cast<int>(shape.perWeek)));
            }
        }
    }
}

TEST_F(CLeagueScheduleGenerator, OneGroupPlaysEveryPairEvenly)
{
    TestWorld world;
    CLeague* league = BuildLeague(world, Shapes()[0]);
    ASSERT_TRUE(league->GenerateSchedule());
    // The key is ordered, home club first, so A hosting B and B hosting A are counted apart.
    QHash<QPair<int, int>, int> hosted;
    for (const CGame& g : league->m_vSchedule)
        ++hosted[{g.m_iHomeTeam, g.m_iAwayTeam}];
    const QVector<CTeam*> teams = league->GetScheduleTeams();
    for (const CTeam* a : teams)
        for (const CTeam* b : teams)
            if (a != b)
            {
                // The 52 games over 13 opponents make four meetings, two in each arena. A pair
                // that never met reads as 0 through value and fails.
                EXPECT_EQ(hosted.value({a->m_iId, b->m_iId}), 2);
            }
}

TEST_F(CLeagueScheduleGenerator, ConferenceGamesOfAConferenceLeague)
{
    TestWorld world;
    const Shape shape = Shapes()[5];
    CLeague* league = BuildLeague(world, shape);
    ASSERT_TRUE(league->GenerateSchedule());
    QHash<int, int> inConference;
    for (const CGame& g : league->m_vSchedule)
        if (g_Teams.at(g.m_iHomeTeam)->m_iConferenceId == g_Teams.at(g.m_iAwayTeam)->m_iConferenceId)
        {
            // A game inside a conference counts for both of its clubs. With three conference
            // opponents met twice, a club reaches the 6 set in the shape; its other 8 games are
            // against the other conference.
            ++inConference[g.m_iHomeTeam];
            ++inConference[g.m_iAwayTeam];
        }
    for (const CTeam* team : league->GetScheduleTeams())
        EXPECT_EQ(inConference[team->m_iId], 6);
}

TEST_F(CLeagueScheduleGenerator, SettingsOfASingleGroupAreZeroedAndStored)
{
    TestWorld world;
    CLeague* league = BuildLeague(world, Shapes()[3]);
    ASSERT_TRUE(league->GenerateSchedule());
    // The shape asks for 4 conference games, but its only conference is the whole league, so there
    // is nobody outside to tell apart. The generator writes 0 back to the league itself, and the
    // season keeps its 18 games per club.
    EXPECT_EQ(league->m_iGamesVsConference, 0);
    EXPECT_EQ(league->m_vSchedule.size(), 4 * 18 / 2);
}

TEST_F(CLeagueScheduleGenerator, TheSameSeedGivesTheSameSchedule)
{
    auto run = [](uint32_t seed)
    {
        // The compared strings contain club ids, so a run has to start from empty lists to number
        // its clubs the same way.
        TestWorld::Clear();
        TestWorld world;
        CLeague* league = BuildLeague(world, Shapes()[6]);
        // Seeding comes after the league is built, so that the generator starts from the first
        // number of the sequence.
        g_Random.InitGenrand(seed);
        league->GenerateSchedule();
        QStringList games;
        for (const CGame& g : league->m_vSchedule)
            games << QStringLiteral("%1 %2-%3")
                         .arg(g.m_dDate.toString(Qt::ISODate))
                         .arg(g.m_iHomeTeam)
                         .arg(g.m_iAwayTeam);
        return games;
    };
    EXPECT_EQ(run(7), run(7));
    EXPECT_NE(run(7), run(8));
}

TEST_F(CLeagueScheduleGenerator, MoreLeagueGamesThanTheSeasonHoldsIsRefused)
{
    TestWorld world;
    // Shapes returns a new list on each call, so changing this copy does not affect other tests.
    Shape shape = Shapes()[6];
    shape.vsDivision = 40; // more than the 30 games of the season
    CLeague* league = BuildLeague(world, shape);
    EXPECT_FALSE(league->GenerateSchedule());
}
} // namespace

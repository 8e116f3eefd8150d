/*
 * Drives the simplified season of a league that is not fully managed: matchdays build up by the
 * day, and a due one gives the clubs' players their season lines and game entries. The fixture
 * sets up the league, its rules, two clubs and a seeded generator. RunDays goes through the clock
 * of CSim, while other tests call LeagueBackground directly to simulate one matchday. Closing the
 * season then drops the game entries and keeps the season lines.
 */
#include "core/database/CRandom.h"
#include "core/database/CRules.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/LeagueBackground.h"
#include "core/team/CTeam.h"
#include "support/TestWorld.h"

#include <QBuffer>
#include <QDataStream>
#include <gtest/gtest.h>

namespace
{
// A background league of two clubs of two goalies and eight skaters each,
// 18 dressed skaters, average engine figures.
class CLeagueBackground : public ::testing::Test
{
protected:
    void SetUp() override
    {
        g_pSim = &m_Sim;
        m_Sim.World().m_iSeasonYear = 2013;
        m_Sim.World().SetCurrentDate(QDate(2013, 10, 1));
        m_pLeague = m_World.AddLeague();
        m_pRules = m_World.AddRules(m_pLeague);
        // Over the 210 days that the rate is reckoned with, 168 games make exactly 0.8 matchdays a
        // day.
        m_pRules->m_iRegularSeasonGames = 168;
        m_pRules->m_iEligibleSkaters = 18;
        double* a = m_pLeague->m_adEngineAverages;
        a[CLeague::EngineGoals1] = 5.6;
        a[CLeague::EngineShots1] = 25;
        a[CLeague::EngineAssistsPerGoal] = 1.7;
        a[CLeague::EnginePenaltiesPerGame] = 12;
        for (int t = 0; t < 2; ++t)
        {
            CTeam* team = m_World.AddTeam(m_pLeague);
            // Places 0 and 1 are goalies, 2 to 4 defencemen and 5 to 9 centres. The season test
            // relies on this when it takes player 5 as a skater.
            for (int i = 0; i < 10; ++i)
                Player(team, i < 2   ? CPlayer::PosGoalie
                             : i < 5 ? CPlayer::PosLeftDefence
                                     : CPlayer::PosCentre);
        }
        g_Random.ClearScript();
        // A fixed seed makes the tests that count appearances over many days repeatable.
        g_Random.InitGenrand(4711);
    }
    void TearDown() override
    {
        g_Random.ClearScript();
        g_pSim = nullptr;
    }

    CPlayer* Player(CTeam* team, int position)
    {
        CPlayer* p = m_World.AddPlayer();
        p->m_iPosition = position;
        // Halfway between the 0 and 200 that the proneness test uses.
        p->m_iInjuryProneness = 100;
        p->SetAttribute(CPlayer::AttrAggression, 10);
        p->SetAttribute(CPlayer::AttrTemperament, 10);
        p->SetAttribute(CPlayer::AttrPassShootTendency, 10);
        // Without a club he is a free agent, whom no matchday may pick.
        if (team)
            p->SetTeamId(team->m_iId);
        return p;
    }

    int SkaterGames(const CPlayer* p) const
    {
        int games = 0;
        for (const CSkaterSeasonLine& line : p->m_lSkaterSeasonLines)
            games += line.m_iGamesPlayed;
        return games;
    }
    int GoalieGames(const CPlayer* p) const
    {
        int games = 0;
        for (const CGoalieSeasonLine& line : p->m_lGoalieSeasonLines)
            games += line.m_iGamesPlayed;
        return games;
    }
    // The day's two clock steps, from one day to another (both included).
    void RunDays(const QDate& from, const QDate& to)
    {
        for (QDate d = from; d <= to; d = d.addDays(1))
        {
            m_Sim.World().SetCurrentDate(d);
            // Accruing comes first so that a matchday that falls due is played the same day. The
            // other way round it would wait until the next.
            m_Sim.AccrueBackgroundMatchdays();
            m_Sim.PlayBackgroundMatchdays();
        }
    }

    TestWorld m_World;
    CSim m_Sim;
    CLeague* m_pLeague = nullptr;
    CRules* m_pRules = nullptr;
};
} // namespace

TEST_F(CLeagueBackground, AccruesEightTenthsADayWith168GamesAndPlaysOnTheSecondOfOctober)
{
    EXPECT_DOUBLE_EQ(m_pLeague->GetBackgroundMatchdaysPerDay(), 0.8);
    RunDays(QDate(2013, 10, 1), QDate(2013, 10, 1));
    EXPECT_EQ(m_pLeague->m_iBackgroundMatchdaysPlayed, 0);
    RunDays(QDate(2013, 10, 2), QDate(2013, 10, 2));
    EXPECT_EQ(m_pLeague->m_iBackgroundMatchdaysPlayed, 1);
    // Two days accrue 2 x 0.8 = 1.6. The first day's 0.8 was not enough for a matchday; playing
    // one takes 1 and leaves 0.6.
    EXPECT_NEAR(m_pLeague->m_dBackgroundMatchdays, 0.6, 1e-9);
    EXPECT_FALSE(m_pLeague->m_bBackgroundMatchdayDue);
}

TEST_F(CLeagueBackground, EightyTwoGamesPlayAboutEveryThirdDayAndNothingFromMayToSeptember)
{
    m_pRules->m_iRegularSeasonGames = 82;
    RunDays(QDate(2013, 10, 1), QDate(2013, 10, 30));
    EXPECT_EQ(m_pLeague->m_iBackgroundMatchdaysPlayed, 11); // 30 x 82 / 210 = 11.7
    m_pLeague->m_dBackgroundMatchdays = 5.0;                // rounds still owed
    m_pLeague->m_bBackgroundMatchdayDue = true;
    // The five owed rounds and the due flag would each invite a matchday, so it is the months
    // alone that hold play back.
    RunDays(QDate(2014, 5, 1), QDate(2014, 9, 30));
    EXPECT_EQ(m_pLeague->m_iBackgroundMatchdaysPlayed, 11);
}

TEST_F(CLeagueBackground, ALeagueThatPlayedItsGamesStopsAccruingButPlaysTheDueMatchday)
{
    m_pRules->m_iRegularSeasonGames = 10;
    m_pLeague->m_iBackgroundMatchdaysPlayed = 10;
    m_pLeague->m_dBackgroundMatchdays = 1.5;
    m_pLeague->m_bBackgroundMatchdayDue = true;
    // The due matchday is played although ten of ten are done, and 1.5 - 1 = 0.5 remains. Five
    // days without further accrual leave it there.
    RunDays(QDate(2014, 3, 1), QDate(2014, 3, 5));
    EXPECT_EQ(m_pLeague->m_iBackgroundMatchdaysPlayed, 11);
    EXPECT_NEAR(m_pLeague->m_dBackgroundMatchdays, 0.5, 1e-9);
}

TEST_F(CLeagueBackground, AFullyManagedOrRulelessLeagueHasNoClock)
{
    m_pLeague->m_bFullyManaged = true;
    RunDays(QDate(2013, 10, 1), QDate(2013, 10, 10));
    EXPECT_EQ(m_pLeague->m_dBackgroundMatchdays, 0.0);
    m_pLeague->m_bFullyManaged = false;
    // No rules have this id, so the league has no number of games to derive a rate from, and the
    // rate is 0.
    m_pLeague->m_iRulesId = 77;
    EXPECT_EQ(m_pLeague->GetBackgroundMatchdaysPerDay(), 0.0);
    RunDays(QDate(2013, 10, 1), QDate(2013, 10, 10));
    EXPECT_EQ(m_pLeague->m_iBackgroundMatchdaysPlayed, 0);
}

// The coins are the draws scripted for the split, in order; most counts need none.
struct PenaltyCase
{
    const char* name;
    int count;
    std::vector<double> coins;
    int misconducts, majors, minors;
};

// GoogleTest finds this overload by its name and prints it for a failing case in place of the raw
// bytes.
void PrintTo(const PenaltyCase& c, std::ostream* os)
{
    *os << c.name;
}

class CLeagueBackgroundPenalties : public CLeagueBackground, public ::testing::WithParamInterface<PenaltyCase>
{
};

TEST_P(CLeagueBackgroundPenalties, SplitsTheCount)
{
    const PenaltyCase& c = GetParam();
    g_Random.ScriptReals(c.coins);
    g_Random.ResetDrawCount();
    const LeagueBackground::BackgroundPenalties p = LeagueBackground::SplitBackgroundPenalties(c.count);
    EXPECT_EQ(p.misconducts, c.misconducts);
    EXPECT_EQ(p.majors, c.majors);
    EXPECT_EQ(p.minors, c.minors);
    // The number of draws is part of the result: a split that drew a coin it did not need would
    // shift each later draw of the matchday.
    EXPECT_EQ(g_Random.DrawCount(), c.coins.size());
}

// The results follow 10 for a misconduct, 5 for a major and 2 for a minor: 15 = 10 + 5 and 9 = 5 +
// 2 + 2. Twenty gives one misconduct and two majors, not two misconducts. The one left over from
// three is dropped without a coin, while a count of one draws, and 0.5 still earns the minor. The
// names become test names, so they hold no spaces.
INSTANTIATE_TEST_SUITE_P(
    Counts, CLeagueBackgroundPenalties,
    ::testing::Values(PenaltyCase{"Fifteen", 15, {}, 1, 1, 0}, PenaltyCase{"Twenty", 20, {}, 1, 2, 0},
                      PenaltyCase{"Nine", 9, {}, 0, 1, 2}, PenaltyCase{"Four", 4, {}, 0, 0, 2},
                      PenaltyCase{"Three", 3, {}, 0, 0, 1}, PenaltyCase{"OneOnAGoodCoin", 1, {0.5}, 0, 0, 1},
                      PenaltyCase{"OneOnABadCoin", 1, {0.51}, 0, 0, 0}, PenaltyCase{"None", 0, {}, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CLeagueBackground, OnlyThePlayersOfTheLeaguesClubsPlay)
{
    CPlayer* free = Player(nullptr, CPlayer::PosCentre);
    CLeague* other = m_World.AddLeague();
    CPlayer* elsewhere = Player(m_World.AddTeam(other), CPlayer::PosCentre);
    LeagueBackground::SimulateBackgroundMatchday(*m_pLeague, 1);
    EXPECT_TRUE(free->m_lSkaterSeasonLines.empty());
    EXPECT_TRUE(elsewhere->m_lSkaterSeasonLines.empty());
    int goaliesPlayed = 0;
    for (CPlayer* p : g_Players)
        if (p && p->m_iPosition == CPlayer::PosGoalie)
            goaliesPlayed += GoalieGames(p);
    // The two clubs have four goalies between them, so one in each must have sat out.
    EXPECT_EQ(goaliesPlayed, 2) << "one goalie a club";
}

TEST_F(CLeagueBackground, ASkaterOfProneness200AlwaysPlaysAndTheDrawDecides)
{
    // A new club with two skaters is far below the 18 places, so nobody is left out for want of
    // room and the draw alone decides.
    CTeam* team = m_World.AddTeam(m_pLeague);
    CPlayer* sturdy = Player(team, CPlayer::PosCentre);
    sturdy->m_iInjuryProneness = 200;
    CPlayer* fragile = Player(team, CPlayer::PosCentre);
    fragile->m_iInjuryProneness = 0;
    for (int day = 1; day <= 40; ++day)
        LeagueBackground::SimulateBackgroundMatchday(*m_pLeague, day);
    EXPECT_EQ(SkaterGames(sturdy), 40);
    EXPECT_LT(SkaterGames(fragile), 40);
    EXPECT_GT(SkaterGames(fragile), 20);
    EXPECT_EQ(sturdy->m_lSkaterGameEntries.size(), 40u);
}

TEST_F(CLeagueBackground, AClubsOnlyGoalieKeepsTheNetAndAYouthLeaguePlaysAllGoalies)
{
    CTeam* team = m_World.AddTeam(m_pLeague);
    CPlayer* only = Player(team, CPlayer::PosGoalie);
    for (int day = 1; day <= 5; ++day)
        LeagueBackground::SimulateBackgroundMatchday(*m_pLeague, day);
    EXPECT_EQ(GoalieGames(only), 5);
    const CGoalieSeasonLine& line = only->m_lGoalieSeasonLines.front();
    // Five whole games of 3600 seconds. The wins and losses below add up to five as well, so every
    // game has exactly one result.
    EXPECT_EQ(line.m_iTimeOnIce, 5 * 3600);
    EXPECT_EQ(line.m_iWins + line.m_iLosses + line.m_iOvertimeLosses, 5);
    EXPECT_GE(line.m_iShotsAgainst, line.m_iGoalsAgainst);

    m_pLeague->m_bYouthLeague = true;
    CPlayer* second = Player(team, CPlayer::PosGoalie);
    for (int day = 6; day <= 45; ++day)
        LeagueBackground::SimulateBackgroundMatchday(*m_pLeague, day);
    EXPECT_GT(GoalieGames(second), 10) << "each youth goalie gets his own chance";
    // Days 6 to 45 are 40 matchdays, and the 5 games from before are taken off. With one goalie a
    // day the sum could not pass 40.
    EXPECT_GT(GoalieGames(only) + GoalieGames(second) - 5, 40) << "both play on many days";
}

TEST_F(CLeagueBackground, TheDayBucketGivesTheSameMatchdayAsTheFullWalk)
{
    // The same generator state, once with the players bucketed by the day and
    // once bucketed by the matchday itself.
    std::vector<int> byMatchday;
    std::vector<int> byDay;
    g_Random.InitGenrand(99);
    LeagueBackground::SimulateBackgroundMatchday(*m_pLeague, 1);
    for (CPlayer* p : g_Players)
        byMatchday.push_back(p->m_lSkaterSeasonLines.empty() ? -1
                                                             : p->m_lSkaterSeasonLines.front().m_iTimeEven);
    // Time on ice adds up in the season line, so the first run's lines have to go before the
    // second run can be compared with it.
    for (CPlayer* p : g_Players)
    {
        p->m_lSkaterSeasonLines.clear();
        p->m_lSkaterGameEntries.clear();
        p->m_lGoalieSeasonLines.clear();
        p->m_lGoalieGameEntries.clear();
    }
    // Back to the same seed: the two runs match only if both take the same draws in the same
    // order. A player without a line is noted as -1, so who played is compared too.
    g_Random.InitGenrand(99);
    LeagueBackground::TeamRosters rosters;
    LeagueBackground::BuildTeamRosters(rosters);
    LeagueBackground::SimulateBackgroundMatchday(*m_pLeague, 1, &rosters);
    for (CPlayer* p : g_Players)
        byDay.push_back(p->m_lSkaterSeasonLines.empty() ? -1 : p->m_lSkaterSeasonLines.front().m_iTimeEven);
    EXPECT_EQ(byMatchday, byDay);
}

TEST_F(CLeagueBackground, ASeasonOfMatchdaysKeepsThePlayersFileBounded)
{
    const auto savedBytes = []
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QDataStream out(&buffer);
        for (CPlayer* p : g_Players)
            p->Save(out);
        return bytes.size();
    };
    const qsizetype before = savedBytes();
    qsizetype afterFirstSeason = 0;
    for (int season = 2013; season <= 2014; ++season)
    {
        m_Sim.World().m_iSeasonYear = season;
        RunDays(QDate(season, 10, 1), QDate(season + 1, 4, 30));
        // October to April has 212 days, and 212 x 0.8 = 169.6 would be enough for 169 matchdays.
        // The count ends at 168 because accrual stops once the season's games are played.
        EXPECT_EQ(m_pLeague->m_iBackgroundMatchdaysPlayed, 168);
        EXPECT_GT(g_Players.at(5)->m_lSkaterGameEntries.size(), 100u);
        // The season's end is set and the clock moved to it before the close.
        m_pLeague->m_dSeasonEnd = QDate(season + 1, 6, 30);
        m_Sim.World().SetCurrentDate(m_pLeague->m_dSeasonEnd);
        m_Sim.CloseAllSeasons();
        for (CPlayer* p : g_Players)
        {
            EXPECT_TRUE(p->m_lSkaterGameEntries.empty());
            EXPECT_TRUE(p->m_lGoalieGameEntries.empty());
        }
        // The test starts the count again itself; left at 168, the league would accrue nothing in
        // the second season.
        m_pLeague->m_iBackgroundMatchdaysPlayed = 0;
        m_pLeague->m_dBackgroundMatchdays = 0;
        if (season == 2013)
            afterFirstSeason = savedBytes();
    }
    // A season adds a season line a player, not a line a matchday.
    const qsizetype perSeason = afterFirstSeason - before;
    // Twenty players at 200 bytes each, far less than one entry for every matchday would take. The
    // second season may cost no more than the first.
    EXPECT_LT(perSeason, 20 * 200);
    EXPECT_LE(savedBytes() - afterFirstSeason, perSeason);
    EXPECT_EQ(g_Players.at(5)->m_lSkaterSeasonLines.size(), 2u) << "the numbers stay in the season lines";
}

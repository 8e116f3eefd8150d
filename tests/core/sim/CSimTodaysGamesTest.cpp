#include "core/database/ActingManager.h"
#include "core/sim/GameInPlayFixture.h"
#include "core/tournament/CTournament.h"
#include "support/LogCapture.h"

#include <QSignalSpy>

// The day's games: every game of today played once, the leagues' before the
// competitions', and a game that cannot be played left for another day.
namespace
{
class CSimTodaysGames : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        FillRoster(m_pHome);
        FillRoster(m_pAway);
        m_pLeague->m_bFullyManaged = true;
        // Short periods keep the day quick.
        m_pRules->SetPeriodLength(2);
    }

    CGame Game(const QDate& date, bool swap, uint16_t type = CGame::TypeRegularSeason)
    {
        CGame game;
        game.m_dDate = date;
        game.m_iType = type;
        game.m_iHomeTeam = swap ? m_pAway->m_iId : m_pHome->m_iId;
        game.m_iAwayTeam = swap ? m_pHome->m_iId : m_pAway->m_iId;
        return game;
    }

    QDate Today() const { return CPerson::Today(); }
};

TEST_F(CSimTodaysGames, EveryGameOfTodayIsPlayedOnceTheLeaguesFirst)
{
    CGame today = Game(Today(), false);
    today.m_iLeagueId = m_pLeague->m_iId;
    m_pLeague->m_vSchedule = {today, Game(Today().addDays(1), true), Game(Today(), true)};
    m_pLeague->m_vSchedule[2].m_iLeagueId = m_pLeague->m_iId;
    CTournament* cup = m_World.AddTournament();
    cup->SetLeagueId(m_pLeague->m_iId);
    cup->m_bRunning = true;
    cup->m_bRoundRobin = true;
    cup->m_vGames = {Game(Today(), false, CGame::TypeCompetition)};
    cup->m_vGames[0].m_iCompetitionId = cup->m_iId;

    EXPECT_EQ(CSim::CountTodaysGames(), 2);
    QSignalSpy opened(&Sim(), &CSim::OpenProgressBar);
    EXPECT_EQ(Sim().SimDay(ActingManager()), -1);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().first().toInt(), 0);

    EXPECT_TRUE(m_pLeague->m_vSchedule[0].m_bPlayed);
    EXPECT_FALSE(m_pLeague->m_vSchedule[1].m_bPlayed);
    EXPECT_TRUE(m_pLeague->m_vSchedule[2].m_bPlayed);
    EXPECT_TRUE(cup->m_vGames[0].m_bPlayed);
    // The competition's game came last: it is the game left in play.
    EXPECT_EQ(Sim().Play().game, &cup->m_vGames[0]);
    EXPECT_EQ(Sim().Play().gameClock, -1);
    // Each club played both league games of today.
    EXPECT_EQ(m_pHome->m_currentSeason.GetGamesPlayed(), 2);
    EXPECT_EQ(CSim::CountTodaysGames(), 0);

    // A second run of the day plays nothing again.
    const CGame before = m_pLeague->m_vSchedule[0];
    Sim().SimDay(ActingManager());
    EXPECT_EQ(m_pHome->m_currentSeason.GetGamesPlayed(), 2);
    EXPECT_EQ(m_pLeague->m_vSchedule[0].m_iHomeGoals, before.m_iHomeGoals);
}

// A club with two games today plays them one after the other in schedule
// order, the second after the first one's books, however many threads play
// the day.
TEST_F(CSimTodaysGames, AClubsTwoGamesOfADayArePlayedInScheduleOrder)
{
    for (const int threads : {1, 4})
    {
        m_pLeague->m_vSchedule = {Game(Today(), false), Game(Today(), true)};
        for (int i = 0; i < 2; ++i)
        {
            m_pLeague->m_vSchedule[i].m_iLeagueId = m_pLeague->m_iId;
            m_pLeague->m_vSchedule[i].m_iGameNumber = 7 - 4 * i;
        }
        for (CPlayer* p : g_Players)
            p->m_lSkaterGameEntries.clear();
        Sim().SetDayGameThreads(threads);
        g_Random.InitGenrand(2026);
        Sim().SimDay(ActingManager());
        int inBoth = 0;
        for (const CPlayer* p : g_Players)
        {
            QList<int> games;
            for (const CSkaterGameEntry& entry : p->m_lSkaterGameEntries)
                games << entry.m_iGameId;
            // A man hurt in the first game misses the second.
            EXPECT_TRUE(games.size() < 2 || games == (QList<int>{7, 3}))
                << threads << " threads, player " << p->GetId();
            inBoth += games.size() == 2;
        }
        EXPECT_GT(inBoth, 10) << threads << " threads";
        // The game simulated last is the game left in play.
        EXPECT_EQ(Sim().Play().game, &m_pLeague->m_vSchedule[1]) << threads << " threads";
    }
}

// Each thread keeps blocks it freed for its own next use; the turn of the
// season lets the threads go, so a long career does not pile up what every
// thread kept over the seasons before.
TEST_F(CSimTodaysGames, TheTurnOfTheSeasonEndsTheDaysGameThreads)
{
    // Two games of four clubs: a batch of two, played on two threads.
    CTeam* third = m_World.AddTeam(m_pLeague);
    CTeam* fourth = m_World.AddTeam(m_pLeague);
    FillRoster(third);
    FillRoster(fourth);
    CGame other = Game(Today(), false);
    other.m_iHomeTeam = third->m_iId;
    other.m_iAwayTeam = fourth->m_iId;
    m_pLeague->m_vSchedule = {Game(Today(), false), other};
    for (int i = 0; i < 2; ++i)
    {
        m_pLeague->m_vSchedule[i].m_iLeagueId = m_pLeague->m_iId;
        m_pLeague->m_vSchedule[i].m_iGameNumber = i + 1;
    }
    Sim().SetDayGameThreads(2);
    Sim().SimDay(ActingManager());
    ASSERT_TRUE(Sim().HoldsDayGameThreads());
    ASSERT_TRUE(m_pLeague->m_vSchedule[1].m_bPlayed);

    g_Leagues.at(0)->m_dSeasonEnd = Sim().World().GetDate();
    Sim().RollOverSeason();
    EXPECT_FALSE(Sim().HoldsDayGameThreads());
}

TEST_F(CSimTodaysGames, AGameWithoutALeagueStaysUnplayed)
{
    LogCapture log;
    CTournament* cup = m_World.AddTournament();
    cup->SetLeagueId(-1);
    cup->m_vGames = {Game(Today(), false, CGame::TypeCompetition)};
    EXPECT_FALSE(Sim().SimGame(nullptr, &cup->m_vGames[0], cup, ActingManager()));
    EXPECT_FALSE(cup->m_vGames[0].m_bPlayed);
    EXPECT_EQ(cup->m_vGames[0].m_iHomeGoals, 0);
    EXPECT_TRUE(log.Lines().join(QLatin1Char('\n')).contains(QStringLiteral("Sim Game - league -> NULL ")));
}

TEST_F(CSimTodaysGames, ACompetitionWithoutALeaguePlaysByItsFirstMembersLeague)
{
    CTournament* member = m_World.AddTournament();
    member->SetLeagueId(m_pLeague->m_iId);
    CTournament* cup = m_World.AddTournament();
    cup->SetLeagueId(-1);
    cup->m_iKind = CTournament::KindInterleague;
    cup->m_lMemberCompetitions = {member->m_iId};
    cup->m_vGames = {Game(Today(), false, CGame::TypeCompetition)};
    EXPECT_TRUE(Sim().SimGame(nullptr, &cup->m_vGames[0], cup, ActingManager()));
    EXPECT_EQ(Sim().Play().league, m_pLeague);
    EXPECT_EQ(Sim().Play().rules, m_pRules);
    // The day's engine plays without commentary and hands it back afterwards.
    EXPECT_TRUE(Sim().Play().commentary);
}
} // namespace

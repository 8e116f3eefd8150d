/*
 * Checks two ways of asking who plays today: a club's own HasGameToday and the league-wide
 * ClubsWithGameOn. The fixture puts three clubs in one league and dates a game between clubs 0 and
 * 1 yesterday; the tests then move dates, set flags and add competitions to change the answer.
 * Club 2 is not in that league game, so a yes for it has to come from a competition. The last test
 * holds both questions to the same answer after each step.
 */
#include "core/league/CLeague.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "core/tournament/LeagueGamesToday.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
class CTeamGameToday : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The global points into the fixture, so TearDown has to clear it before m_Sim is
        // destroyed.
        g_pSim = &m_Sim;
        m_Sim.World().SetCurrentDate(QDate(2014, 4, 20));
        m_pLeague = m_World.AddLeague(1);
        m_pLeague->m_vSchedule[0].m_dDate = QDate(2014, 4, 19);
        m_pLeague->m_vSchedule[0].m_iHomeTeam = 0;
        m_pLeague->m_vSchedule[0].m_iAwayTeam = 1;
        for (int i = 0; i < 3; ++i)
            m_World.AddTeam()->m_iLeagueId = m_pLeague->m_iId;
    }
    void TearDown() override { g_pSim = nullptr; }

    // A competition of the league with one game today, club 0 at home.
    CTournament* Competition(uint16_t kind)
    {
        CTournament* t = m_World.AddTournament(1);
        t->m_iKind = kind;
        t->m_iLeagueId = m_pLeague->m_iId;
        t->m_bActive = true;
        t->m_vGames[0].m_dDate = QDate(2014, 4, 20);
        t->m_vGames[0].m_iHomeTeam = 0;
        t->m_vGames[0].m_iAwayTeam = 2;
        return t;
    }

    TestWorld m_World;
    CSim m_Sim;
    CLeague* m_pLeague = nullptr;
};

TEST_F(CTeamGameToday, LeagueAndCompetitionGamesOfToday)
{
    CTeam* club = g_Teams.at(0);
    EXPECT_FALSE(club->HasGameToday(false)) << "the league game was yesterday";
    m_pLeague->m_vSchedule[0].m_dDate = QDate(2014, 4, 20);
    EXPECT_TRUE(club->HasGameToday(false));
    // The argument decides about games already played: false still counts them, true looks only
    // for one yet to be played.
    m_pLeague->m_vSchedule[0].m_bPlayed = true;
    EXPECT_TRUE(club->HasGameToday(false));
    EXPECT_FALSE(club->HasGameToday(true));
    EXPECT_FALSE(g_Teams.at(2)->HasGameToday(false));

    // The relegation of the league above, which the league's best clubs join.
    CTournament* relegation = Competition(CTournament::KindRelegation);
    // With no league of its own, the competition can reach club 2 only through m_iOtherLeagueId.
    relegation->m_iLeagueId = -1;
    relegation->m_iOtherLeagueId = m_pLeague->m_iId;
    EXPECT_TRUE(g_Teams.at(2)->HasGameToday(true)) << "a club that plays only in the relegation";
    relegation->m_bRemoved = true;
    EXPECT_FALSE(g_Teams.at(2)->HasGameToday(true));

    CTournament* tournament = Competition(CTournament::KindInterleague);
    tournament->m_iLeagueId = -1;
    tournament->m_lMemberLeagues = {m_pLeague->m_iId};
    EXPECT_TRUE(g_Teams.at(2)->HasGameToday(true)) << "the interleague tournament";
    // Taken out again so that the pre-playoffs alone decide the next answers.
    tournament->m_bRemoved = true;

    CTournament* pre = Competition(CTournament::KindPlayoffs);
    pre->m_bPrePlayoffs = true;
    EXPECT_TRUE(g_Teams.at(2)->HasGameToday(false));
    pre->m_vGames[0].m_bPlayed = true;
    EXPECT_FALSE(g_Teams.at(2)->HasGameToday(true));

    // Id 0 is the home side of today's league game, so matching by club id alone would say yes;
    // the missing league has to settle it.
    CTeam homeless;
    homeless.m_iId = 0;
    EXPECT_FALSE(homeless.HasGameToday(false)) << "a club without a league";
}

// The day's practice asks once per league which clubs play: the same clubs as
// each club's own question finds, through the league's games and every
// competition its clubs play in.
TEST_F(CTeamGameToday, ClubsWithAGameAreTheClubsThatPlay)
{
    const QDate today(2014, 4, 20);
    const auto agrees = [&](const char* step)
    {
        SCOPED_TRACE(step);
        const QSet<int> playing = ClubsWithGameOn(*m_pLeague, today);
        for (const CTeam* club : g_Teams)
            EXPECT_EQ(playing.contains(club->m_iId), club->HasGameToday(false)) << "club " << club->m_iId;
        // The count catches both questions being wrong alike, for example both finding nobody.
        return playing.size();
    };
    EXPECT_EQ(agrees("nobody plays today"), 0);
    m_pLeague->m_vSchedule[0].m_dDate = today;
    m_pLeague->m_vSchedule[0].m_bPlayed = true;
    EXPECT_EQ(agrees("a league game played today"), 2);
    // Back to yesterday, or clubs 0 and 1 from the league and 0 and 2 from the relegation would
    // make 3 instead of 2.
    m_pLeague->m_vSchedule[0].m_dDate = QDate(2014, 4, 19);
    CTournament* relegation = Competition(CTournament::KindRelegation);
    relegation->m_iLeagueId = -1;
    relegation->m_iOtherLeagueId = m_pLeague->m_iId;
    EXPECT_EQ(agrees("the relegation of the league above"), 2);
    relegation->m_bRemoved = true;
    EXPECT_EQ(agrees("a removed competition"), 0);
    Competition(CTournament::KindPlayoffs)->m_bPrePlayoffs = true;
    EXPECT_EQ(agrees("the pre-playoffs"), 2);
}
} // namespace

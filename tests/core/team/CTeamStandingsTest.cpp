/*
 * Checks the figures a club's season yields: points by result, the streak, attendance, sell-outs
 * and the fans' review. The fixture gives the league a rules record, the club an arena of 10000
 * seats and the league a second club as opponent. Tests fill the schedule or the season record,
 * then call TeamStandings, which works on the club passed in and reaches rules and arena through
 * the ids stored there.
 */
#include "core/database/CArena.h"
#include "core/database/CRules.h"
#include "core/team/TeamStandings.h"
#include "support/ClubTest.h"

#include <functional>

namespace
{
class CTeamStandings : public ClubTest
{
protected:
    // The league and the club must already exist when this runs, since the base SetUp is not
    // called.
    void SetUp() override
    {
        m_pRules = m_World.AddRules(m_pLeague);
        m_pArena = m_World.AddArena(QStringLiteral("Garden"));
        m_pArena->SetCapacity(10000);
        m_pTeam->m_iArenaId = m_pArena->GetId();
        m_pOther = m_World.AddTeam(m_pLeague);
    }
    // A league game of the club; played unless said otherwise.
    CGame& Game(bool home, int attendance, bool played = true)
    {
        // The reference points into the schedule itself, so use it before the next call adds
        // another game.
        CGame& g = m_pLeague->m_vSchedule.emplace_back();
        g.m_iHomeTeam = home ? m_pTeam->m_iId : m_pOther->m_iId;
        g.m_iAwayTeam = home ? m_pOther->m_iId : m_pTeam->m_iId;
        g.m_iAttendance = attendance;
        g.m_bPlayed = played;
        return g;
    }
    // Sets regulation results only, so the games the fans judge are wins plus losses: 33 and 17
    // make 50.
    void Record(uint16_t wins, uint16_t losses)
    {
        m_pTeam->m_currentSeason.m_iRegulationWins = wins;
        m_pTeam->m_currentSeason.m_iRegulationLosses = losses;
    }
    CRules* m_pRules = nullptr;
    CArena* m_pArena = nullptr;
    CTeam* m_pOther = nullptr;
};

TEST_F(CTeamStandings, PointsFollowTheRulesOfTheLeague)
{
    m_pRules->SetPointsWin(3);
    m_pRules->SetPointsWinOvertime(2);
    m_pRules->SetPointsWinPenalties(2);
    m_pRules->SetPointsLossOvertime(1);
    m_pRules->SetPointsLossPenalties(1);
    m_pRules->SetPointsDraw(1);
    struct Case
    {
        const char* result;
        std::function<void(CTeam&)> add;
        std::function<int(const CTeam&)> get;
        int points;
    } const cases[] = {
        {"win", &TeamStandings::AddPointsForWin, &TeamStandings::GetPointsForWin, 3},
        {"overtime win", &TeamStandings::AddPointsForOvertimeWin, &TeamStandings::GetPointsForOvertimeWin, 2},
        {"shootout win", &TeamStandings::AddPointsForShootoutWin, &TeamStandings::GetPointsForShootoutWin, 2},
        {"overtime loss", &TeamStandings::AddPointsForOvertimeLoss, &TeamStandings::GetPointsForOvertimeLoss,
         1},
        {"shootout loss", &TeamStandings::AddPointsForShootoutLoss, &TeamStandings::GetPointsForShootoutLoss,
         1},
        {"draw", &TeamStandings::AddPointsForDraw, &TeamStandings::GetPointsForDraw, 1},
    };
    CTeam& club = *m_pTeam;
    for (const Case& c : cases)
    {
        // Starting at 10 and adding twice shows that points accumulate: a win gives 10 + 2 x 3 =
        // 16.
        club.m_currentSeason.m_iPoints = 10;
        EXPECT_EQ(c.get(club), c.points) << c.result;
        c.add(club);
        c.add(club);
        EXPECT_EQ(club.m_currentSeason.m_iPoints, 10 + 2 * c.points) << c.result;
    }

    // A rules record that takes points away stops at 0; a club without rules earns nothing.
    m_pRules->SetPointsDraw(-3);
    // 2 - 3 would be -1, so the total is held at 0. It then stays 0 after a win, because a league
    // id of -1 leads to no rules.
    m_pTeam->m_currentSeason.m_iPoints = 2;
    TeamStandings::AddPointsForDraw(*m_pTeam);
    EXPECT_EQ(m_pTeam->m_currentSeason.m_iPoints, 0);
    m_pTeam->m_iLeagueId = -1;
    TeamStandings::AddPointsForWin(*m_pTeam);
    EXPECT_EQ(m_pTeam->m_currentSeason.m_iPoints, 0);
}

TEST_F(CTeamStandings, StreakOfTheLatestResults)
{
    struct Case
    {
        // 0 stands for a win and 1 for a loss. The streak runs back from the newest result to the
        // first different one, so 0, 1, 1 gives L2; twelve losses still read L10.
        std::vector<uint16_t> results; // oldest first
        const char* streak;
    } const cases[] = {
        {{}, "-"},
        {{0, 1, 1}, "L2"},
        {{1, 0, 0, 0}, "W3"},
        {{0}, "W1"},
        {{1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, "L10"},
    };
    for (const Case& c : cases)
    {
        m_pTeam->m_viLastResults.clear();
        for (uint16_t r : c.results)
            m_pTeam->AddLastResult(r);
        EXPECT_EQ(TeamStandings::GetStreakText(*m_pTeam), QLatin1String(c.streak))
            << c.results.size() << " results";
    }
}

TEST_F(CTeamStandings, AttendanceOfPlayedGames)
{
    EXPECT_EQ(TeamStandings::GetAttendancePercent(*m_pTeam), 0) << "no played home game";
    EXPECT_EQ(TeamStandings::GetAttendanceTotal(*m_pTeam, false, true), 0);
    for (int i = 0; i < 10; ++i)
        Game(true, 8000);
    // Counting this game would give 90000 / 11, about 81 percent, instead of 80.
    Game(true, 10000, false); // not played yet
    Game(false, 9999);
    EXPECT_EQ(TeamStandings::GetAttendancePercent(*m_pTeam), 80);

    m_pLeague->m_vSchedule.clear();
    Game(true, 10000);
    Game(true, 11000);
    Game(true, 12000);
    Game(false, 5000);
    // The first flag chooses the sum over the average, the second home over away: 33000 / 3 =
    // 11000. Crowds above the arena's capacity are not cut down.
    EXPECT_EQ(TeamStandings::GetAttendanceTotal(*m_pTeam, false, true), 11000);
    EXPECT_EQ(TeamStandings::GetAttendanceTotal(*m_pTeam, true, true), 33000);
    EXPECT_EQ(TeamStandings::GetAttendanceTotal(*m_pTeam, false, false), 5000);

    m_pTeam->m_iArenaId = -1;
    EXPECT_EQ(TeamStandings::GetAttendancePercent(*m_pTeam), 0) << "a club without an arena";
}

TEST_F(CTeamStandings, SelloutsFillTheGamesArena)
{
    // A sell-out needs attendance equal to the capacity of the arena played in: the game's own
    // arena if it names one, otherwise the home club's. The 5000 at the Rink counts for that
    // reason, though it would half fill the Garden.
    CArena* small = m_World.AddArena(QStringLiteral("Rink"));
    small->SetCapacity(5000);
    m_pOther->m_iArenaId = small->GetId();
    Game(true, 10000);                            // the club's own arena, full
    Game(true, 9999);                             // one seat short
    Game(true, 5000).m_iArenaId = small->GetId(); // a home game played elsewhere, full
    Game(false, 5000);                            // away, in the host's arena
    Game(false, 10000);                           // more than the host's arena holds is no sell-out
    Game(false, 5000, false);                     // not played
    EXPECT_EQ(TeamStandings::CountSellouts(*m_pTeam, true), 2);
    EXPECT_EQ(TeamStandings::CountSellouts(*m_pTeam, false), 1);
}

TEST_F(CTeamStandings, FansReviewTheSeasonOnce)
{
    struct Case
    {
        const char* name;
        bool drawsAfterOvertime;
        uint16_t wins, losses, loyaltyBefore;
        // The distance from the mark is both the chance of moving a level and the change in basis:
        // 33 / 50 = 0.66 is 0.10 above 0.56, so a draw of 0.10 gains a level, 0.11 does not, and
        // 1000 becomes 1100 either way. No games count as a share of 0: 1000 x (1 - 0.56) = 440.
        double up, down;
        uint16_t loyaltyAfter;
        int basisAfter;
    } const cases[] = {
        // 33 wins in 50 games against the mark 0.56: 10 % to gain a level.
        {"winner gains", false, 33, 17, 2, 0.10, 0.0, 3, 1100},
        {"winner keeps", false, 33, 17, 2, 0.11, 0.0, 2, 1100},
        {"loser loses", false, 23, 27, 2, 1.0, 0.10, 1, 900},
        {"loser keeps", false, 23, 27, 2, 1.0, 0.11, 2, 900},
        {"never above fanatic", false, 50, 0, 4, 0.0, 0.0, 4, 1440},
        {"never below disloyal", false, 0, 50, 0, 1.0, 0.0, 0, 440},
        {"at the mark nothing moves", true, 6, 6, 2, 0.0, 0.0, 2, 1000},
        // Where games may end drawn the mark is 0.5: 3 of 12 lose 250 and a
        // level with a quarter's chance.
        {"draw league", true, 3, 9, 2, 1.0, 0.25, 1, 750},
        {"no games", false, 0, 0, 1, 1.0, 1.0, 1, 440},
    };
    for (const Case& c : cases)
    {
        m_pRules->m_bOvertimeDraw = c.drawsAfterOvertime;
        Record(c.wins, c.losses);
        m_pTeam->m_iFanLoyalty = c.loyaltyBefore;
        m_pTeam->m_iBasisAttendance = 1000;
        // The draw for going up is taken first, then the one for going down. The third value must
        // be left over, and clearing the script keeps it out of the next case.
        g_Random.ScriptReals({c.up, c.down, 0.5});
        TeamStandings::UpdateFanLoyalty(*m_pTeam);
        EXPECT_EQ(m_pTeam->m_iFanLoyalty, c.loyaltyAfter) << c.name;
        EXPECT_EQ(m_pTeam->m_iBasisAttendance, c.basisAfter) << c.name;
        EXPECT_EQ(g_Random.ScriptedLeft(), 1) << c.name << ": both draws are made, always";
        g_Random.ClearScript();
    }
}
} // namespace

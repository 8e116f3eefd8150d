/*
 * Checks the league's leader boards: who qualifies, how a board is ordered, and when a kept board
 * may be reused. Helpers add players with hand-written season lines, GetLeaders or
 * GetCareerLeaders fills a list, and the tests compare last names. The boards leave their sums in
 * the player records themselves, so one board can overwrite the numbers another relies on. The
 * leader cache belongs to the class and not to one league, which is why the fixture clears it
 * before and after each test.
 */
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace
{
constexpr int kLeadersSeason = 2013; // the world's season on the test date

class LeadersTest : public ::testing::Test
{
protected:
    // The season year is set before any player is added, because a board asked for with season 0
    // reads the world's current season. The two clubs also matter for the minimum of games, which
    // divides the games played by the number of clubs.
    LeadersTest()
    {
        CLeague::ClearLeaderCache();
        date.World().m_iSeasonYear = kLeadersSeason;
        league = world.AddLeague();
        for (int i = 0; i < 2; ++i)
            clubs[i] = world.AddTeam(league);
    }
    ~LeadersTest() override { CLeague::ClearLeaderCache(); }

    // Marks games of the schedule as played: games / teams is each club's share.
    void PlayGames(int games)
    {
        // Resizing sets the exact number of games, so PlayGames(0) empties the schedule again and
        // brings the minimum back to 0.
        league->m_vSchedule.resize(games);
        for (CGame& g : league->m_vSchedule)
            g.m_bPlayed = true;
    }

    // Puts the skater in the first club with one season line. Further seasons are added with
    // AddSkaterLine, and a career sum runs over all of them.
    CPlayer* Skater(const char* last, int games, int goals, int season = kLeadersSeason, int16_t plusMinus = 0)
    {
        CPlayer* p = world.AddPlayer();
        world.SetName(p, QStringLiteral("Test"), QString::fromLatin1(last));
        p->m_iPosition = CPlayer::PosCentre;
        p->m_iTeamId = clubs[0]->m_iId;
        AddSkaterLine(p, season, games, goals, plusMinus);
        return p;
    }

    static void AddSkaterLine(CPlayer* p, int season, int games, int goals, int16_t plusMinus = 0)
    {
        CSkaterSeasonLine line;
        line.m_iSeason = static_cast<uint16_t>(season);
        line.m_iLeagueId = 0;
        // The line's team is unsigned, so a player without a club (-1) is entered under team 0; a
        // plain cast would turn -1 into 65535.
        line.m_iTeamId = static_cast<uint16_t>(p->m_iTeamId < 0 ? 0 : p->m_iTeamId);
        line.m_iKind = 1;
        line.m_iCompetitionId = -1;
        line.m_iGamesPlayed = static_cast<uint16_t>(games);
        line.m_iGoals = static_cast<uint16_t>(goals);
        line.m_iPlusMinus = plusMinus;
        p->m_lSkaterSeasonLines.push_back(line);
    }

    // Takes the ice time in seconds: 36000 are 600 minutes, or ten full games of 60. The goalie
    // joins the second club and gets a goalie line only.
    CPlayer* Goalie(const char* last, int games, int seconds, int goalsAgainst, int shotsAgainst)
    {
        CPlayer* p = world.AddPlayer();
        world.SetName(p, QStringLiteral("Test"), QString::fromLatin1(last));
        p->m_iPosition = CPlayer::PosGoalie;
        p->m_iTeamId = clubs[1]->m_iId;
        CGoalieSeasonLine line;
        line.m_iSeason = kLeadersSeason;
        line.m_iLeagueId = 0;
        line.m_iTeamId = static_cast<uint16_t>(p->m_iTeamId);
        line.m_iKind = 1;
        line.m_iCompetitionId = -1;
        line.m_iGamesPlayed = static_cast<uint16_t>(games);
        line.m_iTimeOnIce = seconds;
        line.m_iGoalsAgainst = static_cast<uint16_t>(goalsAgainst);
        line.m_iShotsAgainst = static_cast<uint16_t>(shotsAgainst);
        p->m_lGoalieSeasonLines.push_back(line);
        return p;
    }

    // Moves the player to the retired list, leaving the inactive record behind.
    CPlayer* Retire(CPlayer* p)
    {
        auto* copy = new CPlayer();
        copy->m_iId = g_RetiredPlayers.append(copy);
        copy->m_pLastName = p->m_pLastName;
        copy->m_iPosition = p->m_iPosition;
        copy->m_lSkaterSeasonLines = p->m_lSkaterSeasonLines;
        copy->m_bRetired = true;
        copy->m_bInactive = true;
        p->m_bInactive = true;
        p->m_bRetired = true;
        return copy;
    }

    QStringList Names(const QList<CPlayer*>& list) const
    {
        QStringList out;
        for (const CPlayer* p : list)
            out << p->GetLastName();
        return out;
    }

    // By default asks for the current season (0) without a filter. GetLeaders receives an empty
    // list here; the career test further down shows that a list already filled is replaced and not
    // added to.
    QStringList Leaders(int code, int season = 0, uint16_t filter = 0, int mode = 1)
    {
        QList<CPlayer*> out;
        league->GetLeaders(out, code, false, filter, season, mode);
        return Names(out);
    }

    GameDate date{QDate(2014, 3, 1)};
    TestWorld world;
    CLeague* league = nullptr;
    CTeam* clubs[2] = {};
};
} // namespace

using CLeagueLeaders = LeadersTest;

TEST_F(CLeagueLeaders, MinimumGamesFollowsTheGamesEachClubHasPlayed)
{
    // The minimum is a third of the games each club has played: 150 games among 10 clubs are 15
    // each, which gives 5, and 60 among 2 are 30 each, which gives 10. Above 30 games each it
    // jumps to a fixed 25, as with 62 / 2 = 31. No clubs must give 0 and not a division by zero.
    struct Case
    {
        const char* name;
        int clubs;
        int played;
        int minimum;
    };
    const Case cases[] = {
        {"before the first game", 2, 0, 0},          {"ten clubs, fifteen games each", 10, 150, 5},
        {"thirty games each: a third", 2, 60, 10},   {"more than thirty games each: held at 25", 2, 62, 25},
        {"a league without active clubs", 0, 40, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Drops the league and clubs of the fixture and of the previous case, so that only the
        // clubs added below enter the division.
        TestWorld::Clear();
        CLeague* l = world.AddLeague(c.played);
        for (CGame& g : l->m_vSchedule)
            g.m_bPlayed = true;
        for (int i = 0; i < c.clubs; ++i)
            world.AddTeam(l);
        EXPECT_EQ(l->GetLeaderMinimumGames(), c.minimum);
    }
}

TEST_F(CLeagueLeaders, APlayerMustPlayMoreGamesThanTheMinimum)
{
    PlayGames(30); // 15 games a club: the minimum is 5
    Skater("Exact", 5, 20);
    Skater("Over", 6, 1);
    // Exact has far more goals, but his 5 games only equal the minimum, and the comparison is
    // strict.
    EXPECT_EQ(Leaders(518), QStringList({"Over"}));

    // Before the first game anybody with a game qualifies.
    PlayGames(0);
    EXPECT_EQ(Leaders(518), QStringList({"Exact", "Over"}));
}

TEST_F(CLeagueLeaders, BoardsOrderTheirStatisticBestFirstAndTiesByLastName)
{
    // Nilsson is added before Berg with the same 40 goals, so a board that merely kept the list
    // order on ties would fail. The plus/minus values give board 510 a different order from board
    // 518: 7, 2, -3.
    Skater("Nilsson", 10, 40, kLeadersSeason, -3);
    Skater("Berg", 10, 40, kLeadersSeason, 7);
    Skater("Aho", 10, 12, kLeadersSeason, 2);
    EXPECT_EQ(Leaders(518), QStringList({"Berg", "Nilsson", "Aho"}));
    EXPECT_EQ(Leaders(510), QStringList({"Berg", "Aho", "Nilsson"}));

    // Each listed player holds the numbers of the board.
    QList<CPlayer*> out;
    league->GetLeaders(out, 518, false, 0, 0, 1);
    ASSERT_EQ(out.size(), 3);
    EXPECT_EQ(out.first()->SkaterTotals().m_iGoals, 40);
    EXPECT_EQ(out.last()->SkaterTotals().m_iPlusMinus, 2);
}

TEST_F(CLeagueLeaders, GoalieBoardsPutTheBestGoalieFirst)
{
    // 3 goals a game on few shots, against 2 goals a game on many.
    Goalie("Leaky", 10, 36000, 30, 200);
    Goalie("Solid", 10, 36000, 20, 400);
    EXPECT_EQ(Leaders(605), QStringList({"Solid", "Leaky"}));
    EXPECT_EQ(Leaders(606), QStringList({"Solid", "Leaky"}));

    // Skater boards hold no goalie and goalie boards no skater.
    Skater("Forward", 10, 5);
    EXPECT_EQ(Leaders(518), QStringList({"Forward"}));
    EXPECT_EQ(Leaders(611).size(), 2);
}

TEST_F(CLeagueLeaders, CodesWithoutABoardListNobody)
{
    Skater("Aho", 10, 5);
    Goalie("Keeper", 10, 36000, 10, 100);
    for (int code : {0, 500, 534, 600, 613, 800, 809})
        EXPECT_TRUE(Leaders(code).isEmpty()) << code;
    QList<CPlayer*> out;
    // With the third argument set, skater board 518 lists nobody while goalie board 605 still
    // lists the keeper.
    league->GetLeaders(out, 518, true, 0, 0, 1);
    EXPECT_TRUE(out.isEmpty());
    league->GetLeaders(out, 605, true, 0, 0, 1);
    EXPECT_EQ(out.size(), 1);

    // A code without an order of its own keeps the list order.
    Skater("Zeta", 10, 9);
    EXPECT_EQ(Leaders(533), QStringList({"Aho", "Zeta"}));
}

TEST_F(CLeagueLeaders, RetiredPlayersLeadPastSeasonsAndCareersOnly)
{
    CPlayer* veteran = Skater("Veteran", 20, 30, kLeadersSeason - 1);
    AddSkaterLine(veteran, kLeadersSeason, 10, 3);
    Skater("Young", 20, 10, kLeadersSeason - 1);
    Retire(veteran);

    EXPECT_EQ(Leaders(518, kLeadersSeason - 1), QStringList({"Veteran", "Young"}));
    // Nobody is left for the current season: Veteran has a line for it but is retired, and Young
    // played only the season before.
    EXPECT_TRUE(Leaders(518).isEmpty());

    QList<CPlayer*> career;
    league->GetCareerLeaders(career, 518, false, 0, false, 1);
    EXPECT_EQ(Names(career), QStringList({"Veteran", "Young"}));
    ASSERT_FALSE(career.isEmpty());
    // The career sum covers both season lines, 30 + 3 = 33.
    EXPECT_EQ(career.first()->SkaterTotals().m_iGoals, 33);
    // The fifth argument leaves retired players out. The list still holds two names from the call
    // before, so this also proves that it is emptied first.
    league->GetCareerLeaders(career, 518, false, 0, true, 1);
    EXPECT_EQ(Names(career), QStringList({"Young"}));
}

// A retired record gives up the results of its last sums when it moves or is
// emptied; a kept career board then puts his numbers back into a block of his
// own, and nothing reads the one he gave up.
TEST_F(CLeagueLeaders, AKeptCareerBoardPutsBackTheSumsARetiredRecordGaveUp)
{
    CPlayer* veteran = Skater("Veteran", 20, 30, kLeadersSeason - 1);
    AddSkaterLine(veteran, kLeadersSeason, 10, 3);
    CPlayer* retired = Retire(veteran);
    QList<CPlayer*> career;
    league->GetCareerLeaders(career, 518, false, 0, false, 1);
    ASSERT_EQ(Names(career), QStringList({"Veteran"}));
    ASSERT_TRUE(retired->HoldsSums());

    retired->ReleaseSums();
    // as_const picks the const overload, which reports zeros for a record that holds no sums.
    EXPECT_EQ(std::as_const(*retired).SkaterTotals().m_iGoals, 0);
    QList<CPlayer*> again;
    league->GetCareerLeaders(again, 518, false, 0, false, 1);
    ASSERT_EQ(Names(again), QStringList({"Veteran"}));
    ASSERT_TRUE(retired->HoldsSums());
    EXPECT_EQ(again.first()->SkaterTotals().m_iGoals, 33);
    EXPECT_EQ(again.first()->SkaterTotals().m_iGamesPlayed, 30);
}

TEST_F(CLeagueLeaders, RookieFilterKeepsTheLeaguesRookiesOnly)
{
    // The 70 games of the season before take Veteran out of the rookie filter. Without the filter
    // his total must be this season's 30 goals and not 50, the sum that includes the earlier line.
    CPlayer* veteran = Skater("Veteran", 10, 30);
    AddSkaterLine(veteran, kLeadersSeason - 1, 70, 20);
    Skater("Rookie", 10, 5);
    EXPECT_EQ(Leaders(518, 0, 1), QStringList({"Rookie"}));
    // The filter's own sums leave the board's numbers in the player.
    QList<CPlayer*> out;
    league->GetLeaders(out, 518, false, 0, 0, 1);
    ASSERT_EQ(out.size(), 2);
    EXPECT_EQ(out.first()->SkaterTotals().m_iGoals, 30);
}

TEST_F(CLeagueLeaders, KeptBoardsMatchAFreshWalkAfterEveryChange)
{
    CPlayer* a = Skater("Aho", 10, 5);
    CPlayer* b = Skater("Berg", 10, 9);
    // Asks for the board as it may be kept, then clears the cache and has it built again. The
    // names are copied out before the clearing, so the pair holds the possibly stale answer next
    // to the fresh one.
    auto fresh = [&](int code)
    {
        QList<CPlayer*> kept;
        league->GetLeaders(kept, code, false, 0, 0, 1);
        const QStringList keptNames = Names(kept);
        CLeague::ClearLeaderCache();
        return std::make_pair(keptNames, Leaders(code));
    };
    auto [kept, walked] = fresh(518);
    EXPECT_EQ(kept, walked);

    // Another board overwrote the totals: a kept board puts its numbers back.
    EXPECT_EQ(Leaders(518), QStringList({"Berg", "Aho"}));
    QList<CPlayer*> career;
    league->GetCareerLeaders(career, 518, false, 0, false, 1);
    // Wipes the totals in the player but leaves his season lines alone, so a kept board that
    // returned only its list of players would show 0 goals.
    b->SkaterTotals().Clear();
    QList<CPlayer*> again;
    league->GetLeaders(again, 518, false, 0, 0, 1);
    ASSERT_EQ(again.size(), 2);
    EXPECT_EQ(again.first()->SkaterTotals().m_iGoals, 9);

    // A game played in the league renews the board.
    a->m_lSkaterSeasonLines.front().m_iGoals = 20;
    PlayGames(2);
    std::tie(kept, walked) = fresh(518);
    EXPECT_EQ(kept, QStringList({"Aho", "Berg"}));
    EXPECT_EQ(kept, walked);

    // So does a new day.
    b->m_lSkaterSeasonLines.front().m_iGoals = 30;
    date.SetToday(QDate(2014, 3, 2));
    EXPECT_EQ(Leaders(518), QStringList({"Berg", "Aho"}));
}

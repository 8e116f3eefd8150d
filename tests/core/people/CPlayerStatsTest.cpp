/*
 * Runs a player through small scripted games and hand-written stat lines and checks the numbers
 * that come out. A booked game feeds two stores at once: an entry for that game, and a season line
 * that later games for the same club in the same season add to. The sum calls filter one of these
 * stores and leave the result in the player's totals, which must be read before the next sum
 * replaces it. The later tests cover the counters' limits, pairs of booking and adding paths that
 * have to agree, and season lines that rest packed.
 */
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <limits>

namespace
{
// GoogleTest builds a new fixture for each test, so the player starts every test without entries
// or lines, and changes to games or clubs in one test cannot reach another.
class PlayerStatsTest : public ::testing::Test
{
protected:
    // Every game is teamA at home to teamB, one per day from 1 October 2013, so game 0 falls on
    // the 1st and game 1 on the 2nd. The home/away and date tests rely on this layout, with the
    // player a centre of teamA.
    void SetUp() override
    {
        league = world.AddLeague(4);
        teamA = world.AddTeam();
        teamB = world.AddTeam();
        teamA->m_iLeagueId = league->m_iId;
        teamB->m_iLeagueId = league->m_iId;
        for (int i = 0; i < league->GetGameCount(); ++i)
        {
            CGame* g = league->GetGame(i);
            g->m_iLeagueId = static_cast<uint16_t>(league->m_iId);
            g->m_iGameNumber = i;
            g->m_iHomeTeam = teamA->m_iId;
            g->m_iAwayTeam = teamB->m_iId;
            g->m_dDate = QDate(2013, 10, 1 + i);
        }
        player = world.AddPlayer();
        player->m_iPosition = CPlayer::PosCentre;
        player->m_iTeamId = teamA->m_iId;
    }

    // One game from start to finish with a goal and an assist in it.
    void PlayGame(int number)
    {
        // Books 1 goal, 1 assist and 2 shots in two steps, which must still count as one game
        // played. The pointers to the entry and line of the game before are dropped first, so that
        // a second call starts its own game instead of carrying on the last one.
        const CGame* game = league->GetGame(number);
        player->m_pGameSkaterEntry = nullptr;
        player->m_pGameSkaterLine = nullptr;
        player->StartGameSkaterStats(game);
        CSkaterGameEntry delta;
        delta.m_iGoals = 1;
        delta.m_iShots = 2;
        player->AddGameToSkaterStats(delta, game);
        // The delta is emptied before reuse because each call adds all that it holds; without this
        // the goal and the two shots would be booked twice.
        delta = CSkaterGameEntry();
        delta.m_iAssists = 1;
        player->AddGameToSkaterStats(delta, game);
    }

    // Puts a season line straight into the player's list, bypassing the booking of games. The
    // returned reference points into that list, so finish with it before the next line is added,
    // as growth may move the elements.
    CSkaterSeasonLine& AddLine(int season, int games, uint16_t kind = 1)
    {
        CSkaterSeasonLine line;
        line.m_iSeason = static_cast<uint16_t>(season);
        line.m_iLeagueId = static_cast<uint16_t>(league->m_iId);
        line.m_iTeamId = static_cast<uint16_t>(teamA->m_iId);
        line.m_iKind = kind;
        // The same value that a booked league game leaves in its line, so these lines look like
        // regular league play.
        line.m_iCompetitionId = -1;
        line.m_iGamesPlayed = static_cast<uint16_t>(games);
        player->m_lSkaterSeasonLines.push_back(line);
        return player->m_lSkaterSeasonLines.back();
    }

    TestWorld world;
    CLeague* league = nullptr;
    CTeam* teamA = nullptr;
    CTeam* teamB = nullptr;
    CPlayer* player = nullptr;
};
} // namespace

using CPlayerStats = PlayerStatsTest;

// Checks both stores after one game and again after a second one for the same club.
TEST_F(CPlayerStats, GameCycleMakesOneSeasonLineAndOneEntry)
{
    PlayGame(0);
    ASSERT_EQ(player->m_lSkaterSeasonLines.size(), 1u);
    ASSERT_EQ(player->m_lSkaterGameEntries.size(), 1u);
    const CSkaterSeasonLine& line = player->m_lSkaterSeasonLines[0];
    EXPECT_EQ(line.m_iGamesPlayed, 1);
    EXPECT_EQ(line.m_iGoals, 1);
    EXPECT_EQ(line.m_iAssists, 1);
    EXPECT_EQ(line.m_iKind, 1);
    EXPECT_EQ(line.m_iSequence, 0);
    EXPECT_EQ(line.m_iCompetitionId, -1);
    EXPECT_EQ(line.m_iSeason, CPlayer::CurrentSeason());
    const CSkaterGameEntry& entry = player->m_lSkaterGameEntries[0];
    EXPECT_EQ(entry.m_iGamesPlayed, 1);
    EXPECT_EQ(entry.m_iGoals, 1);
    EXPECT_EQ(entry.m_iShots, 2);
    // The running game's pointer must refer to the stored entry itself, not to a copy, or later
    // deltas of the game would be lost from the list.
    EXPECT_EQ(player->m_pGameSkaterEntry, &player->m_lSkaterGameEntries[0]);

    // Same season and club, so the existing line goes from 1 to 2 games, while the game list gains
    // a second entry.
    PlayGame(1);
    EXPECT_EQ(player->m_lSkaterSeasonLines.size(), 1u);
    EXPECT_EQ(player->m_lSkaterSeasonLines[0].m_iGamesPlayed, 2);
    EXPECT_EQ(player->m_lSkaterGameEntries.size(), 2u);

    // Season 0 and the -1 arguments set no filter here. Two games give 2 goals and 2 assists, so 4
    // points, and 2 goals from 4 shots are 50 percent; this percentage runs from 0 to 100.
    player->SumSkaterStats(0, -1, -1, 1, -1);
    EXPECT_EQ(player->SkaterTotals().m_iPoints, 4);
    EXPECT_DOUBLE_EQ(player->SkaterTotals().m_dShootingPercentage, 50.0);
}

// The club changes between two games of one season. The first line keeps its club and sequence 0,
// the second opens with sequence 1, and the player still counts as having played for both clubs.
TEST_F(CPlayerStats, SecondStintWithNewClubGetsItsOwnLine)
{
    PlayGame(0);
    player->m_iTeamId = teamB->m_iId;
    PlayGame(1);
    ASSERT_EQ(player->m_lSkaterSeasonLines.size(), 2u);
    EXPECT_EQ(player->m_lSkaterSeasonLines[1].m_iTeamId, teamB->m_iId);
    EXPECT_EQ(player->m_lSkaterSeasonLines[1].m_iSequence, 1);
    EXPECT_TRUE(player->HasPlayedForTeam(teamA->m_iId, CPlayer::CurrentSeason()));
    EXPECT_TRUE(player->HasEverPlayedForTeam(teamB->m_iId));
}

TEST_F(CPlayerStats, GameEntriesGrowWithoutLosingTheGamePointer)
{
    // Game 0 stays the running game while the list grows from 1 to 101 entries. Growth can move
    // the entries in memory, so the pointer has to be set again to the entry at index 0; the goal
    // check shows that it still reads that game's data.
    PlayGame(0);
    // Many settled games append entries; the pointer of the running game follows.
    for (int i = 0; i < 100; ++i)
        player->AddSkaterGameEntry(100 + i);
    ASSERT_EQ(player->m_lSkaterGameEntries.size(), 101u);
    EXPECT_EQ(player->m_pGameSkaterEntry, &player->m_lSkaterGameEntries[0]);
    EXPECT_EQ(player->m_pGameSkaterEntry->m_iGoals, 1);
}

TEST_F(CPlayerStats, KindZeroLineCountsInSumsButNotInCollect)
{
    // The two calls ask for different kinds: the sum asks for kind 5 and still takes in the 5
    // games of the kind 0 line, while collecting for kind 1 leaves that line out.
    AddLine(2010, 5, 0);
    player->SumSkaterStats(0, -1, -1, 5, -1);
    EXPECT_EQ(player->SkaterTotals().m_iGamesPlayed, 5);
    QList<CSkaterSeasonLine> lines;
    player->CollectSkaterStatLines(lines, 0, -1, -1, 1, -1);
    EXPECT_TRUE(lines.isEmpty());
}

// The limit is 25 games in earlier seasons, inclusive. With 25 before and 10 now the player has 35
// games and is still a rookie, because this season's games do not count against him; with 26
// before he is not. A player without any line is a rookie too.
TEST_F(CPlayerStats, RookieCountsGamesBeforeThisSeason)
{
    const int season = CPlayer::CurrentSeason();
    EXPECT_TRUE(player->IsRookie(league->m_iId));
    struct Case
    {
        int before, now;
        bool rookie;
    } cases[] = {{20, 10, true}, {25, 10, true}, {26, 10, false}};
    for (const Case& c : cases)
    {
        // Lines of the case before would add to the earlier games and push the player over the
        // limit.
        player->m_lSkaterSeasonLines.clear();
        AddLine(season - 1, c.before);
        AddLine(season, c.now);
        EXPECT_EQ(player->IsRookie(league->m_iId), c.rookie) << c.before;
    }
}

// Kind 6 sums home games and kind 7 away games. Game 0 is at home for teamA, so it shows up in the
// first and not in the second. The start date of the dated sum is inclusive: the game of 1 October
// counts from that day on, but not from the 2nd.
TEST_F(CPlayerStats, HomeAndAwaySplitsFollowTheGame)
{
    PlayGame(0);
    player->SumSkaterGameStats(-1, -1, -1, 6);
    EXPECT_EQ(player->SkaterTotals().m_iGamesPlayed, 1);
    player->SumSkaterGameStats(-1, -1, -1, 7);
    EXPECT_EQ(player->SkaterTotals().m_iGamesPlayed, 0);
    player->SumSkaterGameStatsSince(QDate(2013, 10, 2), -1);
    EXPECT_EQ(player->SkaterTotals().m_iGamesPlayed, 0);
    player->SumSkaterGameStatsSince(QDate(2013, 10, 1), -1);
    EXPECT_EQ(player->SkaterTotals().m_iGamesPlayed, 1);
}

// Only the league's regular-season games of this season count in the total,
// home and away splits: a pre-season game (league 0, competition 0, as a club
// of league 0 plays it), a playoff entry whose game is gone, a league game of
// another type, an entry of last season and one whose number names a game of
// two other clubs stay out of all three.
TEST_F(CPlayerStats, RegularSeasonSplitsCountLeagueGamesAlone)
{
    // The pre-season case below depends on this id. Its entry carries league 0 just as a true
    // league game does, so the competition, 0 instead of -1, is all that can tell the two apart.
    ASSERT_EQ(league->m_iId, 0);
    CTeam* teamC = world.AddTeam();
    teamC->m_iLeagueId = league->m_iId;
    // The three expected counts belong to kinds 1, 6 and 7 in that order. They need not add up: a
    // game can count in the total without being known as home or away.
    struct Case
    {
        const char* name;
        int leagueId;
        int competition;
        int game;
        int gameType; // of the league's game with that number
        int total, home, away;
        int seasonsAgo = 0;
        bool otherClubs = false; // the league's game 3 is one of two other clubs
    };
    // Game 40 is not in the schedule, so its entry counts in the total, but there is no game to
    // say which side was at home and both splits stay 0. The playoff case uses number 2, which
    // does exist in the league, to show that a matching number alone does not make an entry a
    // league game.
    const Case cases[] = {
        {"home league game", 0, -1, 0, CGame::TypeRegularSeason, 1, 1, 0},
        {"league game not in the schedule", 0, -1, 40, CGame::TypeRegularSeason, 1, 0, 0},
        {"pre-season game of a league-0 club", 0, 0, 1, CGame::TypeRegularSeason, 0, 0, 0},
        {"playoff game that is gone", 9999, 7, 2, CGame::TypeRegularSeason, 0, 0, 0},
        {"league game of the pre-season type", 0, -1, 3, CGame::TypePreSeason, 0, 0, 0},
        {"home league game of last season", 0, -1, 0, CGame::TypeRegularSeason, 0, 0, 0, 1},
        {"number of a game of two other clubs", 0, -1, 3, CGame::TypeRegularSeason, 0, 0, 0, 0, true},
    };
    for (const Case& c : cases)
    {
        player->m_lSkaterGameEntries.clear();
        // Type and home club of game 3 are written anew for each case, which also undoes what an
        // earlier case set. The away club stays teamB, so with teamC at home the player's club is
        // not in the game at all.
        league->GetGame(3)->m_iType = static_cast<uint16_t>(c.gameType);
        league->GetGame(3)->m_iHomeTeam = (c.otherClubs ? teamC : teamA)->m_iId;
        CSkaterGameEntry e;
        e.m_iSeason = static_cast<uint16_t>(CPlayer::CurrentSeason() - c.seasonsAgo);
        e.m_iTeamId = static_cast<uint16_t>(teamA->m_iId);
        e.m_iLeagueId = static_cast<uint16_t>(c.leagueId);
        e.m_iCompetitionId = c.competition;
        e.m_iGameId = static_cast<uint16_t>(c.game);
        e.m_iGamesPlayed = 1;
        player->m_lSkaterGameEntries.push_back(e);
        int sums[3] = {};
        const int splits[3] = {1, 6, 7};
        for (int k = 0; k < 3; ++k)
        {
            // Each sum starts the totals afresh, so the count is copied out before the next split
            // is asked for.
            player->SumSkaterGameStats(-1, -1, -1, splits[k]);
            sums[k] = player->SkaterTotals().m_iGamesPlayed;
        }
        EXPECT_EQ(sums[0], c.total) << c.name;
        EXPECT_EQ(sums[1], c.home) << c.name;
        EXPECT_EQ(sums[2], c.away) << c.name;
        // The turn of the season counts the league's games the way the sum does.
        EXPECT_EQ(player->CountSeasonGames(league->m_iId), c.total) << c.name;

        // The goalie entry takes over the key of the skater entry, so both describe the same game
        // and the same filter has to give the same count.
        CGoalieGameEntry g;
        g.CopyKey(e);
        g.m_iGamesPlayed = 1;
        player->m_lGoalieGameEntries.assign(1, g);
        player->SumGoalieGameStats(-1, -1, -1, 1);
        EXPECT_EQ(player->GoalieTotals().m_iGamesPlayed, c.total) << c.name;
        // The season count is asked again with the player as a goalie. The position is put back
        // afterwards because the next case starts with him as a centre.
        player->m_iPosition = CPlayer::PosGoalie;
        EXPECT_EQ(player->CountSeasonGames(league->m_iId), c.total) << c.name;
        player->m_iPosition = CPlayer::PosCentre;
    }
}

// The count of the turn of the season reads the entries of the league it is
// asked about alone, and is held at the counter's limit as the season's sum.
TEST_F(CPlayerStats, SeasonGameCountReadsTheLeagueAndHoldsItsLimit)
{
    // Both leagues have a game 0 with teamA in it, so the entries can be told apart by their
    // league id but not by number or club.
    CLeague* other = world.AddLeague(2);
    CGame* otherGame = other->GetGame(0);
    otherGame->m_iLeagueId = static_cast<uint16_t>(other->m_iId);
    otherGame->m_iHomeTeam = teamB->m_iId;
    otherGame->m_iAwayTeam = teamA->m_iId;
    CSkaterGameEntry e;
    e.m_iSeason = static_cast<uint16_t>(CPlayer::CurrentSeason());
    e.m_iTeamId = static_cast<uint16_t>(teamA->m_iId);
    e.m_iLeagueId = static_cast<uint16_t>(league->m_iId);
    e.m_iCompetitionId = -1;
    e.m_iGameId = 0;
    e.m_iGamesPlayed = 40000;
    // Two entries of 40000 games make 80000, above the 65535 that a 16-bit counter holds, so a
    // wrapped sum would show 14464. The single game in the other league must come out as 1,
    // untouched by these.
    player->m_lSkaterGameEntries.assign(2, e);
    e.m_iLeagueId = static_cast<uint16_t>(other->m_iId);
    e.m_iGamesPlayed = 1;
    player->m_lSkaterGameEntries.push_back(e);

    player->SumSkaterGameStats(league->m_iId, -1, -1, 1);
    EXPECT_EQ(player->SkaterTotals().m_iGamesPlayed, std::numeric_limits<uint16_t>::max());
    EXPECT_EQ(player->CountSeasonGames(league->m_iId), std::numeric_limits<uint16_t>::max());
    EXPECT_EQ(player->CountSeasonGames(other->m_iId), 1);
    // No sum was asked for: the count leaves the player's totals as they were.
    EXPECT_EQ(player->SkaterTotals().m_iGamesPlayed, std::numeric_limits<uint16_t>::max());
}

// Totals without shots, faceoffs, games or ice time have nothing to divide by, and their derived
// values must be 0 rather than a result of dividing by zero.
TEST(CPlayerStatsTotals, DerivedValuesWithAndWithoutDivisors)
{
    CSkaterTotals skater;
    skater.RecalcDerived();
    EXPECT_EQ(skater.m_dShootingPercentage, 0.0);
    EXPECT_EQ(skater.m_dFaceoffPercentage, 0.0);
    EXPECT_EQ(skater.m_dAverageTimeOnIce, 0.0);
    EXPECT_EQ(skater.m_dPdo, 0.0);
    // 5 goals from 20 shots give 25 percent. Corsi for adds shots, missed and blocked attempts: 10
    // + 2 + 3 = 15. The margin of 10 over 600 seconds, scaled to 3600, gives a rate of 60; the
    // off-ice rate stays 0 as no off-ice time was booked.
    CSkaterGameEntry e;
    e.m_iGoals = 5;
    e.m_iShots = 20;
    e.m_iGamesPlayed = 1;
    e.m_iTimeEven = 600;
    e.m_OnIce[CSkaterIceCounts::ShotsFor] = 10;
    e.m_OnIce[CSkaterIceCounts::MissedFor] = 2;
    e.m_OnIce[CSkaterIceCounts::BlockedFor] = 3;
    e.m_OnIce[CSkaterIceCounts::ShotsAgainst] = 5;
    skater.AddGameEntry(e);
    EXPECT_DOUBLE_EQ(skater.m_dShootingPercentage, 25.0);
    EXPECT_DOUBLE_EQ(skater.m_dCorsiFor, 15.0);
    EXPECT_DOUBLE_EQ(skater.m_dCorsiRate, 60.0); // (15 - 5) per 10 minutes
    EXPECT_DOUBLE_EQ(skater.m_dCorsiOffRate, 0.0);

    // Saves are shots less goals, 30 - 2 = 28. Two goals in 3600 seconds are an average of 2.0 per
    // hour. The save percentage is a fraction of 1, unlike the skater's shooting percentage.
    CGoalieTotals goalie;
    CGoalieGameEntry g;
    g.m_iShotsAgainst = 30;
    g.m_iGoalsAgainst = 2;
    g.m_iTimeOnIce = 3600;
    goalie.AddGameEntry(g);
    EXPECT_EQ(goalie.m_iSaves, 28);
    EXPECT_DOUBLE_EQ(goalie.m_dGoalsAgainstAverage, 2.0);
    EXPECT_NEAR(goalie.m_dSavePercentage, 28.0 / 30.0, 1e-12);
}

// A career of many long lines is held at the limits of each number instead of
// wrapping round: every ice time, the counters, plus/minus and the goalie's time.
TEST_F(CPlayerStats, CareerSumsAreHeldAtTheirLimits)
{
    // Thirty seasons are enough for each limit: the second line already takes goals to 80000 and
    // plus/minus to -60000. The ice times reach the int limit only while thirty times
    // kMaxStoredStatSeconds is at least that large, so a smaller constant would need more seasons
    // here.
    for (int season = 1990; season < 2020; ++season)
    {
        CSkaterSeasonLine& line = AddLine(season, 60000);
        line.m_iGoals = 40000;
        line.m_iPlusMinus = -30000;
        line.m_iTimeEven = kMaxStoredStatSeconds;
        line.m_iTimePowerPlay = kMaxStoredStatSeconds;
        line.m_iTimeShortHanded = kMaxStoredStatSeconds;
        CGoalieSeasonLine goalie;
        goalie.m_iSeason = static_cast<uint16_t>(season);
        goalie.m_iLeagueId = static_cast<uint16_t>(league->m_iId);
        goalie.m_iKind = 1;
        goalie.m_iShotsAgainst = 10;
        goalie.m_iGoalsAgainst = 40000;
        goalie.m_iTimeOnIce = kMaxStoredStatSeconds;
        player->m_lGoalieSeasonLines.push_back(goalie);
    }
    player->SumSkaterCareer(league->m_iId, 1, 0);
    const CSkaterTotals& s = player->SkaterTotals();
    EXPECT_EQ(s.m_iGamesPlayed, 65535);
    EXPECT_EQ(s.m_iGoals, 65535);
    // No assists were booked, so the points reach their limit through the goals alone.
    EXPECT_EQ(s.m_iPoints, 65535);
    EXPECT_EQ(s.m_iPlusMinus, -32768);
    EXPECT_EQ(s.m_iTimeEven, std::numeric_limits<int>::max());
    EXPECT_EQ(s.m_iTimePowerPlay, std::numeric_limits<int>::max());
    EXPECT_EQ(s.m_iTimeShortHanded, std::numeric_limits<int>::max());
    EXPECT_GT(s.m_dAverageTimeOnIce, 0.0);

    player->SumGoalieCareer(league->m_iId, 1, 0);
    const CGoalieTotals& g = player->GoalieTotals();
    EXPECT_EQ(g.m_iTimeOnIce, std::numeric_limits<int>::max());
    EXPECT_EQ(g.m_iGoalsAgainst, 65535);
    // The shots come to 300 against goals held at 65535, so the plain difference would be negative
    // and must end at 0.
    EXPECT_EQ(g.m_iSaves, 0) << "more goals than shots make no saves";
    EXPECT_GT(g.m_dGoalsAgainstAverage, 0.0);
}

// The same limits as for season lines, reached here by adding game entries: two entries already
// bring shifts and on-ice shots to 100000.
TEST(CPlayerStatsTotals, GameEntriesAddOnIceCountsAndTimesWithinLimits)
{
    CSkaterTotals totals;
    CSkaterGameEntry e;
    e.m_iOffIceTimeEven = kMaxStoredStatSeconds;
    e.m_iShifts = 50000;
    e.m_OnIce[CSkaterIceCounts::ShotsFor] = 50000;
    for (int i = 0; i < 30; ++i)
        totals.AddGameEntry(e);
    EXPECT_EQ(totals.m_iOffIceTimeEven, std::numeric_limits<int>::max());
    EXPECT_EQ(totals.m_iShifts, 65535);
    EXPECT_EQ(totals.m_OnIce[CSkaterIceCounts::ShotsFor], 65535);
}

// A season's sum adds the entries' counters and works out the derived values
// once: to the last bit what adding them one by one gives, at the limits too.
TEST(CPlayerStatsTotals, CountsReckonedOnceMatchEntriesAddedOneByOne)
{
    // One pair of totals refreshes its derived values with every entry, the other adds only
    // counters and leaves the derived values stale until RecalcDerived is called.
    CSkaterTotals byEntry, byCounts;
    CGoalieTotals goalieByEntry, goalieByCounts;
    for (int i = 0; i < 40; ++i)
    {
        CSkaterGameEntry e;
        e.m_iGamesPlayed = 1;
        // Every third entry, 14 of the 40, has 5000 goals. That makes 70000 and drives goals and
        // points into their limit partway through, where the two ways could drift apart if they
        // held the limit at different steps.
        e.m_iGoals = static_cast<uint16_t>(i % 3 == 0 ? 5000 : i % 4);
        e.m_iAssists = static_cast<uint16_t>(i % 5);
        e.m_iShots = static_cast<uint16_t>(3 + i % 7);
        e.m_iFaceoffsTaken = static_cast<uint16_t>(i % 9);
        e.m_iFaceoffsWon = static_cast<uint16_t>(i % 4);
        e.m_iTimeEven = 500 + 37 * i;
        e.m_iOffIceTimeEven = 900 + 11 * i;
        e.m_OnIce[CSkaterIceCounts::ShotsFor] = static_cast<uint16_t>(5 + i % 6);
        e.m_OnIce[CSkaterIceCounts::ShotsAgainst] = static_cast<uint16_t>(4 + i % 5);
        e.m_OnIce[CSkaterIceCounts::GoalsFor] = static_cast<uint16_t>(i % 2);
        e.m_OnIce[CSkaterIceCounts::GoalsAgainst] = static_cast<uint16_t>(i % 3 == 1);
        e.m_OffIce[CSkaterIceCounts::MissedFor] = static_cast<uint16_t>(i % 4);
        byEntry.AddGameEntry(e);
        byCounts.AddGameEntryCounts(e);

        CGoalieGameEntry g;
        g.m_iGamesPlayed = 1;
        g.m_iShotsAgainst = static_cast<uint16_t>(20 + i % 11);
        g.m_iGoalsAgainst = static_cast<uint16_t>(i % 3 == 0 ? 3000 : i % 5);
        g.m_iTimeOnIce = 3600 - i;
        goalieByEntry.AddGameEntry(g);
        goalieByCounts.AddGameEntryCounts(g);
    }
    // Needed before any derived value is read, since adding the counts alone does not work them
    // out.
    byCounts.RecalcDerived();
    goalieByCounts.RecalcDerived();
    EXPECT_EQ(byCounts.m_iGoals, byEntry.m_iGoals);
    EXPECT_EQ(byCounts.m_iPoints, 65535) << "held at its limit";
    EXPECT_EQ(byCounts.m_iPoints, byEntry.m_iPoints);
    // The doubles are compared exactly on purpose: both ways end with the same counters and must
    // run the same arithmetic on them, so no tolerance is allowed.
    for (const auto field : {&CSkaterTotals::m_dPdo, &CSkaterTotals::m_dCorsiRate,
                             &CSkaterTotals::m_dFenwickRelative, &CSkaterTotals::m_dCorsiRelative,
                             &CSkaterTotals::m_dGoalsForPer60, &CSkaterTotals::m_dFaceoffPercentage,
                             &CSkaterTotals::m_dAverageTimeOnIce, &CSkaterTotals::m_dShootingPercentage})
        EXPECT_EQ(byCounts.*field, byEntry.*field);
    EXPECT_EQ(goalieByCounts.m_iSaves, goalieByEntry.m_iSaves);
    EXPECT_EQ(goalieByCounts.m_dSavePercentage, goalieByEntry.m_dSavePercentage);
    EXPECT_EQ(goalieByCounts.m_dGoalsAgainstAverage, goalieByEntry.m_dGoalsAgainstAverage);
}

// A shift and a spell of ice time go into the game and the season the way a
// whole stat line holding only them does: the season line opens with the
// first of them, keeps no shifts, and every sum stays within its limits.
TEST_F(CPlayerStats, ShiftsAndIceTimeBookAsAWholeLineWould)
{
    // The second player books the same events as whole stat lines and serves as the yardstick.
    // Position and club match, and both start the same game, so any difference comes from the
    // booking path.
    CPlayer* whole = world.AddPlayer();
    whole->m_iPosition = CPlayer::PosCentre;
    whole->m_iTeamId = teamA->m_iId;
    const CGame* game = league->GetGame(0);
    for (CPlayer* p : {player, whole})
        p->StartGameSkaterStats(game);
    struct Case
    {
        int even, powerPlay, shortHanded;
    };
    // The last case adds the largest int to the 57 even-strength seconds already booked, which
    // must stop at the limit. Its -5 is taken off the short-handed time: 20 + 3 - 5 = 18.
    const Case cases[] = {
        {45, 0, 0}, {0, 30, 0}, {0, 0, 20}, {12, 7, 3}, {std::numeric_limits<int>::max(), 0, -5}};
    for (const Case& c : cases)
    {
        player->AddGameShift(game);
        CSkaterGameEntry shift;
        shift.m_iShifts = 1;
        whole->AddGameToSkaterStats(shift, game);
        // Compared between the shift and the ice time, so that in the first round it shows whether
        // a shift alone opens the season line.
        ASSERT_EQ(player->m_lSkaterSeasonLines.size(), whole->m_lSkaterSeasonLines.size());
        player->AddGameIceTime(c.even, c.powerPlay, c.shortHanded, game);
        CSkaterGameEntry time;
        time.m_iTimeEven = c.even;
        time.m_iTimePowerPlay = c.powerPlay;
        time.m_iTimeShortHanded = c.shortHanded;
        whole->AddGameToSkaterStats(time, game);
    }
    ASSERT_EQ(player->m_lSkaterSeasonLines.size(), 1u);
    ASSERT_EQ(whole->m_lSkaterSeasonLines.size(), 1u);
    const CSkaterSeasonLine& line = player->m_lSkaterSeasonLines[0];
    const CSkaterSeasonLine& wholeLine = whole->m_lSkaterSeasonLines[0];
    // Ten bookings, five shifts and five spells of ice time, still make one game played.
    EXPECT_EQ(line.m_iGamesPlayed, 1);
    EXPECT_EQ(line.m_iGamesPlayed, wholeLine.m_iGamesPlayed);
    EXPECT_EQ(line.m_iTimeEven, wholeLine.m_iTimeEven);
    EXPECT_EQ(line.m_iTimePowerPlay, wholeLine.m_iTimePowerPlay);
    EXPECT_EQ(line.m_iTimeShortHanded, wholeLine.m_iTimeShortHanded);
    const CSkaterGameEntry& entry = *player->m_pGameSkaterEntry;
    const CSkaterGameEntry& wholeEntry = *whole->m_pGameSkaterEntry;
    EXPECT_EQ(entry.m_iShifts, 5);
    EXPECT_EQ(entry.m_iShifts, wholeEntry.m_iShifts);
    EXPECT_EQ(entry.m_iTimeEven, std::numeric_limits<int>::max());
    EXPECT_EQ(entry.m_iTimeEven, wholeEntry.m_iTimeEven);
    EXPECT_EQ(entry.m_iTimePowerPlay, wholeEntry.m_iTimePowerPlay);
    EXPECT_EQ(entry.m_iTimeShortHanded, 18);
    EXPECT_EQ(entry.m_iTimeShortHanded, wholeEntry.m_iTimeShortHanded);
}

// The readers of a career give the same answers whether its finished seasons
// rest packed or not, and a game of the season in play adds to its open line
// without opening the packed ones.
TEST_F(CPlayerStats, PackedSeasonsReadAsOpenOnes)
{
    // Five lines lie before the current season and will be packed, one stays open. They include
    // two clubs within one season and a line of kind 5, so that filters by club, season and kind
    // all have something to separate.
    const int season = CPlayer::CurrentSeason();
    struct Step
    {
        int season, games;
        uint16_t kind;
        bool otherClub;
    } career[] = {{season - 3, 40, 1, false}, {season - 2, 60, 1, true}, {season - 2, 8, 5, true},
                  {season - 1, 12, 1, false}, {season - 1, 30, 1, true}, {season, 3, 1, false}};
    for (const Step& s : career)
    {
        CSkaterSeasonLine& line = AddLine(s.season, s.games, s.kind);
        line.m_iGoals = static_cast<uint16_t>(s.games / 4);
        line.m_iAssists = static_cast<uint16_t>(s.games / 3);
        line.m_iSequence = s.otherClub ? 1 : 0;
        if (s.otherClub)
            line.m_iTeamId = static_cast<uint16_t>(teamB->m_iId);
    }
    // The copy is taken before packing, so this player keeps every line open and gives the answers
    // to compare with.
    CPlayer* open = world.AddPlayer();
    open->m_iPosition = player->m_iPosition;
    open->m_iTeamId = player->m_iTeamId;
    open->m_lSkaterSeasonLines = player->m_lSkaterSeasonLines;
    player->PackSeasonLinesBefore(season);
    ASSERT_EQ(player->m_lSkaterSeasonLines.PackedCount(), 5);

    // Writes the answers into one list in a fixed order, so that a single comparison covers them
    // all. Each sum is followed at once by totals(), because the next sum would overwrite the
    // values.
    const auto answers = [&](CPlayer& p)
    {
        QList<int> a;
        const auto totals = [&a, &p]
        {
            const CSkaterTotals& t = p.SkaterTotals();
            a << t.m_iGamesPlayed << t.m_iGoals << t.m_iAssists << t.m_iSeason << t.m_iTeamId;
        };
        // Kind 5 has a line in one season only, so most of its rounds also compare the answers to
        // a question that finds no line of that kind.
        for (int s = season - 3; s <= season; ++s)
            for (int kind : {1, 5})
            {
                p.SumSkaterStats(s, -1, -1, kind, -1);
                totals();
                QList<CSkaterSeasonLine> lines;
                p.CollectSkaterStatLines(lines, s, -1, -1, kind, -1);
                for (const CSkaterSeasonLine& line : lines)
                    a << line.m_iSeason << line.m_iTeamId << line.m_iGamesPlayed;
                a << p.HasPlayedForTeam(teamB->m_iId, s) << p.HasPlayedInLeague(league->m_iId, s)
                  << p.NextLineSequence(league->m_iId, s, kind, false);
            }
        // Season 0 sets no season filter, so this sum and the career sum run across packed and
        // open lines together.
        p.SumSkaterStats(0, league->m_iId, teamB->m_iId, 1, -1);
        totals();
        p.SumSkaterCareer(-1, 1, 0);
        totals();
        a << p.m_iCareerFirstSeason << p.m_iCareerLastSeason << p.GetLatestSeasonLineTeam()
          << p.IsLeagueDebut(league->m_iId) << p.HasEverPlayedForTeam(teamB->m_iId);
        return a;
    };
    EXPECT_EQ(answers(*player), answers(*open));

    // The open line started with 3 games and 3 / 4 = 0 goals, so one more game takes it to 4 games
    // and 1 goal. The packed count must stay at 5, as nothing in those seasons is touched.
    PlayGame(1);
    EXPECT_EQ(player->m_lSkaterSeasonLines.PackedCount(), 5);
    ASSERT_EQ(player->m_lSkaterSeasonLines.Open().size(), 1u);
    EXPECT_EQ(player->m_lSkaterSeasonLines.Open().back().m_iGamesPlayed, 4);
    EXPECT_EQ(player->m_lSkaterSeasonLines.Open().back().m_iGoals, 1);
}

// A game whose season line rests packed with the rest of the career (the
// turn of the season packs before a new season that has not begun) opens
// the career and adds to that line rather than starting a second one.
TEST_F(CPlayerStats, AGameOfAPackedSeasonAddsToItsLine)
{
    const int season = CPlayer::CurrentSeason();
    AddLine(season - 1, 50, 1);
    AddLine(season, 3, 1);
    // Packing before the season to come takes in the current season as well, so no line is left
    // open for the next game to find.
    player->PackSeasonLinesBefore(season + 1);
    ASSERT_EQ(player->m_lSkaterSeasonLines.PackedCount(), 2);

    // The matching line is packed, so the whole career is opened and the packed count drops to 0.
    // The current line goes from 3 to 4 games, the earlier one keeps its 50, and the list stays at
    // two lines in the same order.
    PlayGame(1);
    ASSERT_EQ(player->m_lSkaterSeasonLines.size(), 2u);
    EXPECT_EQ(player->m_lSkaterSeasonLines.PackedCount(), 0);
    EXPECT_EQ(player->m_lSkaterSeasonLines[0].m_iGamesPlayed, 50);
    EXPECT_EQ(player->m_lSkaterSeasonLines[1].m_iSeason, season);
    EXPECT_EQ(player->m_lSkaterSeasonLines[1].m_iGamesPlayed, 4);
}

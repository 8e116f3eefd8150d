/*
 * Builds finished games by hand and checks what Sim().ApplyGameDevelopment() books from them. The
 * tests share one pattern: start a game through the fixture, write the score, goalie entries,
 * goalies of record or goal events straight into it, make that single call, then read the entries,
 * standings and stars. No play is simulated in between, so every expected number comes from values
 * a test wrote itself. Side 1 is the home team and side 0 the away team throughout. The
 * parameterized class at the end replaces the usual set-up so that the same player lines can be
 * booked under different game types.
 */
#include "core/league/CGameEvent.h"
#include "core/people/CGoalieGameEntry.h"
#include "core/people/CSkaterGameEntry.h"
#include "core/people/CSkaterSeasonLine.h"
#include "core/sim/GameInPlayFixture.h"
#include "core/team/CTeamSeason.h"

#include <ostream>

// What the final horn leaves on the books: goalie decisions, shutouts, the
// game-winning goal, and the players' per-game state cleared.
namespace
{
class CSimAfterGame : public GameInPlayFixture
{
protected:
    // Some tests call this again inside a loop, so that each case gets a game of its own after the
    // one the framework has already started.
    void SetUp() override { StartFullGame(); }

    // The game ended with the score; the goalies in net played the whole game.
    void Final(int home, int away)
    {
        // Only the score and the two goalie entries are written here. Decisions, goals as events
        // and the deciding scorer stay with the test that needs them.
        m_Game.m_iHomeGoals = static_cast<uint16_t>(home);
        m_Game.m_iAwayGoals = static_cast<uint16_t>(away);
        for (int side : {0, 1})
        {
            CGoalieGameEntry* e = Play().GoalieOnIce(side)->m_pGameGoalieEntry;
            e->m_iTimeOnIce = 3600;
            // A goalie is charged with the other side's goals: Final(1, 0) gives the home goalie 0
            // against and the away goalie 1.
            e->m_iGoalsAgainst = static_cast<uint16_t>(side == 1 ? away : home);
        }
    }
    CPlayer* Keeper(int side) { return Play().GoalieOnIce(side); }
    // Usable only before the game is applied: afterwards the player's entry pointer is null. Tests
    // therefore keep the returned pointer and read the entry through it.
    CGoalieGameEntry* Line(int side) { return Keeper(side)->m_pGameGoalieEntry; }
};

TEST_F(CSimAfterGame, AOneNilWinGivesTheDecisionsTheShutoutAndTheWinningGoal)
{
    Final(1, 0);
    auto& record = Play().goaliesOfRecord;
    record[CGameInPlay::RecordWinner] = Keeper(1);
    record[CGameInPlay::RecordLoser] = Keeper(0);
    CPlayer* scorer = Play().onIce[1][1];
    Play().decidingScorer = scorer;
    CGoalieGameEntry* home = Line(1);
    CGoalieGameEntry* away = Line(0);
    CSkaterGameEntry* scorerLine = scorer->m_pGameSkaterEntry;
    CPlayer* backup = Play().BackupGoalie(1);
    // Puts something in the queue, so that finding it empty at the end shows it was cleared.
    Play().penaltyQueues[1].append(std::array<int, 5>{1, scorer->GetId(), 0, 0, -1});

    Sim().ApplyGameDevelopment();
    EXPECT_EQ(home->m_iWins, 1);
    EXPECT_EQ(home->m_iShutouts, 1);
    EXPECT_EQ(home->m_iLosses, 0);
    EXPECT_EQ(away->m_iLosses, 1);
    EXPECT_EQ(away->m_iShutouts, 0);
    EXPECT_EQ(scorerLine->m_iGameWinningGoals, 1);
    // Checks only that a star was picked, not which player it is.
    EXPECT_NE(m_Game.m_iFirstStar, -1);

    // Nobody carries anything of the game into the next one.
    for (const CPlayer* p : {scorer, backup, Keeper(1)})
    {
        EXPECT_EQ(p->m_pGameSkaterEntry, nullptr);
        EXPECT_EQ(p->m_pGameGoalieEntry, nullptr);
        EXPECT_EQ(p->m_pGameGoalieLine, nullptr);
        EXPECT_FALSE(p->m_Game.m_bGameHome);
    }
    EXPECT_TRUE(Play().penaltyQueues[1].isEmpty());
}

// A game level after regulation: the goal that drew it level is the scorer's
// game-tying goal, in his game entry and his season line.
TEST_F(CSimAfterGame, TheGoalThatForcedOvertimeIsTheGameTyingGoal)
{
    Final(2, 2);
    CPlayer* opener = Play().onIce[0][1];
    CPlayer* tying = Play().onIce[1][1];
    // The score runs 0-1, 1-1, 1-2, 2-2 from the home side. The second goal also draws level, but
    // the lead changes again after it, so only the fourth counts as the tying goal.
    const bool homeScored[] = {false, true, false, true};
    const CPlayer* scorers[] = {opener, Play().onIce[1][0], opener, tying};
    for (int i = 0; i < 4; ++i)
    {
        CGameEvent e;
        e.m_iKind = CGameEvent::Goal;
        // Integer division spreads the four goals over periods 1, 1, 2 and 3, which keeps them in
        // order and within regulation.
        e.m_iPeriod = static_cast<uint16_t>(1 + i * 2 / 3);
        e.m_iTeam = static_cast<uint16_t>(homeScored[i] ? m_pHome->m_iId : m_pAway->m_iId);
        e.m_iPlayer1 = scorers[i]->GetId();
        m_Game.m_vEvents.append(e);
    }
    CSkaterGameEntry* line = tying->m_pGameSkaterEntry;
    CSkaterSeasonLine* season = tying->m_pGameSkaterLine;
    ASSERT_NE(line, nullptr);
    ASSERT_NE(season, nullptr);
    Sim().ApplyGameDevelopment();
    EXPECT_EQ(line->m_iGameTyingGoals, 1);
    EXPECT_EQ(season->m_iGameTyingGoals, 1);
    // The opener's entry pointer was not saved beforehand, so his entry is read from the end of
    // his own list. He scored twice, but each goal put his side ahead.
    EXPECT_EQ(opener->m_lSkaterGameEntries.back().m_iGameTyingGoals, 0);
}

TEST_F(CSimAfterGame, AShutoutBelongsToTheGoalieWhoKeptTheNetAlone)
{
    struct Case
    {
        const char* name;
        int backupSeconds;
        bool pulled; // his net was empty at the end, for an extra attacker
        bool shutout;
    };
    // Every case ends 0-0, so goals against never decide the outcome; only the backup's time or
    // the pulled goalie differs.
    const Case cases[] = {{"alone in net", 0, false, true},
                          {"a shared net", 600, false, false},
                          {"on the bench at the end", 0, true, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        Final(0, 0);
        // Goalie and entry are fetched while he still holds his slot, because the pulled case
        // empties it below.
        CPlayer* keeper = Keeper(0);
        CGoalieGameEntry* line = Line(0);
        CPlayer* backup = Play().BackupGoalie(0);
        // The keeper's own 3600 seconds stay as they are; the backup's 600 alone cost him the
        // shutout.
        backup->m_pGameGoalieEntry->m_iTimeOnIce = c.backupSeconds;
        if (c.pulled)
        {
            Play().goalies[CGameInPlay::AwayGoalie] = nullptr;
            Play().pulledGoalieHolder = keeper;
        }
        Sim().ApplyGameDevelopment();
        EXPECT_EQ(line->m_iShutouts, c.shutout ? 1 : 0);
        // A pulled goalie must be back in his slot once the game is applied; in the other cases he
        // never left it.
        EXPECT_EQ(Play().goalies[CGameInPlay::AwayGoalie], keeper);
    }
}

TEST_F(CSimAfterGame, AGoalieBeatenInOvertimeHasNoShutoutButOneBeatenInTheShootoutHas)
{
    struct Case
    {
        const char* name;
        int goalsAgainst; // in play
        bool shutout;
    };
    const Case cases[] = {{"an overtime goal", 1, false}, {"only the shootout", 0, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        Final(1, 0);
        // Replaces the 1 that Final(1, 0) charged to the away goalie. The final score is the same
        // in both cases, so the shutout has to follow the goals in his entry and not the score.
        Line(0)->m_iGoalsAgainst = static_cast<uint16_t>(c.goalsAgainst);
        Play().goaliesOfRecord[CGameInPlay::RecordWinner] = Keeper(1);
        // This slot must lead to an overtime loss and leave the plain loss count at 0.
        Play().goaliesOfRecord[CGameInPlay::RecordLateLoser] = Keeper(0);
        CGoalieGameEntry* winner = Line(1);
        CGoalieGameEntry* loser = Line(0);
        Sim().ApplyGameDevelopment();
        EXPECT_EQ(loser->m_iOvertimeLosses, 1);
        EXPECT_EQ(loser->m_iLosses, 0);
        EXPECT_EQ(loser->m_iShutouts, c.shutout ? 1 : 0);
        EXPECT_EQ(winner->m_iWins, 1);
        EXPECT_EQ(winner->m_iShutouts, 1);
    }
}

TEST_F(CSimAfterGame, ATieCreditsBothGoaliesAndKeepsChosenStars)
{
    Final(2, 2);
    Play().goaliesOfRecord[CGameInPlay::RecordHomeLevel] = Keeper(1);
    Play().goaliesOfRecord[CGameInPlay::RecordAwayLevel] = Keeper(0);
    const int star = Keeper(0)->GetId();
    // A star set before the game is applied must survive it, whereas the first test leaves the
    // choice to the call.
    m_Game.m_iFirstStar = star;
    CGoalieGameEntry* home = Line(1);
    CGoalieGameEntry* away = Line(0);
    Sim().ApplyGameDevelopment();
    EXPECT_EQ(home->m_iOvertimeLosses, 1);
    EXPECT_EQ(away->m_iOvertimeLosses, 1);
    EXPECT_EQ(home->m_iShutouts + away->m_iShutouts, 0);
    EXPECT_EQ(m_Game.m_iFirstStar, star);
}

// Every dressed player's line goes into his own club's statistics: those of
// the season for a league game, those of the competition for a competition
// game, none for a preseason game.
struct ClubTotalsCase
{
    const char* name;
    uint16_t type;
    // At most one of the two flags is true in the cases below; with both false nothing may be
    // booked anywhere.
    bool season;      // booked into the clubs' season statistics
    bool competition; // booked into the clubs' record of the competition
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// the struct. Without it a failure would print the parameter's raw bytes.
void PrintTo(const ClubTotalsCase& c, std::ostream* os)
{
    *os << c.name;
}

class CSimAfterGameClubTotals : public CSimAfterGame, public ::testing::WithParamInterface<ClubTotalsCase>
{
protected:
    static constexpr int kCup = 4;
    // Does not call the base version, since the game type and competition id vary by case and are
    // set before the game is initialized.
    void SetUp() override
    {
        FillRoster(m_pHome);
        FillRoster(m_pAway);
        m_Game.m_iCompetitionId = GetParam().competition ? kCup : -1;
        SetUpGame(GetParam().type);
        Sim().InitGame();
    }
    // The record the case books into, or none.
    const CStandingRecord* Booked(CTeam* club)
    {
        // The season record always exists, but the competition lookup can come back null, so
        // callers must check the result before using it.
        if (GetParam().season)
            return &club->m_currentSeason;
        const CStandingRecord* found = club->FindCompetitionRecord(kCup, 0);
        return found;
    }
};

TEST_P(CSimAfterGameClubTotals, EachPlayersLineGoesToHisOwnClub)
{
    const ClubTotalsCase& c = GetParam();
    // The lines are filled so that home and away totals differ in most counters, which would
    // expose a line booked to the wrong club.
    CSkaterGameEntry* scorer = Play().onIce[1][1]->m_pGameSkaterEntry;
    scorer->m_iGoals = 2;
    scorer->m_iPowerPlayGoals = 1;
    scorer->m_iShots = 5;
    scorer->m_iMissedShots = 2;
    scorer->m_iPenaltyMinutes = 2;
    scorer->m_iMinorPenalties = 1;
    CSkaterGameEntry* passer = Play().onIce[1][3]->m_pGameSkaterEntry;
    passer->m_iAssists = 3;
    passer->m_iHits = 4;
    passer->m_iShotsBlocked = 1;
    passer->m_iFaceoffsTaken = 6;
    passer->m_iTakeaways = 2;
    passer->m_iGiveaways = 1;
    CSkaterGameEntry* visitor = Play().onIce[0][2]->m_pGameSkaterEntry;
    visitor->m_iGoals = 1;
    visitor->m_iShortHandedGoals = 1;
    visitor->m_iShots = 7;
    CGoalieGameEntry* keeper = Line(0);
    keeper->m_iGoalsAgainst = 2;
    keeper->m_iEmptyNetGoalsAgainst = 1; // the last one into his empty net
    keeper->m_iPenaltyMinutes = 5;
    Line(1)->m_iGoalsAgainst = 1;

    Sim().ApplyGameDevelopment();
    const CStandingRecord* home = Booked(m_pHome);
    const CStandingRecord* away = Booked(m_pAway);
    // The preseason case ends here, before either record pointer is read.
    if (!c.season && !c.competition)
    {
        for (CTeam* club : {m_pHome, m_pAway})
        {
            EXPECT_TRUE(club->m_vCompetitionRecords.isEmpty());
            for (uint16_t n : club->m_currentSeason.m_iCount)
                EXPECT_EQ(n, 0);
        }
        return;
    }
    ASSERT_TRUE(home && away);
    using R = CStandingRecord;
    struct Row
    {
        R::Counter counter;
        int home, away;
    };
    // Counters against a club come from the other side's lines as well: the home scorer's
    // power-play goal shows up as 1 against the away club, and the visitor's short-handed goal as
    // 1 against the home club.
    const Row rows[] = {{R::GoalsFor, 2, 1},
                        {R::GoalsAgainst, 1, 3}, // his two and the empty-net goal
                        {R::PenaltyMinutes, 2, 5},
                        {R::PowerPlayGoalsFor, 1, 0},
                        {R::PowerPlayGoalsAgainst, 0, 1}, // the other side's power-play goal
                        {R::ShorthandedGoalsFor, 0, 1},
                        {R::ShorthandedGoalsAgainst, 1, 0},
                        {R::PowerPlayChances, 0, 0},
                        {R::ShorthandedChances, 0, 0},
                        {R::Shots, 5, 7},
                        {R::MissedShots, 2, 0},
                        {R::Hits, 4, 0},
                        {R::FaceoffsTaken, 6, 0},
                        {R::BlockedShots, 1, 0},
                        {R::Takeaways, 2, 0},
                        {R::Giveaways, 1, 0},
                        {R::Penalties, 1, 2}, // a goalie's five minutes count as two penalties
                        {R::Assists, 3, 0}};
    for (const Row& row : rows)
    {
        // The number in the message is one higher than the counter's enum value.
        EXPECT_EQ(home->m_iCount[row.counter], row.home) << "home counter " << row.counter + 1;
        EXPECT_EQ(away->m_iCount[row.counter], row.away) << "away counter " << row.counter + 1;
    }
    // A player's line is no result: the standings stay the game result's.
    EXPECT_EQ(home->GetGamesPlayed(), 0);
    EXPECT_EQ(home->m_iPoints, 0);
    if (c.competition)
    {
        ASSERT_EQ(m_pHome->m_vCompetitionRecords.size(), 1);
        // The record carries the game's type, which tells the competition case from the relegation
        // case although both use the same id.
        EXPECT_EQ(m_pHome->m_vCompetitionRecords[0].m_iKind, c.type);
        // A competition game must leave the season statistics at zero, just as a league game must
        // create no competition record.
        for (uint16_t n : m_pHome->m_currentSeason.m_iCount)
            EXPECT_EQ(n, 0);
    }
    else
        EXPECT_TRUE(m_pHome->m_vCompetitionRecords.isEmpty());
}

// The last argument turns each case's name into part of the test name, so names must be unique and
// hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CSimAfterGameClubTotals,
    ::testing::Values(ClubTotalsCase{"LeagueGame", CGame::TypeRegularSeason, true, false},
                      ClubTotalsCase{"CompetitionGame", CGame::TypeCompetition, false, true},
                      ClubTotalsCase{"RelegationGame", CGame::TypeRelegation, false, true},
                      ClubTotalsCase{"PreseasonGame", CGame::TypePreSeason, false, false}),
    [](const ::testing::TestParamInfo<ClubTotalsCase>& info) { return std::string(info.param.name); });

} // namespace

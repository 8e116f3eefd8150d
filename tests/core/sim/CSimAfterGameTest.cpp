#include "core/people/CGoalieGameEntry.h"
#include "core/people/CSkaterGameEntry.h"
#include "core/sim/GameInPlayFixture.h"

// What the final horn leaves on the books: goalie decisions, shutouts, the
// game-winning goal, and the players' per-game state cleared.
namespace
{
class CSimAfterGame : public GameInPlayFixture
{
protected:
    void SetUp() override { StartFullGame(); }

    // The game ended with the score; the goalies in net played the whole game.
    void Final(int home, int away)
    {
        m_Game.m_iHomeGoals = static_cast<uint16_t>(home);
        m_Game.m_iAwayGoals = static_cast<uint16_t>(away);
        for (int side : {0, 1})
        {
            CGoalieGameEntry* e = Play().GoalieOnIce(side)->m_pGameGoalieEntry;
            e->m_iTimeOnIce = 3600;
            e->m_iGoalsAgainst = static_cast<uint16_t>(side == 1 ? away : home);
        }
    }
    CPlayer* Keeper(int side) { return Play().GoalieOnIce(side); }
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
    Play().penaltyQueues[1].append(std::array<int, 5>{1, scorer->GetId(), 0, 0, -1});

    Sim().ApplyGameDevelopment();
    EXPECT_EQ(home->m_iWins, 1);
    EXPECT_EQ(home->m_iShutouts, 1);
    EXPECT_EQ(home->m_iLosses, 0);
    EXPECT_EQ(away->m_iLosses, 1);
    EXPECT_EQ(away->m_iShutouts, 0);
    EXPECT_EQ(scorerLine->m_iGameWinningGoals, 1);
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

TEST_F(CSimAfterGame, AShutoutBelongsToTheGoalieWhoKeptTheNetAlone)
{
    struct Case
    {
        const char* name;
        int backupSeconds;
        bool pulled; // his net was empty at the end, for an extra attacker
        bool shutout;
    };
    const Case cases[] = {{"alone in net", 0, false, true},
                          {"a shared net", 600, false, false},
                          {"on the bench at the end", 0, true, true}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetUp();
        Final(0, 0);
        CPlayer* keeper = Keeper(0);
        CGoalieGameEntry* line = Line(0);
        CPlayer* backup = Play().BackupGoalie(0);
        backup->m_pGameGoalieEntry->m_iTimeOnIce = c.backupSeconds;
        if (c.pulled)
        {
            Play().goalies[CGameInPlay::AwayGoalie] = nullptr;
            Play().pulledGoalieHolder = keeper;
        }
        Sim().ApplyGameDevelopment();
        EXPECT_EQ(line->m_iShutouts, c.shutout ? 1 : 0);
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
        Line(0)->m_iGoalsAgainst = static_cast<uint16_t>(c.goalsAgainst);
        Play().goaliesOfRecord[CGameInPlay::RecordWinner] = Keeper(1);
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
    m_Game.m_iFirstStar = star;
    CGoalieGameEntry* home = Line(1);
    CGoalieGameEntry* away = Line(0);
    Sim().ApplyGameDevelopment();
    EXPECT_EQ(home->m_iOvertimeLosses, 1);
    EXPECT_EQ(away->m_iOvertimeLosses, 1);
    EXPECT_EQ(home->m_iShutouts + away->m_iShutouts, 0);
    EXPECT_EQ(m_Game.m_iFirstStar, star);
}

} // namespace

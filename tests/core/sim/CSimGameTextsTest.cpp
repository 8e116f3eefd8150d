/*
 * Checks what the simulation works out from a game: the three stars, the clock and period texts,
 * the shootout shooter, elapsed seconds, the place of a shot on the rink drawing, a player's slot
 * and the world option levels. Every test begins with the full game started in SetUp, writes its
 * inputs straight into the game, the players' entries or the play state, then asks Sim() and
 * compares. No play is simulated in between, so whatever a method reads has to be set by hand. The
 * shot position tests also script g_Random, in the order in which the draws are taken.
 */
#include "core/people/CGoalieGameEntry.h"
#include "core/people/CSkaterGameEntry.h"
#include "core/people/CSkaterSeasonLine.h"
#include "core/sim/GameInPlayFixture.h"

namespace
{
class CSimGameTexts : public GameInPlayFixture
{
protected:
    void SetUp() override { StartFullGame(); }

    void Score(int home, int away)
    {
        m_Game.m_iHomeGoals = static_cast<uint16_t>(home);
        m_Game.m_iAwayGoals = static_cast<uint16_t>(away);
    }
    // Overwrites all four fields, so a second call for the same player replaces his line instead
    // of adding to it, and omitted arguments put plus-minus and ice time back to 0. The game entry
    // must already exist, which is why SetUp starts a full game.
    void SkaterLine(CPlayer* p, int goals, int assists, int plusMinus = 0, int seconds = 0)
    {
        p->m_pGameSkaterEntry->m_iGoals = static_cast<uint16_t>(goals);
        p->m_pGameSkaterEntry->m_iAssists = static_cast<uint16_t>(assists);
        p->m_pGameSkaterEntry->m_iPlusMinus = static_cast<int16_t>(plusMinus);
        p->m_pGameSkaterEntry->m_iTimeEven = seconds;
    }
    // The default of 3600 seconds is three periods of 20 minutes, a whole regulation game. Goals
    // against are part of the shots, so 0 of 30 stands for 30 saves.
    void GoalieLine(CPlayer* goalie, int against, int shots, int seconds = 3600)
    {
        goalie->m_pGameGoalieEntry->m_iGoalsAgainst = static_cast<uint16_t>(against);
        goalie->m_pGameGoalieEntry->m_iShotsAgainst = static_cast<uint16_t>(shots);
        goalie->m_pGameGoalieEntry->m_iTimeOnIce = seconds;
    }
    // For stars whose side is known but not the exact player. The player found is used at once, so
    // the id must belong to an existing one.
    bool PlaysFor(int playerId, CTeam* team)
    {
        return DATABASE::GetPlayer(playerId)->m_iTeamId == team->m_iId;
    }
};

// Side 1 is the home side, so the goalie in its net is the winner here. His shutout ranks above a
// forward with two points, and the visitor's 1200 seconds without a point earn him none of the
// stars.
TEST_F(CSimGameTexts, AShutoutGoalieIsTheFirstStar)
{
    Score(3, 0);
    CPlayer* goalie = Play().GoalieOnIce(1);
    // Score() only writes the totals, so the winning goalie has to be entered by hand.
    Play().goaliesOfRecord[CGameInPlay::RecordWinner] = goalie;
    GoalieLine(goalie, 0, 30);
    SkaterLine(Forward(m_pHome, 0), 1, 1, 2);
    SkaterLine(Forward(m_pAway, 0), 0, 0, -1, 1200);

    Sim().SelectThreeStars();

    EXPECT_EQ(m_Game.m_iFirstStar, goalie->m_iId);
    // A three-goal margin keeps the second star with the winners.
    EXPECT_EQ(m_Game.m_iSecondStar, Forward(m_pHome, 0)->m_iId);
    EXPECT_TRUE(PlaysFor(m_Game.m_iThirdStar, m_pHome));
}

// The same 0 goals on 30 shots as in the full shutout, but over 3000 of 3600 seconds: a single
// goal by a forward is now enough for the first star.
TEST_F(CSimGameTexts, AShortShutoutIsNoFirstStar)
{
    Score(1, 0);
    CPlayer* goalie = Play().GoalieOnIce(1);
    Play().goaliesOfRecord[CGameInPlay::RecordWinner] = goalie;
    GoalieLine(goalie, 0, 30, 3000); // pulled for the last ten minutes
    SkaterLine(Forward(m_pHome, 0), 1, 0, 1);
    Sim().SelectThreeStars();
    EXPECT_EQ(m_Game.m_iFirstStar, Forward(m_pHome, 0)->m_iId);
}

// At a margin of one goal the second star goes to the best visitor, although the second home
// forward has the same single goal and a better plus-minus.
TEST_F(CSimGameTexts, ACloseGameSharesTheStars)
{
    Score(2, 1);
    SkaterLine(Forward(m_pHome, 0), 1, 1, 1);
    SkaterLine(Forward(m_pHome, 1), 1, 0, 1);
    SkaterLine(Forward(m_pAway, 0), 1, 0, 0);
    Sim().SelectThreeStars();
    EXPECT_EQ(m_Game.m_iFirstStar, Forward(m_pHome, 0)->m_iId);
    EXPECT_EQ(m_Game.m_iSecondStar, Forward(m_pAway, 0)->m_iId);
    // The second star played for the losers: the third goes to the winners.
    EXPECT_EQ(m_Game.m_iThirdStar, Forward(m_pHome, 1)->m_iId);
}

// In the 2-2 row the home forward's one goal beats the visitor's two, because the home side counts
// as the winner. In the 5-4 row the loser's four goals are enough to pass a winner with two.
TEST_F(CSimGameTexts, StarsOfAHatTrickAndOfTheLosers)
{
    struct Case
    {
        const char* name;
        int home, away;
        int homeGoals0, awayGoals0;
        bool firstFromAway;
    };
    const Case cases[] = {
        {"away shootout win takes the away side as winner", 3, 4, 1, 3, true},
        {"a level game takes the home side as winner", 2, 2, 1, 2, false},
        {"four goals of a loser outshine the winners", 5, 4, 2, 4, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Score(c.home, c.away);
        SkaterLine(Forward(m_pHome, 0), c.homeGoals0, 0, 0);
        SkaterLine(Forward(m_pAway, 0), c.awayGoals0, 0, 0);
        // Cleared in each round, so that a star left over from the previous row cannot satisfy the
        // check.
        m_Game.m_iFirstStar = -1;
        Sim().SelectThreeStars();
        EXPECT_EQ(m_Game.m_iFirstStar, (c.firstFromAway ? Forward(m_pAway, 0) : Forward(m_pHome, 0))->m_iId);
    }
}

// The second row is level on points, 3 + 1 = 4 and 4 + 0 = 4, yet the later player wins with his
// four goals. In the last row 4 points lose to 5. Where nothing separates the two, as with 3 goals
// each, the one who comes first in m_lDressedPlayers keeps the star.
TEST_F(CSimGameTexts, AmongScorersLevelOnTheirNightTheFirstDressedIsTheStar)
{
    // Two winners' forwards, in the order they were dressed.
    CPlayer* early = Forward(m_pHome, 0);
    CPlayer* late = Forward(m_pHome, 1);
    // The index given to Forward() need not follow the dressing order, and the tie is decided by
    // the latter.
    if (m_Game.m_lDressedPlayers.indexOf(late) < m_Game.m_lDressedPlayers.indexOf(early))
        std::swap(early, late);
    struct Case
    {
        const char* name;
        int earlyGoals, earlyAssists, lateGoals, lateAssists;
        bool lateIsStar;
    };
    const Case cases[] = {
        {"two hat tricks", 3, 0, 3, 0, false},
        {"more goals later in the order", 3, 1, 4, 0, true},
        {"four points each without a hat trick", 2, 2, 1, 3, false},
        {"more points later in the order", 2, 2, 2, 3, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Score(7, 1);
        SkaterLine(early, c.earlyGoals, c.earlyAssists);
        SkaterLine(late, c.lateGoals, c.lateAssists);
        m_Game.m_iFirstStar = -1;
        Sim().SelectThreeStars();
        EXPECT_EQ(m_Game.m_iFirstStar, (c.lateIsStar ? late : early)->m_iId);
    }
}

// 45 shots and 2 goals against leave 43 saves, which puts the beaten goalie ahead of a winner with
// a goal and an assist.
TEST_F(CSimGameTexts, TheLosingGoalieWhoStoodOnHisHead)
{
    Score(2, 1);
    CPlayer* loser = Play().GoalieOnIce(0);
    Play().goaliesOfRecord[CGameInPlay::RecordLoser] = loser;
    GoalieLine(loser, 2, 45);
    SkaterLine(Forward(m_pHome, 0), 1, 1, 1);
    Sim().SelectThreeStars();
    EXPECT_EQ(m_Game.m_iFirstStar, loser->m_iId);
    // He plays for the losers: the second star is a winner.
    EXPECT_TRUE(PlaysFor(m_Game.m_iSecondStar, m_pHome));
}

TEST_F(CSimGameTexts, ClockAndPeriodTexts)
{
    for (auto [seconds, text] :
         {std::pair{745, "12:25"}, {5, "0:05"}, {600, "10:00"}, {59, "0:59"}, {0, "0:00"}})
    {
        Play().gameClock = seconds;
        EXPECT_EQ(Sim().GetClockText(), text);
    }
    for (auto [period, text] : {std::pair{0, "1"}, {1, "2"}, {2, "3"}, {3, "OT"}, {4, ""}})
    {
        Play().period = period;
        EXPECT_EQ(Sim().GetPeriodText(), text);
    }
}

TEST_F(CSimGameTexts, ShootoutShooterByShotsThenName)
{
    CPlayer* a = AddPlayer(m_pHome, CPlayer::PosCentre, "Berg");
    CPlayer* b = AddPlayer(m_pHome, CPlayer::PosCentre, "Aalto");
    // Has to come after the two AddPlayer calls, so that both are part of the game being set up:
    // their season lines are used below without a null check.
    Sim().InitGame();
    // Puts the other skaters level at 10 shots, well behind the two with 40. Goalies and skaters
    // without a season line are passed over.
    for (CPlayer* p : m_Game.m_lDressedPlayers)
        if (p->IsSkater() && p->m_pGameSkaterLine)
            p->m_pGameSkaterLine->m_iShots = 10;
    a->m_pGameSkaterLine->m_iShots = 40;
    b->m_pGameSkaterLine->m_iShots = 40;
    // With 40 shots each the name decides, and Aalto comes before Berg. Once he has shot, Berg is
    // next; when everybody has shot the result is null, which a caller must expect.
    EXPECT_EQ(Sim().PickShootoutShooter(1), b);
    b->m_Game.m_bShotInShootout = true;
    EXPECT_EQ(Sim().PickShootoutShooter(1), a);
    for (CPlayer* p : m_Game.m_lDressedPlayers)
        p->m_Game.m_bShotInShootout = true;
    EXPECT_EQ(Sim().PickShootoutShooter(1), nullptr);
}

// The period passed in counts from 1, unlike Play().period, so 4 is overtime. The result is the
// length of that period less the seconds left, without the periods before it: 5 * 60 - 200 = 100
// in regular overtime, 20 * 60 - 1190 = 10 in type 5, which takes the playoff overtime length as
// type 3 does.
TEST_F(CSimGameTexts, ElapsedSecondsUseThePeriodBeingPlayed)
{
    m_pRules->SetPeriodLength(20);
    m_pRules->SetPeriodLengthPlayoffs(5);
    m_pRules->SetOvertimeLength(5);
    m_pRules->SetOvertimeLengthPlayoffs(20);
    struct Case
    {
        const char* name;
        uint16_t type;
        int left, period, expected;
    };
    const Case cases[] = {
        {"regular first period", 0, 1100, 1, 100}, {"regular overtime", 0, 200, 4, 100},
        {"playoff regulation", 3, 1100, 2, 100},   {"playoff overtime", 3, 1100, 4, 100},
        {"relegation overtime", 5, 1190, 4, 10},   {"type 1 regulation", 1, 0, 3, 1200},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_Game.m_iType = c.type;
        EXPECT_EQ(Sim().GetElapsedSeconds(c.left, c.period), c.expected);
    }
}

// The reals are used in the order x, then y, after the toss in a zone that has one; 0.0 gives the
// low edge of the area and 1.0 the high edge. The puckSide state turns the frame, not the side
// argument: the zone 22 call passes side 0 and is still turned.
TEST_F(CSimGameTexts, ShotPositionOnTheRinkDrawing)
{
    int x = -1, y = -1;
    Play().zoneBeforeStep = 0;
    Play().puckSide = 0;
    // Zone 0 is no place on the ice: both coordinates come back as 0, not as the -1 they held.
    Sim().GetShotPosition(x, y, 0, false);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);

    // Zone 11, no toss: x from 237 over 83, y from 110 over 92, less 10.
    Play().zoneBeforeStep = 11;
    g_Random.ScriptReals({0.0, 1.0});
    Sim().GetShotPosition(x, y, 0, false);
    EXPECT_EQ(x, 237);
    EXPECT_EQ(y, 192);

    // The home side's zone 14 is zone 11 seen from the other end.
    Play().zoneBeforeStep = 14;
    Play().puckSide = 1;
    g_Random.ScriptReals({1.0, 0.0});
    Sim().GetShotPosition(x, y, 1, false);
    EXPECT_EQ(x, 320);
    EXPECT_EQ(y, 100);

    // A breakaway is shot from in front of the away goal; y stays on the drawing.
    Play().puckSide = 0;
    g_Random.ScriptReals({0.0, 0.0});
    Sim().GetShotPosition(x, y, 1, true);
    EXPECT_EQ(x, 540);
    EXPECT_EQ(y, 102);

    // Zone 22 of the home side is zone 3 of the away frame.
    Play().zoneBeforeStep = 22;
    Play().puckSide = 1; // 25 - 22 = 3
    g_Random.ScriptReals({0.0, 1.0});
    Sim().GetShotPosition(x, y, 0, false);
    EXPECT_EQ(y, 264);
    // Zone 10 without its toss reaches above the drawing: held at 8.
    Play().zoneBeforeStep = 10;
    Play().puckSide = 0;
    g_Random.ScriptReals({0.9, 0.0, 0.0});
    Sim().GetShotPosition(x, y, 0, false);
    EXPECT_EQ(y, 8);
    // With the toss the area moves 50 down.
    g_Random.ScriptReals({0.1, 0.0, 0.0});
    Sim().GetShotPosition(x, y, 0, false);
    EXPECT_EQ(y, 47);
}

// A long shot from the own end tipped in front of the far net: the marker
// stands where the puck was tipped, not where the shooter let it go.
TEST_F(CSimGameTexts, ATippedShotIsMarkedInFrontOfTheNet)
{
    struct Case
    {
        const char* name;
        int side;
        bool tipped;
        int xFrom, xTo; // where the marker may land
    };
    const Case cases[] = {
        {"visitors, untipped: from their own end", 0, false, 0, 237},
        {"visitors, tipped: at the right-hand net", 0, true, 476, 582},
        {"home, untipped: from their own end", 1, false, 364, 600},
        {"home, tipped: at the left-hand net", 1, true, 15, 170},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Play().zoneBeforeStep = 5;
        Play().puckSide = c.side;
        Play().shotTipped = c.tipped;
        int x = -1, y = -1;
        for (double draw : {0.0, 0.99})
        {
            // The two draw values reach towards both edges of the area. How many of the six reals
            // are used is not checked, so the script must be cleared after the loop or the rest
            // would feed later draws.
            g_Random.ScriptReals({draw, draw, draw, draw, draw, draw});
            Sim().GetShotPosition(x, y, c.side, false);
            EXPECT_GE(x, c.xFrom);
            EXPECT_LT(x, c.xTo);
        }
    }
    g_Random.ClearScript();
}

// The answer is the index in onIce for that side. A player of the other side and a null pointer
// both give 0, so 0 alone does not prove that he is on the ice.
TEST_F(CSimGameTexts, SlotOfAPlayer)
{
    CPlayer* rightWing = Play().onIce[0][2];
    EXPECT_EQ(Sim().GetSlotOf(rightWing, 0), 2);
    EXPECT_EQ(Sim().GetSlotOf(rightWing, 1), 0);
    EXPECT_EQ(Sim().GetSlotOf(nullptr, 0), 0);
}

TEST_F(CSimGameTexts, WorldOptionLevels)
{
    struct Case
    {
        int level;
        double injuries;
        uint16_t ageing;
    };
    for (const Case& c : {Case{0, 0.5, 30}, Case{1, 1.0, 35}, Case{2, 1.5, 40}, Case{3, 1.75, 45},
                          Case{4, 2.0, 50}, Case{7, 2.0, 50}, Case{-1, 2.0, 50}})
    {
        Sim().SetInjuryFrequency(c.level);
        Sim().SetAgingSpeed(c.level);
        EXPECT_DOUBLE_EQ(Sim().World().m_dInjuryFrequency, c.injuries) << c.level;
        EXPECT_EQ(Sim().World().m_iAgingSpeed, c.ageing) << c.level;
    }
    for (auto [speed, level] :
         {std::pair{20, 0}, {30, 0}, {31, 1}, {35, 1}, {40, 2}, {41, 3}, {45, 3}, {46, 4}})
    {
        Sim().World().m_iAgingSpeed = static_cast<uint16_t>(speed);
        EXPECT_EQ(Sim().GetAgingSpeedLevel(), level) << speed;
    }
}
} // namespace

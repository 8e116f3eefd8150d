/*
 * Plays penalty shootouts attempt by attempt and checks who shoots, how the shot is resolved, when
 * a winner is certain and what is recorded. The fixture puts a 2-2 game straight into the shootout
 * phase, and most tests then script the random draws and call SimStep once for each attempt.
 * Goals, attempts used and the side to shoot next are shared state in Play(), so tests that repeat
 * attempts set them back first. The per-side shootout arrays hold away at index 0 and home at
 * index 1. Scripted draws are taken in order, so a script must match the order in which the
 * simulation asks for them.
 */
#include "core/league/CGameEvent.h"
#include "core/sim/GameInPlayFixture.h"
#include "support/LogCapture.h"

namespace
{
class CSimShootout : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        m_pRules->SetPenaltyShots(3);
        StartFullGame();
        Play().period = CGameInPlay::PeriodShootout;
        Play().phase = CGameInPlay::PhaseShootout;
        // The clock stands at 1 for as long as the shootout runs. It drops to 0 when a winner is
        // found and to -1 once the final score has been announced.
        Play().gameClock = 1;
        m_Game.m_iHomeGoals = 2;
        m_Game.m_iAwayGoals = 2;
    }

    // The arguments come home first, but the arrays are filled away first, because index 0 is the
    // away side. Swapping them would turn each expected winner round.
    void SetShootoutState(int rounds, int hg, int hn, int ag, int an, bool homeNext)
    {
        m_pRules->SetPenaltyShots(static_cast<uint16_t>(rounds));
        Play().shootoutGoals = {ag, hg};
        Play().shootoutShootersUsed = {an, hn};
        Play().homeShootsNext = homeNext;
    }

    // Draws of one attempt: the shot-or-deke draws, the aim and the chance.
    static std::vector<double> Attempt(bool shot, double aim, double chance)
    {
        // The first draw belongs to the deke and the second to the shot. Giving one side 0.0 and
        // the other 1.0 settles the choice as long as the ratings are close; a wide gap in ratings
        // can still outweigh the draws, as ShotOrDeke shows.
        return {shot ? 0.0 : 1.0, shot ? 1.0 : 0.0, aim, chance};
    }
    // A real that makes the draw of 1 to 100 come out as r.
    static double Roll(int r) { return (r - 0.5) / 100.0; }
};

TEST_F(CSimShootout, DecisionTable)
{
    struct Case
    {
        const char* name;
        int rounds, hg, hn, ag, an;
        bool homeNext;
        int winner; // -1 goes on
    };
    // A side has won once the other cannot draw level with the attempts it has left. Home with 1
    // of 3 against 0 of 2 goes on, since away can still make it 1-1; after a third away miss home
    // has won. Past the set rounds, only a complete pair of attempts counts: 2 of 4 against 1 of 3
    // goes on, and 2 of 4 against 1 of 4 is decided.
    const Case cases[] = {
        {"two home goals, two away misses", 3, 2, 2, 0, 2, true, 1},
        {"home 1 of 3, away 0 of 2: away still shoots", 3, 1, 3, 0, 2, false, -1},
        {"home 1 of 3, away misses its third", 3, 1, 3, 0, 3, true, 1},
        {"away can no longer be caught", 3, 0, 2, 2, 2, true, 0},
        {"level after three rounds", 3, 1, 3, 1, 3, true, -1},
        {"sudden death home scores, away still shoots", 3, 2, 4, 1, 3, false, -1},
        {"sudden death pair complete", 3, 2, 4, 1, 4, true, 1},
        {"sudden death away wins the pair", 3, 1, 4, 2, 4, true, 0},
        {"no rounds: sudden death from the first pair", 0, 1, 1, 0, 1, true, 1},
        {"no rounds: the first home goal waits for the away shot", 0, 1, 1, 0, 0, false, -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SetShootoutState(c.rounds, c.hg, c.hn, c.ag, c.an, c.homeNext);
        int winner = -1;
        // The winner is read only when the call returns true, so the table's -1 stands for a
        // shootout that goes on.
        const bool decided = Sim().IsShootoutDecided(winner);
        EXPECT_EQ(decided ? winner : -1, c.winner);
    }
}

TEST_F(CSimShootout, RoundsByGameType)
{
    // The regular count is 3 and the playoff count 0, so the same 1-0 after one attempt each tells
    // them apart. Type 5 uses three rounds and away has two attempts left, so it goes on. Type 3
    // uses none, so the first complete pair decides it.
    m_pRules->SetPenaltyShotsPlayoffs(0);
    // A relegation game shoots the regular number of rounds; a playoff game with
    // none is sudden death from the first pair.
    for (auto [type, decided] : {std::pair<uint16_t, bool>{5, false}, {3, true}})
    {
        m_Game.m_iType = type;
        m_pRules->SetPenaltyShots(3);
        Play().shootoutGoals = {0, 1};
        Play().shootoutShootersUsed = {1, 1};
        Play().homeShootsNext = true;
        int winner = -1;
        EXPECT_EQ(Sim().IsShootoutDecided(winner), decided) << type;
    }
}

TEST_F(CSimShootout, TheAimFollowsTheShootersHand)
{
    // The first index is the side, 1 for home, and the second is the place in the shooting order.
    // With no attempts used, place 0 shoots next.
    CPlayer* shooter = Play().shootoutShooters[1][0] = Forward(m_pHome, 0);
    CPlayer* goalie = Play().GoalieOnIce(0);
    shooter->m_Game.m_aAttributes[CPlayer::AttrShootingAccuracy] = 20;
    goalie->m_Game.m_aAttributes[CPlayer::AttrAgility] = 0;
    // Three different ratings give three different chances, so the chance that scores reveals
    // which rating the aim picked.
    goalie->m_Game.m_aAttributes[CPlayer::AttrBlocker] = 10;  // chance 61
    goalie->m_Game.m_aAttributes[CPlayer::AttrGlove] = 20;    // chance 51
    goalie->m_Game.m_aAttributes[CPlayer::AttrLowShots] = 30; // chance 41
    struct Case
    {
        const char* name;
        uint16_t shooterHand, goalieHand;
        int aim;
        int expectedChance;
    };
    // The cases sit on the edges of the aim bands. With the same hand the blocker is hit up to 20,
    // the glove from 21 to 60 and the low shot from 61. With the other hand the blocker reaches up
    // to 40 and the glove begins at 41.
    const Case cases[] = {
        {"same hand 20 blocker", 1, 1, 20, 61},  {"same hand 21 glove", 2, 2, 21, 51},
        {"same hand 60 glove", 1, 1, 60, 51},    {"same hand 61 low", 1, 1, 61, 41},
        {"other hand 40 blocker", 1, 2, 40, 61}, {"other hand 41 glove", 2, 1, 41, 51},
        {"other hand 61 low", 1, 2, 61, 41},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        shooter->m_iShoots = c.shooterHand;
        goalie->m_iShoots = c.goalieHand;
        // The chance draw right at the chance scores; one above misses.
        for (int extra : {0, 1})
        {
            // Each pass starts again from the first home attempt. Otherwise the next step would
            // belong to the away side and a goal from the last pass would still count.
            Play().shootoutGoals = {};
            Play().shootoutShootersUsed = {};
            Play().homeShootsNext = true;
            // For a blocker chance of 61, a roll of 61 scores and a roll of 62 misses. The pair
            // pins the chance exactly.
            g_Random.ScriptReals(Attempt(true, Roll(c.aim), Roll(c.expectedChance + extra)));
            Sim().SimStep();
            EXPECT_EQ(Play().shootoutGoals[1], extra == 0 ? 1 : 0);
            // Nothing left over shows that the attempt used all four draws, so the aim and the
            // chance were read from their intended places.
            EXPECT_EQ(g_Random.ScriptedLeft(), 0);
            g_Random.ClearScript();
        }
    }
}

TEST_F(CSimShootout, ShotOrDeke)
{
    CPlayer* shooter = Forward(m_pHome, 0);
    CPlayer* goalie = Play().GoalieOnIce(0);
    auto set = [](CPlayer* p, int a, int v) { p->m_Game.m_aAttributes[a] = static_cast<uint16_t>(v); };
    struct Case
    {
        const char* name;
        int agility, handling, positioning, accuracy, range, reflexes;
        double dekeDraw, shotDraw;
        bool shoots;
    };
    // The shot is taken only when its sum is strictly higher. In the first case the lowest deke
    // draw and the highest shot draw still cannot make up for ratings of 20 against 1. In the
    // last, 0.249 beats 0.2 as a draw, but the difference is lost when the sums are cut to whole
    // numbers.
    const Case cases[] = {
        {"a born deker never shoots", 20, 20, 20, 1, 1, 1, 0.0, 1.0, false},
        {"equal ratings: the draws decide", 10, 10, 10, 10, 10, 10, 0.1, 0.2, true},
        {"equal sums are a deke", 10, 10, 10, 10, 10, 10, 0.2, 0.2, false},
        {"the sums are cut after adding", 10, 10, 10, 10, 10, 10, 0.2, 0.249, false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        set(shooter, CPlayer::AttrAgility, c.agility);
        set(shooter, CPlayer::AttrPuckhandling, c.handling);
        set(goalie, CPlayer::AttrGPositioning, c.positioning);
        set(shooter, CPlayer::AttrShootingAccuracy, c.accuracy);
        set(shooter, CPlayer::AttrShootingRange, c.range);
        set(goalie, CPlayer::AttrReflexes, c.reflexes);
        g_Random.ScriptReals({c.dekeDraw, c.shotDraw});
        EXPECT_EQ(Sim().ChooseBreakawayShot(shooter, goalie), c.shoots);
    }
}

TEST_F(CSimShootout, EvenAHopelessShooterScoresThreeTimesInAHundred)
{
    CPlayer* shooter = Play().shootoutShooters[1][0] = Forward(m_pHome, 0);
    CPlayer* goalie = Play().GoalieOnIce(0);
    shooter->m_Game.m_aAttributes[CPlayer::AttrAgility] = 1;
    goalie->m_Game.m_aAttributes[CPlayer::AttrGPositioning] = 40;
    goalie->m_Game.m_aAttributes[CPlayer::AttrBlocker] = 40;
    // The ratings would push the chance to the bottom, where a floor of 3 holds it: a roll of 3
    // scores and a roll of 4 does not.
    for (auto [roll, goals] : {std::pair{3, 1}, {4, 0}})
    {
        Play().shootoutGoals = {};
        Play().shootoutShootersUsed = {};
        Play().homeShootsNext = true;
        g_Random.ScriptReals(Attempt(false, Roll(10), Roll(roll)));
        Sim().SimStep();
        EXPECT_EQ(Play().shootoutGoals[1], goals) << roll;
    }
}

TEST_F(CSimShootout, AnAttemptIsRecorded)
{
    CPlayer* shooter = Play().shootoutShooters[1][0] = Forward(m_pHome, 0);
    CPlayer* goalie = Play().GoalieOnIce(0);
    // A chance draw of 0.0 is the lowest roll, so the attempt is a goal.
    g_Random.ScriptReals(Attempt(true, Roll(50), 0.0));
    const QStringList lines = Sim().SimStep();

    EXPECT_EQ(lines.size(), 1); // the shooter's line, also without commentary
    ASSERT_EQ(m_Game.m_vEvents.size(), 1);
    const CGameEvent& e = m_Game.m_vEvents.last();
    EXPECT_EQ(e.m_iKind, CGameEvent::Goal);
    EXPECT_EQ(e.m_iPeriod, 5);
    EXPECT_EQ(e.m_iTeam, m_pHome->m_iId);
    EXPECT_EQ(e.m_iPlayer1, shooter->m_iId);
    // A shootout goal has no assists, so both of these places stay at -1.
    EXPECT_EQ(e.m_iPlayer2, -1);
    EXPECT_EQ(e.m_iPlayer3, -1);
    EXPECT_EQ(shooter->m_pGameSkaterEntry->m_iShootoutAttempts, 1);
    EXPECT_EQ(shooter->m_pGameSkaterEntry->m_iShootoutGoals, 1);
    EXPECT_EQ(goalie->m_pGameGoalieEntry->m_iShootoutShotsAgainst, 1);
    EXPECT_EQ(goalie->m_pGameGoalieEntry->m_iShootoutGoalsAgainst, 1);
    // This mark is what later keeps the shooter from being picked again before the others on the
    // bench.
    EXPECT_TRUE(shooter->m_Game.m_bShotInShootout);
    // The turn passes to away, but puckSide still names the side that has just shot. The attempt
    // takes no game time.
    EXPECT_FALSE(Play().homeShootsNext);
    EXPECT_EQ(Play().puckSide, 1);
    EXPECT_EQ(Play().stepSeconds, 0);
    EXPECT_EQ(Play().gameClock, 1);
}

TEST_F(CSimShootout, TheAwayWinIsCreditedAsOneGoal)
{
    // Away scores with its first two, home misses its first two: with three
    // rounds it is decided after the away side's second attempt.
    for (int i = 0; i < 4; ++i)
    {
        const bool home = i % 2 == 0;
        // Home shoots on even passes and misses with 1.0; away scores with 0.0. After four
        // attempts away leads 2-0 and home has one left, which can only make it 2-1.
        g_Random.ScriptReals(Attempt(true, Roll(50), home ? 1.0 : 0.0));
        Sim().SimStep();
        g_Random.ClearScript();
    }
    EXPECT_EQ(Play().phase, CGameInPlay::PhaseShootoutDecided);
    EXPECT_EQ(Play().gameClock, 0);
    EXPECT_EQ(m_Game.m_iHomeGoals, 2);
    // Away scored twice in the shootout, but the game score rises by one, from 2 to 3.
    EXPECT_EQ(m_Game.m_iAwayGoals, 3);
    EXPECT_EQ(Play().goaliesOfRecord[CGameInPlay::RecordWinner], Play().GoalieOnIce(0));
    EXPECT_EQ(Play().goaliesOfRecord[CGameInPlay::RecordLateLoser], Play().GoalieOnIce(1));
    EXPECT_EQ(Play().goaliesOfRecord[CGameInPlay::RecordLoser], nullptr);

    // The deciding attempt only sets the phase and the clock; a further step announces the result.
    // value(1) gives an empty string if the list is too short, so the check fails without a crash.
    const QStringList end = Sim().SimStep();
    EXPECT_EQ(end.value(1).left(26), "**The final score is 3 - 2");
    EXPECT_EQ(Play().gameClock, -1);
}

TEST_F(CSimShootout, LaterShootersComeFromTheBench)
{
    CPlayer* listed[5];
    for (int i = 0; i < 5; ++i)
        listed[i] = Play().shootoutShooters[1][i] = Forward(m_pHome, i);
    for (int i = 0; i < 5; ++i)
        listed[i]->m_Game.m_bShotInShootout = true;
    // Five attempts used exhaust the five listed places, so the sixth shooter has to come from
    // PickShootoutShooter.
    Play().shootoutShootersUsed = {5, 5};
    Play().shootoutGoals = {0, 0};
    // The pick is asked for before the step and must not mark the player, since the step has to
    // arrive at the same one by itself.
    CPlayer* expected = Sim().PickShootoutShooter(1);
    ASSERT_NE(expected, nullptr);
    // The attempt misses, yet it still leaves an event and marks the shooter.
    g_Random.ScriptReals(Attempt(true, Roll(50), 1.0));
    Sim().SimStep();
    EXPECT_TRUE(expected->m_Game.m_bShotInShootout);
    EXPECT_EQ(m_Game.m_vEvents.last().m_iPlayer1, expected->m_iId);
}

TEST_F(CSimShootout, AnEmptyNetAndAMissingShooterDoNotStopTheShootout)
{
    // No away goalie: the home shooter faces an empty net.
    Play().goalies[CGameInPlay::AwayGoalie] = nullptr;
    Play().shootoutShooters[1][0] = Forward(m_pHome, 0);
    g_Random.ScriptReals(Attempt(true, Roll(50), Roll(30)));
    Sim().SimStep();
    EXPECT_EQ(Play().shootoutGoals[1], 1);
    EXPECT_EQ(m_Game.m_vEvents.last().m_iPlayer4, -1);

    // Every away skater has shot: the bench goes round again, as a long
    // shootout does, and the shootout can still be decided.
    for (CPlayer* p : m_Game.m_lDressedPlayers)
        if (!p->m_Game.m_bGameHome)
            p->m_Game.m_bShotInShootout = true;
    // With the away list emptied, the pick must fall back on the bench, where everyone is already
    // marked.
    Play().shootoutShooters[0] = {};
    {
        LogCapture log;
        g_Random.ScriptReals(Attempt(true, Roll(50), 1.0));
        const QStringList lines = Sim().SimStep();
        EXPECT_FALSE(lines.isEmpty());
        const CPlayer* again = DATABASE::GetPlayer(m_Game.m_vEvents.last().m_iPlayer1);
        ASSERT_NE(again, nullptr);
        EXPECT_FALSE(again->m_Game.m_bGameHome);
        EXPECT_TRUE(log.Lines().filter("missing SO player").isEmpty());
    }
    EXPECT_EQ(Play().shootoutShootersUsed[0], 1);
    EXPECT_TRUE(Play().homeShootsNext);

    // A side without a skater at all loses its attempt.
    Play().homeShootsNext = false;
    // Only the away skaters go; home can still shoot, so the shootout continues.
    m_Game.m_lDressedPlayers.removeIf([](const CPlayer* p) { return !p->m_Game.m_bGameHome && p->IsSkater(); });
    LogCapture log;
    const QStringList lines = Sim().SimStep();
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_FALSE(log.Lines().filter("missing SO player").isEmpty());
    // The lost attempt still counts as used and the turn passes. If it did not, the same side
    // would be asked for a shooter again and again.
    EXPECT_EQ(Play().shootoutShootersUsed[0], 2);
    EXPECT_EQ(Play().shootoutGoals[0], 0);
    EXPECT_TRUE(Play().homeShootsNext);
}
// Two benches without a skater could never decide it: the shootout is called
// at once, for the side ahead or by the toss of a coin, and the log says so.
TEST_F(CSimShootout, AShootoutWithoutShootersOnEitherSideIsCalled)
{
    m_Game.m_lDressedPlayers.removeIf([](const CPlayer* p) { return p->IsSkater(); });
    struct Case
    {
        const char* name;
        int homeGoals, awayGoals;
        std::vector<double> coin;
        int winner;
    };
    const Case cases[] = {
        {"level, the coin for home", 1, 1, {0.2}, CGameInPlay::Home},
        {"level, the coin for away", 1, 1, {0.7}, CGameInPlay::Away},
        {"away ahead wins without a toss", 0, 1, {}, CGameInPlay::Away},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // The case before has added a goal and ended the shootout, so score, phase and clock are
        // all set back.
        m_Game.m_iHomeGoals = 2;
        m_Game.m_iAwayGoals = 2;
        Play().phase = CGameInPlay::PhaseShootout;
        Play().gameClock = 1;
        Play().shootoutGoals = {c.awayGoals, c.homeGoals};
        Play().shootoutShootersUsed = {4, 4};
        Play().homeShootsNext = true;
        // A level score takes one draw: 0.2 falls to home and 0.7 to away. With a side ahead the
        // script is empty, as no toss is made.
        g_Random.ScriptReals(c.coin);
        LogCapture log;
        Sim().SimStep();
        EXPECT_EQ(g_Random.ScriptedLeft(), 0);
        g_Random.ClearScript();
        EXPECT_EQ(Play().phase, CGameInPlay::PhaseShootoutDecided);
        EXPECT_EQ(m_Game.m_iHomeGoals, c.winner == CGameInPlay::Home ? 3 : 2);
        EXPECT_EQ(m_Game.m_iAwayGoals, c.winner == CGameInPlay::Away ? 3 : 2);
        EXPECT_FALSE(log.Lines().filter("no shooter on either side").isEmpty());
    }
}
} // namespace

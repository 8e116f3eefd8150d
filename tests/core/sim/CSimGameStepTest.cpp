/*
 * Drives a game one SimStep at a time and checks the lines each step returns along with the state
 * it leaves: period, phase, clock and situation. SetUp runs InitGame once; after that a test
 * writes its starting point into Play(), m_Game and the rules, takes a step and reads the same
 * objects again. Play() counts periods from 0, with 3 for overtime and 4 for the shootout, and a
 * game clock of -1 marks a finished game. Running the clock down to 0 and closing the period are
 * two separate steps, so most set-ups here simply start with the clock at 0.
 */
#include "core/sim/GameInPlayFixture.h"

namespace
{
// The step machine of a game between two clubs without players: the
// announcements and the flow of periods do not need anybody on the ice.
class CSimGameStep : public GameInPlayFixture
{
protected:
    void SetUp() override
    {
        // The final score names a club by its name and the period openings by its nickname, so the
        // two differ here and a mix-up would show in the expected lines.
        m_pHome->m_sName = QStringLiteral("Harbour City");
        m_pHome->m_sNickname = QStringLiteral("Gulls");
        m_pAway->m_sName = QStringLiteral("Northfield");
        m_pAway->m_sNickname = QStringLiteral("Owls");
        // These lengths are in minutes and the clock is in seconds: a period is 1200, a regular
        // overtime 300 and a playoff overtime 1200. The two overtimes differ so that a clock shows
        // which rule was read.
        m_pRules->SetPeriodLength(20);
        m_pRules->SetOvertimeLength(5);
        m_pRules->SetOvertimeLengthPlayoffs(20);
        SetUpGame();
        // Comes after the rules because InitGame takes the first period's clock from the period
        // length.
        Sim().InitGame();
    }

    // The clock of the given period has just run out.
    void AtPeriodEnd(int period, int home, int away, int phase = CGameInPlay::PhasePuckInPlay)
    {
        // Puts the game right before the step that closes a period. The clock at 0 is what makes
        // the next SimStep close it. The shown clock and the count of overtime periods are not
        // touched, so they keep what InitGame or an earlier step left.
        Play().period = period;
        Play().phase = phase;
        Play().gameClock = 0;
        m_Game.m_iHomeGoals = static_cast<uint16_t>(home);
        m_Game.m_iAwayGoals = static_cast<uint16_t>(away);
    }
};

TEST_F(CSimGameStep, TheLastSecondsOfAPeriodArePlayedBeforeItEnds)
{
    // A loose puck nobody can reach still takes its two seconds, one more than are left.
    Play().phase = CGameInPlay::PhasePuckInPlay;
    // Taking the full two seconds off would give 1 - 2 = -1, the value that marks a finished game.
    // The step is cut to the one second left, so the clock stops at 0.
    Play().gameClock = 1;

    // The step that uses up the clock says nothing and stays in the same period; the end is left
    // to the next step.
    EXPECT_TRUE(Sim().SimStep().isEmpty());
    EXPECT_EQ(Play().stepSeconds, 1);
    EXPECT_EQ(Play().gameClock, 0);
    EXPECT_EQ(Play().period, 0);

    EXPECT_EQ(Sim().SimStep(), QStringList{"**That's the end of the first period."});
    EXPECT_EQ(Play().period, 1);
    EXPECT_EQ(Play().phase, CGameInPlay::PhasePeriodStart);
    // Closing a period already fills the clock for the next one, 20 minutes of 60 seconds, before
    // that period has opened.
    EXPECT_EQ(Play().gameClock, 1200);
    EXPECT_EQ(Play().shownClock, 1200);
}

TEST_F(CSimGameStep, TheGameOpensWithItsAnnouncementsThenTheFaceoff)
{
    const QStringList lines = Sim().SimStep();
    ASSERT_FALSE(lines.isEmpty());
    for (const QString& line : lines)
        EXPECT_TRUE(line.startsWith("**")) << line.toStdString();
    EXPECT_EQ(lines.last(), "**We are ready to drop the puck!");
    EXPECT_EQ(Play().phase, CGameInPlay::PhaseFaceoff);
    // The opening takes no playing time; the clock starts to run only with the steps after it.
    EXPECT_EQ(Play().stepSeconds, 0);
    EXPECT_EQ(Play().zone, 11);
    // The game's own record counts periods from 1, while the play state still has this one as 0.
    EXPECT_EQ(m_Game.m_iLastPeriod, 1);
}

TEST_F(CSimGameStep, PeriodStartsAnnounceTheScore)
{
    struct Case
    {
        const char* name;
        int period;
        int home, away;
        int overtimeSkaters;
        QString line;
        // Compared only in the overtime rows. In the other rows the test expects the situation to
        // stay as it was, so the 0 there is not read.
        int situation;
    };
    // The home goals come first in the line even when the home side is behind: at 0 and 2 it
    // trails 0 - 2. A level score is given once, as tied at 1.
    const Case cases[] = {
        {"second period level", 1, 1, 1, 5, "**We are back for the second period. The game is tied at 1.", 0},
        {"third period home ahead", 2, 3, 1, 5,
         "**We are back for the third period. The home-team Gulls lead the Owls 3 - 1.", 0},
        {"third period home behind", 2, 0, 2, 5,
         "**We are back for the third period. The home-team Gulls trail the Owls 0 - 2.", 0},
        {"overtime five a side", 3, 2, 2, 5, "**We are back for Overtime. The game is tied at 2.", 0},
        {"overtime four a side", 3, 2, 2, 4, "**We are back for Overtime. The game is tied at 2.", 1},
        {"overtime three a side", 3, 2, 2, 3, "**We are back for Overtime. The game is tied at 2.", 2},
    };
    // A game whose step lines nobody reads starts its periods all the same, without the words.
    for (const bool stepText : {true, false})
        for (const Case& c : cases)
        {
            SCOPED_TRACE(c.name);
            // A second trace beside the name, since each case runs twice and a failure has to tell
            // which of the two runs it was.
            SCOPED_TRACE(stepText);
            Play().stepText = stepText;
            Play().period = c.period;
            // A step leaves the game at the faceoff, so the phase and the other values are written
            // again for each case.
            Play().phase = CGameInPlay::PhasePeriodStart;
            Play().gameClock = 300;
            // A value that no row expects after an overtime start. Opening the second or third
            // period has to leave the 5 alone; opening overtime replaces it with 0 for five
            // skaters a side, 1 for four and 2 for three.
            Play().situation = 5;
            // Cleared first, so that finding it true afterwards proves this step set it.
            Play().linesChanged = false;
            Play().overtimeSkaters = c.overtimeSkaters;
            m_Game.m_iHomeGoals = static_cast<uint16_t>(c.home);
            m_Game.m_iAwayGoals = static_cast<uint16_t>(c.away);
            // Without step text the list must be empty, while the state checks below stay the same
            // for both runs.
            EXPECT_EQ(Sim().SimStep(), stepText ? QStringList{c.line} : QStringList());
            EXPECT_EQ(Play().phase, CGameInPlay::PhaseFaceoff);
            EXPECT_TRUE(Play().linesChanged);
            EXPECT_EQ(Play().situation, c.period == 3 ? c.situation : 5);
        }
}

// One way a period can end: the game type, the state and the rules going in, then the lines and
// the state expected after one step. Regular and playoff rules stand side by side, and most of the
// overtime rows give them different values, so reading the wrong set gives a different outcome.
struct PeriodEndCase
{
    const char* name;
    // Picks the set of rules: in these rows types 0 and 1 go by the regular values and types 3 and
    // 5 by the playoff ones. Type 2 ends level after the third period although both overtime
    // lengths are set.
    uint16_t type;
    int period;
    // Usually the puck is in play when the clock runs out. Three rows start instead from a
    // shootout that is due, a sudden death goal or a decided shootout, and take their step from
    // that phase.
    int phase;
    int home, away;
    // In minutes. A length of 0 means no overtime: a level game then ends after the third period,
    // even with three penalty shots set.
    uint16_t overtime, overtimePlayoffs;
    // With 0 there is no shootout, and a level overtime is followed by another one unless a draw
    // is allowed.
    uint16_t shots, shotsPlayoffs;
    // Lets a game end level after overtime. In the playoff row that has both a draw and penalty
    // shots set, the draw comes first and there is no shootout.
    bool draw, drawPlayoffs;
    QStringList lines;
    // This and the next phase are fillers of 0 in the rows that end the game, where the check
    // stops at the clock.
    int nextPeriod;
    int nextPhase;
    // In seconds: -1 when the game is over, 0 when overtime has ended and the shootout is still to
    // be announced, 1 once the shootout has begun, otherwise the full length of the next period.
    int nextClock;
    // Each row starts from a count of 0, even one that begins in overtime, so going on to another
    // overtime gives 1 and not 2.
    int overtimePeriods;
};

void PrintTo(const PeriodEndCase& c, std::ostream* os)
{
    *os << c.name;
}

class CSimGameStepPeriodEnd : public CSimGameStep, public ::testing::WithParamInterface<PeriodEndCase>
{
protected:
    // The case's rules and the last second of its period, then the step that ends it.
    QStringList EndThePeriod()
    {
        const PeriodEndCase& c = GetParam();
        // The type and all the rules have to be in place before the step, since that step decides
        // between overtime, shootout and the end of the game.
        m_Game.m_iType = c.type;
        m_pRules->SetOvertimeLength(c.overtime);
        m_pRules->SetOvertimeLengthPlayoffs(c.overtimePlayoffs);
        m_pRules->SetPenaltyShots(c.shots);
        m_pRules->SetPenaltyShotsPlayoffs(c.shotsPlayoffs);
        m_pRules->m_bOvertimeDraw = c.draw;
        m_pRules->m_bOvertimeDrawPlayoffs = c.drawPlayoffs;
        AtPeriodEnd(c.period, c.home, c.away, c.phase);
        return Sim().SimStep();
    }

    // Only reads the state, so EndThePeriod has to run first. Both tests use it, which holds a
    // game without step text to the same course as one with it.
    void ExpectWhatComesNext()
    {
        const PeriodEndCase& c = GetParam();
        EXPECT_EQ(Play().gameClock, c.nextClock);
        // A finished game has no next period, so nothing after the clock is compared.
        if (c.nextClock < 0)
            return;
        EXPECT_EQ(Play().period, c.nextPeriod);
        EXPECT_EQ(Play().phase, c.nextPhase);
        // The shown clock is left unchecked when the shootout is due, the one row with a clock of
        // 0.
        if (c.nextClock > 0)
        {
            EXPECT_EQ(Play().shownClock, c.nextClock);
        }
        EXPECT_EQ(Play().overtimePeriods, c.overtimePeriods);
        EXPECT_EQ(Play().stepSeconds, 0);
        // The flag goes up when the shootout period begins, not when it is promised: with the
        // shootout due the period is still 3 and the flag false, and one step later they are 4 and
        // true.
        EXPECT_EQ(Play().shootoutPlayed, c.nextPeriod == CGameInPlay::PeriodShootout);
    }
};

TEST_P(CSimGameStepPeriodEnd, LinesAndWhatComesNext)
{
    EXPECT_EQ(EndThePeriod(), GetParam().lines);
    ExpectWhatComesNext();
}

TEST_P(CSimGameStepPeriodEnd, AGameNobodyReadsEndsItsPeriodsWithoutTheWords)
{
    // Neither the end of a period nor the final score is told; the game goes on alike.
    Play().stepText = false;
    // Only the period's end and the final score have to be missing. Other lines, such as the move
    // to overtime, pass without a check, and an empty list passes as well.
    for (const QString& line : EndThePeriod())
        EXPECT_FALSE(line.startsWith("**That's the end of the") || line == "**The game is over." ||
                     line.startsWith("**The final score is "))
            << line.toStdString();
    ExpectWhatComesNext();
}

constexpr int kInPlay = CGameInPlay::PhasePuckInPlay;
constexpr int kStart = CGameInPlay::PhasePeriodStart;
// Opens the lines of every row that ends the game; the final score follows as the second line.
const QString kOver = "**The game is over.";

// After a level overtime the rows show three ways on: an allowed draw ends the game, penalty shots
// lead to the shootout, and with neither overtime repeats. The regular rules reach the shootout in
// two steps, first due in period 3 and then announced in period 4, while the playoff rules go to
// period 4 at once. A leader ends the game, and the final score puts the winner's goals first: 1
// at home and 3 away reads 3 - 1 for Northfield.
INSTANTIATE_TEST_SUITE_P(
    Cases, CSimGameStepPeriodEnd,
    ::testing::Values(PeriodEndCase{"FirstPeriod",
                                    0,
                                    0,
                                    kInPlay,
                                    0,
                                    0,
                                    5,
                                    20,
                                    3,
                                    0,
                                    false,
                                    false,
                                    {"**That's the end of the first period."},
                                    1,
                                    kStart,
                                    1200,
                                    0},
                      PeriodEndCase{"SecondPeriod",
                                    0,
                                    1,
                                    kInPlay,
                                    2,
                                    0,
                                    5,
                                    20,
                                    3,
                                    0,
                                    false,
                                    false,
                                    {"**That's the end of the second period."},
                                    2,
                                    kStart,
                                    1200,
                                    0},
                      PeriodEndCase{"LevelToOvertime",
                                    0,
                                    2,
                                    kInPlay,
                                    2,
                                    2,
                                    5,
                                    20,
                                    3,
                                    0,
                                    false,
                                    false,
                                    {"**The game is tied and we go to overtime."},
                                    3,
                                    kStart,
                                    300,
                                    1},
                      PeriodEndCase{"PlayoffLevelToLongOvertime",
                                    3,
                                    2,
                                    kInPlay,
                                    1,
                                    1,
                                    5,
                                    20,
                                    0,
                                    0,
                                    false,
                                    false,
                                    {"**The game is tied and we go to overtime."},
                                    3,
                                    kStart,
                                    1200,
                                    1},
                      PeriodEndCase{"NoOvertimeEndsLevelWhateverTheShootout",
                                    0,
                                    2,
                                    kInPlay,
                                    2,
                                    2,
                                    0,
                                    20,
                                    3,
                                    3,
                                    false,
                                    false,
                                    {kOver, "**The final score is 2 - 2."},
                                    0,
                                    0,
                                    -1,
                                    0},
                      PeriodEndCase{"PreSeasonHasNoOvertime",
                                    2,
                                    2,
                                    kInPlay,
                                    1,
                                    1,
                                    5,
                                    20,
                                    3,
                                    3,
                                    false,
                                    false,
                                    {kOver, "**The final score is 1 - 1."},
                                    0,
                                    0,
                                    -1,
                                    0},
                      PeriodEndCase{"HomeWinNamesTheHomeClub",
                                    0,
                                    2,
                                    kInPlay,
                                    4,
                                    2,
                                    5,
                                    20,
                                    3,
                                    0,
                                    false,
                                    false,
                                    {kOver, "**The final score is 4 - 2 for Harbour City."},
                                    0,
                                    0,
                                    -1,
                                    0},
                      PeriodEndCase{"AwayWinNamesTheAwayClub",
                                    3,
                                    2,
                                    kInPlay,
                                    1,
                                    3,
                                    5,
                                    20,
                                    3,
                                    0,
                                    false,
                                    false,
                                    {kOver, "**The final score is 3 - 1 for Northfield."},
                                    0,
                                    0,
                                    -1,
                                    0},
                      PeriodEndCase{"RegularOvertimeLevelGoesToTheShootout",
                                    0,
                                    3,
                                    kInPlay,
                                    2,
                                    2,
                                    5,
                                    20,
                                    3,
                                    0,
                                    false,
                                    false,
                                    {"**The overtime is over!",
                                     "**The final score in regulation time is 2 - 2.",
                                     "**We go to the shootout."},
                                    3,
                                    CGameInPlay::PhaseShootoutDue,
                                    0,
                                    0},
                      PeriodEndCase{"ShootoutAnnounced",
                                    0,
                                    3,
                                    CGameInPlay::PhaseShootoutDue,
                                    2,
                                    2,
                                    5,
                                    20,
                                    3,
                                    0,
                                    false,
                                    false,
                                    {"**The game will be decided in a shootout."},
                                    4,
                                    CGameInPlay::PhaseShootout,
                                    1,
                                    0},
                      PeriodEndCase{"RegularOvertimeWithALeaderEnds",
                                    0,
                                    3,
                                    kInPlay,
                                    3,
                                    2,
                                    5,
                                    20,
                                    3,
                                    0,
                                    false,
                                    false,
                                    {kOver, "**The final score is 3 - 2 for Harbour City."},
                                    0,
                                    0,
                                    -1,
                                    0},
                      PeriodEndCase{"RegularOvertimeDrawAllowed",
                                    1,
                                    3,
                                    kInPlay,
                                    2,
                                    2,
                                    5,
                                    20,
                                    0,
                                    0,
                                    true,
                                    false,
                                    {kOver, "**The final score is 2 - 2."},
                                    0,
                                    0,
                                    -1,
                                    0},
                      PeriodEndCase{"RegularOvertimeRepeats",
                                    0,
                                    3,
                                    kInPlay,
                                    2,
                                    2,
                                    5,
                                    20,
                                    0,
                                    3,
                                    false,
                                    true,
                                    {"**The game is still tied and we continue overtime."},
                                    3,
                                    kStart,
                                    300,
                                    1},
                      PeriodEndCase{"PlayoffOvertimeRepeats",
                                    3,
                                    3,
                                    kInPlay,
                                    0,
                                    0,
                                    5,
                                    20,
                                    3,
                                    0,
                                    true,
                                    false,
                                    {"**The game is still tied and we continue overtime."},
                                    3,
                                    kStart,
                                    1200,
                                    1},
                      PeriodEndCase{"PlayoffOvertimeDrawAllowed",
                                    5,
                                    3,
                                    kInPlay,
                                    0,
                                    0,
                                    5,
                                    20,
                                    3,
                                    3,
                                    false,
                                    true,
                                    {kOver, "**The final score is 0 - 0."},
                                    0,
                                    0,
                                    -1,
                                    0},
                      PeriodEndCase{"PlayoffOvertimeStraightToTheShootout",
                                    5,
                                    3,
                                    kInPlay,
                                    1,
                                    1,
                                    5,
                                    20,
                                    0,
                                    3,
                                    false,
                                    false,
                                    {"**Overtime is over, we go into the Shootout!"},
                                    4,
                                    CGameInPlay::PhaseShootout,
                                    1,
                                    0},
                      PeriodEndCase{"SuddenDeathGoal",
                                    0,
                                    3,
                                    CGameInPlay::PhaseSuddenDeathGoal,
                                    3,
                                    2,
                                    5,
                                    20,
                                    3,
                                    0,
                                    false,
                                    false,
                                    {kOver, "**The final score is 3 - 2 for Harbour City."},
                                    0,
                                    0,
                                    -1,
                                    0},
                      PeriodEndCase{"ShootoutDecided",
                                    0,
                                    4,
                                    CGameInPlay::PhaseShootoutDecided,
                                    2,
                                    3,
                                    5,
                                    20,
                                    3,
                                    0,
                                    false,
                                    false,
                                    {kOver, "**The final score is 3 - 2 for Northfield."},
                                    0,
                                    0,
                                    -1,
                                    0}),
    [](const ::testing::TestParamInfo<PeriodEndCase>& info) { return std::string(info.param.name); });

TEST_F(CSimGameStep, PlayoffOvertimesFollowEachOtherWhileLevel)
{
    m_Game.m_iType = 3;
    // With no penalty shots and no draw allowed, a level overtime can only lead to another one, so
    // the loop can go on as long as the score stays 1-1.
    m_pRules->SetPenaltyShotsPlayoffs(0);
    m_pRules->m_bOvertimeDrawPlayoffs = false;
    AtPeriodEnd(2, 1, 1);
    for (int overtime = 1; overtime <= 3; ++overtime)
    {
        // The clock stands at 0, so this step closes the period and counts the overtime that comes
        // next.
        Sim().SimStep();
        EXPECT_EQ(Play().overtimePeriods, overtime);
        Sim().SimStep(); // the period's opening
        // The game's record goes on counting through the overtimes, 4, 5 and 6 over the three
        // rounds, where the play state keeps every overtime as period 3.
        EXPECT_EQ(m_Game.m_iLastPeriod, 3 + overtime);
        // Skips the play of this overtime. The game stands at the faceoff here, and the clock at 0
        // is enough for the next step to close the period.
        Play().gameClock = 0;
    }
    // The third overtime has its clock at 0 already, so a 2-1 lead makes the next step end the
    // game instead of adding a fourth.
    m_Game.m_iHomeGoals = 2;
    const QStringList lines = Sim().SimStep();
    // value(0) gives an empty string for an empty list, so missing lines fail the comparison
    // instead of reading past the end.
    EXPECT_EQ(lines.value(0), kOver);
    EXPECT_EQ(Play().gameClock, -1);
}

TEST_F(CSimGameStep, AFinishedGameTakesNoFurtherStep)
{
    AtPeriodEnd(2, 3, 1);
    Sim().SimStep();
    // Stops the test here if the game did not end, because the second step would then prove
    // nothing.
    ASSERT_EQ(Play().gameClock, -1);
    // A further step on a finished game returns no lines and leaves the clock at -1, so the end is
    // not announced twice.
    EXPECT_TRUE(Sim().SimStep().isEmpty());
    EXPECT_EQ(Play().gameClock, -1);
}

TEST_F(CSimGameStep, WithoutPlayAGameStillRunsToItsEnd)
{
    // The faceoff of an empty rink keeps the puck nowhere; the clock still runs.
    int steps = 0;
    // The same end mark that the other tests check also ends this loop. The cap turns a game that
    // never finishes into a failed check instead of a test that hangs.
    while (Play().gameClock != -1 && steps < 10000)
    {
        Sim().SimStep();
        ++steps;
    }
    EXPECT_EQ(Play().gameClock, -1);
    // Fails when the cap stopped the loop. A game that ended on exactly the last allowed step
    // would fail here too.
    EXPECT_LT(steps, 10000);
}
} // namespace

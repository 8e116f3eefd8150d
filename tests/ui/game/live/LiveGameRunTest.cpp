/*
 * Runs the live screen on scripted steps and checks which timer it leaves active, with what
 * interval, and what the strip, boxes and settings show. Helpers queue the usual steps: an
 * opening, a play, a period's end and the final horn. A test queues what it needs, starts the
 * screen through PLAY or one of the fast-forward calls, and then calls the slots by hand, so no
 * test has to wait for an interval to pass. A table of cases covers which plays the watch modes
 * read out.
 */
#include "core/database/CRandom.h"
#include "ui/game/live/BoxScoreBox.h"
#include "ui/game/live/GameFieldBox.h"
#include "ui/game/live/GameMenuBox.h"
#include "ui/game/live/GameScreen.h"
#include "ui/game/live/GameTextBoxSmall.h"
#include "ui/game/live/LiveGameFixture.h"
#include "ui/game/live/PlayerInfoBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <ostream>

// The run of a live game on a scripted engine: the screen's slots are called
// as its timers would call them, and each test looks at which timer the
// screen started next and with what interval.
namespace
{
class LiveGameRun : public LiveGameFixture
{
protected:
    void SetUp() override
    {
        LiveGameFixture::SetUp();
        // Both zones start equal, so before the first step the puck has not crossed from one zone
        // to another.
        State().zone = 11;
        State().zoneBeforeStep = 11;
    }
    void TearDown() override
    {
        g_Random.ClearScript();
        // The screen is destroyed before the base puts back the helper, the settings and the
        // window size it was built with.
        m_pScreen.reset();
        LiveGameFixture::TearDown();
    }

    // The screen is built on first use. Settings, window size and state that should shape its
    // construction must therefore be set before the first call, which includes calls made through
    // Running() or StripText().
    GameScreen& Screen()
    {
        if (!m_pScreen)
            m_pScreen = std::make_unique<GameScreen>(nullptr);
        return *m_pScreen;
    }
    QString StripText() { return Screen().TextStrip()->TextLabel()->text(); }
    // The timer the screen left running; null when none runs.
    QTimer* Running()
    {
        // The loop looks at all four timers instead of stopping at the first active one, so that a
        // second one running beside it fails the test.
        QTimer* found = nullptr;
        for (QTimer* t :
             {Screen().StepTimer(), Screen().TextTimer(), Screen().GoalTimer(), Screen().ClockTimer()})
            if (t->isActive())
            {
                EXPECT_EQ(found, nullptr) << "two timers run at once";
                found = t;
            }
        return found;
    }
    // A step of play: the clock moves on by the seconds, the puck from one zone to another.
    void AddPlay(const QStringList& lines, int seconds, int action = 10, int result = -1, int from = 11,
                 int to = 12)
    {
        // The function runs later, when the engine reaches this step, so it captures the arguments
        // by value. It lowers gameClock and leaves shownClock alone: with 12 seconds the game
        // stands at 1188 while the display still says 1200, and the clock timer has to close that
        // gap. In this file's goal scenes action and result are both 0; a result of -1 stands for
        // a step without one.
        m_Engine.Add({{},
                      lines,
                      {},
                      [=](CGameInPlay& g)
                      {
                          g.phase = CGameInPlay::PhasePuckInPlay;
                          g.gameClock -= seconds;
                          g.currentAction = action;
                          g.stepResult = result;
                          g.zoneBeforeStep = from;
                          g.zone = to;
                      }});
    }
    // The opening step: announcements, then a faceoff.
    void AddOpening()
    {
        // The clocks are not touched, so once the two lines are read out there is no time to run
        // off and the next step can follow directly.
        m_Engine.Add(
            {{},
             {QStringLiteral("**Welcome to the game"), QStringLiteral("**We are ready to drop the puck!")},
             {},
             [](CGameInPlay& g) { g.phase = CGameInPlay::PhaseFaceoff; }});
    }
    void AddPeriodEnd()
    {
        // Setting the phase to a period start makes the screen stop and wait. Both clocks go back
        // to 1200 together, so no gap is left to run off during the break.
        m_Engine.Add({{},
                      {QStringLiteral("**That's the end of the first period")},
                      {},
                      [](CGameInPlay& g)
                      {
                          g.period = 1;
                          g.phase = CGameInPlay::PhasePeriodStart;
                          g.gameClock = 1200;
                          g.shownClock = 1200;
                      }});
    }
    void AddFinal()
    {
        // The clock value -1 ends the game; no phase is set.
        m_Engine.Add({{},
                      {QStringLiteral("**The game is over"), QStringLiteral("**The final score is 3 - 2")},
                      {},
                      [](CGameInPlay& g) { g.gameClock = -1; }});
    }
    // Runs the screen's timers by hand until none runs or the limit is reached.
    void RunTimers(int limit = 1000)
    {
        // The limit counts slot calls, so a small number brings a test to an exact point in the
        // script, while the default lets the game run on until the screen stops by itself.
        for (int i = 0; i < limit; ++i)
        {
            QTimer* t = Running();
            if (!t)
                return;
            if (t == Screen().StepTimer())
                Screen().simStep();
            else if (t == Screen().TextTimer())
                Screen().updatePbPText();
            else if (t == Screen().GoalTimer())
                Screen().updateGoalText();
            else
                Screen().updateClock();
        }
    }

    std::unique_ptr<GameScreen> m_pScreen;
};

TEST_F(LiveGameRun, WaitsForPlayAtEveryPeriodStart)
{
    GameScreen& screen = Screen();
    EXPECT_FALSE(screen.IsRunning());
    EXPECT_TRUE(screen.IsBreakPending());
    EXPECT_EQ(Running(), nullptr) << "nothing runs before PLAY";
    EXPECT_EQ(screen.ClockIntervalNow(), 1) << "the full game's clock jumps";
    EXPECT_FALSE(screen.MenuBox()->PlayButton()->isHidden());

    // The whole script is queued before PLAY, because a step taken from an empty queue would be
    // blank.
    AddOpening();
    AddPlay({QStringLiteral("Smith carries the puck")}, 12);
    AddPeriodEnd();
    screen.startStopSim();
    EXPECT_TRUE(screen.IsRunning());
    EXPECT_TRUE(screen.MenuBox()->PlayButton()->isHidden());
    ASSERT_EQ(Running(), screen.StepTimer());
    EXPECT_EQ(screen.StepTimer()->interval(), 10);

    screen.simStep();
    EXPECT_FALSE(screen.IsBreakPending());
    // Before the break ended the clock interval was 1. The first step replaces it with the values
    // for the default speeds, 1500 for text and 150 for the clock.
    EXPECT_EQ(screen.TextIntervalNow(), 1500) << "the break's end sets the normal speeds";
    EXPECT_EQ(screen.ClockIntervalNow(), 150);
    ASSERT_EQ(Running(), screen.TextTimer());
    EXPECT_EQ(screen.TextTimer()->interval(), 1500);
    // The list is filled as soon as the step has run, with the marks taken off, while the strip
    // still has to show the lines one at a time.
    EXPECT_EQ(g_PlayByPlayLines, QStringList({QStringLiteral("Welcome to the game"),
                                              QStringLiteral("We are ready to drop the puck!")}));
    screen.updatePbPText();
    EXPECT_EQ(StripText(), QStringLiteral("Welcome to the game"));
    screen.updatePbPText();
    EXPECT_EQ(StripText(), QStringLiteral("We are ready to drop the puck!"));
    // Two calls showed the two lines; this third one finds none left and hands over to the next
    // timer.
    screen.updatePbPText();
    EXPECT_EQ(Running(), screen.StepTimer()) << "the clocks agree: the next step";

    screen.simStep();
    screen.updatePbPText();
    EXPECT_EQ(StripText(), QStringLiteral("Smith carries the puck"));
    screen.updatePbPText();
    ASSERT_EQ(Running(), screen.ClockTimer()) << "twelve seconds to run off";
    // One tick takes the display from 1200 straight to 1188 seconds, which is 19 minutes and 48
    // seconds.
    screen.updateClock();
    EXPECT_EQ(State().shownClock, 1188) << "the full game's clock jumps in one tick";
    EXPECT_EQ(screen.ScoreBox()->Label("Scoreboard_time")->text(), QStringLiteral("19:48"));
    EXPECT_EQ(Running(), screen.StepTimer());

    // What remains is the step that ends the period: its line is read out, and then the screen
    // stops without another call from the test.
    RunTimers();
    EXPECT_FALSE(screen.IsRunning());
    EXPECT_TRUE(screen.IsBreakPending());
    EXPECT_FALSE(screen.MenuBox()->PlayButton()->isHidden()) << "the second period waits for PLAY";
    EXPECT_EQ(screen.ScoreBox()->Label("Scoreboard_time")->text(), QStringLiteral("20:00"));
    // The state counts periods from 0, so period 1 shows as "2".
    EXPECT_EQ(screen.ScoreBox()->Label("Sccoreboard_period")->text(), QStringLiteral("2"));
    // All three queued steps were taken before the screen stopped.
    EXPECT_EQ(m_Engine.StepsLeft(), 0);
}

TEST_F(LiveGameRun, AGoalLineBlinksTenTimesBeforeTheNextLine)
{
    GameScreen& screen = Screen();
    screen.show();
    AddOpening();
    AddPlay(
        {QStringLiteral("Smith shoots"), QStringLiteral("&&GOAL! Smith scores"), QStringLiteral("Next line")},
        5, 0, 0);
    screen.startStopSim();
    RunTimers(7); // the opening, its two lines and its end, the step and its first two lines
    ASSERT_EQ(StripText(), QStringLiteral("GOAL! Smith scores"));
    ASSERT_EQ(Running(), screen.GoalTimer());
    EXPECT_EQ(screen.GoalTimer()->interval(), 80);
    GameTextBoxSmall* strip = screen.TextStrip();
    // Ticks 0, 2, 4 and so on hide the strip and the odd ones show it, so 20 ticks make ten blinks
    // and end with the strip visible.
    for (int i = 0; i < 20; ++i)
    {
        screen.updateGoalText();
        EXPECT_EQ(strip->isHidden(), i % 2 == 0) << i;
    }
    EXPECT_EQ(Running(), screen.GoalTimer());
    // Tick 21 does not blink any more: it leaves the strip visible and passes control back to the
    // text timer.
    screen.updateGoalText();
    EXPECT_FALSE(strip->isHidden());
    ASSERT_EQ(Running(), screen.TextTimer());
    screen.updatePbPText();
    EXPECT_EQ(StripText(), QStringLiteral("Next line"));
    // Index 3 is the goal line: the opening filled 0 and 1, and "Smith shoots" is 2.
    EXPECT_EQ(screen.LineMarks().at(3).goal, 1);
}

TEST_F(LiveGameRun, UserAdvanceWaitsForTheButtonAtEveryLine)
{
    // Set before the screen is built, so the check box already stands ticked when it first
    // appears.
    LiveViewStyle::Settings().m_bTurnBased = true;
    GameScreen& screen = Screen();
    EXPECT_TRUE(screen.MenuBox()->UserAdvanceCheck()->isChecked());
    AddOpening();
    screen.startStopSim();
    // In this mode the step itself shows its first line, where the timed mode would leave that to
    // the first text tick.
    screen.simStep();
    QPushButton* advance = screen.MenuBox()->UserAdvanceButton();
    EXPECT_TRUE(advance->isEnabled());
    EXPECT_EQ(StripText(), QStringLiteral("Welcome to the game")) << "the first line at once";
    EXPECT_EQ(Running(), nullptr) << "no text timer: the line waits";
    advance->click();
    EXPECT_EQ(StripText(), QStringLiteral("We are ready to drop the puck!"));
    // No line is left after this click, so it switches the button off and starts the step timer.
    advance->click();
    EXPECT_FALSE(advance->isEnabled());
    EXPECT_EQ(Running(), screen.StepTimer()) << "the next step runs by itself";

    // Switched off from the box: the setting is written at once.
    screen.MenuBox()->UserAdvanceCheck()->click();
    EXPECT_FALSE(LiveViewStyle::Settings().m_bTurnBased);
}

TEST_F(LiveGameRun, SimPeriodEndRunsFlatOutToTheBreak)
{
    GameScreen& screen = Screen();
    AddOpening();
    AddPlay({QStringLiteral("A pass")}, 20);
    AddPeriodEnd();
    AddPlay({QStringLiteral("Second period play")}, 20);
    screen.startStopSim();
    // The opening step ends the break at the normal speeds first, so the zeros checked below can
    // come only from the call that follows.
    screen.simStep();
    screen.simToPeriodEnd();
    EXPECT_TRUE(screen.IsRunning());
    EXPECT_EQ(screen.TextIntervalNow(), 0);
    EXPECT_EQ(screen.StepIntervalNow(), 0);
    EXPECT_EQ(screen.ClockIntervalNow(), 0);
    // Even with all intervals at 0 the run ends at the period start, well before the call limit.
    RunTimers();
    EXPECT_TRUE(screen.IsBreakPending());
    EXPECT_FALSE(screen.IsRunning());

    screen.startStopSim();
    screen.simStep();
    EXPECT_EQ(screen.TextIntervalNow(), 1500) << "the next period at the chosen speeds";
    EXPECT_EQ(screen.ClockIntervalNow(), 150);
    // PLAY after the break brings back text and clock speeds but not the step interval, so the two
    // kinds of speed are not reset together.
    EXPECT_EQ(screen.StepIntervalNow(), 0) << "the step's pause stays gone";
}

// Pressed before the opening faceoff (or at any break), SIM PERIOD END plays the
// period that follows flat out instead of at the chosen speeds.
TEST_F(LiveGameRun, SimPeriodEndAtABreakHurriesThroughTheNextPeriod)
{
    GameScreen& screen = Screen();
    AddOpening();
    AddPlay({QStringLiteral("A pass")}, 20);
    AddPeriodEnd();
    AddPlay({QStringLiteral("Second period play")}, 20);
    ASSERT_TRUE(screen.IsBreakPending());
    // Pressed while the break is still pending and without PLAY. The first step, which otherwise
    // sets the chosen speeds, must leave the zeros in place this time.
    screen.simToPeriodEnd();
    screen.simStep();
    EXPECT_FALSE(screen.IsBreakPending());
    EXPECT_EQ(screen.TextIntervalNow(), 0) << "the opening break keeps the flat-out speeds";
    EXPECT_EQ(screen.ClockIntervalNow(), 0);
    RunTimers();
    EXPECT_TRUE(screen.IsBreakPending());
    EXPECT_FALSE(screen.IsRunning());
    // The step left over is "Second period play": the hurry ends at the break and does not reach
    // into the following period.
    EXPECT_EQ(m_Engine.StepsLeft(), 1) << "stopped at the first intermission";

    // The flat-out wish holds for one period, so an ordinary PLAY returns to 1500 and 150.
    screen.startStopSim();
    screen.simStep();
    EXPECT_EQ(screen.TextIntervalNow(), 1500) << "PLAY after the break: the chosen speeds again";
    EXPECT_EQ(screen.ClockIntervalNow(), 150);
}

TEST_F(LiveGameRun, SimEndPlaysTheRestAndEndGameFinishesOnce)
{
    GameScreen& screen = Screen();
    QSignalSpy closed(&screen, &GameScreen::finishMatch);
    AddOpening();
    AddPlay({QStringLiteral("Smith shoots"), QStringLiteral("&&GOAL! Smith scores")}, 30, 0, 0);
    // This step fills all three lists, so the expected lines below also check their order: change
    // lines first, then those of the step, then those of the clock.
    m_Engine.Add({{QStringLiteral("**The Bears pull their goalie for an extra attacker!")},
                  {QStringLiteral("??Jones is alone")},
                  {QStringLiteral("Berg is hurt")},
                  [](CGameInPlay& g) { g.gameClock -= 10; }});
    AddFinal();
    // Called without PLAY; the whole script runs inside this one call, and no slot is called by
    // hand.
    screen.simToEnd();
    EXPECT_EQ(State().gameClock, -1);
    // Four steps are queued, so four step calls go with three clock calls: the last step sets the
    // clock to -1, after which it is not advanced.
    EXPECT_EQ(m_Engine.clockCalls, m_Engine.stepCalls - 1) << "no clock after the final horn";
    // The box score's play-by-play says where the rest was simulated.
    const QStringList expected = {QStringLiteral("The rest of the game was simulated: the highlights and the "
                                                 "rink markers end here."),
                                  QStringLiteral("Welcome to the game"),
                                  QStringLiteral("We are ready to drop the puck!"),
                                  QStringLiteral("Smith shoots"),
                                  QStringLiteral("GOAL! Smith scores"),
                                  QStringLiteral("The Bears pull their goalie for an extra attacker!"),
                                  QStringLiteral("Jones is alone"),
                                  QStringLiteral("Berg is hurt"),
                                  QStringLiteral("The game is over"),
                                  QStringLiteral("The final score is 3 - 2")};
    // The notice about the simulated rest stands first because no line had been shown when the
    // call was made. Nine scripted lines follow it, without their marks.
    EXPECT_EQ(g_PlayByPlayLines, expected);
    // The notice needs a mark too, or the two lists would be shifted against each other by one.
    EXPECT_EQ(screen.LineMarks().size(), expected.size());
    EXPECT_EQ(StripText(), QStringLiteral("The final score is 3 - 2"));
    // The end value of -1 must not reach the display, which shows 0:00.
    EXPECT_EQ(screen.ScoreBox()->Label("Scoreboard_time")->text(), QStringLiteral("0:00"));
    GameMenuBox* menu = screen.MenuBox();
    EXPECT_TRUE(menu->SimEndButton()->isHidden());
    EXPECT_TRUE(menu->SimPeriodEndButton()->isHidden());
    EXPECT_FALSE(menu->EndGameButton()->isHidden());
    EXPECT_FALSE(menu->PlayButton()->isEnabled());
    EXPECT_EQ(m_Engine.starCalls, 1);

    menu->EndGameButton()->click();
    // After the first click the button is disabled, so this one does nothing. The direct call
    // below goes past the button and shows that the screen itself refuses to finish twice.
    menu->EndGameButton()->click();
    screen.FinishGame();
    EXPECT_EQ(m_Engine.finishCalls, 1);
    EXPECT_EQ(closed.size(), 1);
    EXPECT_TRUE(m_Game.m_bPlayed);
    EXPECT_FALSE(menu->EndGameButton()->isEnabled());
}

// The rest of the game played at once leaves no box as it stood before: the
// player card, which starts on the goalie in net, shows the goalie who came
// in during the played rest.
TEST_F(LiveGameRun, SimEndRefreshesTheGoalieCard)
{
    CPlayer* starter = m_World.AddPlayer();
    m_World.SetName(starter, QStringLiteral("Sam"), QStringLiteral("Starter"));
    CPlayer* relief = m_World.AddPlayer();
    m_World.SetName(relief, QStringLiteral("Rex"), QStringLiteral("Relief"));
    for (CPlayer* p : {starter, relief})
    {
        p->m_iTeamId = m_pAway->m_iId;
        p->m_iPosition = CPlayer::PosGoalie;
    }
    // The starter is in goal before the screen is built, so the card has him to begin with.
    State().goalies[CGameInPlay::AwayGoalie] = starter;
    SetWindow(1280, 768); // the card stands in the third column
    GameScreen& screen = Screen();
    auto* card = screen.findChild<PlayerInfoBox*>();
    ASSERT_NE(card, nullptr);
    // The card is filled and checked once before the fast-forward, so that the relief's name at
    // the end is known to be a change.
    card->updateBox();
    EXPECT_TRUE(card->Value("_Name").contains(QStringLiteral("Starter"))) << card->Value("_Name").toStdString();
    AddOpening();
    m_Engine.Add({{},
                  {QStringLiteral("**A change in goal for the visitors")},
                  {},
                  [relief](CGameInPlay& g)
                  {
                      // Only the state changes here. The test does not update the card again, so
                      // the new name can appear only if simToEnd refreshes the box.
                      g.goalies[CGameInPlay::AwayGoalie] = relief;
                      g.gameClock -= 10;
                  }});
    AddFinal();
    screen.simToEnd();
    EXPECT_EQ(State().gameClock, -1);
    EXPECT_TRUE(card->Value("_Name").contains(QStringLiteral("Relief"))) << card->Value("_Name").toStdString();
}

TEST_F(LiveGameRun, StopHoldsTheGameWhereItStands)
{
    GameScreen& screen = Screen();
    screen.show();
    AddOpening();
    AddPlay({QStringLiteral("&&GOAL!"), QStringLiteral("After the goal")}, 5, 0, 0);
    screen.startStopSim();
    // Six calls reach the goal line: the opening step, its two lines and its end, the next step
    // and its first line.
    RunTimers(6);
    ASSERT_EQ(Running(), screen.GoalTimer());
    screen.startStopSim();
    EXPECT_FALSE(screen.IsRunning());
    EXPECT_EQ(Running(), nullptr);
    // A tick already on its way moves nothing on.
    for (int i = 0; i < 25; ++i)
        screen.updateGoalText();
    EXPECT_EQ(Running(), nullptr);
    // The same goes for late text ticks: they must not start a timer either, although the line
    // after the goal is still waiting.
    screen.updatePbPText();
    screen.updatePbPText();
    EXPECT_EQ(Running(), nullptr);
    // Both steps had been taken before the stop, so the zero shows that the script was used up and
    // not that the stopped screen played on.
    EXPECT_EQ(m_Engine.StepsLeft(), 0);

    // The same slot that stopped the game starts it again; which timer takes over is left open
    // here.
    screen.startStopSim();
    EXPECT_TRUE(screen.IsRunning());
    EXPECT_NE(Running(), nullptr) << "PLAY takes the game on from where it stood";
}

TEST_F(LiveGameRun, TheShootoutIsWatchedInFull)
{
    LiveViewStyle::Settings().m_iWatchMode = 3;
    GameScreen& screen = Screen();
    // The state is put right before the shootout, with both clocks at 0, and the step then moves
    // the phase on and sets both clocks to 1.
    State().phase = CGameInPlay::PhaseShootoutDue;
    State().gameClock = 0;
    State().shownClock = 0;
    m_Engine.Add({{},
                  {QStringLiteral("**The game will be decided in a shootout.")},
                  {},
                  [](CGameInPlay& g)
                  {
                      g.phase = CGameInPlay::PhaseShootout;
                      g.gameClock = 1;
                      g.shownClock = 1;
                  }});
    screen.startStopSim();
    screen.simStep();
    // Mode 0 is the full game. The screen leaves mode 3 by itself as the shootout begins, so no
    // attempt is passed over.
    EXPECT_EQ(screen.WatchMode(), 0);
}

// One play seen in one watch mode. Mode is the index in the watch list, and action and result are
// what the step writes into the state.
struct ModeCase
{
    const char* name;
    int mode;
    int action;
    int result;
    // The value from 0 to 1 that the next draw should give, for the plays a mode shows only part
    // of the time.
    double draw; // -1: no draw expected
    // True when the play is read out, which then starts from the entry into the zone; false when
    // the clock just runs on.
    bool sequence;
};

// The case prints as its name.
void PrintTo(const ModeCase& c, std::ostream* os)
{
    *os << c.name;
}

class LiveGameRunModes : public LiveGameRun, public ::testing::WithParamInterface<ModeCase>
{
};

TEST_P(LiveGameRunModes, ShowTheAttackThatLedToIt)
{
    const ModeCase& c = GetParam();
    LiveViewStyle::Settings().m_iWatchMode = static_cast<uint8_t>(c.mode);
    GameScreen& screen = Screen();
    AddOpening();
    // The entry's own line is not read out when its step runs. It has to be kept, because the next
    // step may turn it into the start of a shown attack.
    AddPlay({QStringLiteral("Into the zone")}, 4, 11, -1, 12, 17);
    AddPlay({QStringLiteral("The play")}, 4, c.action, c.result, 17, 18);
    screen.startStopSim();
    // Nine calls: four for the opening step, its two lines and its end, one for the entry step,
    // and four clock ticks of one second.
    RunTimers(9); // the opening is read out; the entry runs its four seconds off
    ASSERT_EQ(m_Engine.StepsLeft(), 1);
    ASSERT_EQ(Running(), screen.StepTimer());
    CRandom& dice = GameScreen::PresentationDice();
    // The draw is scaled to a 32-bit word, so 0.4 becomes 1717986918. The word is queued just
    // before the step that should use it up.
    if (c.draw >= 0)
        dice.ScriptWords({static_cast<uint32_t>(c.draw * 4294967295.0)});
    // The counter is reset right before the step, so draws made while the screen was being set up
    // do not count.
    g_Random.ResetDrawCount();
    screen.simStep();
    if (c.draw >= 0)
    {
        EXPECT_EQ(dice.ScriptedLeft(), 0) << "one draw";
    }
    // What the view shows is drawn from its own dice: watching changes no game.
    EXPECT_EQ(g_Random.DrawCount(), 0u);
    if (c.sequence)
    {
        // A shown play brings up the text timer before the clock, so the lines are read out before
        // its seconds run off.
        ASSERT_EQ(Running(), screen.TextTimer());
        screen.updatePbPText();
        EXPECT_EQ(StripText(), QStringLiteral("Into the zone")) << "from the entry into the zone";
        screen.updatePbPText();
        EXPECT_EQ(StripText(), QStringLiteral("The play"));
    }
    else
        EXPECT_EQ(Running(), screen.ClockTimer());
}

// The two saves with the same draw of 0.4 show that the modes differ in how much they let in: mode
// 3 shows the save and mode 4 does not. A miss in mode 4 is shown at 0.05. The goal in the scoring
// summary comes with action 10 instead of 0, so a goal is shown there without the shot action.
INSTANTIATE_TEST_SUITE_P(Cases, LiveGameRunModes,
                         ::testing::Values(ModeCase{"AllShotsShot", 2, 0, 2, -1, true},
                                           ModeCase{"AllShotsMove", 2, 11, -1, -1, false},
                                           ModeCase{"ExpandedGoal", 3, 0, 0, -1, true},
                                           ModeCase{"ExpandedSaveDrawnIn", 3, 0, 1, 0.4, true},
                                           ModeCase{"CondensedSaveDrawnOut", 4, 0, 1, 0.4, false},
                                           ModeCase{"CondensedMissDrawnIn", 4, 0, 2, 0.05, true},
                                           ModeCase{"ScoringSummaryGoal", 5, 10, 0, -1, true},
                                           ModeCase{"ScoringSummarySave", 5, 0, 1, -1, false}),
                         [](const ::testing::TestParamInfo<ModeCase>& info)
                         { return std::string(info.param.name); });

TEST_F(LiveGameRun, OffenseZoneEntryHurriesTheNeutralIce)
{
    LiveViewStyle::Settings().m_iWatchMode = 1;
    GameScreen& screen = Screen();
    AddOpening();
    AddPlay({QStringLiteral("In the neutral zone")}, 8, 11, -1, 10, 11);
    screen.startStopSim();
    // Four calls finish the opening: the step, its two lines and the handover.
    RunTimers(4);
    ASSERT_EQ(Running(), screen.StepTimer());
    // Slot 0 is the slowest clock used here, at 350, so the drop to 1 after the step cannot be
    // mistaken for the chosen speed.
    screen.SetClockSpeedSlot(0);
    EXPECT_EQ(screen.ClockIntervalNow(), 350);
    screen.simStep();
    ASSERT_EQ(Running(), screen.ClockTimer());
    EXPECT_EQ(screen.ClockIntervalNow(), 1) << "never a clock of 0 ms";
    // The step had a line, but in this mode play outside the offensive zone is not read out, so
    // the strip stays empty.
    EXPECT_TRUE(StripText().isEmpty());
}

TEST_F(LiveGameRun, SpeedsAndWatchModeFollowTheControls)
{
    GameScreen& screen = Screen();
    GameMenuBox* menu = screen.MenuBox();
    // QComboBox sends activated when a user picks an entry, not when code sets the index, so the
    // test emits the signal itself. The screen must take the new speed and also write it to the
    // settings.
    emit menu->PbpSpeedList()->activated(4);
    EXPECT_EQ(screen.TextIntervalNow(), 500);
    EXPECT_EQ(LiveViewStyle::Settings().m_iPbpSpeed, 4);
    emit menu->ClockSpeedList()->activated(0);
    EXPECT_EQ(screen.ClockIntervalNow(), 350);
    EXPECT_EQ(LiveViewStyle::Settings().m_iClockSpeed, 0);
    emit menu->WatchModeList()->activated(2);
    EXPECT_EQ(screen.WatchMode(), 2);
    EXPECT_EQ(LiveViewStyle::Settings().m_iWatchMode, 2);
    // Back in the full game the clock interval is 1 again, although slot 0 with its 350 is still
    // the chosen speed.
    emit menu->WatchModeList()->activated(0);
    EXPECT_EQ(screen.ClockIntervalNow(), 1);

    // One slot up from 500 gives 250, and one slot down returns to 500.
    screen.AddPbPSpeedSlot();
    EXPECT_EQ(screen.TextIntervalNow(), 250);
    screen.SubPbPSpeedSlot();
    EXPECT_EQ(screen.TextIntervalNow(), 500);
}

// One click on the fastest-speed button sets the text and the clock to Very
// Fast, as the two lists would; the button stands idle while both are there.
TEST_F(LiveGameRun, TheFastestSpeedButtonSetsTextAndClockAtOnce)
{
    // Mode 1 is needed here, because in the full game the clock interval is 1 whatever slot is
    // chosen.
    LiveViewStyle::Settings().m_iWatchMode = 1;
    LiveViewStyle::Settings().m_iPbpSpeed = 2;
    LiveViewStyle::Settings().m_iClockSpeed = 2;
    GameScreen& screen = Screen();
    GameMenuBox* menu = screen.MenuBox();
    ASSERT_TRUE(menu->FastestButton()->isEnabled());
    menu->FastestButton()->click();
    // The lists have to follow the button as well, or they would show a speed that is no longer in
    // use.
    EXPECT_EQ(menu->PbpSpeedList()->currentIndex(), 4);
    EXPECT_EQ(menu->ClockSpeedList()->currentIndex(), 4);
    EXPECT_EQ(LiveViewStyle::Settings().m_iPbpSpeed, 4);
    EXPECT_EQ(LiveViewStyle::Settings().m_iClockSpeed, 4);
    EXPECT_EQ(screen.TextIntervalNow(), 500);
    EXPECT_EQ(screen.ClockIntervalNow(), 30);
    EXPECT_FALSE(menu->FastestButton()->isEnabled());
    emit menu->ClockSpeedList()->activated(3);
    EXPECT_TRUE(menu->FastestButton()->isEnabled()) << "one speed slower offers the button again";
}

TEST_F(LiveGameRun, TheTabsAndTheViews)
{
    // The acting manager runs a club that is not in this game, so neither lineup tab may be open
    // to him. This is set up before the screen is built.
    CTeam* other = m_World.AddTeam();
    m_World.AddActiveManager(other);
    GameScreen& screen = Screen();
    const QList<QPushButton*>& tabs = screen.Tabs();
    ASSERT_EQ(tabs.size(), 6);
    EXPECT_FALSE(tabs[1]->isEnabled()) << "another club's lineup";
    EXPECT_FALSE(tabs[2]->isEnabled());
    EXPECT_EQ(tabs[5]->geometry(), QRect(493, 5, 110, 28));
    QSignalSpy stats(&screen, &GameScreen::openGameStatsScreen);
    // The statistics tab sends a signal for another screen to open and leaves the view of this one
    // at 1.
    tabs[3]->click();
    EXPECT_EQ(stats.size(), 1);
    EXPECT_EQ(screen.View(), 1);
    // The last tab switches between views 1 and 2, so a second click leads back.
    tabs[5]->click();
    EXPECT_EQ(screen.View(), 2);
    tabs[5]->click();
    EXPECT_EQ(screen.View(), 1);
}
} // namespace

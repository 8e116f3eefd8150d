// The run of a live game: the step, the read-out of its lines, the goal blink
// and the clock on the board, each started by the one before it.
#include "core/database/CRandom.h"
#include "core/database/GlobalState.h"
#include "core/sim/CGameInPlay.h"
#include "core/sim/PlayByPlayLines.h"
#include "core/sim/PlayByPlayReport.h"
#include "ui/game/live/BoxScoreBox.h"
#include "ui/game/live/GameFieldBox.h"
#include "ui/game/live/GameMenuBox.h"
#include "ui/game/live/GameScreen.h"
#include "ui/game/live/GameTextBoxSmall.h"
#include "ui/game/live/LinesBox.h"
#include "ui/game/live/LiveGameEngine.h"
#include "ui/game/live/LiveViewStyle.h"
#include "ui/screens/ShellState.h"

#include <QPushButton>
#include <QTimer>
#include <algorithm>

namespace GameScreenRunLocal
{
constexpr int kGoalBlinkInterval = 80;
// The count is even, so the strip ends the blink as visible as it began. Twenty toggles and the
// tick that ends the blink make 21 ticks of 80 ms, about 1.7 seconds.
constexpr int kGoalBlinkToggles = 20;
constexpr int kFirstAttackingZone = 16;

// The engine waits for PLAY: a period (or the game) is about to start, or the shootout.
bool IsBreakPhase(int phase)
{
    return phase == CGameInPlay::PhasePeriodStart || phase == CGameInPlay::PhaseShootoutDue;
}

// One uniform draw in [0, 1] of the view's own dice.
double Draw()
{
    return GameScreen::PresentationDice().NextInt32() * CRandom::kUnit;
}
} // namespace GameScreenRunLocal

using namespace GameScreenRunLocal;

// The dice are seeded with a fixed number on first use and then shared by every GameScreen, so the
// draws run on from one game to the next instead of starting over.
CRandom& GameScreen::PresentationDice()
{
    static CRandom dice = []
    {
        CRandom r;
        r.InitGenrand(2014);
        return r;
    }();
    return dice;
}

// Changes the line in place: each mark found is cut out wherever it occurs, and the flags are the
// only trace left of it. A second call on the same string would therefore report nothing. For
// example "||&&Text" becomes "Text" with a, b and e set.
GameScreen::LineFlags GameScreen::CleanLine(QString& line)
{
    const QString highlight = CGameInPlay::HighlightMark();
    const auto take = [&line](const QString& mark)
    {
        if (!line.contains(mark))
            return false;
        line.remove(mark);
        return true;
    };
    // Each result goes into a variable of its own because take() also removes the mark. Called
    // inside the || expressions below, a later take() could be skipped and its mark would stay in
    // the shown text.
    const bool bars = take(QStringLiteral("||"));
    const bool stars = take(QStringLiteral("**"));
    const bool marked = take(highlight);
    const bool possession = take(QStringLiteral("$$"));
    const bool goal = take(QStringLiteral("&&"));
    const bool breakaway = take(QStringLiteral("??"));
    LineFlags flags;
    flags.a = bars || stars;
    flags.b = bars || stars || marked;
    flags.d = marked || possession || breakaway;
    flags.e = goal;
    flags.f = breakaway;
    return flags;
}

// A start refused because the game is stopped is not remembered; startStopSim picks the timer anew
// from m_bBlinking, the two clocks and m_bTextPending. The text, goal and clock timers have to
// repeat, since their slots return between ticks without starting them again. An interval of 0, as
// simToPeriodEnd sets it, fires as soon as the event loop is free.
void GameScreen::StartTimer(QTimer* timer, int interval)
{
    if (!m_bRunning || !timer)
        return;
    timer->start(std::max(0, interval));
}

// Leaves m_bBlinking, m_bTextPending and m_uShowIndex as they are, because startStopSim needs them
// to resume at the same place.
void GameScreen::StopTimers()
{
    for (QTimer* timer : {m_pStepTimer, m_pTextTimer, m_pGoalTimer, m_pClockTimer})
        timer->stop();
}

bool GameScreen::UserAdvanceWaiting() const
{
    return m_pMenuBox && m_pMenuBox->UserAdvanceButton()->isEnabled();
}

// Must run after the engine's step, as it reads the puck's side and zone from the state that step
// left. Each line adds one entry to m_LineMarks and one to g_PlayByPlayLines, which lets
// updatePbPText use a single index for both.
void GameScreen::RecordStepLines(const QStringList& lines)
{
    const CGameInPlay& g = LiveGameEngine::Current().State();
    const int n = lines.size();
    QStringList cleaned;
    for (int j = 0; j < n; ++j)
    {
        QString line = lines.at(j);
        const LineFlags f = CleanLine(line);
        const bool last = j == n - 1;
        LineMark mark;
        if (f.b)
            mark.colourSide = 2;
        else
            mark.colourSide = !f.f && (last || LiveStep::IsRestart(g)) ? g.puckSide : g.puckSideBeforeStep;
        // The first of several lines is placed where the puck was before the step, the later ones
        // where it ended. A line that stands alone takes the new zone.
        int z = j == 0 && n > 1 ? g.zoneBeforeStep : g.zone;
        if (f.f)
            z = 20;
        // A side left at -1 means that the line does not move the rink's mark, and zone and
        // markSide stay unset.
        int side = -1;
        if (last || LiveStep::HandsPuckOver(g))
            side = g.puckSide;
        else if (!f.a && (f.d || f.f || j == 0))
            side = f.d && !f.f ? g.puckSide : g.puckSideBeforeStep;
        if (side != -1)
        {
            mark.markSide = f.b ? 2 : side;
            // The home side's zones are mirrored: zone 20 is kept as 5 for home and as 20 for
            // away.
            mark.zone = side == CGameInPlay::Home ? 25 - z : z;
        }
        if (f.e)
            mark.goal = 1;
        m_LineMarks.append(mark);
        g_PlayByPlayLines.append(line);
        cleaned << line;
    }
    PlayByPlayReport::AppendMoment(m_ReportLines, g.clockSeconds, cleaned);
}

// Decides for watch modes 2 to 5 whether the step just played is worth a read-out; modes 0 and 1
// get false and are handled by simStep's own test. It may use up a draw, so ask it once per step.
bool GameScreen::SequenceShown()
{
    const CGameInPlay& g = LiveGameEngine::Current().State();
    const int a = g.currentAction;
    const int r = g.stepResult;
    switch (m_iWatchMode)
    {
    case 2:
        return a == 0 || (a == 10 && (r == 0 || r == 1)) || a == 1;
    case 3:
    case 4:
    {
        if (a == 1)
            return true;
        if (a == 10)
            return r == 0;
        if (a != 0)
            return false;
        if (r == 0)
            return true;
        // Mode 3 shows more than mode 4: a result of 1 is read out in about half of the cases
        // against three in ten, a result of 2 or 3 in two of ten against one in ten.
        const bool expanded = m_iWatchMode == 3;
        if (r == 1)
            return Draw() < (expanded ? 0.5 : 0.3);
        if (r == 2 || r == 3)
            return Draw() < (expanded ? 0.2 : 0.1);
        return false;
    }
    case 5:
        return r == 0 && (a == 0 || a == 10);
    default:
        return false;
    }
}

// The caller sets m_uShowIndex first, since with user advance the first line is read out within
// this call. Otherwise it appears after one text interval.
void GameScreen::ShowDisplay()
{
    m_bTextPending = true;
    if (m_bUserAdvance)
    {
        if (m_pMenuBox)
            m_pMenuBox->UserAdvanceButton()->setEnabled(true);
        updatePbPText();
    }
    else
        StartTimer(m_pTextTimer, m_iTextInterval);
}

void GameScreen::ShotRefresh()
{
    CallBox(m_pHighlightsBox, "addHighlights");
    if (m_pFieldBox)
        m_pFieldBox->show_shot();
    if (g_usWindowWidth >= 1280)
        CallBox(m_pStatsBox, "updateBox");
}

void GameScreen::RefreshAfterClock()
{
    if (m_pBoxScoreBox)
        m_pBoxScoreBox->UpdateBoxScore();
    if (m_uView == 0)
        CallBox(m_pTextBox, "updatePlayerLabel");
    else if (m_pLinesBox)
        m_pLinesBox->updateLines();
}

// Plays one step and then hands over to exactly one follower: the read-out, the clock or the next
// step. At a break or after the end it stops the run instead.
void GameScreen::simStep()
{
    m_pStepTimer->stop();
    LiveGameEngine& engine = LiveGameEngine::Current();
    CGameInPlay& g = engine.State();
    const bool breakPhase = IsBreakPhase(g.phase);
    // A break is met twice. The first time m_bBreakPending is false, so the flag is set and the
    // run stops without a step. After PLAY the flag is true, this test fails, and the block
    // further down clears the flag and lets the period begin.
    if (g.gameClock == -1 || (!m_bBreakPending && breakPhase))
    {
        // A break, or the final horn.
        if (!m_bBreakPending && breakPhase)
            m_bBreakPending = true;
        m_bRunning = false;
        if (!m_pMenuBox)
            return;
        if (g.gameClock != -1)
            m_pMenuBox->changePlayButton(true);
        else
            m_pMenuBox->finishGameSlot();
        return;
    }
    if (g.phase == CGameInPlay::PhaseShootoutDue)
        m_iWatchMode = 0;
    if (m_bBreakPending && breakPhase)
    {
        m_bBreakPending = false;
        if (m_pBoxScoreBox)
            m_pBoxScoreBox->UpdateBoxScore();
        if (m_bHurryThroughBreak)
            m_bHurryThroughBreak = false;
        else
        {
            // The speeds are read from the settings again because simToPeriodEnd may have set the
            // intervals to 0 for the period that just ended.
            const CSettings& settings = LiveViewStyle::Settings();
            m_iTextInterval = TextInterval(settings.m_iPbpSpeed);
            m_iClockInterval = ClockIntervalInPlay(settings.m_iClockSpeed);
        }
    }

    m_bDramatic = false;
    m_StepLines.clear();
    m_StepLines << engine.ChangeLines();
    m_StepLines << engine.SimStep();
    // The step that ended the game leaves nothing for the clock.
    if (g.gameClock != -1)
        m_StepLines << engine.AdvanceClock();
    // Empty entries have to go before the lines are counted: the read-out and the marks treat the
    // first and the last line specially, and an empty list means there is nothing to show.
    m_StepLines.removeAll(QString());

    // Looks for the raw "**", which works because m_StepLines keeps its marks. RecordStepLines
    // cleans copies, and updatePbPText cleans each line again when it shows it.
    if (m_iWatchMode != 0)
        m_bDramatic = std::any_of(m_StepLines.cbegin(), m_StepLines.cend(),
                                  [](const QString& line) { return line.contains(QStringLiteral("**")); });
    // Taken before RecordStepLines appends, so the index points at this step's first line. With 40
    // lines in the list and a move from zone 15 to 16, the sequence starts at 40.
    if (m_iWatchMode >= 2 && g.zoneBeforeStep < kFirstAttackingZone && g.zone >= kFirstAttackingZone)
        m_iSequenceStart = g_PlayByPlayLines.size();
    RecordStepLines(m_StepLines);

    if (!m_bDramatic && SequenceShown())
    {
        // The read-out covers everything since the sequence began, including steps that were
        // passed over. The start then moves to the end of the list, so the next read-out does not
        // repeat these lines.
        m_uShowIndex = m_iSequenceStart < 0 ? 0 : m_iSequenceStart;
        m_iSequenceStart = g_PlayByPlayLines.size();
        ShowDisplay();
        return;
    }
    if ((m_bDramatic || m_iWatchMode == 0 ||
         (m_iWatchMode == 1 && g.zoneBeforeStep >= kFirstAttackingZone)) &&
        !m_StepLines.isEmpty())
    {
        if (m_iWatchMode == 1)
            m_iClockInterval = 1;
        m_uShowIndex = 0;
        ShowDisplay();
        return;
    }

    // Nothing to read out: the clock runs, or the next step comes.
    const bool outsideAttack = m_iWatchMode == 1 && g.zone < kFirstAttackingZone;
    // The fast clock of the neutral ice: the speed setting's index in milliseconds, at least 1.
    const int fastClock = std::max(1, static_cast<int>(LiveViewStyle::Settings().m_iClockSpeed));
    if (g.gameClock != g.shownClock)
    {
        if (outsideAttack)
        {
            m_iClockInterval = fastClock;
            if (m_pTextBoxSmall)
                m_pTextBoxSmall->updateText(QString(), true, true);
        }
        else if (m_iWatchMode >= 2)
        {
            if (m_pTextBoxSmall)
                m_pTextBoxSmall->updateText(QString(), true, true);
            if (m_pFieldBox)
                m_pFieldBox->hide_active_zone();
            if (g.shotFlag)
                ShotRefresh();
        }
        // Without this, PLAY after a stop would start the text timer instead of the clock timer.
        m_bTextPending = false;
        StartTimer(m_pClockTimer, m_iClockInterval);
        return;
    }
    if (outsideAttack)
    {
        m_iClockInterval = fastClock;
        if (m_pTextBoxSmall)
            m_pTextBoxSmall->updateText(QString(), true, true);
        if (m_pFieldBox)
            m_pFieldBox->hide_active_zone();
    }
    if (g.shotFlag)
        ShotRefresh();
    if (m_pBoxScoreBox)
        m_pBoxScoreBox->UpdateBoxScore();
    if (m_uView == 0)
        CallBox(m_pTextBox, "updatePlayerLabel");
    StartTimer(m_pStepTimer, m_iStepInterval);
}

// Shows one line per call. The call that shows the last line only sets the index to kShowDone, and
// the next one ends the display, so the last line stays up for a full interval. Two lines take
// three calls.
void GameScreen::updatePbPText()
{
    const CGameInPlay& g = LiveGameEngine::Current().State();
    const bool stepDisplay = m_bDramatic || m_iWatchMode == 0 || m_iWatchMode == 1;
    if (m_uShowIndex == kShowDone)
    {
        EndDisplay(stepDisplay);
        return;
    }
    if (stepDisplay)
    {
        const int n = m_StepLines.size();
        if (m_uShowIndex >= 0 && m_uShowIndex < n)
        {
            const int i = m_uShowIndex;
            QString line = m_StepLines.at(i);
            const LineFlags f = CleanLine(line);
            const bool last = i == n - 1;
            if (m_pTextBoxSmall)
                m_pTextBoxSmall->updateText(line, f.b, last);
            const int z = i == 0 && n > 1 ? g.zoneBeforeStep : g.zone;
            if (m_pFieldBox)
            {
                // The last line always moves the rink's mark; an earlier one does so only if it is
                // the first or flagged to be followed, and is no announcement.
                if (last)
                    m_pFieldBox->show_active_zone(static_cast<USHORT>(z), f.b, true, f.f);
                else if (!f.a && (f.d || i == 0))
                    m_pFieldBox->show_active_zone(static_cast<USHORT>(z), f.b, f.d, f.f);
            }
            if (m_uView == 2)
                RefreshPlayerStats(false);
            ++m_uShowIndex;
            if (f.e)
                StartGoalBlink();
        }
        if (m_uShowIndex >= n)
            m_uShowIndex = kShowDone;
        return;
    }
    // From here the index counts in the game's whole list, not in the step's lines, and side and
    // zone come from the stored marks because the engine's state has moved on since the older
    // lines.
    const int n = g_PlayByPlayLines.size();
    if (m_uShowIndex >= 0 && m_uShowIndex < n && m_uShowIndex < m_LineMarks.size())
    {
        const int i = m_uShowIndex;
        const LineMark& mark = m_LineMarks.at(i);
        if (m_pTextBoxSmall)
            m_pTextBoxSmall->updateText(g_PlayByPlayLines.at(i), mark.colourSide);
        // The zone is kept from going below 0 because USHORT is unsigned and -1 would turn into a
        // huge zone.
        if (m_pFieldBox && mark.markSide != -1)
            m_pFieldBox->show_active_zone(static_cast<USHORT>(std::max(0, mark.zone)), mark.markSide,
                                          i == m_LineMarks.size() - 1);
        ++m_uShowIndex;
        if (mark.goal == 1)
            StartGoalBlink();
    }
    if (m_uShowIndex >= n)
        m_uShowIndex = kShowDone;
}

void GameScreen::EndDisplay(bool stepDisplay)
{
    const CGameInPlay& g = LiveGameEngine::Current().State();
    if (!m_bUserAdvance)
        m_pTextTimer->stop();
    else if (m_pMenuBox)
        m_pMenuBox->UserAdvanceButton()->setEnabled(false);
    const int phase = g.phase;
    const bool afterGoal = phase == CGameInPlay::PhaseSuddenDeathGoal;
    // A due shootout counts as a break only after a step display. After a sequence the run goes on
    // to simStep, which finds the break itself and stops there.
    const bool clockRuns = stepDisplay ? !IsBreakPhase(phase) && !afterGoal
                                       : phase != CGameInPlay::PhasePeriodStart && !afterGoal;
    const bool breakFollows = stepDisplay ? IsBreakPhase(phase) : phase == CGameInPlay::PhasePeriodStart;
    if (g.gameClock != g.shownClock && clockRuns)
    {
        if (g.shotFlag)
            ShotRefresh();
        RefreshAfterClock();
        if (m_uView == 2)
            RefreshPlayerStats(false);
        StartTimer(m_pClockTimer, m_iClockInterval);
    }
    else if (!breakFollows)
        StartTimer(m_pStepTimer, m_iStepInterval);
    else
    {
        if (m_pBoxScoreBox)
            m_pBoxScoreBox->UpdateBoxScoreTime(g.shownClock, 1);
        if (m_pMenuBox)
            m_pMenuBox->changePlayButton(true);
        m_bRunning = false;
        // Set here so that the simStep after PLAY opens the period at once instead of stopping for
        // the same break again.
        m_bBreakPending = true;
        if (m_uView == 2)
            RefreshPlayerStats(true);
    }
}

// The text timer rests so that no further line replaces the goal during the blink. m_bBlinking
// tells startStopSim to resume the blink if the game is stopped meanwhile.
void GameScreen::StartGoalBlink()
{
    m_pTextTimer->stop();
    m_iGoalBlinkCount = 0;
    m_bBlinking = true;
    StartTimer(m_pGoalTimer, kGoalBlinkInterval);
}

void GameScreen::updateGoalText()
{
    // In view 0 the strip is left alone, but the ticks still count, so the pause after a goal is
    // equally long.
    const bool stripShown = m_pTextBoxSmall && m_uView != 0;
    if (m_iGoalBlinkCount < kGoalBlinkToggles)
    {
        if (stripShown)
            m_pTextBoxSmall->setVisible(!m_pTextBoxSmall->isVisible());
        ++m_iGoalBlinkCount;
        return;
    }
    m_pGoalTimer->stop();
    m_bBlinking = false;
    if (stripShown && !m_pTextBoxSmall->isVisible())
        m_pTextBoxSmall->show();
    if (!m_bUserAdvance)
        StartTimer(m_pTextTimer, m_iTextInterval);
    else
    {
        if (m_pMenuBox)
            m_pMenuBox->UserAdvanceButton()->setEnabled(true);
        // With user advance no timer follows the blink, so the next line is shown, or the display
        // ended, right here.
        updatePbPText();
    }
}

void GameScreen::updateClock()
{
    CGameInPlay& g = LiveGameEngine::Current().State();
    if (g.shownClock != g.gameClock)
    {
        // Watch mode 0 jumps straight to the engine's clock. The other modes take off one per
        // tick: from 300 to 297 the first two ticks return early and the third goes on to the next
        // step.
        if (m_iWatchMode == 0)
            g.shownClock = g.gameClock;
        else
            --g.shownClock;
        if (m_pBoxScoreBox)
            m_pBoxScoreBox->UpdateBoxScoreTime(g.shownClock, -1);
        if (m_uView == 2)
            RefreshPlayerStats(false);
        if (g.shownClock != g.gameClock)
            return;
    }
    m_pClockTimer->stop();
    if (m_iWatchMode == 1 && m_pFieldBox)
    {
        // The puck's zone in the colours of the side that has it, seen from its side.
        const int side = g.puckSide;
        m_pFieldBox->show_active_zone(static_cast<USHORT>(side == CGameInPlay::Home ? 25 - g.zone : g.zone),
                                      side, true);
    }
    RefreshAfterClock();
    StartTimer(m_pStepTimer, m_iStepInterval);
}

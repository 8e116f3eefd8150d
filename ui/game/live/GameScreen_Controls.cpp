// What the user does to the run of a live game: play and stop, hurry to the
// end of the period or of the game, end it, and set the watch mode and the speeds.
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/league/CGame.h"
#include "core/sim/CGameInPlay.h"
#include "core/sim/PlayByPlayLines.h"
#include "ui/game/live/BoxScoreBox.h"
#include "ui/game/live/GameFieldBox.h"
#include "ui/game/live/GameMenuBox.h"
#include "ui/game/live/GameScreen.h"
#include "ui/game/live/GameTextBoxSmall.h"
#include "ui/game/live/LinesBox.h"
#include "ui/game/live/LiveGameEngine.h"
#include "ui/game/live/LiveViewStyle.h"

#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

namespace GameScreenControlsLocal
{
// One step of a speed: the interval it applies to (at or beyond, or exactly),
// the new interval and the speed's text.
struct SpeedStep
{
    int from;
    int to;
    const char* text;
};
const SpeedStep kPbpFaster[] = {
    {1500, 1000, "x2"}, {1000, 500, "x3"}, {500, 250, "x4"}, {250, 50, "x5"}, {50, 25, "x6"}};
const SpeedStep kPbpSlower[] = {
    {25, 50, "x5"}, {50, 250, "x4"}, {250, 500, "x3"}, {500, 1000, "x2"}, {1000, 1500, ""}};
const SpeedStep kClockFaster[] = {
    {250, 200, "x2"}, {200, 150, "x3"}, {150, 100, "x4"}, {100, 50, "x5"}, {50, 25, "x6"}};
const SpeedStep kClockSlower[] = {
    {200, 250, ""}, {150, 200, "x2"}, {100, 150, "x3"}, {50, 100, "x4"}, {25, 50, "x5"}};

// The level of a rating picture (0 to 5) by the interval's bounds, fastest first.
int SpeedLevel(int interval, std::initializer_list<int> bounds)
{
    int level = 5;
    for (int bound : bounds)
    {
        if (interval <= bound)
            return level;
        --level;
    }
    return 0;
}
} // namespace GameScreenControlsLocal

using namespace GameScreenControlsLocal;

void GameScreen::startStopSim()
{
    const CGameInPlay& g = LiveGameEngine::Current().State();
    if (m_bRunning)
    {
        if (m_pMenuBox)
            m_pMenuBox->changePlayButton(true);
        m_bRunning = false;
        // Whatever was under way waits for PLAY: a stopped game does not move on.
        StopTimers();
        if (m_pBoxScoreBox)
            m_pBoxScoreBox->UpdateBoxScore();
        return;
    }
    if (m_bFinished || g.gameClock == -1)
        return;
    if (m_pMenuBox)
        m_pMenuBox->changePlayButton(false);
    m_bRunning = true;
    if (m_bBlinking)
        StartTimer(m_pGoalTimer, 80);
    else if (g.gameClock == g.shownClock)
    {
        if (m_pBoxScoreBox)
            m_pBoxScoreBox->UpdateBoxScore();
        StartTimer(m_pStepTimer, m_iStepInterval);
    }
    else if (!m_bTextPending)
        StartTimer(m_pClockTimer, m_iClockInterval);
    else if (!m_bUserAdvance || !UserAdvanceWaiting())
        StartTimer(m_pTextTimer, m_iTextInterval);
    else
        updatePbPText();
}

void GameScreen::simToEnd()
{
    LiveGameEngine& engine = LiveGameEngine::Current();
    CGameInPlay& g = engine.State();
    if (m_bFinished || g.gameClock == -1)
        return;
    if (m_bRunning)
        startStopSim();
    StopTimers();
    m_bBlinking = false;
    // The highlights and the rink stop where the rest is played at once: the
    // box score's play-by-play says so where it happens.
    RecordStepLines({QStringLiteral("**") + tr("The rest of the game was simulated: the highlights and the rink "
                                               "markers end here.")});
    QString last;
    for (int steps = 0; g.gameClock != -1 && steps < kMaxSimSteps; ++steps)
    {
        QStringList lines = engine.ChangeLines();
        lines << engine.SimStep();
        if (g.gameClock != -1)
            lines << engine.AdvanceClock();
        lines.removeAll(QString());
        RecordStepLines(lines);
        if (!lines.isEmpty())
            last = lines.last();
    }
    m_StepLines.clear();
    m_uShowIndex = kShowDone;
    m_bTextPending = false;
    m_iSequenceStart = g_PlayByPlayLines.size();
    if (m_pBoxScoreBox)
        m_pBoxScoreBox->SetBoxScore();
    if (m_pTextBoxSmall)
    {
        const LineFlags f = CleanLine(last);
        m_pTextBoxSmall->updateText(last, f.b, true);
        if (m_uView != 0)
            m_pTextBoxSmall->show();
    }
    if (m_pFieldBox)
        m_pFieldBox->hide_active_zone();
    if (m_pLinesBox)
        m_pLinesBox->updateLines();
    // Every box shows the game as it ended, not as it stood when the rest was
    // played at once: the goalies in net, the team figures, the player lists.
    CallBox(m_pTextBox, "updatePlayerLabel");
    CallBox(m_pStatsBox, "updateBox");
    CallBox(m_pPlayerInfoBox, "updateBox");
    RefreshPlayerStats(true);
    if (g.gameClock != -1)
    {
        LogLine(QStringLiteral("GameScreen - simToEnd: the game did not end "));
        return;
    }
    g.shownClock = g.gameClock;
    if (m_pMenuBox)
        m_pMenuBox->finishGameSlot();
}

void GameScreen::simToPeriodEnd()
{
    const CGameInPlay& g = LiveGameEngine::Current().State();
    if (m_bFinished || g.gameClock == -1)
        return;
    if (m_bRunning)
        startStopSim();
    // Until the next break; the break's end brings the text and clock speeds back.
    // Pressed at a break (before the opening faceoff or between periods), the
    // period that follows is the one to hurry through.
    m_bHurryThroughBreak = m_bBreakPending;
    m_iTextInterval = 0;
    m_iStepInterval = 0;
    m_iClockInterval = 0;
    startStopSim();
}

void GameScreen::FinishGame()
{
    // END GAME writes the game's books once, however often it is asked.
    if (m_bFinished)
        return;
    LiveGameEngine& engine = LiveGameEngine::Current();
    CGameInPlay& g = engine.State();
    if (g.gameClock != -1)
        return;
    m_bFinished = true;
    StopTimers();
    m_bRunning = false;
    engine.FinishGame(m_ReportLines);
    emit finishMatch();
}

void GameScreen::SetTurnBasedMode(bool on)
{
    m_bUserAdvance = on;
}

void GameScreen::SetWatchMode(int mode)
{
    if (m_iWatchMode == 0)
        m_uShowIndex = kShowDone;
    m_iWatchMode = mode;
    m_iClockInterval = mode == 0 ? 1 : ClockIntervalInPlay(LiveViewStyle::Settings().m_iClockSpeed);
}

void GameScreen::SetPbpSpeedSlot(int speed)
{
    if (speed >= 0 && speed <= 4)
        m_iTextInterval = TextInterval(speed);
    LiveViewStyle::Settings().m_iPbpSpeed = static_cast<uint8_t>(speed);
}

void GameScreen::SetClockSpeedSlot(int speed)
{
    if (speed >= 0 && speed <= 4)
        m_iClockInterval = ClockIntervalInPlay(speed);
    LiveViewStyle::Settings().m_iClockSpeed = static_cast<uint8_t>(speed);
}

void GameScreen::AddPbPSpeedSlot()
{
    QString text;
    for (const SpeedStep& step : kPbpFaster)
        if (m_iTextInterval >= step.from)
        {
            m_iTextInterval = step.to;
            text = QLatin1String(step.text);
            break;
        }
    m_sPbpSpeedText = text;
    if (m_pMenuBox)
        m_pMenuBox->setSpeed(text);
}

void GameScreen::SubPbPSpeedSlot()
{
    QString text;
    for (const SpeedStep& step : kPbpSlower)
        if (m_iTextInterval <= step.from)
        {
            m_iTextInterval = step.to;
            text = QLatin1String(step.text);
            break;
        }
    m_sPbpSpeedText = text;
    if (m_pMenuBox)
        m_pMenuBox->setSpeed(text);
}

void GameScreen::AddClockSpeedSlot()
{
    for (const SpeedStep& step : kClockFaster)
        if (m_iClockInterval == step.from)
        {
            m_iClockInterval = step.to;
            m_sClockSpeedText = QLatin1String(step.text);
            break;
        }
}

void GameScreen::SubClockSpeedSlot()
{
    for (const SpeedStep& step : kClockSlower)
        if (m_iClockInterval == step.from)
        {
            m_iClockInterval = step.to;
            m_sClockSpeedText = QLatin1String(step.text);
            break;
        }
}

void GameScreen::UpdateGameSpeedSlot()
{
    const auto picture = [this](const char* name, int level)
    {
        if (auto* label = findChild<QLabel*>(QLatin1String(name)))
            label->setPixmap(QPixmap(QStringLiteral("./data/skins/default/rating_0%1.png").arg(level)));
    };
    picture("_ClockSpeed", SpeedLevel(m_iClockInterval, {5, 25, 50, 100, 150}));
    picture("_PbPSpeed", SpeedLevel(m_iTextInterval, {50, 250, 350, 500, 1000}));
}

/*
 * Gives the live-game tests a match engine they can script and a small world to run it in, so a
 * screen can be driven without the real simulation. The engine is installed for as long as the
 * object exists and takes one queued step whenever the change lines are asked for; the step and
 * clock calls that follow answer from that same step. The fixture points global state, window size
 * and skin styles at values of its own before a test and puts the saved ones back afterwards. A
 * test queues its steps first and then lets the screen make the calls in the order change, step,
 * clock.
 */
#pragma once

#include "core/database/ActingManager.h"
#include "core/database/CSettings.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/sim/CGameInPlay.h"
#include "core/sim/PlayByPlayLines.h"
#include "core/team/CTeam.h"
#include "support/TestWorld.h"
#include "ui/game/live/LiveGameEngine.h"
#include "ui/game/live/LiveViewStyle.h"
#include "ui/screens/ShellState.h"

#include <QStringList>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// A match engine whose steps a test writes: each step's three lists of lines
// and what the step does to the state. It counts every call.
class ScriptedLiveEngine : public LiveGameEngine
{
public:
    // ChangeLines picks the step up, SimStep applies it and AdvanceClock hands out its last list.
    // An empty function is allowed for apply and leaves the state as it was.
    struct Step
    {
        QStringList change;
        QStringList step;
        QStringList clock;
        std::function<void(CGameInPlay&)> apply;
    };

    ScriptedLiveEngine() { Install(this); }
    ~ScriptedLiveEngine() override { Install(nullptr); }

    CGameInPlay& State() override { return *m_pState; }
    QStringList ChangeLines() override
    {
        ++changeCalls;
        // Moving on to the next step happens here alone, so this call has to open a round. With
        // the queue empty a blank step takes over, so the previous one is not applied a second
        // time.
        m_Current = m_Steps.isEmpty() ? Step() : m_Steps.takeFirst();
        return m_Current.change;
    }
    QStringList SimStep() override
    {
        ++stepCalls;
        // The state changes before the lines go back, so a caller that reads State() after this
        // call sees the outcome of the step.
        if (m_Current.apply)
            m_Current.apply(*m_pState);
        return m_Current.step;
    }
    QStringList AdvanceClock() override
    {
        ++clockCalls;
        return m_Current.clock;
    }
    // As the engine books it: the game played, with the report handed over.
    void FinishGame(const QStringList& report) override
    {
        ++finishCalls;
        if (m_pState->game)
        {
            m_pState->game->m_bPlayed = true;
            m_pState->game->m_lTexts = report;
        }
    }
    void SelectThreeStars() override { ++starCalls; }
    QString PeriodText() override
    {
        static const char* const kTexts[] = {"1", "2", "3", "OT"};
        const int period = m_pState->period;
        // Period 0 reads "1" and period 3 reads "OT". The range check keeps any other number from
        // reading past the table and gives an empty string instead.
        return period >= 0 && period <= 3 ? QString::fromLatin1(kTexts[period]) : QString();
    }

    void Add(Step step) { m_Steps.append(std::move(step)); }
    int StepsLeft() const { return m_Steps.size(); }

    int changeCalls = 0;
    int stepCalls = 0;
    int clockCalls = 0;
    int finishCalls = 0;
    int starCalls = 0;

private:
    std::unique_ptr<CGameInPlay> m_pState = std::make_unique<CGameInPlay>();
    QList<Step> m_Steps;
    Step m_Current;
};

// Two clubs in their colours, a game between them in a scripted engine,
// the window at 1024 x 768 with the top bar hidden, and the skin's strip,
// marker and tab styles written so that the placeholders show.
class LiveGameFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_OldWidth = g_usWindowWidth;
        m_OldManager = ActingManagerId();
        SetActingManager(kNoManager);
        m_pOldHelper = g_pHelper;
        g_pHelper = &m_Helper;
        SetWindow(1024, 768);
        m_pAway->m_cPrimary = QColor(0x11, 0x22, 0x33);
        m_pAway->m_cText = QColor(0xAA, 0xBB, 0xCC);
        m_pAway->m_cSecondary = QColor(0x44, 0x55, 0x66);
        m_pHome->m_cPrimary = QColor(0x80, 0x10, 0x20);
        m_pHome->m_cText = QColor(0xFF, 0xFF, 0xFF);
        m_pHome->m_cSecondary = QColor(0x70, 0x70, 0x70);
        m_Game.m_iHomeTeam = m_pHome->m_iId;
        m_Game.m_iAwayTeam = m_pAway->m_iId;
        CGameInPlay& g = State();
        g.game = &m_Game;
        g.homeTeam = m_pHome;
        g.awayTeam = m_pAway;
        g.period = 0;
        g.phase = CGameInPlay::PhasePeriodStart;
        // Both clocks start equal at 1200 seconds, shown as 20:00. A step that lowers gameClock
        // alone opens a gap, which the screen then has to run off.
        g.gameClock = 1200;
        g.shownClock = 1200;
        CSettings& s = LiveViewStyle::Settings();
        // The settings are held by reference, so the copy must be taken before the next line
        // resets them to defaults.
        m_OldSettings = s;
        s = CSettings();
        s.m_asSkinStyles[CSettings::kStylePlayByPlay] =
            QStringLiteral("QLabel { background-color: [BGCOLOR]; color: [TEXTCOLOR]; }");
        s.m_asSkinStyles[CSettings::kStyleShotMarker] =
            QStringLiteral("QLabel { background-color: [PRIMARY_COLOR]; border: 1px solid [TEXTCOLOR]; }");
        s.m_asSkinStyles[CSettings::kStyleGoalMarker] =
            QStringLiteral("QLabel { background-color: [PRIMARY_COLOR]; border: 2px solid [TEXTCOLOR]; }");
        s.m_asSkinStyles[CSettings::kStyleGoalMarkerText] = QStringLiteral("QLabel { color: [TEXTCOLOR]; }");
        s.m_asSkinStyles[CSettings::kStyleNormal] =
            QStringLiteral("N [PRIMARY_COLOR] [PRIMARY_COLOR_HOVER] [TEXTCOLOR] [primary_color]");
        s.m_asSkinStyles[CSettings::kStyleActive] =
            QStringLiteral("A [PRIMARY_COLOR] [PRIMARY_COLOR_HOVER] [TEXTCOLOR]");
        s.m_asSkinStyles[CSettings::kStyleNormalNoTeam] = QStringLiteral("normal without a club");
        s.m_asSkinStyles[CSettings::kStyleActiveNoTeam] = QStringLiteral("active without a club");
        g_PlayByPlayLines.clear();
    }
    void TearDown() override
    {
        LiveViewStyle::Settings() = m_OldSettings;
        g_pHelper = m_pOldHelper;
        SetActingManager(m_OldManager);
        g_PlayByPlayLines.clear();
        SetWindow(m_OldWidth, 768);
    }

    static void SetWindow(int width, int height)
    {
        g_usWindowWidth = static_cast<uint16_t>(width);
        g_usWindowHeight = static_cast<uint16_t>(height);
        g_iScreenLeft = 0;
        g_iScreenTop = 0;
        g_iScreenWidth = width;
        g_iScreenHeight = height;
    }

    CGameInPlay& State() { return m_Engine.State(); }

    // Members are built in this order, and the two clubs come from m_World, so the world has to
    // stay above them.
    TestWorld m_World;
    CTeam* m_pAway = m_World.AddTeam();
    CTeam* m_pHome = m_World.AddTeam();
    CGame m_Game;
    // Declared after m_Game, so the engine and its state, which points at the game, are destroyed
    // before the game is.
    ScriptedLiveEngine m_Engine;
    CSettings m_OldSettings;
    int m_OldWidth = 1024;
    uint16_t m_OldManager = kNoManager;
    CHelper m_Helper;
    CHelper* m_pOldHelper = nullptr;
};

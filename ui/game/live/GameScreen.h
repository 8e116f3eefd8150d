#pragma once

#include "ui/screens/ScreenBase.h"

#include <QElapsedTimer>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class BoxScoreBox;
class CRandom;
class GameFieldBox;
class GameMenuBox;
class GameTextBoxSmall;
class LinesBox;
class QIODevice;
class QPushButton;
class QTimer;

// The screen on which a game of the day is played or watched live. The boxes
// of the match view stand where "gamescreen.xml" puts them; the user drags
// them about. Four timers take turns: the step timer plays one step of the
// match engine, the text timer reads its lines out one by one, the goal timer
// blinks the strip after a goal and the clock timer runs the clock on the
// board down to the engine's. The run waits for PLAY at the start of every
// period and of a shootout, and ends with END GAME.
class GameScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 60;
    static constexpr auto kLayoutFile = "gamescreen.xml";
    // The layout the program carries, used when the user's file gives no box.
    static constexpr auto kLayoutResource = ":/layout/gamescreen.xml";
    // The show index once nothing of the display is left.
    static constexpr int kShowDone = -1;
    // A game that is never over is cut off when simulated to its end.
    static constexpr int kMaxSimSteps = 200000;

    // One box of the layout file: its name and its top-left corner.
    struct Placement
    {
        QString name;
        int x = 0;
        int y = 0;
    };
    // The boxes placed for a window of the width, in file order: for each
    // "module" of type "core" the first "placement" whose "res" is not above
    // the width. Reading stops at the first error; what was placed stays.
    static QList<Placement> ReadLayout(QIODevice& device, int windowWidth);
    // The user's layout file, or the program's own when it places nothing.
    static QList<Placement> LoadLayout(int windowWidth);
    // The boxes of the third column ("statsbox", "playerinfobox") are made
    // only where they fit into the window; the others always are.
    static bool FitsWindow(const Placement& placement, int windowWidth);

    // The marks a line of the engine carries, found and removed.
    struct LineFlags
    {
        bool a = false; // "||" or "**": an announcement
        bool b = false; // "||", "**" or the highlight mark: shown neutral
        bool d = false; // the highlight mark, "$$" or "??": the rink follows the line
        bool e = false; // "&&": a goal
        bool f = false; // "??": a breakaway
    };
    static LineFlags CleanLine(QString& line);
    // The dice of what the view shows of a step: its own, so that watching a
    // game never changes what the world's dice give the games after it.
    static CRandom& PresentationDice();
    // What the live view keeps of a line of the game's list: the rink zone to
    // mark, the colour side of the strip (0 away, 1 home, 2 neutral), the side
    // of the rink's mark and the goal flag; -1 when unset.
    struct LineMark
    {
        int zone = -1;
        int colourSide = -1;
        int markSide = -1;
        int goal = -1;
    };

    // The pacing tables, by speed setting 0 ("Very Slow") to 4 ("Very Fast").
    static int TextInterval(int speed);
    static int ClockIntervalAtStart(int speed);
    static int ClockIntervalInPlay(int speed);

    explicit GameScreen(QWidget* parent);
    ~GameScreen() override;

    void SaveHistoryEntry() override {}

    GameMenuBox* MenuBox() const { return m_pMenuBox; }
    BoxScoreBox* ScoreBox() const { return m_pBoxScoreBox; }
    GameFieldBox* FieldBox() const { return m_pFieldBox; }
    GameTextBoxSmall* TextStrip() const { return m_pTextBoxSmall; }
    LinesBox* Lines() const { return m_pLinesBox; }
    const QList<QPushButton*>& Tabs() const { return m_Tabs; }
    const QList<LineMark>& LineMarks() const { return m_LineMarks; }
    const QStringList& ReportLines() const { return m_ReportLines; }
    QTimer* StepTimer() const { return m_pStepTimer; }
    QTimer* TextTimer() const { return m_pTextTimer; }
    QTimer* GoalTimer() const { return m_pGoalTimer; }
    QTimer* ClockTimer() const { return m_pClockTimer; }
    bool IsRunning() const { return m_bRunning; }
    bool IsBreakPending() const { return m_bBreakPending; }
    bool IsFinished() const { return m_bFinished; }
    int View() const { return m_uView; }
    int WatchMode() const { return m_iWatchMode; }
    int TextIntervalNow() const { return m_iTextInterval; }
    int StepIntervalNow() const { return m_iStepInterval; }
    int ClockIntervalNow() const { return m_iClockInterval; }

signals:
    void openGameTacticScreen();
    void openGameLineupScreen();
    void openGameStatsScreen();
    void openGameReportScreen();
    void openGameReportGamestatsScreen();
    void openGameReportPlayerstatsScreen();
    void openGameReportPbPScreen();
    void openGameFinalScreen();
    void closeGameScreen();
    void finishMatch();
    void openHomeScreen(bool hist);
    void openHomeScreen();
    void updateUpperAreaGame();
    void openLabelLink(QString link);
    void openQuestionDialog(int question);

public slots:
    void simStep();
    void placeItems() {}
    void setGamePlayerLabel() {}
    void updateGamePlayerLabel() {}
    void openGameLineupSlot();
    void openGameTacticSlot();
    void openGameStatsSlot();
    void openGameScoringSlot();
    void openGamePlayerStatsSlot();
    void openGamePlayByPlaySlot();
    void openGameFinalSlot();
    void updatePbPText();
    void updateGoalText();
    void startStopSim();
    void updateClock();
    void AddClockSpeedSlot();
    void SubClockSpeedSlot();
    void AddPbPSpeedSlot();
    void SubPbPSpeedSlot();
    void UpdateGameSpeedSlot();
    void closePopup();
    void updateScreen() override {}
    void FinishGame();
    void simToEnd();
    void simToPeriodEnd();
    void changeView();
    // A player clicked in the statistics view goes on the player card. A
    // window too narrow for the card's column shows it in the highlights'
    // place while the statistics are in view.
    void ShowOnCardSlot(int playerId);
    void SetTurnBasedMode(bool on);
    void SetWatchMode(int mode);
    void SetPbpSpeedSlot(int speed);
    void SetClockSpeedSlot(int speed);

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    void BuildScreen();
    void BuildTabBar();
    void CreateBoxes();
    QWidget* CreateBox(const Placement& placement);
    void ApplyView();
    // A timer starts only while the game runs: a stopped game stays still.
    void StartTimer(QTimer* timer, int interval);
    void StopTimers();
    // Cleans the step's lines, keeps their marks and adds them to the game's list.
    void RecordStepLines(const QStringList& lines);
    bool SequenceShown();
    void ShowDisplay();
    void EndDisplay(bool stepDisplay);
    void StartGoalBlink();
    void ShotRefresh();
    void RefreshAfterClock();
    bool UserAdvanceWaiting() const;
    // The player statistics of view 2: at once, or when the last refresh is
    // old enough.
    void RefreshPlayerStats(bool now);
    // A slot of a box of the next part of the view, called by name.
    static void CallBox(QWidget* box, const char* slot);

    bool m_bUserAdvance = false;
    GameMenuBox* m_pMenuBox = nullptr;
    BoxScoreBox* m_pBoxScoreBox = nullptr;
    GameFieldBox* m_pFieldBox = nullptr;
    QPointer<QWidget> m_pTextBox;
    GameTextBoxSmall* m_pTextBoxSmall = nullptr;
    QPointer<QWidget> m_pPlayerStatsBox;
    LinesBox* m_pLinesBox = nullptr;
    QPointer<QWidget> m_pHighlightsBox;
    QPointer<QWidget> m_pStatsBox;
    QPointer<QWidget> m_pPlayerInfoBox;
    // The card stands in the highlights' place (a narrow window).
    bool m_bCardInHighlightsPlace = false;
    QTimer* m_pGoalTimer = nullptr;
    QTimer* m_pTextTimer = nullptr;
    QTimer* m_pStepTimer = nullptr;
    QTimer* m_pClockTimer = nullptr;
    QList<QPushButton*> m_Tabs;
    QElapsedTimer m_PlayerStatsRefresh;
    QStringList m_StepLines;
    QList<LineMark> m_LineMarks;
    // The game's play-by-play with the game second of each step, kept with
    // the game when it ends.
    QStringList m_ReportLines;
    int m_uShowIndex = kShowDone;
    bool m_bRunning = false;
    bool m_bBreakPending = true;
    // SIM PERIOD END pressed while the game waits at a break: that break's end
    // keeps the flat-out speeds, so the period it opens is played at once.
    bool m_bHurryThroughBreak = false;
    bool m_bDramatic = false;
    bool m_bTextPending = false;
    bool m_bBlinking = false;
    bool m_bFinished = false;
    int m_iSequenceStart = -1;
    int m_iTextInterval = 1500;
    int m_iStepInterval = 10;
    int m_iClockInterval = 250;
    int m_iGoalBlinkCount = 0;
    int m_uView = 1;
    int m_iWatchMode = 0;
    QString m_sClockSpeedText;
    QString m_sPbpSpeedText;
};

#pragma once

#include "ui/game/live/Module.h"

class QCheckBox;
class QComboBox;
class QPushButton;

// The controls of the live game: watch mode, play-by-play and clock speed,
// user advance (each stored in the settings at once), a button that sets both
// speeds to their fastest, and the buttons that
// play, stop, advance a line, simulate to the end of the period or the game
// and end the game. Every action goes to the live game screen through a
// signal; the screen drives the buttons back.
class GameMenuBox : public Module
{
    Q_OBJECT
public:
    static constexpr int kWidth = 232;
    static constexpr int kHeight = 202;

    explicit GameMenuBox(QWidget* parent);

    QPushButton* PlayButton() const { return m_pPlay; }
    QPushButton* StopButton() const { return m_pStop; }
    QPushButton* UserAdvanceButton() const { return m_pUserAdvance; }
    QPushButton* SimEndButton() const { return m_pSimEnd; }
    QPushButton* SimPeriodEndButton() const { return m_pSimPeriodEnd; }
    QPushButton* EndGameButton() const { return m_pEndGame; }
    QPushButton* FastestButton() const { return m_pFastest; }
    QComboBox* WatchModeList() const { return m_pWatchMode; }
    QComboBox* PbpSpeedList() const { return m_pPbpSpeed; }
    QComboBox* ClockSpeedList() const { return m_pClockSpeed; }
    QCheckBox* UserAdvanceCheck() const { return m_pUserAdvanceCheck; }

signals:
    void openHomeScreen(bool hist);
    void openHomeScreen();
    void StartGame();
    void updatePbpText();
    void updateHighlights();
    void setSpeedUp();
    void setSpeedDown();
    void finishGame();
    void openGameTacticScreen();
    void openGameLineupScreen();
    void openGameStatsScreen();
    void openGameReportScreen();
    void simToEnd();
    void simToPeriodEnd();
    void changeView();
    void SetTurnBasedMode(bool on);
    void SetWatchMode(int mode);
    void SetPbpSpeed(int speed);
    void SetClockSpeed(int speed);
    void openQuestionDialog(int question);

public slots:
    void setSpeedUpSlot();
    void setSpeedDownSlot();
    void setSpeed(QString text);
    void createBox();
    void updateMenu();
    void setMenu();
    void closeGame();
    // PLAY shown (true) or STOP.
    void changePlayButton(bool show);
    // The game is over: END GAME in place of the simulation buttons, and
    // the game's three stars chosen.
    void finishGameSlot();
    void SimToEndSlot();
    void SetWatchModeSlot(int mode);
    void ChangePbpSpeed(int speed);
    void ChangeClockSpeed(int speed);
    void SetTurnBased(bool on);
    // Both the text and the clock at their fastest speed, as the lists show.
    void SetFastestSpeed();

private:
    void EndGameClicked();
    // The fastest-speed button is offered while either speed is slower.
    void ShowFastestChoice();

    QComboBox* m_pWatchMode = nullptr;
    QComboBox* m_pPbpSpeed = nullptr;
    QComboBox* m_pClockSpeed = nullptr;
    QCheckBox* m_pUserAdvanceCheck = nullptr;
    QPushButton* m_pPlay = nullptr;
    QPushButton* m_pStop = nullptr;
    QPushButton* m_pUserAdvance = nullptr;
    QPushButton* m_pSimEnd = nullptr;
    QPushButton* m_pSimPeriodEnd = nullptr;
    QPushButton* m_pEndGame = nullptr;
    QPushButton* m_pFastest = nullptr;
};

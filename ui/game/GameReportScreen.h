#pragma once

#include "ui/screens/ClubRef.h"
#include "ui/screens/ScreenBase.h"

class BoxscorePage;
class QPushButton;
class QScrollArea;

// BOX SCORE of the game-day tabs: the box score of the game the match engine
// is playing or has just played, under the tabs GAME, LINEUP, TACTICS, STATS.
// LINEUP and TACTICS are open only in a game of the active manager's club.
class GameReportScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 24;

    // The report as the club in view sees it (its colours on the tabs).
    GameReportScreen(QWidget* parent, ClubRef club);
    ~GameReportScreen() override;

    // The tabs are rebuilt with the live game, which the back step cannot
    // reopen: the screen leaves nothing in the history.
    void SaveHistoryEntry() override {}

    BoxscorePage* Page() const { return m_pPage; }
    QScrollArea* ScrollArea() const { return m_pScrollArea; }
    const QList<QPushButton*>& Tabs() const { return m_Tabs; }
    bool IsTabLocked() const { return m_bTabLock; }
    int LeagueIndex() const { return m_iLeagueId; }

signals:
    void openGameScreen();
    void openGameTacticScreen();
    void openGameLineupScreen();
    void openGameStatsScreen();
    void openGameReportScreen();

public slots:
    void updateScreen() override;

private:
    void BuildLayout();

    int m_iSelectedTeam = -1;
    int m_iLeagueId = -1;
    int m_iGameId = -1;
    int m_iBodyHeight = 0;
    bool m_bTabLock = true;
    QList<QPushButton*> m_Tabs;
    BoxscorePage* m_pPage = nullptr;
    QScrollArea* m_pScrollArea = nullptr;
};

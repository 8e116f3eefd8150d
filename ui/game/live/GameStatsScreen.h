#pragma once

#include "ui/screens/ScreenBase.h"

#include <QList>

class CGame;
class CTeam;
class Header;
class QPushButton;
class Table;

// STATS of the game-day tabs: the two clubs of the game being played side
// by side in eleven team numbers, the visitors on the left and the home club
// on the right. The live game runs on behind it; GAME leads back.
class GameStatsScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 69;

    explicit GameStatsScreen(QWidget* parent);
    ~GameStatsScreen() override;

    // The tabs are rebuilt with the live game, which the back step cannot
    // reopen: the screen leaves nothing in the history.
    void SaveHistoryEntry() override {}

    Table* StatsTable() const { return m_pTable; }
    const QList<QPushButton*>& Tabs() const { return m_Tabs; }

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

    Header* m_pHeader = nullptr;
    Table* m_pTable = nullptr;
    const CGame* m_pGame = nullptr;
    const CTeam* m_pHomeTeam = nullptr;
    const CTeam* m_pAwayTeam = nullptr;
    QList<QPushButton*> m_Tabs;
};

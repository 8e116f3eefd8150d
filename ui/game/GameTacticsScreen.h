#pragma once

#include "ui/game/TacticsPage.h"

#include <QList>

class CGame;
class CTeam;
class QPushButton;

// The tactics of the game being played, for the manager's side: the copy of
// his club's tactics the match engine made at the face-off. A change applies
// from the engine's next step and lasts for this game only; the club's own
// tactics stay as they were.
class GameTacticsScreen : public TacticsPage
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 3;

    explicit GameTacticsScreen(QWidget* parent);
    ~GameTacticsScreen() override;

    // The back and next steps cannot bring a game's page back: nothing is recorded.
    void SaveHistoryEntry() override;

    const QList<QPushButton*>& Tabs() const { return m_Tabs; }
    bool IsHomeSide() const { return m_bHome; }
    int ShownTeamId() const { return m_iTeamId; }

signals:
    void openGameScreen();
    void openGameLineupScreen();
    void openGameTacticScreen();
    void openGameStatsScreen();
    void openGameReportScreen();

public slots:
    void updateScreen() override;

protected:
    // The name line adds what the player can still play in this game.
    QString PlaceNameText(const CPlayer& player) const override;

private:
    void BuildLayout();

    int m_iTeamId = -1;
    CTeam* m_pTeam = nullptr;
    CGame* m_pGame = nullptr;
    bool m_bHome = false;
    QList<QPushButton*> m_Tabs;
};

#pragma once

#include "ui/screens/GameRef.h"
#include <QList>
#include <QWidget>

class CGame;
class CLeague;
class CTeam;
class QLabel;
class QPushButton;

// The frame of the four post-game popups (final result, player statistics,
// game statistics, play-by-play) laid over the shown screen: the background,
// the blue boxes, the header line with both clubs and the final, and the tab
// strip through which the popups lead to one another and to the game report.
// Each popup shows the selected game of a league schedule; a selection that
// names no such game leaves the popup's figures at "-".
class PostGamePopup : public QWidget
{
    Q_OBJECT
public:
    // The tabs, left to right.
    enum Tab
    {
        TabGameReport,
        TabPlayerStats,
        TabGameStats,
        TabPlayByPlay,
        TabCount,
        NoOwnTab = TabCount
    };
    static constexpr auto kTab = "tab";
    static constexpr auto kTabDown = "tabdown";
    static constexpr auto kCloseButton = "close";

    // The game shown (asked for by its reference) and its clubs; null when the
    // reference names no game of a league schedule, or a club of it is missing.
    GameRef Shown() const { return m_Game; }
    const CGame* Game() const { return m_pGame; }
    const CLeague* League() const { return m_pLeague; }
    const CTeam* Home() const { return m_pHome; }
    const CTeam* Away() const { return m_pAway; }
    bool HasGame() const { return m_pGame && m_pHome && m_pAway; }
    const QList<QPushButton*>& Tabs() const { return m_Tabs; }
    QLabel* HeaderLabel() const { return m_pHeader; }
    QPushButton* CloseButton() const { return m_pClose; }

    // The header line: "Away Full Name - Home Full Name  2 : 4".
    static QString HeaderText(const CTeam* away, const CTeam* home, const CGame* game);

signals:
    void openGameReportPlayerstatsScreen(GameRef game);
    void openGameReportScreen(GameRef game);
    void openGameReportPbPScreen(GameRef game);
    void openGameScreen();
    void openGameTacticScreen();
    void openGameLineupScreen();
    void openGameReportGamestatsScreen(GameRef game);
    void openGameFinalScreen(GameRef game);

public slots:
    void openReportPlayerstatsSlot();
    void openGameReportSlot();
    void openReportPbPSlot();
    void openReportGamestatsSlot();
    // The final result's name for its "Game Stats" tab.
    void openGameStatsSlot();
    // Only closes the popup, which uncovers the screen beneath.
    void openGameSlot();
    void openGameTacticSlot();
    void openGameLineupSlot();
    void openGameFinalSlot();

protected:
    // Builds the background, the blue boxes (the second only when its width
    // is above 0) and the header line of the game.
    PostGamePopup(QWidget* parent, GameRef game, int firstBoxWidth, int secondBoxX, int secondBoxWidth);
    void paintEvent(QPaintEvent* event) override;
    // The popup takes the keys while it is shown: Escape and Enter close it.
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    // The tab strip, with the header line moved beside it; the own tab is
    // drawn pressed and does nothing.
    void BuildTabStrip(Tab own);
    // A plain label of the popup; record texts never read as markup.
    QLabel* AddLabel(const char* name, const QRect& geometry, const QString& text = QString(),
                     Qt::Alignment alignment = {});

private:
    void FindGame();
    void PlaceHeaderBesideTabs();

    GameRef m_Game;
    const CLeague* m_pLeague = nullptr;
    const CGame* m_pGame = nullptr;
    const CTeam* m_pHome = nullptr;
    const CTeam* m_pAway = nullptr;
    QLabel* m_pHeader = nullptr;
    QPushButton* m_pClose = nullptr;
    QList<QPushButton*> m_Tabs;
};

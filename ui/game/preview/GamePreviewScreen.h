#pragma once

#include "ui/screens/ClubRef.h"
#include "ui/screens/ScreenBase.h"

#include <QString>

class CLeague;
class CTeam;
class QLabel;
class Table;

// The comparison of the two clubs of the game just prepared for live play:
// the game itself, the clubs' league rankings, the starting goalies, a star
// player of each club, their last meetings, their lines and the game's facts.
// CONTINUE leads into the live game.
class GamePreviewScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 25;

    // The preview as the club in view sees it (its colours, its side).
    GamePreviewScreen(QWidget* parent, ClubRef club);
    ~GamePreviewScreen() override;

    void SaveHistoryEntry() override;

    // The column widths: E of the left and middle columns, T of a rankings cell.
    static int ColumnWidth(int screenWidth) { return static_cast<int>(screenWidth / 2.8 - 4); }
    // "215 (t-3)": a club's value of a ranked statistic and its rank, "t-" for a shared one.
    static QString RankText(double value, int rank, bool tied);

    Table* LastGamesTable() const { return m_pLastGamesTable; }
    Table* GameFactsTable() const { return m_pGameFactsTable; }

signals:
    void openGameScreen();

public slots:
    void updateScreen() override;

private:
    void BuildLayout();
    QLabel* MakeLabel(const char* name, int x, int y, int w, int h, Qt::Alignment align = {},
                      const QString& text = QString());
    void BuildPlayerBox(int y0, const char* prefix, const QString& title, const char* const keys[4]);
    void ShowGameBox(const CLeague* league);
    void ShowRankings(CLeague* league);
    void ShowGoalies(const CLeague* league);
    void ShowStars(const CLeague* league);
    void ShowLastGames(const CLeague* league);
    void ShowLines();
    void ShowGameFacts(const CLeague* league);
    QLabel* Find(const QString& name) const;
    void SetText(const QString& name, const QString& text) const;

    int m_iSelectedTeamId = -1;
    CTeam* m_pHomeTeam = nullptr;
    CTeam* m_pAwayTeam = nullptr;
    Table* m_pLastGamesTable = nullptr;
    Table* m_pGameFactsTable = nullptr;
};

#pragma once

#include "ui/screens/ClubRef.h"
#include "ui/screens/GameRef.h"
#include "ui/screens/ScreenBase.h"

#include <cstdint>

class CGame;
class CTeam;
class HistoryEntry;
class QTreeWidgetItem;
class Table;

// SCHEDULE of the club's two-tab group (TEAM HOME / SCHEDULE): every game of
// the selected club in date order, its league's schedule and the competitions
// of its league (playoffs among them), with the score once played. A left
// click on a played game opens its box score.
class TeamScheduleScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 44;
    static constexpr int kGameColumn = 6;
    static constexpr int kCompetitionColumn = 7;

    using Ref = ClubRef;

    // The schedule of the club it is opened for.
    TeamScheduleScreen(QWidget* parent, ClubRef club);
    TeamScheduleScreen(const HistoryEntry& entry, QWidget* parent);
    ~TeamScheduleScreen() override;

    void SaveHistoryEntry() override;
    QVariant ShownRef() const override { return QVariant::fromValue(ClubRef{m_iTeamId}); }
    Table* Games() const { return m_pTable; }
    // A game of the club and where it stands: its index in its schedule and
    // its competition (-1 for the league's schedule).
    struct ScheduledGame
    {
        const CGame* game;
        int index;
        int competition;
    };
    // The club's games of its league's schedule and of the competitions of its
    // league, earliest first.
    static QList<ScheduledGame> CollectGames(const CTeam* club);

signals:
    void openTeamHomeScreen(bool hist);
    void openTeamScheduleScreen(bool hist);
    void openBoxscoreScreen(GameRef game);
    void UpdateUpperAreaInfo(int nation, int league, int team, int player, int personal);
    void BackSlotClicked();
    void NextSlotClicked();

public slots:
    void updateScreen() override;
    void OpenReportSlot(QTreeWidgetItem* item, int column);

private:
    void BuildPage();

    CTeam* m_pTeam = nullptr;
    int m_iTeamId = -1;
    Table* m_pTable = nullptr;
    int m_iRow = 0;
};

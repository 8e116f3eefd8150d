#pragma once

#include "ui/screens/PlayerRef.h"
#include "ui/screens/LeagueRef.h"
#include "ui/screens/ScreenBase.h"
#include "ui/screens/history/HistoryFrame.h"

#include <QList>
#include <cstdint>

class HistoryEntry;
class QPushButton;
class QTreeWidgetItem;
class Table;

// The players of the league who near a round career total there: skaters in
// games, goals, assists and points, goalies in games, wins, shutouts and
// saves, each with the next milestone and how many are still needed.
class MilestoneWatchScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 67;
    static constexpr int kIdColumn = 6;

    enum View : uint16_t
    {
        ViewSkaters = 0,
        ViewGoalies = 1,
    };

    // Builds the form only: the screen manager fills it once it is shown.
    using Ref = LeagueRef;

    // The page of the league it is opened for.
    MilestoneWatchScreen(QWidget* parent, LeagueRef league);
    MilestoneWatchScreen(const HistoryEntry& entry, QWidget* parent);
    ~MilestoneWatchScreen() override;

    void SaveHistoryEntry() override;

    int GetLeagueId() const { return m_iLeagueId; }
    QVariant ShownRef() const override { return QVariant::fromValue(LeagueRef{m_iLeagueId}); }
    uint16_t GetView() const { return m_usView; }
    Table* List() const { return m_pList; }
    QPushButton* PageButton(int i) const { return m_PageButtons.value(i); }

    // How many times the career sums were worked out; kept for the day.
    static int SumCount();

signals:
    void openPlayerInfoScreen(PlayerRef player);
    void openHistoryPlayerScreen(bool hist);
    void openHistoryTeamScreen(bool hist);
    void openHistoryLeagueScreen(bool hist);
    void openHistoryLeaderboardsScreen(bool hist);
    void openHistoryAwardsScreen(bool hist);
    void openLabelLink(QString link);
    void openProgressDialog(int max);
    void closeProgressDialog();
    void updateProgressDialog(int step, QString desc);
    void BackSlotClicked();
    void NextSlotClicked();

public slots:
    void updateScreen() override;
    void OpenPlayerSlot(QTreeWidgetItem* item, int button);
    void setGoalies();
    void setSkater();

private:
    void BuildForm();
    void Rebuild();

    int m_iLeagueId = 0;
    uint16_t m_usView = ViewSkaters;
    QList<QPushButton*> m_PageButtons; // SKATER MILESTONES, GOALIE MILESTONES
    Table* m_pList = nullptr;
    HistoryFrame::RebuildGuard m_Guard;
};

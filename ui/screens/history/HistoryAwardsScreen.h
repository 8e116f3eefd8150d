#pragma once

#include "ui/screens/PlayerRef.h"
#include "ui/screens/LeagueRef.h"
#include "ui/screens/ScreenBase.h"
#include "ui/screens/history/HistoryFrame.h"

#include <QPointer>
#include <cstdint>

class CAward;
class CLeague;
class HistoryEntry;
class QPushButton;
class QTreeWidgetItem;
class Table;
class TableItem;

// The award winners of the league season by season (AWARDS of the history
// tabs): skater, goalie and other awards on three pages, each winner with a
// line of his numbers of that season.
class HistoryAwardsScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 66;

    enum SubTab : uint16_t
    {
        SubTabSkaters = 0,
        SubTabGoalies = 1,
        SubTabMisc = 2,
    };

    using Ref = LeagueRef;

    // The page of the league it is opened for.
    HistoryAwardsScreen(QWidget* parent, LeagueRef league);
    HistoryAwardsScreen(const HistoryEntry& entry, QWidget* parent);
    ~HistoryAwardsScreen() override;

    void SaveHistoryEntry() override;

    uint16_t GetSubTab() const { return m_usSubTab; }
    int GetLeagueId() const { return m_iLeagueId; }
    QVariant ShownRef() const override { return QVariant::fromValue(LeagueRef{m_iLeagueId}); }
    Table* GetTable() const { return m_pTable; }
    QWidget* Content() const { return m_pContent; }
    QPushButton* PageButton(int i) const { return m_PageButtons.value(i); }

    // The page's columns: the award types of a sub-tab in column order.
    static QList<int> TypesOfSubTab(int subTab);

signals:
    void openPlayerInfoScreen(PlayerRef player);
    void openHistoryPlayerScreen(bool hist);
    void openHistoryTeamScreen(bool hist);
    void openHistoryLeagueScreen(bool hist);
    void openHistoryLeaderboardsScreen(bool hist);
    void openHistoryAwardsScreen(bool hist);
    void openHistoryStaffScreen(bool hist);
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
    void setMisc();

private:
    void BuildForm();
    void Rebuild();
    // Fills the award's column of the row from one winner entry.
    void FillCell(TableItem* item, int column, const CAward& award, int entry, int season);

    int m_iLeagueId = 0;
    CLeague* m_pLeague = nullptr;
    uint16_t m_usSubTab = SubTabSkaters;

    QList<QPushButton*> m_PageButtons; // SKATER AWARDS, GOALIE AWARDS, MISC AWARDS
    QPointer<QWidget> m_pContent;
    Table* m_pTable = nullptr;
    HistoryFrame::RebuildGuard m_Guard;
};

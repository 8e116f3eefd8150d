#pragma once

#include "ui/screens/LeagueRef.h"
#include "ui/screens/ScreenBase.h"
#include "ui/screens/history/HistoryFrame.h"

#include <QList>
#include <QPointer>
#include <cstdint>

class CLeague;
class HistoryEntry;
class QPushButton;
class QTreeWidgetItem;
class Table;

// The league's past seasons (LEAGUES of the history tabs): the list of seasons
// with their champions, a season's standings, team statistics and leaders, and
// the season's drafts. Everything comes from what the league and its clubs
// archived at each season's end and from the players' stat lines and draft rows.
class HistoryLeagueScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 64;

    enum View : uint16_t
    {
        ViewIndex = 0,
        ViewSeason = 1,
        ViewDraft = 2,
    };

    using Ref = LeagueRef;

    // The page of the league it is opened for.
    HistoryLeagueScreen(QWidget* parent, LeagueRef league);
    // Restores the screen as it was left: league, view, chosen season and the
    // rows of the two drafts scrolled into view.
    HistoryLeagueScreen(const HistoryEntry& entry, QWidget* parent);
    ~HistoryLeagueScreen() override;

    void SaveHistoryEntry() override;

    int GetLeagueId() const { return m_iLeagueId; }
    QVariant ShownRef() const override { return QVariant::fromValue(LeagueRef{m_iLeagueId}); }
    uint16_t GetView() const { return m_usView; }
    uint16_t GetSeason() const { return m_usSeason; }
    QWidget* Content() const { return m_pContent; }
    Table* IndexTable() const { return m_pIndexTable; }
    Table* StatsTable() const { return m_pStatsTable; }
    // The standings tables of the season, in the order they were built.
    QList<Table*> StandingsTables() const { return m_StandingsTables; }
    // The leader boxes of the season, in their order.
    QList<Table*> LeaderTables() const { return m_LeaderTables; }
    Table* DraftTable(int i) const { return i == 0 ? m_pDraftOneTable : m_pDraftTwoTable; }
    QPushButton* PageButton(int i) const { return m_PageButtons.value(i); }

signals:
    void openLeagueInfoScreen(bool hist);
    void openHistoryPlayerScreen(bool hist);
    void openHistoryTeamScreen(bool hist);
    void openHistoryLeagueScreen(bool hist);
    void openHistoryLeaderboardsScreen(bool hist);
    void openHistoryAwardsScreen(bool hist);
    void openHistoryStaffScreen(bool hist);
    void openLabelLink(QString link);
    void BackSlotClicked();
    void NextSlotClicked();

public slots:
    void updateScreen() override;
    void OpenYearSlot(QTreeWidgetItem* item, int button);
    void setIndex();
    void setSeason();
    void setDraft();

private:
    void BuildForm();
    void Rebuild();
    void BuildIndex();
    void BuildSeason();
    void BuildDraft();
    // The year the chosen season's draft was held in.
    int DraftYear() const;
    // One draft's table at x; false when there is no such draft.
    Table* BuildDraftTable(int draftId, int x, int width, int year, int scrollRow);

    int m_iLeagueId = 0;
    CLeague* m_pLeague = nullptr;
    uint16_t m_usView = ViewIndex;
    uint16_t m_usSeason = 0;
    int m_iDraftOneRow = 0;
    int m_iDraftTwoRow = 0;

    QList<QPushButton*> m_PageButtons; // INDEX, SEASON STATS, DRAFT
    QPointer<QWidget> m_pContent;
    Table* m_pIndexTable = nullptr;
    Table* m_pStatsTable = nullptr;
    Table* m_pDraftOneTable = nullptr;
    Table* m_pDraftTwoTable = nullptr;
    QList<Table*> m_StandingsTables;
    QList<Table*> m_LeaderTables;
    HistoryFrame::RebuildGuard m_Guard;
};

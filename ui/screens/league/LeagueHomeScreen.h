#pragma once

#include "ui/screens/ClubRef.h"
#include "ui/screens/PlayerRef.h"
#include "ui/screens/league/LeagueScreenFrame.h"

#include <QList>
#include <QRect>

class CLeague;
class CMessage;
class HistoryEntry;
class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;
class QTreeWidgetItem;
class Table;

// The front page of the shown league: its news on the left above an
// information panel (standings, events, transactions, injuries), and on the
// right the leaders: top skaters and goalies, the teams that score most and
// the teams that allow least.
//
// Sources: LeagueHomeScreen (layout and history), LeagueHomeScreen_Leaders
// (the refresh and its fourteen boards), LeagueHomeScreen_Tables (the news and
// the information panel with their clicks).
class LeagueHomeScreen : public LeagueTabScreen
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 41;
    // What the information panel shows.
    enum InfoTable : uint16_t
    {
        InfoStandings = 0,
        InfoEvents = 1,
        InfoTransactions = 2,
        InfoInjuries = 3,
        InfoMilestones = 4,
    };
    // The news filter that admits every message.
    static constexpr int kAllNews = 2010;
    // Hidden cells of the rows: the team of a standings row, the player and
    // the retired player of a transaction row, the message of a news row.
    static constexpr int kTeamIdColumn = 9;
    static constexpr int kPlayerIdColumn = 3;
    static constexpr int kRetiredIdColumn = 4;
    static constexpr int kMessageColumn = 23;

    using Ref = LeagueRef;

    // The page of the league it is opened for.
    LeagueHomeScreen(QWidget* parent, LeagueRef league);
    LeagueHomeScreen(const HistoryEntry& entry, QWidget* parent);
    ~LeagueHomeScreen() override;

    void SaveHistoryEntry() override;

    uint16_t GetLeague() const { return m_iLeague; }
    QVariant ShownRef() const override { return QVariant::fromValue(LeagueRef{m_iLeague}); }
    uint16_t GetInfoTableKind() const { return m_iInfoTableKind; }
    int GetTableContent() const { return m_iTableContent; }
    int GetSelectedMessage() const { return m_iSelectedMessage; }
    Table* NewsList() const { return m_pNewsList; }
    Table* TeamList() const { return m_pTeamList; }
    Table* PlayerList() const { return m_pPlayerList; }
    QComboBox* ContentChoice() const { return m_pContentChoice; }
    QLabel* NewsText() const { return m_pNewsText; }
    QPushButton* SubTab(int kind) const { return kind >= 0 && kind < 4 ? m_apSubTabs[kind] : nullptr; }

signals:
    void openRosterScreen(bool hist, int roster, ClubRef club = {});
    void openPlayerInfoScreen(PlayerRef player);
    void openTeamHomeScreen(bool hist, ClubRef club = {});

public slots:
    void updateScreen() override;
    void ShowInfoTable();
    void ShowNewsTable();
    void changeNewsItem(QTreeWidgetItem* item, int column);
    void TableContentSlot(int number);
    void openStandingsSlot();
    void openEventsSlot();
    void openTransactionsSlot();
    void openInjuriesSlot();
    void openMilestonesSlot();
    void OpenTeamSlot(QTreeWidgetItem* item, int column);
    void OpenPlayerTableSlot(QTreeWidgetItem* item, int column);
    void OpenPlayerSlot(int player);
    void OpenTeamSlot(int team);

private:
    void BuildLayout();
    void BuildLeaderPanel(const QRect& rect, const QString& title, int board, int boards, bool teams);
    // Switches the panel to a list and marks its sub-tab.
    void SelectInfoTable(uint16_t kind);
    void FillLeaderBoards();
    void ShowStandings();
    void ShowEvents();
    void ShowTransactions();
    void ShowInjuries();
    void ShowMilestones();
    // Hides and empties both lists and hides the division choice.
    void ResetInfoLists();

    uint16_t m_iLeague;
    uint16_t m_iInfoTableKind = InfoStandings;
    int m_iTableContent = 0;
    QList<CMessage*> m_lNews;
    int m_iSelectedMessage = -1;
    int m_iNewsFilter = kAllNews;

    QLabel* m_pNewsText = nullptr;
    QScrollArea* m_pNewsArea = nullptr;
    Table* m_pNewsList = nullptr;
    Table* m_pTeamList = nullptr;
    Table* m_pPlayerList = nullptr;
    QComboBox* m_pContentChoice = nullptr;
    QPushButton* m_apSubTabs[4] = {};
    QRect m_ListRect;
    CLeague* m_pLeague = nullptr;
};

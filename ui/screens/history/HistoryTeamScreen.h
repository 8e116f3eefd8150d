#pragma once

#include "ui/screens/LeagueClubRef.h"
#include "ui/screens/PlayerRef.h"
#include "ui/screens/ScreenBase.h"
#include "ui/screens/history/HistoryFrame.h"

#include <QList>
#include <QPointer>
#include <cstdint>

class CLeague;
class CPlayer;
class CTeam;
class HistoryEntry;
class PlayerTable;
class QLabel;
class QPushButton;
class QTreeWidgetItem;
class Table;

// The league's clubs season by season (TEAMS of the history tabs): the index
// of every club that finished a season in the league, one club's seasons, and
// a club's skaters and goalies of one season with their totals and the club's
// leaders. Everything comes from what the clubs archived at each season's end
// and from the players' stat lines.
class HistoryTeamScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 63;

    enum View : uint16_t
    {
        ViewLeagueIndex = 0,
        ViewTeamIndex = 1,
        ViewSkaters = 2,
        ViewGoalies = 3,
    };
    // The hidden column with each row's key, by view.
    static constexpr int kClubIdColumn = 7;
    static constexpr int kSeasonIdColumn = 9;
    static constexpr int kPlayerIdColumn = 26;

    using Ref = LeagueClubRef;

    // The league's index of its clubs, or with a club the club's seasons in
    // the league (the team menu's "Team History").
    HistoryTeamScreen(QWidget* parent, LeagueClubRef at);
    // Restores the league, the view, the club and the season.
    HistoryTeamScreen(const HistoryEntry& entry, QWidget* parent);
    ~HistoryTeamScreen() override;

    void SaveHistoryEntry() override;
    // The league and, on a club's pages, the club shown.
    QVariant ShownRef() const override;

    int GetLeagueId() const { return m_iLeagueId; }
    int GetClubId() const { return m_iClubId; }
    uint16_t GetView() const { return m_usView; }
    uint16_t GetSeason() const { return m_usSeason; }
    int GetIdColumn() const { return m_iIdColumn; }
    QWidget* Content() const { return m_pContent; }
    Table* IndexTable() const { return m_pIndexTable; }
    Table* SeasonsTable() const { return m_pSeasonsTable; }
    PlayerTable* PlayerList() const { return m_pPlayerList; }
    // The labels of the totals row under the player list, by column.
    QList<QLabel*> TotalsLabels() const { return m_TotalsLabels; }
    Table* LeadersTable() const { return m_pLeadersTable; }
    QPushButton* PageButton(int i) const { return m_PageButtons.value(i); }

signals:
    void openTeamInfoScreen(bool hist);
    void openHistoryPlayerScreen(bool hist);
    void openHistoryTeamScreen(bool hist);
    void openHistoryLeagueScreen(bool hist);
    void openPlayerInfoScreen(PlayerRef player);
    void openHistoryLeaderboardsScreen(bool hist);
    void openHistoryAwardsScreen(bool hist);
    void openHistoryStaffScreen(bool hist);
    void openLabelLink(QString link);
    void BackSlotClicked();
    void NextSlotClicked();

public slots:
    void updateScreen() override;
    void OpenTeamSlot(QTreeWidgetItem* item, int button);
    void OpenYearSlot(QTreeWidgetItem* item, int button);
    void OpenPlayerSlot(QTreeWidgetItem* item, int button);
    void openLabelLinkSlot(QString text);
    void setIndex();
    void setTeamIndex();
    void setSkaterIndex();
    void setGoalieIndex();

private:
    void BuildForm();
    void Rebuild();
    void BuildLeagueIndex();
    void BuildTeamIndex();
    void BuildPlayers(bool goalies);
    // The totals row under the player list, at y; returns its height.
    int BuildTotals(QWidget* canvas, int y, bool goalies);
    // The club's leaders of the season; returns the table's bottom.
    int BuildLeaders(QWidget* canvas, int y, bool goalies);
    // Puts the player's club-season line alone in his totals; false when he
    // has none.
    bool TakeSeasonLine(CPlayer* player, bool goalies) const;

    int m_iLeagueId = 0;
    // The club whose seasons the club views show; -1 before one is chosen.
    int m_iClubId = -1;
    CLeague* m_pLeague = nullptr;
    CTeam* m_pClub = nullptr;
    uint16_t m_usView = ViewLeagueIndex;
    uint16_t m_usSeason = 0;
    int m_iIdColumn = kClubIdColumn;

    QList<QPushButton*> m_PageButtons; // LEAGUE INDEX, TEAM INDEX, SKATER INDEX, GOALIE INDEX
    QPointer<QWidget> m_pContent;
    Table* m_pIndexTable = nullptr;
    Table* m_pSeasonsTable = nullptr;
    PlayerTable* m_pPlayerList = nullptr;
    QList<QLabel*> m_TotalsLabels;
    Table* m_pLeadersTable = nullptr;
    HistoryFrame::RebuildGuard m_Guard;
};

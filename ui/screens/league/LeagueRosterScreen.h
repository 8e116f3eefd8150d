#pragma once

#include "ui/screens/PlayerListRows.h"
#include "ui/screens/TradeOfferRef.h"
#include "ui/screens/league/LeagueScreenFrame.h"

#include <cstdint>

class CPersonnel;
class CPlayer;
class CTeam;
class HistoryEntry;
class PlayerTabBar;
class PlayerTable;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidgetItem;

// TRANSACTIONS: the league's market lists, one at a time: the free agents of
// every league, the league's trading block, its waiver wire, the injured
// reserve lists of its clubs and its pending restricted free agents. The list
// pages in blocks of 100 under a tab row, shows any of the player list's
// column sets and follows the shared player filter. A right click offers the
// active manager what he can do about the player: the shortlist, a trade,
// transfer or contract offer, a waiver claim, or taking his own player off
// the trading block.
//
// Sources: LeagueRosterScreen (page, lists, history), LeagueRosterScreen_Menu
// (the player menu and its actions).
class LeagueRosterScreen : public LeagueTabScreen, public PlayerListRows
{
    Q_OBJECT
protected:
    void OpenProfile(PlayerRef player) override { emit openPlayerInfoScreen(player); }

public:
    static constexpr int kScreenType = 38;
    enum ListKind
    {
        ListFreeAgents = -5,
        ListTradeBlock = -8,
        ListWaivers = -4,
        ListInjuryReserve = -3,
        ListRestrictedFreeAgents = -12,
    };
    static constexpr int kPageSize = 100;

    using Ref = LeagueRef;

    // The list of the league it is opened for.
    LeagueRosterScreen(QWidget* parent, LeagueRef league, int roster);
    LeagueRosterScreen(const HistoryEntry& entry, QWidget* parent);
    ~LeagueRosterScreen() override;

    void SaveHistoryEntry() override;

    // The player menu for the selected player, filled and not shown; empty
    // when the active manager has no club.
    QMenu* BuildContextMenu();

    int GetLeague() const { return m_iLeague; }
    QVariant ShownRef() const override { return QVariant::fromValue(LeagueRef{m_iLeague}); }
    int GetListCode() const { return m_iListCode; }
    int GetContent() const { return m_iContent; }
    int GetSplit() const { return m_iSplit; }
    int GetPage() const { return m_iPage; }
    int GetSelectedRow() const { return m_iSelectedRow; }
    int GetIdColumn() const { return m_iIdColumn; }
    PlayerTable* List() const { return m_pTable; }
    PlayerTabBar* Pages() const { return m_pTabBar; }
    QComboBox* ContentBox() const { return m_pContentBox; }
    QComboBox* SplitBox() const { return m_pSplitBox; }
    QLabel* NumberLabel() const { return m_pNumberLabel; }
    QPushButton* SubTab(int listKind) const;

signals:
    void openPlayerInfoScreen(PlayerRef player);
    void openTradeOfferScreen(TradeOfferRef offer);
    void openContractOfferScreen(int playerId);
    void openRosterLimitDialog(int answer, int team, int player);
    void openFilterDialog();
    void openLeagueInfoScreen(bool hist);
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);

public slots:
    void updateScreen() override;
    void setFreeAgents();
    void setTradeList();
    void setWaiver();
    void setInjuryReserve();
    void setOfferSheetsEligibleList();
    // The league menu asks for a list while the page is shown: its sub-tab
    // comes up, as if clicked. A kind that is no list of the page is ignored.
    void ShowList(int listKind);
    void changeTab(int value);
    void TableContentSlot(int number);
    void TableSplitSlot(int number);
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);
    void openContextMenu();
    void addToShortListSlot();
    void removeFromShortListSlot();
    void openTradeOfferSlot();
    void openTransferSlot();
    void OpenWaiverPickSlot();
    void openOfferContractSlot();
    void removeFromTradeBlockSlot();
    void openLeagueInfoSlot();
    void openLeagueScheduleSlot();
    void openLeagueStandingsSlot();

private:
    void BuildLayout();
    void ChooseList(int listKind);
    // Fills the browse list with the players of the shown list kind.
    void BuildList();
    void SendAttention(const QString& text);

    int m_iLeague;
    int m_iListCode;
    uint16_t m_iContent = 0;
    uint16_t m_iSplit = 1;
    uint16_t m_iPage = 0;
    bool m_bKeepSort = false;
    int m_iSelectedRow = 0;
    uint16_t m_iIdColumn = 17;

    PlayerTable* m_pTable = nullptr;
    PlayerTabBar* m_pTabBar = nullptr;
    QComboBox* m_pContentBox = nullptr;
    QComboBox* m_pSplitBox = nullptr;
    QLabel* m_pNumberLabel = nullptr;
    QMenu* m_pContextMenu = nullptr;
    QPushButton* m_apSubTabs[5] = {};
};

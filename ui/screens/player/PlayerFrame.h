#pragma once

#include "ui/screens/ClubRef.h"
#include "ui/screens/PlayerRef.h"
#include "ui/screens/ScreenBase.h"
#include "ui/screens/TradeOfferRef.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class CCity;
class CContract;
class CLeague;
class CNation;
class CPersonnel;
class CPlayer;
class CRules;
class CTeam;
class HistoryEntry;
class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidgetItem;

// The frame every player page but the editor stands in: the tab row over the
// pages of one player, the browse buttons through the last player list, the
// PERSONAL DETAILS, CONTRACT and STATUS panels down the left side, and the
// ACTION and SET POSITION TO... menus of the bottom bar with the moves and
// offers behind them. A page derives from it, builds the frame first in its
// layout build (BuildFrame), runs PrepareFrame at the start of its update and
// BuildMenus at its end; between them it fills its own content, to the right
// of the panels (ContentLeft) and below the sub bar (y 54).
class PlayerFrame : public ScreenBase
{
    Q_OBJECT
    Q_PROPERTY(bool retired READ get_retired)
public:
    // Each player page opens for its player.
    using Ref = PlayerRef;

    // The tabs of the tab row, left to right.
    enum Tab
    {
        TabProfile,
        TabRatings,
        TabScouting,
        TabContract,
        TabSeasonStats,
        TabCareerStats,
        TabHistory,
        TabCount
    };
    // The bottom bar's menus open this far above their buttons.
    static constexpr int kActionMenuStart = -30;
    static constexpr int kActionEntryHeight = 24;
    static constexpr int kPositionMenuOffset = -124;

    // The codes of the action menu's entries; every one is negative, so the
    // entries of its two submenus (scouts, roles: 0 and above) never pass for one.
    enum ActionCode
    {
        ActionOfferContract = -1,
        ActionTradeOffer = -2,
        ActionTransferOffer = -3,
        ActionAddToShortlist = -4,
        ActionRemoveFromShortlist = -5,
        ActionToAffiliateOne = -6,
        ActionToAffiliateTwo = -7,
        ActionToReserve = -8,
        ActionToClub = -9,
        ActionToActiveRoster = -10,
        ActionAssign = -11,
    };

    // The page of the player (with the list it steps through); ownTab is the
    // page's own tab.
    PlayerFrame(QWidget* parent, int screenType, Tab ownTab, const PlayerRef& player);
    // Records the page in the history unless a tab of the frame left it.
    ~PlayerFrame() override;

    // [player index, retired flag] under the page's screen type.
    void SaveHistoryEntry() override;

    int GetPlayerId() const { return m_iPlayerId; }
    int ShownRecord() const override { return m_iPlayerId; }
    // The player shown, with the list the page steps through.
    PlayerRef Shown() const { return {m_iPlayerId, m_bRetired, m_BrowseRows}; }
    QVariant ShownRef() const override { return QVariant::fromValue(Shown()); }
    // The player shown; null when the index finds none.
    CPlayer* GetPlayer() const { return m_pPlayer; }

    // The menus as the last update built them.
    QMenu* GetActionMenu() const { return m_pActionMenu; }
    QMenu* GetPositionMenu() const { return m_pPositionMenu; }
    int GetActionMenuOffset() const { return m_iActionMenuOffset; }

    // The column width of the panels for a screen width: W / 3.4 - 4.
    static int ColumnWidth(int screenWidth);

    // The player index and the retired flag of a player page's history entry;
    // a value of another kind gives no player (-1) and an active one.
    static int RestoredPlayerId(const HistoryEntry& entry);
    static bool RestoredRetired(const HistoryEntry& entry);

signals:
    void openPlayerInfoScreen(PlayerRef player);
    void openPlayerRatingsScreen(PlayerRef player);
    void openPlayerScoutingScreen(PlayerRef player);
    void openPlayerContractScreen(PlayerRef player);
    void openPlayerSeasonstatsScreen(PlayerRef player);
    void openPlayerCareerstatsScreen(PlayerRef player);
    void openPlayerHistoryScreen(PlayerRef player);
    void openPlayerEditScreen(PlayerRef player);
    void openContractOfferScreen(int playerId);
    void openTradeOfferScreen(TradeOfferRef offer);
    void openRosterLimitDialog(int answer, int team, int player);
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);
    void openRosterScreen(bool hist = false, int roster = -1, ClubRef club = {});
    void openLabelLink(QString link);
    void UpdateUpperAreaInfo(int nation, int league, int team, int player, int personal);
    void BackSlotClicked();
    void NextSlotClicked();

public slots:
    // --- Tabs: the same player on another page; nothing is recorded ---
    void openPlayerInfoSlot();
    void openPlayerRatingsSlot();
    void openPlayerScoutingSlot();
    void openPlayerContractSlot();
    void openPlayerSeasonstatsSlot();
    void openPlayerCareerstatsSlot();
    void openPlayerHistorySlot();
    void openPlayerEditSlot();

    // --- Browsing through the list the page was opened from ---
    void load_prev_player();
    void load_next_player();
    // Another player (or the same one with another retired flag) on this page,
    // as browsing through the list asks.
    void ShowPlayer(int playerId, bool retired);
    void ShowPlayer(const PlayerRef& player);

    // The roster of the club of a table row, from a click on its first cell.
    void OpenTeamSlot(QTreeWidgetItem* item, int column);
    bool get_retired() const { return m_bRetired; }

    // --- The bottom bar's menus ---
    void openActionMenu();
    void openSetPositionMenu();
    void setAction(QAction* action);
    void setScout(QAction* action);
    void setRole(QAction* action);
    void setPosition(QAction* action);

    // --- Moves and offers behind the action codes ---
    void moveToActiveRoster();
    void moveToTeam(unsigned short target);
    void LentPlayer();
    void addToShortListSlot();
    void removeFromShortListSlot();
    void openTransferSlot();
    void openTradeOfferSlot();

protected:
    // The records the update resolves before it fills anything.
    struct Records
    {
        CPlayer* player = nullptr;
        CContract* contract = nullptr; // tryout first, else current; none when retired
        CPersonnel* manager = nullptr;
        CTeam* managersClub = nullptr;
        CTeam* club = nullptr; // plays for, else holds his contract
        CLeague* league = nullptr;
        CRules* contractRules = nullptr;
        CRules* managersRules = nullptr;
        CNation* nation = nullptr;
        CNation* secondNation = nullptr;
        CCity* birthCity = nullptr;
    };

    // The frame's widgets: tab row, sub bar, browse buttons, bottom bar with
    // the menus, the three panels. The first step of a page's layout build.
    void BuildFrame();
    // Resolves the records, moves the browse list to the player, sets the
    // browse buttons, the tabs, the team colours and fills the panels.
    void PrepareFrame();
    // The ACTION and SET POSITION TO... menus for the shown player and the
    // active manager: the last step of every update.
    void BuildMenus();

    // Left edge of the page's own content.
    int ContentLeft() const;
    // Names of players, clubs and places are shown as they are, never read as markup.
    static void SetPlain(QLabel* label, const QString& text);

    // The page's entry in the history: the values given, then the player with
    // his list.
    void PushPageEntry(QList<QVariant> values) const;

    int m_iPlayerId;
    bool m_bRetired;
    // The rows of the list the page steps through, in the order shown.
    QList<BrowseRow> m_BrowseRows;
    bool m_bSaveHistory = true;
    // The hidden cell of a table row that holds the row's club (OpenTeamSlot).
    int m_iTeamColumn = 13;
    Records m_Records;
    CPlayer* m_pPlayer = nullptr;

private:
    void BuildTabRow();
    void BuildPanels();
    void ResolveRecords();
    void UpdateBrowseButtons();
    void UpdateTabs();
    void UpdateTeamColours();
    void FillPersonalDetails();
    void FillContractPanel();
    void FillStatusPanel();
    void ClearPanels();
    void BuildScoutMenu();
    void BuildContractEntries();
    void BuildRosterEntries();
    void BuildPositionMenu();
    QAction* AddAction(const QString& text, int code, bool counted = true);
    void LeaveByTab();
    void Browse(int step);
    void SendMessage(const QString& text);
    void OfferContract();
    // A value row of a panel: caption at x 2, value at x 132 until
    // FitCaptionColumn places the values where the captions end.
    QLabel* AddValueRow(int y, const char* caption, const char* name, bool link = false);
    QLabel* AddCaption(int y, const char* name, const QString& text);
    // A panel's captions take the room the widest of them needs in the
    // player's language (never more than `widest` pixels) and the values
    // beside them the rest of the column; `alsoShown` are the other texts the
    // captions made empty take later.
    void FitCaptionColumn(const QList<QLabel*>& captions, const QList<QLabel*>& values,
                          const QStringList& alsoShown, int widest);

    Tab m_eOwnTab;
    QPushButton* m_apTabs[TabCount] = {};
    QPushButton* m_pEditTab = nullptr;
    QPushButton* m_pBrowseBack = nullptr;
    QPushButton* m_pBrowseForward = nullptr;
    QLabel* m_pSubBar = nullptr;
    QLabel* m_pBottomBar = nullptr;
    QPushButton* m_pActionButton = nullptr;
    QPushButton* m_pPositionButton = nullptr;
    QMenu* m_pActionMenu = nullptr;
    QMenu* m_pPositionMenu = nullptr;
    int m_iActionMenuOffset = kActionMenuStart;

    // The panels' captions and the widgets of the value column, as made.
    QList<QLabel*> m_lCaptions;
    QList<QLabel*> m_lValues;
    // PERSONAL DETAILS
    QLabel* m_pNickname = nullptr;
    QLabel* m_pAge = nullptr;
    QLabel* m_pBirthDate = nullptr;
    QLabel* m_pCity = nullptr;
    QLabel* m_pNation = nullptr;
    QLabel* m_pNationInfo = nullptr;
    QLabel* m_pNationTwo = nullptr;
    QLabel* m_pNationTwoInfo = nullptr;
    QLabel* m_pHeight = nullptr;
    QLabel* m_pWeight = nullptr;
    QLabel* m_pShootsHead = nullptr;
    QLabel* m_pShoots = nullptr;
    QLabel* m_pCurrentTeam = nullptr;
    QLabel* m_pPosition = nullptr;
    QLabel* m_pContentment = nullptr;
    QLabel* m_pContentmentInfo = nullptr;
    QLabel* m_pRole = nullptr;
    // CONTRACT
    QLabel* m_pTeam = nullptr;
    QLabel* m_pSalary = nullptr;
    QLabel* m_pSignedThrough = nullptr;
    QLabel* m_pWaiver = nullptr;
    QLabel* m_pFaType = nullptr;
    QLabel* m_pPromisedRole = nullptr;
    QLabel* m_pMinorOptionHead = nullptr;
    QLabel* m_pMinorOption = nullptr;
    // STATUS: the healthy row, then the four rows of an injury
    QLabel* m_pHealth = nullptr;
    QLabel* m_pFitnessHead = nullptr;
    QLabel* m_pFitness = nullptr;
    QLabel* m_apInjuryHeads[4] = {};
    QLabel* m_apInjuryValues[4] = {};
};

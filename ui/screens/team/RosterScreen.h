#pragma once

#include "ui/screens/ClubRef.h"
#include "ui/screens/PlayerListRows.h"
#include "ui/screens/ScreenBase.h"
#include "ui/screens/TradeOfferRef.h"

#include <cstdint>

class CLeague;
class CPersonnel;
class CPlayer;
class CRules;
class CTeam;
class ContextMenu;
namespace PlayerChoices
{
enum class Kind;
}
class HistoryEntry;
class PlayerTable;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidgetItem;

// ROSTER: one club's players, one list at a time (active roster, contracts,
// rights, injury list, waiver wire, trading block, short list, the minor
// affiliates' rosters), in any of the player list's column sets, with the
// club's roster figures and payroll in the bottom bar. A right click opens
// the roster moves (RosterScreen_Moves.cpp).
class RosterScreen : public ScreenBase, public PlayerListRows
{
    Q_OBJECT
protected:
    void OpenProfile(PlayerRef player) override { emit openPlayerInfoScreen(player); }

public:
    static constexpr int kScreenType = 1;

    // The lists the page shows; 0 and above is a minor affiliate's index.
    enum ListCode
    {
        ListActiveRoster = -1,
        ListContracts = -2,
        ListInjured = -3,
        ListWaivers = -4,
        ListFreeAgents = -5,
        ListDesignated = -6,
        ListTradingBlock = -8,
        ListReserve = -9,
        ListRights = -11,
        ListOfferSheets = -12,
        ListShortList = -15,
    };
    // The sub-tabs, left to right.
    enum SubTab
    {
        TabActiveRoster,
        TabContractMax,
        TabProtectedList,
        TabInjuryList,
        TabWaiver,
        TabFreeAgents,
        TabTradeBlock,
        TabShortList,
        TabFirstMinor,
        TabSecondMinor,
        SubTabCount
    };

    using Ref = ClubRef;

    // The list of the club it is opened for.
    RosterScreen(QWidget* parent, ClubRef club, int listCode = ListActiveRoster);
    // The list of the club the history entry names.
    RosterScreen(const HistoryEntry& entry, QWidget* parent);
    ~RosterScreen() override;
    QVariant ShownRef() const override { return QVariant::fromValue(ClubRef{m_iTeamId}); }

    void SaveHistoryEntry() override;

    int ListCode() const { return m_iListCode; }
    int Content() const { return m_usContent; }
    int MoveTarget() const { return m_iMoveTarget; }
    int TeamId() const { return m_iTeamId; }
    PlayerTable* List() const { return m_pTable; }
    QPushButton* Tab(SubTab tab) const { return m_apTabs[tab]; }
    QPushButton* SetupButton() const { return m_pSetupButton; }
    QComboBox* ContentBox() const { return m_pContentBox; }
    QComboBox* SplitBox() const { return m_pSplitBox; }
    QLabel* NumberLabel() const { return m_pNumberLabel; }
    // The bottom bar's roster figures for the list shown.
    QString HeaderLine() const;
    QString HeaderTip() const;
    // The game lets a manager in commissioner mode act for any club he looks at.
    static bool CommissionerAllowed();
    // Fills the context menu for the selected player without showing it; null
    // when no menu opens (no acting club and no commissioner).
    ContextMenu* BuildContextMenu();

signals:
    void openPlayerInfoScreen(PlayerRef player);
    void openRosterLimitDialog(int answer, int team, int player);
    void openTeamInfoScreen();
    void openTradeOfferScreen(TradeOfferRef offer);
    void openDoneDialog(int reason);
    void openQuestionDialog(int question);
    void openOfferContractDialog();
    void openContractOfferScreen(int playerId);
    void openHelpDialog(int id);
    void UpdateUpperAreaInfo(int nation, int league, int team, int player, int personal);
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);
    void openLineupScreen(bool hist);
    void openTacticScreen(bool hist);
    void openTrainingScreen(bool hist);
    void openScoutingScreen(bool hist);
    void openFinanceScreen(bool hist);
    void openTeamStaffScreen(bool hist);
    void openTeamNewsScreen(bool hist);
    void openFilterDialog();
    void BackSlotClicked();
    void NextSlotClicked();

public slots:
    void updateScreen() override;
    void openLineupSlot();
    void openTacticSlot();
    void openTrainingSlot();
    void openScoutingSlot();
    void openFinanceSlot();
    void openStaffSlot();
    void openNewsSlot();
    void openOfferContractSlot();
    void offerContractSlot();
    void setActiveRoster();
    void setContractMax();
    void setPlayerProtectedList();
    void setInjuryReserve();
    void setWaiver();
    void setOfferSheetsEligibleList();
    void setFreeAgents();
    void setDfa();
    void setTradeList();
    void setMinorAffiliation();
    void setMinorAffiliationTwo();
    void setShortList();
    // The screen manager's request for a list while the page is shown.
    void setActiveView(int listCode);
    void TableContentSlot(int number);
    void TableSplitSlot(int number);
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);

    // --- The roster moves (RosterScreen_Moves.cpp) ---
    void ChangePos(QAction* action);
    void ChangeNumber(QAction* action);
    void AssignRole(QAction* action);
    void AssignPrimaryTraining(QAction* action);
    void MoveToInjuryReserveList();
    void MoveToActiveRoster();
    void MoveToTeam();
    void EmergencyCallUp();
    void MoveToMinorOne() { MoveToMinor(1); }
    void MoveToMinorTwo() { MoveToMinor(2); }
    void MoveToMinorThree() { MoveToMinor(3); }
    void MoveToMinorFour() { MoveToMinor(4); }
    void MoveToMinorFive() { MoveToMinor(5); }
    void MoveToMinorSix() { MoveToMinor(6); }
    void MoveToMinorSeven() { MoveToMinor(7); }
    void MoveToMinorEight() { MoveToMinor(8); }
    void LentPlayer();
    void MoveToMinorOneFromDfa() { MoveToMinorFromDfa(1); }
    void MoveToMinorTwoFromDfa() { MoveToMinorFromDfa(2); }
    void MoveToMinorThreeFromDfa() { MoveToMinorFromDfa(3); }
    void MoveToMinorFourFromDfa() { MoveToMinorFromDfa(4); }
    void MoveToMinorFiveFromDfa() { MoveToMinorFromDfa(5); }
    void MoveToMinorSixFromDfa() { MoveToMinorFromDfa(6); }
    void MoveToMinorSevenFromDfa() { MoveToMinorFromDfa(7); }
    void MoveToMinorEightFromDfa() { MoveToMinorFromDfa(8); }
    void MoveToReserveList();
    void MoveToTeamFromDFA();
    void MoveToMinorsFromDFA();
    void MakeTradeEligible();
    void openContextMenu();
    void openTeamInfoSlot();
    void openTradeOfferSlot();
    void openTransferSlot();
    void ReleasePlayerSlot();
    void AppointCaptainSlot();
    void AppointAssistantOneSlot();
    void AppointAssistantTwoSlot();
    void PlaceOnTradeList();
    void RemoveFromTradeList();
    void DressPlayerSlot();
    void UndressPlayerSlot();
    void LapsePlayerRightsSlot();
    void SetupOrg();
    void addToShortListSlot();
    void removeFromShortListSlot();
    void AssignScout(QAction* action);

private:
    void BuildLayout();
    QPushButton* BuildTab(SubTab tab, const QString& text, const QRect& rect, void (RosterScreen::*slot)());
    // The minor tab's list follows its affiliate number to the club shown.
    void FollowMinorTab();
    void BuildList();
    void ShowMinorTabs();
    void SetTabStates();
    void SetList(int listCode);

    // --- The roster moves ---
    // What the menu and the moves look up afresh at each use.
    struct MoveContext
    {
        CPlayer* player = nullptr;
        CPersonnel* manager = nullptr;
        CTeam* screenTeam = nullptr;
        CTeam* actingTeam = nullptr;
        const CLeague* screenLeague = nullptr;
        const CLeague* actingLeague = nullptr;
        const CRules* rules = nullptr;
        bool commissionerOption = false;
    };
    MoveContext Context() const;
    // The entries for the club's own lists (a general manager's).
    void AddOwnClubEntries(const MoveContext& c);
    void AddOwnMinorListEntries(const MoveContext& c);
    void AddActiveRosterEntries(const MoveContext& c);
    // What any manager of the club may do on the active roster.
    void AddCommonEntries(const MoveContext& c);
    // The entries for one of the manager's players, or a player he may sign
    // or trade for, on another club's list.
    void AddOtherClubEntries(const MoveContext& c);
    // The first of the offers that applies for a player of another club.
    void AddOfferChoice(const MoveContext& c);
    void AddExtensionEntry(const MoveContext& c, bool minorList, const QString& text);
    void AddTradeListEntries(const MoveContext& c, const char* removeText, const char* placeText);
    void AddScoutMenu(const MoveContext& c);
    void AddJerseyMenu(const MoveContext& c);
    QMenu* AddSubmenu(const QString& title, void (RosterScreen::*slot)(QAction*));
    QAction* AddEntry(const QString& text, void (RosterScreen::*slot)());
    // "To %1 (%2)": the club's name and its league's abbreviation.
    static QString ClubEntryText(const QString& text, const CTeam* team);
    // "To %1 (%2)" for the parent's n-th affiliates (n from 1 to count) that
    // exist and are neither the list shown nor skip.
    void AddMinorEntries(const CTeam* parent, int count, const CTeam* skip);
    void MoveToMinor(int n);
    void MoveToMinorFromDfa(int k);
    void Ask(int code, int team);
    // The selected player becomes the screen's club's captain or assistant.
    // One of the engine's choices on the selected player, for the screen's club.
    void Choose(PlayerChoices::Kind kind, int value = 0);
    static void Mark(CPlayer* player);
    void SendMessage(const QString& text);

    PlayerTable* m_pTable = nullptr;
    QPushButton* m_apTabs[SubTabCount] = {};
    QPushButton* m_pSetupButton = nullptr;
    QComboBox* m_pContentBox = nullptr;
    QComboBox* m_pSplitBox = nullptr;
    QLabel* m_pNumberLabel = nullptr;
    QLabel* m_pSubBar = nullptr;
    QLabel* m_pBottomBar = nullptr;
    ContextMenu* m_pContextMenu = nullptr;
    CTeam* m_pTeam = nullptr;
    int m_iTeamId = -1;
    int m_iMoveTarget = -1;
    int m_iListCode = ListActiveRoster;
    uint16_t m_usContent = 0;
    uint16_t m_usSplit = 1;
    uint16_t m_usIdColumn = 17;
    int m_iRow = 0;
    int m_iDressed = 0;
    uint16_t m_usReserved = 0;
    int m_iReserved = 0;
    // The tab drawn down; kept when a list has no tab of its own.
    SubTab m_eDownTab = TabActiveRoster;
    bool m_bTabDown = true;
};

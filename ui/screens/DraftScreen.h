#pragma once

#include "core/transactions/DraftRoomMoves.h"
#include "ui/screens/DraftRef.h"
#include "ui/screens/PlayerListRows.h"
#include "ui/screens/ScreenBase.h"
#include "ui/screens/ShellState.h"

#include <QString>
#include <cstdint>

class CDraft;
class CLeague;
class CPersonnel;
class CTeam;
class HistoryEntry;
class PlayerTabBar;
class PlayerTable;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTextEdit;
class QTreeWidgetItem;
class Table;

// The draft room of a league: the players who can still be drafted (or the
// manager's own ranking of them, his club's draft list) in pages of 100, the
// coming picks with the club that makes each, and on the draft's day the
// picks made so far. The bottom bar runs the draft pick by pick or to its end;
// the manager makes his own pick from the prospects' context menu.
//
// Sources: DraftScreen (page, lists, refresh, draft list), DraftScreen_Run
// (the run buttons, the manager's pick, the end of the draft, button states).
class DraftScreen : public ScreenBase, public PlayerListRows
{
    Q_OBJECT
protected:
    void OpenProfile(PlayerRef player) override { emit openPlayerInfoScreen(player); }

public:
    static constexpr int kScreenType = 30;

    // The buttons of the bottom bar, right to left.
    enum RunButton
    {
        ButtonFinish,
        ButtonCpuFinish,
        ButtonUntilHuman,
        ButtonForfeit,
        ButtonNextPick,
        ButtonUseList,
        ButtonClearList,
        ButtonProtect,
        RunButtonCount
    };

    using Ref = DraftRef;

    // The room of the draft it is opened for.
    DraftScreen(QWidget* parent, DraftRef draft);
    DraftScreen(const HistoryEntry& entry, QWidget* parent);
    ~DraftScreen() override;

    void SaveHistoryEntry() override;
    QVariant ShownRef() const override
    {
        return QVariant::fromValue(DraftRef{m_iDraftId, int(m_usLeagueId)});
    }

    // The column sets of the prospects list: the content code of a place in
    // the box (blind mode leaves the detailed ratings out), -1 for a
    // separator; the place of a content code (0 when it has none); the hidden
    // player-id column of a content code.
    static int ContentAt(int position, bool blind);
    static int PositionOf(int content, bool blind);
    static uint16_t IdColumnOf(int content);

    PlayerTable* Prospects() const { return m_pProspects; }
    Table* PicksList() const { return m_pPicks; }
    Table* OrderList() const { return m_pOrder; }
    QPushButton* Button(RunButton button) const { return m_apButtons[button]; }
    QComboBox* SetBox() const { return m_pSetBox; }
    QLabel* RoundLabel() const { return m_pRoundLabel; }
    QLabel* BudgetLabel() const { return m_pBudgetLabel; }
    QTextEdit* InfoText() const { return m_pInfoText; }
    uint16_t TableSet() const { return m_usTableSet; }
    bool IsDraftRunning() const { return m_bDraftRunning; }
    bool IsProtectionDone() const { return m_bProtectionDone; }
    // The club that makes the current pick; -1 when the draft does not run.
    int ClockClub() const;
    // Fills the context menu for the player of the row clicked last; it is not shown.
    QMenu* BuildContextMenu();

signals:
    void openStandingsScreen(bool hist);
    void openLeagueInfoScreen(bool hist);
    void openScheduleScreen(bool hist);
    void openProtectPlayersScreen(bool hist = false);
    void openRosterLimitDialog(int answer, int team, int player);
    void openPlayerInfoScreen(PlayerRef player);
    void BackSlotClicked();
    void NextSlotClicked();
    // The pick question about the player.
    void openQuestionDialog(int question, int playerId);
    void openMessageDialog(QString title, QString text, QString okButton, QString cancelButton,
                           QString helpButton);
    void openProgressDialog(int maximum);
    void closeProgressDialog();
    void updateProgressDialog(int step, QString text);
    void openFilterDialog();

public slots:
    void updateScreen() override;
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);
    void OpenPlayerSlotTwo(QTreeWidgetItem* item, int column);
    void openContextMenu();
    void DraftPlayerSlot();
    void openLeagueInfoSlot();
    void openLeagueStandingsSlot();
    void openLeagueScheduleSlot();
    void TableContentSlot(int number);
    void TableSetSlot(int number);
    void ContinueSlot();
    void UseDraftListSlot();
    void ClearDraftListSlot();
    void ContinueUntilHumanSlot();
    void CheckTradeOffers();
    void FinishDraftSlot();
    void KiFinishDraftSlot();
    void ForfeitPickSlot();
    void AddToDraftListSlot();
    void RemoveFromDraftListSlot();
    void ChangeDraftListPositionSlot(QAction* action);
    void TableSplitSlot(int number);
    void changeTab(int index);
    void FinalizePick();

private:
    void BuildPage();
    // Looks the league, the draft and the leagues sharing it up again.
    void LookUpRecords();
    void FillProspects(const CTeam* managerClub, int clockClub);
    void FillOrderList();
    void FillPicksList();
    // The manager and his club (none allowed).
    static CPersonnel* Manager();
    static CTeam* ManagerClub();
    // Several human managers and this one in commissioner mode.
    static bool IsCommissioner();
    // The club the manager's own pick goes to: the club on the clock in
    // commissioner mode, else his club.
    CTeam* PickingClub() const;
    // The draft as the room's moves run it.
    DraftRoomMoves::Room Room() const;

    // --- DraftScreen_Run.cpp ---
    // The protection prompt and the enabled state of the bottom bar.
    void SetButtonStates(const CTeam* managerClub, int clockClub);
    // Room on the manager's club's protected list in the re-protection of
    // the expansion draft.
    bool HasReprotectionRoom(const CTeam* club) const;
    // Before a pick of a run: the 1967 expansion stops it to let the manager
    // protect one more player.
    bool StopsForProtection() const;
    // CPU FINISH DRAFT (managerPasses false) and FINISH DRAFT.
    void RunToEnd(bool managerPasses);
    // Buttons and context menu stay shut while a run processes events.
    void SetRunning(bool running);

    // --- State kept in the history, in its order ---
    uint16_t m_usLeagueId = 0;
    uint16_t m_usTableSet = 22;
    int m_iDraftId = -1;
    int m_iReserved = 0;
    uint16_t m_usSplit = 1;
    uint16_t m_usPage = 0;
    bool m_bKeepSort = false;
    bool m_bProtectionDone = false;
    uint16_t m_usContent = 0;

    // --- Looked up at every refresh ---
    uint16_t m_usIdColumn = 18;
    CLeague* m_pLeague = nullptr;
    CDraft* m_pDraft = nullptr;
    CLeague* m_pLinkedLeagueOne = nullptr;
    CLeague* m_pLinkedLeagueTwo = nullptr;
    uint16_t m_usEventType = 2;
    uint16_t m_usLinkedEventTypeOne = 2;
    uint16_t m_usLinkedEventTypeTwo = 2;
    bool m_bDraftRunning = false;
    bool m_bRunning = false;

    PlayerTabBar* m_pTabBar = nullptr;
    PlayerTable* m_pProspects = nullptr;
    Table* m_pPicks = nullptr;
    Table* m_pOrder = nullptr;
    QTextEdit* m_pInfoText = nullptr;
    QComboBox* m_pContentBox = nullptr;
    QComboBox* m_pSetBox = nullptr;
    QComboBox* m_pSplitBox = nullptr;
    QLabel* m_pRoundLabel = nullptr;
    QLabel* m_pBudgetLabel = nullptr;
    QPushButton* m_apButtons[RunButtonCount] = {};
    QMenu* m_pContextMenu = nullptr;
};

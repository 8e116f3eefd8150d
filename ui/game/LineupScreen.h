#pragma once

#include "core/team/CTeam.h"
#include "core/transactions/LineupMoves.h"
#include "ui/screens/ClubRef.h"
#include "ui/screens/PlayerListRows.h"
#include "ui/screens/ScreenBase.h"
#include "ui/widgets/DragText.h"

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

class BackgroundLabel;
class CLeague;
class CRules;
class HistoryEntry;
class LineupLabel;
class PlayerTable;
class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QPushButton;
class QTreeWidgetItem;

// The club's lines between games: the dressed players on the left, the ten
// units on the right, filled by dragging players onto their slots. Every
// change goes into the club record at once; there is nothing to apply or undo.
// Only the manager's own club, a club his club runs as its farm and, in a game
// of several managers, any club in commissioner mode can be edited; any other
// club is shown read-only.
class LineupScreen : public ScreenBase, public PlayerListRows
{
    Q_OBJECT
protected:
    void OpenProfile(PlayerRef player) override { emit openPlayerInfoScreen(player); }

public:
    static constexpr int kScreenType = 5;
    static constexpr int kHistoryValues = 8;
    // The column sets of the dressed list.
    static constexpr uint16_t kInfoColumns = 30;
    static constexpr uint16_t kOffenceColumns = 32;
    static constexpr uint16_t kDefenceColumns = 34;
    static constexpr uint16_t kGoalieColumns = 36;
    // The column of the dressed list whose text is the player id.
    static constexpr uint16_t kIdColumn = 17;
    // The highlight of a fresh grid: no slot ever holds it.
    static constexpr int kNoHighlight = -2;
    // The slot style sheets; only the text colour tells a highlighted slot.
    static const QString kSlotStyle;
    static const QString kHighlightedSlotStyle;

    using Ref = ClubRef;

    // The lines of the club it is opened for.
    LineupScreen(QWidget* parent, ClubRef club);
    // The lines of the club the history entry names.
    LineupScreen(const HistoryEntry& entry, QWidget* parent);
    ~LineupScreen() override;

    void SaveHistoryEntry() override;
    QVariant ShownRef() const override { return QVariant::fromValue(ClubRef{m_iTeamId}); }

    // What a test and the skin reach.
    PlayerTable* DressedList() const { return m_pTable; }
    QMenu* ActionMenu() const { return m_pActionMenu; }
    // The menu of a dressed player's row, and the action menu's list of the
    // players who may be dressed (null when there are none).
    QMenu* ContextMenu() const { return m_pContextMenu; }
    QMenu* DressMenu() const { return m_pDressMenu; }
    QComboBox* ContentBox() const { return m_pContentBox; }
    const QList<LineupLabel*>& Slots(CTeam::LineUnit unit) const { return m_aSlots[unit]; }
    bool IsEditable() const { return m_bEditable; }
    int HighlightedPlayer() const { return m_iHighlightedPlayer; }
    uint16_t ColumnMode() const { return m_usColumnMode; }
    uint16_t StatsSplit() const { return m_usStatsSplit; }
    int SelectedRow() const { return m_iSelectedRow; }
    // The text an empty slot shows.
    static QString Placeholder(CTeam::LineUnit unit, int slot);
    // Whether the manager may change the club's lines.
    static bool CanEdit(const CTeam* club, const CPersonnel* manager);

signals:
    void openPlayerInfoScreen(PlayerRef player);
    void openHelpDialog(int id);
    void openRosterScreen(bool hist = false, int roster = -1);
    void openTacticScreen(bool hist = false);
    void openTrainingScreen(bool hist);
    void openScoutingScreen(bool hist);
    void openFinanceScreen(bool hist);
    void openTeamStaffScreen(bool hist);
    void openTeamNewsScreen(bool hist);
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);
    void UpdateUpperAreaInfo(int nation, int league, int team, int player, int personal);
    void openRosterLimitDialog(int answer, int team, int player);
    void openFilterDialog();
    void BackSlotClicked();
    void NextSlotClicked();
    void OpenPlayerPopup(int player, bool retired = false);
    void ClosePlayerPopup();
    void updateActionMenu(USHORT screenId, qint32 current_message = -1);

public slots:
    void updateScreen() override;
    void TableContentSlot(int number);
    void SetLineupLabel();
    void ShowLineupTable();
    void ShowPlayer();
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);

    // Drops on the slots of each unit.
    void UpdateOffenseLineLabel(USHORT label);
    void UpdateDefenseLineLabel(USHORT label);
    void UpdatePowerplayOneLabel(USHORT label);
    void UpdatePowerplayTwoLabel(USHORT label);
    void UpdatePenaltyKillingOneLabel(USHORT label);
    void UpdatePenaltyKillingTwoLabel(USHORT label);
    void UpdateEvenStrengthLabel(USHORT label);
    void UpdateExtraAttackerLabel(USHORT label);
    void UpdateGoalieLabel(USHORT label);
    void UpdateShootoutLabel(USHORT label);
    // Right-clicks: the slot is emptied.
    void ClearOffenseLineLabel(USHORT label);
    void ClearDefenseLineLabel(USHORT label);
    void ClearPowerplayOneLabel(USHORT label);
    void ClearPowerplayTwoLabel(USHORT label);
    void ClearPenaltyKillingOneLabel(USHORT label);
    void ClearPenaltyKillingTwoLabel(USHORT label);
    void ClearEvenStrengthLabel(USHORT label);
    void ClearExtraAttackerLabel(USHORT label);
    void ClearShootoutLabel(USHORT label);
    void ClearGoalieLabel(USHORT label);
    // The three line commands.
    void ClearLinesSlot();
    void AskAssistantSlot();
    void SetupOrgSlot();

    void HighlightPlayerSlot(int player);
    // Left clicks: the slot's player is highlighted wherever he plays.
    void HighlightPlayerDefenseLineLabel(USHORT label);
    void HighlightPlayerOffenseLineLabel(USHORT label);
    void HighlightPlayerPPOneLabel(USHORT label);
    void HighlightPlayerPPTwoLabel(USHORT label);
    void HighlightPlayerPKOneLabel(USHORT label);
    void HighlightPlayerPKTwoLabel(USHORT label);
    void HighlightPlayerEvenStrengthLabel(USHORT label);
    void HighlightPlayerExtraAttackerLabel(USHORT label);
    void HighlightPlayerGoalieLabel(USHORT label);
    void HighlightPlayerShootoutLabel(USHORT label);

    void openRosterSlot();
    void openTacticSlot();
    void openTrainingSlot();
    void openScoutingSlot();
    void openFinanceSlot();
    void openStaffSlot();
    void openNewsSlot();
    void setAction(QAction* action);
    void openActionMenu();
    void openContextMenu();
    void DressPlayerSlot();
    void ScratchPlayerSlot();
    void TableSplitSlot(int number);
    void OpenPlayerPopup(QTreeWidgetItem* item, int column);

private:
    void BuildLayout();
    void FillDressMenu();
    // Looks up the shown club and what belongs to it; false without a club.
    bool ReadClub();
    // The unit's slot of that number; null when the unit has none.
    LineupLabel* SlotOf(CTeam::LineUnit unit, USHORT label) const;
    void DropOnSlot(CTeam::LineUnit unit, USHORT label);
    void ClearSlot(CTeam::LineUnit unit, USHORT label);
    void HighlightSlot(CTeam::LineUnit unit, USHORT label);
    LineupMoves::Move MoveOf(LineupMoves::Kind kind, CTeam::LineUnit unit = CTeam::LinesForwards, int slot = 0,
                             int player = -1) const;
    // Checks and makes the move; a refusal, or what the move tells, comes up
    // in a message with the title and button given. True when it was made
    // (the page shows it anew).
    bool Make(const LineupMoves::Move& move, const QString& title, const QString& button);

    // The slots of each unit, in slot order, and the grid's other labels.
    std::array<QList<LineupLabel*>, CTeam::LineUnitCount> m_aSlots;
    QList<QLabel*> m_lRowHeaders;
    QList<QLabel*> m_lSeparators;

    PlayerTable* m_pTable = nullptr;
    QComboBox* m_pContentBox = nullptr;
    QComboBox* m_pSplitBox = nullptr;
    QPushButton* m_pActionButton = nullptr;
    QMenu* m_pActionMenu = nullptr;
    QMenu* m_pContextMenu = nullptr;
    QMenu* m_pDressMenu = nullptr;

    uint16_t m_usColumnMode = kInfoColumns;
    uint16_t m_usStatsSplit = 1;
    int m_iSelectedRow = 0;
    int m_iHighlightedPlayer = kNoHighlight;

    int m_iTeamId = -1;
    CTeam* m_pTeam = nullptr;
    CLeague* m_pLeague = nullptr;
    CRules* m_pRules = nullptr;
    bool m_bEditable = false;

    // The frames, by title, in the order they are made.
    QList<BackgroundLabel*> m_lFrames;
};

#pragma once

#include "core/team/CTeam.h"
#include "ui/screens/ScreenBase.h"
#include "ui/widgets/DragText.h"

#include <QList>
#include <QString>
#include <array>
#include <cstdint>

class BackgroundLabel;
class CGame;
class CLeague;
class CRules;
class CSim;
class LineupLabel;
class PlayerTable;
class QComboBox;
class QLabel;
class QPushButton;
class QTreeWidgetItem;

// The lines of the game being played, for the manager's side: the dressed
// players on the left, the units on the right. A player dragged onto a slot
// plays there from the engine's next line change on; the club's own lines are
// not touched. The manager cannot go back to the game while a line that has
// ice time has an open place.
class GameLineupScreen : public ScreenBase
{
    Q_OBJECT
public:
    // The pre-game lineup's type id: the history keeps both alike.
    static constexpr int kScreenType = 5;
    static constexpr uint16_t kInfoColumns = 30;
    static constexpr uint16_t kIdColumn = 17;
    static constexpr int kNoHighlight = -2;

    explicit GameLineupScreen(QWidget* parent);
    ~GameLineupScreen() override;

    void SaveHistoryEntry() override;

    // What a test and the skin reach.
    PlayerTable* DressedList() const { return m_pDressedTable; }
    QComboBox* ContentBox() const { return m_pContentCombo; }
    const QList<LineupLabel*>& Slots(CTeam::LineUnit unit) const { return m_aSlots[unit]; }
    const QList<QPushButton*>& Tabs() const { return m_Tabs; }
    const QList<BackgroundLabel*>& Panels() const { return m_lPanels; }
    bool IsEditable() const { return m_bEditable; }
    bool IsHomeSide() const { return m_bHomeSide; }
    int ShownTeamId() const { return m_iTeamId; }
    // The lists are of the club whose lines are set.
    ListScope ShownScope() const override { return {m_iTeamId, -1}; }
    int HighlightedPlayer() const { return m_iHighlightedPlayerId; }
    uint16_t TableContent() const { return m_iTableContent; }

signals:
    void openGameScreen();
    void openGameLineupScreen();
    void openGameTacticScreen();
    void openGameStatsScreen();
    void openGameReportScreen();
    void openMessageDialog(QString title, QString displayText, QString ok_button, QString cancel_button,
                           QString help_button);

public slots:
    void updateScreen() override;
    void TableContentSlot(int number);
    void ShowLineupTable();
    void ShowPlayer();
    // The tabs that leave for the game, its tactics or its statistics: not
    // while the lineup has an open place and the game is still on.
    void openGameScreenSlot();
    void openGameTacticSlot();
    void openGameStatsSlot();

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
    // Right-clicks: the slot is emptied.
    void ClearOffenseLineLabel(USHORT label);
    void ClearDefenseLineLabel(USHORT label);
    void ClearPowerplayOneLabel(USHORT label);
    void ClearPowerplayTwoLabel(USHORT label);
    void ClearPenaltyKillingOneLabel(USHORT label);
    void ClearPenaltyKillingTwoLabel(USHORT label);
    void ClearEvenStrengthLabel(USHORT label);
    void ClearExtraAttackerLabel(USHORT label);
    void ClearGoalieLabel(USHORT label);
    // Left clicks: the slot's player is highlighted wherever he plays.
    void HighlightPlayerOffenseLineLabel(USHORT label);
    void HighlightPlayerDefenseLineLabel(USHORT label);
    void HighlightPlayerPPOneLabel(USHORT label);
    void HighlightPlayerPPTwoLabel(USHORT label);
    void HighlightPlayerPKOneLabel(USHORT label);
    void HighlightPlayerPKTwoLabel(USHORT label);
    void HighlightPlayerEvenStrengthLabel(USHORT label);
    void HighlightPlayerExtraAttackerLabel(USHORT label);
    void HighlightPlayerGoalieLabel(USHORT label);

private:
    void BuildLayout();
    void SetLineupLabel();
    // The game in play, the manager's club in it and which side that is.
    void ReadGame();
    LineupLabel* SlotOf(CTeam::LineUnit unit, USHORT label) const;
    void DropOnSlot(CTeam::LineUnit unit, USHORT label);
    void ClearSlot(CTeam::LineUnit unit, USHORT label);
    void HighlightSlot(CTeam::LineUnit unit, USHORT label);
    // True when the lineup may be left now; otherwise the manager is told why.
    bool MayLeave();

    std::array<QList<LineupLabel*>, CTeam::LineUnitCount> m_aSlots;
    QList<QLabel*> m_vRowNumberLabels;
    QList<QLabel*> m_lGreyLines;
    QList<BackgroundLabel*> m_lPanels;
    QList<QPushButton*> m_Tabs;

    PlayerTable* m_pDressedTable = nullptr;
    QComboBox* m_pContentCombo = nullptr;

    int m_iTeamId = -1;
    CTeam* m_pTeam = nullptr;
    CLeague* m_pLeague = nullptr;
    CRules* m_pRules = nullptr;
    CGame* m_pGame = nullptr;
    bool m_bHomeSide = false;
    bool m_bEditable = false;
    int m_iHighlightedPlayerId = kNoHighlight;
    uint16_t m_iTableContent = kInfoColumns;
    int m_iFilter = 0;
    uint16_t m_iSplit = 1;
};

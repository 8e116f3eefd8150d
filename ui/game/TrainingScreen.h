#pragma once

#include "core/transactions/TrainingMoves.h"
#include "ui/screens/ClubRef.h"
#include "ui/screens/PlayerListRows.h"
#include "ui/screens/ScreenBase.h"

#include <cstdint>

class CPlayer;
class CTeam;
class CTrainingSchedule;
class HistoryEntry;
class PlayerFilter;
class PlayerTable;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QSlider;
class QTreeWidgetItem;
class Table;

// The club's training schedules: the club's players above, the schedules of
// the club's coach below, and beside them the editor of the selected
// schedule (its name, its eight training areas with the intensity they add
// up to, and the assistant coach who runs it). Changes are written into the
// schedule at once. The schedules are edited under the lineup's rule: the
// manager's club, its farm club, or any club in commissioner mode of a game
// of several managers.
class TrainingScreen : public ScreenBase, public PlayerListRows
{
    Q_OBJECT
protected:
    void OpenProfile(PlayerRef player) override { emit openPlayerInfoScreen(player); }

public:
    static constexpr int kScreenType = 27;
    static constexpr int kHistoryValues = 6;
    // The schedule list's column with the schedule's place in its list.
    static constexpr int kScheduleIndexColumn = 5;
    // Each training area runs from nothing to 10.
    static constexpr int kAreaMaximum = TrainingMoves::kAreaMaximum;

    using Ref = ClubRef;

    // The schedules of the club it is opened for.
    TrainingScreen(QWidget* parent, ClubRef club);
    // The schedules of the club the history entry names.
    TrainingScreen(const HistoryEntry& entry, QWidget* parent);
    ~TrainingScreen() override;

    void SaveHistoryEntry() override;
    QVariant ShownRef() const override { return QVariant::fromValue(ClubRef{m_iTeamId}); }

    // What tests and the skin reach.
    PlayerTable* Players() const { return m_pTable; }
    Table* Schedules() const { return m_pScheduleTable; }
    QMenu* CoachMenu() const { return m_pCoachMenu; }
    QComboBox* ContentBox() const { return m_pContentBox; }
    QLineEdit* NameEditor() const { return m_pScheduleName; }
    uint16_t ContentCode() const { return m_usContent; }
    int FilterCode() const { return m_iFilter; }
    uint16_t SplitCode() const { return m_usSplit; }
    int TeamId() const { return m_iTeamId; }
    bool IsEditable() const { return m_bEditable; }
    // The schedule the editor shows; null when none is selected.
    CTrainingSchedule* SelectedSchedule() const;
    // Fills the coach menu with the club's assistant coaches (nothing for a
    // club run by the computer or one the manager may not edit); the menu's
    // entries run AssignNewCoach.
    void FillCoachMenu();
    // Whether the player stands in the position filter of the code.
    static bool PassesPositionFilter(const CPlayer* player, int code);

signals:
    void openLineupScreen(bool hist);
    void openTacticScreen(bool hist);
    void openRosterScreen(bool hist, int roster = -1);
    void openTrainingScreen(bool hist);
    void openScoutingScreen(bool hist);
    void openFinanceScreen(bool hist);
    void openTeamStaffScreen(bool hist);
    void openTeamNewsScreen(bool hist);
    void openPlayerInfoScreen(PlayerRef player);
    void UpdateUpperAreaInfo(int nation, int league, int team, int player, int personal);
    void BackSlotClicked();
    void NextSlotClicked();

public slots:
    void updateScreen() override;
    void OpenScheduleSlot(QTreeWidgetItem* item, int column);
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);
    void AssignNewCoach(QAction* action);
    void SetScheduleName();
    void openContextMenu();
    void openContextMenuCoach();
    void UpdateIntensity();
    void TableContentSlot(int number);
    void SetPhysicalSlot();
    void SetOffenseSlot();
    void SetDefenseSlot();
    void SetShootingSlot();
    void SetTechniqueSlot();
    void SetTacticSlot();
    void SetGoaliePhysicalSlot();
    void SetGoalieTechniqueSlot();
    void openLineupSlot();
    void openTacticSlot();
    void openRosterSlot();
    void openScoutingSlot();
    void openFinanceSlot();
    void openStaffSlot();
    void openNewsSlot();
    void setCoachSlot();
    void SetActiveFilter(int iNumber);
    void TableSplitSlot(int number);

private:
    void BuildPage();
    void BuildEditor(const QRect& area);
    // Selects the first schedule of the club's coach, or none.
    void SelectFirstSchedule();
    // The staff index of the club's coach, whose schedules the page lists.
    int CoachIndex() const;
    // A move on the selected schedule.
    TrainingMoves::Move ScheduleMove(TrainingMoves::Kind kind) const;
    // Stores the named slider's value into one area of the selected schedule.
    void SetArea(const char* sliderName, int area);
    void FillPlayers();
    void FillSchedules();
    void FillEditor();
    bool Blind() const;

    int m_iTeamId = -1;
    CTeam* m_pTeam = nullptr;
    int m_iTableTop = 77;
    uint16_t m_usIdColumn = 17;
    QLineEdit* m_pScheduleName = nullptr;
    PlayerTable* m_pTable = nullptr;
    Table* m_pScheduleTable = nullptr;
    // The selected schedule, as the staff member whose list holds it and its
    // place there: a list may grow while the page is shown.
    int m_iScheduleStaff = -1;
    int m_iScheduleIndex = -1;
    QMenu* m_pScheduleMenu = nullptr;
    QMenu* m_pCoachMenu = nullptr;
    uint16_t m_usContent = 0;
    QComboBox* m_pContentBox = nullptr;
    PlayerFilter* m_pFilter = nullptr;
    int m_iFilter = 0;
    uint16_t m_usSplit = 1;
    QComboBox* m_pSplitBox = nullptr;
    QLabel* m_pInfoLine = nullptr;
    QLabel* m_pIntensity = nullptr;
    QLabel* m_pCoachLabel = nullptr;
    bool m_bEditable = false;
};

#pragma once

#include "ui/screens/PlayerListRows.h"
#include "ui/screens/finance/FinanceFrame.h"

#include <cstdint>

class HistoryEntry;
class CPlayer;
class PlayerTable;
class QComboBox;
class QLabel;
class QMenu;
class QTreeWidgetItem;

// POSSIBLE FREE AGENTS: the club's players whose contract ends with this
// contract year and who have no extension yet, in any of the player list's
// content sets, narrowed by the player filter. A right click offers the
// active manager a new contract (or the match of an offer sheet) and the
// shortlist.
class PossibleFreeAgentsScreen : public FinanceTabScreen, public PlayerListRows
{
    Q_OBJECT
protected:
    void OpenProfile(PlayerRef player) override { emit openPlayerInfoScreen(player); }

public:
    static constexpr int kScreenType = 45;

    // The page of the club it is opened for.
    PossibleFreeAgentsScreen(QWidget* parent, ClubRef club, int mode = -1);
    PossibleFreeAgentsScreen(const HistoryEntry& entry, QWidget* parent);
    ~PossibleFreeAgentsScreen() override;

    void SaveHistoryEntry() override;

    // The content code of a place in the content box (blind mode leaves the
    // detailed ratings out); -1 for a separator or a place past the end.
    static int ContentAt(int position, bool blind);
    // The place of a content code in the box; 0 when it has none.
    static int PositionOf(int content, bool blind);
    // The list's hidden column with the player's index, by content code.
    static uint16_t IdColumnOf(int content);

    PlayerTable* List() const { return m_pTable; }
    QComboBox* ContentBox() const { return m_pContentBox; }
    QComboBox* SplitBox() const { return m_pSplitBox; }
    int Content() const { return m_usContent; }
    int Split() const { return m_usSplit; }
    // Fills the context menu for the selected player; it is not shown.
    QMenu* BuildContextMenu();

signals:
    void openRosterLimitDialog(int answer, int team, int player);
    void openContractOfferScreen(int playerId);
    void openFilterDialog();

public slots:
    void updateScreen() override;
    void TableContentSlot(int number);
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);
    void openContextMenu();
    void PlaceOnTradeList();
    void RemoveFromTradeList();
    void TableSplitSlot(int number);
    void addToShortListSlot();
    void removeFromShortListSlot();

private:
    void BuildPage();
    bool Blind() const;

    PlayerTable* m_pTable = nullptr;
    QComboBox* m_pContentBox = nullptr;
    QComboBox* m_pSplitBox = nullptr;
    QLabel* m_pNumberLabel = nullptr;
    QMenu* m_pContextMenu = nullptr;
    int m_iRosterTeam = -1;
    int m_iMode = -1;
    uint16_t m_usContent = 0;
    uint16_t m_usIdColumn = 17;
    uint16_t m_usSplit = 1;
    int m_iSpare = 0;
    uint16_t m_usSpare = 0;
    int m_iRow = 0;
};

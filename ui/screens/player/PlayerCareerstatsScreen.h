#pragma once

#include "ui/screens/ShellState.h"
#include "ui/screens/player/PlayerFrame.h"

#include <cstdint>

class HistoryEntry;
class QComboBox;
class QPushButton;
class Table;

// The career page of a player: in the player frame, one table of his season
// lines of the regular season or the playoffs, a row per club and season, a
// "Total " row for a season spent with several clubs, his totals per league and
// his career "TOTAL". A skater's lines show in three column sets (BASIC,
// EXPANDED 1, EXPANDED 2), a goalie's in one.
class PlayerCareerstatsScreen : public PlayerFrame
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 13;

    // The column sets of the sub-tabs and the splits of the split box (the
    // kind of the season lines shown).
    enum ColumnSet : uint16_t
    {
        SetBasic = 0,
        SetExpandedOne = 1,
        SetExpandedTwo = 2,
    };
    static constexpr uint16_t kRegularSeason = 1;
    static constexpr uint16_t kPlayoffs = 5;
    // The hidden cell of a row that holds its club; -1 on rows of no club.
    static constexpr int kClubColumn = 15;

    // The page of the player it is opened for.
    PlayerCareerstatsScreen(QWidget* parent, PlayerRef player);
    // The page as the history entry left it: [player index, column set,
    // split, retired flag].
    PlayerCareerstatsScreen(const HistoryEntry& entry, QWidget* parent);
    ~PlayerCareerstatsScreen() override;

    void SaveHistoryEntry() override;

    static constexpr auto kCareerTable = "noHover";

    Table* CareerTable() const { return m_pTable; }
    QComboBox* SplitBox() const { return m_pSplitBox; }
    QPushButton* SetButton(int set) const;
    uint16_t GetColumnSet() const { return m_sColumnSet; }
    uint16_t GetSplit() const { return m_sSplit; }

public slots:
    void updateScreen() override;
    void openSetOne();
    void openSetTwo();
    void openSetThree();
    void TableSplitSlot(int number);
    // Rebuilds the table for the column set and the split.
    void ShowStats();

private:
    void BuildLayout();
    void ChooseSet(uint16_t set);
    template <class Form> void FillRows(int set);

    Table* m_pTable = nullptr;
    QComboBox* m_pSplitBox = nullptr;
    QPushButton* m_pBasicButton = nullptr;
    QPushButton* m_pExpandedOneButton = nullptr;
    QPushButton* m_pExpandedTwoButton = nullptr;
    uint16_t m_sColumnSet = SetBasic;
    uint16_t m_sSplit = kRegularSeason;
};

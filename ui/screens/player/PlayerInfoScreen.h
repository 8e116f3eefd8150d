#pragma once

#include "ui/screens/ShellState.h"
#include "ui/screens/player/PlayerFrame.h"
#include "ui/screens/player/RatingBarRow.h"

#include <array>
#include <memory>
#include <vector>

class HistoryEntry;
class QLabel;
class Table;

// The profile page of a player: in the player frame, his position ratings,
// three boxes of his other ratings as the manager's scouting sees them (with
// his ability and potential), his totals in his club's league split into
// total, home and away, and his last four seasons.
class PlayerInfoScreen : public PlayerFrame
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 11;

    // The page of the player it is opened for.
    PlayerInfoScreen(QWidget* parent, PlayerRef player);
    // The page as the history entry left it: [player index, retired flag].
    PlayerInfoScreen(const HistoryEntry& entry, QWidget* parent);

    // Object names of the page's own widgets.
    static constexpr auto kSplitsTable = "SplitsTable";
    static constexpr auto kLastSeasonsTable = "LastSeasonsTable";

    Table* SplitsTable() const { return m_pSplitsTable; }
    Table* LastSeasonsTable() const { return m_pLastSeasonsTable; }

public slots:
    void updateScreen() override;

private:
    enum Box
    {
        BoxPos,
        Box3,
        Box4,
        Box5,
        BoxCount
    };
    void BuildLayout();
    void BuildBox(Box box, int x, int y, int width, int height, int rows);
    void LogZoneCounters() const;
    void FillPositionBox();
    void FillRatingBoxes();
    void FillSplits();
    void FillLastSeasons();

    RatingBarRow::Style m_Style;
    std::array<QLabel*, BoxCount> m_apHeaders = {};
    std::array<std::vector<std::unique_ptr<RatingBarRow>>, BoxCount> m_aRows;
    QLabel* m_pAbilityHead = nullptr;
    QLabel* m_pAbility = nullptr;
    QLabel* m_pPotentialHead = nullptr;
    QLabel* m_pPotential = nullptr;
    Table* m_pSplitsTable = nullptr;
    Table* m_pLastSeasonsTable = nullptr;
};

#pragma once

#include "ui/screens/ShellState.h"
#include "ui/screens/player/PlayerFrame.h"

#include <array>
#include <cstdint>

class HistoryEntry;
class Table;

// The season page of a player: in the player frame, his numbers of this
// season's regular season in the league of his club, in four tables for a
// skater (scoring; faceoffs, shots and physical play; special goals and ice
// times; on-ice shot measures) and two for a goalie, each with a row for all
// games, home games and away games.
class PlayerSeasonstatsScreen : public PlayerFrame
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 12;
    static constexpr int kTableCount = 4;

    // The page of the player it is opened for.
    PlayerSeasonstatsScreen(QWidget* parent, PlayerRef player);
    // The page as the history entry left it: [player index, column set,
    // retired flag].
    PlayerSeasonstatsScreen(const HistoryEntry& entry, QWidget* parent);
    ~PlayerSeasonstatsScreen() override;

    void SaveHistoryEntry() override;

    Table* StatsTable(int i) const { return m_apTables[i]; }
    uint16_t GetColumnSet() const { return m_sColumnSet; }

public slots:
    void updateScreen() override;
    // The one column set there is; refills the tables.
    void openSetOne();
    // Hides, clears and refills the tables.
    void showStats();

private:
    void BuildLayout();
    template <class Form> void FillTables();

    std::array<Table*, kTableCount> m_apTables = {};
    uint16_t m_sColumnSet = 0;
};

#pragma once

#include "ui/screens/ShellState.h"
#include "ui/screens/player/PlayerFrame.h"

#include <cstdint>

class HistoryEntry;
class QPushButton;
class Table;

// The history page of a player: in the player frame, one list with three
// sub-pages: his transactions from every league's log under a heading per
// day, latest first; the awards he won, league by league; his injuries in the
// order they happened.
class PlayerHistoryScreen : public PlayerFrame
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 18;

    enum SubPage : uint16_t
    {
        PageTransactions = 0,
        PageAwards = 1,
        PageInjuries = 2,
        PageCount
    };
    // The hidden cell of a transaction row: the player on a detail row, -1 on
    // a day's heading.
    static constexpr int kPlayerColumn = 4;

    // The page of the player it is opened for.
    PlayerHistoryScreen(QWidget* parent, PlayerRef player);
    // The page as the history entry left it: [player index, retired flag,
    // sub-page].
    PlayerHistoryScreen(const HistoryEntry& entry, QWidget* parent);
    ~PlayerHistoryScreen() override;

    void SaveHistoryEntry() override;

    static constexpr auto kHistoryTable = "noHover";

    Table* HistoryTable() const { return m_pTable; }
    QPushButton* SubTab(int page) const { return m_apSubTabs[page]; }
    uint16_t GetSubPage() const { return m_sSubPage; }

public slots:
    void updateScreen() override;
    void openTransactions();
    void openAwards();
    void openInjuries();

private:
    void BuildLayout();
    void OpenSubPage(uint16_t page);
    void FillTransactions();
    void FillAwards();
    void FillInjuries();

    Table* m_pTable = nullptr;
    QPushButton* m_apSubTabs[PageCount] = {};
    uint16_t m_sSubPage = PageTransactions;
};

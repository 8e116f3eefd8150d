#pragma once

#include "ui/screens/PlayerRef.h"
#include "ui/screens/finance/FinanceFrame.h"

#include <cstdint>

class HistoryEntry;
class QTreeWidgetItem;
class Table;

// TRANSACTION REPORT: the club's recent transactions from its league's log,
// newest first, under one heading a date. A click on a row opens the player's
// page (a retired player's for a retirement).
class TeamTransactionsScreen : public FinanceTabScreen
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 58;
    // The report reaches back this many days; the first older entry of the
    // log ends it (the club's own is still shown).
    static constexpr int kDaysShown = 90;
    static constexpr int kPlayerColumn = 4;
    static constexpr int kRetiredColumn = 5;

    // The page of the club it is opened for.
    TeamTransactionsScreen(QWidget* parent, ClubRef club);
    TeamTransactionsScreen(const HistoryEntry& entry, QWidget* parent);
    ~TeamTransactionsScreen() override;

    void SaveHistoryEntry() override;
    Table* Report() const { return m_pTable; }

public slots:
    void updateScreen() override;
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);

private:
    void BuildPage();

    Table* m_pTable = nullptr;
    int m_iRow = 0;
};

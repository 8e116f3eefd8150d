#pragma once

#include "ui/screens/PlayerRef.h"
#include "ui/screens/finance/FinanceFrame.h"

#include <array>
#include <cstdint>

class CPlayer;
class HistoryEntry;
class QPushButton;
class QTreeWidgetItem;
class Table;

// SALARY OBLIGATIONS: what the club owes its players season by season, one
// row a player over ten seasons, with totals per position group, the
// compensation owed for released players, the room under the cap and the
// whole organisation's total. Two views: the contracts' salaries (SALARY) and
// what they count against the cap (CAP HIT).
class SalaryObligationsScreen : public FinanceTabScreen
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 43;
    static constexpr uint16_t kIdColumn = 14;
    static constexpr int kSeasons = 10;
    using Totals = std::array<qint64, kSeasons>;

    // The page of the club it is opened for.
    SalaryObligationsScreen(QWidget* parent, ClubRef club);
    SalaryObligationsScreen(const HistoryEntry& entry, QWidget* parent);
    ~SalaryObligationsScreen() override;

    void SaveHistoryEntry() override;

    // A name marked as a free agent to be, unrestricted or restricted, in
    // the player's language.
    static QString FreeAgentName(const QString& name, bool unrestricted);

    Table* Grid() const { return m_pTable; }
    bool IsSalaryView() const { return m_bSalary; }
    QPushButton* CapHitButton() const { return m_pCapHitButton; }

public slots:
    void updateScreen() override;
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);
    void setSalary();
    void setCapHit();

private:
    void BuildPage();
    // The player's row; his amounts are added to the totals.
    void AddPlayerRow(const CPlayer* player, bool marks, Totals& totals);
    void AddTotalRow(const QString& title, const Totals& totals);

    Table* m_pTable = nullptr;
    QPushButton* m_pSalaryButton = nullptr;
    QPushButton* m_pCapHitButton = nullptr;
    bool m_bSalary = true;
    int m_iRow = 0;
    uint16_t m_usIdColumn = kIdColumn;
};

#pragma once

#include "ui/screens/finance/FinanceFrame.h"

class HistoryEntry;

// FINANCES: one club's money on one read-only page of nine panels (summary,
// owner, market, budget, the money for free agents, expenses, salary cap,
// arena with attendance and revenue, TV money). Budget details are for the
// active manager's own club only; any other club reads "No Info" there.
class FinanceScreen : public FinanceTabScreen
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 4;

    // The page of the club it is opened for.
    FinanceScreen(QWidget* parent, ClubRef club);
    FinanceScreen(const HistoryEntry& entry, QWidget* parent);
    ~FinanceScreen() override;

    void SaveHistoryEntry() override;

    // The average home attendance shown: halves round up; 0 without games.
    static int AverageAttendance(qint64 total, int games);

signals:
    void openHelpDialog(int id);

public slots:
    void updateScreen() override;

private:
    void BuildPage();
    void FillOwner();
    void FillSalaryCap();
    void FillArena();
};

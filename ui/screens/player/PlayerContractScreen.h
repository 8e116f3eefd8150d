#pragma once

#include "ui/screens/ShellState.h"
#include "ui/screens/player/PlayerFrame.h"

class CContract;
class CRules;
class HistoryEntry;
class QLabel;
class Table;

// The contract page of a player: in the player frame, the terms of his
// current contract and of the renewed one that follows it, each with its
// salaries year by year, the leagues where a club holds his rights, his draft
// record and, while he is young enough to choose, his junior preference.
class PlayerContractScreen : public PlayerFrame
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 16;
    // The hidden cell of a rights or draft row that holds its club.
    static constexpr int kClubColumn = 6;
    // The oldest player whose junior preference is still shown.
    static constexpr int kJuniorAge = 20;

    // Object names of the page's own lists.
    static constexpr auto kSalaryTable = "SalaryTable";
    static constexpr auto kRenewedSalaryTable = "RenewedSalaryTable";
    static constexpr auto kRightsTable = "RightsTable";
    static constexpr auto kDraftTable = "DraftTable";

    // The page of the player it is opened for.
    PlayerContractScreen(QWidget* parent, PlayerRef player);
    // The page as the history entry left it: [player index, retired flag].
    PlayerContractScreen(const HistoryEntry& entry, QWidget* parent);

    Table* SalaryTable() const { return m_pSalaryTable; }
    Table* RenewedSalaryTable() const { return m_pRenewedTable; }
    Table* RightsTable() const { return m_pRightsTable; }
    Table* DraftTable() const { return m_pDraftTable; }

public slots:
    void updateScreen() override;

private:
    // The value labels of CONTRACT DETAILS and RENEWED CONTRACT DETAILS.
    struct DetailsPanel
    {
        QLabel* salaryHead = nullptr;
        QLabel* salary = nullptr;
        QLabel* length = nullptr;
        QLabel* type = nullptr;
        QLabel* termination = nullptr;
        QLabel* noTrade = nullptr;
        QLabel* noMovement = nullptr;
    };

    void BuildLayout();
    DetailsPanel BuildDetailsPanel(int y, const QString& title, bool renewed);
    QLabel* AddDetailsRow(int y, const char* caption, const QString& name, bool headCaption = false);
    Table* BuildTable(const QRect& rect, const char* name);

    void FillDetails(const DetailsPanel& panel, const CContract* contract, bool renewed);
    void FillSalaryTable();
    void FillRenewedSalaryTable();
    void FillRightsTable();
    void FillDraftTable();
    void FillJuniorPreference();
    // "%1 Salary" with the abbreviation of the league of his organisation's
    // club, or "Standard Salary".
    QString SalaryTitle() const;
    // The salary cap of his organisation's league is in force.
    bool HasCap() const;

    CContract* m_pRenewed = nullptr;
    DetailsPanel m_Current;
    DetailsPanel m_Renewal;
    Table* m_pSalaryTable = nullptr;
    Table* m_pRenewedTable = nullptr;
    Table* m_pRightsTable = nullptr;
    Table* m_pDraftTable = nullptr;
    QLabel* m_pJuniorTitle = nullptr;
    QLabel* m_pJuniorHead = nullptr;
    QLabel* m_pJuniorValue = nullptr;
};

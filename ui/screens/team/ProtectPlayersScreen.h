#pragma once

#include "core/transactions/ProtectedLists.h"
#include "ui/screens/team/LeagueClubListScreen.h"

class CDraft;
class CPlayer;
class PlayerFilter;
class QLabel;

// PROTECTION LIST: before an expansion draft a club of the selected league
// protects players up to the draft's limits. The upper list holds the
// protected players, the lower one the rest of the organisation; once the
// draft has begun a club that lost a player may protect one more, each after
// a question.
class ProtectPlayersScreen : public LeagueClubListScreen
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 39;

    using Scheme = ProtectedLists::Scheme;
    using Limits = ProtectedLists::Limits;
    using Counts = ProtectedLists::Counts;

    // The page of the league given.
    ProtectPlayersScreen(QWidget* parent, LeagueRef league, int argument = -1);
    ProtectPlayersScreen(const HistoryEntry& entry, QWidget* parent);
    ~ProtectPlayersScreen() override;

    // The caption for the counts against the set in force.
    static QString Caption(Scheme scheme, const Counts& counts, const Limits& limits);

    bool Reprotecting() const { return m_bReprotect; }
    QLabel* CaptionLabel() const { return m_pCaption; }
    PlayerTable* ProtectedList() const { return m_pUpper; }
    PlayerTable* OtherList() const { return m_pLower; }
    QComboBox* ClubBox() const { return m_pClubBox; }
    QMenu* BuildContextMenu() override;

public slots:
    void updateScreen() override;
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);
    void OpenPlayerSlotTwo(QTreeWidgetItem* item, int column);
    void SetActiveFilter(int number);
    void TableSplitSlot(int number);
    void SetActiveTeam(int number);
    void ProtectPlayerSlot();
    void UnprotectPlayerSlot();
    void AskAssistant();
    void FinalizeProtection();

private:
    void BuildLayout();
    CDraft* FindDraft() const;
    void FillClubBox();

    PlayerTable* m_pUpper = nullptr;
    PlayerTable* m_pLower = nullptr;
    QLabel* m_pCaption = nullptr;
    QComboBox* m_pClubBox = nullptr;
    PlayerFilter* m_pFilter = nullptr;
    CDraft* m_pDraft = nullptr;
    bool m_bReprotect = false;
};

#pragma once

#include "ui/screens/team/LeagueClubListScreen.h"

class QLabel;

// RELEASE: a club of the selected league that holds more contracts than its
// league allows (standing offers count too), or more foreigners on its active
// roster, releases players here until the caption reads "Your roster is
// correct.".
class RemovePlayersScreen : public LeagueClubListScreen
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 40;

    // The page of the league given.
    RemovePlayersScreen(QWidget* parent, LeagueRef league, int argument = -1);
    RemovePlayersScreen(const HistoryEntry& entry, QWidget* parent);
    ~RemovePlayersScreen() override;

    // What must go: players over the contract maximum (raised to the
    // foreigners over when fewer) and foreigners over the roster's limit.
    static QString Caption(int foreignersOver, int playersOver);

    QLabel* CaptionLabel() const { return m_pCaption; }
    QLabel* NumberLabel() const { return m_pNumberLabel; }
    PlayerTable* List() const { return m_pTable; }
    QMenu* BuildContextMenu() override;

public slots:
    void updateScreen() override;
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);
    void TableSplitSlot(int number);
    void ReleasePlayerSlot();
    void AskAssistant();

private:
    void BuildLayout();

    PlayerTable* m_pTable = nullptr;
    QLabel* m_pCaption = nullptr;
    QLabel* m_pNumberLabel = nullptr;
};

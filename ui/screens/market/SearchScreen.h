#pragma once

#include "ui/screens/market/MarketListScreen.h"

class HistoryEntry;
class QLabel;
class QLineEdit;

// PLAYER SEARCH: the players whose names hold a searched text, active and
// retired, as the top bar's box or the page's own box found them; every market
// list action works on them (the retired take none).
class SearchScreen : public MarketListScreen
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 23;
    // A text shorter than this searches nothing.
    static constexpr int kMinimumSearchLength = 2;

    explicit SearchScreen(QWidget* parent);
    SearchScreen(const HistoryEntry& entry, QWidget* parent);
    ~SearchScreen() override;

    void SaveHistoryEntry() override;
    QLineEdit* SearchBox() const { return m_pSearchBox; }

    // Replaces the search result list with the players whose full name holds
    // the text (any case); false, and the list as it was, when the text is
    // shorter than the least search.
    static bool Search(const QString& text, bool includeRetired);

signals:

public slots:
    void updateScreen() override;
    void SearchPlayerSlot();
    void OpenPlayerSlot(QTreeWidgetItem* item, int column);

private:
    void BuildForm();

    QLineEdit* m_pSearchBox = nullptr;
    QLabel* m_pNumberLabel = nullptr;
    int m_iSpare = 0;
};

#pragma once

#include "ui/screens/PlayerRef.h"
#include "ui/screens/ScreenBase.h"

#include <QList>
#include <cstdint>

class HistoryEntry;
class QPushButton;
class QTreeWidgetItem;
class Table;

// The hall of fame: its skaters and its goalies, each member with the year he
// went in and his regular-season totals over every league he played in.
class HofScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 68;
    static constexpr int kIdColumn = 26;

    enum View : uint16_t
    {
        ViewSkaters = 0,
        ViewGoalies = 1,
    };

    explicit HofScreen(QWidget* parent);
    // Restores the view and scrolls to the row last clicked.
    HofScreen(const HistoryEntry& entry, QWidget* parent);
    ~HofScreen() override;

    void SaveHistoryEntry() override;

    uint16_t GetView() const { return m_usView; }
    int GetLastRow() const { return m_iLastRow; }
    Table* List() const { return m_pList; }
    QPushButton* PageButton(int i) const { return m_PageButtons.value(i); }

signals:
    void openPlayerInfoScreen(PlayerRef player);
    void BackSlotClicked();
    void NextSlotClicked();

public slots:
    void updateScreen() override;
    void setSkater();
    void setGoalie();
    void OpenPlayerSlot(QTreeWidgetItem* item, int button);

private:
    void BuildForm();

    uint16_t m_usView = ViewSkaters;
    int m_iLastRow = 0;
    QList<QPushButton*> m_PageButtons; // SKATER, GOALIE
    Table* m_pList = nullptr;
};

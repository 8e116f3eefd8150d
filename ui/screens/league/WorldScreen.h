#pragma once

#include "ui/screens/ScreenBase.h"

class Header;
class HistoryEntry;
class QTreeWidgetItem;
class Table;

// Every nation of the world in one list: name, abbreviation, flag, continent,
// population, and how many leagues, clubs and players belong to it. The page
// only shows; a click on a row leads nowhere.
class WorldScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 53;
    static constexpr auto kNationList = "NationList";

    explicit WorldScreen(QWidget* parent);
    WorldScreen(const HistoryEntry& entry, QWidget* parent);
    ~WorldScreen() override;

    void SaveHistoryEntry() override;
    // Writes every nation's counts of active leagues, active clubs (by their
    // city) and active players (by their city of birth): one walk of each list.
    static void CountNationFigures();

signals:
    void BackSlotClicked();
    void NextSlotClicked();

public slots:
    void updateScreen() override;
    void OpenNationSlot(QTreeWidgetItem* item, int column);

private:
    void BuildLayout();

    Table* m_pTable = nullptr;
    Header* m_pHeader = nullptr;
};

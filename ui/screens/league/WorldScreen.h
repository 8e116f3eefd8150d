#pragma once

#include "core/team/NationCensus.h"
#include "ui/screens/ScreenBase.h"

#include <vector>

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
    // The nations' counts, made when the page opens (a refresh shows the
    // same), kept by the page rather than in the nations' records.
    std::vector<NationFigures> m_vFigures;
};

#pragma once

#include "ui/screens/ClubRef.h"
#include "ui/screens/ScreenBase.h"
#include "ui/screens/player/RatingBarRow.h"

#include <QStringList>
#include <memory>
#include <vector>

class CPersonnel;
class HistoryEntry;
class QComboBox;
class QPushButton;
class QTreeWidgetItem;
class Table;

// A staff member's page, whatever his role: personal details, contract, his
// ratings as bars, the jobs he has held and, for general managers and head
// coaches, his season record with subtotals and a total. It shows the staff
// member it was opened for; EDIT leads to the editor in commissioner mode.
class StaffInfoScreen : public ScreenBase
{
    Q_OBJECT
public:
    static constexpr int kScreenType = 31;
    // The hidden cell of a row of either table: the club's index.
    static constexpr int kHistoryTeamColumn = 5;
    static constexpr int kSeasonTeamColumn = 12;

    StaffInfoScreen(QWidget* parent, int staffId);
    StaffInfoScreen(const HistoryEntry& entry, QWidget* parent);
    ~StaffInfoScreen() override;

    void SaveHistoryEntry() override;
    int ShownRecord() const override { return m_iPersonalId; }

    // The rows of the season table for the kind of line (1 regular season,
    // 5 playoffs): one row per line, oldest season first, a "Total " row after
    // the lines of one season and league, an empty row and the "TOTAL" row.
    // The club index of a row is its 13th cell ("" for the sum rows).
    static QList<QStringList> SeasonRows(const CPersonnel& staff, int kind);

    Table* HistoryTable() const { return m_pHistoryTable; }
    Table* SeasonTable() const { return m_pSeasonTable; }
    QComboBox* SplitBox() const { return m_pSplitBox; }
    QPushButton* EditTab() const { return m_pEditTab; }

signals:
    void openPersonalEditScreen(int staffId);
    void openTeamHomeScreen(bool hist, ClubRef club = {});
    void BackSlotClicked();
    void NextSlotClicked();

public slots:
    void updateScreen() override;
    void TableSplitSlot(int index);
    // A row's club opens on a left click.
    void OpenTeamSlot(QTreeWidgetItem* item, int button);

private:
    void BuildLayout();
    void BuildDetailBoxes(int left);
    void BuildRatingBoxes(int left, int right);
    void FillDetails(const CPersonnel& staff);
    void FillRatings(const CPersonnel& staff);
    void FillHistory(const CPersonnel& staff);
    void FillSeasons(const CPersonnel& staff);

    int m_iPersonalId;
    uint16_t m_sStatKind = 1;
    RatingBarRow::Style m_BarStyle;
    std::vector<std::unique_ptr<RatingBarRow>> m_vBars;
    Table* m_pHistoryTable = nullptr;
    Table* m_pSeasonTable = nullptr;
    QComboBox* m_pSplitBox = nullptr;
    QPushButton* m_pEditTab = nullptr;
};

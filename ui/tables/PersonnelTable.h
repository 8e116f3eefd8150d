#pragma once

#include "ui/tables/TableItem.h"

#include "ui/tables/SortMemory.h"
#include <QColor>

#include <QList>
#include <QPoint>
#include <QString>
#include <QTreeWidget>
#include <cstdint>

class CLeague;
class CPersonnel;
class QDrag;

// The list of staff members: the staff views, paging and header-click sorting
// of the player list, for coaches, scouts, managers and doctors.
class PersonnelTable : public QTreeWidget
{
    Q_OBJECT
public:
    explicit PersonnelTable(QWidget* parent);
    ~PersonnelTable() override;

    void EnableCustomSort();
    // Rebuilds the rows from m_PersonnelList in the view's columns (views 0 to
    // 4); the first and last arguments are not read.
    void FillTable(int unused, uint16_t firstColumnMode, int split);
    // The colour of a staff rating's word; invalid (the default colour) for
    // the middle of the scale.
    static QColor RatingColour(int rating);

    uint16_t m_nFirstColumnMode = 1;
    bool m_bShowTeam = false;
    int m_iStatsLeagueId = -1;
    // Header label of column 0 of the staff views, set by the screen.
    QString m_sFirstColumnHeader;
    int m_iPage = -1;
    QList<CPersonnel*> m_PersonnelList;
    QPoint m_DragStartPos;
    QString m_sHeaderTooltipText;
    int m_iStatsSplit = 0;
    int m_iViewType = 0;
    TableSortColumns m_SortColumns;
    // How the list was sorted last: the sort its screen remembers (a list
    // outside a screen remembers its own).
    ListSort& SortMemory() { return SortMemoryOf(this, m_OwnSort); }

signals:
    void rightClick();
    void sendTooltip(QString);
    void dragStarted(int);
    void dragAborted(int);
    void BackSlotClicked();
    void NextSlotClicked();

public slots:
    void prepareTooltip(int column);
    void customSortByColumn(int column);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void SetUpColumns(const QList<int>& widths, const QStringList& labels, const QList<int>& headerAlign,
                      int idColumn);
    static void SetRatingCell(TableItem* item, int column, int rating, bool coloured);
    void FillStaffView();
    void FillCareerView(const CLeague* league);
    void FillScoutJobView();

    ListSort m_OwnSort;
};

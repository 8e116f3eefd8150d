#pragma once

#include "core/sortkeys/PlayerRowKeys.h"
#include "ui/tables/TableItem.h"

#include "ui/tables/SortMemory.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QTreeWidget>
#include <cstdint>
#include <functional>
#include <utility>

class CLeague;
struct ListScope;
class CPersonnel;
class CPlayer;
class CRules;
class CTeam;
class TableItem;
class QDrag;

// The list of players: it owns the list of records it shows, a view code that
// chooses the columns, paging by 100 rows, sorting by header click and the
// drag of a dressed player onto the line editors.
class PlayerTable : public QTreeWidget
{
    Q_OBJECT
public:
    explicit PlayerTable(QWidget* parent);
    ~PlayerTable() override;

    // Header clicks sort the list through customSortByColumn.
    void EnableCustomSort();
    // Rebuilds the rows of the current page from m_PlayerList in the view's
    // columns; the first and last arguments are not read.
    void FillTable(int unused, uint16_t firstColumnMode, int split);

    // What every fill looks up first. Without an active manager (none chosen
    // after loading a game of several managers) the lists read as those of a
    // manager without a club.
    struct FillContext
    {
        const CPersonnel* m_pManager = nullptr;
        const CTeam* m_pManagerClub = nullptr;
        const CTeam* m_pCurrentClub = nullptr;
        const CLeague* m_pCurrentLeague = nullptr;
        const CRules* m_pRules = nullptr;
        const CLeague* m_pManagerLeague = nullptr;
        // Of the club and league the list is filled for.
        static FillContext Of(const ListScope& scope);
    };

    // The view code of a line editor's list: the narrow form (one higher) of
    // the wide view on a main window narrower than 1280 pixels.
    static int LineupViewCode(int wideView, int windowWidth);

    // Column 0: 0 the dressed icon, 1 the running number, 2 and above the
    // injury-reserve counter.
    uint16_t m_nFirstColumnMode = 1;
    // The name column shows the club abbreviation instead of the roster marks.
    bool m_bShowTeam = false;
    // The league whose statistics the statistics views sum; -1 none.
    int m_iStatsLeagueId = -1;
    // The draft whose picks the draft lists count by (the log's pick numbers,
    // the draft order), set by the draft's screens; -1 none.
    int m_iDraftId = -1;
    // Page of 100 rows; -1 shows every row.
    int m_iPage = -1;
    QList<CPlayer*> m_PlayerList;
    // The list's own values of its rows, set by the screen with the list: the
    // draft row a draft log shows (first), a career register's first and last
    // season. The views show them and their columns sort by them.
    PlayerRowKeys m_RowKeys;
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
    void dragStarted(int player);
    void dragAborted(int player);
    void BackSlotClicked();
    void NextSlotClicked();
    void openLabelLink(QString);

public slots:
    void prepareTooltip(int column);
    void customSortByColumn(int column);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Runs a started drag; tests replace it, since the platform's drag loop
    // waits for the pointer.
    virtual void execDrag(QDrag* drag);

private:
    // --- The frame every view's block follows ---
    // Column count, widths, labels (translated by the caller) and the header's
    // horizontal alignments; sets the id column rows carry.
    void SetUpColumns(const QList<int>& widths, const QStringList& labels, const QList<int>& headerAlign,
                      int idColumn);
    // The rows [first, end) of the page; a page past the list's end goes back
    // to page 0.
    std::pair<int, int> PageWindow();
    // A new row with column 0 by m_nFirstColumnMode (counter: 1 for the page's first row).
    TableItem* NewRow(const CPlayer* player, int counter, bool useFirstColumnMode = true);
    // Makes the row of every player of the page, in list order, with column 0
    // by m_nFirstColumnMode where the view has that column, and lets the view
    // fill it.
    void ForEachPageRow(bool firstColumn, const std::function<void(CPlayer*, TableItem*)>& fillRow);
    // The position and, in the next column, the name with the roster marks or
    // the club (m_bShowTeam).
    void SetPositionAndName(TableItem* item, const CPlayer* player, int positionColumn) const;
    // The hidden cells (id, and the retired flag when retiredColumn) and the
    // cells' alignments.
    static void FinishRow(TableItem* item, const CPlayer* player, int idColumn, bool retiredColumn,
                          const QList<int>& cellAlign);
    // A picture in a cell, as the item's icon with a tooltip.
    static void SetPicture(TableItem* item, int column, const QImage& picture, const QString& tooltip);
    // The injury picture with its "%1 (%2 left)" tooltip; the nation's flag with
    // its name.
    static void SetStatusPicture(TableItem* item, int column, const CPlayer* player);
    static void SetNationPicture(TableItem* item, int column, const CPlayer* player);
    // Grey for a player the manager's club has no report on (every player when
    // he has no club).
    // Green name for a player whose rights the manager's club holds while he
    // plays elsewhere; then the first columns grey for a player the club has
    // no report on (every player when the manager has no club).
    static void ColourRow(const FillContext& context, TableItem* item, const CPlayer* player, int columns,
                          int nameColumn = 2);

    // The header of column 0: "CTR" over the injury-reserve counter, else one blank.
    QString FirstColumnLabel() const;
    // The cells' alignments: the header's horizontal flags, vertically centred.
    static QList<int> CellAlignments(const QList<int>& headerAlign);

    // --- The views ---
    void FillInfoView(const FillContext& context);
    void FillStatusAndRatingsView(const FillContext& context);
    void FillGoalieRatingsView(const FillContext& context);
    // Views 10 to 13: the totals the sort summed.
    void FillStatisticsView(const FillContext& context);
    void FillContractView(const FillContext& context);
    void FillTrainingView(const FillContext& context);
    void FillDraftInfoView(const FillContext& context);
    void FillDraftRoomView(const FillContext& context);
    // Views 23 to 26: a club's season or the career totals in a league.
    void FillHistoryView();
    // Views 27 to 29: the players taken in the selected draft.
    void FillDraftLogView(const FillContext& context);
    // Views 30 to 39: the short lists beside the line editors.
    void FillLineupView(const FillContext& context);

    ListSort m_OwnSort;
};

#pragma once

#include "ui/tables/TableItem.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QTreeWidget>

// What the three list widgets share: the look, the column set-up, the mouse
// release and the tooltip of the header. The widgets themselves stay plain
// tree widgets, each with its own members.
namespace TableWidgets
{
// Flat, read-only, unfocused table with alternating rows.
void SetUpLook(QTreeWidget* tree);
// Widths of 1 or more fix a section's size, anything below stretches it; no
// labels hide the header.
bool SetColumns(QTreeWidget* tree, QList<int> widths, QStringList labels);
// A heading that carries a name (a club, a conference, an award) in a section
// of fixed width: the heading ends with an ellipsis where the section is too
// narrow for it (again whenever the section is resized) and its tool tip
// holds the whole name.
void TipWholeHeading(QTreeWidget* tree, int column);
// A fixed column made no wider than its heading and the widest of `texts`
// need, so that the stretching column beside it gets the rest.
void NarrowColumn(QTreeWidget* tree, int column, const QStringList& texts);
// What a release asks of the table besides the click: go back, go forward.
enum class HistoryStep
{
    None,
    Back,
    Next
};
// Emits itemClicked(row under the pointer, 0 for the left button, 1 for any
// other) and tells whether the history should step.
HistoryStep Release(QTreeWidget* tree, QMouseEvent* event);
// Emits the release's click, then the history step, on any of the three tables.
template <class ListWidget> void ReleaseAndStep(ListWidget* table, QMouseEvent* event)
{
    switch (Release(table, event))
    {
    case HistoryStep::Back:
        emit table->BackSlotClicked();
        break;
    case HistoryStep::Next:
        emit table->NextSlotClicked();
        break;
    case HistoryStep::None:
        break;
    }
}
// While dragging is on, a left press only marks where a drag may start and
// the press is taken; false leaves the press to the tree's own handling.
bool TakePress(QTreeWidget* tree, QMouseEvent* event, QPoint& dragStart);
// Stores the header text of the column and puts its long name on the header.
void PrepareTooltip(QTreeWidget* tree, int column, QString& stored);
// Header clicks sort through the table's customSortByColumn(int) slot.
void EnableCustomSort(QTreeWidget* tree);
} // namespace TableWidgets

// A plain list whose screen fills the rows itself and may let the toolkit
// sort them (by TableItem's order).
class Table : public QTreeWidget
{
    Q_OBJECT
public:
    explicit Table(QWidget* parent);
    ~Table() override;

    // One column set-up for all three list widgets: the caller sets the column
    // count to the number of widths first.
    static bool SetColumns(QTreeWidget* tree, QList<int> widths, QStringList labels)
    {
        return TableWidgets::SetColumns(tree, std::move(widths), std::move(labels));
    }
    bool SetColumns(QList<int> widths, QStringList labels)
    {
        return TableWidgets::SetColumns(this, std::move(widths), std::move(labels));
    }

    QPoint m_DragStartPos;
    QString m_sHeaderTooltipText;
    TableSortColumns m_SortColumns;

signals:
    void rightClick();
    void sendTooltip(QString);
    void BackSlotClicked();
    void NextSlotClicked();

public slots:
    void prepareTooltip(int column);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    // Runs a started drag; tests replace it, since the platform's drag loop
    // waits for the pointer.
    virtual void execDrag(QDrag* drag);
};

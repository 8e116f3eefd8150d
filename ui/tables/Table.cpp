/*
 * Gives tree lists their common look, column setup, heading texts and mouse handling. The work
 * sits in TableWidgets functions that take any QTreeWidget, and Table forwards its events to them.
 * A press is remembered only while dragging is enabled, and a later move uses that point to find
 * the row and start a drag carrying its id. Headings marked for a tooltip keep their whole name
 * there, and an event filter on the header shortens the visible text again when the font, style or
 * section widths change.
 */
#include "ui/tables/Table.h"

#include "core/helper/CHelper.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/widgets/DragText.h"

#include <QDrag>
#include <QHeaderView>
#include <QMimeData>
#include <QMouseEvent>
#include <QStyleOptionHeader>
#include <QStyledItemDelegate>
#include <algorithm>

namespace TableLocal
{
// A cell that holds a widget (a link label, a flag) keeps a value underneath
// for sorting; the widget is what the player reads, so the value is not drawn
// where a transparent widget would let it show through.
class CoveredCellDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    // Clears only the copy of the text used for painting; the model keeps its value, so sorting
    // still works.
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
    {
        QStyledItemDelegate::initStyleOption(option, index);
        const auto* view = qobject_cast<const QAbstractItemView*>(option->widget);
        if (view && view->indexWidget(index))
            option->text.clear();
    }
};
} // namespace TableLocal

void TableWidgets::SetUpLook(QTreeWidget* tree)
{
    // The view does not own its delegate, so the tree is made its parent to have it deleted with
    // the tree.
    tree->setItemDelegate(new TableLocal::CoveredCellDelegate(tree));
    tree->setRootIsDecorated(false);
    tree->setFrameStyle(0);
    tree->setFocusPolicy(Qt::NoFocus);
    tree->setMouseTracking(true);
    tree->setUniformRowHeights(true);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    tree->setAlternatingRowColors(true);
    tree->setDragEnabled(false);
    tree->setSelectionMode(QAbstractItemView::NoSelection);
}

// A width of 1 or more is fixed in pixels; 0 or less, such as -145, makes the column stretch and
// its size is not used. Columns are added when too few but not removed. An empty label list hides
// the header.
bool TableWidgets::SetColumns(QTreeWidget* tree, QList<int> widths, QStringList labels)
{
    // The header must hold every column before a column's mode is set: a mode
    // set on a column the header does not have yet writes outside its list.
    if (tree->columnCount() < widths.size())
        tree->setColumnCount(static_cast<int>(widths.size()));
    QHeaderView* header = tree->header();
    for (int i = 0; i < widths.size(); ++i)
    {
        if (widths[i] >= 1)
        {
            header->setSectionResizeMode(i, QHeaderView::Fixed);
            header->resizeSection(i, widths[i]);
        }
        else
            header->setSectionResizeMode(i, QHeaderView::Stretch);
    }
    if (labels.isEmpty())
        header->hide();
    else
        tree->setHeaderLabels(labels);
    return true;
}

namespace
{
// The width a heading takes in its section as the style sets it.
int HeadingNeed(const QHeaderView* header, int column, const QString& text)
{
    QStyleOptionHeader option;
    option.initFrom(header);
    option.section = column;
    option.orientation = header->orientation();
    option.text = text;
    return header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
}

// Ends a tipped heading with an ellipsis where its whole name does not fit.
void EndHeading(QTreeWidget* tree, int column)
{
    QTreeWidgetItem* heading = tree->headerItem();
    const QHeaderView* header = tree->header();
    if (!heading || column >= tree->columnCount())
        return;
    // Starts from the whole name in the tooltip, not from the text shown, so a heading shortened
    // earlier gets its full name back when the section widens.
    const QString whole = heading->data(column, Qt::ToolTipRole).toString();
    const int room = header->sectionSize(column);
    const QFontMetrics fm(header->font());
    QString shown = whole;
    // Tries ever smaller widths in steps of 4 pixels until the styled heading fits. A 60-pixel
    // name is tried at 60, 56, 52 and so on; the loop also ends when the width reaches 0.
    for (int width = fm.horizontalAdvance(whole); width > 0 && HeadingNeed(header, column, shown) > room;
         width -= 4)
        shown = fm.elidedText(whole, Qt::ElideRight, width);
    if (heading->text(column) != shown)
        heading->setText(column, shown);
}
// Ends the tipped headings again once the skin has set the header's font.
class HeadingEnder : public QObject
{
public:
    HeadingEnder(QTreeWidget* tree) : QObject(tree), m_pTree(tree) {}
    void EndAll() const
    {
        for (const QVariant& column : m_pTree->header()->property(kTipped).toList())
            EndHeading(m_pTree, column.toInt());
    }
    static constexpr const char* kTipped = "tippedHeadings";

protected:
    // Only reacts to the event and passes it on, so the header still handles it.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type == QEvent::Show || type == QEvent::Polish || type == QEvent::FontChange ||
            type == QEvent::StyleChange)
            EndAll();
        return QObject::eventFilter(watched, event);
    }

private:
    QTreeWidget* m_pTree;
};
} // namespace

// Only ever narrows. A section of 120 whose heading needs 60 and whose widest text needs 86 with
// margins becomes 86; a section of 80 stays as it is.
void TableWidgets::NarrowColumn(QTreeWidget* tree, int column, const QStringList& texts)
{
    if (column < 0 || column >= tree->columnCount())
        return;
    // Style and font must be applied before measuring, or the widths would come from the wrong
    // font.
    tree->ensurePolished();
    QHeaderView* header = tree->header();
    header->ensurePolished();
    int need = header->isHidden() ? 0 : HeadingNeed(header, column, tree->headerItem()->text(column));
    const QFontMetrics fm(tree->font());
    for (const QString& text : texts)
        need = std::max(need, fm.horizontalAdvance(text) + 2 * TableItem::kTextMargin);
    if (need < header->sectionSize(column))
        header->resizeSection(column, need);
}

// Call it while the heading still holds its full text, because that text is copied as the whole
// name.
void TableWidgets::TipWholeHeading(QTreeWidget* tree, int column)
{
    QTreeWidgetItem* heading = tree->headerItem();
    if (!heading || column < 0 || column >= tree->columnCount())
        return;
    heading->setData(column, Qt::ToolTipRole, heading->text(column));
    QHeaderView* header = tree->header();
    QList<QVariant> tipped = header->property(HeadingEnder::kTipped).toList();
    // An empty list marks the first call for this tree, so the filter and the resize connection
    // are made once.
    if (tipped.isEmpty())
    {
        auto* ender = new HeadingEnder(tree);
        header->installEventFilter(ender);
        QObject::connect(header, &QHeaderView::sectionResized, ender, [ender] { ender->EndAll(); });
    }
    if (!tipped.contains(column))
        tipped << column;
    header->setProperty(HeadingEnder::kTipped, tipped);
    EndHeading(tree, column);
}

// The click signal's column argument carries the button here: 0 for left, 1 for any other. The
// item is null when the release is off the rows. The signal goes out before the history checks.
TableWidgets::HistoryStep TableWidgets::Release(QTreeWidget* tree, QMouseEvent* event)
{
    QTreeWidgetItem* item = tree->itemAt(event->position().toPoint());
    emit tree->itemClicked(item, event->button() == Qt::LeftButton ? 0 : 1);
    if (event->button() == Qt::BackButton && CanStepBack())
        return HistoryStep::Back;
    if (event->button() == Qt::ForwardButton && CanStepForward())
        return HistoryStep::Next;
    return HistoryStep::None;
}

// True means the press is taken and the base class must not see it. That holds for every button
// while dragging is enabled, but only the left one sets the drag start.
bool TableWidgets::TakePress(QTreeWidget* tree, QMouseEvent* event, QPoint& dragStart)
{
    if (!tree->dragEnabled())
        return false;
    if (event->button() == Qt::LeftButton)
        dragStart = event->position().toPoint();
    return true;
}

void TableWidgets::PrepareTooltip(QTreeWidget* tree, int column, QString& stored)
{
    stored = tree->headerItem() ? tree->headerItem()->text(column) : QString();
    tree->header()->setToolTip(HelperOrDefault().GetColumnTooltip(stored));
}

// Sorting is left to the tree's own customSortByColumn slot, which is looked up by name at run
// time. Call this once per tree, as a second connection would run the slot twice per click.
void TableWidgets::EnableCustomSort(QTreeWidget* tree)
{
    QHeaderView* header = tree->header();
    header->setStretchLastSection(false);
    header->setSortIndicatorShown(true);
    header->setSectionsClickable(true);
    QObject::connect(header, SIGNAL(sectionClicked(int)), tree, SLOT(customSortByColumn(int)));
}

Table::Table(QWidget* parent) : QTreeWidget(parent)
{
    TableWidgets::SetUpLook(this);
    header()->setStretchLastSection(false);
}

Table::~Table() = default;

void Table::prepareTooltip(int column)
{
    TableWidgets::PrepareTooltip(this, column, m_sHeaderTooltipText);
}

void Table::mousePressEvent(QMouseEvent* event)
{
    if (!TableWidgets::TakePress(this, event, m_DragStartPos))
        QTreeWidget::mousePressEvent(event);
}

void Table::mouseReleaseEvent(QMouseEvent* event)
{
    TableWidgets::ReleaseAndStep(this, event);
}

void Table::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    if (!DragText::ShouldStartDrag(event->buttons(), dragEnabled(), at, m_DragStartPos))
        return;
    // The row pressed, not the one under the pointer by now: a quick drag
    // may have crossed a row or two before the move arrives.
    QTreeWidgetItem* item = itemAt(m_DragStartPos);
    if (!item)
        return;
    // The dragged text is "0/" and the row's id, so id 1234 gives "0/1234"; the id column must
    // therefore be filled.
    auto* drag = new QDrag(this);
    drag->setMimeData(DragText::MakeMimeData(QString("0/%1").arg(item->text(m_SortColumns.m_iIdColumn))));
    execDrag(drag);
}

void Table::execDrag(QDrag* drag)
{
    drag->exec(Qt::CopyAction);
}

/*
 * Orders the rows of a list when the toolkit sorts it, and gives a cell that is cut short its
 * whole text as a tip. A comparison enters at operator<, which matches the tree's sort column
 * against the column set of the widget holding the row. Player roles follow the row's id and
 * retired flag to the database record, nation roles follow the id alone, and other columns compare
 * the cells. Id cells must therefore be filled before a sort by such a role.
 */
#include "ui/tables/TableItem.h"

#include "core/database/CNation.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/people/CPlayer.h"
#include "ui/tables/PersonnelTable.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"
#include "ui/tables/Table.h"

#include <QDate>
#include <QFontMetrics>
#include <QIcon>
#include <QDateTime>
#include <QTime>
#include <functional>

namespace TableItemFileLocal
{
// The row's player, looked up in the list his row names: a retired player's
// index counts in the retired list.
const CPlayer* PlayerOf(const QTreeWidgetItem& item)
{
    return RowPlayer(&item);
}

// A row whose id names no player sorts before every row that names one, so a
// stray row gathers at the top instead of breaking the order.
int MissingOrder(const CPlayer* a, const CPlayer* b)
{
    // 2 means both players exist and the caller must compare them. Otherwise the order is settled:
    // -1 when only the first is missing, 1 when only the second is, 0 when both are.
    if (!a || !b)
        return a ? 1 : (b ? -1 : 0);
    return 2;
}

bool LastNameBefore(const CPlayer* a, const CPlayer* b)
{
    // Exact code-unit order: every capital before every small letter.
    return QString::compare(a->GetLastName(), b->GetLastName(), Qt::CaseSensitive) < 0;
}

bool PlayerBefore(const QTreeWidgetItem& self, const QTreeWidgetItem& other,
                  const std::function<qint64(const CPlayer*)>& key)
{
    const CPlayer* a = PlayerOf(self);
    const CPlayer* b = PlayerOf(other);
    const int missing = MissingOrder(a, b);
    if (missing != 2)
        return missing < 0;
    // An empty key leaves the order to the last name. With a key the name only breaks ties: 71
    // comes before 84, while two players at 80 run by name.
    if (key)
    {
        const qint64 ka = key(a);
        const qint64 kb = key(b);
        if (ka != kb)
            return ka < kb;
    }
    return LastNameBefore(a, b);
}

const CNation* NationOf(const QTreeWidgetItem& item)
{
    // DATABASE::GetNation answers null for any index outside the list.
    return DATABASE::GetNation(RowId(&item));
}

bool CellsBefore(const QVariant& a, const QVariant& b)
{
    // An unset cell sorts before a set one; of two unset cells neither is before the other, as a
    // sort requires.
    if (!a.isValid() || !b.isValid())
        return !a.isValid() && b.isValid();
    // The first cell's type picks the comparison and the second cell is converted to it. Unsigned
    // integers have their own branch because very large 64-bit values would turn negative as
    // signed ones.
    switch (a.metaType().id())
    {
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return a.toLongLong() < b.toLongLong();
    case QMetaType::UInt:
    case QMetaType::ULong:
    case QMetaType::ULongLong:
    case QMetaType::UShort:
        return a.toULongLong() < b.toULongLong();
    case QMetaType::Double:
    case QMetaType::Float:
        return a.toDouble() < b.toDouble();
    case QMetaType::QChar:
        return a.toChar() < b.toChar();
    case QMetaType::QDate:
        return a.toDate() < b.toDate();
    case QMetaType::QTime:
        return a.toTime() < b.toTime();
    case QMetaType::QDateTime:
        return a.toDateTime() < b.toDateTime();
    default:
        return QString::compare(a.toString(), b.toString(), Qt::CaseSensitive) < 0;
    }
}
} // namespace TableItemFileLocal

TableSortColumns TableSortColumns::None()
{
    // The other roles are -1 by their initialisers; the id column stays 0, since RowId still reads
    // it.
    TableSortColumns columns;
    columns.m_iPosition = -1;
    columns.m_iLastName = -1;
    return columns;
}

int RowId(const QTreeWidgetItem* item)
{
    const QTreeWidget* tree = item ? item->treeWidget() : nullptr;
    if (!tree)
        return -1;
    return item->data(SortColumnsOf(tree).m_iIdColumn, Qt::DisplayRole).toString().toInt();
}

bool RowRetired(const QTreeWidgetItem* item)
{
    const QTreeWidget* tree = item ? item->treeWidget() : nullptr;
    if (!tree)
        return false;
    return item->data(SortColumnsOf(tree).m_iIdColumn + 1, Qt::DisplayRole).toInt() == 1;
}

CPlayer* RowPlayer(const QTreeWidgetItem* item)
{
    const int id = RowId(item);
    if (id < 0)
        return nullptr;
    return RowRetired(item) ? DATABASE::GetRetiredPlayer(id) : DATABASE::GetPlayer(id);
}

const TableSortColumns& SortColumnsOf(const QTreeWidget* tree)
{
    // Static, so that the returned reference outlives the call. A null tree fails the three casts
    // and ends up here too.
    static const TableSortColumns defaults;
    if (const auto* table = qobject_cast<const Table*>(tree))
        return table->m_SortColumns;
    if (const auto* players = qobject_cast<const PlayerTable*>(tree))
        return players->m_SortColumns;
    if (const auto* staff = qobject_cast<const PersonnelTable*>(tree))
        return staff->m_SortColumns;
    return defaults;
}

TableItem::TableItem(QTreeWidget* table) : QTreeWidgetItem(table, 0) {}

QVariant TableItem::data(int column, int role) const
{
    QVariant value = QTreeWidgetItem::data(column, role);
    // The role is tested first, so text is measured only when a tip is asked for.
    if (role == Qt::ToolTipRole && value.toString().isEmpty() && !FitsItsColumn(column))
        return QTreeWidgetItem::data(column, Qt::DisplayRole).toString();
    return value;
}

bool TableItem::FitsItsColumn(int column) const
{
    const QTreeWidget* tree = treeWidget();
    const QString text = QTreeWidgetItem::data(column, Qt::DisplayRole).toString();
    if (!tree || text.isEmpty() || text.contains(QLatin1Char('\n')))
        return true;
    const QVariant font = QTreeWidgetItem::data(column, Qt::FontRole);
    const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : tree->font());
    // The list keeps a few pixels free on either side of the text, and room
    // for the cell's icon; the first column also gives up its indentation.
    int room = tree->columnWidth(column) - 2 * kTextMargin;
    // Worked example: a column of 100 pixels leaves 94 for the text, an icon 16 wide takes 20 more
    // and leaves 74, and an indentation of 20 in the first column leaves 54. Text exactly as wide
    // as the room still fits.
    if (!icon(column).isNull())
        room -= tree->iconSize().isValid() ? tree->iconSize().width() + 4 : 20;
    if (column == 0 && tree->rootIsDecorated())
        room -= tree->indentation();
    return metrics.horizontalAdvance(text) <= room;
}

bool TableItem::operator<(const QTreeWidgetItem& other) const
{
    using namespace TableItemFileLocal;
    const QTreeWidget* tree = treeWidget();
    const int c = tree ? tree->sortColumn() : 0;
    const TableSortColumns& s = SortColumnsOf(tree);

    // The first matching role wins. In the default set position and last name both name column 0,
    // so that column sorts by position and uses the last name only for ties.
    if (c == s.m_iPosition)
        return PlayerBefore(*this, other, [](const CPlayer* p) { return qint64(p->m_iPosition); });
    if (c == s.m_iLastName)
        return PlayerBefore(*this, other, {});
    if (c == s.m_iAbility)
        return PlayerBefore(*this, other, [](const CPlayer* p) { return qint64(p->m_iOverall); });
    if (c == s.m_iPotential)
        return PlayerBefore(*this, other, [](const CPlayer* p) { return qint64(p->m_iPotentialOverall); });
    if (c == s.m_iContentment)
        return PlayerBefore(*this, other, [](const CPlayer* p) { return qint64(p->m_iContentment); });
    if (c == s.m_iNation)
    {
        // The id cell is read as a nation index here. A row without a nation compares as an empty
        // name and so comes before the named ones.
        const CNation* a = NationOf(*this);
        const CNation* b = NationOf(other);
        return QString::compare(a ? a->GetName() : QString(), b ? b->GetName() : QString(),
                                Qt::CaseSensitive) < 0;
    }
    if (c == s.m_iPopulation)
    {
        const CNation* a = NationOf(*this);
        const CNation* b = NationOf(other);
        return (a ? a->GetPopulation() : 0) < (b ? b->GetPopulation() : 0);
    }
    if (c == s.m_iCapHit)
        // Mode 2 counts a player on the roster when he plays for his organisation.
        return PlayerBefore(*this, other, [](const CPlayer* p) { return qint64(p->GetCapHit(2)); });
    // Read as numbers, 9 comes before 10; as texts, "10" would come first. Text that is no number
    // counts as 0, and unused entries of -1 match no real column.
    for (int numeric : s.m_aiNumeric)
        if (c == numeric)
            return data(c, Qt::DisplayRole).toString().toDouble() <
                   other.data(c, Qt::DisplayRole).toString().toDouble();
    return CellsBefore(data(c, Qt::DisplayRole), other.data(c, Qt::DisplayRole));
}

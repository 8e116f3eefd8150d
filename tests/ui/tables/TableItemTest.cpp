/*
 * Builds small tables whose rows carry a record id in column 0, sorts them with Qt's own item sort
 * and reads the ids or cells back from top to bottom. Which rule orders a column depends on the
 * table's m_SortColumns and on the kind of data in the cells, so the sorting tests set
 * m_SortColumns before they sort. The expected orders follow from the four players and three
 * nations that SetUp adds. The last test sorts nothing: it checks the tip a cell gives while its
 * column is narrow and again once it is wide.
 */
#include "ui/tables/SortMemory.h"
#include "ui/tables/TableItem.h"
#include "core/database/CNation.h"
#include "core/database/GlobalState.h"
#include "core/people/CPlayer.h"
#include "support/SuiteNames.h"
#include "support/TestWorld.h"
#include "ui/tables/Table.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace
{
// A plain table of rows (id, cell) sorted by the toolkit through TableItem.
class TableItemOrder : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The ids in the tests are places in these arrays: 0 is Zorn, 1 abel, 2 Berg, 3 Kask. The
        // two goalies and the two players with an ability of 50 give the ties that the last name
        // has to break.
        const char* names[] = {"Zorn", "abel", "Berg", "Kask"};
        const int positions[] = {CPlayer::PosGoalie, CPlayer::PosLeftDefence, CPlayer::PosGoalie,
                                 CPlayer::PosCentre};
        const int overall[] = {70, 50, 60, 50};
        for (int i = 0; i < 4; ++i)
        {
            CPlayer* p = m_World.AddPlayer();
            m_World.SetName(p, "First", names[i]);
            p->m_iPosition = positions[i];
            p->m_iOverall = overall[i];
            // Contentment falls from 40 to 10 as the id rises, so sorting it upwards has to
            // reverse the order in which the rows were filled.
            p->m_iContentment = 10 * (4 - i);
        }
        // Nations count from 0 as they are added: Sweden 0, Canada 1, Finland 2. Their order by
        // name differs from their order by population, so a column that read the wrong one would
        // fail.
        m_World.AddNation("Sweden", "SWE", 0, 9000);
        m_World.AddNation("Canada", "CAN", 0, 36000);
        m_World.AddNation("Finland", "FIN", 0, 5000);
    }
    void TearDown() override { TestWorld::Clear(); }

    // Rows: column 0 the id text, column 1 the cell text.
    static void Fill(Table& table, const QList<QPair<int, QString>>& rows)
    {
        table.clear();
        table.setColumnCount(2);
        for (const auto& row : rows)
        {
            // Built with the table as its parent, the item becomes the table's last top-level row
            // and belongs to it, so nothing here deletes it.
            auto* item = new TableItem(&table);
            item->setText(0, QString::number(row.first));
            item->setText(1, row.second);
        }
    }
    static QStringList Column(const Table& table, int column)
    {
        QStringList out;
        for (int i = 0; i < table.topLevelItemCount(); ++i)
            out << table.topLevelItem(i)->text(column);
        return out;
    }

    TestWorld m_World;
};

TEST_F_IN(TableItem, TableItemOrder, SpecialColumnsOrderByTheRecordsBehindTheRows)
{
    struct Case
    {
        const char* name;
        void (*set)(TableSortColumns&);
        // Ability, for example: Kask and abel tie at 50 and go by name, capital K before small a,
        // then come Berg with 60 and Zorn with 70, which gives 3, 1, 2, 0.
        QStringList expectedIds;
    };
    const Case cases[] = {
        {"position code, ties by last name",
         [](TableSortColumns& s) { s.m_iPosition = 1; },
         {"2", "0", "1", "3"}},
        {"last name, capitals before small letters",
         [](TableSortColumns& s) { s.m_iLastName = 1; },
         {"2", "3", "0", "1"}},
        {"ability, ties by last name", [](TableSortColumns& s) { s.m_iAbility = 1; }, {"3", "1", "2", "0"}},
        {"contentment", [](TableSortColumns& s) { s.m_iContentment = 1; }, {"3", "2", "1", "0"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        Table table(nullptr);
        table.m_SortColumns = TableSortColumns::None();
        c.set(table.m_SortColumns);
        // Every cell holds the same text, so the expected order can only come from the players
        // that the ids name.
        Fill(table, {{0, "x"}, {1, "x"}, {2, "x"}, {3, "x"}});
        table.sortItems(1, Qt::AscendingOrder);
        EXPECT_EQ(Column(table, 0), c.expectedIds);
    }
}

TEST_F_IN(TableItem, TableItemOrder, NumbersAndTextsInPlainAndNumericColumns)
{
    Table table(nullptr);
    table.m_SortColumns = TableSortColumns::None();
    Fill(table, {{0, "10"}, {1, "9"}, {2, "abc"}});
    table.sortItems(1, Qt::AscendingOrder);
    EXPECT_EQ(Column(table, 1), (QStringList{"10", "9", "abc"})) << "text order";

    // The entry's value names the column to compare as numbers, here 1; its index 3 is not the
    // column.
    table.m_SortColumns.m_aiNumeric[3] = 1;
    table.sortItems(1, Qt::AscendingOrder);
    EXPECT_EQ(Column(table, 1), (QStringList{"abc", "9", "10"})) << "a text that is no number counts as 0";

    // Integer display data sorts by value without any setting.
    table.m_SortColumns = TableSortColumns::None();
    table.clear();
    for (int value : {10, 9, 100})
    {
        // An int set as display data stays a number; setText would store a string, and 100 would
        // then come before 9.
        auto* item = new TableItem(&table);
        item->setData(1, Qt::DisplayRole, value);
    }
    new TableItem(&table); // a row without data sorts first
    table.sortItems(1, Qt::AscendingOrder);
    EXPECT_EQ(Column(table, 1), (QStringList{"", "9", "10", "100"}));
}

TEST_F_IN(TableItem, TableItemOrder, NationColumnsReadTheNationTheIdNames)
{
    Table table(nullptr);
    table.m_SortColumns = TableSortColumns::None();
    table.m_SortColumns.m_iNation = 1;
    table.m_SortColumns.m_iPopulation = 2;
    // Columns 1 and 2 get no text at all: both orders are looked up through the id in column 0,
    // and 77 names no nation.
    table.setColumnCount(3);
    for (int id : {0, 1, 2, 77})
        (new TableItem(&table))->setText(0, QString::number(id));

    table.sortItems(1, Qt::AscendingOrder);
    EXPECT_EQ(Column(table, 0), (QStringList{"77", "1", "2", "0"})) << "unknown nation as empty name";
    table.sortItems(2, Qt::AscendingOrder);
    EXPECT_EQ(Column(table, 0), (QStringList{"77", "2", "0", "1"})) << "unknown nation as population 0";
}

TEST_F_IN(TableItem, TableItemOrder, RowWithoutPlayerSortsFirstAndTablesKeepTheirOwnColumns)
{
    Table first(nullptr);
    first.m_SortColumns = TableSortColumns::None();
    first.m_SortColumns.m_iLastName = 1;
    // No player has the id 999. The cell texts would give 1, 0, 999; the last names give the
    // missing player first, then Zorn, then abel.
    Fill(first, {{0, "b"}, {999, "c"}, {1, "a"}});
    first.sortItems(1, Qt::AscendingOrder);
    EXPECT_EQ(Column(first, 0), (QStringList{"999", "0", "1"}));

    // A second table that names no special column is not touched by the first's.
    Table second(nullptr);
    second.m_SortColumns = TableSortColumns::None();
    Fill(second, {{0, "b"}, {999, "c"}, {1, "a"}});
    second.sortItems(1, Qt::AscendingOrder);
    EXPECT_EQ(Column(second, 1), (QStringList{"a", "b", "c"}));
    // The id travels with its row: the cell "a" was filled in beside id 1.
    EXPECT_EQ(RowId(second.topLevelItem(0)), 1);
}

// A cell its column cuts short has its whole text as the tip; a cell that
// fits has none, and a tip the screen gave stays.
TEST_F_IN(TableItem, TableItemOrder, ACellCutByItsColumnTipsItsWholeText)
{
    Table table(nullptr);
    table.setColumnCount(2);
    // Without the root decoration no branch indent is taken from column 0, so its cell has the
    // full 200 pixels.
    table.setRootIsDecorated(false);
    table.setColumnWidth(0, 200);
    table.setColumnWidth(1, 40);
    const QString name = QStringLiteral("Maple Harbour Yellowjackets");
    auto* cut = new TableItem(&table);
    cut->setText(0, QStringLiteral("Oak"));
    cut->setText(1, name);
    EXPECT_EQ(cut->data(1, Qt::ToolTipRole).toString(), name);
    EXPECT_TRUE(cut->data(0, Qt::ToolTipRole).toString().isEmpty()) << "a cell that fits has no tip";
    auto* own = new TableItem(&table);
    own->setText(1, name);
    own->setToolTip(1, QStringLiteral("Club of the year"));
    EXPECT_EQ(own->data(1, Qt::ToolTipRole).toString(), QStringLiteral("Club of the year"));
    // Nothing is set on the item again: the tip depends on the width the column has when the tip
    // is asked for.
    table.setColumnWidth(1, 400);
    EXPECT_TRUE(cut->data(1, Qt::ToolTipRole).toString().isEmpty()) << "a widened column shows it whole";
}
} // namespace

#include "ui/tables/Table.h"
#include "support/SuiteNames.h"
#include "ui/tables/Header.h"

#include <gtest/gtest.h>

#include <QHeaderView>

namespace
{
TEST(Table, ColumnWidthsStretchBelowOneAndNoLabelsHideTheHeader)
{
    Table table(nullptr);
    table.setColumnCount(4);
    EXPECT_TRUE(table.SetColumns({30, -145, 50, 0}, {"A", "NAME", "C", "D"}));
    QHeaderView* header = table.header();
    EXPECT_EQ(header->sectionResizeMode(0), QHeaderView::Fixed);
    EXPECT_EQ(header->sectionSize(0), 30);
    EXPECT_EQ(header->sectionResizeMode(1), QHeaderView::Stretch);
    EXPECT_EQ(header->sectionSize(2), 50);
    EXPECT_EQ(header->sectionResizeMode(3), QHeaderView::Stretch) << "a width of 0 stretches";
    EXPECT_EQ(table.headerItem()->text(1), "NAME");
    EXPECT_FALSE(header->isHidden());

    // The header's tooltip gives the long name of the column under the mouse.
    table.prepareTooltip(1);
    EXPECT_EQ(table.m_sHeaderTooltipText, "NAME");
    EXPECT_EQ(header->toolTip(), "Name");

    table.SetColumns({30}, {});
    EXPECT_TRUE(header->isHidden());
}

TEST(Table, AFreshTableTakesItsColumnsFromTheWidths)
{
    Table table(nullptr);
    ASSERT_EQ(table.columnCount(), 1);
    EXPECT_TRUE(table.SetColumns({40, 60, -1}, {}));
    EXPECT_EQ(table.columnCount(), 3);
    EXPECT_EQ(table.header()->sectionResizeMode(1), QHeaderView::Fixed);
    EXPECT_EQ(table.header()->sectionSize(1), 60);
    EXPECT_EQ(table.header()->sectionResizeMode(2), QHeaderView::Stretch);
}
} // namespace

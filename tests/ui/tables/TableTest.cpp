/*
 * Checks how a table takes its columns from a list of widths and a list of labels, and how a row
 * is painted when a widget covers one of its cells. One SetColumns call settles the resize modes,
 * the fixed sizes and whether the header shows, and the tests read these back from the Qt header.
 */
#include "ui/tables/Table.h"
#include "support/SuiteNames.h"
#include "ui/tables/Header.h"
#include "ui/tables/TableItem.h"

#include <gtest/gtest.h>

#include <QHeaderView>
#include <QImage>
#include <QLabel>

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
    // A new tree widget has one column; the three widths raise the count without a call to
    // setColumnCount.
    ASSERT_EQ(table.columnCount(), 1);
    EXPECT_TRUE(table.SetColumns({40, 60, -1}, {}));
    EXPECT_EQ(table.columnCount(), 3);
    EXPECT_EQ(table.header()->sectionResizeMode(1), QHeaderView::Fixed);
    EXPECT_EQ(table.header()->sectionSize(1), 60);
    EXPECT_EQ(table.header()->sectionResizeMode(2), QHeaderView::Stretch);
}
// A cell covered by a widget keeps its value for sorting but never shows it
// through the widget: the row looks the same whatever the value.
TEST(Table, AValueUnderACellWidgetIsNotDrawn)
{
    // A label without text leaves what lies beneath it visible, so a value painted there would
    // change the image. Each call builds a new table, which leaves the value as the only
    // difference between the images.
    const auto draw = [](const QVariant& value)
    {
        Table table(nullptr);
        table.resize(200, 60);
        table.SetColumns({100, 100}, {});
        auto* item = new TableItem(&table);
        item->setData(0, Qt::DisplayRole, value);
        item->setText(1, QStringLiteral("shown"));
        table.setItemWidget(item, 0, new QLabel());
        return table.grab().toImage();
    };
    const QImage blank = draw(QVariant());
    EXPECT_EQ(draw(-1), blank);
    EXPECT_EQ(draw(QStringLiteral("Lantern Rapids")), blank);
}
} // namespace

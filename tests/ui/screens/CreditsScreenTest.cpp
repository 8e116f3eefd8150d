/*
 * Builds the credits screen in a fixed 1280 by 1024 area and checks where its three lists lie,
 * what they hold and that its button leads back. The screen takes its size from global variables,
 * so these are set before it is built. Refreshing it must leave the row counts as they were.
 */
#include "ui/screens/CreditsScreen.h"
#include "core/database/GlobalState.h"
#include "ui/screens/ShellState.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>

namespace credits_screen_test
{
TEST(CreditsScreen, FillsItsThreeListsInTheScreenArea)
{
    // Width and height are shared with other screens, so they are kept here and put back once the
    // inner block has destroyed the screen.
    const int savedWidth = g_iScreenWidth, savedHeight = g_iScreenHeight;
    g_iScreenLeft = g_iScreenTop = 0;
    g_iScreenWidth = 1280;
    g_iScreenHeight = 1024;
    {
        CreditsScreen credits(nullptr);
        EXPECT_EQ(credits.GetScreenType(), 70);
        // The two left lists meet without a gap, 77 + 320 = 397, and both columns end at the same
        // height: 397 + 602 = 999 and 77 + 922 = 999.
        EXPECT_EQ(credits.MakersList()->geometry(), QRect(0, 77, 637, 320));
        EXPECT_EQ(credits.NoticeList()->geometry(), QRect(0, 397, 637, 602));
        EXPECT_EQ(credits.ResearchList()->geometry(), QRect(639, 77, 637, 922));
        EXPECT_EQ(credits.MakersList()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
        EXPECT_EQ(credits.ResearchList()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_EQ(credits.ResearchList()->selectionMode(), QAbstractItemView::NoSelection);
        EXPECT_EQ(credits.NoticeList()->focusPolicy(), Qt::NoFocus);

        // Five sections with a blank row between them and three to close.
        auto cellText = [](QTableWidget* list, int row, int column)
        { return qobject_cast<QLabel*>(list->cellWidget(row, column))->text(); };
        // The text sits in a QLabel set as the cell's widget. Blank cells need a label too,
        // because the helper dereferences it unchecked.
        EXPECT_EQ(cellText(credits.MakersList(), 0, 0), QStringLiteral("Lead Developers"));
        EXPECT_TRUE(cellText(credits.MakersList(), 1, 0).isEmpty());
        EXPECT_TRUE(cellText(credits.MakersList(), credits.MakersList()->rowCount() - 1, 1).isEmpty());
        EXPECT_EQ(credits.NoticeList()->columnCount(), 1);
        EXPECT_EQ(credits.NoticeList()->rowCount(), 6);
        EXPECT_EQ(cellText(credits.ResearchList(), credits.ResearchList()->rowCount() - 1, 0),
                  QStringLiteral("Additional Research and Data work:"))
            << "the research list ends on its last section, not on blank rows";
        EXPECT_FALSE(cellText(credits.ResearchList(), credits.ResearchList()->rowCount() - 1, 1).isEmpty());

        // Counts from before the refresh: filling again has to replace the rows, not add to them.
        const int rows[] = {credits.MakersList()->rowCount(), credits.NoticeList()->rowCount(),
                            credits.ResearchList()->rowCount()};
        credits.updateScreen();
        EXPECT_EQ(credits.MakersList()->rowCount(), rows[0]);
        EXPECT_EQ(credits.NoticeList()->rowCount(), rows[1]);
        EXPECT_EQ(credits.ResearchList()->rowCount(), rows[2]);

        QSignalSpy back(&credits, &CreditsScreen::openStartScreen);
        // The button is found by its object name, and click() emits at once, so the spy can be
        // read on the next line.
        credits.findChild<QPushButton*>(QStringLiteral("sub_first"))->click();
        EXPECT_EQ(back.count(), 1);
    }
    g_iScreenWidth = savedWidth;
    g_iScreenHeight = savedHeight;
}
} // namespace credits_screen_test

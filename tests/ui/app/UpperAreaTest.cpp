#include "app/UpperArea.h"
#include "core/database/GlobalState.h"
#include "ui/widgets/Calendar.h"
#include "ui/widgets/CalendarDay.h"
#include "ui/widgets/StandartLabelClickCalendar.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace
{
TEST(UpperArea, CarriesTheCalendarStripAndPassesItsLinksOn)
{
    const uint16_t saved = g_usWindowWidth;
    g_usWindowWidth = 1280;
    {
        UpperArea bar(nullptr);
        Calendar* strip = bar.GetCalendar();
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->geometry(), QRect(592, 0, 1280 - 662, 36));
        ASSERT_EQ(strip->m_Days.size(), 3u);
        QSignalSpy links(&bar, &UpperArea::openLabelLink);
        emit strip->m_Days[1]->m_pDisplaySub->linkActivated(QStringLiteral("game_result#4"));
        ASSERT_EQ(links.count(), 1);
        EXPECT_EQ(links.at(0).at(0).toString(), QStringLiteral("game_result#4"));
    }
    g_usWindowWidth = saved;
}
} // namespace

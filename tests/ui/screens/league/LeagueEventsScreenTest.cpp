/*
 * Puts events of two leagues into the shared test world, builds the events page and reads its
 * table and tabs back. The page takes its league when it is built, either from the view or from a
 * history entry, and a change in the store is followed by updateScreen before the table is read
 * again. The fixture alias has the same name as the screen class, so the tests write a leading ::
 * to reach the real screen.
 */
#include "ui/screens/league/LeagueEventsScreen.h"
#include "support/NavigationSupport.h"
#include "support/WindowView.h"

#include "ui/screens/league/LeagueScreenWorld.h"
#include "ui/tables/Table.h"

#include <QPushButton>
#include <QSignalSpy>

namespace league_events_screen_test
{
using LeagueEventsScreen = LeagueScreenWorld;

TEST_F(LeagueEventsScreen, ListsTheLeaguesEventsOldestFirstWithoutWithdrawnOnes)
{
    AddEvent(major, QDate(2014, 3, 1), QStringLiteral("Trading Deadline"));
    AddEvent(major, QDate(2013, 9, 1), QStringLiteral("Preseason Start")); // done, still listed
    AddEvent(major, QDate(2014, 2, 1), QStringLiteral("Withdrawn"), true);
    // Dated before the others, so it would head the list if leagues were mixed.
    AddEvent(minor, QDate(2013, 8, 1), QStringLiteral("Other League"));
    ::LeagueEventsScreen screen(nullptr, LeagueInView());
    auto* list = screen.findChild<Table*>(QStringLiteral("alternate_row_color"));
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->geometry(), QRect(2, 55, 1276, 637));
    EXPECT_EQ(list->headerItem()->text(0), QStringLiteral("DATE"));
    EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("EVENT"));
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("Preseason Start"));
    EXPECT_EQ(list->topLevelItem(0)->text(0), g_pHelper->GetDateTextLong(QDate(2013, 9, 1)));
    EXPECT_EQ(list->topLevelItem(1)->text(1), QStringLiteral("Trading Deadline"));

    // A postponed event moves to its new date; a withdrawn one leaves.
    m_Store.LeagueEvents().at(1)->m_Date = QDate(2014, 4, 1);
    // The store keeps the order of adding: 0 is the trading deadline, 1 the preseason start. The
    // list read below is the same table, refilled by the refresh.
    m_Store.LeagueEvents().at(0)->m_bDisabled = true;
    screen.updateScreen();
    ASSERT_EQ(list->topLevelItemCount(), 1);
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("Preseason Start"));
}

TEST_F(LeagueEventsScreen, FollowsTheShownLeagueAndKeepsItInTheHistory)
{
    AddEvent(minor, QDate(2013, 8, 1), QStringLiteral("Other League"));
    {
        ::LeagueEventsScreen screen(nullptr, LeagueInView());
        EXPECT_EQ(screen.findChild<Table*>(QStringLiteral("alternate_row_color"))->topLevelItemCount(), 0);
        auto* own = screen.findChild<QPushButton*>(QStringLiteral("tab_first_selected"));
        ASSERT_NE(own, nullptr);
        EXPECT_EQ(own->text(), QStringLiteral("LEAGUE EVENTS"));
        // The tab of the page itself is disabled and has its own object name, which is how it was
        // found above.
        EXPECT_FALSE(own->isEnabled());
    }
    ASSERT_EQ(Nav().m_iCount, 1);
    EXPECT_EQ(Nav().m_vEntries[0].m_iScreenType, 46);
    EXPECT_EQ(Nav().m_vEntries[0].GetValue(0).toInt(), major->GetId());
    // The page of another league lists its events; the page brought back
    // shows its own league's, whichever league is in view.
    ViewLeague(static_cast<uint16_t>(minor->GetId()));
    ::LeagueEventsScreen other(nullptr, LeagueInView());
    EXPECT_EQ(other.findChild<Table*>(QStringLiteral("alternate_row_color"))->topLevelItemCount(), 1);
    ::LeagueEventsScreen restored(Nav().m_vEntries[0], nullptr);
    // Major has no event and minor has one, so the empty list shows whose events were read.
    EXPECT_EQ(restored.GetLeague(), major->GetId());
    EXPECT_EQ(restored.findChild<Table*>(QStringLiteral("alternate_row_color"))->topLevelItemCount(), 0);
}

TEST_F(LeagueEventsScreen, TheTabsAskTheShellForTheirScreens)
{
    ::LeagueEventsScreen screen(nullptr, LeagueInView());
    QSignalSpy home(&screen, &::LeagueTabScreen::openLeagueHomeScreen);
    QSignalSpy roster(&screen, &::LeagueTabScreen::openLeagueRosterScreen);
    QSignalSpy back(&screen, &::LeagueTabScreen::BackSlotClicked);
    QPushButton* schedule = nullptr;
    for (QPushButton* tab : screen.findChildren<QPushButton*>(QStringLiteral("tab_first")))
    {
        // The page's own tab has another object name and is not among these. The two clicks must
        // together give one signal of each kind.
        if (tab->text() == QStringLiteral("LEAGUE HOME") || tab->text() == QStringLiteral("TRANSACTIONS"))
            tab->click();
        if (tab->text() == QStringLiteral("SCHEDULE"))
            schedule = tab;
    }
    ASSERT_EQ(home.count(), 1);
    EXPECT_FALSE(home.at(0).at(0).toBool());
    ASSERT_EQ(roster.count(), 1);
    EXPECT_EQ(roster.at(0).at(1).toInt(), -5);
    ASSERT_NE(schedule, nullptr);
    EXPECT_TRUE(schedule->isEnabled());
    // The table's back signal must come out as the screen's own.
    emit screen.findChild<Table*>(QStringLiteral("alternate_row_color"))->BackSlotClicked();
    EXPECT_EQ(back.count(), 1);

    // A league not played game by game has no schedule to show.
    ViewLeague(static_cast<uint16_t>(minor->GetId()));
    ::LeagueEventsScreen other(nullptr, LeagueInView());
    // Compares the state of each tab with its caption, so a wrongly disabled neighbour fails as
    // well as an enabled schedule.
    for (QPushButton* tab : other.findChildren<QPushButton*>(QStringLiteral("tab_first")))
        EXPECT_EQ(tab->isEnabled(), tab->text() != QStringLiteral("SCHEDULE")) << tab->text().toStdString();
}
} // namespace league_events_screen_test

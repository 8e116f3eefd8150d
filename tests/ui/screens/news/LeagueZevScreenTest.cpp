/*
 * Runs the page that lists a league's reports beside a pane with one of them. Messages are filed
 * into the store first, then the page is opened for a league and picks what to show. The newest
 * message of the league decides whether the pane starts filled, while the list holds reports
 * alone. Reading marks the manager's link to a message, and deleting flags the message itself, so
 * the tests check the store's objects as well as the widgets.
 */
#include "ui/screens/news/LeagueZevScreen.h"
#include "support/NavigationSupport.h"
#include "support/WindowView.h"

#include "core/database/CSettings.h"
#include "ui/screens/news/LeagueNewsScreen.h"
#include "ui/screens/news/NewsWorld.h"

#include <QSignalSpy>
#include <QComboBox>
#include <QGraphicsColorizeEffect>

namespace league_zev_screen_test
{
// The fixture has the same name as the screen under test. Inside this namespace the plain name
// means the fixture, so the screen is written with a leading ::.
class LeagueZevScreen : public NewsWorld
{
protected:
    QString Header(const ::LeagueZevScreen& screen) const
    {
        return Text(screen, QStringLiteral("zev_header"));
    }
};

TEST_F(LeagueZevScreen, ListsTheLeaguesReportsAndShowsTheNewestWhenItLeads)
{
    // The last argument sets the age: the preview is the oldest, the trade lies between and the
    // poll is the newest. With the trade on top the pane would stay empty.
    CMessage* preview = File(CMessage::CategoryZevNews, QStringLiteral("ML 2013 Season Preview"), 2);
    File(CMessage::CategoryTransactions, QStringLiteral("Trade"), 1);
    CMessage* poll =
        File(CMessage::CategoryZevNews, QStringLiteral("2013-2014 ML Player Poll Results Released"));
    ::LeagueZevScreen screen(nullptr, {major->m_iId});
    EXPECT_EQ(screen.ReportList()->headerItem()->text(0), QStringLiteral("AVAILABLE REPORTS"));
    // Newest first, with the trade left out because of its category.
    EXPECT_EQ(Subjects(screen.ReportList()),
              QStringList({"2013-2014 ML Player Poll Results Released", "ML 2013 Season Preview"}));
    EXPECT_EQ(screen.ShownReport(), poll->m_iNumber);
    EXPECT_EQ(Header(screen), poll->GetSubject());
    EXPECT_EQ(screen.BodyLabel()->text(), poll->GetBody());
    // Opening the page already counts as reading the report it shows, but not the others in the
    // list.
    EXPECT_TRUE(Link(poll)->m_bRead);
    EXPECT_FALSE(Link(preview)->m_bRead);

    // A click shows the other report and reads the manager's copy.
    screen.changeNewsItem(screen.ReportList()->topLevelItem(1), 0);
    EXPECT_EQ(screen.ShownReport(), preview->m_iNumber);
    EXPECT_EQ(Header(screen), preview->GetSubject());
    EXPECT_TRUE(Link(preview)->m_bRead);
    // The read flag sits on each manager's link, not on the message, so the rival's copy is
    // untouched.
    EXPECT_FALSE(Link(preview, rival)->m_bRead);
}

TEST_F(LeagueZevScreen, ANewerMessageOfAnotherKindLeavesThePaneEmpty)
{
    File(CMessage::CategoryZevNews, QStringLiteral("Preview"), 1);
    File(CMessage::CategoryTransactions, QStringLiteral("Trade"));
    ::LeagueZevScreen screen(nullptr, {major->m_iId});
    EXPECT_EQ(Subjects(screen.ReportList()), QStringList({"Preview"}));
    // -1 stands for no report shown. The list still has its row, so the report can be opened by a
    // click.
    EXPECT_EQ(screen.ShownReport(), -1);
    EXPECT_TRUE(Header(screen).isEmpty());
    EXPECT_TRUE(screen.BodyLabel()->text().isEmpty());
}

TEST_F(LeagueZevScreen, TheComboOffersPlayableLeaguesAndSwitchesTheShellsLeague)
{
    File(CMessage::CategoryZevNews, QStringLiteral("Major report"));
    // Makes the minor league playable, which brings it into the combo as the second entry.
    minor->m_bFullyManaged = true;
    // Built by hand so that it can carry the minor league's id.
    auto* minorReport = new CMessage();
    minorReport->m_iKind = CMessage::KindNews;
    minorReport->m_iCategory = CMessage::CategoryZevNews;
    minorReport->m_Date = CPerson::Today();
    minorReport->SetSubject(QStringLiteral("Minor report"));
    minorReport->AddLeague(minor->GetId());
    m_Store.AddMessage(minorReport, false);
    ::LeagueZevScreen screen(nullptr, {major->m_iId});
    auto* combo = screen.findChild<QComboBox*>(QStringLiteral("LeagueCombo"));
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Major League"));
    EXPECT_EQ(combo->currentIndex(), 0);
    // The spy has to exist before the slot runs, or the signal would go uncounted.
    QSignalSpy inView(&screen, &::LeagueZevScreen::showLeague);
    screen.ChangeLeagueSlot(1);
    ASSERT_EQ(inView.count(), 1);
    EXPECT_EQ(inView.at(0).at(0).value<LeagueRef>().league, minor->GetId()) << "the league chosen comes into view";
    // The page's own reference must change along with the list, or the two would describe
    // different leagues.
    EXPECT_EQ(screen.ShownRef().value<LeagueRef>(), LeagueRef{minor->GetId()});
    EXPECT_EQ(Subjects(screen.ReportList()), QStringList({"Minor report"}));
    // The report is the newest message of its league, so it opens at once, whatever was filed for
    // the major league.
    EXPECT_EQ(screen.ShownReport(), minorReport->m_iNumber);
}

TEST_F(LeagueZevScreen, DeletedReportsLeaveTheListButTheShownOneStays)
{
    CMessage* report = File(CMessage::CategoryZevNews, QStringLiteral("Report"));
    ::LeagueZevScreen screen(nullptr, {major->m_iId});
    // Acts on the report shown, which the constructor opened.
    screen.deleteMessage();
    // The message is flagged and not destroyed, which is why it can still be read here and the
    // pane can keep its text.
    EXPECT_TRUE(report->m_bDeleted);
    EXPECT_TRUE(Subjects(screen.ReportList()).isEmpty());
    EXPECT_EQ(Header(screen), QStringLiteral("Report"));

    // The league news' "delete all" takes the reports off this page too.
    CMessage* next = File(CMessage::CategoryZevNews, QStringLiteral("Next report"));
    {
        LeagueNewsScreen news(nullptr, {major->m_iId});
        news.deleteAllMessages();
    }
    EXPECT_TRUE(next->m_bDeleted);
    // The deletion came from another screen, so this page is refreshed before its list is read.
    screen.updateScreen();
    EXPECT_TRUE(Subjects(screen.ReportList()).isEmpty());
}

TEST_F(LeagueZevScreen, TheHistoryBringsBackTheShownReportAndTheBarsTakeTheNetworksColour)
{
    CSettings settings;
    // Set before the screen is built, since the tint is read right after construction.
    settings.m_bTeamColors = true;
    CSettings* old = g_pSettings;
    g_pSettings = &settings;
    CMessage* older = File(CMessage::CategoryZevNews, QStringLiteral("Older"), 1);
    File(CMessage::CategoryZevNews, QStringLiteral("Newer"));
    {
        ::LeagueZevScreen screen(nullptr, {major->m_iId});
        // The cast gives null if the label has no effect or one of another kind, and the next
        // check catches both.
        auto* tint = qobject_cast<QGraphicsColorizeEffect*>(
            screen.findChild<QLabel*>(QStringLiteral("background_sub"))->graphicsEffect());
        ASSERT_NE(tint, nullptr);
        EXPECT_EQ(tint->color(), QColor(QStringLiteral("#0C4E8B")));
        // Row 1 is the older report. Choosing it makes the page differ from what a newly opened
        // one would show.
        screen.changeNewsItem(screen.ReportList()->topLevelItem(1), 0);
        EXPECT_FALSE(screen.grab().isNull());
    }
    g_pSettings = old;
    ::LeagueZevScreen restored(Nav().m_vEntries[Nav().m_iCurrent - 1], nullptr);
    // A page opened afresh would start with the newer report, so getting the older one proves that
    // the history entry kept the choice.
    EXPECT_EQ(restored.ShownReport(), older->m_iNumber);
    EXPECT_EQ(Header(restored), QStringLiteral("Older"));
    EXPECT_NE(restored.findChild<QLabel*>(QStringLiteral("zev_teaser")), nullptr);
}

TEST_F(LeagueZevScreen, ALeagueThatDoesNotExistShowsAnEmptyPage)
{
    // Filed for the major league, so the page below is empty because of its league id and not
    // because the store is.
    File(CMessage::CategoryZevNews, QStringLiteral("Report"));
    ::LeagueZevScreen screen(nullptr, {77});
    EXPECT_EQ(screen.ReportList()->topLevelItemCount(), 0);
    // -1 is the combo box's index for no selection.
    EXPECT_EQ(screen.findChild<QComboBox*>(QStringLiteral("LeagueCombo"))->currentIndex(), -1);
    EXPECT_EQ(screen.ShownReport(), -1);
}
} // namespace league_zev_screen_test

/*
 * Exercises the league, club and manager news screens, and the inbox object each of them exposes,
 * against a small world of filed messages. Messages go into the store first, a screen is built on
 * them, and its slots are then called directly in place of clicks. Results are read back from the
 * list rows, the named labels, the inbox's selection and filter, and the per-manager links that
 * carry the read and answered flags. Many expectations rest on one difference: league and club
 * pages work on the messages themselves, while the manager's page works on his links to them. The
 * last fixture runs the league page inside the main window's shell, where changing the league in
 * view turns the page.
 */
#include "ui/screens/news/NewsInbox.h"
#include "support/NavigationSupport.h"
#include "support/ScreenShell.h"
#include "ui/dialogs/ProgressDialog.h"
#include "support/WindowView.h"
#include "ui/widgets/ReadableColour.h"

#include "ui/screens/news/LeagueNewsScreen.h"
#include "ui/screens/news/ManagerNewsScreen.h"
#include "ui/screens/news/NewsWorld.h"
#include "ui/screens/news/TeamNewsScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/CSettings.h"
#include "core/helper/CHelper.h"

#include <QComboBox>
#include <QDir>
#include <QGraphicsColorizeEffect>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>
#include <memory>

namespace news_inbox_test
{
// Selects which of the three screens a parameterised case runs on, so that one test body can cover
// them all.
enum class Screen
{
    League,
    Team,
    Manager
};

// Builds a screen without a parent, so the returned pointer is its sole owner. The league id is
// used by the league screen alone and the club id by the club screen alone. The manager screen
// gets -1, which names no particular message and lets it open on the newest one.
std::unique_ptr<QWidget> Make(Screen screen, int league, int club)
{
    switch (screen)
    {
    case Screen::League:
        return std::make_unique<LeagueNewsScreen>(nullptr, LeagueRef{league});
    case Screen::Team:
        return std::make_unique<TeamNewsScreen>(nullptr, ClubRef{club});
    case Screen::Manager:
        return std::make_unique<ManagerNewsScreen>(nullptr, -1);
    }
    // Reached only by a value outside the enumeration, since each enumerator returns from the
    // switch.
    return nullptr;
}

// The screens are handled here as plain QWidget pointers, so the concrete type is found by trying
// the casts in turn. The last cast is not checked: the argument must be one of the three screens
// that Make builds.
NewsInbox& InboxOf(QWidget* screen)
{
    if (auto* league = qobject_cast<LeagueNewsScreen*>(screen))
        return league->Inbox();
    if (auto* team = qobject_cast<TeamNewsScreen*>(screen))
        return team->Inbox();
    return qobject_cast<ManagerNewsScreen*>(screen)->Inbox();
}

// Four messages of the league and the first club, one per category that the
// screens treat apart: general news, a trade, a news network report and an
// injury, filed from three days ago to today.
class NewsInbox : public NewsWorld
{
protected:
    // The messages are filed oldest first, so filing order and dates agree. Each carries its name
    // as subject, which lets the tests compare whole lists of subjects.
    NewsInbox()
    {
        general = File(CMessage::CategoryGeneral, QStringLiteral("General"), 3);
        trade = File(CMessage::CategoryTransactions, QStringLiteral("Trade"), 2);
        report = File(CMessage::CategoryZevNews, QStringLiteral("Report"), 1);
        injury = File(CMessage::CategoryInjuries, QStringLiteral("Injury"), 0);
    }

    CMessage* general = nullptr;
    CMessage* trade = nullptr;
    CMessage* report = nullptr;
    CMessage* injury = nullptr;
};

// One filter choice on one screen. The rows are the subjects expected from top to bottom, and
// their count is also what the footer has to report.
struct QueryCase
{
    const char* name;
    Screen screen;
    int entry; // of the filter combo
    QStringList rows;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the case's name in a
// failure, instead of the raw bytes of the struct. The other case structs have one for the same
// reason.
void PrintTo(const QueryCase& c, std::ostream* os)
{
    *os << c.name;
}

// The fixture already descends from the GoogleTest base class, so only WithParamInterface is
// added; TestWithParam would bring in that base a second time.
class NewsInboxQuery : public NewsInbox, public ::testing::WithParamInterface<QueryCase>
{
};

// Example with manager_unread_only: Trade is marked read beforehand, Injury becomes read when the
// screen opens on it, and Report is not listed on that screen, which leaves General alone. The
// league and club screens still list Trade under the same entry, because they do not test the read
// flag.
TEST_P(NewsInboxQuery, ListsTheScreensMessagesNewestFirst)
{
    const QueryCase& c = GetParam();
    // Must come before the screen is built, so that the inbox already finds the message read when
    // it fills its list.
    Link(trade)->m_bRead = true;
    std::unique_ptr<QWidget> screen = Make(c.screen, major->m_iId, clubs[0]->m_iId);
    // The pointer is a plain QWidget, so the slot is called by its name through the meta-object
    // system. It therefore has to stay invokable under this name with a single int on all three
    // screens.
    QMetaObject::invokeMethod(screen.get(), "newsFilterSlot", Q_ARG(int, c.entry));
    ::NewsInbox& inbox = InboxOf(screen.get());
    EXPECT_EQ(Subjects(inbox.List()), c.rows);
    EXPECT_EQ(Text(*screen, QStringLiteral("footer_label")),
              QStringLiteral("%1 message(s) found").arg(c.rows.size()));
    EXPECT_EQ(inbox.FilterBox()->currentIndex(), c.entry);
}

// The lambda turns each case's name into the test's suffix, so names have to be unique and made of
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    , NewsInboxQuery,
    ::testing::Values(
        QueryCase{"league_all_hides_reports", Screen::League, 0, {"Injury", "Trade", "General"}},
        QueryCase{"league_unread_tests_no_read_flag", Screen::League, 1, {"Injury", "Trade", "General"}},
        QueryCase{"league_transactions", Screen::League, 2, {"Trade"}},
        QueryCase{"league_news_network_stays_empty", Screen::League, 5, {}},
        QueryCase{"league_injuries", Screen::League, 7, {"Injury"}},
        QueryCase{"club_all_shows_reports", Screen::Team, 0, {"Injury", "Report", "Trade", "General"}},
        QueryCase{"club_unread_lists_all", Screen::Team, 1, {"Injury", "Report", "Trade", "General"}},
        QueryCase{"club_news_network", Screen::Team, 5, {"Report"}},
        QueryCase{"manager_all_hides_reports", Screen::Manager, 0, {"Injury", "Trade", "General"}},
        // The newest was read when the inbox opened on it.
        QueryCase{"manager_unread_only", Screen::Manager, 1, {"General"}},
        QueryCase{"manager_news_network_stays_empty", Screen::Manager, 5, {}},
        QueryCase{"manager_general", Screen::Manager, 3, {"General"}}),
    [](const ::testing::TestParamInfo<QueryCase>& info) { return std::string(info.param.name); });

// One screen, and whether it selects a report that is the newest message when it opens.
struct SelectionCase
{
    const char* name;
    Screen screen;
    bool selectsReport; // the newest message is a report
};
void PrintTo(const SelectionCase& c, std::ostream* os)
{
    *os << c.name;
}

class NewsInboxSelection : public NewsInbox, public ::testing::WithParamInterface<SelectionCase>
{
};

// League and manager pages do not fall back to the next message when the newest is a report.
// Injury would be available, yet the selection stays at -1 and nothing is marked read.
TEST_P(NewsInboxSelection, ANewestReportIsSelectedOnTheClubScreenOnly)
{
    const SelectionCase& c = GetParam();
    // Filed after the four messages of the fixture, which makes it the newest although Injury is
    // dated today as well.
    CMessage* newest = File(CMessage::CategoryZevNews, QStringLiteral("Newest report"));
    std::unique_ptr<QWidget> screen = Make(c.screen, major->m_iId, clubs[0]->m_iId);
    ::NewsInbox& inbox = InboxOf(screen.get());
    EXPECT_EQ(inbox.m_iSelected, c.selectsReport ? newest->m_iNumber : -1);
    EXPECT_EQ(Link(newest)->m_bRead, c.selectsReport);
    // With nothing selected the two screens differ in what the number label shows: the league page
    // prints the -1 itself, the manager page leaves the label empty.
    EXPECT_EQ(inbox.NumberLabel()->text(),
              c.selectsReport ? QString::number(newest->m_iNumber)
                              : (c.screen == Screen::League ? QStringLiteral("-1") : QString()));
}

INSTANTIATE_TEST_SUITE_P(, NewsInboxSelection,
                         ::testing::Values(SelectionCase{"league", Screen::League, false},
                                           SelectionCase{"club", Screen::Team, true},
                                           SelectionCase{"manager", Screen::Manager, false}),
                         [](const ::testing::TestParamInfo<SelectionCase>& info)
                         { return std::string(info.param.name); });

// The table holds three rows here, Injury, Trade and General, because the league page lists no
// reports. Column 1 is the subject, whose colour shows the state of the row: dark red for the
// message in the pane, black for an unread one and grey for a read one.
TEST_F(NewsInbox, TheNewestMessageIsShownAndReadAndItsRowMarked)
{
    LeagueNewsScreen screen(nullptr, {major->m_iId});
    ::NewsInbox& inbox = screen.Inbox();
    EXPECT_EQ(inbox.m_iSelected, injury->m_iNumber);
    EXPECT_TRUE(Link(injury)->m_bRead);
    // The read flag sits on the link between a message and a manager, so opening the page for one
    // manager leaves the rival's copy unread.
    EXPECT_FALSE(Link(injury, rival)->m_bRead);
    EXPECT_EQ(Text(screen, QStringLiteral("subject_label")), QStringLiteral("Injury"));
    EXPECT_EQ(Text(screen, QStringLiteral("status_label")), QStringLiteral("Read"));
    EXPECT_EQ(Text(screen, QStringLiteral("message_type_label")), QStringLiteral("Injury News"));
    EXPECT_EQ(Text(screen, QStringLiteral("date_label")), m_Helper.GetDateTextLong(injury->m_Date));
    EXPECT_EQ(inbox.BodyLabel()->text(), QStringLiteral("Body of Injury"));
    QTreeWidget* table = inbox.List();
    ASSERT_EQ(table->topLevelItemCount(), 3);
    EXPECT_EQ(table->topLevelItem(0)->text(2), QStringLiteral("Today"));
    // A message dated today gets a word in the date column, while an older one gets the numeric
    // date from the helper.
    EXPECT_EQ(table->topLevelItem(1)->text(2), HelperOrDefault().GetDateTextNumeric(trade->m_Date));
    EXPECT_EQ(table->topLevelItem(0)->foreground(1).color(), QColor(147, 15, 15));
    EXPECT_EQ(table->topLevelItem(1)->foreground(1).color(), QColor(0, 0, 0));

    // Reading all greys every row of his but the one shown, reports too.
    screen.readAllMessages();
    // The rules' grey, as it reads on the list's rows.
    EXPECT_EQ(table->topLevelItem(1)->foreground(1).color(),
              ReadableColour::OnRows(QColor(150, 150, 150), table));
    // The shown row was read as well, but the colour for being shown takes precedence over the
    // grey.
    EXPECT_EQ(table->topLevelItem(0)->foreground(1).color(), QColor(147, 15, 15));
    // The report has no row in this table, so its flag shows that reading all works on the
    // messages and not on the visible rows.
    EXPECT_TRUE(Link(report)->m_bRead);
    EXPECT_FALSE(Link(report, rival)->m_bRead);

    // A click shows the row's message.
    table->setCurrentItem(table->topLevelItem(2));
    screen.changeNewsItem(table->topLevelItem(2), 0);
    EXPECT_EQ(inbox.m_iSelected, general->m_iNumber);
    EXPECT_EQ(inbox.m_iRow, 2);
}

// The bottom bar's buttons are read in the player's language, as the rest of the page is.
TEST_F(NewsInbox, TheBottomBarSpeaksThePlayersLanguage)
{
    struct Case
    {
        const char* file;
        // Captions as they are expected on screen, starting with the respond button and followed
        // by the action buttons by falling x position.
        QStringList buttons; // right to left
    };
    const Case cases[] = {
        {"rimeholt_de", {QStringLiteral("Nachricht beantworten"), QStringLiteral("ALLE ALS GELESEN"),
                         QStringLiteral("ALLE LÖSCHEN"), QStringLiteral("NACHRICHT LÖSCHEN")}},
        {"rimeholt_fr", {QStringLiteral("Répondre au message"), QStringLiteral("TOUT MARQUER LU"),
                         QStringLiteral("TOUT SUPPRIMER"), QStringLiteral("SUPPRIMER")}},
    };
    for (const Case& c : cases)
    {
        QTranslator translator;
        // The path is relative to the working directory, so the test has to run where
        // data/languages can be found. QTranslator tries the name with the .qm suffix too, which
        // is why the table leaves it out.
        ASSERT_TRUE(translator.load(QStringLiteral("./data/languages/") + QLatin1String(c.file))) << c.file;
        QCoreApplication::installTranslator(&translator);
        {
            // The inner scope keeps the screen's life within that of the installed translator: its
            // texts are looked up while the language is active, and it is gone before the
            // translator is removed.
            ManagerNewsScreen screen(nullptr, -1);
            QStringList shown;
            if (const auto* respond = screen.findChild<QPushButton*>(QStringLiteral("action_menu")))
                shown << respond->text();
            QList<QPushButton*> actions = screen.findChildren<QPushButton*>(QStringLiteral("action"));
            // findChildren returns the buttons in the order of the object tree, which says nothing
            // about the layout. x() is relative to the parent widget, so the sort gives the
            // visible order for buttons that share a parent.
            std::sort(actions.begin(), actions.end(),
                      [](const QPushButton* a, const QPushButton* b) { return a->x() > b->x(); });
            for (const QPushButton* button : std::as_const(actions))
                shown << button->text();
            // Compares the first four captions only, so further action buttons to the left do not
            // matter. A missing button still fails, as mid returns a shorter list then.
            EXPECT_EQ(shown.mid(0, 4), c.buttons) << c.file;
        }
        QCoreApplication::removeTranslator(&translator);
    }
}

// Filtering to transactions leaves one row, Trade, while Injury stays selected and in the pane
// without a row of its own.
TEST_F(NewsInbox, AFilterKeepsTheShownMessageInThePane)
{
    TeamNewsScreen screen(nullptr, {clubs[0]->m_iId});
    screen.newsFilterSlot(2);
    EXPECT_EQ(screen.Inbox().m_iSelected, injury->m_iNumber);
    EXPECT_EQ(Text(screen, QStringLiteral("subject_label")), QStringLiteral("Injury"));
    EXPECT_EQ(Subjects(screen.Inbox().List()), QStringList({"Trade"}));
    // The combo entry is not a fixed offset from the filter code: entries 1 and 3 give 2011 and
    // 2013 in the history test, but 6 gives 2018 and 7 gives 2020.
    screen.newsFilterSlot(6);
    EXPECT_EQ(screen.Inbox().m_iFilter, 2018);
    screen.newsFilterSlot(7);
    EXPECT_EQ(screen.Inbox().m_iFilter, 2020);
}

// Deleting on the league page sets the deleted flag on the message itself and leaves the managers'
// links in place. That is why an inbox can still contain a message that no list shows.
TEST_F(NewsInbox, LeagueDeletionHidesTheMessageFromTheNewsButNotFromInboxes)
{
    LeagueNewsScreen screen(nullptr, {major->m_iId});
    screen.deleteMessage();
    EXPECT_TRUE(injury->m_bDeleted);
    EXPECT_EQ(Subjects(screen.Inbox().List()), QStringList({"Trade", "General"}));
    // The pane keeps the deleted message until another row is chosen.
    EXPECT_EQ(screen.Inbox().m_iSelected, injury->m_iNumber);
    EXPECT_EQ(Text(screen, QStringLiteral("subject_label")), QStringLiteral("Injury"));
    // His inbox still holds it through his link; the list shows no row for a
    // message deleted from the news.
    ManagerNewsScreen inbox(nullptr, -1);
    EXPECT_TRUE(inbox.Inbox().Messages().contains(injury));
    EXPECT_EQ(Subjects(inbox.Inbox().List()), QStringList({"Trade", "General"}));

    // Deleting all under "All Messages" takes the reports the table hid too.
    screen.deleteAllMessages();
    EXPECT_TRUE(report->m_bDeleted);
    EXPECT_TRUE(Subjects(screen.Inbox().List()).isEmpty());
    // The club page would list the report if it were still there, so its empty list confirms that
    // the hidden report went too.
    TeamNewsScreen club(nullptr, {clubs[0]->m_iId});
    EXPECT_TRUE(Subjects(club.Inbox().List()).isEmpty());
    // The rival's link outlives the deletion, as only the message was flagged.
    ASSERT_NE(Link(report, rival), nullptr);
}

// Deleting in the manager's inbox removes his link and does not touch the message's deleted flag,
// so the rival's inbox and the league page keep the message.
TEST_F(NewsInbox, ManagerDeletionTakesTheMessageFromHisInboxOnly)
{
    ManagerNewsScreen screen(nullptr, -1);
    EXPECT_EQ(screen.Inbox().m_iSelected, injury->m_iNumber);
    screen.deleteMessage();
    EXPECT_FALSE(injury->m_bDeleted);
    EXPECT_EQ(Link(injury), nullptr);
    ASSERT_NE(Link(injury, rival), nullptr);
    // The newest remaining message is a report: nothing is shown until he picks one.
    EXPECT_EQ(screen.Inbox().m_iSelected, -1);
    EXPECT_EQ(Subjects(screen.Inbox().List()), QStringList({"Trade", "General"}));
    // With nothing selected there is nothing to delete, so the top row, Trade, is picked first.
    screen.Inbox().List()->setCurrentItem(screen.Inbox().List()->topLevelItem(0));
    screen.changeNewsItem(screen.Inbox().List()->topLevelItem(0), 0);
    screen.deleteMessage();
    EXPECT_EQ(Subjects(screen.Inbox().List()), QStringList({"General"}));
    // With the report deleted too, the newest message is shown again.
    ManagerNewsScreen other(nullptr, report->m_iNumber);
    // The report has no row in the inbox, so it is reached by opening a second screen on its
    // number. Once it is gone General is the newest message left, and being no report it is
    // selected.
    other.deleteMessage();
    EXPECT_EQ(other.Inbox().m_iSelected, general->m_iNumber);
    // The deletion ran on the other screen, so this one has to be brought up to date with the
    // changed links.
    screen.updateScreen();

    // Under a category filter only that category goes.
    File(CMessage::CategoryTransactions, QStringLiteral("Second trade"), 4);
    // The filter decides what deleting all covers: under entry 2 only Second trade goes, and
    // General is still there when entry 0 lists everything again.
    screen.newsFilterSlot(2);
    screen.deleteAllMessages();
    screen.newsFilterSlot(0);
    EXPECT_EQ(Subjects(screen.Inbox().List()), QStringList({"General"}));
    LeagueNewsScreen league(nullptr, {major->m_iId});
    // Second trade is dated four days back but was filed last, and it heads the list: newest means
    // last filed here, not latest date. All four messages remain on the league page, since only
    // links were removed.
    EXPECT_EQ(Subjects(league.Inbox().List()), QStringList({"Second trade", "Injury", "Trade", "General"}));
}

// An offer's state before and after its proposal message is deleted. The partner index decides
// whether the offer still belongs to the club that received the proposal.
struct OfferDeletionCase
{
    const char* name;
    uint16_t state;
    int partner; // index into clubs of the offer's receiving club
    uint16_t after;
};
void PrintTo(const OfferDeletionCase& c, std::ostream* os)
{
    *os << c.name;
}

class NewsInboxOfferDeletion : public NewsInbox, public ::testing::WithParamInterface<OfferDeletionCase>
{
};

// The message refers to the offer by id, and that id alone is not enough to reject it. With
// partner 2 the id leads to an offer whose receiving club is another one, so its state stays as it
// was. With partner 0 an open or even an accepted offer turns rejected, while a free one stays
// free.
TEST_P(NewsInboxOfferDeletion, DeletingAProposalRejectsItsOfferUnlessVoid)
{
    const OfferDeletionCase& c = GetParam();
    CTradeOffer* offer = world.AddTradeOffer(c.state);
    offer->m_iProposerId = clubs[1]->m_iId;
    offer->m_iPartnerId = clubs[c.partner]->m_iId;
    // The offer's id goes into the argument that other tests fill with an answer kind such as
    // AnswerJobOffer, which is how the message finds its offer.
    CMessage* proposal = Personal(offer->m_iId, clubs[1]->m_iId, true, QStringLiteral("Trade Proposal"));
    ManagerNewsScreen screen(nullptr, proposal->m_iNumber);
    screen.deleteMessage();
    EXPECT_EQ(offer->m_usState, c.after);
    EXPECT_EQ(Link(proposal), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    , NewsInboxOfferDeletion,
    ::testing::Values(OfferDeletionCase{"open_offer_rejected", CTradeOffer::StateHumanProposal, 0,
                                        CTradeOffer::StateRejected},
                      OfferDeletionCase{"accepted_offer_rejected", CTradeOffer::StateAccepted, 0,
                                        CTradeOffer::StateRejected},
                      OfferDeletionCase{"void_offer_stays_void", CTradeOffer::StateFree, 0,
                                        CTradeOffer::StateFree},
                      // The offer's place went to a deal between other clubs.
                      OfferDeletionCase{"other_clubs_offer_untouched", CTradeOffer::StateHumanProposal, 2,
                                        CTradeOffer::StateHumanProposal}),
    [](const ::testing::TestParamInfo<OfferDeletionCase>& info) { return std::string(info.param.name); });

// Texts are written to disk and dropped from memory first, so each text found in memory afterwards
// was read back by the screen. Reading all subjects would bring back 204 of them, far above the
// size of one batch.
TEST_F(NewsInbox, TheListReadsTheSubjectsOfTheRowsItShowsOnly)
{
    QTemporaryDir folder;
    // Has to come before the texts are saved, so that they are written to the temporary folder.
    m_Store.SetMessagesFolder(QDir(folder.path()));
    QList<CMessage*> filed;
    for (int i = 0; i < 200; ++i)
        filed << File(CMessage::CategoryGeneral, QStringLiteral("News %1").arg(i));
    for (CMessage* message : m_Store.Messages())
    {
        // Saving comes before releasing, because the released texts can then only come back from
        // disk.
        ASSERT_TRUE(message->SaveTexts());
        message->ReleaseTexts();
    }
    const auto inMemory = [this]
    {
        int count = 0;
        for (CMessage* message : m_Store.Messages())
            count += message->HasTextsInMemory() ? 1 : 0;
        return count;
    };
    LeagueNewsScreen screen(nullptr, {major->m_iId});
    // The footer counts all matches and not the rows built so far: 200 new messages plus Injury,
    // Trade and General, with the report left out.
    EXPECT_EQ(Text(screen, QStringLiteral("footer_label")), QStringLiteral("203 message(s) found"));
    const int batch = screen.Inbox().RowBatch();
    EXPECT_LT(batch, 100);
    EXPECT_EQ(screen.Inbox().List()->topLevelItemCount(), batch);
    EXPECT_LE(inMemory(), batch);
    EXPECT_EQ(screen.Inbox().List()->topLevelItem(0)->text(1), QStringLiteral("News 199"));
    // Scrolling to the end brings the next rows.
    // Shown, one batch more than fills the list; scrolling to its end brings
    // the next.
    screen.show();
    // The list gets its real size, and with it a scroll range, only once the show and layout
    // events have been handled. Without this the maximum checked below could still be 0.
    QCoreApplication::processEvents();
    QScrollBar* bar = screen.Inbox().List()->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 0);
    EXPECT_EQ(screen.Inbox().List()->topLevelItemCount(), batch);
    bar->setValue(bar->maximum());
    EXPECT_EQ(screen.Inbox().List()->topLevelItemCount(), 2 * batch);
    // Empties the store while the temporary folder still exists; the folder is deleted when its
    // local object goes out of scope.
    m_Store.ClearMessages();
}

TEST_F(NewsInbox, TheClubInboxFollowsTheShellsClubAndToleratesNone)
{
    // The tint depends on the global settings, so a local object with team colours switched on
    // stands in for them while the screens are built.
    CSettings settings;
    settings.m_bTeamColors = true;
    CSettings* old = g_pSettings;
    g_pSettings = &settings;
    clubs[1]->m_cSecondary = QColor(10, 200, 30);
    // The last argument files the message for the second club instead of the first, so it must
    // appear on that club's page alone.
    File(CMessage::CategoryGeneral, QStringLiteral("Rival news"), 0, clubs[1]);
    TeamNewsScreen screen(nullptr, {clubs[0]->m_iId});
    auto* tint = qobject_cast<QGraphicsColorizeEffect*>(
        screen.findChild<QLabel*>(QStringLiteral("bottom_bar_bg"))->graphicsEffect());
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(tint->color(), clubs[0]->GetSecondaryColor());
    // Another club in view leaves the page with its own club; the other's
    // news is a page of its own.
    ViewClub(clubs[1]->m_iId);
    // A redraw is the moment at which a page could pick up the club in view, so the club and the
    // selection are checked after it.
    screen.updateScreen();
    EXPECT_EQ(screen.GetTeam(), clubs[0]->m_iId);
    EXPECT_EQ(screen.Inbox().m_iSelected, injury->m_iNumber);
    TeamNewsScreen rivals(nullptr, {clubs[1]->m_iId});
    EXPECT_EQ(Subjects(rivals.Inbox().List()), QStringList({"Rival news"}));
    // The spy is attached after construction, so the single signal it counts comes from
    // updateScreen. The third argument of that signal is the club's id.
    QSignalSpy bar(&rivals, &TeamNewsScreen::UpdateUpperAreaInfo);
    rivals.updateScreen();
    ASSERT_EQ(bar.count(), 1);
    EXPECT_EQ(bar.at(0).at(2).toInt(), clubs[1]->m_iId);
    tint = qobject_cast<QGraphicsColorizeEffect*>(
        rivals.findChild<QLabel*>(QStringLiteral("background_sub"))->graphicsEffect());
    ASSERT_NE(tint, nullptr);
    EXPECT_EQ(tint->color(), QColor(10, 200, 30));

    // A club that does not exist shows an empty page.
    settings.m_bTeamColors = false;
    TeamNewsScreen none(nullptr, {999});
    EXPECT_EQ(none.Inbox().List()->topLevelItemCount(), 0);
    EXPECT_EQ(none.Inbox().m_iSelected, -1);
    TeamNewsScreen plain(nullptr, {clubs[0]->m_iId});
    EXPECT_EQ(plain.findChild<QLabel*>(QStringLiteral("bottom_bar_bg"))->graphicsEffect(), nullptr);
    g_pSettings = old;
}

// No manager has the id 9999, so there are no links to list or to mark. The league page still
// selects its newest message, because that choice does not depend on a manager.
TEST_F(NewsInbox, WithoutAnActiveManagerNothingIsReadOrListedInTheInbox)
{
    SetActingManager(9999);
    ManagerNewsScreen inbox(nullptr, -1);
    EXPECT_EQ(inbox.Inbox().List()->topLevelItemCount(), 0);
    LeagueNewsScreen league(nullptr, {major->m_iId});
    EXPECT_EQ(league.Inbox().m_iSelected, injury->m_iNumber);
    EXPECT_FALSE(Link(injury)->m_bRead);
    league.readAllMessages();
    EXPECT_FALSE(Link(trade)->m_bRead);
}

// A screen writes its state into the history when it is destroyed, so each one lives in a scope of
// its own that closes before the entry is read.
TEST_F(NewsInbox, TheHistoryBringsBackSelectionFilterAndRow)
{
    {
        LeagueNewsScreen screen(nullptr, {major->m_iId});
        screen.changeNewsItem(screen.Inbox().List()->topLevelItem(1), 0);
        screen.newsFilterSlot(1);
    }
    // The current position lies one past the entry just written. The entry is copied because the
    // screens that follow add more entries to the same container.
    HistoryEntry league = Nav().m_vEntries[Nav().m_iCurrent - 1];
    EXPECT_EQ(league.m_iScreenType, LeagueNewsScreen::kScreenType);
    {
        ManagerNewsScreen screen(nullptr, general->m_iNumber);
        screen.newsFilterSlot(3);
    }
    HistoryEntry inbox = Nav().m_vEntries[Nav().m_iCurrent - 1];
    EXPECT_EQ(inbox.m_iScreenType, ManagerNewsScreen::kScreenType);

    // This constructor takes the entry first and the parent second, and restores the page from the
    // entry: row 1 was Trade, and combo entry 1 comes back as filter code 2011.
    LeagueNewsScreen restored(league, nullptr);
    EXPECT_EQ(restored.Inbox().m_iSelected, trade->m_iNumber);
    EXPECT_EQ(restored.Inbox().m_iFilter, 2011);
    EXPECT_EQ(restored.Inbox().FilterBox()->currentIndex(), 1);
    ManagerNewsScreen restoredInbox(inbox, nullptr);
    EXPECT_EQ(restoredInbox.Inbox().m_iSelected, general->m_iNumber);
    EXPECT_EQ(restoredInbox.Inbox().m_iFilter, 2013);
    EXPECT_EQ(Subjects(restoredInbox.Inbox().List()), QStringList({"General"}));
}

// A news page brought back from the history shows its own league and club,
// whichever is in view now (it used to take the window's league and club
// the moment it was drawn, so Back showed another league's news).
TEST_F(NewsInbox, APageBroughtBackShowsItsOwnLeagueAndClub)
{
    {
        LeagueNewsScreen league(nullptr, {major->m_iId});
        TeamNewsScreen club(nullptr, {clubs[0]->m_iId});
    }
    // The later page is left first.
    const HistoryEntry clubEntry = Nav().m_vEntries[Nav().m_iCurrent - 2];
    // Locals are destroyed in reverse order, so the club page wrote its entry first and the league
    // page's entry is the latest, directly before the current position.
    const HistoryEntry leagueEntry = Nav().m_vEntries[Nav().m_iCurrent - 1];
    ASSERT_EQ(leagueEntry.m_iScreenType, LeagueNewsScreen::kScreenType);
    ASSERT_EQ(clubEntry.m_iScreenType, TeamNewsScreen::kScreenType);
    // League and club in view are both moved away before restoring, so a page that took its ids
    // from the view would show the wrong ones.
    ViewLeague(static_cast<uint16_t>(minor->m_iId));
    ViewClub(clubs[1]->m_iId);
    LeagueNewsScreen league(leagueEntry, nullptr);
    TeamNewsScreen club(clubEntry, nullptr);
    EXPECT_EQ(league.GetLeague(), major->m_iId);
    EXPECT_EQ(club.GetTeam(), clubs[0]->m_iId);
    EXPECT_EQ(club.Inbox().m_iSelected, injury->m_iNumber);
    EXPECT_FALSE(Subjects(league.Inbox().List()).isEmpty());
}

TEST_F(NewsInbox, EveryInboxRendersWithItsNamedParts)
{
    for (Screen kind : {Screen::League, Screen::Team, Screen::Manager})
    {
        std::unique_ptr<QWidget> screen = Make(kind, major->m_iId, clubs[0]->m_iId);
        // grab paints the widget into a pixmap without showing it on screen, which makes each
        // screen run through its layout and painting once.
        EXPECT_FALSE(screen->grab().isNull());
        for (const char* name :
             {"DBTable", "NewsTableContentBox", "footer_label", "subject_label", "date_label",
              "news_text_area", "manager_home_label", "action_menu", "bottom_bar_bg"})
            EXPECT_NE(screen->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
        EXPECT_FALSE(screen->findChild<QWidget*>(QStringLiteral("player_pic"))->isVisible());
    }
}
} // namespace news_inbox_test

namespace news_inbox_test
{
// Only the league and club pages are covered, as the manager's inbox is the place the button leads
// to.
struct RespondCase
{
    const char* name;
    Screen screen;
};
void PrintTo(const RespondCase& c, std::ostream* os)
{
    *os << c.name;
}
class NewsInboxRespond : public NewsInbox, public ::testing::WithParamInterface<RespondCase>
{
};

// "Respond to Message" on the league and club pages: a message that waits for
// the manager's answer opens in his inbox; news that waits for none leaves the
// button greyed with the reason in its tooltip.
TEST_P(NewsInboxRespond, AMessageWaitingForTheManagerOpensInHisInbox)
{
    // The offer comes from the second club but is tied to the major league and the first club, so
    // that it belongs to the news of both pages under test.
    CMessage* offer = Personal(CMessage::AnswerJobOffer, clubs[1]->m_iId, true, QStringLiteral("Job"));
    offer->AddLeague(major->GetId());
    offer->AddTeam(clubs[0]->m_iId);
    const std::unique_ptr<QWidget> screen = Make(GetParam().screen, major->m_iId, clubs[0]->m_iId);
    ::NewsInbox& inbox = InboxOf(screen.get());
    QPushButton* respond = inbox.RespondButton();

    // The selection is set directly instead of through a row, and Refresh then works out the
    // button's state for that message.
    inbox.m_iSelected = general->m_iNumber;
    inbox.Refresh();
    EXPECT_FALSE(respond->isEnabled());
    EXPECT_EQ(respond->toolTip(), QStringLiteral("This message waits for no answer of yours"));

    // A report filed as waiting (the monthly development report) asks for
    // nothing either.
    CMessage* report =
        Personal(CMessage::AnswerNone, clubs[1]->m_iId, true, QStringLiteral("Development Report"));
    // The local report hides the fixture's member of the same name from here on. It is filed as
    // waiting but with AnswerNone, so the waiting flag alone does not enable the button.
    report->AddLeague(major->GetId());
    report->AddTeam(clubs[0]->m_iId);
    inbox.m_iSelected = report->m_iNumber;
    inbox.Refresh();
    EXPECT_FALSE(respond->isEnabled());

    inbox.m_iSelected = offer->m_iNumber;
    inbox.Refresh();
    ASSERT_TRUE(respond->isEnabled());
    // The static type is QWidget, so the signal is named by its text signature, which both screens
    // have to declare with these argument types. It must be connected before the click.
    QSignalSpy inboxOpened(screen.get(), SIGNAL(openManagerNewsScreen(bool, int)));
    respond->click();
    ASSERT_EQ(inboxOpened.count(), 1);
    EXPECT_EQ(inboxOpened.at(0).at(0).toBool(), false);
    EXPECT_EQ(inboxOpened.at(0).at(1).toInt(), offer->m_iNumber);

    // Answered, it waits no more.
    Link(offer)->m_bAnswered = true;
    // The answered flag is kept on the manager's link, and Refresh makes the button follow it
    // although the selection has not changed.
    inbox.Refresh();
    EXPECT_FALSE(respond->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(NewsInbox, NewsInboxRespond,
                         ::testing::Values(RespondCase{"League", Screen::League},
                                           RespondCase{"Team", Screen::Team}),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace news_inbox_test

namespace news_inbox_test
{
// Runs the screens inside the main window's shell on the same news world, and sends the shell back
// to its start before and after a test.
class NewsInboxShell : public ScreenShell<NewsWorld>
{
public:
    void SetUp() override
    {
        SetRow<LeagueNewsScreen>();
        BackToStart(true);
    }
    void TearDown() override { BackToStart(true); }
};

// Another league chosen in the menu turns the league's news page to that
// league as a page of its own; Back brings the first league's page and puts
// that league in view again.
TEST_F(NewsInboxShell, TheMenusLeagueChoiceTurnsThePageAndBackBringsTheFirstLeague)
{
    // openLeagueNewsScreen is given no league, so the page takes the one in view at that moment,
    // which therefore has to be set first.
    ViewLeague(static_cast<uint16_t>(major->m_iId));
    Screens()->openLeagueNewsScreen(false);
    ASSERT_NE(Shown<LeagueNewsScreen>(), nullptr);
    EXPECT_EQ(Shown<LeagueNewsScreen>()->GetLeague(), major->m_iId);
    // A redraw with the same league in view keeps the page.
    LeagueNewsScreen* first = Shown<LeagueNewsScreen>();
    // Comparing the pointers shows that the same object is kept, not an equal page built anew. The
    // pointer is not used after the league changes, when another page takes its place.
    Screens()->updateMainScreen();
    EXPECT_EQ(Shown<LeagueNewsScreen>(), first);

    ViewLeague(static_cast<uint16_t>(minor->m_iId));
    Screens()->updateMainScreen();
    // The page is looked up again only after the shell has settled from the change of page.
    Settle();
    ASSERT_NE(Shown<LeagueNewsScreen>(), nullptr);
    EXPECT_EQ(Shown<LeagueNewsScreen>()->GetLeague(), minor->m_iId);
    Step(true);
    ASSERT_NE(Shown<LeagueNewsScreen>(), nullptr);
    EXPECT_EQ(Shown<LeagueNewsScreen>()->GetLeague(), major->m_iId);
    // Going back moves the league in view as well. If it stayed on the minor league, the next
    // redraw would find page and view apart and turn the page again.
    EXPECT_EQ(LeagueInView().league, major->m_iId);
}
} // namespace news_inbox_test

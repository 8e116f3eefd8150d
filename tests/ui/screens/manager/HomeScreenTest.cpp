/*
 * Checks the home page of the manager: its layout by width, its reminders, its menus and slots,
 * and what it restores from the history. The fixture shares its name with the widget under test,
 * so inside the namespace the page itself must be written ::HomeScreen. A test first shapes the
 * fixture's world and then builds the page, which fills its labels and tables on construction. It
 * then calls slots directly and reads the results from the widgets, the signals and the shared
 * database. Three parameterized suites do this from tables, two of which carry a set-up function
 * for each row.
 */
#include "ui/screens/manager/HomeScreen.h"
#include "support/NavigationSupport.h"
#include "support/WindowView.h"

#include "core/database/RecordLists.h"
#include "core/people/CContract.h"
#include "core/team/ClubMoney.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/CTradeOffer.h"
#include "support/ParameterNames.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenWorld.h"
#include "ui/tables/Table.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QSignalSpy>

namespace home_screen_test
{
// The league world with the manager's club in the Major League, off season
// (so that no lineup reminder stands in every test), and a few helpers.
class HomeScreen : public LeagueScreenWorld
{
public:
    // The world, open to the set-up functions of the tables below.
    using LeagueScreenWorld::clubs;
    using LeagueScreenWorld::m_Store;
    using LeagueScreenWorld::major;
    using LeagueScreenWorld::majorRules;
    using LeagueScreenWorld::manager;
    using LeagueScreenWorld::world;

    HomeScreen()
    {
        major->SetSeasonPhase(2);
        manager->m_iRole = CPersonnel::RoleManagerCoach;
        // The club and the manager must point at each other; tests that need a jobless manager or
        // a lesser role change this afterwards, before they build the page.
        clubs[0]->m_bHumanManaged = true;
        clubs[0]->m_iGeneralManagerId = manager->m_iId;
        clubs[0]->m_iHeadCoachId = manager->m_iId;
    }

    // Gives a centre with a contract for years 0 and 1 at 800000. A null club leaves him without a
    // team, and then no contract is made even though the flag defaults to true.
    CPlayer* Player(CTeam* club, const char* last, bool contract = true)
    {
        CPlayer* p = world.AddPlayer();
        world.SetName(p, QStringLiteral("Test"), QString::fromLatin1(last));
        p->m_iPosition = CPlayer::PosCentre;
        if (club)
        {
            p->SetTeamId(club->m_iId);
            // Playing club and franchise club start out equal. The transfer test clears only the
            // second to tell the two apart.
            p->SetFranchiseTeamId(club->m_iId);
        }
        if (contract && club)
        {
            CContract c;
            c.m_iContractTeamId = club->m_iId;
            c.m_iStatus = CContract::StatusCurrent;
            c.SetYearSalary(0, 0, 800000);
            c.SetYearSalary(1, 0, 800000);
            p->m_vContracts.append(c);
        }
        return p;
    }

    // An open offer of the club to the player, its first year booked.
    CContract& Offer(CPlayer* p, CTeam* club, int salary)
    {
        // The offer is added at the end of the player's contracts, so it is the last entry until
        // another one follows. The reference points at that stored contract, not at a copy.
        CContract& c = *p->AppendContract();
        c.m_iContractTeamId = club->m_iId;
        c.m_iStatus = CContract::StatusOffer;
        // The salary goes in before the booking, because the club reads the amount from the
        // contract it is handed.
        c.SetYearSalary(0, 0, salary);
        club->ReserveOfferMoney(c);
        return c;
    }

    // A message to the manager himself, dated today.
    CMessage* Personal(const QString& subject)
    {
        auto* message = new CMessage();
        message->m_iKind = CMessage::KindPersonal;
        message->m_iRecipientId = manager->m_iId;
        message->m_Date = CPerson::Today();
        message->SetSubject(subject);
        message->SetBody(QStringLiteral("body"));
        m_Store.AddMessage(message, false);
        return message;
    }

    // Keeps the menu's order, so comparing with a list checks order as well as content. A
    // separator would appear as an empty string.
    static QStringList Entries(const QMenu* menu)
    {
        QStringList texts;
        for (const QAction* action : menu->actions())
            texts << action->text();
        return texts;
    }
};

// --- Layout by width ---

struct LayoutCase
{
    // Input of the case; the other fields are what the page must show at this width and a height
    // of 800.
    int width;
    int base;
    int column1;
    int column2;
    bool leaders;
    bool rankings;
    // This and the next field are compared only when leaders is true; rows without that box hold 0
    // here.
    int leadersX;
    int leadersWidth;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of its
// type. Without it a failing case would be shown as raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os)
{
    *os << "width " << c.width;
}

class HomeScreenLayout : public HomeScreen, public ::testing::WithParamInterface<LayoutCase>
{
};

TEST_P(HomeScreenLayout, TheBoxesFollowTheScreenWidth)
{
    const LayoutCase& c = GetParam();
    // The size must be set before the page is built, since the boxes are placed during
    // construction.
    SetScreen(c.width, 800);
    const HomeLayout l = HomeLayout::For(c.width, 800);
    EXPECT_EQ(l.base, c.base);
    EXPECT_EQ(l.column1, c.column1);
    EXPECT_EQ(l.column2, c.column2);
    ::HomeScreen screen(nullptr);
    // Comparing the null test with the flag checks both directions: the box must exist when
    // expected and must be absent otherwise.
    EXPECT_EQ(screen.ShortlistTable() != nullptr, c.leaders);
    EXPECT_EQ(screen.NextGamesTable() != nullptr, c.rankings);
    EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("_HeaderLeagueRankings")) != nullptr, c.rankings);
    EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("_GoalsOne")) != nullptr, c.leaders);
    // Keeps the geometry checks from dereferencing a null table on narrow screens.
    if (c.leaders)
    {
        EXPECT_EQ(screen.ShortlistTable()->geometry().x(), c.leadersX);
        EXPECT_EQ(screen.ShortlistTable()->width(), c.leadersWidth);
    }
    // The standings fill column 1 and end 28 pixels above the bottom.
    EXPECT_EQ(screen.StandingsTable()->width(), c.column1);
    // QRect::bottom() is the last row inside the rectangle, one less than top plus height, hence
    // the final 1: 800 - 28 - 1 = 771.
    EXPECT_EQ(screen.StandingsTable()->geometry().bottom(), 800 - 28 - 1);
    // A gap of 4 pixels parts the columns: with column 1 at 346 wide, the injury table starts at x
    // = 350.
    EXPECT_EQ(screen.InjuryTable()->geometry().x(), c.column1 + 4);
}

// The rows stand on both sides of each switch: the leaders appear at 1280 and the rankings at
// 1600. The base shrinks when a box is added, from 1279 to 1024 and from 1343 to 1024, so a wider
// screen can have narrower columns.
INSTANTIATE_TEST_SUITE_P(Widths, HomeScreenLayout,
                         ::testing::Values(LayoutCase{1279, 1279, 346, 422, false, false, 0, 0},
                                           LayoutCase{1280, 1024, 276, 337, true, false, 1024, 254},
                                           LayoutCase{1599, 1343, 363, 443, true, false, 1343, 254},
                                           LayoutCase{1600, 1024, 276, 337, true, true, 1024, 286}),
                         PrintedParamName());

// --- The TASKS box ---

struct TasksCase
{
    const char* name;
    // Runs on the fixture itself before the page exists. These are free functions, which is why
    // the fixture makes the world's members public.
    void (*setUp)(HomeScreen&);
    const char* link; // a link the text must hold (empty: none checked)
    // Looked for in the label's rich text, so special characters must be written in their escaped
    // form.
    const char* words;
    // The count HomeTasks must report, which also includes the lines that part one reminder from
    // the next.
    int lines;
};
void PrintTo(const TasksCase& c, std::ostream* os)
{
    *os << c.name;
}

class HomeScreenTasks : public HomeScreen, public ::testing::WithParamInterface<TasksCase>
{
};

TEST_P(HomeScreenTasks, EachReminderLinksWhereTheManagerActs)
{
    const TasksCase& c = GetParam();
    c.setUp(*this);
    SetScreen(1280, 720);
    ::HomeScreen screen(nullptr);
    const QString text = screen.TasksLabel()->text();
    // Tests the first character, so an empty link skips the check.
    if (*c.link)
    {
        EXPECT_TRUE(text.contains(QLatin1String(c.link))) << text.toStdString();
    }
    EXPECT_TRUE(text.contains(QLatin1String(c.words))) << text.toStdString();
    // 21 pixels a line, but never shorter than the box.
    const int boxHeight = 720 - 484 - 23;
    // The box is 720 - 484 - 23 = 213 pixels high, room for ten lines of 21. All rows of this
    // table have at most 3 lines, so the box height wins in each.
    EXPECT_EQ(screen.TasksLabel()->height(), std::max(21 * c.lines, boxHeight));
    // The players of the club, as the page gathers them.
    QList<CPlayer*> players;
    for (int id : clubs[0]->m_vPlayingIds)
        players.append(DATABASE::GetPlayer(id));
    // Built a second time from the same inputs, because the label's height is 213 for 1, 2 or 3
    // lines and can't show a wrong count.
    const HomeTasks tasks = HomeTasks::Build(manager, clubs[0], major, majorRules, players);
    EXPECT_EQ(tasks.lines, c.lines) << tasks.text.toStdString();
}

// A list size of 1 is less than the 2 rounds, which brings up the warning about open spots. The
// brackets in the name check that it is escaped before it enters the rich text.
void DraftSoonWithoutRoom(HomeScreen& w)
{
    auto* draft = new CDraft();
    draft->m_strName = QStringLiteral("Entry <Draft>");
    draft->m_usRounds = 2;
    draft->m_dateDraft = CPerson::Today().addDays(5);
    draft->m_iId = g_Drafts.append(draft);
    // Only after the append does the draft have the id that the league must refer to.
    w.major->m_iDraftOneId = draft->m_iId;
    w.majorRules->SetProtectedListSize(1);
}
// The player gets roster status 1 but no injury, the mismatch this reminder is about.
void FitPlayerOnReserve(HomeScreen& w)
{
    CPlayer* p = w.Player(w.clubs[0], "Healed");
    p->m_iRosterStatus = 1;
}
void DeadlineToday(HomeScreen& w)
{
    w.m_Store.AddEvent(CPerson::Today(), CLeagueEvent::TypeTradingDeadline, w.major->GetId());
}
// Same event as for today with only the date moved, so the two rows check that the wording follows
// the days left.
void DeadlineInAWeek(HomeScreen& w)
{
    w.m_Store.AddEvent(CPerson::Today().addDays(7), CLeagueEvent::TypeTradingDeadline, w.major->GetId());
}
// The manager's club is the partner, not the proposer, so the answer is his to give.
void OfferWaiting(HomeScreen& w)
{
    CTradeOffer* offer = w.world.AddTradeOffer(CTradeOffer::StateOpen);
    offer->m_iProposerId = w.clubs[1]->m_iId;
    offer->m_iPartnerId = w.clubs[0]->m_iId;
}
void FilingSoon(HomeScreen& w)
{
    w.m_Store.AddEvent(CPerson::Today().addDays(14), CLeagueEvent::TypeFreeAgentsFile, w.major->GetId());
    CPlayer* p = w.Player(w.clubs[0], "Expiring");
    // Replaces the 800000 of year 1, so the contract pays for year 0 only and the player is one
    // the filing date concerns.
    p->m_vContracts.first().SetYearSalary(1, 0, -1);
}
void OpenLineSpot(HomeScreen& w)
{
    // Leaves the off-season phase the fixture sets, in which the lineup reminder is kept quiet.
    w.major->SetSeasonPhase(0);
}
// The test calls the set-up pointer without a null check, so the case with no reminders needs a
// function too.
void Nothing(HomeScreen&) {}

// Each set-up adds one cause to an otherwise quiet world. The deadline rows check wording only and
// leave the link empty.
INSTANTIATE_TEST_SUITE_P(
    Reminders, HomeScreenTasks,
    ::testing::Values(
        TasksCase{"DraftInFiveDaysWithoutProtectedRoom", DraftSoonWithoutRoom, "page#1;-11",
                  "The Entry &lt;Draft&gt; is nearing. You have less than 2 open spots", 2},
        TasksCase{"FitPlayerOnInjuredReserve", FitPlayerOnReserve, "page#1;-3", "injury reserve list", 1},
        TasksCase{"TradingDeadlineToday", DeadlineToday, "", "The trading deadline is today.", 2},
        TasksCase{"TradingDeadlineInSevenDays", DeadlineInAWeek, "", "The trading deadline is nearing.", 2},
        TasksCase{"UnansweredTradeOffer", OfferWaiting, "page#10", "trade offers waiting", 2},
        TasksCase{"FilingWithinFourteenDays", FilingSoon, "page#45", "filing date is approaching", 2},
        TasksCase{"OpenLineSpot", OpenLineSpot, "page#5", "Your lineup has open spots.", 2},
        TasksCase{"NoUrgentTask", Nothing, "page#1;-1", "no urgent tasks", 3}),
    PrintedParamName());

TEST_F(HomeScreen, ManyRemindersMakeTheLabelTallerThanTheBoxAndItScrolls)
{
    FitPlayerOnReserve(*this);                // 1 line
    CPlayer* hurt = Player(clubs[0], "Hurt"); // 2 lines, 1 separating
    // Injury id 0 counts as an injury, so this player adds his own reminder beside the healed one.
    hurt->m_iInjuryId = 0;
    hurt->m_iInjuryDays = 10;
    DeadlineToday(*this); // 2 + 1
    OfferWaiting(*this);  // 2 + 1
    OpenLineSpot(*this);  // 2 + 1
    SetScreen(1280, 600);
    ::HomeScreen screen(nullptr);
    QList<CPlayer*> players;
    for (int id : clubs[0]->m_vPlayingIds)
        players.append(DATABASE::GetPlayer(id));
    const HomeTasks tasks = HomeTasks::Build(manager, clubs[0], major, majorRules, players);
    // One line for the healed player, then four reminders of 2 + 1 lines each: 1 + 4 * 3 = 13.
    EXPECT_EQ(tasks.lines, 13);
    EXPECT_EQ(screen.TasksLabel()->height(), 21 * 13);
    // 13 lines need 273 pixels while the box has 600 - 484 - 23 = 93, so this proves the label
    // took its height from the lines.
    EXPECT_GT(screen.TasksLabel()->height(), 600 - 484 - 23);
}

TEST_F(HomeScreen, AManagerWithoutAJobSeesOnlyTheJobParagraph)
{
    manager->SetTeamId(-1);
    // A waiting offer that would show if he still had the club; its absence below proves that club
    // reminders are left out.
    OfferWaiting(*this);
    ::HomeScreen screen(nullptr);
    const QString text = screen.TasksLabel()->text();
    EXPECT_TRUE(text.contains(QLatin1String("page#56"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QLatin1String("trade offers"))) << text.toStdString();
    // No size is set in this test, so 720 is the height the world starts with.
    EXPECT_EQ(screen.TasksLabel()->height(), 720 - 484 - 23);
}

TEST_F(HomeScreen, BothDraftPagesStandOnConsecutiveLines)
{
    for (int i = 0; i < 2; ++i)
    {
        auto* draft = new CDraft();
        draft->m_strName = i == 0 ? QStringLiteral("First Draft") : QStringLiteral("Second Draft");
        // The dates are 20 and 21 days off, so the two drafts differ in date as well as in name
        // and id.
        draft->m_dateDraft = CPerson::Today().addDays(20 + i);
        draft->m_iId = g_Drafts.append(draft);
        (i == 0 ? major->m_iDraftOneId : major->m_iDraftTwoId) = draft->m_iId;
        m_Store.AddEvent(draft->m_dateDraft, i == 0 ? CLeagueEvent::TypeDraft : 23, major->GetId());
    }
    // With no players passed in, reminders about players can't add to the count.
    const HomeTasks tasks = HomeTasks::Build(manager, clubs[0], major, majorRules, {});
    EXPECT_EQ(tasks.lines, 3);
    // The end of the first sentence, a single line break and the start of the second must be
    // adjacent; a blank line or another reminder between them would fail here.
    EXPECT_TRUE(
        tasks.text.contains(QStringLiteral("page</a> is available for inspection.<br>The <a href=draft#")))
        << tasks.text.toStdString();
    // Each link opens its own draft's room.
    for (const int draft : {major->m_iDraftOneId, major->m_iDraftTwoId})
        EXPECT_TRUE(tasks.text.contains(QStringLiteral("href=draft#%1 ").arg(draft)))
            << tasks.text.toStdString();
}

// --- Actions ---

TEST_F(HomeScreen, AClaimTakesAWaiverSlotAndAFullListIsRefused)
{
    CPlayer* waived = Player(clubs[1], "Waived");
    // The entry must be there before the page is built for the player to have a row in its waiver
    // table.
    major->AddWaiverEntry(waived->GetId(), 2);
    ::HomeScreen screen(nullptr);
    QSignalSpy messages(&screen, &::HomeScreen::openMessageDialog);
    // Stands in for the right click on a row: the slots act on the player set here.
    screen.SetMenuPlayer(waived->GetId());
    screen.OpenWaiverPickSlot();
    EXPECT_TRUE(clubs[0]->CheckWaiverForPlayer(waived->GetId()));
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).at(0).toString(), QStringLiteral("Waiver!"));
    // Column 4 tells whether the club has claimed him. The page isn't rebuilt, so the slot itself
    // must have refreshed the table.
    EXPECT_EQ(screen.WaiverTable()->topLevelItem(0)->text(4), QStringLiteral("YES"));

    // Ten claims are all a club may hold: the eleventh is refused, not recorded.
    for (int i = 0; i < 9; ++i)
        clubs[0]->AddWaiverClaim(Player(clubs[2], "Other")->GetId());
    // The first claim and the nine from the loop make ten. Those nine went straight to the club
    // and not through the slot, so they sent no messages.
    CPlayer* eleventh = Player(clubs[3], "Eleventh");
    screen.SetMenuPlayer(eleventh->GetId());
    screen.OpenWaiverPickSlot();
    EXPECT_FALSE(clubs[0]->CheckWaiverForPlayer(eleventh->GetId()));
    // The refusal is the second message; the one before it confirmed the first claim.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages.at(1).at(0).toString(), QStringLiteral("Attention!"));

    screen.SetMenuPlayer(waived->GetId());
    // Giving up a claim must work while the list is full.
    screen.RemoveWaiverPickSlot();
    EXPECT_FALSE(clubs[0]->CheckWaiverForPlayer(waived->GetId()));
}

TEST_F(HomeScreen, RemovingAnOfferGivesTheMoneyBackAndEndsTheTalks)
{
    // Without a club he has no contract, so the offer is the only entry and last() finds it.
    CPlayer* wanted = Player(nullptr, "Wanted");
    Offer(wanted, clubs[0], 1000000);
    // Read after the offer was booked, so it already holds the 1000000 that the removal must give
    // back.
    const int reserved = clubs[0]->m_iOfferedSalaryTotal;
    ::HomeScreen screen(nullptr);
    ASSERT_EQ(screen.OffersTable()->topLevelItemCount(), 1);
    screen.SetMenuPlayer(wanted->GetId());
    screen.RemoveOfferSlot();
    EXPECT_EQ(clubs[0]->m_iOfferedSalaryTotal, reserved - 1000000);
    // The offer stays in the player's list as closed and ended by the club, rather than being
    // deleted.
    EXPECT_EQ(wanted->m_vContracts.last().m_iStatus, CContract::StatusClosed);
    EXPECT_TRUE(wanted->m_vContracts.last().m_bEndedByTeam);
    EXPECT_EQ(screen.OffersTable()->topLevelItemCount(), 0);
    // A second removal finds no open offer and books nothing.
    screen.RemoveOfferSlot();
    // If the closed offer were booked out again, the total would fall by another 1000000.
    EXPECT_EQ(clubs[0]->m_iOfferedSalaryTotal, reserved - 1000000);
}

TEST_F(HomeScreen, TheOffersMenuOffersANewOfferOnlyWhenAnotherClubIsPreferred)
{
    CPlayer* wanted = Player(nullptr, "Wanted");
    Offer(wanted, clubs[0], 500000);
    // The final flag marks the offer the player prefers. It starts on the rival's, so there is
    // reason to make him a new one.
    Offer(wanted, clubs[1], 600000).m_bFinalOffer = true;
    ::HomeScreen screen(nullptr);
    // The menu is still filled when showing is off, and its entries can be read without anyone
    // having to close it.
    screen.SetMenusShown(false);
    screen.SetMenuPlayer(wanted->GetId());
    screen.openContextMenuOffers();
    EXPECT_EQ(Entries(screen.OffersMenu()),
              QStringList({QStringLiteral("Add To Shortlist"), QStringLiteral("Remove Offer"),
                           QStringLiteral("New Offer")}));
    // Moves the preference to our own offer, entry 0, which must take the new offer out of the
    // menu.
    wanted->m_vContracts[1].m_bFinalOffer = false;
    wanted->m_vContracts[0].m_bFinalOffer = true;
    screen.addToShortListSlot();
    // The menu is filled when it opens, so it must be opened again. The exact comparison also
    // shows that the old entries were cleared.
    screen.openContextMenuOffers();
    EXPECT_EQ(Entries(screen.OffersMenu()),
              QStringList({QStringLiteral("Remove From Shortlist"), QStringLiteral("Remove Offer")}));
}

struct MenuCase
{
    const char* name;
    // Makes the player and the world around him; gives the player.
    CPlayer* (*setUp)(HomeScreen&);
    // Compared as a whole and in order, so an entry too many fails as much as one missing.
    QStringList entries;
};
void PrintTo(const MenuCase& c, std::ostream* os)
{
    *os << c.name;
}

class HomeScreenPlayerMenu : public HomeScreen, public ::testing::WithParamInterface<MenuCase>
{
};

TEST_P(HomeScreenPlayerMenu, OffersWhatTheManagerMayDoWithThePlayer)
{
    const MenuCase& c = GetParam();
    // Runs before the page is built and may change the rules, the season or the manager's role as
    // well as make the player.
    CPlayer* player = c.setUp(*this);
    ::HomeScreen screen(nullptr);
    screen.SetMenusShown(false);
    screen.SetMenuPlayer(player->GetId());
    screen.openContextMenu();
    EXPECT_EQ(Entries(screen.PlayerMenu()), c.entries);
}

CPlayer* OwnBeforeWindow(HomeScreen& w)
{
    // An offset of 0 puts the window at the season's end itself, here 30 days ahead and so not yet
    // open.
    w.majorRules->m_iSeasonEndOffset = 0;
    w.major->m_dSeasonEnd = CPerson::Today().addDays(30);
    return w.Player(w.clubs[0], "Own");
}
CPlayer* OwnInWindow(HomeScreen& w)
{
    w.majorRules->m_iSeasonEndOffset = 0;
    // The season ends today, so the window has just opened; this date is all that differs from the
    // case before.
    w.major->m_dSeasonEnd = CPerson::Today();
    return w.Player(w.clubs[0], "Own");
}
CPlayer* OwnJunior(HomeScreen& w)
{
    // Built on the open window, so the contract's kind alone must keep the new contract out of the
    // menu.
    CPlayer* p = OwnInWindow(w);
    p->m_vContracts.first().m_iKind = CContract::KindJunior;
    return p;
}
CPlayer* RivalsPlayer(HomeScreen& w)
{
    return w.Player(w.clubs[1], "Rival");
}
CPlayer* RivalsPlayerForACoach(HomeScreen& w)
{
    // The fixture's role of manager and coach may trade; a head coach sees the same rival without
    // the trade entry.
    w.manager->m_iRole = CPersonnel::RoleHeadCoach;
    return w.Player(w.clubs[1], "Rival");
}

// Begins each expected list, as no case puts the player on the shortlist first.
const QString kAdd = QStringLiteral("Add To Shortlist");

INSTANTIATE_TEST_SUITE_P(
    Players, HomeScreenPlayerMenu,
    ::testing::Values(
        MenuCase{"OwnPlayerBeforeTheExtensionWindow", OwnBeforeWindow, {kAdd}},
        MenuCase{"OwnPlayerInTheExtensionWindow", OwnInWindow, {kAdd, QStringLiteral("Offer New Contract")}},
        MenuCase{"OwnJunior", OwnJunior, {kAdd}},
        MenuCase{"RivalsPlayer", RivalsPlayer, {kAdd, QStringLiteral("Trade Offer")}},
        MenuCase{"RivalsPlayerForAHeadCoach", RivalsPlayerForACoach, {kAdd}}),
    PrintedParamName());

TEST_F(HomeScreen, ATradeOfferIsReusedOnlyForTheClubAndItsKind)
{
    CPlayer* rival = Player(clubs[1], "Rival");
    // Another club's trade for him and our own transfer are not ours to reopen.
    CTradeOffer* theirs = world.AddTradeOffer(CTradeOffer::StateOpen);
    // Both decoys are open and name the same player, so a search by player alone would pick one of
    // them. This one fails on the proposer, the next one on its kind.
    theirs->m_iKeyPlayerId = rival->GetId();
    theirs->m_iProposerId = clubs[2]->m_iId;
    CTradeOffer* transfer = world.AddTradeOffer(CTradeOffer::StateOpen);
    transfer->m_iKeyPlayerId = rival->GetId();
    transfer->m_iProposerId = clubs[0]->m_iId;
    transfer->m_bTrade = false;
    ::HomeScreen screen(nullptr);
    QSignalSpy opened(&screen, &::HomeScreen::openTradeOfferScreen);
    screen.SetMenuPlayer(rival->GetId());
    screen.openTradeOfferSlot();
    ASSERT_EQ(opened.size(), 1);
    // The signal carries a TradeOfferRef inside a QVariant, and its id leads to the stored offer.
    const int made = opened.at(0).at(0).value<TradeOfferRef>().id;
    EXPECT_NE(made, theirs->m_iId);
    EXPECT_NE(made, transfer->m_iId);
    EXPECT_EQ(DATABASE::GetTradeOffer(made)->m_iPartnerId, clubs[1]->m_iId);
    // Asked again, the same offer opens.
    screen.openTradeOfferSlot();
    ASSERT_EQ(opened.size(), 2);
    // The second call must find the offer made by the first instead of making another.
    EXPECT_EQ(opened.at(1).at(0).value<TradeOfferRef>().id, made);
}

TEST_F(HomeScreen, ATransferBuysFromTheClubHePlaysForOrIsRefused)
{
    CPlayer* loaned = Player(clubs[1], "Loaned", false);
    // With no franchise club, only the club he plays for is left to buy from, so the partner must
    // come from there.
    loaned->SetFranchiseTeamId(-1);
    ::HomeScreen screen(nullptr);
    QSignalSpy messages(&screen, &::HomeScreen::openMessageDialog);
    QSignalSpy opened(&screen, &::HomeScreen::openTradeOfferScreen);
    screen.SetMenuPlayer(loaned->GetId());
    screen.openTransferSlot();
    ASSERT_EQ(opened.size(), 1);
    const CTradeOffer* transfer = DATABASE::GetTradeOffer(opened.at(0).at(0).value<TradeOfferRef>().id);
    // Ends the test here if the lookup fails, since the next lines dereference the pointer.
    ASSERT_NE(transfer, nullptr);
    EXPECT_EQ(transfer->m_iPartnerId, clubs[1]->m_iId);
    EXPECT_FALSE(transfer->m_bTrade);

    CPlayer* unattached = Player(nullptr, "Free");
    screen.SetMenuPlayer(unattached->GetId());
    // The size of the global list shows that a refusal leaves no half-made offer behind.
    const int before = g_TradeOffers.size();
    screen.openTransferSlot();
    EXPECT_EQ(g_TradeOffers.size(), before);
    EXPECT_EQ(opened.size(), 1);
    // One message in all, so the successful transfer before it sent none.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.at(0).at(0).toString(), QStringLiteral("Attention!"));
}

// --- Rendering and the history ---

TEST_F(HomeScreen, RendersWithAndWithoutAClub)
{
    CPlayer* waived = Player(clubs[1], "Waived");
    major->AddWaiverEntry(waived->GetId(), 2);
    Personal(QStringLiteral("<b>Planted</b> subject"));
    // At 1600 the page has both the leaders and the rankings, so all boxes take part in the
    // drawing.
    SetScreen(1600, 900);
    {
        ::HomeScreen screen(nullptr);
        // Grabbing paints the page into a pixmap without a window being shown, which runs the
        // drawing code of its children.
        EXPECT_FALSE(screen.grab().isNull());
        EXPECT_EQ(screen.StandingsTable()->topLevelItemCount(), 8);
        EXPECT_EQ(screen.StandingsTable()->headerItem()->text(2), QStringLiteral("ML"));
        EXPECT_EQ(screen.WaiverTable()->topLevelItemCount(), 1);
    }
    // The first page is destroyed at the end of its block, so the club is taken away only when no
    // page is open on it.
    manager->SetTeamId(-1);
    manager->m_iReputation = 100;
    clubs[3]->m_bPendingManager = true;
    // Sets up an opening at another club, in time for the second page to read it.
    clubs[3]->m_iGeneralManagerId = world.AddStaff(CPersonnel::RoleOwner, clubs[3]->m_iId)->m_iId;
    {
        ::HomeScreen screen(nullptr);
        EXPECT_FALSE(screen.grab().isNull());
        EXPECT_EQ(Text(screen, QStringLiteral("_team_home")), QStringLiteral("No Game Scheduled"));
        EXPECT_EQ(Text(screen, QStringLiteral("PayrollBudget")), QStringLiteral("-"));
        EXPECT_EQ(Text(screen, QStringLiteral("_HeaderLeagueRankings")), QStringLiteral("LEAGUE RANKINGS"));
        // The offers table takes on a second use here: with no club to make offers, its header
        // turns to open jobs.
        EXPECT_EQ(screen.OffersTable()->headerItem()->text(1), QStringLiteral("OPEN JOBS"));
        // The league's waiver row stays, but with no club there can be no claim on it.
        EXPECT_EQ(screen.WaiverTable()->topLevelItem(0)->text(4), QStringLiteral("NO"));
        EXPECT_EQ(screen.InjuryTable()->topLevelItemCount(), 0);
    }
}

// The home page's "Player Payroll" is the season's salary bill, not the
// roster's sum of cap hits: its tooltip says so, with the part paid so far and
// the part still to pay.
TEST_F(HomeScreen, ThePayrollSaysWhatItCounts)
{
    Player(clubs[0], "Paid");
    // Set directly as the part already paid, so the amount in the tooltip is known in advance.
    clubs[0]->m_iSalarySpending = 250000;
    SetScreen(1600, 900);
    ::HomeScreen screen(nullptr);
    const auto* payroll = screen.findChild<QLabel*>(QStringLiteral("CurrentPayroll"));
    ASSERT_NE(payroll, nullptr);
    const ClubMoney money = GetClubMoney(*clubs[0]);
    EXPECT_EQ(money.salaryPaid, 250000);
    // Paid and still to pay must add up to the bill, or the tooltip would contradict the label.
    EXPECT_EQ(money.salaryPaid + money.salaryToPay, money.payroll);
    const QString tip = payroll->toolTip();
    EXPECT_TRUE(tip.contains(QStringLiteral("the season's salary bill"))) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QStringLiteral("$250,000 paid to its players so far"))) << tip.toStdString();
}

TEST_F(HomeScreen, TheNewsRowAndWaiverRowComeBackFromTheHistory)
{
    for (int i = 0; i < 8; ++i)
        Personal(QStringLiteral("News %1").arg(i));
    int number = -1;
    {
        ::HomeScreen screen(nullptr);
        // Row 7, used below, exists only with eight messages; more are allowed, as the world may
        // bring its own.
        ASSERT_GE(screen.NewsTable()->topLevelItemCount(), 8);
        // The newest message is marked on the first fill.
        EXPECT_GT(screen.SelectedMessage(), 0);
        // Created after the first fill, so the count of one below belongs to the row change alone.
        QSignalSpy opened(&screen, &::HomeScreen::openManagerNewsScreen);
        screen.changeNewsItem(screen.NewsTable()->topLevelItem(7), 0);
        ASSERT_EQ(opened.size(), 1);
        // The signal's second argument is the message's number, which must match the page's own
        // selection.
        number = opened.at(0).at(1).toInt();
        EXPECT_EQ(screen.SelectedMessage(), number);
        EXPECT_EQ(screen.NewsRow(), 7);
    }
    // Keeps the index of the last entry, m_iCount - 1, from becoming -1.
    ASSERT_GT(Nav().m_iCount, 0);
    const HistoryEntry entry = Nav().m_vEntries[Nav().m_iCount - 1];
    EXPECT_EQ(entry.m_iScreenType, ::HomeScreen::kScreenType);
    ::HomeScreen restored(entry, nullptr);
    // This page gets only the history entry, so the row can't have come from the first page, which
    // is already gone.
    EXPECT_EQ(restored.NewsRow(), 7);
    // Subjects of the rows in view are read; the planted markup stays text.
    EXPECT_FALSE(restored.NewsTable()->topLevelItem(7)->text(0).isEmpty());
}
} // namespace home_screen_test

namespace home_screen_test
{
// AFFILIATIONS shows the whole organisation: a parent club's farm clubs, and
// for a farm club the clubs it plays for.
TEST_F(HomeScreen, TheAffiliationsShowTheFarmClubsAndTheParents)
{
    // The tie is stored on the farm club alone, so the parent's page has to find its farm clubs by
    // looking through the others.
    clubs[1]->m_aiAffiliates[0] = clubs[0]->m_iId;
    // Collects the names in use from up to nine numbered labels. It asks isHidden() because the
    // page is never shown, and isVisible() would be false for all its children.
    const auto shown = [](const ::HomeScreen& screen)
    {
        QStringList names;
        for (int n = 1; n <= 9; ++n)
            if (auto* name = screen.findChild<QLabel*>(QStringLiteral("_Affiliation_%1_Name").arg(n));
                name && !name->isHidden())
                names << name->text();
        return names;
    };
    {
        ::HomeScreen parent(nullptr);
        const QStringList names = shown(parent);
        ASSERT_EQ(names.size(), 1);
        // The label holds rich text, so the club's name is escaped before it is looked for.
        EXPECT_TRUE(names.first().contains(clubs[1]->GetFullName(-1).toHtmlEscaped()))
            << names.first().toStdString();
    }
    // The manager of the farm club sees his parent club.
    manager->m_iTeamId = clubs[1]->m_iId;
    // The viewed club moves along with the manager's own, so the new page is about the farm club
    // in both respects.
    ViewClub(clubs[1]->m_iId);
    ::HomeScreen farm(nullptr);
    const QStringList names = shown(farm);
    // Exactly one name: the parent is listed, and the farm club doesn't list itself.
    ASSERT_EQ(names.size(), 1);
    EXPECT_TRUE(names.first().contains(clubs[0]->GetFullName(-1).toHtmlEscaped()))
        << names.first().toStdString();
}
} // namespace home_screen_test

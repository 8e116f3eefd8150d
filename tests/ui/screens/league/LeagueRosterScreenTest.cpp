/*
 * Checks the league's player lists: who is on each, how they are filtered, paged, sorted and
 * restored, and what the player menu offers and does. The page is built with a negative list code:
 * -5 free agents, -3 injured reserve, -12 offer sheets, -4 waivers, -8 trade block. Two
 * parameterised suites cover list contents and menu entries; the single tests drive slots and
 * watch signals. Players come from the fixture's Person(), and clubs[0] is the acting manager's
 * club. The player filter, the navigation history and the acting manager are shared state outside
 * the page, so the order of changing them and building the page matters.
 */
#include "ui/screens/league/LeagueRosterScreen.h"
#include "support/NavigationSupport.h"
#include "ui/screens/BrowseList.h"
#include "support/WindowView.h"

#include "core/database/ActingManager.h"
#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CState.h"
#include "core/transactions/CTradeOffer.h"
#include "support/ParameterNames.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueMarketWorld.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"
#include "ui/widgets/PlayerTabBar.h"
#include "ui/screens/ListFilter.h"
#include "core/helper/PlayerListFilter.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <functional>

namespace league_roster_screen_test
{
using LeagueRosterScreen = LeagueMarketWorld;

// --- What each list holds ---

struct ListCase
{
    const char* name;
    // The list code handed to the page's constructor.
    int list;
    // Receives the fixture itself and fills it with players; it runs before the page is built.
    std::function<void(LeagueMarketWorld&)> setUp;
    QStringList expected; // last names, in list order
};
void PrintTo(const ListCase& c, std::ostream* os)
{
    *os << c.name;
}

// Joins the market world to the parameter interface; each case starts from a newly built world.
class LeagueRosterScreenLists : public LeagueMarketWorld, public ::testing::WithParamInterface<ListCase>
{
};

// Compares the names in order, so a case also fixes the sequence of the list, not just its
// members.
TEST_P(LeagueRosterScreenLists, ListsThePlayersOfTheKind)
{
    const ListCase& c = GetParam();
    c.setUp(*this);
    ::LeagueRosterScreen screen(nullptr, LeagueInView(), c.list);
    EXPECT_EQ(LastNames(screen.BrowsePlayers()), c.expected);
    // The table shows one page of at most a hundred rows, so rows and list size agree only because
    // the cases are small.
    EXPECT_EQ(screen.List()->topLevelItemCount(), c.expected.size());
}

// A club of the minor league.
CTeam* MinorClub()
{
    // Takes the first club outside the viewed league, so the answer depends on which league is in
    // view at the time of the call.
    for (CTeam* team : g_Teams)
        if (team && team->GetLeagueId() != LeagueInView().league)
            return team;
    // Callers do not check for this. Person() would take null as "no club" and make a free agent,
    // and the free-agent case dereferences the result, so the world needs a club outside the
    // viewed league.
    return nullptr;
}

// He has had his qualifying offer and his contract ends with this season.
void MakeRestricted(CPlayer* p)
{
    // Sets just the offer flag. The ending contract comes from the years passed to Person(): 1
    // means this season is the last, since the contract's current year is 0.
    p->m_bQualifyingOfferMade = true;
}

// Most cases put players who should appear beside others who fail a single condition, so a missing
// check shows up as an extra name.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LeagueRosterScreenLists,
    ::testing::Values(ListCase{"FreeAgentsOfEveryLeague",
                               -5,
                               [](LeagueMarketWorld& w)
                               {
                                   w.Person("Free", nullptr);
                                   w.Person("Signed", w.clubs[1]);
                                   // Without a club like "Free", so the retired flag alone keeps
                                   // him off the list.
                                   w.Person("Retired", nullptr)->m_bRetired = true;
                                   CPlayer* left = w.Person("FromMinor", nullptr);
                                   // Gives him a team but no contract. He must still be listed,
                                   // which shows that a team id does not by itself make a player
                                   // signed.
                                   left->SetTeamId(
                                       MinorClub()->m_iId); // still skating there, without a contract
                               },
                               {"Free", "FromMinor"}},
                      ListCase{"InjuredReserveOfThisLeagueOnly",
                               -3,
                               [](LeagueMarketWorld& w)
                               {
                                   // Roster status 1 puts him on the list; "Healthy", at the same
                                   // club, has none set, and "HurtElsewhere" has it but plays in
                                   // another league.
                                   w.Person("Hurt", w.clubs[2])->m_iRosterStatus = 1;
                                   w.Person("Healthy", w.clubs[2]);
                                   w.Person("HurtElsewhere", MinorClub())->m_iRosterStatus = 1;
                               },
                               {"Hurt"}},
                      ListCase{"RestrictedInsideTheOfferSheetPeriod",
                               -12,
                               [](LeagueMarketWorld& w)
                               {
                                   w.majorRules->SetRestrictedFreeAgents(true);
                                   // The first day counts: a period starting on 15 January is
                                   // already open on 15 January.
                                   w.majorRules->m_dOfferSheetsDate = QDate(2014, 1, 15); // today
                                   w.majorRules->m_dOfferSheetsDate2 = QDate(2014, 2, 1);
                                   MakeRestricted(w.Person("Expiring", w.clubs[3], 1));
                                   // Has his offer but a season left after this one; the next
                                   // player's contract is ending but he has no offer. Each fails
                                   // one of the two conditions.
                                   MakeRestricted(w.Person("TwoYears", w.clubs[3], 2));
                                   w.Person("NoOffer", w.clubs[3], 1);
                               },
                               {"Expiring"}},
                      ListCase{"RestrictedAfterThePeriod", -12,
                               [](LeagueMarketWorld& w)
                               {
                                   w.majorRules->SetRestrictedFreeAgents(true);
                                   w.majorRules->m_dOfferSheetsDate = QDate(2014, 1, 1);
                                   // The last day does not count: a period ending on 15 January is
                                   // already over on that day, although the player himself
                                   // qualifies.
                                   w.majorRules->m_dOfferSheetsDate2 = QDate(2014, 1, 15); // ends today
                                   MakeRestricted(w.Person("Expiring", w.clubs[3], 1));
                               },
                               QStringList()},
                      ListCase{"NoRestrictedFreeAgentsWithoutTheRule", -12,
                               [](LeagueMarketWorld& w)
                               {
                                   // The dates enclose today and the player qualifies, so the list
                                   // is empty only because the rule was not switched on.
                                   w.majorRules->m_dOfferSheetsDate = QDate(2014, 1, 1);
                                   w.majorRules->m_dOfferSheetsDate2 = QDate(2014, 2, 1);
                                   MakeRestricted(w.Person("Expiring", w.clubs[3], 1));
                               },
                               QStringList()},
                      ListCase{"WaiverWireSkipsEmptiedEntries",
                               -4,
                               [](LeagueMarketWorld& w)
                               {
                                   CPlayer* first = w.Person("First", w.clubs[4]);
                                   CPlayer* gone = w.Person("Gone", w.clubs[4]);
                                   CPlayer* third = w.Person("Third", w.clubs[4]);
                                   for (const CPlayer* p : {first, gone, third})
                                       w.major->AddWaiverEntry(p->m_iId, 2);
                                   // Takes out the middle of three entries, so the list has to
                                   // read on past the gap to reach "Third".
                                   w.major->RemoveFromWaivers(gone->m_iId);
                               },
                               {"First", "Third"}},
                      ListCase{"TradeBlockInBlockOrder",
                               -8,
                               [](LeagueMarketWorld& w)
                               {
                                   CPlayer* a = w.Person("Alpha", w.clubs[5]);
                                   CPlayer* z = w.Person("Zulu", w.clubs[6]);
                                   // Zulu stands before Alpha, which is neither alphabetical nor
                                   // the order of creation, so any sorting of the block would be
                                   // noticed.
                                   w.major->m_lTradingBlock = {z, a};
                               },
                               {"Zulu", "Alpha"}}),
    PrintedParamName());

// One player is prepared for each list, all of them centres, so every list should shrink from one
// to none when centres are filtered out.
TEST_F(LeagueRosterScreen, ThePlayerFilterNarrowsEveryList)
{
    // The rule and a period around today are needed, or "Expiring" would be missing from the
    // offer-sheet list before the filter is even tried.
    majorRules->SetRestrictedFreeAgents(true);
    majorRules->m_dOfferSheetsDate = QDate(2014, 1, 1);
    majorRules->m_dOfferSheetsDate2 = QDate(2014, 2, 1);
    Person("Free", nullptr);
    Person("Hurt", clubs[2])->m_iRosterStatus = 1;
    Person("Expiring", clubs[3], 1)->m_bQualifyingOfferMade = true;
    major->AddWaiverEntry(Person("Waived", clubs[4])->m_iId, 2);
    major->m_lTradingBlock = {Person("Blocked", clubs[5])};

    ::LeagueRosterScreen screen(nullptr, LeagueInView(), -5);
    // Pointers to the page's slots let the same steps run on all five lists; the list code in the
    // messages tells which one failed.
    for (auto slot : {&::LeagueRosterScreen::setFreeAgents, &::LeagueRosterScreen::setInjuryReserve,
                      &::LeagueRosterScreen::setOfferSheetsEligibleList, &::LeagueRosterScreen::setWaiver,
                      &::LeagueRosterScreen::setTradeList})
    {
        // Has to be set again in each round, because the previous round ended with centres
        // switched off.
        ListFilter().m_abPositions[CPlayer::PosCentre] = true;
        (screen.*slot)();
        EXPECT_EQ(screen.BrowsePlayers().size(), 1) << screen.GetListCode();
        ListFilter().m_abPositions[CPlayer::PosCentre] = false;
        // Changing the filter does not touch the list already built; the update applies it.
        screen.updateScreen();
        EXPECT_TRUE(screen.BrowsePlayers().isEmpty()) << screen.GetListCode();
        EXPECT_EQ(screen.NumberLabel()->text(), QStringLiteral("Number of players: 0 / -"));
    }
}

TEST_F(LeagueRosterScreen, PagesALongListInHundreds)
{
    // 250 players make two full pages of 100 and a last one of 50, so the final tab must end at
    // 250 and not at 300.
    for (int i = 0; i < 250; ++i)
        Person("Free", nullptr);
    ::LeagueRosterScreen screen(nullptr, LeagueInView(), -5);
    PlayerTabBar* pages = screen.Pages();
    ASSERT_EQ(pages->count(), 3);
    EXPECT_EQ(pages->tabText(0), QStringLiteral("1 - 100"));
    EXPECT_EQ(pages->tabText(1), QStringLiteral("101 - 200"));
    EXPECT_EQ(pages->tabText(2), QStringLiteral("201 - 250"));
    EXPECT_EQ(screen.NumberLabel()->text(), QStringLiteral("Number of players: 250 / -"));
    EXPECT_EQ(screen.List()->topLevelItemCount(), 100);
    pages->setCurrentIndex(2);
    EXPECT_EQ(screen.GetPage(), 2);
    EXPECT_EQ(screen.List()->topLevelItemCount(), 50);
    // Paging limits the rows, not the player list behind them.
    EXPECT_EQ(screen.List()->m_PlayerList.size(), 250) << "the whole list stays for the profile's steps";

    // Another list starts on its first page again.
    screen.setWaiver();
    // The page was 2 before. Keeping it would point past the end of a shorter list.
    EXPECT_EQ(screen.GetPage(), 0);
}

TEST_F(LeagueRosterScreen, ATabOpensTheFreeAgentsByPositionWithTheFilterReset)
{
    // Set before the page is built, to show that building it with a list code puts the minimum age
    // back to 13.
    ListFilter().m_iMinAge = 40;
    Person("Free", nullptr);
    ::LeagueRosterScreen screen(nullptr, LeagueInView(), -5);
    EXPECT_EQ(ListFilter().m_iMinAge, 13);
    EXPECT_EQ(screen.RememberedSort().column, 1);
    EXPECT_TRUE(screen.RememberedSort().ascending);
    EXPECT_TRUE(screen.SubTab(-5)->isDown());
    EXPECT_FALSE(screen.SubTab(-4)->isDown());
    EXPECT_EQ(screen.GetContent(), 0);
    EXPECT_FALSE(screen.SplitBox()->isVisible());
    EXPECT_EQ(screen.ContentBox()->count(), 17);

    // Trades forbidden: the trade list cannot be chosen.
    majorRules->m_bTrading = false;
    // The trade tab follows the trading rule on an update, not just when the page is built.
    screen.updateScreen();
    EXPECT_FALSE(screen.SubTab(-8)->isEnabled());
}

TEST_F(LeagueRosterScreen, GoingBackRestoresListPageColumnsSplitSortAndRow)
{
    // 150 players give a second page of 50 rows, so there is a page other than the first to come
    // back to.
    for (int i = 0; i < 150; ++i)
        Person("Free", nullptr);
    {
        ::LeagueRosterScreen screen(nullptr, LeagueInView(), -5);
        screen.setWaiver();
        // Switching lists returns to the first page, so the page, columns, sort and row are chosen
        // after the last switch.
        screen.setFreeAgents();
        screen.Pages()->setCurrentIndex(1);
        // The slot takes the position in the box, while GetContent() gives the code of the column
        // set: position 13 is code 10 here. The split works the same way, with position 1 giving
        // code 5.
        screen.TableContentSlot(13); // "Skater Stats 1"
        screen.TableSplitSlot(1);    // "Playoffs"
        // This only moves the header's indicator as preparation for the sort below; column 4
        // descending differs from the initial column 1 ascending, so a restored sort cannot be
        // mistaken for the default.
        screen.List()->header()->setSortIndicator(4, Qt::DescendingOrder);
        screen.List()->customSortByColumn(4);
        screen.List()->setCurrentItem(screen.List()->topLevelItem(3));
        // With no item passed, the current row is used, which is why row 3 was made current just
        // before.
        screen.OpenPlayerSlot(nullptr, 0);
        EXPECT_EQ(screen.GetSelectedRow(), 3);
    }
    // The constructor with a list code resets the filter, while the one that takes a navigation
    // entry must not. A value other than 13 tells the two apart.
    ListFilter().m_iMinAge = 20; // set in the filter dialog meanwhile
    ::LeagueRosterScreen restored(Nav().m_vEntries[0], nullptr);
    EXPECT_EQ(restored.GetListCode(), -5);
    EXPECT_EQ(restored.GetPage(), 1);
    EXPECT_EQ(restored.GetContent(), 10);
    EXPECT_EQ(restored.GetSplit(), 5);
    EXPECT_EQ(restored.SplitBox()->currentText(), QStringLiteral("Playoffs"));
    EXPECT_EQ(restored.GetSelectedRow(), 3);
    EXPECT_EQ(restored.RememberedSort().column, 4);
    EXPECT_FALSE(restored.RememberedSort().ascending);
    EXPECT_EQ(ListFilter().m_iMinAge, 20) << "going back keeps the filter";
}

TEST_F(LeagueRosterScreen, ALeftClickOpensTheProfileOverTheWholeSortedList)
{
    for (int i = 0; i < 120; ++i)
        Person("Free", nullptr);
    ::LeagueRosterScreen screen(nullptr, LeagueInView(), -5);
    // The second page shows players 101 to 120, so its first row is not the first of the list; a
    // profile that mixed up page row and list position would open the wrong player.
    screen.Pages()->setCurrentIndex(1);
    QSignalSpy profile(&screen, &::LeagueRosterScreen::openPlayerInfoScreen);
    QTreeWidgetItem* row = screen.List()->topLevelItem(0);
    screen.OpenPlayerSlot(row, 0);
    ASSERT_EQ(profile.count(), 1);
    EXPECT_EQ(profile.last().at(0).value<PlayerRef>().id, row->text(screen.GetIdColumn()).toInt());
    // The profile gets all 120 players, not the 20 on this page, so stepping through them can
    // cross page borders.
    EXPECT_EQ(profile.last().at(0).value<PlayerRef>().list.size(), 120);
}

TEST_F(LeagueRosterScreen, RendersEveryListAndColumnSet)
{
    Person("Free", nullptr);
    major->m_lTradingBlock = {Person("Blocked", clubs[5])};
    ::LeagueRosterScreen screen(nullptr, LeagueInView(), -5);
    // Walks through the five lists by clicking their tabs, and through every column set on each;
    // grab() makes the widgets paint, which runs drawing code the other tests do not reach.
    for (int list : {-5, -8, -4, -3, -12})
    {
        screen.SubTab(list)->click();
        for (int position = 0; position < screen.ContentBox()->count(); ++position)
        {
            screen.TableContentSlot(position);
            EXPECT_FALSE(screen.grab().isNull()) << list << " " << position;
        }
    }
}

// --- The player menu ---

struct MenuCase
{
    const char* name;
    int list;
    // Returns the player whose menu is opened, so a case can prepare the rules and the player
    // together.
    std::function<CPlayer*(LeagueMarketWorld&)> setUp; // the player clicked
    // Entry texts in menu order, without separators; a submenu counts by its title.
    QStringList expected;
};
void PrintTo(const MenuCase& c, std::ostream* os)
{
    *os << c.name;
}

class LeagueRosterScreenMenu : public LeagueMarketWorld, public ::testing::WithParamInterface<MenuCase>
{
};

// The menu depends on the player set beforehand, the list, the rules and the acting manager, so
// the case is set up first and the menu built last.
TEST_P(LeagueRosterScreenMenu, OffersWhatTheClubMayDo)
{
    const MenuCase& c = GetParam();
    CPlayer* p = c.setUp(*this);
    ::LeagueRosterScreen screen(nullptr, LeagueInView(), c.list);
    screen.SetMenuPlayer(p->m_iId);
    EXPECT_EQ(Entries(screen.BuildContextMenu()), c.expected);
}

// Players at clubs[0] are the manager's own, those at clubs[1] belong to another club. A player on
// a tryout contract gets an empty menu even at the manager's club.
INSTANTIATE_TEST_SUITE_P(
    Players, LeagueRosterScreenMenu,
    ::testing::Values(MenuCase{"OwnPlayer",
                               -8,
                               [](LeagueMarketWorld& w) { return w.Person("Own", w.clubs[0]); },
                               {"Remove From Trade Block"}},
                      MenuCase{"OwnTryoutPlayer", -3,
                               [](LeagueMarketWorld& w)
                               { return w.Person("Tryout", w.clubs[0], 1, CContract::KindTryout); },
                               QStringList()},
                      MenuCase{"OtherClubWhileTradingIsOpen",
                               -8,
                               [](LeagueMarketWorld& w) { return w.Person("Other", w.clubs[1]); },
                               {"Add To Shortlist", "Trade Offer"}},
                      MenuCase{"OtherClubClosedButTransferable",
                               -8,
                               [](LeagueMarketWorld& w)
                               {
                                   w.majorRules->m_bTrading = false;
                                   // With trading closed, this rule replaces "Trade Offer" by
                                   // "Transfer Offer"; the next case leaves it alone and gets
                                   // neither.
                                   w.majorRules->m_bTransferPlayers = true;
                                   return w.Person("Other", w.clubs[1]);
                               },
                               {"Add To Shortlist", "Transfer Offer"}},
                      MenuCase{"OtherClubNeitherTradeNorTransfer",
                               -8,
                               [](LeagueMarketWorld& w)
                               {
                                   w.majorRules->m_bTrading = false;
                                   return w.Person("Other", w.clubs[1]);
                               },
                               {"Add To Shortlist"}},
                      MenuCase{"WaiverListOfTheManagersLeague",
                               -4,
                               [](LeagueMarketWorld& w)
                               {
                                   // Closing trades removes "Trade Offer", so the claim is what
                                   // the waiver list adds to the plain shortlist entry.
                                   w.majorRules->m_bTrading = false;
                                   CPlayer* p = w.Person("Waived", w.clubs[1]);
                                   w.major->AddWaiverEntry(p->m_iId, 2);
                                   return p;
                               },
                               {"Add To Shortlist", "Claim Player"}},
                      MenuCase{"AShortlistedPlayer",
                               -8,
                               [](LeagueMarketWorld& w)
                               {
                                   w.majorRules->m_bTrading = false;
                                   CPlayer* p = w.Person("Listed", w.clubs[1]);
                                   // Being on the shortlist swaps the add entry for the remove
                                   // entry; the two do not appear together.
                                   w.manager->AddToShortlist(p->m_iId);
                                   return p;
                               },
                               {"Remove From Shortlist"}}),
    PrintedParamName());

TEST_F(LeagueRosterScreen, NoClaimOnTheWaiverWireOfAnotherLeague)
{
    CPlayer* p = Person("Waived", MinorClub());
    minor->AddWaiverEntry(p->m_iId, 2);
    // Has to come before LeagueInView() is read for the page, or the page would show the manager's
    // own league, where a claim is offered.
    ViewLeague(static_cast<uint16_t>(minor->GetId()));
    ::LeagueRosterScreen screen(nullptr, LeagueInView(), -4);
    screen.SetMenuPlayer(p->m_iId);
    EXPECT_FALSE(Entries(screen.BuildContextMenu()).contains(QStringLiteral("Claim Player")));
}

TEST_F(LeagueRosterScreen, AFreeAgentIsOfferedAContractWhenTheClubMaySignHim)
{
    CPlayer* p = Person("Free", nullptr);
    ::LeagueRosterScreen screen(nullptr, LeagueInView(), -5);
    screen.SetMenuPlayer(p->m_iId);
    const QStringList entries = Entries(screen.BuildContextMenu());
    EXPECT_EQ(entries.first(), QStringLiteral("Add To Shortlist"));
    // Compared with the club's own answer instead of a fixed one, so menu and signing rule must
    // agree whichever way that answer goes.
    EXPECT_EQ(entries.contains(QStringLiteral("Offer Contract")), clubs[0]->is_signing_possible(p, true));
    EXPECT_FALSE(entries.contains(QStringLiteral("Trade Offer")));
}

TEST_F(LeagueRosterScreen, WithoutAnActiveManagerTheMenuStaysEmpty)
{
    CPlayer* p = Person("Other", clubs[1]);
    ::LeagueRosterScreen screen(nullptr, LeagueInView(), -8);
    screen.SetMenuPlayer(p->m_iId);
    // Cleared after the page and its menu player are set, so the menu has to look up the manager
    // when it is built and not rely on an earlier answer.
    SetActingManager(kNoManager);
    EXPECT_TRUE(screen.BuildContextMenu()->isEmpty());
}

TEST_F(LeagueRosterScreen, ASecondTradeOfferTakesUpOnlyTheManagersOwnOpenOffer)
{
    CPlayer* p = Person("Wanted", clubs[1]);
    // Another club's open offer about him is none of the manager's business.
    CTradeOffer* theirs = world.AddTradeOffer(CTradeOffer::StateOpen);
    // Names the same player as the offer made below, so the proposer is what must keep it from
    // being reused.
    theirs->m_iKeyPlayerId = p->m_iId;
    theirs->m_iProposerId = clubs[2]->m_iId;
    ::LeagueRosterScreen screen(nullptr, LeagueInView(), -8);
    screen.SetMenuPlayer(p->m_iId);
    QSignalSpy shown(&screen, &::LeagueRosterScreen::openTradeOfferScreen);
    // Reads the offer id out of the given signal, so ids can be compared from one call to the
    // next.
    const auto opened = [&shown](int i) { return shown.at(i).at(0).value<TradeOfferRef>().id; };
    screen.openTradeOfferSlot();
    ASSERT_EQ(shown.count(), 1);
    const int first = opened(0);
    EXPECT_NE(first, theirs->m_iId);
    EXPECT_EQ(DATABASE::GetTradeOffer(first)->m_iProposerId, clubs[0]->m_iId);
    EXPECT_TRUE(DATABASE::GetTradeOffer(first)->m_bTrade);
    // Must open the same offer again instead of adding a second one for the same player.
    screen.openTradeOfferSlot();
    ASSERT_EQ(shown.count(), 2);
    EXPECT_EQ(opened(1), first);

    // A transfer is an offer of its own kind, a purchase.
    screen.openTransferSlot();
    ASSERT_EQ(shown.count(), 3);
    // The open trade offer for the same player must not be taken over, as it differs in kind. The
    // last check makes sure it was not turned into a purchase either.
    EXPECT_NE(opened(2), first);
    EXPECT_FALSE(DATABASE::GetTradeOffer(opened(2))->m_bTrade);
    EXPECT_TRUE(DATABASE::GetTradeOffer(first)->m_bTrade);
}

TEST_F(LeagueRosterScreen, AForeignerTooManyIsRefusedWithTheExactMessage)
{
    CNation* canada = world.AddNation(QStringLiteral("Canada"), QStringLiteral("CAN"), 0, 100);
    CNation* sweden = world.AddNation(QStringLiteral("Sweden"), QStringLiteral("SWE"), 0, 100);
    CState* ontario = world.AddState(canada->m_iId, QStringLiteral("Ontario"), QStringLiteral("ON"));
    // A club has its nation through city, state and nation, so this chain makes clubs[0] Canadian
    // and the Swedish player a foreigner there.
    clubs[0]->m_iCityId = world.AddCity(ontario->m_iId, QStringLiteral("Toronto"), 1000)->m_iId;
    // No foreigner is allowed, so the limit is reached without having to fill the roster first.
    majorRules->m_iMaxForeignPlayers = 0;
    majorRules->m_iMaxForeignPlayersAbroad = 0;
    majorRules->m_bTrading = false;
    majorRules->m_bTransferPlayers = true;
    CPlayer* p = Person("Abroad", clubs[1]);
    p->m_iNationId = static_cast<uint16_t>(sweden->m_iId);
    // These two confirm the starting point; without them a wrong setup could look like a fault in
    // the refusal.
    ASSERT_TRUE(major->IsPlayerForeigner(p, clubs[0]));
    ASSERT_FALSE(clubs[0]->HasForeignerSlotFree());

    ::LeagueRosterScreen screen(nullptr, LeagueInView(), -8);
    screen.SetMenuPlayer(p->m_iId);
    QSignalSpy messages(&screen, &::LeagueRosterScreen::openMessageDialog);
    QSignalSpy shown(&screen, &::LeagueRosterScreen::openTradeOfferScreen);
    // Taken before the slot runs, so that an offer created and then not shown would still be
    // noticed.
    const auto offers = g_TradeOffers.size();
    screen.openTransferSlot();
    ASSERT_EQ(messages.count(), 1);
    // The title and text come first, then three button texts, of which only the middle one is used
    // here; a successful waiver claim fills the first instead.
    EXPECT_EQ(messages.at(0), (QList<QVariant>{QStringLiteral("Attention!"),
                                               QStringLiteral("Too many Foreigners on the Active Roster."),
                                               QString(), QStringLiteral("Cancel"), QString()}));
    EXPECT_EQ(shown.count(), 0);
    EXPECT_EQ(g_TradeOffers.size(), offers) << "no offer is made";
}

TEST_F(LeagueRosterScreen, AWaiverClaimIsStoredOnceAndAFullListIsReported)
{
    CPlayer* p = Person("Waived", clubs[1]);
    major->AddWaiverEntry(p->m_iId, 2);
    ::LeagueRosterScreen screen(nullptr, LeagueInView(), -4);
    screen.SetMenuPlayer(p->m_iId);
    QSignalSpy messages(&screen, &::LeagueRosterScreen::openMessageDialog);
    // Claimed twice on purpose: the id may be stored once, yet each call reports the claim, so two
    // messages are expected.
    screen.OpenWaiverPickSlot();
    screen.OpenWaiverPickSlot();
    EXPECT_EQ(clubs[0]->m_viWaiverClaims.count(p->m_iId), 1);
    ASSERT_EQ(messages.count(), 2);
    EXPECT_EQ(messages.at(0),
              (QList<QVariant>{QStringLiteral("Waiver!"), QStringLiteral("Ann Waived claimed!"),
                               QStringLiteral("Ok"), QString(), QString()}));

    // Occupies every place with another id, so there is no room for a further claim.
    clubs[0]->m_viWaiverClaims.fill(999);
    CPlayer* late = Person("Late", clubs[2]);
    screen.SetMenuPlayer(late->m_iId);
    screen.OpenWaiverPickSlot();
    EXPECT_FALSE(clubs[0]->m_viWaiverClaims.contains(late->m_iId));
    ASSERT_EQ(messages.count(), 3);
    // The title changes from "Waiver!" to "Attention!", which tells a refused claim from a stored
    // one.
    EXPECT_EQ(messages.at(2).at(0).toString(), QStringLiteral("Attention!"));
}

TEST_F(LeagueRosterScreen, OwnPlayerOffTheBlockAsksTheRosterQuestionAndContractChecksRunFirst)
{
    CPlayer* own = Person("Own", clubs[0]);
    ::LeagueRosterScreen screen(nullptr, LeagueInView(), -8);
    screen.SetMenuPlayer(own->m_iId);
    QSignalSpy questions(&screen, &::LeagueRosterScreen::openRosterLimitDialog);
    // Leads to a question about the roster, which carries the id of the manager's club as its
    // second argument.
    screen.removeFromTradeBlockSlot();
    ASSERT_EQ(questions.count(), 1);
    EXPECT_EQ(questions.at(0).at(0).toInt(), 9);
    EXPECT_EQ(questions.at(0).at(1).toInt(), clubs[0]->m_iId);

    CPlayer* free = Person("Free", nullptr);
    screen.SetMenuPlayer(free->m_iId);
    // The fixture switches this on, so it has to be turned off here for the contract slot to be
    // stopped.
    manager->m_bOwnTransactions = false;
    // Created only now, so messages from the first half of the test would not be counted.
    QSignalSpy messages(&screen, &::LeagueRosterScreen::openMessageDialog);
    QSignalSpy talks(&screen, &::LeagueRosterScreen::openContractOfferScreen);
    screen.openOfferContractSlot();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.at(0).at(1).toString(), QStringLiteral("Manage Transactions is set to AI!"));
    // The check has to come before the talks open: the manager sees the message and no contract
    // page.
    EXPECT_EQ(talks.count(), 0);
}
} // namespace league_roster_screen_test

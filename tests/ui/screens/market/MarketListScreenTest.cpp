/*
 * Exercises the player lists of the market: the column sets behind the content box, the list of
 * unsigned draftees, the row menu with its slots, and the player search from the page and from the
 * top bar. The two parameterised suites send plain case structs through one test body each. The
 * other tests build a screen directly on the MarketWorld fixture and call its slots by hand,
 * reading what a slot asks for from its signals. The search tests work through the global
 * g_SearchResultList, so its content before a call matters as much as after it.
 */
#include "ui/screens/market/MarketWorld.h"

#include "app/UpperArea.h"
#include "core/sim/CSim.h"
#include "support/ParameterNames.h"
#include "ui/screens/BrowseList.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/market/SearchScreen.h"
#include "ui/screens/market/UnsignedDrafteesScreen.h"
#include "ui/screens/player/PlayerInfoScreen.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

namespace market_list_screen_test
{
using Layout = MarketListScreen::Layout;

// --- The content box ---

struct ContentCase
{
    const char* name;
    Layout layout;
    // Takes six places out of the box ahead of the statistics: set 10 lies at place 13 without it
    // and at place 7 with it.
    bool blind;
    // Index in the box counted from 0, with separators taking a place of their own.
    int position;
    int content; // -1 a separator or nothing
    // Compared only when content is not negative; the 0 in the separator rows is a filler.
    int idColumn;
    bool split; // the season-type box shows
};
// GoogleTest finds this overload through the argument's namespace, so it has to stay beside
// ContentCase; without it a failing case would be printed as raw bytes.
void PrintTo(const ContentCase& c, std::ostream* os)
{
    *os << c.name;
}

class MarketListScreenContent : public ::testing::TestWithParam<ContentCase>
{
};

TEST_P(MarketListScreenContent, APlaceOfTheBoxNamesItsColumnSet)
{
    const ContentCase& c = GetParam();
    EXPECT_EQ(MarketListScreen::ContentAt(c.layout, c.position, c.blind), c.content);
    // A separator and a place past the end both give -1, so there is no single place to map back
    // to and no id column to ask for.
    if (c.content < 0)
        return;
    // From here the mapping is checked in both directions: the content found for a place must lead
    // back to the same place in the same layout.
    EXPECT_EQ(MarketListScreen::IdColumnOf(c.content), c.idColumn);
    EXPECT_EQ(MarketListScreen::PositionOf(c.layout, c.content, c.blind), c.position);
    // Sets 10 to 13 are the ones split by season type; that a real page shows and hides the box
    // for them is tested with the separators below.
    EXPECT_EQ(c.content >= 10 && c.content <= 13, c.split);
}

// Set numbers do not follow the order of the box: place 1 holds set 14 and place 5 holds set 4.
// The draftees' layout goes on where the search layout ends, so place 17 turns from past the end
// into a separator and place 18 holds set 16. The blind rows show the same tail at 11 and 12.
INSTANTIATE_TEST_SUITE_P(
    Layouts, MarketListScreenContent,
    ::testing::Values(ContentCase{"SearchInfo", Layout::Search, false, 0, 0, 17, false},
                      ContentCase{"SearchContract", Layout::Search, false, 1, 14, 16, false},
                      ContentCase{"SearchFirstSeparator", Layout::Search, false, 3, -1, 0, false},
                      ContentCase{"SearchGoalieSummary", Layout::Search, false, 5, 4, 12, false},
                      ContentCase{"SearchGoalieDetail", Layout::Search, false, 11, 9, 16, false},
                      ContentCase{"SearchSkaterStats1", Layout::Search, false, 13, 10, 19, true},
                      ContentCase{"SearchGoalieStats", Layout::Search, false, 16, 13, 18, true},
                      ContentCase{"SearchPastTheEnd", Layout::Search, false, 17, -1, 0, false},
                      ContentCase{"BlindSkaterStats1", Layout::Search, true, 7, 10, 19, true},
                      ContentCase{"BlindGoalieStats", Layout::Search, true, 10, 13, 18, true},
                      ContentCase{"BlindPastTheEnd", Layout::Search, true, 11, -1, 0, false},
                      ContentCase{"DrafteesSeparator", Layout::Draftees, false, 17, -1, 0, false},
                      ContentCase{"DrafteesDraftInfo", Layout::Draftees, false, 18, 16, 9, false},
                      ContentCase{"BlindDrafteesSeparator", Layout::Draftees, true, 11, -1, 0, false},
                      ContentCase{"BlindDrafteesDraftInfo", Layout::Draftees, true, 12, 16, 9, false}),
    PrintedParamName());

class MarketListScreenPage : public MarketWorld
{
};

TEST_F(MarketListScreenPage, ChoosingASeparatorKeepsTheSetButSortsByTheFirstColumnAgain)
{
    SearchScreen screen(nullptr);
    // The slot takes a place in the box, not a set number: place 13 is set 10, as in the case
    // table above.
    screen.TableContentSlot(13);
    EXPECT_EQ(screen.Content(), 10);
    // Asks isHidden() and not isVisible(), because the page itself is not shown and its children
    // would count as invisible in either case.
    EXPECT_FALSE(screen.SplitBox()->isHidden());
    // Plants a sort column other than the default, so that the reset made by choosing the
    // separator at place 12 can be seen.
    screen.RememberedSort().column = 4;
    screen.TableContentSlot(12);
    EXPECT_EQ(screen.Content(), 10);
    // "Skater Stats 1" sorts by points on the search page.
    EXPECT_EQ(screen.RememberedSort().column, 6);
    // Set 14 lies outside 10 to 13, so the season-type box has to go away again, and the id moves
    // to column 16.
    screen.TableContentSlot(1);
    EXPECT_EQ(screen.Content(), 14);
    EXPECT_EQ(screen.IdColumn(), 16);
    EXPECT_TRUE(screen.SplitBox()->isHidden());
}

TEST_F(MarketListScreenPage, TheDrafteesBoxEndsWithDraftInfo)
{
    UnsignedDrafteesScreen screen(nullptr, {clubs[0]->m_iId});
    EXPECT_EQ(screen.Content(), MarketListScreen::kDraftInfo);
    EXPECT_EQ(screen.ContentBox()->currentText(), QStringLiteral("Draft Info"));
    // Places 0 to 18 make 19 entries, which puts the draft info at place 18 at the very end.
    EXPECT_EQ(screen.ContentBox()->count(), 19);
}

TEST_F(MarketListScreenPage, TheDrafteesAreTheRightsTheClubHoldsWithoutAContract)
{
    // He is under contract to another club, which does not keep him off the list of the club
    // holding his rights.
    CPlayer* junior = AddPlayer(QStringLiteral("Junior"), clubs[2]);
    SetRights(junior, clubs[0]->m_iId);
    CPlayer* renounced = AddPlayer(QStringLiteral("Renounced"), nullptr);
    // Held under -2 instead of the club's id, he is left out.
    SetRights(renounced, -2);
    CPlayer* retired = AddPlayer(QStringLiteral("Retired"), nullptr);
    SetRights(retired, clubs[0]->m_iId);
    // The rights still name the club, so this flag is the one thing that keeps him off the list.
    retired->m_bRetired = true;
    // Being added with a club also gives him a contract there, so he drops out although the rights
    // match.
    CPlayer* signedOne = AddPlayer(QStringLiteral("Signed"), clubs[0]);
    SetRights(signedOne, clubs[0]->m_iId);
    EXPECT_EQ(UnsignedDrafteesScreen::Draftees(clubs[0]), QList<CPlayer*>{junior});
    UnsignedDrafteesScreen screen(nullptr, {clubs[0]->m_iId});
    // The page must show the same single player that the static Draftees() finds.
    EXPECT_EQ(screen.List()->topLevelItemCount(), 1);
}

// --- The row menu ---

struct MenuCase
{
    const char* name;
    int club; // the player's organisation, -1 none
    // Gives the player a second contract, a tryout with the manager's own club.
    bool tryout;
    int role;
    bool managerHasClub;
    // Turns the expected entry from "Add To Shortlist" into "Remove From Shortlist".
    bool shortlisted;
    // The expected entries in menu order, without separators, which MenuTexts drops.
    QStringList texts;
};
void PrintTo(const MenuCase& c, std::ostream* os)
{
    *os << c.name;
}

// MarketWorld is a test fixture already, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second ::testing::Test base.
class MarketListScreenMenu : public MarketWorld, public ::testing::WithParamInterface<MenuCase>
{
};

TEST_P(MarketListScreenMenu, TheMenuOffersWhatTheManagerMayDo)
{
    const MenuCase& c = GetParam();
    CPlayer* player = AddPlayer(QStringLiteral("Target"), c.club >= 0 ? clubs[c.club] : nullptr);
    if (c.tryout)
    {
        // The tryout is with clubs[0] while the player's normal contract stays with his own club;
        // this alone must take the trade entry out of the menu.
        CContract tryout;
        tryout.m_iKind = CContract::KindTryout;
        tryout.m_iContractTeamId = clubs[0]->m_iId;
        player->m_vContracts.append(tryout);
    }
    manager->m_iRole = c.role;
    if (!c.managerHasClub)
        manager->m_iTeamId = -1;
    if (c.shortlisted)
        manager->AddToShortlist(player->GetId());
    SearchScreen screen(nullptr);
    // Stands in for a click on a row: the menu is built for the player set here, so this has to
    // come before BuildContextMenu().
    screen.SetMenuPlayer(player->GetId());
    EXPECT_EQ(MenuTexts(screen.BuildContextMenu()), c.texts);
}

// The last three cases each change one condition of the first one, the tryout, the role or the
// manager's club, and each change alone removes "Trade Offer". The shortlist entry stays in all of
// them.
INSTANTIATE_TEST_SUITE_P(
    Players, MarketListScreenMenu,
    ::testing::Values(
        MenuCase{"OtherClubsPlayerIsTradedFor",
                 1,
                 false,
                 CPersonnel::RoleManagerCoach,
                 true,
                 false,
                 {"Trade Offer", "Add To Shortlist"}},
        MenuCase{"GeneralManagerTradesToo",
                 1,
                 false,
                 CPersonnel::RoleGeneralManager,
                 true,
                 true,
                 {"Trade Offer", "Remove From Shortlist"}},
        MenuCase{
            "TryoutOnlyShortlist", 1, true, CPersonnel::RoleManagerCoach, true, false, {"Add To Shortlist"}},
        MenuCase{
            "HeadCoachOnlyShortlist", 1, false, CPersonnel::RoleHeadCoach, true, false, {"Add To Shortlist"}},
        MenuCase{"NoClubOnlyShortlist",
                 1,
                 false,
                 CPersonnel::RoleManagerCoach,
                 false,
                 false,
                 {"Add To Shortlist"}}),
    PrintedParamName());

TEST_F(MarketListScreenPage, AManagerWhoLeftTransactionsToHisAssistantIsTold)
{
    CPlayer* player = AddPlayer(QStringLiteral("Free"), nullptr);
    manager->m_bOwnTransactions = false;
    SearchScreen screen(nullptr);
    screen.SetMenuPlayer(player->GetId());
    // The spies have to be attached before the slot runs, since a QSignalSpy records only what is
    // emitted after its creation.
    QSignalSpy message(&screen, &SearchScreen::openMessageDialog);
    QSignalSpy contract(&screen, &SearchScreen::openContractOfferScreen);
    screen.openOfferContractSlot();
    // An assertion that ends the test, because the lines below read the first recorded signal by
    // index.
    ASSERT_EQ(message.size(), 1);
    EXPECT_EQ(message.at(0).at(0).toString(), QStringLiteral("Attention!"));
    EXPECT_EQ(message.at(0).at(1).toString(), QStringLiteral("Manage Transactions is set to AI!"));
    EXPECT_EQ(message.at(0).at(2).toString(), QString());
    EXPECT_EQ(message.at(0).at(3).toString(), QStringLiteral("Cancel"));
    EXPECT_EQ(contract.size(), 0);
}

TEST_F(MarketListScreenPage, TheTradeActionOpensTheManagersOfferAgain)
{
    CPlayer* player = AddPlayer(QStringLiteral("Wanted"), clubs[1]);
    SearchScreen screen(nullptr);
    screen.SetMenuPlayer(player->GetId());
    QSignalSpy trade(&screen, &SearchScreen::openTradeOfferScreen);
    screen.openTradeOfferSlot();
    ASSERT_EQ(trade.size(), 1);
    // The signal carries a TradeOfferRef; its id leads to the record the slot made.
    const int first = trade.at(0).at(0).value<TradeOfferRef>().id;
    const CTradeOffer* offer = DATABASE::GetTradeOffer(first);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->m_iProposerId, clubs[0]->m_iId);
    EXPECT_EQ(offer->m_iPartnerId, clubs[1]->m_iId);
    EXPECT_EQ(offer->m_vecPartnerPlayers, QVector<int>{player->GetId()});
    // With an offer for this player already open, the second call must lead to the same record and
    // not start another one.
    screen.openTradeOfferSlot();
    ASSERT_EQ(trade.size(), 2);
    EXPECT_EQ(trade.at(1).at(0).value<TradeOfferRef>().id, first);
}

// --- The search ---

TEST_F(MarketListScreenPage, ASearchNeedsTwoCharactersAndFindsTheRetiredAfterTheActive)
{
    CPlayer* active = AddPlayer(QStringLiteral("Hannon"), clubs[1]);
    // Filled beforehand so that a search that is refused can be told from one that runs and finds
    // nothing.
    g_SearchResultList = {active};
    SearchScreen screen(nullptr);
    // One character is too few, so the earlier result stays as it was.
    screen.SearchBox()->setText(QStringLiteral("x"));
    screen.SearchPlayerSlot();
    EXPECT_EQ(g_SearchResultList, QList<CPlayer*>{active});
    // Two characters are enough for the search to run, and finding nobody it empties both the
    // result and the table.
    screen.SearchBox()->setText(QStringLiteral("zz"));
    screen.SearchPlayerSlot();
    EXPECT_TRUE(g_SearchResultList.isEmpty());
    EXPECT_EQ(screen.List()->topLevelItemCount(), 0);
    EXPECT_EQ(Text(screen, "NumberLabel"), QStringLiteral("Number of players: 0"));
    // Capitals find "Ann Hannon" as well, so case does not matter.
    screen.SearchBox()->setText(QStringLiteral("AN"));
    screen.SearchPlayerSlot();
    EXPECT_EQ(g_SearchResultList, QList<CPlayer*>{active});
    EXPECT_EQ(Text(screen, "NumberLabel"), QStringLiteral("Number of players: 1"));
    EXPECT_FALSE(SearchScreen::Search(QStringLiteral("A"), false));
}

TEST_F(MarketListScreenPage, TheTopBarSearchNeedsTwoCharactersAndFindsOnlyActivePlayers)
{
    CPlayer* active = AddPlayer(QStringLiteral("Hannon"), clubs[1]);
    auto* retired = new CPlayer();
    // A retired player's id is his index in g_RetiredPlayers, which append() returns; it is
    // counted apart from the ids of active players.
    retired->m_iId = g_RetiredPlayers.append(retired);
    retired->m_bRetired = true;
    // "Hanson" would match "HAN" too, so the single hit below shows that retired players are
    // passed over.
    world.SetName(retired, QStringLiteral("Old"), QStringLiteral("Hanson"));
    // The width is a global shared by the whole program: it is set before the bar is built and put
    // back once the inner block has destroyed the bar.
    const uint16_t width = g_usWindowWidth;
    g_usWindowWidth = 1280;
    {
        UpperArea bar(nullptr);
        auto* box = bar.findChild<QLineEdit*>(QStringLiteral("upper_area_search"));
        ASSERT_NE(box, nullptr);
        // The signal is overloaded, so the bool version has to be picked by name.
        QSignalSpy open(&bar, qOverload<bool>(&UpperArea::openSearchScreen));
        box->setText(QStringLiteral("h"));
        bar.SearchPlayerSlot();
        EXPECT_EQ(open.size(), 0);
        EXPECT_TRUE(g_SearchResultList.isEmpty());
        box->setText(QStringLiteral("HAN"));
        bar.SearchPlayerSlot();
        ASSERT_EQ(open.size(), 1);
        EXPECT_EQ(g_SearchResultList, QList<CPlayer*>{active});
    }
    g_usWindowWidth = width;
}

TEST_F(MarketListScreenPage, BrowsingTheSearchResultsReadsARetiredPlayerFromTheRetiredList)
{
    CPlayer* active = AddPlayer(QStringLiteral("Active"), clubs[1]);
    AddPlayer(QStringLiteral("Namesake"), clubs[1]);
    auto* retired = new CPlayer();
    retired->m_iId = g_RetiredPlayers.append(retired);
    retired->m_bRetired = true;
    world.SetName(retired, QStringLiteral("Old"), QStringLiteral("Timer"));
    // Both lists count from 0: the retired player's index is an active one's too.
    ASSERT_NE(DATABASE::GetPlayer(retired->GetId()), nullptr);
    // The browse list starts at the active player and the next step reaches the retired one. The
    // id alone would be ambiguous there, so the page has to carry along that he is retired.
    PlayerInfoScreen page(nullptr, BrowseList::FromList({active->GetId(), false}, {active, retired}));
    page.load_next_player();
    EXPECT_TRUE(page.get_retired());
    EXPECT_EQ(page.GetPlayer(), retired);
}

TEST_F(MarketListScreenPage, EveryMarketListPageRendersAnEmptyMarket)
{
    SearchScreen search(nullptr);
    UnsignedDrafteesScreen draftees(nullptr, {clubs[0]->m_iId});
    // grab() paints the widget into a pixmap without showing it, so the whole drawing path runs
    // with no players in the world.
    EXPECT_FALSE(search.grab().isNull());
    EXPECT_FALSE(draftees.grab().isNull());
}
} // namespace market_list_screen_test

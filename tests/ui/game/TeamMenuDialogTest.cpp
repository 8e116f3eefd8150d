// The team menu: the sorted chooser and a switch of club, the fallback for a
// club out of play, and who may trade and sign for the club shown.
#include "ui/game/TeamMenuDialog.h"

#include "core/database/ActingManager.h"
#include "ui/game/MenuTestWorld.h"
#include "support/WindowView.h"
#include "ui/screens/ShellState.h"

#include <QComboBox>
#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// TEST_F takes its suite name from the fixture class, so this empty type names the suite; the
// parameterised fixture below builds on it too.
class TeamMenuDialogCases : public MenuTestWorld
{
};

// Both clubs that must be missing would sort ahead of Axbridge, so a leak of the inactive club or
// of the other league's club would show at row 0 as well as in the count.
TEST_F(TeamMenuDialogCases, TheChooserListsTheLeaguesActiveClubsAlphabetically)
{
    CTeam* third = world.AddTeam(league);
    third->m_sName = QStringLiteral("Axbridge");
    CTeam* gone = world.AddTeam(league);
    gone->m_sName = QStringLiteral("Aaa Gone");
    gone->m_bActive = false;
    CLeague* elsewhere = world.AddLeague();
    world.AddTeam(elsewhere)->m_sName = QStringLiteral("Abroad");

    TeamMenuDialog menu(nullptr, ClubRef{other->GetId()}, LeagueRef{league->GetId()});
    QComboBox* chooser = menu.Chooser();
    ASSERT_NE(chooser, nullptr);
    ASSERT_EQ(chooser->count(), 3);
    EXPECT_EQ(chooser->itemText(0), QStringLiteral("Axbridge"));
    EXPECT_EQ(chooser->itemText(1), QStringLiteral("Hillside"));
    EXPECT_EQ(chooser->itemText(2), QStringLiteral("Rivertown"));
    EXPECT_EQ(chooser->currentText(), QStringLiteral("Hillside"));
    // The item data carries the club's id, not its place in the league: the club added third sits
    // at row 0.
    EXPECT_EQ(chooser->itemData(0).toInt(), third->GetId());

    // The spies are attached after the constructor has run, so they count what the choice emits
    // and nothing from the opening.
    QSignalSpy buttons(&menu, &TeamMenuDialog::updateUpperAreaButtons);
    QSignalSpy screen(&menu, &TeamMenuDialog::updateMainScreen);
    QSignalSpy inView(&menu, &TeamMenuDialog::showClub);
    menu.selectTeam(0);
    EXPECT_EQ(menu.Club().club, third->GetId());
    ASSERT_EQ(inView.count(), 1);
    EXPECT_EQ(inView.at(0).at(0).value<ClubRef>().club, third->GetId());
    EXPECT_EQ(buttons.count(), 1);
    EXPECT_EQ(screen.count(), 1);
}

TEST_F(TeamMenuDialogCases, WhileTheBarShowsAClubAChoiceRefreshesTheBar)
{
    // Set before the dialog exists. In this mode a choice emits updateUpperArea with the club's id
    // as its third argument, and updateUpperAreaButtons stays silent, unlike in the test above.
    g_sUpperAreaInfoMode = 2;
    TeamMenuDialog menu(nullptr, ClubRef{club->GetId()}, LeagueRef{league->GetId()});
    QSignalSpy info(&menu, &TeamMenuDialog::updateUpperArea);
    QSignalSpy buttons(&menu, &TeamMenuDialog::updateUpperAreaButtons);
    menu.selectTeam(menu.Chooser()->findData(other->GetId()));
    ASSERT_EQ(info.count(), 1);
    EXPECT_EQ(info.at(0).at(2).toInt(), other->GetId());
    EXPECT_EQ(buttons.count(), 0);
}

// A combo box normally makes its first item current while it is being filled, so the index has to
// end at -1 or the chooser would name a club that is not the one shown.
TEST_F(TeamMenuDialogCases, AClubOfAnotherLeagueLeavesTheChooserWithoutACurrentItem)
{
    CLeague* elsewhere = world.AddLeague();
    TeamMenuDialog menu(nullptr, ClubRef{world.AddTeam(elsewhere)->GetId()}, LeagueRef{league->GetId()});
    EXPECT_EQ(menu.Chooser()->currentIndex(), -1);
}

TEST_F(TeamMenuDialogCases, AClubOutOfPlayGivesWayToTheFirstActiveClub)
{
    club->m_bActive = false;
    TeamMenuDialog menu(nullptr, ClubRef{club->GetId()}, LeagueRef{league->GetId()});
    EXPECT_EQ(menu.Club().club, other->GetId());
    // Its pages are asked for with that club, which comes into view with them.
    QSignalSpy inView(&menu, &TeamMenuDialog::showClub);
    QSignalSpy finances(&menu, &TeamMenuDialog::openFinanceScreen);
    menu.openFinanceSlot();
    ASSERT_EQ(finances.count(), 1);
    EXPECT_EQ(finances.at(0).at(1).value<ClubRef>().club, other->GetId());
    ASSERT_EQ(inView.count(), 1);
    EXPECT_EQ(inView.at(0).at(0).value<ClubRef>().club, other->GetId());
    // An id that belongs to no club takes the same fallback as an inactive one.
    TeamMenuDialog again(nullptr, ClubRef{4711}, LeagueRef{league->GetId()});
    EXPECT_EQ(again.Club().club, other->GetId());
}

// The first three flags and the offset set up the world; the last three say which menu entries
// must be enabled.
struct ActCase
{
    const char* name;
    bool several;
    bool commissioner;
    bool ownClub;
    // Zero puts the deadline on the current day, which still allows trades; -1 puts it on the day
    // before, which does not.
    int deadlineOffset; // days from today; 1000 none
    bool trade;
    bool block;
    bool freeAgents;
};
void PrintTo(const ActCase& c, std::ostream* os)
{
    *os << c.name;
}
class TeamMenuDialogActs : public TeamMenuDialogCases, public ::testing::WithParamInterface<ActCase>
{
};

TEST_P(TeamMenuDialogActs, TradingAndSigningFollowTheActingManagerAndTheDeadline)
{
    const ActCase& c = GetParam();
    World().m_bSeveralHumanManagers = c.several;
    manager->m_bCommissionerMode = c.commissioner;
    // The value 1000 switches the deadline off through this flag; the date written next is then
    // merely 1000 days ahead.
    rules->SetHasTradingDeadline(c.deadlineOffset != 1000);
    rules->SetTradingDeadlineDate(Today().addDays(c.deadlineOffset));
    TeamMenuDialog menu(nullptr, ClubRef{c.ownClub ? club->GetId() : other->GetId()}, LeagueRef{league->GetId()});
    EXPECT_EQ(menu.TradePlayersEntry()->isEnabled(), c.trade);
    EXPECT_EQ(menu.TradingBlockEntry()->isEnabled(), c.block);
    EXPECT_EQ(menu.FreeAgentsEntry()->isEnabled(), c.freeAgents);
    // This entry is tested for being shown, not enabled, and it follows the commissioner flag
    // alone, whatever the club or the deadline.
    EXPECT_EQ(Shown(menu.EditTeamEntry()), c.commissioner);
}

// The trading block follows the deadline alone. With one human manager, commissioner mode gives no
// rights over another club; with several, it lets the manager trade and sign for one. With several
// managers and no commissioner mode, even the own club may sign but not trade. A passed deadline
// stops trades and leaves free agents open.
INSTANTIATE_TEST_SUITE_P(
    Managers, TeamMenuDialogActs,
    ::testing::Values(
        ActCase{"OneManagerOwnClub", false, false, true, 1000, true, true, true},
        ActCase{"OneManagerOtherClub", false, false, false, 1000, false, true, false},
        ActCase{"OneManagerOwnClubOnDeadline", false, false, true, 0, true, true, true},
        ActCase{"OneManagerOwnClubAfterDeadline", false, false, true, -1, false, false, true},
        ActCase{"OneManagerCommissionerOtherClub", false, true, false, 1000, false, true, false},
        ActCase{"SeveralCommissionerOtherClub", true, true, false, 1000, true, true, true},
        ActCase{"SeveralCommissionerAfterDeadline", true, true, false, -1, false, false, true},
        ActCase{"SeveralWithoutCommissionerOwnClub", true, false, true, 1000, false, true, true}),
    [](const ::testing::TestParamInfo<ActCase>& info) { return std::string(info.param.name); });

// Even the manager's own club loses trading and signing once nobody is acting, while the trading
// block entry needs no manager.
TEST_F(TeamMenuDialogCases, WithoutAnActiveManagerNobodyTradesOrSigns)
{
    SetActingManager(kNoManager);
    TeamMenuDialog menu(nullptr, ClubRef{club->GetId()}, LeagueRef{league->GetId()});
    EXPECT_FALSE(menu.TradePlayersEntry()->isEnabled());
    EXPECT_FALSE(menu.FreeAgentsEntry()->isEnabled());
    EXPECT_TRUE(menu.TradingBlockEntry()->isEnabled());
}

TEST_F(TeamMenuDialogCases, TradePlayersStartsANewOffer)
{
    TeamMenuDialog menu(nullptr, ClubRef{club->GetId()}, LeagueRef{league->GetId()});
    QSignalSpy open(&menu, &TeamMenuDialog::openTradeOfferScreen);
    // A click on a disabled button does nothing, so this also relies on the acting manager being
    // allowed to trade for his own club.
    menu.TradePlayersEntry()->click();
    ASSERT_EQ(open.count(), 1);
    // A default-constructed reference stands for an offer that does not exist yet.
    EXPECT_EQ(open.at(0).at(0).value<TradeOfferRef>(), TradeOfferRef{});
}

TEST_F(TeamMenuDialogCases, RosterEntriesOpenTheirLists)
{
    TeamMenuDialog menu(nullptr, ClubRef{club->GetId()}, LeagueRef{league->GetId()});
    QSignalSpy roster(&menu, &TeamMenuDialog::openRosterScreen);
    // The clicks run in the order of the codes checked below, the second argument of the signal:
    // -1, -3, -4 and -8.
    for (const char* text : {"Roster Overview", "Injury Reserve List", "Waiver", "Trading Block"})
        Entry(menu, QString::fromLatin1(text))->click();
    ASSERT_EQ(roster.count(), 4);
    EXPECT_EQ(roster.at(0).at(1).toInt(), -1);
    EXPECT_EQ(roster.at(1).at(1).toInt(), -3);
    EXPECT_EQ(roster.at(2).at(1).toInt(), -4);
    EXPECT_EQ(roster.at(3).at(1).toInt(), -8);
}
} // namespace

// A player page opened from a list steps through that list as it was shown,
// through the window: sorted rows, tabs and the history's back and next.
#include "app/BaseScreen.h"
#include "core/people/CPlayer.h"
#include "support/ScreenShell.h"
#include "ui/screens/BrowseList.h"
#include "ui/screens/player/PlayerInfoScreen.h"
#include "ui/screens/player/PlayerRatingsScreen.h"
#include "ui/screens/team/RosterScreen.h"
#include "ui/screens/team/RosterWorld.h"
#include "ui/tables/PlayerTable.h"

#include <QHeaderView>
#include <gtest/gtest.h>

namespace player_browse_test
{
class PlayerBrowse : public ScreenShell<RosterWorld>
{
protected:
    // Registers the three screens the tests move between, returns to the start, and only then adds
    // the players to the first club.
    void SetUp() override
    {
        SetRow<RosterScreen>();
        SetRow<PlayerInfoScreen>();
        SetRow<PlayerRatingsScreen>();
        BackToStart(true);
        // Listed Ames, Berg, Cole; by age, youngest first, Ames, Cole, Berg.
        const struct
        {
            const char* name;
            int born;
        } players[] = {{"Ames", 1996}, {"Berg", 1984}, {"Cole", 1990}};
        // All three share the birthday 1 March, so the year alone decides the order by age. It
        // differs from the order of adding from the second row on, which lets a step from Ames
        // tell the two apart: Cole by age, Berg as added.
        for (const auto& p : players)
            AddPlayer(QLatin1String(p.name), CPlayer::PosCentre, clubs[0])->SetBirthDate(p.born, 3, 1);
    }
    void TearDown() override { BackToStart(true); }

    // The roster of the manager's club, sorted by age, youngest first.
    static RosterScreen* RosterByAge()
    {
        // Returns null if the roster is not the page shown after settling; each test asserts on
        // that before using the pointer.
        Screens()->openRosterScreen(false, -1, {0});
        Settle();
        RosterScreen* roster = Shown<RosterScreen>();
        if (!roster)
            return nullptr;
        PlayerTable* table = roster->List();
        // The ascending direction is set on the header before the sort of that column is
        // requested.
        table->header()->setSortIndicator(kAgeColumn, Qt::AscendingOrder);
        table->customSortByColumn(kAgeColumn);
        return roster;
    }
    // Looks the page up anew on each call, and gives an empty string when no player page is shown
    // or it has no player, so a comparison with a name fails instead of crashing.
    static QString ShownPlayer()
    {
        const auto* page = Shown<PlayerInfoScreen>();
        const CPlayer* p = page ? page->GetPlayer() : nullptr;
        return p ? p->GetLastName() : QString();
    }
    static QString Row(const RosterScreen* roster, int row)
    {
        // Reads the table's player list, not the cell text; row must lie within that list.
        return roster->List()->m_PlayerList.at(row)->GetLastName();
    }

    // Has to match the position of the age column in PlayerTable, or RosterByAge sorts by
    // something else.
    static constexpr int kAgeColumn = 6;
};

TEST_F(PlayerBrowse, APlayerOpenedFromASortedRosterStepsToTheNextRowOfThatList)
{
    RosterScreen* roster = RosterByAge();
    ASSERT_NE(roster, nullptr);
    ASSERT_EQ(Row(roster, 0), QStringLiteral("Ames"));
    roster->OpenPlayerSlot(roster->List()->topLevelItem(0), 0);
    Settle();
    ASSERT_EQ(ShownPlayer(), QStringLiteral("Ames"));
    Shown<PlayerInfoScreen>()->load_next_player();
    EXPECT_EQ(ShownPlayer(), QStringLiteral("Cole"));
    Shown<PlayerInfoScreen>()->load_next_player();
    EXPECT_EQ(ShownPlayer(), QStringLiteral("Berg"));
    // Stepping back from Berg (row 2) must reach Cole (row 1), so both directions follow the same
    // order.
    Shown<PlayerInfoScreen>()->load_prev_player();
    EXPECT_EQ(ShownPlayer(), QStringLiteral("Cole"));
}

TEST_F(PlayerBrowse, BackThenNextBringsThePageBackWithItsList)
{
    RosterScreen* roster = RosterByAge();
    ASSERT_NE(roster, nullptr);
    roster->OpenPlayerSlot(roster->List()->topLevelItem(0), 0);
    Settle();
    Shown<PlayerInfoScreen>()->load_next_player();
    ASSERT_EQ(ShownPlayer(), QStringLiteral("Cole"));
    // True goes back to the roster, false below goes forward to the player page again.
    Step(true);
    ASSERT_NE(Shown<RosterScreen>(), nullptr);
    Step(false);
    ASSERT_EQ(ShownPlayer(), QStringLiteral("Cole"));
    // Cole was added last, so only the order by age has Berg after him; reaching Berg shows that
    // the list came back along with the player.
    Shown<PlayerInfoScreen>()->load_next_player();
    EXPECT_EQ(ShownPlayer(), QStringLiteral("Berg")) << "the list as it was sorted when the page opened";
}

TEST_F(PlayerBrowse, AnotherTabOfThePlayerStepsThroughTheSameList)
{
    RosterScreen* roster = RosterByAge();
    ASSERT_NE(roster, nullptr);
    // Row 1 by age is Cole, which leaves exactly one further step, to Berg in row 2.
    roster->OpenPlayerSlot(roster->List()->topLevelItem(1), 0);
    Settle();
    ASSERT_EQ(ShownPlayer(), QStringLiteral("Cole"));
    Shown<PlayerInfoScreen>()->openPlayerRatingsSlot();
    Settle();
    auto* ratings = Shown<PlayerRatingsScreen>();
    ASSERT_NE(ratings, nullptr);
    ratings->load_next_player();
    ASSERT_NE(ratings->GetPlayer(), nullptr);
    EXPECT_EQ(ratings->GetPlayer()->GetLastName(), QStringLiteral("Berg"));
}

TEST_F(PlayerBrowse, APlayerOpenedWithoutAListHasNoSteps)
{
    RosterScreen* roster = RosterByAge();
    ASSERT_NE(roster, nullptr);
    // Ames has rows after him in the sorted roster, so a list wrongly taken over from it would
    // show as a step to Cole.
    const int id = roster->List()->m_PlayerList.at(0)->GetId();
    Screens()->openPlayerInfoScreen({id});
    Settle();
    auto* page = Shown<PlayerInfoScreen>();
    ASSERT_NE(page, nullptr);
    // isVisibleTo asks whether the button would show if the page did, so the result does not
    // depend on the window being visible.
    EXPECT_FALSE(page->findChild<QWidget*>(QStringLiteral("_player_list_forward"))->isVisibleTo(page));
    // Called directly although the button is hidden: without a list the step must leave the player
    // unchanged.
    page->load_next_player();
    EXPECT_EQ(page->GetPlayerId(), id);
}
} // namespace player_browse_test

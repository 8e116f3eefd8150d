/*
 * Opens the roster, protection and release pages through the shell and steps back and forth
 * between them. Factories registered in SetUp build each page either from an opening argument or
 * from a history entry, and the test checks that the second way restores the club and the list.
 * Settle follows the opening of the two list pages, before they are looked up.
 */
#include "support/WindowView.h"
#include "ui/screens/team/ProtectPlayersScreen.h"
#include "ui/screens/team/RemovePlayersScreen.h"
#include "ui/screens/team/RosterScreen.h"

#include "app/UpperArea.h"
#include "support/ScreenShell.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/screens/team/RosterWorld.h"
#include "ui/tables/PlayerTable.h"

namespace roster_screen_history_test
{
// The shell opens the three roster pages by their slots, and the back and next
// steps bring each back with its club and list.
class RosterScreenHistory : public ScreenShell<RosterWorld>
{
protected:
    // Registers both ways of making a list page: the first function opens it fresh, the second
    // rebuilds it from its history entry. Both go through Connected, so a restored page is wired
    // like a new one.
    template <class Screen> static void SetListRow()
    {
        BaseScreen::SetScreenFactory(
            Screen::kScreenType,
            {[](BaseScreen* parent, const QVariant& argument) -> QWidget*
             {
                 // The argument is a list with the league first and a club as an optional second
                 // value; without it the club is passed as -1.
                 const QVariantList opening = argument.toList();
                 return Connected(parent, new Screen(parent, opening.value(0).value<LeagueRef>(),
                                                     opening.size() > 1 ? opening.value(1).toInt() : -1));
             },
             [](const HistoryEntry& entry, BaseScreen* parent) -> QWidget*
             { return Connected(parent, new Screen(entry, parent)); }});
    }
    void SetUp() override
    {
        // Another suite of this program may stand in screens of its own.
        SetRow<RosterScreen>();
        SetListRow<ProtectPlayersScreen>();
        SetListRow<RemovePlayersScreen>();
        BackToStart(true);
        // Gives the second club one player, which is what the row count after the step back relies
        // on.
        AddPlayer(QStringLiteral("Kept"), CPlayer::PosCentre, clubs[1]);
    }
    void TearDown() override { BackToStart(false); }
};

TEST_F(RosterScreenHistory, BackAndNextRestoreEachPageWithItsClubAndList)
{
    ViewClub(clubs[1]->m_iId);
    s_pScreens->openRosterScreen(false, RosterScreen::ListContracts);
    ASSERT_NE(Shown<RosterScreen>(), nullptr);
    EXPECT_EQ(Shown<RosterScreen>()->ListCode(), RosterScreen::ListContracts);
    // Asked for again while shown, the page takes the new list.
    s_pScreens->openRosterScreen(false, RosterScreen::ListRights);
    EXPECT_EQ(Shown<RosterScreen>()->ListCode(), RosterScreen::ListRights);

    s_pScreens->openProtectPlayersScreen(false);
    Settle();
    ASSERT_NE(Shown<ProtectPlayersScreen>(), nullptr);
    // Picks the club by its row in the box, so the page is left on a choice that its entry has to
    // remember.
    Shown<ProtectPlayersScreen>()->SetActiveTeam(2);
    const int protectionClub = Shown<ProtectPlayersScreen>()->ActiveClub();
    s_pScreens->openRemovePlayersScreen(false);
    Settle();
    ASSERT_NE(Shown<RemovePlayersScreen>(), nullptr);
    EXPECT_FALSE(s_pScreens->CurrentScreen()->grab().isNull());

    // Step(true) goes back and Step(false) goes forward.
    Step(true);
    ASSERT_NE(Shown<ProtectPlayersScreen>(), nullptr);
    EXPECT_EQ(Shown<ProtectPlayersScreen>()->ActiveClub(), protectionClub);
    EXPECT_FALSE(s_pScreens->CurrentScreen()->grab().isNull());

    // Moves the view to the other club first, so the right club can only come from the history
    // entry and not from what happens to be in view.
    ViewClub(clubs[0]->m_iId);
    Step(true);
    ASSERT_NE(Shown<RosterScreen>(), nullptr);
    EXPECT_EQ(Shown<RosterScreen>()->TeamId(), clubs[1]->m_iId) << "the club it was left with";
    EXPECT_EQ(ClubInView().club, clubs[1]->m_iId);
    // The list restored is the one asked for last, not the contracts list the page was opened
    // with.
    EXPECT_EQ(Shown<RosterScreen>()->ListCode(), RosterScreen::ListRights);
    EXPECT_EQ(Shown<RosterScreen>()->List()->topLevelItemCount(), 1);
    EXPECT_FALSE(s_pScreens->CurrentScreen()->grab().isNull());

    // Going forward again must reach the two later pages in their order, so stepping back has not
    // cut them off.
    Step(false);
    EXPECT_NE(Shown<ProtectPlayersScreen>(), nullptr);
    Step(false);
    EXPECT_NE(Shown<RemovePlayersScreen>(), nullptr);
}
} // namespace roster_screen_history_test

#include "ui/screens/player/PlayerContractScreen.h"
#include "support/WindowView.h"
#include "ui/screens/player/PlayerInfoScreen.h"
#include "ui/screens/team/RosterScreen.h"

#include "app/UpperArea.h"
#include "support/ScreenShell.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/screens/team/RosterWorld.h"
#include "ui/tables/PlayerTable.h"

#include <QSignalSpy>

namespace player_screens_shell_test
{
// The shell opens the roster and the player pages by their slots: a page is
// opened for its player, and the history brings each page back for its own.
class PlayerScreensShell : public ScreenShell<RosterWorld>
{
protected:
    void SetUp() override
    {
        // Another suite of this program may stand in screens of its own.
        SetRow<PlayerInfoScreen>();
        SetRow<PlayerContractScreen>();
        SetRow<RosterScreen>();
        BackToStart(true);
        first = AddPlayer(QStringLiteral("First"), CPlayer::PosCentre, clubs[0]);
        second = AddPlayer(QStringLiteral("Second"), CPlayer::PosLeftWing, clubs[0]);
    }
    void TearDown() override { BackToStart(false); }

    // The roster row of the player.
    static QTreeWidgetItem* RosterRow(const CPlayer* player)
    {
        const RosterScreen* roster = Shown<RosterScreen>();
        const int row = roster ? roster->List()->m_PlayerList.indexOf(const_cast<CPlayer*>(player)) : -1;
        return row >= 0 ? roster->List()->topLevelItem(row) : nullptr;
    }
    // The player the shown player page shows, and the top bar's player; -1 for none.
    static std::pair<int, int> ShownPlayer()
    {
        const auto* page = qobject_cast<const PlayerFrame*>(s_pScreens->CurrentScreen());
        return {page ? page->GetPlayerId() : -1, s_pScreens->GetUpperArea()->GetInfo().player};
    }

    CPlayer* first = nullptr;
    CPlayer* second = nullptr;
};

// A link to another player from a player page builds his page anew: the way
// back shows the first player again (his page used to be switched over in
// place and lost from the history), and the top bar names the player shown.
TEST_F(PlayerScreensShell, BackFromALinkedPlayerShowsTheFirstPlayerAgain)
{
    s_pScreens->openPlayerInfoScreen({first->GetId()});
    Settle();
    ASSERT_EQ(ShownPlayer(), std::pair(first->GetId(), first->GetId()));
    s_pScreens->openLabelLink(QStringLiteral("player#%1").arg(second->GetId()));
    Settle();
    ASSERT_EQ(ShownPlayer(), std::pair(second->GetId(), second->GetId()));

    Step(true);
    ASSERT_NE(Shown<PlayerInfoScreen>(), nullptr);
    EXPECT_EQ(ShownPlayer(), std::pair(first->GetId(), first->GetId()));
    Step(false);
    EXPECT_EQ(ShownPlayer(), std::pair(second->GetId(), second->GetId()));
}

// A player opened from the roster, then another one from it: each page and
// each tab shows its own player on the way back and forth.
TEST_F(PlayerScreensShell, EachPageFromTheRosterComesBackForItsOwnPlayer)
{
    ViewClub(clubs[0]->m_iId);
    s_pScreens->openRosterScreen(false, RosterScreen::ListActiveRoster);
    Settle();
    ASSERT_NE(RosterRow(first), nullptr);
    Shown<RosterScreen>()->OpenPlayerSlot(RosterRow(first), 0);
    Settle();
    ASSERT_EQ(ShownPlayer().first, first->GetId());
    Shown<PlayerInfoScreen>()->openPlayerContractSlot();
    Settle();
    ASSERT_NE(Shown<PlayerContractScreen>(), nullptr);
    EXPECT_EQ(ShownPlayer(), std::pair(first->GetId(), first->GetId()));

    s_pScreens->openRosterScreen(false, RosterScreen::ListActiveRoster);
    Settle();
    Shown<RosterScreen>()->OpenPlayerSlot(RosterRow(second), 0);
    Settle();
    EXPECT_EQ(ShownPlayer(), std::pair(second->GetId(), second->GetId()));

    Step(true); // the roster
    ASSERT_NE(Shown<RosterScreen>(), nullptr);
    Step(true); // the first player's contract page
    ASSERT_NE(Shown<PlayerContractScreen>(), nullptr);
    EXPECT_EQ(ShownPlayer(), std::pair(first->GetId(), first->GetId()));
    Step(false);
    Step(false);
    ASSERT_NE(Shown<PlayerInfoScreen>(), nullptr);
    EXPECT_EQ(ShownPlayer(), std::pair(second->GetId(), second->GetId()));
}

// The roster's menu acts on the row clicked last, the player page's on its
// own player, whatever was clicked on another screen meanwhile.
TEST_F(PlayerScreensShell, TheRosterLimitQuestionIsAboutThePlayerOfThePage)
{
    s_pScreens->openPlayerInfoScreen({first->GetId()});
    Settle();
    auto* page = Shown<PlayerInfoScreen>();
    ASSERT_NE(page, nullptr);
    QSignalSpy asked(page, &PlayerFrame::openRosterLimitDialog);
    page->moveToTeam(0);
    ASSERT_EQ(asked.count(), 1);
    EXPECT_EQ(asked.at(0).at(2).toInt(), first->GetId());
}
} // namespace player_screens_shell_test

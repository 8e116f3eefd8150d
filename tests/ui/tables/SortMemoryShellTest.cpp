// A page sorted, another list page opened and left by Back: the page comes
// back sorted as it was left, whatever the other page sorted by.
#include "core/people/CPlayer.h"
#include "support/ScreenShell.h"
#include "ui/screens/league/LeagueRosterScreen.h"
#include "ui/screens/team/RosterScreen.h"
#include "ui/screens/team/RosterWorld.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"

#include <QHeaderView>
#include <gtest/gtest.h>

namespace sort_memory_shell_test
{
class SortMemoryShell : public ScreenShell<RosterWorld>
{
protected:
    void SetUp() override
    {
        SetRow<RosterScreen>();
        SetRow<LeagueRosterScreen>();
        BackToStart(true);
    }
    void TearDown() override { BackToStart(true); }
};

// The roster sorted by age, the league's free agents opened (sorted by
// position, as they open), then Back: the roster comes back sorted by age,
// not by the free agents' sort (the page left after the next was built
// recorded the sort that page had just set).
TEST_F(SortMemoryShell, ARosterComesBackSortedAsItWasLeftAfterAnotherList)
{
    AddPlayer(QStringLiteral("Ames"), CPlayer::PosCentre, clubs[0])->SetBirthDate(1996, 3, 1);
    AddPlayer(QStringLiteral("Berg"), CPlayer::PosCentre, clubs[0])->SetBirthDate(1984, 3, 1);
    Screens()->openRosterScreen(false, -1, {clubs[0]->m_iId});
    Settle();
    RosterScreen* roster = Shown<RosterScreen>();
    ASSERT_NE(roster, nullptr);
    roster->List()->header()->setSortIndicator(6, Qt::DescendingOrder);
    roster->List()->customSortByColumn(6);
    const QList<CPlayer*> byAge = roster->List()->m_PlayerList;
    ASSERT_EQ(byAge.first()->GetLastName(), QStringLiteral("Berg"));
    Screens()->openLeagueRosterScreen(false, -5, {league->m_iId});
    Settle();
    ASSERT_NE(Shown<LeagueRosterScreen>(), nullptr);
    EXPECT_EQ(Shown<LeagueRosterScreen>()->RememberedSort(), ListSort{});
    Step(true);
    roster = Shown<RosterScreen>();
    ASSERT_NE(roster, nullptr);
    EXPECT_EQ(roster->RememberedSort(), (ListSort{6, false}));
    EXPECT_EQ(roster->List()->m_PlayerList, byAge);
}
} // namespace sort_memory_shell_test

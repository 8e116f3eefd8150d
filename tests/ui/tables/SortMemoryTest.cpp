// How a list was sorted last is remembered by the page it stands on: two
// pages never share it, and a list outside a page keeps its own.
#include "ui/tables/SortMemory.h"
#include "support/WindowView.h"

#include "core/people/CPlayer.h"
#include "ui/screens/finance/TeamStaffScreen.h"
#include "ui/screens/team/RosterScreen.h"
#include "ui/screens/team/RosterWorld.h"
#include "ui/tables/ListOwnerScreen.h"
#include "ui/tables/PersonnelTable.h"
#include "ui/tables/PlayerTable.h"

#include <QHeaderView>
#include <gtest/gtest.h>

namespace sort_memory_test
{
class SortMemory : public RosterWorld
{
protected:
    static void SortBy(PlayerTable* table, int column, Qt::SortOrder order)
    {
        table->header()->setSortIndicator(column, order);
        table->customSortByColumn(column);
    }
};

TEST_F(SortMemory, EachPageRemembersTheSortOfItsOwnLists)
{
    for (const char* name : {"Ames", "Berg", "Cole"})
        AddPlayer(QLatin1String(name), CPlayer::PosCentre, clubs[0]);
    ListOwnerScreen first;
    ListOwnerScreen second;
    PlayerTable onFirst(&first);
    PlayerTable alsoOnFirst(&first);
    PlayerTable onSecond(&second);
    PlayerTable alone(nullptr);
    for (PlayerTable* table : {&onFirst, &alsoOnFirst, &onSecond, &alone})
        table->m_PlayerList = {DATABASE::GetPlayer(0), DATABASE::GetPlayer(1), DATABASE::GetPlayer(2)};

    SortBy(&onFirst, 6, Qt::DescendingOrder);
    EXPECT_EQ(first.RememberedSort(), (ListSort{6, false}));
    EXPECT_EQ(alsoOnFirst.SortMemory(), (ListSort{6, false})) << "the lists of one page share its sort";
    EXPECT_EQ(second.RememberedSort(), ListSort{}) << "another page keeps its own";
    EXPECT_EQ(alone.SortMemory(), ListSort{});

    SortBy(&alone, 2, Qt::DescendingOrder);
    EXPECT_EQ(alone.SortMemory(), (ListSort{2, false}));
    EXPECT_EQ(first.RememberedSort(), (ListSort{6, false}));
    EXPECT_EQ(second.RememberedSort(), ListSort{});
}

// A roster sorted by age, youngest last, then the club's staff page: it lists
// the staff by their jobs in its own ascending order (it took the roster's
// direction, and the scouting page the roster's column).
TEST_F(SortMemory, TheStaffPageDoesNotTakeTheSortOfTheRosterShownBeforeIt)
{
    AddPlayer(QStringLiteral("Ames"), CPlayer::PosCentre, clubs[0]);
    AddPlayer(QStringLiteral("Berg"), CPlayer::PosCentre, clubs[0]);
    {
        RosterScreen roster(nullptr, ClubInView());
        SortBy(roster.List(), 6, Qt::DescendingOrder);
        ASSERT_EQ(roster.RememberedSort(), (ListSort{6, false}));
    }
    TeamStaffScreen staff(nullptr, ClubInView());
    ASSERT_NE(staff.ClubStaffList(), nullptr);
    EXPECT_EQ(staff.ClubStaffList()->header()->sortIndicatorOrder(), Qt::AscendingOrder);
    EXPECT_EQ(staff.RememberedSort(), ListSort{});
}
} // namespace sort_memory_test

/*
 * Checks the register of managers and coaches by giving staff members season lines, opening a
 * HistoryStaffScreen and comparing its cells. AddStaff and AddLine build the data before the
 * screen is constructed, because the constructor already fills the list with the managers;
 * setCoaches then switches to the other register. SortBy sets the header state a click would leave
 * and sorts by it, and Names reads the resulting order. Other tests cover the remembered sort, the
 * signal sent by a click and a screen restored from the navigation history.
 */
#include "ui/screens/history/HistoryStaffScreen.h"
#include "core/people/CPersonnel.h"
#include "core/people/CStaffSeasonLine.h"
#include "support/NavigationSupport.h"
#include "support/SuiteNames.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/history/HistoryTestWorld.h"
#include "ui/tables/PersonnelTable.h"
#include "ui/tables/SortMemory.h"

#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>

namespace history_staff_test
{
using history_test::HistoryScreenTest;

class StaffTest : public HistoryScreenTest
{
protected:
    void SetUp() override { HistoryScreenTest::SetUp(); }
    void TearDown() override { HistoryScreenTest::TearDown(); }
    // The first name is "Coach" for everybody, whatever the role, so expected names read "Coach
    // Manager" even for a manager, and only the last name can decide the order.
    CPersonnel* AddStaff(int role, const QString& last)
    {
        CPersonnel* s = m_World.AddStaff(role, -1);
        m_World.SetName(s, QStringLiteral("Coach"), last);
        return s;
    }
    // Returns the line after appending it, so that a test can still set its flags before the
    // screen is opened.
    CStaffSeasonLine* AddLine(CPersonnel* s, int season, int games, int wins, int kind = 1)
    {
        auto* line = new CStaffSeasonLine();
        line->m_iSeason = static_cast<uint16_t>(season);
        // Only kind 1 belongs to the test league. A line of another kind gets league 9999, so it
        // differs from a counted line in both kind and league.
        line->m_iLeague = static_cast<uint16_t>(kind == 1 ? m_pLeague->GetId() : 9999);
        line->m_iKind = static_cast<uint16_t>(kind);
        line->m_iGames = static_cast<uint16_t>(games);
        line->m_iWins = static_cast<uint16_t>(wins);
        s->m_lSeasonLines.append(line);
        return line;
    }
    static QStringList Names(const PersonnelTable* list)
    {
        QStringList names;
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            names << list->topLevelItem(r)->text(0);
        return names;
    }
    // Sorts the register by a header click's state.
    static void SortBy(PersonnelTable* list, int column, bool ascending)
    {
        // The direction goes in first, since customSortByColumn receives only the column.
        list->header()->setSortIndicator(column, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
        list->customSortByColumn(column);
    }
};

TEST_F_IN(HistoryStaffScreen, StaffTest, NewAndRestoredScreensShowTheManagersRegister)
{
    // One person for each role, so the role alone decides who is listed in which register.
    AddLine(AddStaff(CPersonnel::RoleGeneralManager, QStringLiteral("Manager")), 2013, 82, 40);
    AddLine(AddStaff(CPersonnel::RoleHeadCoach, QStringLiteral("Bench")), 2013, 82, 30);
    {
        HistoryStaffScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
        EXPECT_TRUE(screen.ShowsManagers());
        EXPECT_EQ(Names(screen.List()), QStringList{QStringLiteral("Coach Manager")});
    }
    ASSERT_GT(Nav().m_iCurrent, 0);
    HistoryStaffScreen restored(history_test::LastEntry(), nullptr);
    EXPECT_EQ(Names(restored.List()), QStringList{QStringLiteral("Coach Manager")});
    // The restored screen opened on the managers; the switch must work on it as on a new one.
    restored.setCoaches();
    EXPECT_EQ(Names(restored.List()), QStringList{QStringLiteral("Coach Bench")});
}

TEST_F_IN(HistoryStaffScreen, StaffTest, TheManagerWhoCoachesStandsInBothRegistersWithTheSameNumbers)
{
    CPersonnel* both = AddStaff(CPersonnel::RoleManagerCoach, QStringLiteral("Double"));
    AddLine(both, 2012, 80, 44);
    AddLine(both, 2013, 82, 50);
    HistoryStaffScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    // Reads the first 11 cells of the top row, or gives an empty list if there is no row.
    const auto row = [&]() -> QStringList
    {
        QStringList cells;
        QTreeWidgetItem* item = screen.List()->topLevelItem(0);
        if (item)
            for (int c = 0; c < 11; ++c)
                cells << item->text(c);
        return cells;
    };
    const QStringList managers = row();
    screen.setCoaches();
    EXPECT_EQ(row(), managers);
    // Two empty registers would also have compared equal above, so the size proves that a row was
    // really read, and it guards the indexing that follows.
    ASSERT_EQ(managers.size(), 11);
    EXPECT_EQ(managers[1], QStringLiteral("2012-2013"));
    // 80 + 82 = 162 games and 44 + 50 = 94 wins, summed over both seasons.
    EXPECT_EQ(managers[2], QStringLiteral("162"));
    EXPECT_EQ(managers[3], QStringLiteral("94"));
}

TEST_F_IN(HistoryStaffScreen, StaffTest, OnlyRegularSeasonLinesOfTheLeagueCountAndTheFlagsAreCounted)
{
    CPersonnel* s = AddStaff(CPersonnel::RoleGeneralManager, QStringLiteral("Flags"));
    // Each of the three flags is set on exactly one line, so each of the three counters has to
    // show 1. Two of them sit on the same 2012 line and are still counted separately.
    AddLine(s, 2011, 80, 40)->m_bFlag2 = true; // champion
    CStaffSeasonLine* fired = AddLine(s, 2012, 40, 10);
    fired->m_bFlag1 = true;
    fired->m_bFlag3 = true;
    AddLine(s, 2013, 16, 12, 5); // playoffs
    AddStaff(CPersonnel::RoleGeneralManager, QStringLiteral("NoGames"));
    HistoryStaffScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    // NoGames has the right role but no season line, and so gets no row.
    ASSERT_EQ(screen.List()->topLevelItemCount(), 1);
    QTreeWidgetItem* item = screen.List()->topLevelItem(0);
    // The playoff line of 2013 would have made this 2011-2013 and the games 136; without it they
    // are 80 + 40 = 120.
    EXPECT_EQ(item->text(1), QStringLiteral("2011-2012"));
    EXPECT_EQ(item->text(2), QStringLiteral("120"));
    EXPECT_EQ(item->text(8), QStringLiteral("1"));  // CHAMP
    EXPECT_EQ(item->text(9), QStringLiteral("1"));  // GMOY
    EXPECT_EQ(item->text(10), QStringLiteral("1")); // FIRED
    EXPECT_EQ(item->text(HistoryStaffScreen::kIdColumn).toInt(), s->GetId());
}

TEST_F_IN(HistoryStaffScreen, StaffTest, WinsSortHighestFirstWithLastNameTiesAToZInBothDirections)
{
    // Young is added before Abel with the same 30 wins, so Abel can only come first through the
    // tie rule on last names.
    AddLine(AddStaff(CPersonnel::RoleGeneralManager, QStringLiteral("Young")), 2013, 82, 30);
    AddLine(AddStaff(CPersonnel::RoleGeneralManager, QStringLiteral("Abel")), 2013, 82, 30);
    AddLine(AddStaff(CPersonnel::RoleGeneralManager, QStringLiteral("Most")), 2013, 82, 50);
    AddLine(AddStaff(CPersonnel::RoleGeneralManager, QStringLiteral("Least")), 2013, 82, 10);
    HistoryStaffScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    SortBy(screen.List(), 3, true);
    // Ascending means most wins first: 50, 30, 30, 10. Descending reverses the wins, yet Abel
    // stays ahead of Young.
    EXPECT_EQ(Names(screen.List()), (QStringList{"Coach Most", "Coach Abel", "Coach Young", "Coach Least"}));
    // Sorting through the header also updates the state the screen remembers, both column and
    // direction.
    EXPECT_EQ(screen.RememberedSort().column, 3);
    EXPECT_TRUE(screen.RememberedSort().ascending);
    SortBy(screen.List(), 3, false);
    EXPECT_EQ(Names(screen.List()), (QStringList{"Coach Least", "Coach Abel", "Coach Young", "Coach Most"}));
    EXPECT_FALSE(screen.RememberedSort().ascending);
}

TEST_F_IN(HistoryStaffScreen, StaffTest, TheSeasonSpanSortsLatestFirstUnderTheAscendingIndicator)
{
    AddLine(AddStaff(CPersonnel::RoleGeneralManager, QStringLiteral("Early")), 2005, 82, 30);
    CPersonnel* late = AddStaff(CPersonnel::RoleGeneralManager, QStringLiteral("Late"));
    AddLine(late, 2010, 82, 30);
    AddLine(late, 2012, 82, 30);
    CPersonnel* lateLonger = AddStaff(CPersonnel::RoleGeneralManager, QStringLiteral("Longer"));
    AddLine(lateLonger, 2010, 82, 30);
    AddLine(lateLonger, 2013, 82, 30);
    HistoryStaffScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    SortBy(screen.List(), 1, true);
    // Longer (2010-2013) and Late (2010-2012) share the first season, so the later last season
    // goes first. By name Late would precede Longer, which shows that the tie is not settled by
    // name here.
    EXPECT_EQ(Names(screen.List()), (QStringList{"Coach Longer", "Coach Late", "Coach Early"}));
    SortBy(screen.List(), 1, false);
    EXPECT_EQ(Names(screen.List()), (QStringList{"Coach Early", "Coach Late", "Coach Longer"}));
}

TEST_F_IN(HistoryStaffScreen, StaffTest, TheRegisterRebuildsInItsOwnSortAndAColumnItLacksKeepsTheOrder)
{
    AddLine(AddStaff(CPersonnel::RoleGeneralManager, QStringLiteral("Zed")), 2013, 82, 50);
    AddLine(AddStaff(CPersonnel::RoleGeneralManager, QStringLiteral("Abe")), 2013, 82, 10);
    HistoryStaffScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    EXPECT_EQ(Names(screen.List()), (QStringList{"Coach Abe", "Coach Zed"}));
    // Changes the remembered state directly, without the header; updateScreen then has to rebuild
    // by it. The direction is still ascending, so Zed with 50 wins goes above Abe with 10.
    screen.RememberedSort().column = 3;
    screen.updateScreen();
    EXPECT_EQ(Names(screen.List()), (QStringList{"Coach Zed", "Coach Abe"}));
    // The register has 13 columns, so 20 does not exist. Falling back to the name would bring Abe
    // to the top; instead Zed stays first, which is also the order in which the two were added.
    screen.RememberedSort().column = 20;
    screen.updateScreen();
    EXPECT_EQ(Names(screen.List()), (QStringList{"Coach Zed", "Coach Abe"}));
    // A second screen opened while the first holds a changed sort still starts by name.
    HistoryStaffScreen other(nullptr, LeagueRef{m_pLeague->GetId()});
    EXPECT_EQ(Names(other.List()), (QStringList{"Coach Abe", "Coach Zed"}))
        << "another page has its own sort";
}

TEST_F_IN(HistoryStaffScreen, StaffTest, ALeftClickOpensTheStaffProfileAndNothingElseDoes)
{
    CPersonnel* s = AddStaff(CPersonnel::RoleGeneralManager, QStringLiteral("Click"));
    AddLine(s, 2013, 82, 40);
    HistoryStaffScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    QSignalSpy opened(&screen, &HistoryStaffScreen::openStaffInfoScreen);
    QTreeWidgetItem* row = screen.List()->topLevelItem(0);
    ASSERT_NE(row, nullptr);
    // Neither a click in another column nor a null item in the right column may send the signal;
    // both are tried before the valid click so that the count is still 0.
    screen.OpenStaffSlot(row, 1);
    screen.OpenStaffSlot(nullptr, 0);
    EXPECT_EQ(opened.count(), 0);
    screen.OpenStaffSlot(row, 0);
    ASSERT_EQ(opened.count(), 1);
    // The signal carries the staff id as a plain number, taken from the row's key cell.
    EXPECT_EQ(opened.at(0).at(0).toInt(), s->GetId());
    // A row whose key names nobody opens nothing.
    row->setText(HistoryStaffScreen::kIdColumn, QStringLiteral("999"));
    // Same row and column as the click that worked, so only the changed key can be what stops it.
    screen.OpenStaffSlot(row, 0);
    EXPECT_EQ(opened.count(), 1);
}

TEST_F_IN(HistoryStaffScreen, StaffTest, BothRegistersRenderAlsoForALeagueWithoutHistory)
{
    HistoryStaffScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    history_test::ExpectRenders(screen);
    EXPECT_EQ(screen.List()->topLevelItemCount(), 0);
    // The columns are there even when no row is, so the header can be drawn for an empty register.
    EXPECT_EQ(screen.List()->columnCount(), 13);
    screen.setCoaches();
    history_test::ExpectRenders(screen);
    // The id 77 stands for a league that yields no rows; switching to the coaches must cope with
    // that as well.
    HistoryStaffScreen none(nullptr, {77});
    none.setCoaches();
    EXPECT_EQ(none.List()->topLevelItemCount(), 0);
}
} // namespace history_staff_test

/*
 * Builds two leagues, one club and its staff, and checks what the staff list shows and how it
 * orders it in each view. The tests either set the list and the view code on a table and call
 * FillTable, or go through SortedNames, which sorts by way of a header. The table takes its league
 * from the scope of the shared screen, so a change there alters both the rows and the order. The
 * same screen keeps the last sort, which the header test reads back.
 */
#include "ui/tables/PersonnelTable.h"
#include "core/database/CNation.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CStaffSeasonLine.h"
#include "core/team/CTeam.h"
#include "support/SuiteNames.h"
#include "support/TestWorld.h"
#include "ui/tables/ListOwnerScreen.h"
#include "ui/tables/Header.h"
#include "ui/tables/SortMemory.h"

#include <gtest/gtest.h>

#include <QHeaderView>

namespace
{
// A league, a club and its staff; the league is the one the lists select.
class PersonnelTableFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pLeague = m_World.AddLeague();
        m_pOtherLeague = m_World.AddLeague();
        m_pClub = m_World.AddTeam(m_pLeague);
        // No club, only the league: the career columns count the seasons of this one.
        m_Screen.scope = {-1, m_pLeague->m_iId};
    }
    void TearDown() override { TestWorld::Clear(); }

    // The nation id 9999 belongs to no nation of the fixture, so staff start without one until a
    // test sets it. They all share one first name, which leaves the last name to decide between
    // equal keys.
    CPersonnel* AddStaff(const QString& last, int role)
    {
        CPersonnel* s = m_World.AddStaff(role, m_pClub->GetId());
        m_World.SetName(s, "First", last);
        s->m_iNationId = 9999;
        return s;
    }
    static void AddLine(CPersonnel* s, const CLeague* league, int season, int games, bool fired)
    {
        auto* line = new CStaffSeasonLine();
        line->m_iSeason = uint16_t(season);
        line->m_iLeague = uint16_t(league->m_iId);
        line->m_iKind = 1;
        line->m_iGames = uint16_t(games);
        // Half the games, rounded down, so a test can work out the wins: 10, 20 and 30 games give
        // 5 + 10 + 15 = 30.
        line->m_iWins = uint16_t(games / 2);
        line->m_bFlag1 = fired;
        s->m_lSeasonLines.append(line);
    }
    // Sorts the list by the column under the indicator and gives the last
    // names in the order shown.
    QStringList SortedNames(const QList<CPersonnel*>& staff, int view, int column, Qt::SortOrder order)
    {
        // Each call builds a new table, so no order carries over from the call before. The names
        // are read from the table's own list and not from its rows, because a view may leave
        // people out of its rows: the scout view shows scouts only, yet the sort still orders
        // everybody in the list.
        PersonnelTable table(&m_Screen);
        table.setHeader(new Header(Qt::Horizontal, &table));
        table.EnableCustomSort();
        table.m_PersonnelList = staff;
        table.m_iViewType = view;
        // The sort is handed just the column, and the direction is the one the header's indicator
        // shows, so the indicator has to be set first.
        table.header()->setSortIndicator(column, order);
        table.customSortByColumn(column);
        QStringList names;
        for (const CPersonnel* s : table.m_PersonnelList)
            names << s->GetLastName();
        return names;
    }

    TestWorld m_World;
    CLeague* m_pLeague = nullptr;
    CLeague* m_pOtherLeague = nullptr;
    CTeam* m_pClub = nullptr;

    // The page the lists stand on, of the selected league.
    ListOwnerScreen m_Screen;

private:
};

TEST_F_IN(PersonnelTable, PersonnelTableFixture, CareerViewAddsUpTheLeaguesSeasons)
{
    CPersonnel* coach = AddStaff("Ek", CPersonnel::RoleHeadCoach);
    // Stored out of order; two seasons ended with his firing.
    AddLine(coach, m_pLeague, 2012, 10, true);
    AddLine(coach, m_pLeague, 2010, 20, true);
    AddLine(coach, m_pLeague, 2011, 30, false);
    AddLine(coach, m_pOtherLeague, 2009, 40, false);
    CPersonnel* elsewhere = AddStaff("Berg", CPersonnel::RoleGeneralManager);
    // 82 games, but in the other league, so this person must not get a row.
    AddLine(elsewhere, m_pOtherLeague, 2011, 82, false);

    PersonnelTable table(&m_Screen);
    table.m_PersonnelList = {coach, elsewhere};
    table.m_iViewType = 3;
    table.FillTable(-1, 0, 0);
    ASSERT_EQ(table.topLevelItemCount(), 1) << "no row without games in the league";
    const QTreeWidgetItem* row = table.topLevelItem(0);
    EXPECT_EQ(row->text(0), coach->GetFullName());
    // The span runs from the earliest to the latest season in the selected league, whatever the
    // order of storing. The 2009 season belongs to the other league and does not stretch it.
    EXPECT_EQ(row->text(1), "2010-2012");
    // 10 + 20 + 30 games; the 40 of the other league stay out.
    EXPECT_EQ(row->data(2, Qt::DisplayRole).toInt(), 60);
    EXPECT_EQ(row->data(3, Qt::DisplayRole).toInt(), 30);
    EXPECT_EQ(row->data(10, Qt::DisplayRole).toInt(), 2) << "FIRED";
    // The column that holds the staff id depends on the view: 26 here, 9 in the scout view.
    EXPECT_EQ(row->data(26, Qt::DisplayRole).toInt(), coach->GetId());

    // Without the selected league the list stays empty.
    m_Screen.scope.league = 999;
    // The same table is filled again, so the row of the first fill has to go, while the headings
    // are still set for a list without rows.
    table.FillTable(-1, 0, 0);
    EXPECT_EQ(table.topLevelItemCount(), 0);
    EXPECT_EQ(table.headerItem()->text(1), "FROM-TO");
}

TEST_F_IN(PersonnelTable, PersonnelTableFixture, ScoutViewListsScoutsOnly)
{
    CPersonnel* scout = AddStaff("Ek", CPersonnel::RoleScout);
    CPersonnel* coach = AddStaff("Berg", CPersonnel::RoleHeadCoach);
    CPersonnel* assistant = AddStaff("Dahl", CPersonnel::RoleAssistantCoach);
    PersonnelTable table(&m_Screen);
    // The scout stands between the two others, so a list that merely kept its first or last entry
    // would fail on the id.
    table.m_PersonnelList = {coach, scout, assistant};
    table.m_iViewType = 4;
    table.FillTable(-1, 0, 0);
    ASSERT_EQ(table.topLevelItemCount(), 1);
    EXPECT_EQ(table.topLevelItem(0)->data(9, Qt::DisplayRole).toInt(), scout->GetId());
    EXPECT_EQ(table.topLevelItem(0)->text(3), scout->GetScoutJobText());
}

TEST_F_IN(PersonnelTable, PersonnelTableFixture, RatingWordsTakeTheirColours)
{
    struct Case
    {
        int rating;
        QColor colour;
    };
    // The invalid colour in the case of 3 means that the word gets no colour of its own.
    const Case cases[] = {{8, QColor(0x4c, 0xd9, 0x64)},
                          {6, QColor(0x8a, 0xb4, 0xff)},
                          {4, QColor(0x5c, 0xc8, 0xff)},
                          {3, QColor()},
                          {1, QColor(0xff, 0x7a, 0x7a)}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.rating);
        // The staff of earlier cases stay in the world, but each table lists just the one person
        // of its case, so row 0 is always his.
        CPersonnel* s = AddStaff("Ek", CPersonnel::RoleHeadCoach);
        s->m_iPlayerManagement = uint16_t(c.rating);
        PersonnelTable table(&m_Screen);
        table.m_PersonnelList = {s};
        table.m_iViewType = 0;
        table.FillTable(-1, 0, 0);
        EXPECT_EQ(table.topLevelItem(0)->text(8), HelperOrDefault().GetRatingWord(uint16_t(c.rating)));
        if (c.colour.isValid())
            EXPECT_EQ(table.topLevelItem(0)->foreground(8).color(), c.colour);
        else
            EXPECT_EQ(table.topLevelItem(0)->foreground(8).style(), Qt::NoBrush);
        EXPECT_TRUE(table.topLevelItem(0)->icon(2).isNull()) << "no nation, no flag";
    }
}

TEST_F_IN(PersonnelTable, PersonnelTableFixture, HeaderClicksOrderByTheStaffKeys)
{
    CNation* nation = m_World.AddNation(0);
    // The owner and the scout get this nation below; the commissioner and the other scout keep the
    // id that names none.
    nation->m_sName = "Norway";
    CPersonnel* owner = AddStaff("Owen", CPersonnel::RoleOwner);
    CPersonnel* commissioner = AddStaff("Adams", CPersonnel::RoleCommissioner);
    CPersonnel* scout = AddStaff("Cole", CPersonnel::RoleScout);
    CPersonnel* other = AddStaff("Berg", CPersonnel::RoleScout);
    owner->m_iNationId = 0;
    scout->m_iNationId = 0;
    // 11 and 12 share a word: equal on the key, so names decide.
    scout->m_iScoutAbilities = 12;
    other->m_iScoutAbilities = 11;
    other->m_iScoutJobActive = 1;
    // Each scout has 19 job entries at -1 and a single one at 0, a different one for each, so the
    // two differ in their current job and the job column can tell them apart.
    other->m_lScoutJob = QList<double>(19, -1);
    other->m_lScoutJob[CPersonnel::JobShortlist] = 0;
    scout->m_iScoutJobActive = 1;
    scout->m_lScoutJob = QList<double>(19, -1);
    scout->m_lScoutJob[CPersonnel::JobFreeAgents] = 0;
    // The list starts as Adams, Cole, Owen, Berg. Just the last case expects this order, because
    // its column has no key in the view; the others can pass only if the list was really sorted.
    const QList<CPersonnel*> staff = {commissioner, scout, owner, other};

    struct Case
    {
        const char* name;
        int view;
        int column;
        Qt::SortOrder order;
        QStringList names;
    };
    // The direction turns the key but not the names that break a tie. By nation, Adams and Berg
    // have none and Cole and Owen share Norway: ascending gives Adams, Berg, Cole, Owen, and
    // descending swaps the two pairs to Cole, Owen, Adams, Berg. With one rating word Berg comes
    // before Cole, though their abilities are 11 and 12.
    const Case cases[] = {
        {"job rank, the commissioner last", 0, 1, Qt::AscendingOrder, {"Owen", "Berg", "Cole", "Adams"}},
        {"no nation first", 1, 2, Qt::AscendingOrder, {"Adams", "Berg", "Cole", "Owen"}},
        {"no nation last", 1, 2, Qt::DescendingOrder, {"Cole", "Owen", "Adams", "Berg"}},
        {"one rating word, names decide", 1, 5, Qt::AscendingOrder, {"Berg", "Cole", "Adams", "Owen"}},
        {"current job in reverse text order", 4, 3, Qt::AscendingOrder, {"Berg", "Adams", "Owen", "Cole"}},
        {"a column past the view's", 0, 9, Qt::AscendingOrder, {"Adams", "Cole", "Owen", "Berg"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // No case uses column -7, so the value checked below must have been written by this sort.
        // This holds for the column without a key as well: the click is remembered even when the
        // order stays as it was.
        m_Screen.RememberedSort().column = -7;
        EXPECT_EQ(SortedNames(staff, c.view, c.column, c.order), c.names);
        EXPECT_EQ(m_Screen.RememberedSort().column, c.column) << "the page remembers the sort";
        EXPECT_EQ(m_Screen.RememberedSort().ascending, c.order == Qt::AscendingOrder);
    }
}

// The career columns count the league the screen has selected, in the sort as
// in the rows.
TEST_F_IN(PersonnelTable, PersonnelTableFixture, CareerColumnsSortByTheSelectedLeague)
{
    // Berg has 10 games in the selected league and 80 in the other, Ek has 30 and none. A sort
    // over all leagues would put Berg first with 90 both times; counted by league, Ek leads 30 to
    // 10 and then Berg 80 to 0.
    CPersonnel* berg = AddStaff("Berg", CPersonnel::RoleHeadCoach);
    AddLine(berg, m_pLeague, 2011, 10, false);
    AddLine(berg, m_pOtherLeague, 2012, 80, false);
    CPersonnel* ek = AddStaff("Ek", CPersonnel::RoleHeadCoach);
    AddLine(ek, m_pLeague, 2012, 30, false);
    const QList<CPersonnel*> staff = {berg, ek};
    EXPECT_EQ(SortedNames(staff, 3, 2, Qt::AscendingOrder), (QStringList{"Ek", "Berg"}))
        << "most games in the selected league first";
    // The scope is read anew at each sort, so changing it between the calls is enough to turn the
    // order.
    m_Screen.scope.league = m_pOtherLeague->m_iId;
    EXPECT_EQ(SortedNames(staff, 3, 2, Qt::AscendingOrder), (QStringList{"Berg", "Ek"}));
}

TEST_F_IN(PersonnelTable, PersonnelTableFixture, EveryViewRenders)
{
    // The career view needs someone with games in the league and the scout view needs a scout, so
    // this pair gives every view at least one row.
    CPersonnel* coach = AddStaff("Ek", CPersonnel::RoleHeadCoach);
    AddLine(coach, m_pLeague, 2012, 10, false);
    CPersonnel* scout = AddStaff("Berg", CPersonnel::RoleScout);
    for (int view : {0, 1, 2, 3, 4})
    {
        SCOPED_TRACE(view);
        PersonnelTable table(&m_Screen);
        table.resize(1000, 300);
        table.m_sFirstColumnHeader = "CLUB STAFF";
        table.m_PersonnelList = {coach, scout};
        table.m_iViewType = view;
        table.FillTable(-1, 0, 0);
        EXPECT_GE(table.topLevelItemCount(), 1);
        // Grabbing paints the widget into a pixmap without showing it, which runs the drawing code
        // of the rows too.
        EXPECT_FALSE(table.grab().isNull());
    }
    // A view code without columns: an empty table, shown.
    PersonnelTable table(&m_Screen);
    table.m_PersonnelList = {coach};
    table.m_iViewType = 5;
    table.FillTable(-1, 0, 0);
    EXPECT_EQ(table.topLevelItemCount(), 0);
}
} // namespace

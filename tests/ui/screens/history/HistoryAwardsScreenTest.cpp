/*
 * Checks the award history table by filling a small test league, opening the screen on it and
 * reading the headers and cells back as text. Each test adds players or staff, gives them season
 * lines where statistics matter, and records them as winners by id before the screen is built.
 * Show then picks one of the three pages and rebuilds the table, so cells are read after it.
 * Column 0 holds the season and the later columns hold one award type each.
 */
#include "ui/screens/history/HistoryAwardsScreen.h"
#include "core/people/CPersonnel.h"
#include "core/people/CStaffSeasonLine.h"
#include "core/tournament/CTournament.h"
#include "support/NavigationSupport.h"
#include "support/SuiteNames.h"
#include "ui/screens/history/HistoryTestWorld.h"
#include "ui/tables/Table.h"

#include <QLabel>
#include <QPushButton>
#include <ostream>

namespace history_awards_test
{
using history_test::CellText;
using history_test::HistoryScreenTest;

class AwardsTest : public HistoryScreenTest
{
protected:
    // The returned reference points into the league's own award list. The tests finish adding
    // winners through it before they call AddAward again, because growing the list may move its
    // elements.
    CAward& AddAward(int type, const QString& name)
    {
        CAward& award = m_pLeague->m_vAwards.emplace_back();
        award.m_iType = static_cast<uint16_t>(type);
        award.m_sName = name;
        return award;
    }
    // Winners lie in one flat list, four numbers to an entry, so the count has to rise with every
    // entry written. Season 2012 and index 7 append -1, 2012, 7, 1: the index takes the third
    // place and the final 1 marks the entry as retired.
    void AddRetiredWinner(CAward& award, int season, int index)
    {
        award.m_lWinners << -1 << season << index << 1;
        ++award.m_iWinnerCount;
    }
    // The screen on the page, rebuilt.
    void Show(HistoryAwardsScreen& screen, int subTab)
    {
        if (subTab == 0)
            screen.setSkater();
        else if (subTab == 1)
            screen.setGoalies();
        else
            screen.setMisc();
    }
};

// Expected place of one award type: the page as Show numbers it, and the table column on that
// page, counted from 1 because column 0 is the season.
struct TypeCase
{
    int type;
    int subTab;
    int column;
};
// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// TypeCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const TypeCase& c, std::ostream* out)
{
    *out << "type " << c.type;
}

class HistoryAwardsScreenTypes : public AwardsTest, public ::testing::WithParamInterface<TypeCase>
{
};

TEST_P(HistoryAwardsScreenTypes, TypeCodeChoosesThePageAndTheColumn)
{
    const TypeCase& c = GetParam();
    CAward& award = AddAward(c.type, QStringLiteral("Prize"));
    // This type looks its winner up among the staff, so a player's id would not do here.
    if (c.type == CAward::TypeGeneralManager)
    {
        CPersonnel* manager = m_World.AddPersonnel();
        m_World.SetName(manager, QStringLiteral("Gus"), QStringLiteral("Manager"));
        manager->m_iRole = 1;
        award.AddWinner(2013, manager->m_iId);
    }
    else
    {
        // Awards on page 1 get a goalie as winner, the others a skater.
        CPlayer* winner = AddPlayer(QStringLiteral("Winner"), c.subTab == 1);
        award.AddWinner(2013, winner->m_iId);
    }
    HistoryAwardsScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    // Walking through all pages proves that the award shows in its own place and also nowhere
    // else.
    for (int page = 0; page < 3; ++page)
    {
        Show(screen, page);
        Table* table = screen.GetTable();
        ASSERT_EQ(table->topLevelItemCount(), 1) << "a season with any award has a row on every page";
        for (int column = 1; column < table->columnCount(); ++column)
        {
            // For type 4, expected at page 2 and column 3, this is true once in the whole walk.
            // Every other award column must have a blank header and no winner link.
            const bool ours = page == c.subTab && column == c.column;
            EXPECT_EQ(table->headerItem()->text(column), ours ? QStringLiteral("PRIZE") : QString())
                << page << " " << column;
            EXPECT_EQ(
                CellText(table, 0, column).contains(QLatin1String(c.type == 5 ? "personal#0" : "player#0")),
                ours)
                << page << " " << column;
        }
    }
}

// The twelve codes fill columns 1 to 5 on page 0, 1 to 3 on page 1 and 1 to 4 on page 2, with no
// column used twice. The name generator yields suffixes such as Type5, which must be unique within
// the suite.
INSTANTIATE_TEST_SUITE_P(Awards, HistoryAwardsScreenTypes,
                         ::testing::Values(TypeCase{0, 2, 1}, TypeCase{1, 2, 2}, TypeCase{2, 1, 1},
                                           TypeCase{3, 0, 4}, TypeCase{4, 2, 3}, TypeCase{5, 2, 4},
                                           TypeCase{6, 0, 5}, TypeCase{7, 0, 1}, TypeCase{8, 0, 2},
                                           TypeCase{9, 0, 3}, TypeCase{10, 1, 2}, TypeCase{11, 1, 3}),
                         [](const ::testing::TestParamInfo<TypeCase>& info)
                         { return "Type" + std::to_string(info.param.type); });

TEST_F_IN(HistoryAwardsScreen, AwardsTest, RetiredWinnerLinksToHisRetiredProfileWithHisSeason)
{
    CPlayer* goalie = AddRetired(QStringLiteral("Keeper"), true);
    // The expected .920 comes from this line: 1 - 80/1000. The 2013 line would give .967, so
    // picking the wrong season or adding both together fails the test.
    AddGoalieLine(goalie, 2012, 30, 1000, 80);
    AddGoalieLine(goalie, 2013, 10, 300, 10);
    AddRetiredWinner(AddAward(CAward::TypeBestGoalie, QStringLiteral("Best Goalie")), 2012, goalie->m_iId);
    HistoryAwardsScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    Show(screen, 1);
    const QString cell = CellText(screen.GetTable(), 0, 1);
    EXPECT_TRUE(cell.startsWith(QLatin1String("<a href=player_retired#0 "))) << cell.toStdString();
    EXPECT_TRUE(cell.endsWith(QLatin1String("</a><br>GP: 30 SV%: .920 SO: 0<br>"))) << cell.toStdString();
}

TEST_F_IN(HistoryAwardsScreen, AwardsTest, PlayoffWinnersShowTheirPlayoffsOfThatSeason)
{
    // Last year's playoffs were taken out since; this year's are the league's now.
    CTournament* old = m_World.AddTournament();
    old->m_iLeagueId = m_pLeague->GetId();
    old->m_bRemoved = true;
    CTournament* now = m_World.AddTournament();
    now->m_iLeagueId = m_pLeague->GetId();
    // A tournament of another league, whose lines must not be counted even when the season
    // matches.
    CTournament* elsewhere = m_World.AddTournament();
    elsewhere->m_iLeagueId = m_pLeague->GetId() + 1;

    CPlayer* skater = AddRetired(QStringLiteral("Scorer"));
    // Of the scorer's three 2012 lines only the 8-game one fits: 3 + 4 gives 7 points. This line
    // without a tournament would show 80 games, and the one from the other league 18 points.
    AddSkaterLine(skater, 2012, 80, 40, 40);
    AddSkaterLine(skater, 2012, 8, 3, 4, 2, 5, old->GetId());
    AddSkaterLine(skater, 2012, 5, 9, 9, 0, 5, elsewhere->GetId());
    AddSkaterLine(skater, 2013, 6, 1, 1, 0, 5, now->GetId());
    CPlayer* goalie = AddPlayer(QStringLiteral("Keeper"), true);
    AddGoalieLine(goalie, 2013, 12, 400, 20, 10, 5, now->GetId());
    CAward& mvp = AddAward(CAward::TypePlayoffMostValuable, QStringLiteral("Playoff MVP"));
    AddRetiredWinner(mvp, 2012, skater->m_iId);
    mvp.AddWinner(2013, goalie->m_iId);

    HistoryAwardsScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    Show(screen, 2);
    Table* table = screen.GetTable();
    ASSERT_EQ(table->topLevelItemCount(), 2);
    EXPECT_EQ(table->topLevelItem(0)->text(0), QStringLiteral("2013/2014")) << "newest season first";
    // The winner's position decides the statistics, so one column can hold goalie and skater
    // figures. Here 1 - 20/400 gives .950.
    EXPECT_TRUE(CellText(table, 0, 2).endsWith(QLatin1String("<br>GP: 12 Save Perc.: .950 Shutouts: 0<br>")))
        << CellText(table, 0, 2).toStdString();
    EXPECT_TRUE(CellText(table, 1, 2).endsWith(QLatin1String("<br>GP: 8 Points: 7 Plus/Minus: 2<br>")))
        << CellText(table, 1, 2).toStdString();
}

TEST_F_IN(HistoryAwardsScreen, AwardsTest, ManagerOfTheYearShowsHisWinsOrHisNameAlone)
{
    CPersonnel* manager = m_World.AddPersonnel();
    m_World.SetName(manager, QStringLiteral("Gus"), QStringLiteral("Manager"));
    manager->m_iRole = 1;
    auto* line = new CStaffSeasonLine();
    line->m_iSeason = 2013;
    // The line carries season and league, and the 45 wins are expected only beside the 2013 award.
    line->m_iLeague = static_cast<uint16_t>(m_pLeague->GetId());
    line->m_iKind = 1;
    line->m_iWins = 45;
    manager->m_lSeasonLines << line;
    CAward& award = AddAward(CAward::TypeGeneralManager, QStringLiteral("Manager of the Year"));
    award.AddWinner(2012, manager->m_iId);
    award.AddWinner(2013, manager->m_iId);
    AddRetiredWinner(award, 2011, manager->m_iId);
    HistoryAwardsScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    Show(screen, 2);
    Table* table = screen.GetTable();
    // Newest first, the rows are 2013, 2012 and 2011. The last keeps its row although its winner
    // is not shown.
    ASSERT_EQ(table->topLevelItemCount(), 3);
    EXPECT_TRUE(CellText(table, 0, 4).endsWith(QLatin1String("</a><br>Wins: 45<br>")));
    EXPECT_TRUE(CellText(table, 1, 4).endsWith(QLatin1String("Gus Manager</a>"))) << "no line that season";
    EXPECT_EQ(CellText(table, 2, 4), QString()) << "a staff entry marked retired is passed over";
}

TEST_F_IN(HistoryAwardsScreen, AwardsTest, LaterAwardsAndEntriesOfOneTypeFillTheCell)
{
    CPlayer* first = AddPlayer(QStringLiteral("First"));
    CPlayer* second = AddPlayer(QStringLiteral("Second"));
    // One goal, no assists and a plus/minus of -4, the figure the cell must show with its sign.
    AddSkaterLine(first, 2013, 10, -4 + 5, 0, -4);
    AddAward(CAward::TypeBestPlusMinus, QStringLiteral("Old Prize")).AddWinner(2013, first->m_iId);
    // Two awards share a type and therefore a column. The later one names the header, and of its
    // two 2013 winners the one added last takes the cell.
    CAward& later = AddAward(CAward::TypeBestPlusMinus, QStringLiteral("New Prize"));
    later.AddWinner(2013, second->m_iId);
    later.AddWinner(2013, first->m_iId);
    // Seasons outside 1901 to the running season never show.
    later.AddWinner(1900, first->m_iId);
    later.AddWinner(2015, first->m_iId);
    // A season with only a goalie award still has its row here.
    AddAward(CAward::TypeSavePercentage, QStringLiteral("Wall")).AddWinner(2010, second->m_iId);
    HistoryAwardsScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    Show(screen, 0);
    Table* table = screen.GetTable();
    EXPECT_EQ(table->headerItem()->text(3), QStringLiteral("NEW PRIZE"));
    // Only 2013 and 2010 remain: 1900 and 2015 are out of range, and 2011 and 2012 have no award.
    ASSERT_EQ(table->topLevelItemCount(), 2);
    EXPECT_TRUE(CellText(table, 0, 3).contains(QLatin1String("Test First"))) << "the later entry stands";
    EXPECT_TRUE(CellText(table, 0, 3).endsWith(QLatin1String("Plus/Minus: -4<br>")));
    EXPECT_EQ(table->topLevelItem(1)->text(0), QStringLiteral("2010/2011"));
    EXPECT_EQ(CellText(table, 1, 3), QString());
    // The button of the open page is disabled, the others can be pressed.
    EXPECT_FALSE(screen.PageButton(0)->isEnabled());
    EXPECT_TRUE(screen.PageButton(1)->isEnabled());
}

TEST_F_IN(HistoryAwardsScreen, AwardsTest, MissingWinnerLeavesTheCellEmpty)
{
    // No player is added in this test, so id 42 matches nobody. The season still gets its row.
    AddAward(CAward::TypeMostGoals, QStringLiteral("Goals")).AddWinner(2013, 42);
    HistoryAwardsScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    Show(screen, 0);
    ASSERT_EQ(screen.GetTable()->topLevelItemCount(), 1);
    EXPECT_EQ(CellText(screen.GetTable(), 0, 1), QString());
}

TEST_F_IN(HistoryAwardsScreen, AwardsTest, RestoredScreenKeepsItsPageAndItsOwnLeague)
{
    CLeague* other = m_World.AddLeague();
    HistoryEntry left;
    left.m_iScreenType = 66;
    // The saved values are the league id first and the page second, the same order read back at
    // the end.
    left.SetValues({other->GetId(), 2});
    {
        // The inner scope destroys the screen before the navigation record is read.
        HistoryAwardsScreen screen(left, nullptr);
        EXPECT_EQ(screen.GetSubTab(), HistoryAwardsScreen::SubTabMisc);
        screen.updateScreen();
        EXPECT_EQ(screen.GetLeagueId(), other->GetId()) << "its own league, not the one in view";
        EXPECT_FALSE(screen.PageButton(2)->isEnabled());
    }
    // Stops the test here if nothing was recorded, since the checks below index the first entry.
    ASSERT_EQ(Nav().m_iCount, 1);
    EXPECT_EQ(Nav().m_vEntries[0].m_iScreenType, 66);
    EXPECT_EQ(Nav().m_vEntries[0].GetValue(0).toInt(), other->GetId());
    EXPECT_EQ(Nav().m_vEntries[0].GetValue(1).toInt(), 2);
}

TEST_F_IN(HistoryAwardsScreen, AwardsTest, EveryPageRendersWithAndWithoutAwards)
{
    // The empty pass has to come first, because the awards added in the second pass stay in the
    // league.
    for (bool awards : {false, true})
    {
        if (awards)
        {
            CPlayer* p = AddPlayer(QStringLiteral("Winner"));
            AddSkaterLine(p, 2013, 10, 10);
            for (int type = 0; type < 12; ++type)
                if (type != CAward::TypeGeneralManager)
                    AddAward(type, QStringLiteral("Award %1").arg(type)).AddWinner(2013, p->m_iId);
        }
        HistoryAwardsScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
        for (int page = 0; page < 3; ++page)
        {
            Show(screen, page);
            history_test::ExpectRenders(screen);
            // All awards fall in 2013 and share one row, which appears on each page.
            EXPECT_EQ(screen.GetTable()->topLevelItemCount(), awards ? 1 : 0);
        }
    }
}
} // namespace history_awards_test

/*
 * Checks a league's record book page and the ranked boards opened from it against player lines
 * planted in a small test world. One half is table driven: a RecordCase plants season lines, and
 * one parameterised test builds the page and reads a single row for its season and career holders.
 * The other half drives the screen through its update calls, page switches and link slot, then
 * looks at mode, board code and rows. Lines must be planted before the page is filled. The right
 * book must be showing before a link is opened, because a row number means another statistic in
 * the other book.
 */
#include "ui/screens/history/HistoryLeaderboardsScreen.h"
#include "core/people/CRecordBook.h"
#include "support/SuiteNames.h"
#include "ui/screens/history/HistoryTestWorld.h"
#include "ui/tables/Table.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <functional>
#include <ostream>

namespace history_leaderboards_test
{
using history_test::CellText;
using history_test::HistoryScreenTest;

// One rule of the record book: the lines to plant, the row they affect and the holders expected
// there. No record is written as an empty string, not a null pointer, because the test reads the
// first character of both holders.
struct RecordCase
{
    const char* name;
    bool goalies;
    // Takes the base fixture because the derived one is declared later and itself needs RecordCase
    // as its parameter type. The cases cast back to the derived class to reach the builders.
    std::function<void(HistoryScreenTest&)> build;
    int row;
    const char* seasonHolder; // last name, empty for no record
    const char* seasonYear;
    const char* careerHolder;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RecordCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const RecordCase& c, std::ostream* out)
{
    *out << c.name;
}

class HistoryLeaderboardsScreenRecords : public HistoryScreenTest,
                                         public ::testing::WithParamInterface<RecordCase>
{
public:
    // Gives the fixture's builders to the cases of the table.
    using HistoryScreenTest::AddGoalieLine;
    using HistoryScreenTest::AddPlayer;
    using HistoryScreenTest::AddRetired;
    using HistoryScreenTest::AddSkaterLine;
    using HistoryScreenTest::ArchiveStructure;
};

TEST_P(HistoryLeaderboardsScreenRecords, HoldsTheRecordTheRulesGive)
{
    const RecordCase& c = GetParam();
    // Both past seasons are archived before the case plants its lines. 2014 is left out because it
    // is the running season, which RunningSeasonCounts relies on.
    ArchiveStructure(2012);
    ArchiveStructure(2013);
    c.build(*this);
    HistoryLeaderboardsScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    // Either call fills the page by itself, so setGoalies needs no updateScreen before it.
    if (c.goalies)
        screen.setGoalies();
    else
        screen.updateScreen();
    Table* table = screen.GetTable();
    ASSERT_NE(table, nullptr);
    // One table row carries both halves of the book: the season record starts at column 0 with its
    // year in column 3, and the career record starts at column 9.
    const QString season = CellText(table, c.row, 0);
    const QString career = CellText(table, c.row, 9);
    // An empty holder needs its own branch. QString::contains is true for an empty argument, so a
    // wrongly listed holder would pass if contains were the only check.
    if (*c.seasonHolder)
    {
        EXPECT_TRUE(season.contains(QLatin1String(c.seasonHolder))) << season.toStdString();
        EXPECT_EQ(CellText(table, c.row, 3), QLatin1String(c.seasonYear));
    }
    else
    {
        EXPECT_TRUE(season.isEmpty()) << season.toStdString();
        EXPECT_TRUE(CellText(table, c.row, 3).isEmpty());
    }
    if (*c.careerHolder)
        EXPECT_TRUE(career.contains(QLatin1String(c.careerHolder))) << career.toStdString();
    else
        EXPECT_TRUE(career.isEmpty()) << career.toStdString();
}

// Skater rows: 0 goals, 3 plus/minus. Goalie rows: 2 save percentage, 5 average.
const RecordCase kRecordCases[] = {
    {"EqualSeasonKeepsTheEarlierRecord", false,
     [](HistoryScreenTest& t)
     {
         // The cast holds because the test passes its own fixture, which is of this class. Both
         // seasons have 10 goals, so the 2012 one stays the season record. The career totals tie
         // at 10 as well, yet Abe is expected there: the two halves settle ties differently.
         auto& w = static_cast<HistoryLeaderboardsScreenRecords&>(t);
         w.AddSkaterLine(w.AddPlayer(QStringLiteral("Zed")), 2012, 10, 10);
         w.AddSkaterLine(w.AddPlayer(QStringLiteral("Abe")), 2013, 10, 10);
     },
     0, "Zed", "2012", "Abe"},
    {"GreaterLaterSeasonTakesTheRecord", false,
     [](HistoryScreenTest& t)
     {
         auto& w = static_cast<HistoryLeaderboardsScreenRecords&>(t);
         w.AddSkaterLine(w.AddPlayer(QStringLiteral("Zed")), 2012, 10, 10);
         w.AddSkaterLine(w.AddPlayer(QStringLiteral("Abe")), 2013, 10, 11);
     },
     0, "Abe", "2013", "Abe"},
    {"RunningSeasonCounts", false,
     [](HistoryScreenTest& t)
     {
         auto& w = static_cast<HistoryLeaderboardsScreenRecords&>(t);
         w.AddSkaterLine(w.AddPlayer(QStringLiteral("Zed")), 2012, 10, 10);
         // This season has no archived structure, and its 12 goals must still beat the 10 of the
         // archived 2012.
         w.AddSkaterLine(w.AddPlayer(QStringLiteral("Now")), 2014, 10, 12);
     },
     0, "Now", "2014", "Now"},
    {"NoGoalsNoRecord", false,
     [](HistoryScreenTest& t)
     {
         auto& w = static_cast<HistoryLeaderboardsScreenRecords&>(t);
         w.AddSkaterLine(w.AddPlayer(QStringLiteral("Zed")), 2012, 10, 0);
     },
     0, "", "", ""},
    {"PlusMinusOfZeroIsNoRecord", false,
     [](HistoryScreenTest& t)
     {
         auto& w = static_cast<HistoryLeaderboardsScreenRecords&>(t);
         // The sixth argument is plus/minus. The best value here is 0 while a record needs at
         // least 1, so both halves stay empty; the next case sits exactly on 1.
         w.AddSkaterLine(w.AddPlayer(QStringLiteral("Zed")), 2012, 10, 1, 0, 0);
         w.AddSkaterLine(w.AddPlayer(QStringLiteral("Neg")), 2013, 10, 1, 0, -4);
     },
     3, "", "", ""},
    {"PlusMinusOfOneIsARecord", false,
     [](HistoryScreenTest& t)
     {
         auto& w = static_cast<HistoryLeaderboardsScreenRecords&>(t);
         w.AddSkaterLine(w.AddPlayer(QStringLiteral("Zed")), 2012, 10, 1, 0, 1);
     },
     3, "Zed", "2012", "Zed"},
    {"CareerPlusMinusBelowOneIsNoRecord", false,
     [](HistoryScreenTest& t)
     {
         auto& w = static_cast<HistoryLeaderboardsScreenRecords&>(t);
         CPlayer* p = w.AddPlayer(QStringLiteral("Zed"));
         // The season half keeps the best single season, +3 in 2012. The career half adds up to 3
         // - 3 = 0, which is below 1 and leaves it empty.
         w.AddSkaterLine(p, 2012, 10, 1, 0, 3);
         w.AddSkaterLine(p, 2013, 10, 1, 0, -3);
     },
     3, "Zed", "2012", ""},
    {"SavePercentageWith25Games", true,
     [](HistoryScreenTest& t)
     {
         auto& w = static_cast<HistoryLeaderboardsScreenRecords&>(t);
         // The numbers are games, shots and goals against, so this is 920 saves out of 1000. 25
         // games are just enough for a season save percentage, but far from the more than 200 a
         // career rate asks for.
         w.AddGoalieLine(w.AddPlayer(QStringLiteral("Keeper"), true), 2013, 25, 1000, 80);
     },
     2, "Keeper", "2013", ""},
    {"SavePercentageWith24Games", true,
     [](HistoryScreenTest& t)
     {
         auto& w = static_cast<HistoryLeaderboardsScreenRecords&>(t);
         w.AddGoalieLine(w.AddPlayer(QStringLiteral("Keeper"), true), 2013, 24, 1000, 80);
     },
     2, "", "", ""},
    {"AverageWith25GamesIsNoRecord", true,
     [](HistoryScreenTest& t)
     {
         auto& w = static_cast<HistoryLeaderboardsScreenRecords&>(t);
         // The line that held the save percentage record at 25 games is one game short here: the
         // season average starts at 26.
         w.AddGoalieLine(w.AddPlayer(QStringLiteral("Keeper"), true), 2013, 25, 1000, 80);
     },
     5, "", "", ""},
    {"AverageWith26Games", true,
     [](HistoryScreenTest& t)
     {
         auto& w = static_cast<HistoryLeaderboardsScreenRecords&>(t);
         w.AddGoalieLine(w.AddPlayer(QStringLiteral("Keeper"), true), 2013, 26, 1000, 52);
     },
     5, "Keeper", "2013", ""},
    {"CareerRatesWith201Games", true,
     [](HistoryScreenTest& t)
     {
         auto& w = static_cast<HistoryLeaderboardsScreenRecords&>(t);
         CPlayer* p = w.AddPlayer(QStringLiteral("Keeper"), true);
         // 101 + 100 games make 201, the least a career rate accepts. Both seasons give 2800 saves
         // of 3000, so the tie leaves the season record with 2012.
         w.AddGoalieLine(p, 2012, 101, 3000, 200);
         w.AddGoalieLine(p, 2013, 100, 3000, 200);
     },
     2, "Keeper", "2012", "Keeper"},
    {"CareerRatesWith200GamesAreNoRecord", true,
     [](HistoryScreenTest& t)
     {
         auto& w = static_cast<HistoryLeaderboardsScreenRecords&>(t);
         CPlayer* p = w.AddPlayer(QStringLiteral("Keeper"), true);
         // One game fewer brings the career to exactly 200 and empties that half. The season
         // average is 200 / 100 = 2.00 both times, so 2012 holds it again.
         w.AddGoalieLine(p, 2012, 100, 3000, 200);
         w.AddGoalieLine(p, 2013, 100, 3000, 200);
     },
     5, "Keeper", "2012", ""},
    {"RetiredPlayersHoldRecords", false,
     [](HistoryScreenTest& t)
     {
         auto& w = static_cast<HistoryLeaderboardsScreenRecords&>(t);
         // A retired holder is recognised by the text player_retired#0 in the cell, not by his
         // name.
         w.AddSkaterLine(w.AddRetired(QStringLiteral("Legend")), 2012, 10, 50);
         w.AddSkaterLine(w.AddPlayer(QStringLiteral("Zed")), 2013, 10, 10);
     },
     0, "player_retired#0", "2012", "player_retired#0"},
    {"PlayoffLinesAreNoRecords", false,
     [](HistoryScreenTest& t)
     {
         auto& w = static_cast<HistoryLeaderboardsScreenRecords&>(t);
         CPlayer* p = w.AddPlayer(QStringLiteral("Zed"));
         w.AddSkaterLine(p, 2012, 10, 5);
         // These 40 goals would beat Zed's 5 in both halves if playoff lines counted.
         w.AddSkaterLine(w.AddPlayer(QStringLiteral("Cup")), 2012, 10, 40, 0, 0, 5, 0);
     },
     0, "Zed", "2012", "Zed"},
};

// The case name becomes the end of the test name, so it must be unique in the table and use only
// characters GoogleTest accepts there; spaces or dashes would be rejected.
INSTANTIATE_TEST_SUITE_P(Rules, HistoryLeaderboardsScreenRecords, ::testing::ValuesIn(kRecordCases),
                         [](const ::testing::TestParamInfo<RecordCase>& info)
                         { return std::string(info.param.name); });

class LeaderboardsTest : public HistoryScreenTest
{
};

TEST_F_IN(HistoryLeaderboardsScreen, LeaderboardsTest,
          SeasonBoardShowsTheBest34AndKeepsTheEarlierOfEqualSeasons)
{
    ArchiveStructure(2012);
    ArchiveStructure(2013);
    // Zed has the earlier season and Abe the earlier name, so finding Zed first shows that the
    // season decides the tie and not the alphabet.
    AddSkaterLine(AddPlayer(QStringLiteral("Zed")), 2012, 10, 90);
    AddSkaterLine(AddPlayer(QStringLiteral("Abe")), 2013, 10, 90);
    // With these, 62 lines compete for 34 rows. P59 has 10 + 59 = 69 goals and comes right after
    // the two with 90, in row 2; the last one kept is P28 with 38.
    for (int i = 0; i < 60; ++i)
        AddSkaterLine(AddPlayer(QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0'))), 2013, 10, 10 + i);
    HistoryLeaderboardsScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    screen.updateScreen();
    // Attached after the first update, so that only the signals of the board's own scan are
    // counted.
    QSignalSpy progress(&screen, &HistoryLeaderboardsScreen::updateProgressDialog);
    screen.openLabelLinkSlot(QStringLiteral("Season#0"));
    EXPECT_EQ(screen.GetMode(), HistoryLeaderboardsScreen::ModeSeasonBoard);
    EXPECT_EQ(screen.GetBoardCode(), 518);
    EXPECT_EQ(screen.GetBoardName(), QStringLiteral("Goals"));
    EXPECT_EQ(progress.count(), 3) << "two archived seasons and the running one";
    Table* table = screen.GetTable();
    ASSERT_EQ(table->topLevelItemCount(), 34);
    EXPECT_TRUE(CellText(table, 0, 2).contains(QLatin1String("Zed"))) << "an equal later season goes after";
    EXPECT_TRUE(CellText(table, 1, 2).contains(QLatin1String("Abe")));
    EXPECT_EQ(table->topLevelItem(2)->text(6), QStringLiteral("69"));
    EXPECT_EQ(table->topLevelItem(33)->text(0), QStringLiteral("34"));
    EXPECT_EQ(table->headerItem()->text(6), QStringLiteral("Goals"));
}

TEST_F_IN(HistoryLeaderboardsScreen, LeaderboardsTest, CareerBoardShowsTheBest100)
{
    // Only 2013 is archived, yet the 2012 lines count towards the career. P119 has 5 + 7 = 12
    // games and 119 + 1 = 120 goals; the hundredth row belongs to P020 with 21.
    ArchiveStructure(2013);
    for (int i = 0; i < 120; ++i)
    {
        CPlayer* p = AddPlayer(QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0')));
        AddSkaterLine(p, 2012, 5, i);
        AddSkaterLine(p, 2013, 7, 1);
    }
    HistoryLeaderboardsScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    screen.updateScreen();
    screen.openLabelLinkSlot(QStringLiteral("Career#0"));
    EXPECT_EQ(screen.GetMode(), HistoryLeaderboardsScreen::ModeCareerBoard);
    Table* table = screen.GetTable();
    ASSERT_EQ(table->topLevelItemCount(), 100);
    EXPECT_TRUE(CellText(table, 0, 2).contains(QLatin1String("P119")));
    EXPECT_EQ(table->topLevelItem(0)->text(6), QStringLiteral("12")) << "career games";
    EXPECT_EQ(table->topLevelItem(0)->text(8), QStringLiteral("120"));
    EXPECT_EQ(table->topLevelItem(99)->text(0), QStringLiteral("100"));
}

TEST_F_IN(HistoryLeaderboardsScreen, LeaderboardsTest, CareerRateBoardsListOnlyGoaliesOfMoreThan200Games)
{
    CPlayer* veteran = AddPlayer(QStringLiteral("Veteran"), true);
    AddGoalieLine(veteran, 2012, 201, 6000, 500);
    // Young's rate of 5900 / 6000 is better than Veteran's 5500 / 6000 = .917, so only the games,
    // 200 against 201, can keep him off the board.
    AddGoalieLine(AddPlayer(QStringLiteral("Young"), true), 2013, 200, 6000, 100);
    HistoryLeaderboardsScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    // The goalie book has to be showing first: Career#2 opens board 606 from here, but 521 from
    // the skater book.
    screen.setGoalies();
    screen.openLabelLinkSlot(QStringLiteral("Career#2"));
    EXPECT_EQ(screen.GetBoardCode(), 606);
    Table* table = screen.GetTable();
    ASSERT_EQ(table->topLevelItemCount(), 1);
    EXPECT_TRUE(CellText(table, 0, 2).contains(QLatin1String("Veteran")));
    EXPECT_EQ(table->topLevelItem(0)->text(8), QStringLiteral(".917"));
}

TEST_F_IN(HistoryLeaderboardsScreen, LeaderboardsTest, LinksOutsideTheBookAreRefused)
{
    HistoryLeaderboardsScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    screen.updateScreen();
    // A row past the end, a negative row, a missing number and a missing separator. Each must
    // leave the skater book in place with no board chosen, which is code -1.
    for (const char* link : {"Season#99", "Career#-1", "Career#", "Season"})
    {
        screen.openLabelLinkSlot(QLatin1String(link));
        EXPECT_EQ(screen.GetMode(), HistoryLeaderboardsScreen::ModeSkaterBook) << link;
        EXPECT_EQ(screen.GetBoardCode(), -1) << link;
    }
    // A valid link still works after the refused ones.
    screen.openLabelLinkSlot(QStringLiteral("Career#2"));
    EXPECT_EQ(screen.GetBoardCode(), 521);
    EXPECT_EQ(screen.GetBoardName(), QStringLiteral("Points"));
}

TEST_F_IN(HistoryLeaderboardsScreen, LeaderboardsTest, AClickDuringTheScanWaitsForIt)
{
    ArchiveStructure(2012);
    ArchiveStructure(2013);
    AddSkaterLine(AddPlayer(QStringLiteral("Zed")), 2012, 10, 10);
    HistoryLeaderboardsScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    bool clicked = false;
    // The goalie button pressed while the skater book is still being built.
    QObject::connect(&screen, &HistoryLeaderboardsScreen::updateProgressDialog, &screen,
                     [&]()
                     {
                         // The goalie rebuild reports progress too; without this flag its signals
                         // would press the button again.
                         if (clicked)
                             return;
                         clicked = true;
                         screen.PageButton(1)->click();
                     });
    // The checks follow without running an event loop, so the goalie rebuild that was asked for
    // during the scan must have finished by the time this call returns.
    screen.updateScreen();
    EXPECT_TRUE(clicked);
    EXPECT_EQ(screen.GetMode(), HistoryLeaderboardsScreen::ModeGoalieBook);
    ASSERT_NE(screen.GetTable(), nullptr);
    EXPECT_EQ(screen.GetTable()->topLevelItemCount(), 8);
    EXPECT_EQ(screen.Content()->findChildren<Table*>().size(), 1) << "one page, not one per rebuild";
}

TEST_F_IN(HistoryLeaderboardsScreen, LeaderboardsTest, SumsAreKeptUntilTheNextDay)
{
    ArchiveStructure(2013);
    AddSkaterLine(AddPlayer(QStringLiteral("Zed")), 2013, 10, 10);
    HistoryLeaderboardsScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    // The counter belongs to the class and may already have moved, so the test compares against
    // its value at the start.
    const int before = CRecordBook::BuildCount();
    screen.updateScreen();
    screen.setGoalies();
    screen.openLabelLinkSlot(QStringLiteral("Season#1"));
    EXPECT_EQ(CRecordBook::BuildCount(), before + 1);
    // Skater book, goalie book and season board shared one build. Moving the date makes the kept
    // sums stale, so the next page builds a second time.
    m_Date.SetToday(QDate(2014, 9, 16));
    screen.setSkater();
    EXPECT_EQ(CRecordBook::BuildCount(), before + 2);
}

TEST_F_IN(HistoryLeaderboardsScreen, LeaderboardsTest, RestoredBoardComesBackWithoutItsStatistic)
{
    CLeague* other = m_World.AddLeague();
    HistoryEntry entry;
    entry.m_iScreenType = 65;
    // The stored values are the league and the mode, where 3 is the season board. The statistic is
    // not among them, so the board returns with code -1, no rows and an empty heading.
    entry.SetValues({other->GetId(), 3});
    HistoryLeaderboardsScreen screen(entry, nullptr);
    EXPECT_EQ(screen.GetMode(), HistoryLeaderboardsScreen::ModeSeasonBoard);
    EXPECT_EQ(screen.GetBoardCode(), -1);
    screen.updateScreen();
    EXPECT_EQ(screen.GetLeagueId(), other->GetId()) << "the stored league, not the one in view";
    EXPECT_EQ(screen.GetTable()->topLevelItemCount(), 0);
    EXPECT_TRUE(screen.GetTable()->headerItem()->text(6).isEmpty());
}

TEST_F_IN(HistoryLeaderboardsScreen, LeaderboardsTest, EveryPageRendersWithAndWithoutHistory)
{
    // The empty world has to come first, because what the second pass plants stays in the fixture.
    for (bool history : {false, true})
    {
        if (history)
        {
            ArchiveStructure(2013);
            AddSkaterLine(AddPlayer(QStringLiteral("Zed")), 2013, 10, 10, 5, 3);
            AddGoalieLine(AddPlayer(QStringLiteral("Keeper"), true), 2013, 30, 900, 70, 20);
        }
        HistoryLeaderboardsScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
        QSignalSpy open(&screen, &HistoryLeaderboardsScreen::openProgressDialog);
        screen.updateScreen();
        ASSERT_EQ(open.count(), 1);
        // The dialog is opened with the number of archived seasons, and must be opened even when
        // that is 0.
        EXPECT_EQ(open.at(0).at(0).toInt(), history ? 1 : 0);
        history_test::ExpectRenders(screen);
        screen.setGoalies();
        history_test::ExpectRenders(screen);
        // The second and third links are opened while a board is already showing, not from the
        // book. Keeper's 30 games meet the season limits of 25 and 26, so the last board has one
        // row.
        for (const char* link : {"Career#0", "Season#2", "Season#5"})
        {
            screen.openLabelLinkSlot(QLatin1String(link));
            history_test::ExpectRenders(screen);
        }
        EXPECT_EQ(screen.GetTable()->topLevelItemCount(), history ? 1 : 0);
    }
}
} // namespace history_leaderboards_test

/*
 * Checks the three views of a league's history page: the index of past seasons with their
 * champions, one season with standings, team statistics and leader boxes, and the draft lists. The
 * tests plant club seasons, player lines and draft picks, then build the screen, which fills its
 * tables during construction. A season is reached by opening an index row, and a draft page mostly
 * by restoring a HistoryEntry that names league, view and season. Seasons carry the year they
 * begin, while a draft normally belongs to the following year, so picks of 2013 appear on the page
 * of season 2012.
 */
#include "ui/screens/history/HistoryLeagueScreen.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"
#include "support/NavigationSupport.h"
#include "support/SuiteNames.h"
#include "ui/screens/BrowseList.h"
#include "ui/screens/history/HistoryTestWorld.h"
#include "ui/tables/Table.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <ostream>

namespace history_league_test
{
using history_test::CellText;
using history_test::HistoryScreenTest;

// Two clubs of season 2012; the case makes one of them the champion.
struct ChampionCase
{
    const char* name;
    // True gives the league a tournament, which switches the champion rule from the points table
    // to the winner's flag.
    bool playoffs;
    // Receives the stored entries of Alder and Birch, in that order, and writes the season's
    // results straight into them.
    std::function<void(CTeamHistoryEntry& a, CTeamHistoryEntry& b)> season;
    const char* champion; // "" for a season without a row
};
// Lets GoogleTest print a failing case by name. It is found through the namespace of ChampionCase
// and must stay beside it.
void PrintTo(const ChampionCase& c, std::ostream* out)
{
    *out << c.name;
}

class HistoryLeagueScreenChampions : public HistoryScreenTest,
                                     public ::testing::WithParamInterface<ChampionCase>
{
};

TEST_P(HistoryLeagueScreenChampions, IndexNamesTheSeasonsChampion)
{
    const ChampionCase& c = GetParam();
    // The tournament has to be in the world before the screen is built, because the index is read
    // right after construction.
    if (c.playoffs)
        m_World.AddTournament()->m_iLeagueId = m_pLeague->GetId();
    CTeamHistoryEntry& a = AddSeason(AddClub(QStringLiteral("Alder")), 2012);
    CTeamHistoryEntry& b = AddSeason(AddClub(QStringLiteral("Birch")), 2012);
    c.season(a, b);
    HistoryLeagueScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    Table* index = screen.IndexTable();
    ASSERT_NE(index, nullptr);
    // A season without a champion has no row at all, so the cell checks below would have nothing
    // to read.
    if (!*c.champion)
    {
        EXPECT_EQ(index->topLevelItemCount(), 0);
        return;
    }
    ASSERT_EQ(index->topLevelItemCount(), 1);
    EXPECT_EQ(index->topLevelItem(0)->text(0), QStringLiteral("2012/2013"));
    EXPECT_EQ(index->topLevelItem(0)->text(1), QStringLiteral("Northern League"));
    EXPECT_EQ(index->topLevelItem(0)->text(2), QLatin1String(c.champion));
}

// Sets both goal counts of a club's season. The counts are 16 bits wide and unsigned, so arguments
// must lie between 0 and 65535.
void GoalDifference(CTeamHistoryEntry& e, int goalsFor, int goalsAgainst)
{
    e.m_Record.m_iCount[CStandingRecord::GoalsFor] = static_cast<uint16_t>(goalsFor);
    e.m_Record.m_iCount[CStandingRecord::GoalsAgainst] = static_cast<uint16_t>(goalsAgainst);
}

// The cases walk down the order of the rules. With playoffs only the winner's flag counts; without
// them points decide, then regulation wins, then goal difference. The expected club is sometimes
// the first and sometimes the second one added, so the order of adding cannot explain the results.
const ChampionCase kChampionCases[] = {
    {"PlayoffWinner", true,
     [](CTeamHistoryEntry& a, CTeamHistoryEntry& b)
     {
         // Alder leads by 50 points, and Birch still wins through the flag.
         a.m_iPoints = 100;
         b.m_iPoints = 50;
         b.m_bChampion = true;
     },
     "Birch"},
    {"PlayoffsWithoutWinnerGiveNoRow", true,
     [](CTeamHistoryEntry& a, CTeamHistoryEntry&) { a.m_iPoints = 100; }, ""},
    {"MostPointsWithoutPlayoffs", false,
     [](CTeamHistoryEntry& a, CTeamHistoryEntry& b)
     {
         // The reverse of the first case: Alder carries the flag, but without playoffs it is
         // ignored and Birch's points decide.
         a.m_iPoints = 90;
         b.m_iPoints = 100;
         a.m_bChampion = true;
     },
     "Birch"},
    {"EqualPointsMostWins", false,
     [](CTeamHistoryEntry& a, CTeamHistoryEntry& b)
     {
         a.m_iPoints = b.m_iPoints = 100;
         a.m_iRegulationWins = 45;
         b.m_iRegulationWins = 40;
     },
     "Alder"},
    {"EqualWinsBestGoalDifference", false,
     [](CTeamHistoryEntry& a, CTeamHistoryEntry& b)
     {
         // Points and wins are level, so +20 for Alder loses to +40 for Birch.
         a.m_iPoints = b.m_iPoints = 100;
         a.m_iRegulationWins = b.m_iRegulationWins = 40;
         GoalDifference(a, 200, 180);
         GoalDifference(b, 210, 170);
     },
     "Birch"},
};

// Names each test after its case, so the names in the table must stay unique and limited to
// characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Seasons, HistoryLeagueScreenChampions, ::testing::ValuesIn(kChampionCases),
                         [](const ::testing::TestParamInfo<ChampionCase>& info)
                         { return std::string(info.param.name); });

class LeagueTest : public HistoryScreenTest
{
protected:
    // Season 2013 with the conferences East and West.
    void ArchiveTwoConferences()
    {
        // Two names fill four slots: each name is followed by an empty string, and the entry count
        // below is 2, not 4. Clubs are put into East or West by the 0 or 1 given to AddSeason.
        m_pLeague->m_lConferenceNameTable = {QStringLiteral("East"), QString(), QStringLiteral("West"),
                                             QString()};
        m_pLeague->m_iConferenceNameEntries = 2;
        ArchiveStructure(2013, {0, 1});
    }
    // The id is what g_Drafts returns on appending, so a league can point to the draft by it. The
    // pointer is handed to that list and is not deleted here.
    CDraft* AddDraft(const QString& name)
    {
        auto* d = new CDraft();
        d->m_iId = g_Drafts.append(d);
        d->m_strName = name;
        return d;
    }
    // The league's page left on the drafts of season 2012.
    HistoryEntry DraftPageOf2012() const
    {
        HistoryEntry left;
        left.m_iScreenType = 64;
        // The values are league, view, season and two more that stay 0 here. View 2 is the draft
        // page.
        left.SetValues({m_pLeague->GetId(), 2, 2012, 0, 0});
        return left;
    }
    // Appends one pick to the player's flat list, seven values at a time. Round, pick and overall
    // count from 0 and are shown one higher, and a team of -1 is shown as a dash. The list holds
    // year before round, so the order of the values matters.
    void AddPick(CPlayer* p, int draft, int year, int round, int pick, int team, int overall)
    {
        p->m_lDraftRecords << draft << year << round << pick << team << overall << -1;
        // The count has to grow together with the list, since it tells how many groups of seven
        // are filled.
        ++p->m_iDraftRecordCount;
    }
};

TEST_F_IN(HistoryLeagueScreen, LeagueTest, IndexListsPastSeasonsOnlyAndOpensASeasonOnALeftClick)
{
    CTeam* club = AddClub(QStringLiteral("Alder"));
    club->m_sNickname = QStringLiteral("Owls");
    // Of the four seasons only 1995 and 2013 may appear: 1900 lies before the first year accepted
    // and 2014 is still running.
    for (int season : {1900, 1995, 2013, 2014})
        AddSeason(club, season).m_sName = QStringLiteral("Old Alder");
    HistoryLeagueScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    Table* index = screen.IndexTable();
    ASSERT_EQ(index->topLevelItemCount(), 2) << "not before 1901 and not the running season";
    EXPECT_EQ(index->topLevelItem(0)->text(0), QStringLiteral("1995/1996"));
    EXPECT_EQ(index->topLevelItem(1)->text(2), QStringLiteral("Alder Owls")) << "the club's name of today";
    // The season button has nothing to lead to until a season has been opened.
    EXPECT_TRUE(screen.PageButton(1)->isHidden());

    // With 1 as the second argument the index stays; with 0, as below, the season opens.
    screen.OpenYearSlot(index->topLevelItem(0), 1);
    EXPECT_EQ(screen.GetView(), HistoryLeagueScreen::ViewIndex);
    screen.OpenYearSlot(screen.IndexTable()->topLevelItem(0), 0);
    EXPECT_EQ(screen.GetView(), HistoryLeagueScreen::ViewSeason);
    EXPECT_EQ(screen.GetSeason(), 1995);
    EXPECT_EQ(screen.PageButton(1)->text(), QStringLiteral("Season Stats 1995"));
    // The 1995/1996 season's draft is held in the summer of 1996, as its news
    // and its picks say; a historical world drafts as its season starts.
    EXPECT_EQ(screen.PageButton(2)->text(), QStringLiteral("Draft 1996"));
    EXPECT_FALSE(screen.PageButton(1)->isEnabled());
    // World kind 2 moves the draft year from 1996 back to 1995, while the season shown stays the
    // same.
    m_Date.World().m_iWorldKind = 2;
    screen.updateScreen();
    EXPECT_EQ(screen.PageButton(2)->text(), QStringLiteral("Draft 1995"));
    m_Date.World().m_iWorldKind = 0;
}

TEST_F_IN(HistoryLeagueScreen, LeagueTest, StandingsCountGamesWinsLossesAndOvertime)
{
    ArchiveTwoConferences();
    CTeamHistoryEntry& a = AddSeason(AddClub(QStringLiteral("Alder")), 2013, 71, 0);
    // The columns follow from these counts: W is 30 + 5 + 3 = 38, L is 20, OT is 4 + 2 = 6, and GP
    // is their sum, 64. The points come from the entry itself: 71 is shown although two per win
    // and one per overtime loss would make 82.
    a.m_iRegulationWins = 30;
    a.m_iRegulationLosses = 20;
    a.m_iOvertimeWins = 5;
    a.m_iOvertimeLosses = 4;
    a.m_iShootoutWins = 3;
    a.m_iShootoutLosses = 2;
    AddSeason(AddClub(QStringLiteral("Birch")), 2013, 80, 0);
    AddSeason(AddClub(QStringLiteral("Cedar")), 2013, 60, 1);
    HistoryLeagueScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    screen.OpenYearSlot(screen.IndexTable()->topLevelItem(0), 0);
    const QList<Table*> standings = screen.StandingsTables();
    ASSERT_EQ(standings.size(), 2);
    EXPECT_EQ(standings[0]->headerItem()->text(0), QStringLiteral("East"));
    EXPECT_EQ(standings[1]->headerItem()->text(0), QStringLiteral("West"));
    ASSERT_EQ(standings[0]->topLevelItemCount(), 2);
    EXPECT_EQ(standings[0]->topLevelItem(0)->text(0), QStringLiteral("Birch")) << "most points first";
    QTreeWidgetItem* alder = standings[0]->topLevelItem(1);
    // As the standings showed it: every kind of win in W, so W + L + OT is GP.
    EXPECT_EQ(alder->text(1), QStringLiteral("64"));
    EXPECT_EQ(alder->text(2), QStringLiteral("38"));
    EXPECT_EQ(alder->text(3), QStringLiteral("20"));
    EXPECT_EQ(alder->text(4), QStringLiteral("6"));
    EXPECT_EQ(alder->text(5), QStringLiteral("71"));
    // QRect::right() is the last pixel inside the rectangle, so 1 leads to the next free pixel and
    // the 5 after it is the gap between the tables.
    EXPECT_EQ(standings[1]->geometry().left(), standings[0]->geometry().right() + 1 + 5) << "side by side";
    // The leader boxes are there even though no player line was planted.
    EXPECT_EQ(screen.LeaderTables().size(), 13);
    history_test::ExpectRenders(screen);
}

TEST_F_IN(HistoryLeagueScreen, LeagueTest, SeasonEndingAfterNewYearFindsItsStandings)
{
    // Archived in the spring of 2014: the league's row and the clubs' entries
    // carry the year the season began, not the year it ended.
    ArchiveStructure(2013);
    AddSeason(AddClub(QStringLiteral("Alder")), 2013, 71);
    HistoryLeagueScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    ASSERT_EQ(screen.IndexTable()->topLevelItemCount(), 1);
    screen.OpenYearSlot(screen.IndexTable()->topLevelItem(0), 0);
    ASSERT_EQ(screen.StandingsTables().size(), 1);
    // Without conferences the clubs share a single table, headed by the league's name in capitals.
    EXPECT_EQ(screen.StandingsTables()[0]->headerItem()->text(0), QStringLiteral("NORTHERN LEAGUE"));
    EXPECT_EQ(screen.StandingsTables()[0]->topLevelItemCount(), 1);
}

TEST_F_IN(HistoryLeagueScreen, LeagueTest, TeamStatisticTotalsDoNotWrap)
{
    ArchiveStructure(2013);
    for (const char* name : {"Alder", "Birch", "Cedar"})
    {
        CTeamHistoryEntry& e = AddSeason(AddClub(QLatin1String(name)), 2013);
        // 30000 fits a club's 16-bit count, but three of them make 90000, which would wrap to
        // 24464 in a total of the same width.
        e.m_Record.m_iCount[CStandingRecord::PenaltyMinutes] = 30000;
        e.m_Record.m_iCount[CStandingRecord::GoalsFor] = 250;
    }
    HistoryLeagueScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    screen.OpenYearSlot(screen.IndexTable()->topLevelItem(0), 0);
    Table* stats = screen.StatsTable();
    // Three clubs and the totals row, which stays last although the names above it run in
    // descending order.
    ASSERT_EQ(stats->topLevelItemCount(), 4);
    EXPECT_EQ(stats->topLevelItem(0)->text(0), QStringLiteral("Cedar")) << "names descending";
    const int last = stats->topLevelItemCount() - 1;
    EXPECT_EQ(CellText(stats, last, 0), QStringLiteral("TOTALS"));
    EXPECT_EQ(CellText(stats, last, 2), QStringLiteral("750"));
    EXPECT_EQ(CellText(stats, last, 4), QStringLiteral("90000"));
}

TEST_F_IN(HistoryLeagueScreen, LeagueTest, LeaderBoxesRankTheSeasonsPlayers)
{
    ArchiveStructure(2013);
    AddSeason(AddClub(QStringLiteral("Alder")), 2013);
    // The three skaters tie at 5 + 5 = 10 points. Elder needed 12 games and comes last; Baker and
    // Young both played 10, so the name decides. Their plus/minus values are all negative, and the
    // box still lists the best of them, -2, where the record book would stay empty.
    AddSkaterLine(AddPlayer(QStringLiteral("Young")), 2013, 10, 5, 5, -3);
    AddSkaterLine(AddPlayer(QStringLiteral("Baker")), 2013, 10, 5, 5, -2);
    AddSkaterLine(AddRetired(QStringLiteral("Elder")), 2013, 12, 5, 5, -5);
    // 978 saves of 1000 give 0.978, and 22 goals in 26 games give .846. The two boxes differ in
    // the leading zero.
    AddGoalieLine(AddPlayer(QStringLiteral("Steady"), true), 2013, 26, 1000, 22);
    // Short's .990 would lead the box if 25 games were enough. The record book does accept 25 for
    // a season save percentage, so the two screens have different limits.
    AddGoalieLine(AddPlayer(QStringLiteral("Short"), true), 2013, 25, 1000, 10);
    HistoryLeagueScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
    screen.OpenYearSlot(screen.IndexTable()->topLevelItem(0), 0);
    const QList<Table*> boxes = screen.LeaderTables();
    ASSERT_EQ(boxes.size(), 13);
    Table* points = boxes[2];
    EXPECT_EQ(points->headerItem()->text(0), QStringLiteral("LEADER POINTS"));
    ASSERT_EQ(points->topLevelItemCount(), 3);
    EXPECT_TRUE(CellText(points, 0, 0).contains(QLatin1String("Baker")))
        << "equal: fewer games, then the name";
    EXPECT_TRUE(CellText(points, 1, 0).contains(QLatin1String("Young")));
    EXPECT_TRUE(CellText(points, 2, 0).contains(QLatin1String("player_retired#0")));
    EXPECT_EQ(CellText(boxes[3], 0, 2), QStringLiteral("-2"));
    Table* savePct = boxes[10];
    ASSERT_EQ(savePct->topLevelItemCount(), 1) << "25 games are too few";
    EXPECT_EQ(CellText(savePct, 0, 2), QStringLiteral("0.978"));
    EXPECT_EQ(CellText(boxes[12], 0, 2), QStringLiteral(".846"));
    EXPECT_EQ(CellText(boxes[8], 0, 1), QStringLiteral("Alder")) << "the club of his line";
}

// In the narrowest window a drafting club's long name stands whole beside
// its pick ("Beaver Harbour Kestr..." was cut with half the list empty).
TEST_F_IN(HistoryLeagueScreen, LeagueTest, ADraftingClubsLongNameStandsWholeInTheNarrowestWindow)
{
    // Set before the screen is built, because the column is measured straight after construction.
    g_iScreenWidth = 1024;
    CDraft* entry = AddDraft(QStringLiteral("Entry Draft"));
    m_pLeague->m_iDraftOneId = entry->GetId();
    CTeam* club = AddClub(QStringLiteral("Lanterndale"));
    club->m_sNickname = QStringLiteral("Thunderbirds of the North");
    CPlayer* pick = AddPlayer(QStringLiteral("Pick"));
    AddPick(pick, entry->GetId(), 2013, 0, 0, club->m_iId, 0);
    HistoryLeagueScreen screen(DraftPageOf2012(), nullptr);
    Table* draft = screen.DraftTable(0);
    ASSERT_NE(draft, nullptr);
    ASSERT_EQ(draft->topLevelItemCount(), 1);
    const QString name = draft->topLevelItem(0)->text(4);
    EXPECT_EQ(name, club->GetFullName(-1));
    // The name's width in pixels plus 12 must fit into the column; comparing the text alone would
    // not reveal a name cut off while drawing.
    EXPECT_LE(QFontMetrics(draft->font()).horizontalAdvance(name) + 12, draft->columnWidth(4))
        << name.toStdString() << " in " << draft->columnWidth(4);
}

// The draft's name heads its list: a league with one draft gives the list the
// whole page so that the name stands whole beside a long club name ("RIMEHOLT
// ENTRY D" was cut in the narrowest window with half the page empty); two
// drafts share the page and a name too long for its half keeps it in the tip.
TEST_F_IN(HistoryLeagueScreen, LeagueTest, ADraftsNameHeadsItsListInTheNarrowestWindow)
{
    struct Case
    {
        const char* name;
        bool twoDrafts;
    } cases[] = {{"one draft", false}, {"two drafts", true}};
    g_iScreenWidth = 1024;
    CDraft* entry = AddDraft(QStringLiteral("Rimeholt Entry Draft"));
    CDraft* second = AddDraft(QStringLiteral("Rimeholt Supplemental Draft"));
    CTeam* club = AddClub(QStringLiteral("Lanterndale"));
    club->m_sNickname = QStringLiteral("Thunderbirds of the North");
    AddPick(AddPlayer(QStringLiteral("Pick")), entry->GetId(), 2013, 0, 0, club->m_iId, 0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        m_pLeague->m_iDraftOneId = entry->GetId();
        // An id of -1 means that the league has no second draft, which leaves the whole page to
        // the first.
        m_pLeague->m_iDraftTwoId = c.twoDrafts ? second->GetId() : -1;
        HistoryEntry left;
        left.m_iScreenType = 64;
        left.SetValues({m_pLeague->GetId(), 2, 2012, 0, 0});
        HistoryLeagueScreen screen(left, nullptr);
        // Showing the screen and running the pending events settles the layout before widths and
        // header are measured.
        screen.show();
        QCoreApplication::processEvents();
        Table* draft = screen.DraftTable(0);
        ASSERT_NE(draft, nullptr);
        const QString title = QStringLiteral("RIMEHOLT ENTRY DRAFT");
        // The tip carries the full title in both cases, so the name can be read even where the
        // header has no room for it.
        EXPECT_EQ(draft->headerItem()->data(0, Qt::ToolTipRole).toString(), title);
        if (c.twoDrafts)
        {
            // With two drafts a list may take at most 512 of the 1024 pixels. The title may be cut
            // at that width, so the checks of its text are skipped.
            EXPECT_LE(draft->width() * 2, g_iScreenWidth);
            continue;
        }
        EXPECT_GT(draft->width(), g_iScreenWidth - 10);
        // The title is measured in bold, on a copy of the header's font; the regular weight would
        // usually come out narrower and let a cut title pass.
        QFont bold = draft->header()->font();
        bold.setBold(true);
        EXPECT_LE(QFontMetrics(bold).horizontalAdvance(title) + 12, draft->columnWidth(0))
            << "in " << draft->columnWidth(0);
        EXPECT_EQ(draft->headerItem()->text(0), title);
    }
}

TEST_F_IN(HistoryLeagueScreen, LeagueTest, DraftListsThePicksOfTheYearAfterTheSeasonInPickOrder)
{
    CDraft* entry = AddDraft(QStringLiteral("Entry Draft"));
    CDraft* second = AddDraft(QStringLiteral("Junior Draft"));
    m_pLeague->m_iDraftOneId = entry->GetId();
    m_pLeague->m_iDraftTwoId = second->GetId();
    CTeam* club = AddClub(QStringLiteral("Alder"));
    CPlayer* fifth = AddPlayer(QStringLiteral("Fifth"));
    CPlayer* first = AddPlayer(QStringLiteral("First"));
    CPlayer* twice = AddPlayer(QStringLiteral("Twice"));
    CPlayer* early = AddPlayer(QStringLiteral("Early"));
    CPlayer* gone = AddRetired(QStringLiteral("Gone"));
    CPlayer* junior = AddPlayer(QStringLiteral("Junior"));
    // The picks are planted out of order. Sorted by overall number, 0, 2, 5, 7 and 9 give First,
    // Gone, Fifth, Twice and Twice.
    AddPick(fifth, entry->GetId(), 2013, 1, 1, club->m_iId, 5);
    AddPick(first, entry->GetId(), 2013, 0, 0, club->m_iId, 0);
    AddPick(twice, entry->GetId(), 2013, 1, 3, -1, 7);
    AddPick(twice, entry->GetId(), 2013, 2, 1, -1, 9);
    // This pick belongs to 2012, so the page of season 2012, which asks for 2013, must leave it
    // out. It returns when the world kind changes below.
    AddPick(early, entry->GetId(), 2012, 0, 0, club->m_iId, 0);
    AddPick(gone, entry->GetId(), 2013, 0, 2, club->m_iId, 2);
    AddPick(junior, second->GetId(), 2013, 0, 0, club->m_iId, 0);

    HistoryLeagueScreen screen(DraftPageOf2012(), nullptr);
    Table* draft = screen.DraftTable(0);
    ASSERT_NE(draft, nullptr);
    EXPECT_EQ(draft->headerItem()->text(0), QStringLiteral("ENTRY DRAFT"));
    ASSERT_EQ(draft->topLevelItemCount(), 5);
    const char* order[] = {"First", "Gone", "Fifth", "Twice", "Twice"};
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(CellText(draft, i, 0).contains(QLatin1String(order[i]))) << i;
    // Fifth was stored as round 1, pick 1, overall 5, and is shown as 2, 2 and 6.
    EXPECT_EQ(draft->topLevelItem(2)->text(1), QStringLiteral("2"));
    EXPECT_EQ(draft->topLevelItem(2)->text(2), QStringLiteral("2"));
    EXPECT_EQ(draft->topLevelItem(2)->text(3), QStringLiteral("6"));
    EXPECT_EQ(draft->topLevelItem(2)->text(4), QStringLiteral("Alder"));
    EXPECT_EQ(draft->topLevelItem(4)->text(3), QStringLiteral("10"));
    EXPECT_EQ(draft->topLevelItem(4)->text(4), QStringLiteral("-"));
    ASSERT_NE(screen.DraftTable(1), nullptr);
    EXPECT_EQ(screen.DraftTable(1)->topLevelItemCount(), 1);
    ASSERT_EQ(screen.BrowsePlayers().size(), 1)
        << "a player opened from the page pages through the last draft shown";
    EXPECT_EQ(screen.BrowsePlayers()[0], junior);

    // A historical world drafts in the year its season starts.
    m_Date.World().m_iWorldKind = 2;
    // The same page now asks for the picks of 2012, which leaves Early alone in the list.
    screen.updateScreen();
    ASSERT_EQ(screen.DraftTable(0)->topLevelItemCount(), 1);
    EXPECT_TRUE(CellText(screen.DraftTable(0), 0, 0).contains(QLatin1String("Early")));
    m_Date.World().m_iWorldKind = 0;
}

// The list orders the picks by a key of its own: a player picked twice in one
// draft stands at each of his two picks, and the players' records keep the
// values other lists left in them.
TEST_F_IN(HistoryLeagueScreen, LeagueTest, APlayerPickedTwiceInOneDraftStandsAtEachOfHisPicks)
{
    CDraft* entry = AddDraft(QStringLiteral("Entry Draft"));
    m_pLeague->m_iDraftOneId = entry->GetId();
    CTeam* club = AddClub(QStringLiteral("Alder"));
    CPlayer* twice = AddPlayer(QStringLiteral("Twice"));
    CPlayer* between = AddPlayer(QStringLiteral("Between"));
    // Twice is picked before and after Between, at 2 and 9 around 5. A single sort value kept on
    // the player could not place him at both.
    AddPick(twice, entry->GetId(), 2013, 0, 2, club->m_iId, 2);
    AddPick(between, entry->GetId(), 2013, 1, 0, club->m_iId, 5);
    AddPick(twice, entry->GetId(), 2013, 2, 1, -1, 9);
    for (CPlayer* p : {twice, between})
    {
        // Marker values: if the list used the players' own sort fields, they would no longer be 77
        // and 78 at the end.
        p->m_iSortValue = 77;
        p->m_iSecondSortValue = 78;
    }

    HistoryLeagueScreen screen(DraftPageOf2012(), nullptr);
    Table* draft = screen.DraftTable(0);
    ASSERT_NE(draft, nullptr);
    ASSERT_EQ(draft->topLevelItemCount(), 3);
    struct Row
    {
        const char* name;
        const char* overall;
    };
    // The stored overall numbers 2, 5 and 9, each shown one higher.
    const Row rows[] = {{"Twice", "3"}, {"Between", "6"}, {"Twice", "10"}};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_TRUE(CellText(draft, i, 0).contains(QLatin1String(rows[i].name))) << i;
        EXPECT_EQ(draft->topLevelItem(i)->text(3), QLatin1String(rows[i].overall)) << i;
    }
    for (const CPlayer* p : {twice, between})
    {
        EXPECT_EQ(p->m_iSortValue, 77);
        EXPECT_EQ(p->m_iSecondSortValue, 78);
    }
}

TEST_F_IN(HistoryLeagueScreen, LeagueTest, RestoredScreenShowsItsOwnLeagueInItsViewAndRecordsItself)
{
    CLeague* other = m_World.AddLeague();
    HistoryEntry left;
    left.m_iScreenType = 64;
    // The values differ from one another so that two swapped slots would show up. 1 is the season
    // view and 2011 the season.
    left.SetValues({other->GetId(), 1, 2011, 3, 4});
    {
        // The inner block ends the screen's life before the navigation history is read.
        HistoryLeagueScreen screen(left, nullptr);
        EXPECT_EQ(screen.GetLeagueId(), other->GetId()) << "its own league, not the one in view";
        EXPECT_EQ(screen.GetView(), HistoryLeagueScreen::ViewSeason);
        EXPECT_EQ(screen.GetSeason(), 2011);
        history_test::ExpectRenders(screen);
    }
    ASSERT_EQ(Nav().m_iCount, 1);
    EXPECT_EQ(Nav().m_vEntries[0].m_iScreenType, 64);
    // The recorded entry must hold the same five values in the same order, including the last two,
    // which no other check here looks at.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Nav().m_vEntries[0].GetValue(i).toInt(), (QList<int>{other->GetId(), 1, 2011, 3, 4}[i])) << i;
}

TEST_F_IN(HistoryLeagueScreen, LeagueTest, EveryViewRendersAlsoWithoutHistory)
{
    // The empty world goes first, since the data planted in the second pass cannot be taken out
    // again.
    for (bool history : {false, true})
    {
        if (history)
        {
            ArchiveTwoConferences();
            AddSeason(AddClub(QStringLiteral("Alder")), 2013, 50, 0);
            AddSkaterLine(AddPlayer(QStringLiteral("Young")), 2013, 10, 5, 5);
            CDraft* d = AddDraft(QStringLiteral("Entry Draft"));
            m_pLeague->m_iDraftOneId = d->GetId();
        }
        HistoryLeagueScreen screen(nullptr, LeagueRef{m_pLeague->GetId()});
        history_test::ExpectRenders(screen);
        // The views are entered through their setters without opening an index row, so they also
        // have to draw when no season was picked by hand.
        screen.setSeason();
        history_test::ExpectRenders(screen);
        screen.setDraft();
        history_test::ExpectRenders(screen);
        // The draft planted above has no picks, and its table is still expected.
        EXPECT_EQ(screen.DraftTable(0) != nullptr, history) << "no first draft, no draft table";
        screen.setIndex();
        EXPECT_EQ(screen.IndexTable()->topLevelItemCount(), history ? 1 : 0);
    }
}
} // namespace history_league_test

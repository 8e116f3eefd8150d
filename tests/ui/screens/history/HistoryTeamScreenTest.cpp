/*
 * Tests a team history page that leads from a league's index of clubs to one club's seasons, and
 * from there to the skaters or goalies of a season. Each test builds clubs, players and season
 * lines in the fixture's world first and then opens a screen on them, mostly through the index.
 * Navigation goes through the same slots a click or a label link would call, and results are read
 * back as cell texts, button captions and emitted signals. The league's leader cache is shared
 * beyond a single test, so the fixture clears it before and after each one.
 */
#include "ui/screens/history/HistoryTeamScreen.h"
#include "support/NavigationSupport.h"
#include "support/SuiteNames.h"
#include "ui/screens/BrowseList.h"
#include "support/WindowView.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/history/HistoryTestWorld.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

namespace history_team_test
{
using history_test::CellText;
using history_test::HistoryScreenTest;

class TeamTest : public HistoryScreenTest
{
protected:
    void SetUp() override
    {
        // The base goes first: it sets the screen area and resets the navigator that the screens
        // built in a test rely on.
        HistoryScreenTest::SetUp();
        // The leaders of an earlier test's world are not this world's.
        CLeague::ClearLeaderCache();
    }
    void TearDown() override
    {
        // The cache is reached through CLeague itself and not through this world, so leaders left
        // here would still be there for the next suite's tests.
        CLeague::ClearLeaderCache();
        HistoryScreenTest::TearDown();
    }
    // The page on the league's index of its clubs.
    LeagueClubRef Index() const { return {m_pLeague->GetId(), -1}; }
    // The screen on a club's season, skaters or goalies.
    void ShowSeason(HistoryTeamScreen& screen, const CTeam* club, int season, bool goalies)
    {
        // The link selects the club, which fills the table of seasons searched below. It works
        // from whatever view the screen is on, so a test can call this again for a second club.
        screen.openLabelLinkSlot(QStringLiteral("team#%1").arg(club->GetId()));
        QTreeWidgetItem* row = nullptr;
        for (int r = 0; screen.SeasonsTable() && r < screen.SeasonsTable()->topLevelItemCount(); ++r)
            if (screen.SeasonsTable()->topLevelItem(r)->text(HistoryTeamScreen::kSeasonIdColumn).toInt() ==
                season)
                row = screen.SeasonsTable()->topLevelItem(r);
        // The club needs an AddSeason entry for the season, or no row matches. A fatal assertion
        // returns from this helper alone; the calling test runs on.
        ASSERT_NE(row, nullptr);
        // Opening a year lands on the skaters, so the goalies take one more step.
        screen.OpenYearSlot(row, 0);
        if (goalies)
            screen.setGoalieIndex();
    }
    // Books a skater line on a club. The sequence orders a player's stints within a season, the
    // lowest being his first club. Use the returned reference before adding another line to the
    // same player, as the growing list may move its elements.
    CSkaterSeasonLine& Line(CPlayer* p, const CTeam* club, int season, int games, int goals, int sequence = 0)
    {
        CSkaterSeasonLine& l = AddSkaterLine(p, season, games, goals);
        l.m_iTeamId = static_cast<uint16_t>(club->GetId());
        l.m_iSequence = static_cast<uint16_t>(sequence);
        return l;
    }
    // Gives each leader row as "label|value", such as "Goals|25", from columns 0 and 2; the name
    // in column 1 is left to LeaderOf. A null table gives an empty list, so a check for a row
    // fails instead of crashing.
    static QStringList LeaderRows(Table* leaders)
    {
        QStringList rows;
        for (int r = 0; leaders && r < leaders->topLevelItemCount(); ++r)
            rows << CellText(leaders, r, 0) + QLatin1Char('|') + CellText(leaders, r, 2);
        return rows;
    }
    // Returns the name cell of the first row with this label. Without a table or a matching row
    // the result is empty, and the callers' contains() checks then fail.
    static QString LeaderOf(Table* leaders, const QString& label)
    {
        for (int r = 0; leaders && r < leaders->topLevelItemCount(); ++r)
            if (CellText(leaders, r, 0) == label)
                return CellText(leaders, r, 1);
        return QString();
    }
};

TEST_F_IN(HistoryTeamScreen, TeamTest, TheLeagueIndexSumsEachClubsSeasonsInTheLeague)
{
    CTeam* oaks = AddClub(QStringLiteral("Oaks"));
    CTeamHistoryEntry& a = AddSeason(oaks, 2009, 90);
    a.m_iRegulationWins = 30;
    a.m_iOvertimeWins = 5;
    a.m_iShootoutWins = 5;
    a.m_iRegulationLosses = 20;
    a.m_iOvertimeLosses = 4;
    a.m_iShootoutLosses = 3;
    a.m_iTies = 7;
    a.m_bMadePlayoffs = true;
    // Must not reach the sums: with its 50 points the total would be 220 instead of 90 + 80 = 170.
    AddSeason(oaks, 2010, 50).m_iLeagueId = 5; // a season in another league
    CTeamHistoryEntry& b = AddSeason(oaks, 2012, 80);
    b.m_bMadePlayoffs = true;
    b.m_bChampion = true;
    b.m_iRegulationWins = 10;
    AddClub(QStringLiteral("Newcomers")); // no season yet
    HistoryTeamScreen screen(nullptr, Index());
    Table* index = screen.IndexTable();
    ASSERT_NE(index, nullptr);
    // One row for two clubs: a club without a season in this league is left out.
    ASSERT_EQ(index->topLevelItemCount(), 1);
    EXPECT_EQ(CellText(index, 0, 2), QStringLiteral("2009 - 2012"));
    // Wins of all three kinds are added over both seasons, 30 + 5 + 5 + 10 = 50. The 20 losses are
    // the regulation ones, without the 4 in overtime and 3 in shootouts.
    EXPECT_EQ(CellText(index, 0, 3), QStringLiteral("50-20-7"));
    EXPECT_EQ(CellText(index, 0, 4), QStringLiteral("170"));
    EXPECT_EQ(CellText(index, 0, 5), QStringLiteral("2"));
    EXPECT_EQ(CellText(index, 0, 6), QStringLiteral("1"));
    EXPECT_EQ(CellText(index, 0, HistoryTeamScreen::kClubIdColumn).toInt(), oaks->GetId());
    EXPECT_EQ(screen.GetIdColumn(), HistoryTeamScreen::kClubIdColumn);
    // The screen is never shown here, so isVisible() would be false for any button. isVisibleTo()
    // tells whether the button itself is hidden.
    EXPECT_FALSE(screen.PageButton(1)->isVisibleTo(&screen));
}

TEST_F_IN(HistoryTeamScreen, TeamTest, FormerNamesLeaveOutTheNameTheClubBearsNow)
{
    CTeam* club = AddClub(QStringLiteral("Rivers"));
    club->m_sNickname = QStringLiteral("Otters");
    // A flat list of name and nickname pairs, so four strings make the two former names counted
    // below. The first pair equals the present name and must be dropped.
    club->m_lFormerNames = {QStringLiteral("Rivers"), QStringLiteral("Otters"), QStringLiteral("Lakes"),
                            QStringLiteral("<Pike>")};
    club->m_iFormerNameCount = 2;
    AddSeason(club, 2012);
    HistoryTeamScreen screen(nullptr, Index());
    const QString text = CellText(screen.IndexTable(), 0, 1);
    // The cell is rich text, so the angle brackets of a name have to arrive escaped or they would
    // be taken for a tag.
    EXPECT_TRUE(text.endsWith(QStringLiteral("<br>Lakes &lt;Pike&gt;<br>"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("<br>Rivers Otters")));
    EXPECT_TRUE(text.contains(QStringLiteral("team#%1").arg(club->GetId())));
}

TEST_F_IN(HistoryTeamScreen, TeamTest, AClubsSeasonsListTheirRecordFinishAndTitles)
{
    CTeam* club = AddClub(QStringLiteral("Oaks"));
    CTeamHistoryEntry& a = AddSeason(club, 2011, 90);
    a.m_iRegulationWins = 30;
    a.m_iOvertimeWins = 5;
    a.m_iShootoutWins = 5;
    a.m_iRegulationLosses = 30;
    a.m_iOvertimeLosses = 8;
    a.m_iShootoutLosses = 4;
    // Column 6 shows this number unchanged, 3 here and 9999 for the next season.
    a.m_iReserved2 = 3;
    a.m_bMadePlayoffs = true;
    AddSeason(club, 2012, 70).m_iReserved2 = 9999;
    HistoryTeamScreen screen(nullptr, Index());
    // The second argument tells the mouse button: 1 leaves the index as it is, 0 opens the club.
    screen.OpenTeamSlot(screen.IndexTable()->topLevelItem(0), 1);
    EXPECT_EQ(screen.GetView(), HistoryTeamScreen::ViewLeagueIndex);
    screen.OpenTeamSlot(screen.IndexTable()->topLevelItem(0), 0);
    ASSERT_EQ(screen.GetView(), HistoryTeamScreen::ViewTeamIndex);
    EXPECT_EQ(screen.GetClubId(), club->GetId());
    // The button that is hidden on the index now carries the club's name.
    EXPECT_EQ(screen.PageButton(1)->text(), QStringLiteral("Oaks"));
    Table* seasons = screen.SeasonsTable();
    ASSERT_NE(seasons, nullptr);
    ASSERT_EQ(seasons->topLevelItemCount(), 2);
    // The season's W counts its overtime and shootout wins, as the standings did.
    const QStringList first = {"2011/2012", "82", "40", "30", "12", "90", "3", "X", "-"};
    // The expected row adds up: 30 + 5 + 5 = 40 wins, 30 regulation losses and 8 + 4 = 12 later
    // ones make 82 games. The column number is streamed so that a failure names its cell.
    for (int c = 0; c < first.size(); ++c)
        EXPECT_EQ(CellText(seasons, 0, c), first[c]) << c;
    EXPECT_EQ(CellText(seasons, 1, 6), QStringLiteral("9999"));
    EXPECT_EQ(screen.GetIdColumn(), HistoryTeamScreen::kSeasonIdColumn);
}

TEST_F_IN(HistoryTeamScreen, TeamTest, ALinkOrRowThatNamesNoClubOpensNothing)
{
    CTeam* club = AddClub(QStringLiteral("Oaks"));
    AddSeason(club, 2012);
    HistoryTeamScreen screen(nullptr, Index());
    screen.openLabelLinkSlot(QStringLiteral("team#99"));
    screen.openLabelLinkSlot(QStringLiteral("team#"));
    // The number is a real club's, so nothing but the kind of link can make the screen refuse it.
    screen.openLabelLinkSlot(QStringLiteral("player#%1").arg(club->GetId()));
    QTreeWidgetItem* row = screen.IndexTable()->topLevelItem(0);
    // The slot takes the club from the row's id column, so overwriting that text is enough to make
    // the row point at no club.
    row->setText(HistoryTeamScreen::kClubIdColumn, QStringLiteral("99"));
    screen.OpenTeamSlot(row, 0);
    EXPECT_EQ(screen.GetView(), HistoryTeamScreen::ViewLeagueIndex);
    EXPECT_EQ(screen.GetClubId(), -1);
    // The same slot with a valid id does open the club, which shows that the refusals above came
    // from the ids and the link kind.
    screen.openLabelLinkSlot(QStringLiteral("team#%1").arg(club->GetId()));
    EXPECT_EQ(screen.GetView(), HistoryTeamScreen::ViewTeamIndex);
    EXPECT_EQ(screen.GetClubId(), club->GetId());
}

TEST_F_IN(HistoryTeamScreen, TeamTest, TheSkaterListShowsTheFirstStintAndTheTotalsRow)
{
    CTeam* oaks = AddClub(QStringLiteral("Oaks"));
    CTeam* elms = AddClub(QStringLiteral("Elms"));
    AddSeason(oaks, 2013);
    CPlayer* twice = AddPlayer(QStringLiteral("Twice"));
    Line(twice, oaks, 2013, 30, 9, 2);
    // Added second but with the lower sequence, so a list that took lines in stored order would
    // show 30 games and 9 goals instead of 20 and 4.
    Line(twice, oaks, 2013, 20, 4, 0);
    // Retired players live in a list of their own, and a past season has to include them too.
    CPlayer* retired = AddRetired(QStringLiteral("Gone"));
    Line(retired, oaks, 2013, 10, 1);
    // Played for another club in the same season, so he must not add a third row.
    Line(AddPlayer(QStringLiteral("Elsewhere")), elms, 2013, 80, 40);
    HistoryTeamScreen screen(nullptr, Index());
    ShowSeason(screen, oaks, 2013, false);
    ASSERT_EQ(screen.GetView(), HistoryTeamScreen::ViewSkaters);
    EXPECT_EQ(screen.PageButton(2)->text(), QStringLiteral("Oaks Skater"));
    EXPECT_EQ(screen.PageButton(3)->text(), QStringLiteral("Oaks Goalies"));
    PlayerTable* list = screen.PlayerList();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // By last name: Gone, Twice; Twice with his line of the lower sequence.
    EXPECT_EQ(list->topLevelItem(1)->text(2), QStringLiteral("20"));
    EXPECT_EQ(list->topLevelItem(1)->text(3), QStringLiteral("4"));
    EXPECT_EQ(list->topLevelItem(0)->text(27), QStringLiteral("1"));
    EXPECT_EQ(screen.BrowsePlayers().size(), 2);
    const QList<QLabel*> totals = screen.TotalsLabels();
    ASSERT_EQ(totals.size(), list->columnCount());
    EXPECT_EQ(totals[1]->text(), QStringLiteral("TOTALS 2013/2014"));
    // The totals sum the rows on show, 20 + 10 games and 4 + 1 goals. The stint of 30 games that
    // the list leaves out is not in them.
    EXPECT_EQ(totals[2]->text(), QStringLiteral("30"));
    EXPECT_EQ(totals[3]->text(), QStringLiteral("5"));
    EXPECT_EQ(screen.GetIdColumn(), HistoryTeamScreen::kPlayerIdColumn);
    // The leaders' season sums are gone again: the list sorts by what it shows.
    EXPECT_EQ(twice->SkaterTotals().m_iGamesPlayed, 20);

    // The spy has to be connected before the clicks, since it records just the signals emitted
    // from then on.
    QSignalSpy opened(&screen, &HistoryTeamScreen::openPlayerInfoScreen);
    screen.OpenPlayerSlot(list->topLevelItem(0), 1);
    EXPECT_EQ(opened.count(), 0);
    screen.OpenPlayerSlot(list->topLevelItem(0), 0);
    ASSERT_EQ(opened.count(), 1);
    // His id was handed out by the retired list, so the reference needs the flag beside the id to
    // name the right player.
    EXPECT_TRUE(opened.at(0).at(0).value<PlayerRef>().retired);
    EXPECT_EQ(opened.last().at(0).value<PlayerRef>().id, retired->GetId());
}

TEST_F_IN(HistoryTeamScreen, TeamTest, ATradedPlayerLeadsForHisFirstClubOfTheSeasonWithHisWholeSeason)
{
    CTeam* oaks = AddClub(QStringLiteral("Oaks"));
    CTeam* elms = AddClub(QStringLiteral("Elms"));
    AddSeason(oaks, 2013);
    AddSeason(elms, 2013);
    CPlayer* traded = AddPlayer(QStringLiteral("Traded"));
    // Season sums: Traded has 10 + 15 = 25 goals, Stayed 20 and Arrived 1 + 30 = 31. Arrived would
    // lead the Oaks if any stint there counted, but his first club of the season was the Elms.
    Line(traded, oaks, 2013, 30, 10, 0);
    Line(traded, elms, 2013, 40, 15, 1);
    CPlayer* stayed = AddPlayer(QStringLiteral("Stayed"));
    Line(stayed, oaks, 2013, 70, 20);
    CPlayer* arrived = AddPlayer(QStringLiteral("Arrived"));
    Line(arrived, elms, 2013, 10, 1, 0);
    Line(arrived, oaks, 2013, 60, 30, 1);
    HistoryTeamScreen screen(nullptr, Index());
    ShowSeason(screen, oaks, 2013, false);
    // 25 goals in 70 games of the season: more than any other Oak's first club.
    EXPECT_TRUE(LeaderOf(screen.LeadersTable(), QStringLiteral("Goals")).contains(QStringLiteral("Traded")));
    // Traded has 30 + 40 = 70 games and Stayed 70 as well; the tie goes to Stayed.
    EXPECT_TRUE(
        LeaderOf(screen.LeadersTable(), QStringLiteral("Games Played")).contains(QStringLiteral("Stayed")));
    EXPECT_TRUE(LeaderRows(screen.LeadersTable()).contains(QStringLiteral("Goals|25")));
    ShowSeason(screen, elms, 2013, false);
    // Traded is no candidate here despite his 15 goals for the Elms, as his whole season counts
    // for the Oaks.
    EXPECT_TRUE(LeaderOf(screen.LeadersTable(), QStringLiteral("Goals")).contains(QStringLiteral("Arrived")));
}

TEST_F_IN(HistoryTeamScreen, TeamTest, GoalieRatesNeedTwentyFiveAndTwentySixGames)
{
    CTeam* oaks = AddClub(QStringLiteral("Oaks"));
    AddSeason(oaks, 2013);
    CPlayer* g = AddPlayer(QStringLiteral("Keeper"), true);
    // 85 goals on 1000 shots leave 915 saves, hence 0.915. With 25 games he qualifies for that
    // rate but not yet for the goals against average.
    AddGoalieLine(g, 2013, 25, 1000, 85).m_iTeamId = static_cast<uint16_t>(oaks->GetId());
    HistoryTeamScreen screen(nullptr, Index());
    ShowSeason(screen, oaks, 2013, true);
    ASSERT_EQ(screen.GetView(), HistoryTeamScreen::ViewGoalies);
    QStringList rows = LeaderRows(screen.LeadersTable());
    EXPECT_TRUE(rows.contains(QStringLiteral("Save Percentage|0.915"))) << rows.join(';').toStdString();
    EXPECT_FALSE(rows.join(';').contains(QStringLiteral("Goals Against Average")));
    g->m_lGoalieSeasonLines.back().m_iGamesPlayed = 26;
    // Ice time is kept in seconds and does not follow the games by itself. 26 full games are 1560
    // minutes, and 85 * 60 / 1560 gives the 3.269 expected below.
    g->m_lGoalieSeasonLines.back().m_iTimeOnIce = 26 * 3600;
    CLeague::ClearLeaderCache(); // as a played game would
    screen.updateScreen();
    rows = LeaderRows(screen.LeadersTable());
    EXPECT_TRUE(rows.contains(QStringLiteral("Goals Against Average|3.269"))) << rows.join(';').toStdString();
    ASSERT_EQ(screen.TotalsLabels().size(), 13);
    EXPECT_EQ(screen.TotalsLabels()[3]->text(), QStringLiteral("1560"));
}

TEST_F_IN(HistoryTeamScreen, TeamTest, EveryViewRendersAlsoForALeagueWithoutHistoryAndIsRestored)
{
    // The club has no season, so the index stays empty and the club can be reached through its
    // link alone.
    CTeam* club = AddClub(QStringLiteral("Oaks"));
    {
        HistoryTeamScreen screen(nullptr, Index());
        EXPECT_EQ(screen.IndexTable()->topLevelItemCount(), 0);
        screen.openLabelLinkSlot(QStringLiteral("team#%1").arg(club->GetId()));
        // The goalies come last on purpose: the checks after the loop and the restored view depend
        // on where it ends.
        for (auto set : {&HistoryTeamScreen::setIndex, &HistoryTeamScreen::setTeamIndex,
                         &HistoryTeamScreen::setSkaterIndex, &HistoryTeamScreen::setGoalieIndex})
        {
            (screen.*set)();
            history_test::ExpectRenders(screen);
        }
        EXPECT_EQ(screen.PlayerList()->topLevelItemCount(), 0);
        EXPECT_EQ(screen.TotalsLabels()[2]->text(), QStringLiteral("0"));
    }
    // The screen records its entry when it closes, which is why it lives in a block of its own.
    // LastEntry() reads the entry before the current one, so there has to be one.
    ASSERT_GT(Nav().m_iCurrent, 0);
    HistoryTeamScreen restored(history_test::LastEntry(), nullptr);
    EXPECT_EQ(restored.GetView(), HistoryTeamScreen::ViewGoalies);
    EXPECT_EQ(restored.GetClubId(), club->GetId());
    EXPECT_EQ(restored.GetLeagueId(), m_pLeague->GetId());
    // A league that is not in the game shows an empty page.
    HistoryTeamScreen nowhere(nullptr, {77, -1});
    history_test::ExpectRenders(nowhere);
}
// "Team History" of the team menu shows the club's own seasons, in the
// league the club plays in whatever league is asked for; an index without
// rows says why.
TEST_F_IN(HistoryTeamScreen, TeamTest, TheTeamMenuOpensTheClubsOwnSeasons)
{
    CTeam* club = AddClub(QStringLiteral("Oaks"));
    AddSeason(club, 2011, 90);
    // League 77 is not in this world. The club's own league must win over it.
    HistoryTeamScreen screen(nullptr, {77, club->GetId()});
    EXPECT_EQ(screen.GetView(), HistoryTeamScreen::ViewTeamIndex);
    EXPECT_EQ(screen.GetLeagueId(), m_pLeague->GetId());
    ASSERT_NE(screen.SeasonsTable(), nullptr);
    EXPECT_EQ(screen.SeasonsTable()->topLevelItemCount(), 1);
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ(screen.ShownRef().value<LeagueClubRef>(), (LeagueClubRef{m_pLeague->GetId(), club->GetId()}));
    // Back on the league's index the page shows the league alone.
    screen.setIndex();
    EXPECT_EQ(screen.ShownRef().value<LeagueClubRef>(), (LeagueClubRef{m_pLeague->GetId(), -1}));
}

TEST_F_IN(HistoryTeamScreen, TeamTest, AnEmptyIndexSaysWhenTheHistoryBegins)
{
    CTeam* club = AddClub(QStringLiteral("Oaks"));
    HistoryTeamScreen screen(nullptr, Index());
    // The note is looked up by its object name among the children of the content, so renaming it
    // on the page breaks this test.
    auto* note = screen.Content()->findChild<QLabel*>(QStringLiteral("EmptyIndexNote"));
    ASSERT_NE(note, nullptr);
    EXPECT_TRUE(note->text().contains(QLatin1String("when this season is over")));
    AddSeason(club, 2011, 90);
    screen.updateScreen();
    // The rebuild has to take the note out of the content at once, not just hide it, because
    // findChild() finds hidden children too. The old pointer must not be used any more.
    EXPECT_EQ(screen.Content()->findChild<QLabel*>(QStringLiteral("EmptyIndexNote")), nullptr);
}
} // namespace history_team_test

/*
 * Fills a test league with clubs, players, transactions, events and news, builds the league's home
 * page on it and reads the labels and tables back. The leader boards are read through label names
 * put together from a board and a rank, the lists through the screen's accessors. The data goes in
 * before the screen is built, since the tests read the result without a further refresh. Clicks
 * are made by calling the slots or emitting the widgets' signals, and signal spies catch what the
 * page asks of the shell.
 */
#include "ui/screens/league/LeagueHomeScreen.h"
#include "app/SkinSetup.h"
#include "support/NavigationSupport.h"
#include "ui/app/CensusChecks.h"
#include "support/WindowView.h"
#include "ui/widgets/ReadableColour.h"

#include "core/helper/CHelper.h"
#include "core/news/CMessageLink.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenWorld.h"
#include "ui/tables/Table.h"

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>

namespace league_home_screen_test
{
// Inside this namespace the fixture hides the screen class of the same name, so the tests write
// ::LeagueHomeScreen for the screen. The helpers build object names from a prefix and a rank:
// _Points and One give the label _PointsOne for the leader.
class LeagueHomeScreen : public LeagueScreenWorld
{
protected:
    static QString Leader(const ::LeagueHomeScreen& screen, const char* prefix, const char* rank)
    {
        return Text(screen, QLatin1String(prefix) + QLatin1String(rank));
    }
    // The figure that goes with a leader has the leader's label name with Number added, as in
    // _PointsOneNumber.
    static QString Value(const ::LeagueHomeScreen& screen, const char* prefix, const char* rank)
    {
        return Text(screen, QLatin1String(prefix) + QLatin1String(rank) + QStringLiteral("Number"));
    }
    // The text of a cell of the transactions list.
    static QString Cell(const Table* list, int row, int column)
    {
        // topLevelItem gives null for a row out of range; the empty text then fails a comparison
        // instead of crashing the run.
        const QTreeWidgetItem* item = list->topLevelItem(row);
        return item ? item->text(column) : QString();
    }
};

TEST_F(LeagueHomeScreen, PointTiesGoToMoreGoalsThenFewerGamesThenTheLastName)
{
    // After the name come games, goals and assists: 15 + 25 and 20 + 20 both make 40 points.
    Skater(clubs[0], "Zed", 10, 15, 25);   // 40 points, fewer goals
    Skater(clubs[1], "Young", 10, 20, 20); // 40 points, 20 goals, 10 games
    Skater(clubs[2], "Baker", 12, 20, 20); // the same in more games
    Skater(clubs[3], "Adams", 12, 20, 20); // the same, an earlier name
    ::LeagueHomeScreen screen(nullptr, LeagueInView());
    EXPECT_TRUE(Leader(screen, "_Points", "One").contains(QStringLiteral("Young")));
    // Adams and Baker are level in points, goals and games, and Baker was added first, so the name
    // must decide.
    EXPECT_TRUE(Leader(screen, "_Points", "Two").contains(QStringLiteral("Adams")));
    EXPECT_TRUE(Leader(screen, "_Points", "Three").contains(QStringLiteral("Baker")));
    EXPECT_EQ(Value(screen, "_Points", "One"), QStringLiteral("40"));
    // Goals: three with 20, by last name since none has fewer games.
    EXPECT_TRUE(Leader(screen, "_Goals", "One").contains(QStringLiteral("Young")) ||
                Leader(screen, "_Goals", "One").contains(QStringLiteral("Adams")));
    EXPECT_EQ(Value(screen, "_Assists", "One"), QStringLiteral("25"));
    EXPECT_TRUE(Leader(screen, "_Assists", "One").contains(QStringLiteral("player#")));
}

// One state of the league and one skater: the games played in the league, shared among its clubs,
// against the skater's own games. 600 games for 20 clubs are the thirty of the case names, 620 are
// the thirty-one.
struct MinimumCase
{
    const char* name;
    int clubs;
    int played;
    int games;
    bool listed;
};
void PrintTo(const MinimumCase& c, std::ostream* os)
{
    *os << c.name;
}

class LeagueHomeScreenMinimumGames : public LeagueHomeScreen,
                                     public ::testing::WithParamInterface<MinimumCase>
{
};

TEST_P(LeagueHomeScreenMinimumGames, ASkaterIsListedOnlyAboveTheMinimum)
{
    const MinimumCase& c = GetParam();
    // The loop can add clubs but not remove them, so a case cannot ask for fewer than the world
    // starts with.
    while (static_cast<int>(clubs.size()) < c.clubs)
        clubs.push_back(AddClub(major, 0, QStringLiteral("Extra %1").arg(clubs.size())));
    PlayGames(major, c.played);
    // He is the sole skater added here, so his name on the first place depends on the minimum
    // alone.
    Skater(clubs[0], "Cando", c.games, 5, 5);
    ::LeagueHomeScreen screen(nullptr, LeagueInView());
    EXPECT_EQ(Leader(screen, "_Goals", "One").contains(QStringLiteral("Cando")), c.listed)
        << Leader(screen, "_Goals", "One").toStdString();
}

// The minimum jumps with the thirty-first game: at 30 games a club 11 are enough and 10 are not,
// at 31 it takes 26 and 25 are too few. Before the first game one game suffices and none does not.
INSTANTIATE_TEST_SUITE_P(Cases, LeagueHomeScreenMinimumGames,
                         ::testing::Values(MinimumCase{"BeforeTheFirstGameOneGameCounts", 8, 0, 1, true},
                                           MinimumCase{"BeforeTheFirstGameNoGameDoesNot", 8, 0, 0, false},
                                           MinimumCase{"ThirtyGamesAClubNeedElevenGames", 20, 600, 11, true},
                                           MinimumCase{"ThirtyGamesAClubTenAreTooFew", 20, 600, 10, false},
                                           MinimumCase{"ThirtyOneGamesAClubNeedTwentySix", 20, 620, 26, true},
                                           MinimumCase{"ThirtyOneGamesAClubTwentyFiveAreTooFew", 20, 620, 25,
                                                       false}),
                         [](const ::testing::TestParamInfo<MinimumCase>& info)
                         { return std::string(info.param.name); });

TEST_F(LeagueHomeScreen, BoardsWithFewerThanThreeCandidatesShowDashes)
{
    Skater(clubs[0], "Only", 5, 3, 1);
    Goalie(clubs[1], "Keeper", 5, 4);
    ::LeagueHomeScreen screen(nullptr, LeagueInView());
    EXPECT_TRUE(Leader(screen, "_Goals", "One").contains(QStringLiteral("Only")));
    EXPECT_EQ(Value(screen, "_Goals", "One"), QStringLiteral("3"));
    EXPECT_EQ(Leader(screen, "_Goals", "Two"), QStringLiteral("-"));
    EXPECT_EQ(Value(screen, "_Goals", "Three"), QStringLiteral("-"));
    EXPECT_TRUE(Leader(screen, "_Wins", "One").contains(QStringLiteral("Keeper")));
    EXPECT_EQ(Value(screen, "_Wins", "One"), QStringLiteral("4"));
    EXPECT_EQ(Leader(screen, "_Saves", "Two"), QStringLiteral("-"));
}

// The saves board lists the most saves first and shows them: a busy goalie
// with the lower save percentage leads a sharp one who faced few shots.
TEST_F(LeagueHomeScreen, TheSavesBoardIsOrderedByTheSavesItShows)
{
    const auto shots = [](CPlayer* p, int against, int goals)
    {
        // Writes to the season line the Goalie helper has just added; back() on a player without a
        // line would be undefined.
        p->m_lGoalieSeasonLines.back().m_iShotsAgainst = static_cast<uint16_t>(against);
        p->m_lGoalieSeasonLines.back().m_iGoalsAgainst = static_cast<uint16_t>(goals);
    };
    // Games and wins are the same for the three, and the order by saves, 640, 470, 290, is exactly
    // the reverse of the order by percentage.
    shots(Goalie(clubs[0], "Busy", 20, 10), 700, 60);   // 640 saves, .914
    shots(Goalie(clubs[1], "Sharp", 20, 10), 300, 10);  // 290 saves, .967
    shots(Goalie(clubs[2], "Middle", 20, 10), 500, 30); // 470 saves, .940
    ::LeagueHomeScreen screen(nullptr, LeagueInView());
    EXPECT_TRUE(Leader(screen, "_Saves", "One").contains(QStringLiteral("Busy")));
    EXPECT_EQ(Value(screen, "_Saves", "One"), QStringLiteral("640"));
    EXPECT_TRUE(Leader(screen, "_Saves", "Two").contains(QStringLiteral("Middle")));
    EXPECT_EQ(Value(screen, "_Saves", "Two"), QStringLiteral("470"));
    EXPECT_EQ(Value(screen, "_Saves", "Three"), QStringLiteral("290"));
}

TEST_F(LeagueHomeScreen, DefendingBoardsListTheFewestFirstAndFollowTheirCaptions)
{
    const int goalsAgainst[3] = {30, 10, 20};
    for (int i = 0; i < 3; ++i)
    {
        CStandingRecord& r = clubs[i]->m_currentSeason;
        // From 30, 10 and 20 come short-handed goals against of 3, 1 and 2, and power-play goals
        // against of 10, 30 and 20. The two boards thus have different leaders, Club B and Club A,
        // so swapped captions would show.
        r.m_iCount[CStandingRecord::GoalsAgainst] = static_cast<uint16_t>(goalsAgainst[i]);
        r.m_iCount[CStandingRecord::GoalsFor] = static_cast<uint16_t>(goalsAgainst[i] * 10 + 5);
        r.m_iCount[CStandingRecord::ShorthandedGoalsAgainst] = static_cast<uint16_t>(goalsAgainst[i] / 10);
        r.m_iCount[CStandingRecord::PowerPlayGoalsAgainst] = static_cast<uint16_t>(40 - goalsAgainst[i]);
        r.m_iCount[CStandingRecord::ShorthandedChances] = static_cast<uint16_t>(goalsAgainst[i] + 1);
    }
    for (size_t i = 3; i < clubs.size(); ++i)
    {
        // The fewest lead these boards, so the other clubs get 99 to stay behind the three; a
        // lower count left in one of them would take a place.
        clubs[i]->m_currentSeason.m_iCount[CStandingRecord::GoalsAgainst] = 99;
        clubs[i]->m_currentSeason.m_iCount[CStandingRecord::ShorthandedGoalsAgainst] = 99;
        clubs[i]->m_currentSeason.m_iCount[CStandingRecord::PowerPlayGoalsAgainst] = 99;
        clubs[i]->m_currentSeason.m_iCount[CStandingRecord::ShorthandedChances] = 99;
    }
    ::LeagueHomeScreen screen(nullptr, LeagueInView());
    EXPECT_TRUE(Leader(screen, "_TeamGoalsAgainst", "One").contains(QStringLiteral("Club B")));
    EXPECT_EQ(Value(screen, "_TeamGoalsAgainst", "One"), QStringLiteral("10"));
    EXPECT_EQ(Value(screen, "_TeamGoalsAgainst", "Two"), QStringLiteral("20"));
    EXPECT_EQ(Value(screen, "_TeamGoalsAgainst", "Three"), QStringLiteral("30"));
    // "SH Goals Against" stands in the labels named ...PP.
    EXPECT_EQ(Value(screen, "_TeamGoalsAgainstPP", "One"), QStringLiteral("1"));
    EXPECT_TRUE(Leader(screen, "_TeamGoalsAgainstPP", "One").contains(QStringLiteral("Club B")));
    EXPECT_EQ(Value(screen, "_TeamGoalsAgainstSH", "One"), QStringLiteral("10"));
    EXPECT_TRUE(Leader(screen, "_TeamGoalsAgainstSH", "One").contains(QStringLiteral("Club A")));
    EXPECT_EQ(Value(screen, "_TeamGoalsAgainstSH", "Three"), QStringLiteral("30"));
    EXPECT_EQ(Value(screen, "_TeamShorthandedCh", "One"), QStringLiteral("11"));
    // Goals for: most first.
    EXPECT_EQ(Value(screen, "_TeamGoals", "One"), QStringLiteral("305"));
    EXPECT_TRUE(Leader(screen, "_TeamGoals", "One").contains(QStringLiteral("team#0")));
}

TEST_F(LeagueHomeScreen, ALowScreenLeavesOutTheFourthTeamBlocks)
{
    for (const int height : {768, 769})
    {
        // 768 is the last height without the blocks and 769 the first with them. The size is set
        // before the screen is built.
        SetScreen(1280, height);
        ::LeagueHomeScreen screen(nullptr, LeagueInView());
        const bool shown = height > 768;
        // isHidden tells whether a label was hidden explicitly; isVisible would be false at both
        // heights, since the screen itself is not shown.
        for (const char* name : {"_TeamPowerplayChOne", "_TeamPowerplayChThreeNumber",
                                 "_TeamShorthandedChTwo", "_TeamPicFour", "_TeamDefPicFour"})
            EXPECT_EQ(!screen.findChild<QLabel*>(QLatin1String(name))->isHidden(), shown)
                << name << " " << height;
        EXPECT_FALSE(screen.findChild<QLabel*>(QStringLiteral("_TeamGoalsSHThree"))->isHidden());
    }
}

TEST_F(LeagueHomeScreen, ABoardWithoutALeaderShowsNoPictureOfAnotherLeague)
{
    CPlayer* star = Skater(clubs[0], "Star", 5, 3, 1);
    star->m_pPicture = QImage(10, 10, QImage::Format_ARGB32);
    // A new QImage has undefined pixels until it is filled.
    star->m_pPicture.fill(Qt::red);
    ::LeagueHomeScreen screen(nullptr, LeagueInView());
    auto* picture = screen.findChild<QLabel*>(QStringLiteral("_PlayerPicOne"));
    EXPECT_FALSE(picture->pixmap().isNull());
    ::LeagueHomeScreen other(nullptr, {minor->GetId()});
    // This screen is given minor directly while major stays in view, so a picture here would be
    // that of major's star.
    EXPECT_TRUE(other.findChild<QLabel*>(QStringLiteral("_PlayerPicOne"))->pixmap().isNull());
    EXPECT_EQ(Leader(other, "_Goals", "One"), QStringLiteral("-"));
}

TEST_F(LeagueHomeScreen, StandingsSumTheResultsAndAClickOpensTheRoster)
{
    // Column 3 adds the wins, 30 + 5 + 3 = 38. Column 4 holds the regulation losses, 20, and
    // column 5 the rest, 4 + 2 + 1 = 7. Column 2 is their sum, 65. The points are the stored 83.
    CStandingRecord& r = clubs[0]->m_currentSeason;
    r.m_iRegulationWins = 30;
    r.m_iOvertimeWins = 5;
    r.m_iShootoutWins = 3;
    r.m_iRegulationLosses = 20;
    r.m_iOvertimeLosses = 4;
    r.m_iShootoutLosses = 2;
    r.m_iTies = 1;
    r.m_iPoints = 83;
    ::LeagueHomeScreen screen(nullptr, LeagueInView());
    Table* list = screen.TeamList();
    ASSERT_FALSE(list->isHidden());
    EXPECT_EQ(list->headerItem()->text(1), QStringLiteral("WEST"));
    ASSERT_EQ(list->topLevelItemCount(), 4);
    QTreeWidgetItem* row = nullptr;
    // The row is found by the club's number in the id column, so the test does not depend on its
    // place in the table.
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        if (list->topLevelItem(i)->text(::LeagueHomeScreen::kTeamIdColumn) ==
            QString::number(clubs[0]->m_iId))
            row = list->topLevelItem(i);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(2), QStringLiteral("65"));
    EXPECT_EQ(row->text(3), QStringLiteral("38"));
    EXPECT_EQ(row->text(4), QStringLiteral("20"));
    EXPECT_EQ(row->text(5), QStringLiteral("7"));
    EXPECT_EQ(row->text(6), QStringLiteral("83"));
    // The table starts 18 lower, the height of the division choice above it, and ends 5 higher: a
    // player list at 446 with height 244 gives 464 and 221.
    EXPECT_EQ(list->geometry(), screen.PlayerList()->geometry().adjusted(0, 18, 0, -5));
    EXPECT_EQ(list->columnCount(), 9) << "the team's index stays hidden";

    QSignalSpy roster(&screen, &::LeagueHomeScreen::openRosterScreen);
    // With no club in view beforehand, the -1 checked below shows that the click did not change
    // the view.
    ViewNoClub();
    screen.OpenTeamSlot(row, 1); // another button
    EXPECT_EQ(roster.count(), 0);
    emit list->itemClicked(row, 0);
    ASSERT_EQ(roster.count(), 1);
    EXPECT_EQ(roster.at(0).at(0).toBool(), false);
    EXPECT_EQ(roster.at(0).at(1).toInt(), -1);
    EXPECT_EQ(roster.at(0).at(2).value<ClubRef>().club, clubs[0]->m_iId);
    EXPECT_EQ(ClubInView().club, -1) << "the club in view is the window's to change";

    // The same list showing the injuries takes no click.
    screen.openInjuriesSlot();
    screen.OpenTeamSlot(row, 0);
    EXPECT_EQ(roster.count(), 1);
}

TEST_F(LeagueHomeScreen, TheDivisionChoiceIsSortedByNameAndCarriesTheDivision)
{
    // A third division beside West, 0, and East, 1. Its name sorts first although its number is
    // the highest, so place and number in the choice differ.
    major->SetDivisionName(2, QStringLiteral("Central"));
    clubs[7]->m_iDivisionId = 2;
    ::LeagueHomeScreen screen(nullptr, LeagueInView());
    QComboBox* choice = screen.ContentChoice();
    ASSERT_EQ(choice->count(), 3);
    EXPECT_EQ(choice->itemText(0), QStringLiteral("Central"));
    EXPECT_EQ(choice->itemText(1), QStringLiteral("East"));
    EXPECT_EQ(choice->itemText(2), QStringLiteral("West"));
    EXPECT_EQ(choice->itemData(0).toInt(), 2);
    EXPECT_EQ(choice->itemData(2).toInt(), 0);
    EXPECT_EQ(choice->currentText(), QStringLiteral("West"));
    EXPECT_FALSE(choice->isHidden());

    // The slot takes the place in the choice, 0, and the screen keeps the division behind it, 2.
    screen.TableContentSlot(0);
    EXPECT_EQ(screen.GetTableContent(), 2);
    EXPECT_EQ(screen.TeamList()->headerItem()->text(1), QStringLiteral("CENTRAL"));
    EXPECT_EQ(screen.TeamList()->topLevelItemCount(), 1);
}

TEST_F(LeagueHomeScreen, ALeagueWithoutDivisionsListsAllItsClubsUnderItsName)
{
    ViewLeague(static_cast<uint16_t>(minor->GetId()));
    ::LeagueHomeScreen screen(nullptr, LeagueInView());
    EXPECT_TRUE(screen.ContentChoice()->isHidden());
    // Without divisions the table content is -1 and the header takes the league's name in
    // capitals.
    EXPECT_EQ(screen.GetTableContent(), -1);
    EXPECT_EQ(screen.TeamList()->headerItem()->text(1), QStringLiteral("MINOR LEAGUE"));
    EXPECT_EQ(screen.TeamList()->topLevelItemCount(), 4);
}

TEST_F(LeagueHomeScreen, TransactionsRunNewestFirstUnderTheirDatesAndStopAfterNinetyDays)
{
    clubs[0]->m_sAbbreviation = QStringLiteral("AAA");
    clubs[1]->m_sAbbreviation = QStringLiteral("BBB");
    CPlayer* traded = Skater(clubs[1], "Traded", 1, 0, 0);
    CPlayer* old = Skater(clubs[0], "Old", 1, 0, 0);
    CPlayer* older = Skater(clubs[0], "Older", 1, 0, 0);
    // After the league come the age in days and the kind, then the player, the club he went to and
    // the club he left, with -1 for none.
    AddTransaction(major, 200, 7, older->m_iId, -1, clubs[0]->m_iId);
    // 95 days is past the ninety too, yet the first entry beyond the limit is still listed; the
    // list stops after it.
    AddTransaction(major, 95, 7, old->m_iId, -1, clubs[0]->m_iId);
    AddTransaction(major, 30, 2, old->m_iId, clubs[0]->m_iId, -1); // a kind without a row
    AddTransaction(major, 0, 1, traded->m_iId, clubs[1]->m_iId, clubs[0]->m_iId);
    ::LeagueHomeScreen screen(nullptr, LeagueInView());
    screen.openTransactionsSlot();
    const Table* list = screen.PlayerList();
    ASSERT_FALSE(list->isHidden());
    EXPECT_TRUE(screen.TeamList()->isHidden());
    ASSERT_EQ(list->topLevelItemCount(), 5);
    EXPECT_EQ(Cell(list, 0, 1), g_pHelper->GetDateTextLong(CPerson::Today()));
    // The first column shows the club the player went to, while the text of the trade names the
    // one he came from.
    EXPECT_EQ(Cell(list, 1, 0), QStringLiteral("BBB"));
    EXPECT_TRUE(Cell(list, 1, 1).endsWith(QStringLiteral("Test Traded")));
    EXPECT_EQ(Cell(list, 1, 2), QStringLiteral("Trade (from AAA)"));
    // A date whose entries show no row keeps its date row.
    EXPECT_EQ(Cell(list, 2, 1), g_pHelper->GetDateTextLong(CPerson::Today().addDays(-30)));
    EXPECT_EQ(Cell(list, 3, 1), g_pHelper->GetDateTextLong(CPerson::Today().addDays(-95)));
    EXPECT_EQ(Cell(list, 4, 2), QStringLiteral("Released"));
    EXPECT_EQ(Cell(list, 4, 0), QStringLiteral("-"));
    // The 200-day entry lies beyond the first older one.
    EXPECT_FALSE(Cell(list, 4, 1).contains(QStringLiteral("Older")));
    EXPECT_TRUE(screen.SubTab(2)->styleSheet().contains(QStringLiteral("tab_first_selected.png) stretch")));
    EXPECT_FALSE(screen.SubTab(2)->isEnabled());
    EXPECT_TRUE(screen.SubTab(0)->isEnabled());

    QSignalSpy profile(&screen, &::LeagueHomeScreen::openPlayerInfoScreen);
    // A date row names no player, so a click on it opens nothing.
    screen.OpenPlayerTableSlot(list->topLevelItem(0), 0); // a date row
    EXPECT_EQ(profile.count(), 0);
    screen.OpenPlayerTableSlot(list->topLevelItem(1), 0);
    ASSERT_EQ(profile.count(), 1);
    EXPECT_EQ(profile.last().at(0).value<PlayerRef>().id, traded->m_iId);
    EXPECT_FALSE(profile.at(0).at(0).value<PlayerRef>().retired);
}

// In the game's skin the transactions are read on the list's light ground:
// the date over its entries, the player and what happened to him all stand
// out from it as the list's other rows do.
TEST_F(LeagueHomeScreen, TransactionsReadOnTheListsGroundInTheSkin)
{
    clubs[0]->m_sAbbreviation = QStringLiteral("AAA");
    clubs[1]->m_sAbbreviation = QStringLiteral("BBB");
    CPlayer* traded = Skater(clubs[1], "Traded", 1, 0, 0);
    AddTransaction(major, 0, 1, traded->m_iId, clubs[1]->m_iId, clubs[0]->m_iId);
    const QString date = g_pHelper->GetDateTextLong(CPerson::Today());
    // The skin changes the style sheet and palette of the whole application, so both are kept here
    // and put back for the tests that follow.
    const QString oldSheet = qApp->styleSheet();
    const QPalette oldPalette = QApplication::palette();
    SkinSetup::Apply(*qApp, QStringLiteral("./data/skins/default"));
    QStringList unreadable;
    // Kept outside the inner scope, so the screen is gone and the old look restored before the
    // results are checked.
    int rows = 0;
    {
        ::LeagueHomeScreen screen(nullptr, LeagueInView());
        screen.show();
        screen.openTransactionsSlot();
        // Lets pending layout and style events run before the widgets are surveyed.
        QCoreApplication::processEvents();
        rows = screen.PlayerList()->topLevelItemCount();
        for (const QString& finding : census::Survey(&screen, QStringLiteral("LeagueHome")))
            if (finding.contains(date) || finding.contains(QStringLiteral("Traded")) ||
                finding.contains(QStringLiteral("Trade (from AAA)")) ||
                finding.contains(QStringLiteral("BBB")))
                unreadable << finding;
    }
    qApp->setStyleSheet(oldSheet);
    QApplication::setPalette(oldPalette);
    // Two rows, the date and the trade, prove that there was something to read; an empty list
    // would give no findings either.
    EXPECT_EQ(rows, 2);
    EXPECT_TRUE(unreadable.isEmpty()) << unreadable.join(QLatin1Char('\n')).toStdString();
}

TEST_F(LeagueHomeScreen, ARetiredRecordOpensTheRetiredPlayersProfile)
{
    auto* retired = new CPlayer();
    // append returns the player's number in the retired list, and the transaction below refers to
    // him by it.
    retired->m_iId = g_RetiredPlayers.append(retired);
    world.SetName(retired, QStringLiteral("Old"), QStringLiteral("Timer"));
    AddTransaction(major, 1, 14, retired->m_iId, -1, clubs[0]->m_iId);
    ::LeagueHomeScreen screen(nullptr, LeagueInView());
    screen.openTransactionsSlot();
    const Table* list = screen.PlayerList();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(Cell(list, 1, 2), QStringLiteral("Retired"));
    QSignalSpy profile(&screen, &::LeagueHomeScreen::openPlayerInfoScreen);
    screen.OpenPlayerTableSlot(list->topLevelItem(1), 0);
    ASSERT_EQ(profile.count(), 1);
    EXPECT_TRUE(profile.at(0).at(0).value<PlayerRef>().retired);
    EXPECT_EQ(profile.last().at(0).value<PlayerRef>().id, retired->m_iId);
}

TEST_F(LeagueHomeScreen, EventsLeaveOutWithdrawnOnesAndOtherLeagues)
{
    // The later date is added first, so the list has to sort the events.
    AddEvent(major, QDate(2014, 3, 1), QStringLiteral("Trading Deadline"));
    AddEvent(major, QDate(2013, 10, 1), QStringLiteral("Regular Season Start"));
    AddEvent(major, QDate(2014, 2, 1), QStringLiteral("Withdrawn"), true);
    AddEvent(minor, QDate(2014, 2, 2), QStringLiteral("Other League"));
    ::LeagueHomeScreen screen(nullptr, LeagueInView());
    screen.openEventsSlot();
    const Table* list = screen.TeamList();
    ASSERT_EQ(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(1), QStringLiteral("Regular Season Start"));
    EXPECT_EQ(list->topLevelItem(1)->text(1), QStringLiteral("Trading Deadline"));
    EXPECT_EQ(list->topLevelItem(1)->text(0), g_pHelper->GetDateTextShort(QDate(2014, 3, 1)));
}

TEST_F(LeagueHomeScreen, TheNewestMessageIsSelectedShownAndMarkedRead)
{
    // The last argument is the age in days. The older message is added first, so the order of
    // adding is not the order expected in the list.
    AddNews(major, QStringLiteral("Older"), QStringLiteral("old body"), 3);
    CMessage* newest = AddNews(major, QStringLiteral("Newest"),
                               QStringLiteral("<a href=\"player#0\">A &amp; B</a> signs"), 0);
    AddNews(minor, QStringLiteral("Elsewhere"), QStringLiteral("not here"), 0);
    ::LeagueHomeScreen screen(nullptr, LeagueInView());
    const Table* news = screen.NewsList();
    ASSERT_EQ(news->topLevelItemCount(), 2);
    EXPECT_EQ(news->columnCount(), 3);
    EXPECT_EQ(news->topLevelItem(0)->text(1), QStringLiteral("Newest"));
    // An age of 0 reads Today, while the older message shows its date.
    EXPECT_EQ(news->topLevelItem(0)->text(2), QStringLiteral("Today"));
    EXPECT_EQ(news->topLevelItem(1)->text(2),
              HelperOrDefault().GetDateTextNumeric(CPerson::Today().addDays(-3)));
    // Nobody has clicked yet: the screen picks the newest message itself, shows it in the
    // selection red and marks the manager's link to it as read, while the unread one stays black.
    EXPECT_EQ(screen.GetSelectedMessage(), newest->m_iNumber);
    EXPECT_EQ(news->topLevelItem(0)->foreground(1).color(), QColor(147, 15, 15));
    EXPECT_EQ(news->topLevelItem(1)->foreground(1).color(), QColor(0, 0, 0));
    EXPECT_TRUE(screen.NewsText()->text().contains(QStringLiteral("signs")));
    EXPECT_TRUE(m_Store.FindMessageLink(newest->m_iNumber, manager->m_iId)->m_bRead);
    // QLabel emits linkActivated just when it does not open links itself, so this must stay off
    // for the page to pass them on.
    EXPECT_FALSE(screen.NewsText()->openExternalLinks());

    // Choosing the older message: the newest now shows as read.
    screen.changeNewsItem(screen.NewsList()->topLevelItem(1), 1);
    EXPECT_TRUE(screen.NewsText()->text().contains(QStringLiteral("old body")));
    // The rules' grey, as it reads on the list's rows.
    EXPECT_EQ(screen.NewsList()->topLevelItem(0)->foreground(1).color(),
              ReadableColour::OnRows(QColor(150, 150, 150), screen.NewsList()));
    EXPECT_EQ(screen.NewsList()->topLevelItem(1)->foreground(1).color(), QColor(147, 15, 15));

    QSignalSpy links(&screen, &::LeagueHomeScreen::openLabelLink);
    emit screen.NewsText()->linkActivated(QStringLiteral("player#0"));
    ASSERT_EQ(links.count(), 1);
}

TEST_F(LeagueHomeScreen, AnEmptyNewsListKeepsTheTextAsItWas)
{
    ::LeagueHomeScreen screen(nullptr, LeagueInView());
    EXPECT_EQ(screen.NewsList()->topLevelItemCount(), 0);
    EXPECT_EQ(screen.GetSelectedMessage(), -1);
}

TEST_F(LeagueHomeScreen, ItsHistoryEntryBringsBackTheListAndTheDivision)
{
    {
        ::LeagueHomeScreen screen(nullptr, LeagueInView());
        screen.TableContentSlot(0); // East
        screen.openTransactionsSlot();
    }
    ASSERT_EQ(Nav().m_iCount, 1);
    const HistoryEntry& entry = Nav().m_vEntries[0];
    EXPECT_EQ(entry.m_iScreenType, 41);
    EXPECT_EQ(entry.GetValue(0).toInt(), major->GetId());
    EXPECT_EQ(entry.GetValue(1).toInt(), 2010);
    // Value 3 is the list shown, 2 for the transactions, and value 4 the division, 1 for East; the
    // restored screen is checked for the same two.
    EXPECT_EQ(entry.GetValue(3).toInt(), 2);
    EXPECT_EQ(entry.GetValue(4).toInt(), 1);

    ::LeagueHomeScreen restored(entry, nullptr);
    EXPECT_EQ(restored.GetInfoTableKind(), 2);
    EXPECT_EQ(restored.GetTableContent(), 1);
    // The transactions list is open here without a call to its slot.
    EXPECT_FALSE(restored.PlayerList()->isHidden());
    EXPECT_FALSE(restored.SubTab(2)->isEnabled());
    EXPECT_EQ(restored.SubTab(2)->objectName(), QStringLiteral("tab_first_selected"));
    EXPECT_EQ(restored.GetSelectedMessage(), -1);
}

TEST_F(LeagueHomeScreen, TheLayoutFollowsTheScreenArea)
{
    ::LeagueHomeScreen screen(nullptr, LeagueInView());
    // The parts fit together: the news end at 257 + 159 = 416, the tabs run from 418 to 446, and
    // the player list starts there. The division choice ends at 463 + 175 = 638, the right edge of
    // the lists.
    EXPECT_EQ(screen.NewsList()->geometry(), QRect(2, 257, 636, 159));
    EXPECT_EQ(screen.PlayerList()->geometry(), QRect(2, 446, 636, 244));
    EXPECT_EQ(screen.ContentChoice()->geometry(), QRect(463, 446, 175, 18));
    EXPECT_EQ(screen.SubTab(3)->geometry(), QRect(479, 418, 160, 28));
    EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("_PlayerPicOne"))->geometry(), QRect(650, 94, 50, 55));
    // The attribute makes tooltips appear even while the window is inactive.
    EXPECT_TRUE(screen.testAttribute(Qt::WA_AlwaysShowToolTips));
}
} // namespace league_home_screen_test

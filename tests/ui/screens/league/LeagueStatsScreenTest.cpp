/*
 * Drives the league statistics page through its tabs, choice boxes and slots, then reads the
 * result back from labels, tree rows, menus and emitted signals. Players, club records and rules
 * go into the fixture's world first and the page is built afterwards, since it fills its boards
 * and tables from that data. One page switches between skater leaders, team stats, player stats,
 * goalie leaders and attendance, and the same slots mean different things depending on the view
 * showing. The menu tests name a player with SetMenuPlayer before they build the menu or call an
 * appointment or offer slot.
 */
#include "ui/screens/league/LeagueStatsScreen.h"
#include "support/NavigationSupport.h"
#include "ui/screens/BrowseList.h"

#include "core/database/ActingManager.h"
#include "core/transactions/CTradeOffer.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueMarketWorld.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"
#include "ui/tables/Table.h"
#include "ui/screens/ListFilter.h"
#include "core/helper/PlayerListFilter.h"

#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <functional>

namespace league_stats_screen_test
{
// The fixture carries the same name as the page it tests and hides it inside this namespace, which
// is why the tests write ::LeagueStatsScreen for the widget.
class LeagueStatsScreen : public LeagueMarketWorld
{
protected:
    // A skater of the club with this season's regular-season line.
    CPlayer* Scorer(CTeam* club, const char* last, int games, int goals, int assists, int faceoffs = 0)
    {
        CPlayer* p = Skater(club, last, games, goals, assists);
        // Faceoffs go on the last season line, so Skater must already have appended one for this
        // player; back() has no meaning on an empty list.
        p->m_lSkaterSeasonLines.back().m_iFaceoffsTaken = static_cast<uint16_t>(faceoffs);
        p->SetBirthDate(1990, 3, 1);
        p->m_dAbility = 50;
        p->m_dPotential = 60;
        p->SetFranchiseTeamId(club->m_iId);
        // Leaders are cached, so the cache is dropped once the player is complete; a page built
        // from older leaders could miss him.
        CLeague::ClearLeaderCache();
        return p;
    }
    static QString Label(const QWidget& screen, const char* prefix, int box)
    {
        // Boxes count from 1 and their widgets are named by prefix and number: "_Value" with box 3
        // reads the label "_Value3".
        return Text(screen, QString::fromLatin1(prefix) + QString::number(box));
    }
    static QStringList Column(const QTreeWidget* table, int column)
    {
        // Cells come back as text in the order the rows now stand, so a comparison checks the
        // sorting and the formatting together.
        QStringList cells;
        for (int i = 0; i < table->topLevelItemCount(); ++i)
            cells << table->topLevelItem(i)->text(column);
        return cells;
    }
};

// --- Leader boards ---

TEST_F(LeagueStatsScreen, AFreshPageShowsTheSkaterLeaders)
{
    // The three lines are chosen to give each board another order: goals are 5, 7 and 2, assists
    // 1, 4 and 9, points 6, 11 and 11.
    Scorer(clubs[0], "Able", 10, 5, 1);
    Scorer(clubs[1], "Baker", 10, 7, 4);
    Scorer(clubs[2], "Cole", 10, 2, 9);
    ::LeagueStatsScreen screen(nullptr, LeagueRef{major->GetId()});
    EXPECT_EQ(screen.GetView(), 0);
    EXPECT_TRUE(screen.SubTab(0)->isDown());
    EXPECT_FALSE(screen.SubTab(2)->isDown());
    EXPECT_EQ(screen.SplitChoice()->currentText(), QStringLiteral("Regular Season"));
    // The page itself is never shown here, so plain isVisible() would be false for any child;
    // isVisibleTo asks whether the child would show along with its page.
    EXPECT_FALSE(screen.PlayerList()->isVisibleTo(&screen));

    EXPECT_EQ(Label(screen, "_Header", 1), QStringLiteral("GOALS"));
    EXPECT_EQ(Label(screen, "_Value", 1), QStringLiteral("7"));
    EXPECT_TRUE(Label(screen, "_Name", 1).contains(QStringLiteral("Baker")));
    // The leader sits in the labels above the table, so Baker's 7 goals are missing from the rows
    // and only Able and Cole remain.
    const QStringList names = Column(screen.BoxTable(1), 2);
    ASSERT_EQ(names.size(), 2);
    EXPECT_TRUE(names[0].contains(QStringLiteral("Able")));
    EXPECT_TRUE(names[1].contains(QStringLiteral("Cole")));
    // Ranks in the table start at 2 because the leader in the labels holds rank 1.
    EXPECT_EQ(Column(screen.BoxTable(1), 0), (QStringList{QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(Label(screen, "_Value", 2), QStringLiteral("9"));
    // Equal points: more goals first.
    EXPECT_EQ(Label(screen, "_Value", 3), QStringLiteral("11"));
    // Baker has 7 + 4 and Cole 2 + 9, both 11 points; Baker's 7 goals against 2 put him in the
    // labels and Cole in the first row.
    EXPECT_TRUE(Label(screen, "_Name", 3).contains(QStringLiteral("Baker")));
    EXPECT_TRUE(Column(screen.BoxTable(3), 2).first().contains(QStringLiteral("Cole")));

    // A click on a row picks its player out of the hidden column.
    QTreeWidgetItem* row = screen.BoxTable(1)->topLevelItem(0);
    // The spy has to be connected before the slot runs, since it records only signals emitted
    // after it exists.
    QSignalSpy profile(&screen, &::LeagueStatsScreen::openPlayerInfoScreen);
    screen.OpenPlayerTableSlot(row, 0);
    ASSERT_EQ(profile.count(), 1);
    // Looking the emitted id up in the database proves that it names the right player: row 0 of
    // the goals board is Able, second behind Baker.
    EXPECT_EQ(DATABASE::GetPlayer(profile.last().at(0).value<PlayerRef>().id)->GetLastName(),
              QStringLiteral("Able"));
}

TEST_F(LeagueStatsScreen, ABoardWithoutALeaderShowsNoOldPicture)
{
    ::LeagueStatsScreen screen(nullptr, LeagueRef{major->GetId()});
    auto* picture = screen.findChild<QLabel*>(QStringLiteral("_PlayerPic1"));
    ASSERT_NE(picture, nullptr);
    // No player has a season line here, so the board has no leader. The red picture is planted
    // after the page was built, and the refresh has to remove it as well as write the dashes.
    QPixmap old(4, 4);
    old.fill(Qt::red);
    picture->setPixmap(old);
    screen.updateScreen();
    EXPECT_TRUE(picture->pixmap().isNull());
    EXPECT_EQ(Label(screen, "_Value", 1), QStringLiteral("-"));
    EXPECT_EQ(Label(screen, "_Name", 1), QStringLiteral("-"));
    EXPECT_EQ(screen.BoxTable(1)->topLevelItemCount(), 0);
    // The column titles stay even though the table has no rows.
    EXPECT_EQ(screen.BoxTable(1)->headerItem()->text(2), QStringLiteral("Name"));
}

TEST_F(LeagueStatsScreen, TheFaceoffBoardNeedsMoreThanSixFaceoffsAGame)
{
    PlayGames(major, 16); // two games a club
    // The limit is strict: 12 faceoffs in 2 games are exactly 6 a game and fail, while 13 are 6.5
    // and pass.
    Scorer(clubs[0], "Exact", 2, 0, 0, 12);
    Scorer(clubs[1], "OneMore", 2, 0, 0, 13);
    ::LeagueStatsScreen screen(nullptr, LeagueRef{major->GetId()});
    EXPECT_TRUE(Label(screen, "_Name", 7).contains(QStringLiteral("OneMore")));
    // Were the player with exactly 6 a game let in, he would stand here as the runner-up, so the
    // empty table proves that he was left out.
    EXPECT_EQ(screen.BoxTable(7)->topLevelItemCount(), 0);
}

TEST_F(LeagueStatsScreen, TheGoalieBoardsHaveTheirOwnTitles)
{
    Goalie(clubs[0], "Keeper", 5, 4);
    // Scorer drops the leader cache by itself, but no skater is added here, so the test does it
    // before the page reads the goalies.
    CLeague::ClearLeaderCache();
    ::LeagueStatsScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.SetGoalieLeader();
    EXPECT_TRUE(screen.SubTab(3)->isDown());
    // The goalie view reuses the numbered boxes of the skater view; titles from the start, middle
    // and end of the board show that they were replaced.
    EXPECT_EQ(Label(screen, "_Header", 1), QStringLiteral("WINS"));
    EXPECT_EQ(Label(screen, "_Header", 5), QStringLiteral("GOALS AGAINST AVR."));
    EXPECT_EQ(Label(screen, "_Header", 14), QStringLiteral("TIME ON ICE"));
    EXPECT_EQ(Label(screen, "_Value", 1), QStringLiteral("4"));
}

// --- Tables ---

TEST_F(LeagueStatsScreen, TheTotalRowSumsEveryColumnAndTakesItsRatiosFromTheSums)
{
    using C = CStandingRecord::Counter;
    // Games played follow from the results: two wins make 2 games for the first club and one loss
    // makes 1 for the second. The other six clubs have played none.
    clubs[0]->m_currentSeason.m_iRegulationWins = 2;
    clubs[0]->m_currentSeason.m_iCount[C::GoalsFor] = 5;
    clubs[0]->m_currentSeason.m_iCount[C::FaceoffsTaken] = 11;
    clubs[0]->m_currentSeason.m_iCount[C::Hits] = 9;
    clubs[0]->m_iSeasonInjuryDays = 12;
    clubs[1]->m_iSeasonInjuryDays = 5;
    clubs[1]->m_currentSeason.m_iRegulationLosses = 1;
    clubs[1]->m_currentSeason.m_iCount[C::GoalsFor] = 1;
    clubs[1]->m_currentSeason.m_iCount[C::Assists] = 3;
    clubs[1]->m_currentSeason.m_iCount[C::FaceoffsTaken] = 4;
    ::LeagueStatsScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.SetTeamStats();
    Table* table = screen.TeamTable();
    // Eight clubs and the total row below them.
    ASSERT_EQ(table->topLevelItemCount(), 9);
    QTreeWidgetItem* first = table->topLevelItem(0);
    EXPECT_EQ(first->text(2), clubs[0]->GetFullName());
    // 5 goals in 2 games.
    EXPECT_EQ(first->text(5), QStringLiteral("2.50"));
    EXPECT_EQ(first->text(7), QStringLiteral("0.00")) << "goals without assists";
    // The second club has 3 assists on 1 goal.
    EXPECT_EQ(table->topLevelItem(1)->text(7), QStringLiteral("3.00"));
    EXPECT_EQ(table->topLevelItem(2)->text(5), QStringLiteral("0.00")) << "no game played";
    // The ratios here are worked out from the sums, not averaged over the rows: goals are 6 / 3
    // games = 2.00, where the mean of 2.50 and 1.00 would be 1.75. Likewise assists are 3 / 6
    // goals = 0.50, and faceoffs 15 / 3 games = 5.00.
    QTreeWidgetItem* total = table->topLevelItem(8);
    EXPECT_EQ(total->text(2), QStringLiteral("Total"));
    EXPECT_EQ(total->text(3), QStringLiteral("3")) << "the clubs' games";
    EXPECT_EQ(total->text(4), QStringLiteral("6"));
    EXPECT_EQ(total->text(5), QStringLiteral("2.00")) << "goals a club and game, as in the rows";
    EXPECT_EQ(total->text(7), QStringLiteral("0.50")) << "assists a goal";
    EXPECT_EQ(total->text(14), QStringLiteral("9")) << "the hits of all games, as the column says";
    EXPECT_EQ(total->text(15), QStringLiteral("15"));
    EXPECT_EQ(total->text(16), QStringLiteral("5.00"));
    EXPECT_EQ(total->text(19), QStringLiteral("17")) << "the days lost to injuries, summed";
    // The total stands for no club, so its id cell holds -1 instead of a club's id.
    EXPECT_EQ(total->text(::LeagueStatsScreen::kTeamIdColumn).toInt(), -1);

    screen.TeamTableContentSlot(1);
    EXPECT_EQ(table->headerItem()->text(11), QStringLiteral("PP%"));
    // A percentage without any attempts shows a dash, whereas a per-game figure without games
    // shows 0.00, as the third club does in the next check.
    EXPECT_EQ(table->topLevelItem(0)->text(11), QStringLiteral("-")) << "no power play";
    EXPECT_EQ(table->topLevelItem(2)->text(4), QStringLiteral("0.00"));

    // A conference lists its teams and sums them alone.
    major->m_vConferenceNames[0] = QStringLiteral("North");
    major->m_vConferenceNames[1] = QStringLiteral("South");
    // Clubs 0 to 2 go to North and 3 to 7 to South, so North must list three clubs and its own
    // total, four rows in all.
    for (int i = 0; i < 8; ++i)
        clubs[i]->m_iConferenceId = i < 3 ? 0 : 1;
    // In a team view this slot picks the scope: 0 is the whole league and 1 the first conference,
    // so scope 1 belongs to conference id 0.
    screen.TableContentSlot(1);
    EXPECT_EQ(screen.GetTeamScope(), 1);
    EXPECT_EQ(table->topLevelItemCount(), 4);
    EXPECT_EQ(screen.ScopeChoice()->currentText(), QStringLiteral("North"));
}

TEST_F(LeagueStatsScreen, AClickOnATeamRowOpensItsRoster)
{
    ::LeagueStatsScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.SetTeamAttendance();
    QSignalSpy roster(&screen, &::LeagueStatsScreen::openRosterScreen);
    // Player and team rows share this slot, and the view decides which column holds the id. Here
    // it must read the team id column, or the club's number would be taken for a player's.
    screen.OpenPlayerTableSlot(screen.TeamTable()->topLevelItem(3), 1);
    ASSERT_EQ(roster.count(), 1);
    EXPECT_EQ(roster.at(0).at(2).value<ClubRef>().club, clubs[3]->m_iId);
    EXPECT_EQ(screen.GetIdColumn(), ::LeagueStatsScreen::kTeamIdColumn);
}

TEST_F(LeagueStatsScreen, AttendanceSortsByTheNumbersBehindTheGroupedFigures)
{
    clubs[0]->m_sNickname = QStringLiteral("Bears");
    major->m_vSchedule.resize(2);
    // The two crowds lie on either side of the thousands separator. Compared as text, "1,234"
    // would come before "999" because '1' sorts before '9'.
    const int crowds[2] = {999, 1234};
    for (int i = 0; i < 2; ++i)
    {
        CGame& game = major->m_vSchedule[i];
        game.m_iHomeTeam = clubs[i]->m_iId;
        // The third club is the visitor in both games and the crowds count for the home clubs,
        // which leaves it among the clubs without attendance.
        game.m_iAwayTeam = clubs[2]->m_iId;
        game.m_bPlayed = true;
        game.m_iAttendance = crowds[i];
    }
    ::LeagueStatsScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.SetTeamAttendance();
    Table* table = screen.TeamTable();
    // This view names a club by its nickname, unlike the team stats with their full names.
    EXPECT_EQ(table->topLevelItem(0)->text(2), QStringLiteral("Bears"));
    EXPECT_EQ(table->topLevelItem(1)->text(4), QStringLiteral("1,234"));
    table->sortItems(4, Qt::AscendingOrder);
    // Ascending, the six clubs without a crowd take rows 0 to 5, then come 999 and 1,234.
    EXPECT_EQ(table->topLevelItem(6)->text(4), QStringLiteral("999"));
    EXPECT_EQ(table->topLevelItem(7)->text(4), QStringLiteral("1,234"));
}

TEST_F(LeagueStatsScreen, PlayerStatsListTheSplitsPlayersOnce)
{
    // He gets a goalie line beside his skater line for the same season and league. Gathering
    // players from both kinds of line must still list him once.
    CPlayer* both = Scorer(clubs[0], "Both", 4, 1, 1);
    CGoalieSeasonLine line;
    line.m_iSeason = kSeason;
    line.m_iLeagueId = static_cast<uint16_t>(major->GetId());
    line.m_iKind = 1;
    both->m_lGoalieSeasonLines.push_back(line);
    // A retired player stays out of the list even though he has a matching line.
    Scorer(clubs[1], "Other", 4, 0, 0)->m_bRetired = true;
    // The player belongs to a major league club and just his line is moved to the minor league, so
    // the list must go by the league of the line, not by the club.
    Scorer(clubs[4], "Minor", 4, 0, 0)->m_lSkaterSeasonLines.back().m_iLeagueId = uint16_t(minor->GetId());
    ::LeagueStatsScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.SetPlayerStats();
    EXPECT_EQ(LastNames(screen.BrowsePlayers()), QStringList{QStringLiteral("Both")});
    EXPECT_EQ(screen.GetIdColumn(), 19);
    EXPECT_EQ(screen.RememberedSort().column, 6);
    EXPECT_TRUE(screen.FilterButton()->isVisibleTo(&screen));
    // The slot takes the position in the split box, where 1 is the playoffs; the lines above all
    // belong to the regular season.
    screen.TableSplitSlot(1);
    EXPECT_TRUE(screen.BrowsePlayers().isEmpty()) << "no playoff lines yet";
}

TEST_F(LeagueStatsScreen, SwitchingViewsKeepsEachViewsChoices)
{
    major->m_vConferenceNames[0] = QStringLiteral("North");
    ::LeagueStatsScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.SetTeamStats();
    // What this slot changes depends on the view: the scope in the team views, the column set in
    // player stats. The calls below with 1 and 2 must therefore not overwrite each other.
    screen.TableContentSlot(1);
    screen.TeamTableContentSlot(1);
    screen.SetPlayerStats();
    screen.TableContentSlot(2);
    EXPECT_EQ(screen.RememberedSort().column, 6) << "a new column set starts from its own sort";
    screen.SetTeamAttendance();
    // Attendance shares its scope with team stats, so the conference chosen there is still
    // selected.
    EXPECT_EQ(screen.ScopeChoice()->currentIndex(), 1);
    // The detour through a view without these choices shows that the page remembers them itself.
    screen.SetPlayerLeader();
    screen.SetPlayerStats();
    EXPECT_EQ(screen.ContentChoice()->currentIndex(), 2);
    screen.SetTeamStats();
    EXPECT_EQ(screen.TeamSetChoice()->currentIndex(), 1);
    // The header is checked along with the box: the remembered column set must be applied to the
    // table, not merely selected.
    EXPECT_EQ(screen.TeamTable()->headerItem()->text(3), QStringLiteral("PEN"));
}

TEST_F(LeagueStatsScreen, GoingBackRestoresViewColumnsSplitAndSort)
{
    {
        ::LeagueStatsScreen screen(nullptr, LeagueRef{major->GetId()});
        screen.SetPlayerStats();
        screen.TableContentSlot(3); // goalie stats
        screen.TableSplitSlot(1);   // playoffs
        // The indicator sets column and direction first, then the list sorts by that column; both
        // parts must reach the history entry.
        screen.PlayerList()->header()->setSortIndicator(5, Qt::DescendingOrder);
        screen.PlayerList()->customSortByColumn(5);
        // The team column set is changed while player stats are showing, so the entry has to keep
        // the choices of views that are not open too.
        screen.TeamTableContentSlot(1);
    }
    // The filter is set after the first page is gone. Rebuilding the page from its entry must
    // leave it alone, which the last check confirms.
    ListFilter().m_iMinAge = 20;
    ::LeagueStatsScreen restored(Nav().m_vEntries[0], nullptr);
    EXPECT_EQ(restored.GetView(), 2);
    EXPECT_EQ(restored.GetPlayerStatsSet(), 3);
    EXPECT_EQ(restored.GetTeamScope(), 0) << "the column set no longer rides on the team scope";
    EXPECT_EQ(restored.GetTeamStatsSet(), 1);
    // The split is stored by its own number, not by its position in the box: position 1 gives
    // split 5.
    EXPECT_EQ(restored.GetSplit(), 5);
    EXPECT_EQ(restored.SplitChoice()->currentText(), QStringLiteral("Playoffs"));
    EXPECT_EQ(restored.RememberedSort().column, 5);
    EXPECT_FALSE(restored.RememberedSort().ascending);
    EXPECT_EQ(ListFilter().m_iMinAge, 20);
}

TEST_F(LeagueStatsScreen, RendersEveryViewAndColumnSet)
{
    Scorer(clubs[0], "Able", 10, 5, 1);
    Goalie(clubs[1], "Keeper", 5, 4);
    ::LeagueStatsScreen screen(nullptr, LeagueRef{major->GetId()});
    for (int view : {0, 3})
    {
        // grab() paints the page into a pixmap without showing it, so the drawing code runs for
        // each view and column set with both a skater and a goalie present.
        screen.SubTab(view)->click();
        EXPECT_FALSE(screen.grab().isNull());
    }
    screen.SetPlayerStats();
    for (int set = 0; set < 4; ++set)
    {
        screen.TableContentSlot(set);
        EXPECT_FALSE(screen.grab().isNull()) << set;
    }
    screen.SetTeamStats();
    for (int set = 0; set < 2; ++set)
    {
        screen.TeamTableContentSlot(set);
        EXPECT_FALSE(screen.grab().isNull()) << set;
    }
    screen.SetTeamAttendance();
    EXPECT_FALSE(screen.grab().isNull());
}

// --- The player menu ---

struct MenuCase
{
    // It becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    // A function instead of a ready player, because the cases are created before any fixture
    // exists; the test calls it once its own world is there.
    std::function<CPlayer*(LeagueMarketWorld&)> setUp; // the player clicked
    QStringList expected;
};
// GoogleTest finds this through the type's namespace and prints the case's name in a failure
// instead of its raw bytes.
void PrintTo(const MenuCase& c, std::ostream* os)
{
    *os << c.name;
}

class LeagueStatsScreenMenu : public LeagueMarketWorld, public ::testing::WithParamInterface<MenuCase>
{
};

TEST_P(LeagueStatsScreenMenu, OffersWhatTheManagerMayDo)
{
    const MenuCase& c = GetParam();
    major->m_dSeasonEnd = QDate(2014, 1, 10); // the club may talk extensions
    // The case may change the league's rules as well as add the player, so it runs before the page
    // and the menu are made.
    CPlayer* p = c.setUp(*this);
    ::LeagueStatsScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.SetMenuPlayer(p->m_iId);
    // The lists are compared whole, so an extra entry or another order fails as surely as a
    // missing one.
    EXPECT_EQ(Entries(screen.BuildContextMenu()), c.expected);
}

// These runs of entries are joined with + in the cases below, so their order here is the order the
// menu must have.
const QStringList kOwnSubmenus = {"Change Team Role", "Change Position", "Set Training"};
const QStringList kCaptaincy = {"Appoint Captain", "Appoint Assistant 1", "Appoint Assistant 2"};

// Neighbouring cases differ in one condition. One year left brings the contract entry and two
// years do not, nor does a junior contract with one year. A goalie loses the captaincy entries,
// and a tryout player gets the same menu as a free agent although he is with the manager's club.
INSTANTIATE_TEST_SUITE_P(
    Players, LeagueStatsScreenMenu,
    ::testing::Values(
        MenuCase{"OwnPlayerInHisLastYear",
                 [](LeagueMarketWorld& w) { return w.Person("Last", w.clubs[0], 1); },
                 QStringList{"Place On Trade Block", "Offer New Contract"} + kOwnSubmenus + kCaptaincy +
                     QStringList{"Add To Shortlist"}},
        MenuCase{"OwnPlayerWithTwoYearsLeft",
                 [](LeagueMarketWorld& w) { return w.Person("Two", w.clubs[0], 2); },
                 QStringList{"Place On Trade Block"} + kOwnSubmenus + kCaptaincy +
                     QStringList{"Add To Shortlist"}},
        MenuCase{"JuniorContract",
                 [](LeagueMarketWorld& w)
                 { return w.Person("Junior", w.clubs[0], 1, CContract::KindJunior); },
                 QStringList{"Place On Trade Block"} + kOwnSubmenus + kCaptaincy +
                     QStringList{"Add To Shortlist"}},
        MenuCase{"OwnGoalie",
                 [](LeagueMarketWorld& w)
                 { return w.Person("Goalie", w.clubs[0], 2, CContract::KindStandard, CPlayer::PosGoalie); },
                 QStringList{"Place On Trade Block"} + kOwnSubmenus + QStringList{"Add To Shortlist"}},
        MenuCase{"OwnPlayerAtAnAffiliateWearsNoLetters",
                 [](LeagueMarketWorld& w)
                 {
                     CPlayer* p = w.Person("Away", w.clubs[0], 2);
                     // He now plays for another club while the manager's club keeps his contract:
                     // the entries for an own player stay and just the captaincy goes.
                     p->SetTeamId(w.clubs[1]->m_iId);
                     return p;
                 },
                 QStringList{"Place On Trade Block"} + kOwnSubmenus + QStringList{"Add To Shortlist"}},
        MenuCase{"TryoutPlayer",
                 [](LeagueMarketWorld& w)
                 { return w.Person("Tryout", w.clubs[0], 1, CContract::KindTryout); },
                 {"Assign Scout", "Add To Shortlist"}},
        MenuCase{"OtherClubWhileTradingIsOpen",
                 [](LeagueMarketWorld& w) { return w.Person("Other", w.clubs[1]); },
                 {"Assign Scout", "Trade Offer", "Add To Shortlist"}},
        MenuCase{"OtherClubClosedButTransferable",
                 [](LeagueMarketWorld& w)
                 {
                     // With trading closed and transfers allowed, the offer entry changes from
                     // trade to transfer.
                     w.majorRules->m_bTrading = false;
                     w.majorRules->m_bTransferPlayers = true;
                     return w.Person("Other", w.clubs[1]);
                 },
                 {"Assign Scout", "Transfer Offer", "Add To Shortlist"}},
        MenuCase{"FreeAgent",
                 [](LeagueMarketWorld& w) { return w.Person("Free", nullptr); },
                 {"Assign Scout", "Add To Shortlist"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeagueStatsScreen, TheTrainingMenuOfACentreLacksOnlyHisOwnPosition)
{
    CPlayer* p = Person("Centre", clubs[0]);
    ::LeagueStatsScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.SetMenuPlayer(p->m_iId);
    QAction* training = Entry(screen.BuildContextMenu(), QStringLiteral("Set Training"));
    // Stops the test here if the entry is missing, since its submenu is used below.
    ASSERT_NE(training, nullptr);
    QStringList focuses = Entries(training->menu());
    EXPECT_EQ(focuses.size(), 12);
    EXPECT_FALSE(focuses.contains(QStringLiteral("New Pos. C")));
    EXPECT_TRUE(focuses.contains(QStringLiteral("New Pos. LD")));

    // The third action must store focus 2 on the player, so the check covers the link from menu
    // position to stored number, not just the texts.
    training->menu()->actions().at(2)->trigger();
    EXPECT_EQ(p->m_iTrainingFocus, 2);
}

TEST_F(LeagueStatsScreen, AnAppointmentClearsThePlayersOtherLetters)
{
    CPlayer* p = Person("Leader", clubs[0]);
    clubs[0]->m_iCaptain = p->m_iId;
    // 77 is no player of this test; it marks the second assistant's place so that an unwanted
    // change to it would show.
    clubs[0]->m_iAlternateCaptain2 = 77;
    ::LeagueStatsScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.SetMenuPlayer(p->m_iId);
    EXPECT_FALSE(Entries(screen.BuildContextMenu()).contains(QStringLiteral("Appoint Captain")));
    // The move from captain to first assistant empties the captain's place with -1 and leaves the
    // 77 alone. The next appointment clears the first place and replaces the 77.
    screen.AppointAssistantOneSlot();
    EXPECT_EQ(clubs[0]->m_iCaptain, -1);
    EXPECT_EQ(clubs[0]->m_iAlternateCaptain1, p->m_iId);
    EXPECT_EQ(clubs[0]->m_iAlternateCaptain2, 77);
    screen.AppointAssistantTwoSlot();
    EXPECT_EQ(clubs[0]->m_iAlternateCaptain1, -1);
    EXPECT_EQ(clubs[0]->m_iAlternateCaptain2, p->m_iId);

    // A player of another club never takes the manager's club's letters.
    CPlayer* other = Person("Other", clubs[1]);
    screen.SetMenuPlayer(other->m_iId);
    // Called directly, without the menu, so the slot itself has to refuse a player of another
    // club.
    screen.AppointCaptainSlot();
    EXPECT_EQ(clubs[0]->m_iCaptain, -1);
}

TEST_F(LeagueStatsScreen, OffersReuseOnlyTheManagersOwnOfferOfTheSameKind)
{
    CPlayer* p = Person("Wanted", clubs[1]);
    // A rival club's open offer for the same player. A lookup by player alone would find it, so
    // the proposer has to be compared too.
    CTradeOffer* theirs = world.AddTradeOffer(CTradeOffer::StateOpen);
    theirs->m_iKeyPlayerId = p->m_iId;
    theirs->m_iProposerId = clubs[2]->m_iId;
    ::LeagueStatsScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.SetMenuPlayer(p->m_iId);
    QSignalSpy shown(&screen, &::LeagueStatsScreen::openTradeOfferScreen);
    // Reads the offer id out of the signal with the given number.
    const auto opened = [&shown](int i) { return shown.at(i).at(0).value<TradeOfferRef>().id; };
    screen.openTradeOfferSlot();
    screen.openTradeOfferSlot();
    screen.openTransferSlot();
    ASSERT_EQ(shown.count(), 3);
    const int first = opened(0);
    EXPECT_NE(first, theirs->m_iId);
    EXPECT_EQ(opened(1), first);
    // The transfer must not reuse the open trade offer for this player: that one would have the
    // trade flag set.
    EXPECT_FALSE(DATABASE::GetTradeOffer(opened(2))->m_bTrade);
}

TEST_F(LeagueStatsScreen, WithoutAClubTheMenuStaysEmpty)
{
    CPlayer* p = Person("Other", clubs[1]);
    ::LeagueStatsScreen screen(nullptr, LeagueRef{major->GetId()});
    screen.SetMenuPlayer(p->m_iId);
    // The club is taken away after the page and the player are set, so the menu must ask for the
    // manager's club each time it is built. It returns an empty menu, not null, in both cases.
    manager->SetTeamId(-1);
    EXPECT_TRUE(screen.BuildContextMenu()->isEmpty());
    SetActingManager(kNoManager);
    EXPECT_TRUE(screen.BuildContextMenu()->isEmpty());
}
} // namespace league_stats_screen_test

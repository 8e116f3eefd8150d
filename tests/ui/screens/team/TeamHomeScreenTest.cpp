/*
 * Builds the club home page on a small league and reads its boxes back: rankings, standings, next
 * games, leaders, injuries, affiliates and the hot and cold lists. The tests set standings,
 * schedule and player records first and then construct the page, which reads them at once; later
 * changes need updateScreen. The fixture shares its name with the page, so ::TeamHomeScreen means
 * the page. Player game entries refer to games by their number in the league's schedule, so those
 * games are added before the entries.
 */
#include "ui/screens/team/TeamHomeScreen.h"
#include "support/NavigationSupport.h"
#include "support/WindowView.h"

#include "core/league/CGame.h"
#include "core/people/CSkaterGameEntry.h"
#include "core/people/CSkaterSeasonLine.h"
#include "support/ParameterNames.h"
#include "ui/screens/player/PlayerScreenWorld.h"
#include "ui/tables/Table.h"

#include <QGraphicsEffect>
#include <QSignalSpy>
#include <cmath>

namespace team_home_screen_test
{
// The player pages' world serves here: Alpha (the manager's club), Beta and
// Gamma in the Major League, Farm One and Farm Two in the Farm League; today
// is 15 October 2014, season 2014.
class TeamHomeScreen : public PlayerScreenWorld
{
protected:
    TeamHomeScreen() { ViewClub(alpha->GetId()); }
    // The view is the window's, shared by every test of the run.
    ~TeamHomeScreen() override { Navigator::ClearView(); }

    // A game of the Major League's schedule.
    void AddGame(const QDate& date, const CTeam* home, const CTeam* away, bool played = false)
    {
        CGame game;
        game.m_dDate = date;
        game.m_iLeagueId = major->GetId();
        game.m_iHomeTeam = home->GetId();
        game.m_iAwayTeam = away->GetId();
        game.m_bPlayed = played;
        // The number is the index the game is about to get, so it has to be taken before the
        // append. Game entries of players use it to name their game.
        game.m_iGameNumber = static_cast<int>(major->m_vSchedule.size());
        major->m_vSchedule.append(game);
    }

    // Adds a skater with one season line of ten games for the club and its league. The season is
    // 2014, the current one, so the line counts for the leaders' boxes.
    CPlayer* Scorer(CTeam* club, const char* last, int goals, int assists)
    {
        CPlayer* p = AddSkater(club, last);
        CSkaterSeasonLine line;
        line.m_iSeason = 2014;
        line.m_iLeagueId = static_cast<uint16_t>(club->GetLeagueId());
        line.m_iTeamId = static_cast<uint16_t>(club->GetId());
        line.m_iKind = 1;
        line.m_iCompetitionId = -1;
        line.m_iGamesPlayed = 10;
        line.m_iGoals = static_cast<uint16_t>(goals);
        line.m_iAssists = static_cast<uint16_t>(assists);
        p->m_lSkaterSeasonLines.push_back(line);
        return p;
    }

    // One column of the top-level rows from top to bottom, so a test can compare contents and
    // order in one go.
    static QStringList Column(const QTreeWidget* list, int column)
    {
        QStringList cells;
        for (int r = 0; r < list->topLevelItemCount(); ++r)
            cells << list->topLevelItem(r)->text(column);
        return cells;
    }
};

TEST_F(TeamHomeScreen, ASharedRankReadsWithTAndALoneOneWithout)
{
    EXPECT_EQ(::TeamHomeScreen::RankText(3, true), QStringLiteral("t-3"));
    EXPECT_EQ(::TeamHomeScreen::RankText(3, false), QStringLiteral("3"));

    // Before the first game every club of the league shares the first place.
    ::TeamHomeScreen screen(nullptr, ClubInView());
    EXPECT_EQ(Text(screen, "_HeaderLeagueRankings"), QStringLiteral("ML RANKINGS"));
    EXPECT_EQ(Text(screen, "_TeamGoalsRank"), QStringLiteral("t-1"));
    EXPECT_EQ(Text(screen, "_TeamGoals"), QStringLiteral("0"));
    // Goals for are 12, 15 and 12: Beta is first, and Alpha and Gamma share the second place,
    // which reads "t-2".
    alpha->m_currentSeason.m_iCount[CStandingRecord::GoalsFor] = 12;
    beta->m_currentSeason.m_iCount[CStandingRecord::GoalsFor] = 15;
    gamma->m_currentSeason.m_iCount[CStandingRecord::GoalsFor] = 12;
    // Fewer goals against rank higher.
    alpha->m_currentSeason.m_iCount[CStandingRecord::GoalsAgainst] = 5;
    screen.updateScreen();
    EXPECT_EQ(Text(screen, "_TeamGoals"), QStringLiteral("12"));
    EXPECT_EQ(Text(screen, "_TeamGoalsRank"), QStringLiteral("t-2"));
    // Alpha has let in 5 goals and the other two none, so two clubs rank ahead and Alpha is third
    // alone, without the "t-".
    EXPECT_EQ(Text(screen, "_TeamGoalsAgainstRank"), QStringLiteral("3"));
    // A German manager reads the shared place in his language.
    m_Settings.m_iLanguage = 1;
    screen.updateScreen();
    EXPECT_EQ(Text(screen, "_TeamGoalsRank"), QStringLiteral("2.*"));
    m_Settings.m_iLanguage = 0;

    // A club alone in its league is simply first.
    farmTwo->m_bActive = false;
    ::TeamHomeScreen alone(nullptr, {farmOne->GetId()});
    // With Farm Two inactive, Farm One is the one club left to rank. It is level with nobody, so
    // the "t-" of an opening-day table must not appear.
    EXPECT_EQ(Text(alone, "_TeamGoalsRank"), QStringLiteral("1"));
}

// The list shows just the conference of the club on the page, sorted by points. Gamma has the most
// points, 9, but plays in the West and is left out; Beta with 6 comes before Alpha with 4.
TEST_F(TeamHomeScreen, StandingsShowTheConferenceMarkTheClubAndLeaveTheStoredPositionsAlone)
{
    major->m_vConferenceNames[0] = QStringLiteral("East");
    major->m_vConferenceNames[1] = QStringLiteral("West");
    alpha->m_iConferenceId = 0;
    beta->m_iConferenceId = 0;
    gamma->m_iConferenceId = 1;
    alpha->m_currentSeason.m_iPoints = 4;
    beta->m_currentSeason.m_iPoints = 6;
    gamma->m_currentSeason.m_iPoints = 9;
    // All three clubs get the same stored position, 7, which matches no place in the list. A page
    // that wrote its own order back to the records would change it.
    for (CTeam* club : {alpha, beta, gamma})
        club->m_currentSeason.m_iStandingPosition = 7;
    ::TeamHomeScreen screen(nullptr, ClubInView());
    const Table* list = screen.StandingsList();
    EXPECT_EQ(list->headerItem()->text(2), QStringLiteral("CONFERENCE"));
    EXPECT_EQ(Column(list, 2), QStringList({"Beta", "Alpha"}));
    EXPECT_EQ(Column(list, 0), QStringList({"1", "2"}));
    EXPECT_EQ(Column(list, 4), QStringList({"6", "4"}));
    // The row of the page's own club, Alpha in second place, has its name in the marking colour;
    // Beta's has not.
    EXPECT_EQ(list->topLevelItem(1)->foreground(2).color(), QColor(147, 15, 15));
    EXPECT_NE(list->topLevelItem(0)->foreground(2).color(), QColor(147, 15, 15));
    for (const CTeam* club : {alpha, beta, gamma})
        EXPECT_EQ(club->m_currentSeason.m_iStandingPosition, 7) << club->m_sName.toStdString();

    // A left click on a row opens that club's roster, passing the club (the
    // club in view stays as it is); another button nothing.
    const int inView = ClubInView().club;
    QSignalSpy roster(&screen, &::TeamHomeScreen::openRosterScreen);
    // The number sent with the click is the mouse button: 1 must open nothing, 0 is the left
    // button and asks for the roster.
    emit screen.StandingsList()->itemClicked(screen.StandingsList()->topLevelItem(0), 1);
    EXPECT_EQ(roster.size(), 0);
    emit screen.StandingsList()->itemClicked(screen.StandingsList()->topLevelItem(0), 0);
    ASSERT_EQ(roster.size(), 1);
    EXPECT_EQ(roster[0][1].toInt(), -1);
    // The club travels as the signal's third argument. Row 0 is Beta, while Alpha remains the club
    // in view.
    EXPECT_EQ(roster[0][2].value<ClubRef>().club, beta->GetId());
    EXPECT_EQ(ClubInView().club, inView);
}

TEST_F(TeamHomeScreen, WithoutConferencesTheLeagueNamesTheStandings)
{
    // Two points put Gamma ahead of two clubs with none, which shows that the list is sorted.
    // Without conference names all three clubs appear under the league's abbreviation.
    gamma->m_currentSeason.m_iPoints = 2;
    ::TeamHomeScreen screen(nullptr, ClubInView());
    EXPECT_EQ(screen.StandingsList()->headerItem()->text(2), QStringLiteral("ML"));
    EXPECT_EQ(Column(screen.StandingsList(), 2).first(), QStringLiteral("Gamma"));
    EXPECT_EQ(screen.StandingsList()->topLevelItemCount(), 3);
}

// The list holds the club's own games still to be played, from today on. Yesterday's played game
// and today's game between Gamma and Beta must both be absent.
TEST_F(TeamHomeScreen, NextGamesSayTodayAndTomorrowAndFillTheListsHeight)
{
    const QDate today(2014, 10, 15);
    AddGame(today.addDays(-1), alpha, beta, true);
    AddGame(today, alpha, beta);
    AddGame(today, gamma, beta);
    AddGame(today.addDays(1), gamma, alpha);
    // Days 2 to 39 add 38 games, with Alpha at home on odd days and away on even ones. With today
    // and tomorrow that makes 40, meant to be more than the list has room for.
    for (int d = 2; d < 40; ++d)
        AddGame(today.addDays(d), d % 2 ? alpha : beta, d % 2 ? beta : alpha);
    ::TeamHomeScreen screen(nullptr, ClubInView());
    const Table* list = screen.NextGamesList();
    ASSERT_GE(list->topLevelItemCount(), 2);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QStringLiteral("Today"));
    EXPECT_EQ(list->topLevelItem(0)->text(2), QStringLiteral("vs BET"));
    EXPECT_EQ(list->topLevelItem(1)->text(0), QStringLiteral("Tomorrow"));
    EXPECT_EQ(list->topLevelItem(1)->text(2), QStringLiteral("@ GAM"));
    EXPECT_EQ(list->topLevelItem(2)->text(0), m_Helper.GetDateTextShort(today.addDays(2)));
    // Rounded up, so a row that is cut off at the lower edge counts as well. The list stops there
    // although more games are scheduled.
    const int fit = static_cast<int>(std::ceil(list->height() / ::TeamHomeScreen::kGameRowHeight));
    EXPECT_EQ(list->topLevelItemCount(), fit);
}

TEST_F(TeamHomeScreen, ShortListsShowTheirFillIns)
{
    // Team colours are switched off before the page is built, which is why the bottom bar has no
    // graphics effect at the end of this test.
    g_pSettings->m_bTeamColors = false;
    ::TeamHomeScreen screen(nullptr, ClubInView());
    for (const char* name :
         {"_GoalsOne", "_GoalsOneNumber", "_PointsThree", "_PointsThreeNumber", "_InjuryOne", "_InjurySix"})
        EXPECT_EQ(Text(screen, name), QStringLiteral("-")) << name;
    EXPECT_EQ(Text(screen, "_InjuryOneInfo"), QString());
    EXPECT_EQ(Text(screen, "_AffiliationOneName"), QStringLiteral("No Affiliation"));
    EXPECT_EQ(Text(screen, "_AffiliationTwoName"), QStringLiteral("No Affiliation"));
    EXPECT_FALSE(Visible(screen, "_AffiliationOnePic"));
    EXPECT_EQ(Text(screen, "_HotOne"), QStringLiteral("Nobody"));
    EXPECT_EQ(Text(screen, "_NotOne"), QStringLiteral("Nobody"));
    EXPECT_FALSE(Visible(screen, "_HotTwo"));
    EXPECT_FALSE(Visible(screen, "_NotOneInfo"));
    // With no hot player the cold heading stands 40 below 387, at 427, and its first row 60 below,
    // at 447. Each hot row would push both further down.
    EXPECT_EQ(Geometry(screen, "_HeaderWhosNot").y(), 387 + 40);
    EXPECT_EQ(Geometry(screen, "_NotOne").y(), 387 + 60);
    EXPECT_EQ(Text(screen, "_ProspectsOneName"), QString());
    EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("bottom_bar_bg"))->graphicsEffect(), nullptr);
}

// Alpha's boxes must draw on Alpha's own players. Beta's skater has 30 goals and 30 assists and
// would lead every list if the club were not checked.
TEST_F(TeamHomeScreen, LeadersInjuriesAffiliatesAndProspectsComeFromTheClub)
{
    GiveAlphaAffiliates(false);
    Scorer(alpha, "Sniper", 9, 1);
    Scorer(alpha, "Setup", 2, 12);
    Scorer(beta, "Elsewhere", 30, 30);
    CInjuryType* sprain = world.AddInjuryType(5, 10, 1);
    // Seven injured players for six rows: the last row must be filled, and the seventh player has
    // to be left out without trouble.
    for (int i = 0; i < 7; ++i)
    {
        CPlayer* hurt = AddSkater(alpha, "Hurt");
        hurt->m_iInjuryId = sprain->m_iId;
        hurt->m_iInjuryDays = 3;
    }
    // The players' team indexes are rebuilt after the last player is added and before the page is
    // built, so that the page finds them by club.
    CPlayer::RebuildTeamIndexes();
    ::TeamHomeScreen screen(nullptr, ClubInView());
    EXPECT_TRUE(Text(screen, "_GoalsOne").contains(QStringLiteral("Sniper")));
    EXPECT_EQ(Text(screen, "_GoalsOneNumber"), QStringLiteral("9"));
    EXPECT_TRUE(Text(screen, "_AssistsOne").contains(QStringLiteral("Setup")));
    EXPECT_TRUE(Text(screen, "_PointsOne").contains(QStringLiteral("Setup")));
    // Setup has 2 goals and 12 assists, 14 points, against Sniper's 10. He leads in points while
    // Sniper leads in goals with 9.
    EXPECT_EQ(Text(screen, "_PointsOneNumber"), QStringLiteral("14"));
    // Two skaters of the club have scored, so the third row keeps its dash.
    EXPECT_EQ(Text(screen, "_GoalsThree"), QStringLiteral("-"));
    EXPECT_TRUE(Text(screen, "_InjurySix").contains(QStringLiteral("Hurt")));
    EXPECT_FALSE(Text(screen, "_InjurySixInfo").isEmpty());
    EXPECT_TRUE(Text(screen, "_AffiliationOneName").contains(QStringLiteral("Farm One")));
    EXPECT_EQ(Text(screen, "_AffiliationOneLeague"), QStringLiteral("Farm League"));
    EXPECT_EQ(Text(screen, "_AffiliationTwoName"), QStringLiteral("No Affiliation"));
}

// Over the club's games of the last two weeks: three points or more make a
// player hot, four games without a point make him cold; older games count for
// neither.
TEST_F(TeamHomeScreen, HotAndColdFollowTheLastTwoWeeks)
{
    const QDate today(2014, 10, 15);
    // Game 0 lies 20 days back, outside the two weeks. Games 1 to 5 lie 9 to 5 days back: for d =
    // 1 the sum is -20 + 11 = -9.
    for (int d = 0; d < 6; ++d)
        AddGame(today.addDays(-20 + (d < 1 ? 0 : 10 + d)), alpha, beta, true);
    // Records one game of a player for Alpha. The game argument is the index in the schedule
    // filled above, which AddGame also stored as the game's number.
    const auto play = [this](CPlayer* p, int game, int goals, int assists)
    {
        CSkaterGameEntry e;
        e.m_iTeamId = static_cast<uint16_t>(alpha->GetId());
        e.m_iLeagueId = static_cast<uint16_t>(major->GetId());
        e.m_iCompetitionId = -1;
        e.m_iKind = 1;
        e.m_iGameId = static_cast<uint16_t>(game);
        e.m_iGamesPlayed = 1;
        e.m_iGoals = static_cast<uint16_t>(goals);
        e.m_iAssists = static_cast<uint16_t>(assists);
        p->m_lSkaterGameEntries.push_back(e);
    };
    CPlayer* hot = AddSkater(alpha, "Hot");
    CPlayer* cold = AddSkater(alpha, "Cold");
    CPlayer* once = AddSkater(alpha, "Once");
    // Ten points that must not count. Without the date limit this player would be hot.
    play(once, 0, 5, 5); // three weeks ago
    for (int game = 1; game < 6; ++game)
    {
        // Hot scores in each of the five recent games and adds one assist in the first, 6 points
        // in all. Cold plays the same five without a point, one more than the four needed.
        play(hot, game, 1, game == 1 ? 1 : 0);
        play(cold, game, 0, 0);
    }
    // One point in one recent game is too little to be hot, and having scored he is not cold
    // either, so he appears in neither list.
    play(once, 5, 1, 0);
    CPlayer::RebuildTeamIndexes();
    ::TeamHomeScreen screen(nullptr, ClubInView());
    EXPECT_EQ(screen.HotPlayers(), QList<int>({hot->GetId()}));
    EXPECT_EQ(screen.NotPlayers(), QList<int>({cold->GetId()}));
    EXPECT_TRUE(Text(screen, "_HotOne").contains(QStringLiteral("Hot")));
    EXPECT_EQ(Text(screen, "_HotOneInfo"), QStringLiteral("5 G, 1 A in 5 GP"));
    EXPECT_TRUE(Text(screen, "_NotOne").contains(QStringLiteral("Cold")));
    // WHO'S NOT? follows the one hot row.
    EXPECT_EQ(Geometry(screen, "_HeaderWhosNot").y(), 387 + 20 + 40);
}

TEST_F(TeamHomeScreen, TheScheduleTabFollowsTheShownClubsLeague)
{
    major->m_bFullyManaged = true;
    ::TeamHomeScreen screen(nullptr, ClubInView());
    EXPECT_TRUE(screen.ScheduleTab()->isEnabled());
    // The signal has several overloads; qOverload picks the one that takes a bool and passes no
    // club.
    QSignalSpy schedule(&screen, qOverload<bool>(&::TeamHomeScreen::openTeamScheduleScreen));
    screen.ScheduleTab()->click();
    EXPECT_EQ(schedule.size(), 1);
    ::TeamHomeScreen farm(nullptr, {farmOne->GetId()});
    // The tab depends on the league of the club shown. Farm One's league was not marked as fully
    // managed, so its page has the tab disabled although Alpha is the club in view.
    EXPECT_FALSE(farm.ScheduleTab()->isEnabled());
}

TEST_F(TeamHomeScreen, GoingBackShowsTheClubOfTheEntryAndLeavingRecordsIt)
{
    HistoryEntry entry;
    entry.m_iScreenType = ::TeamHomeScreen::kScreenType;
    // Value 0 of an entry is the club's id. Beta is used because the fixture puts Alpha in view,
    // so the page has to take the club from the entry.
    entry.SetValues({QVariant(beta->GetId())});
    {
        ::TeamHomeScreen screen(entry, nullptr);
        EXPECT_EQ(screen.GetTeamId(), beta->GetId());
    }
    // Read after the block, because the page records its entry when it is destroyed.
    EXPECT_EQ(Nav().m_vEntries[0].m_iScreenType, ::TeamHomeScreen::kScreenType);
    EXPECT_EQ(Nav().m_vEntries[0].GetValue(0).toInt(), beta->GetId());
}

TEST_F(TeamHomeScreen, AMissingClubShowsEmptyBoxes)
{
    // Both no club at all (-1) and an id that belongs to no club must give an empty page. The
    // affiliate box is then blank and does not say "No Affiliation", which is the text for a club
    // that has none.
    for (const int missing : {-1, 40})
    {
        ::TeamHomeScreen screen(nullptr, {missing});
        screen.updateScreen();
        EXPECT_EQ(screen.GetTeam(), nullptr);
        EXPECT_EQ(screen.StandingsList()->topLevelItemCount(), 0);
        EXPECT_EQ(Text(screen, "_AffiliationOneName"), QString());
        EXPECT_FALSE(screen.ScheduleTab()->isEnabled());
    }
}

struct RenderCase
{
    const char* name;
    int club; // 0 Alpha with games, 1 Gamma without, -1 none
};
// GoogleTest finds this function through the type of its argument, so it has to stay in the
// namespace of RenderCase. Without it a failed case would be printed as raw bytes.
void PrintTo(const RenderCase& c, std::ostream* os)
{
    *os << c.name;
}

class TeamHomeScreenRender : public TeamHomeScreen, public ::testing::WithParamInterface<RenderCase>
{
};

// A smoke test: the page must draw with games, without games and without a club, with team colours
// on.
TEST_P(TeamHomeScreenRender, DrawsThePage)
{
    AddGame(QDate(2014, 10, 16), alpha, beta);
    g_pSettings->m_bTeamColors = true;
    const CTeam* clubs[] = {alpha, gamma};
    // The negative case is handled before the array is read, since -1 is no index into it.
    ViewClub(GetParam().club < 0 ? -1 : clubs[GetParam().club]->GetId());
    ::TeamHomeScreen screen(nullptr, ClubInView());
    screen.resize(1280, 768);
    EXPECT_FALSE(screen.grab().isNull());
}

INSTANTIATE_TEST_SUITE_P(Cases, TeamHomeScreenRender,
                         ::testing::Values(RenderCase{"ClubWithGames", 0}, RenderCase{"ClubWithoutGames", 1},
                                           RenderCase{"NoClub", -1}),
                         PrintedParamName());
} // namespace team_home_screen_test

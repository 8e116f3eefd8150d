/*
 * Checks the box score screen of a game: which of its five tabs open, what colours they take, what
 * they ask for and which league its page uses. The tests change the fixture's game, club in view
 * or settings first, then construct the screen on ClubInView() and look at its tabs, page or
 * signals. A test that tries another setting constructs another screen for it.
 */
#include "ui/game/GameReportScreen.h"
#include "core/database/CSettings.h"
#include "core/database/GlobalState.h"
#include "core/league/CLeague.h"
#include "core/tournament/CTournament.h"
#include "support/NavigationSupport.h"
#include "ui/game/BoxscorePage.h"
#include "ui/game/live/LiveGameFixture.h"
#include "ui/game/live/LiveViewStyle.h"
#include "support/WindowView.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalSpy>
#include <ostream>

class GameReportScreenTabs : public LiveGameFixture
{
};

struct LockCase
{
    const char* name;
    int managersClub; // 0 away, 1 home, 2 a third club, -1 no manager
    bool locked;
};
void PrintTo(const LockCase& c, std::ostream* os)
{
    *os << c.name;
}

class GameReportScreenLock : public LiveGameFixture, public ::testing::WithParamInterface<LockCase>
{
};

// The lock follows the active manager's club: if it plays in this game, home or away, tabs 1 and 2
// open. Tabs 0 and 3 stay open regardless, and tab 4, the screen's own, stays shut.
TEST_P(GameReportScreenLock, LineupAndTacticsOpenOnlyInTheManagersGame)
{
    const LockCase& c = GetParam();
    // Added in every case, so that the four cases differ in the manager alone.
    CTeam* third = m_World.AddTeam();
    if (c.managersClub >= 0)
    {
        CTeam* club = c.managersClub == 0 ? m_pAway : c.managersClub == 1 ? m_pHome : third;
        m_World.AddActiveManager(club);
    }
    GameReportScreen screen(nullptr, ClubInView());
    ASSERT_EQ(screen.Tabs().size(), 5);
    EXPECT_EQ(screen.IsTabLocked(), c.locked);
    EXPECT_TRUE(screen.Tabs()[0]->isEnabled());
    EXPECT_EQ(screen.Tabs()[1]->isEnabled(), !c.locked);
    EXPECT_EQ(screen.Tabs()[2]->isEnabled(), !c.locked);
    EXPECT_TRUE(screen.Tabs()[3]->isEnabled());
    EXPECT_FALSE(screen.Tabs()[4]->isEnabled()) << "its own tab";
    EXPECT_EQ(screen.Tabs()[4]->objectName(), QStringLiteral("style_active"));
    EXPECT_EQ(screen.Tabs()[4]->text(), QStringLiteral("BOX SCORE"));
    EXPECT_FALSE(screen.grab().isNull());
}

const LockCase kLockCases[] = {
    {"ManagersClubAtHome", 1, false},
    {"ManagersClubAway", 0, false},
    {"AnotherClubsGame", 2, true},
    {"NoManager", -1, true},
};
INSTANTIATE_TEST_SUITE_P(Clubs, GameReportScreenLock, ::testing::ValuesIn(kLockCases),
                         [](const ::testing::TestParamInfo<LockCase>& info) { return info.param.name; });

TEST_F(GameReportScreenTabs, TabsTakeTheSelectedClubsColoursWhenTheSettingAsks)
{
    ViewClub(m_pHome->m_iId);
    LiveViewStyle::Settings().m_bTeamColors = true;
    {
        GameReportScreen screen(nullptr, ClubInView());
        const QString primary = m_pHome->m_cPrimary.name();
        // darker(120) divides the colour's brightness by 1.2, so a value of 240 would become 200.
        // The test derives it from the club's colour, whatever that is.
        const QString darker = m_pHome->m_cPrimary.darker(120).name();
        const QString text = m_pHome->m_cText.name();
        EXPECT_EQ(screen.Tabs()[0]->styleSheet(),
                  QStringLiteral("N %1 %2 %3 [primary_color]").arg(primary, darker, text));
        // The active tab is drawn in the darker colour only.
        EXPECT_EQ(screen.Tabs()[4]->styleSheet(), QStringLiteral("A %1 %1 %2").arg(darker, text));
    }
    LiveViewStyle::Settings().m_bTeamColors = false;
    {
        GameReportScreen screen(nullptr, ClubInView());
        EXPECT_EQ(screen.Tabs()[0]->styleSheet(), QStringLiteral("normal without a club"));
        EXPECT_EQ(screen.Tabs()[4]->styleSheet(), QStringLiteral("active without a club"));
    }
    // Switched on again, so that the plain style below comes from the missing club and not from
    // the setting.
    LiveViewStyle::Settings().m_bTeamColors = true;
    ViewNoClub();
    GameReportScreen screen(nullptr, ClubInView());
    EXPECT_EQ(screen.Tabs()[1]->styleSheet(), QStringLiteral("normal without a club"));
    ViewNoClub();
}

TEST_F(GameReportScreenTabs, TabsAskForTheirScreensAndNothingIsRecorded)
{
    Nav().Reset();
    {
        GameReportScreen screen(nullptr, ClubInView());
        QSignalSpy game(&screen, &GameReportScreen::openGameScreen);
        QSignalSpy stats(&screen, &GameReportScreen::openGameStatsScreen);
        screen.Tabs()[0]->click();
        screen.Tabs()[3]->click();
        EXPECT_EQ(game.count(), 1);
        EXPECT_EQ(stats.count(), 1);
    }
    EXPECT_EQ(Nav().m_iCount, 0) << "the back step could not reopen the live game's page";
}

TEST_F(GameReportScreenTabs, ACompetitionGameUsesTheCompetitionsLeague)
{
    CLeague* league = m_World.AddLeague(0);
    // With a second league around, the right one has to be looked up and cannot be found by being
    // the one there is.
    m_World.AddLeague(0);
    CTournament* competition = m_World.AddTournament(0);
    competition->m_iLeagueId = league->m_iId;
    // Without a league of its own the game has to go through its competition to find one.
    m_Game.m_iLeagueId = -1;
    m_Game.m_iCompetitionId = competition->m_iId;
    State().gameClock = -1; // the game is over: its page reads "FINAL"
    GameReportScreen screen(nullptr, ClubInView());
    EXPECT_EQ(screen.LeagueIndex(), league->m_iId);
    ASSERT_NE(screen.Page(), nullptr);
    EXPECT_EQ(screen.Page()->m_iLeagueId, league->m_iId);
    bool final = false;
    // It does not matter which label holds the word; one match is enough.
    for (const QLabel* label : screen.Page()->findChildren<QLabel*>())
        final = final || label->text() == QLatin1String("FINAL");
    EXPECT_TRUE(final);
    EXPECT_FALSE(screen.grab().isNull());
}

TEST_F(GameReportScreenTabs, WithoutAGameThePageStaysEmpty)
{
    // Page() still gives an object without a game; it just holds no labels.
    State().game = nullptr;
    GameReportScreen screen(nullptr, ClubInView());
    ASSERT_NE(screen.Page(), nullptr);
    EXPECT_TRUE(screen.Page()->findChildren<QLabel*>().isEmpty());
    EXPECT_FALSE(screen.grab().isNull());
}

/*
 * Checks the page that tells a club how many players it must release. The caption is a static
 * function of two overages, so its wording is tested without a page. The page tests then use a
 * club with four players under a contract maximum of two, and follow the caption, the number
 * label, the menu and the list as players go. The remaining tests cover who may act for which
 * club, and the order in which players are handed on for browsing.
 */
#include "ui/screens/team/RemovePlayersScreen.h"

#include "ui/screens/BrowseList.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/team/RosterWorld.h"
#include "ui/tables/PlayerTable.h"

#include <QPushButton>
#include <QSignalSpy>

namespace remove_players_screen_test
{
// Both numbers say how far the club is over a limit. Zero or less means it is within that limit.
struct CaptionCase
{
    const char* name;
    int foreignersOver;
    int playersOver;
    const char* caption;
};
void PrintTo(const CaptionCase& c, std::ostream* os)
{
    *os << c.name;
}

class RemovePlayersScreenCaption : public ::testing::TestWithParam<CaptionCase>
{
};

TEST_P(RemovePlayersScreenCaption, SaysWhatMustGo)
{
    const CaptionCase& c = GetParam();
    EXPECT_EQ(RemovePlayersScreen::Caption(c.foreignersOver, c.playersOver), QLatin1String(c.caption));
}

// With both limits broken, the larger number is the one to release: 1 and 4 give 4 players, while
// 3 and 2 give 3, because releasing three foreigners also covers the two players too many.
INSTANTIATE_TEST_SUITE_P(
    Cases, RemovePlayersScreenCaption,
    ::testing::Values(CaptionCase{"Correct", 0, 0, "Your roster is correct."},
                      CaptionCase{"UnderBothLimits", -3, -1, "Your roster is correct."},
                      CaptionCase{"Foreigners", 2, 0, "RELEASE: 2 foreigners"},
                      CaptionCase{"Players", -1, 3, "RELEASE: 3 players"},
                      CaptionCase{"BothMorePlayers", 1, 4, "RELEASE: 4 players (1 foreigners)"},
                      CaptionCase{"BothFewerPlayers", 3, 2, "RELEASE: 3 players (3 foreigners)"}),
    [](const ::testing::TestParamInfo<CaptionCase>& info) { return std::string(info.param.name); });

class RemovePlayersScreenPage : public RosterWorld
{
protected:
    // Four players against a maximum of two means two must go.
    RemovePlayersScreenPage()
    {
        for (int i = 0; i < 4; ++i)
            players.push_back(AddPlayer(QStringLiteral("Player %1").arg(i), CPlayer::PosCentre, clubs[0]));
        rules->m_iContractMaximum = 2;
    }
    std::vector<CPlayer*> players;
};

TEST_F(RemovePlayersScreenPage, EachReleaseCountsTheCaptionDown)
{
    RemovePlayersScreen screen(nullptr, {league->m_iId});
    EXPECT_EQ(screen.CaptionLabel()->text(), QStringLiteral("RELEASE: 2 players"));
    EXPECT_EQ(screen.List()->topLevelItemCount(), 4);
    EXPECT_TRUE(
        screen.NumberLabel()->text().startsWith(QStringLiteral("Number of players: 4 / 2 -   Salary: ")));
    // The slot releases the player set here, so he must be chosen before each call.
    screen.SetMenuPlayer(players[0]->GetId());
    EXPECT_EQ(Entries(screen.BuildContextMenu()), QStringList{"Release Player"});
    screen.ReleasePlayerSlot();
    // Three players are left for two places; the wording keeps the plural for one.
    EXPECT_EQ(screen.CaptionLabel()->text(), QStringLiteral("RELEASE: 1 players"));
    screen.SetMenuPlayer(players[1]->GetId());
    screen.ReleasePlayerSlot();
    EXPECT_EQ(screen.CaptionLabel()->text(), QStringLiteral("Your roster is correct."));
    EXPECT_EQ(screen.List()->topLevelItemCount(), 2);
}

TEST_F(RemovePlayersScreenPage, NoContractMaximumAsksForNobody)
{
    // A maximum of 0 means there is no limit. Taken as a number it would ask for all four to go;
    // the label leaves out the part after the slash as well.
    rules->m_iContractMaximum = 0;
    RemovePlayersScreen screen(nullptr, {league->m_iId});
    EXPECT_EQ(screen.CaptionLabel()->text(), QStringLiteral("Your roster is correct."));
    EXPECT_TRUE(screen.NumberLabel()->text().startsWith(QStringLiteral("Number of players: 4 -   Salary: ")));
    EXPECT_TRUE(screen.NumberLabel()->text().endsWith(QStringLiteral("( Salary Cap: None / Floor: None)")));
}

TEST_F(RemovePlayersScreenPage, AnotherClubsMenuIsEmptyWithoutTheCommissioner)
{
    // Set before the page is built, because the page opens with the manager's club.
    manager->m_iTeamId = clubs[1]->m_iId;
    RemovePlayersScreen screen(nullptr, {league->m_iId});
    EXPECT_EQ(screen.ActiveClub(), clubs[1]->m_iId);
    // Now he manages a third club while the page was opened for the second, so it counts as
    // another club's page after the update.
    manager->m_iTeamId = clubs[2]->m_iId;
    screen.updateScreen();
    EXPECT_FALSE(screen.AskButton()->isEnabled());
    screen.SetMenuPlayer(players[0]->GetId());
    EXPECT_TRUE(Entries(screen.BuildContextMenu()).isEmpty());
    // The mode alone does not touch the button; updateScreen sets its state anew.
    manager->m_bCommissionerMode = true;
    screen.updateScreen();
    EXPECT_TRUE(screen.AskButton()->isEnabled());
    EXPECT_EQ(Entries(screen.BuildContextMenu()), QStringList{"Release Player"});
}

TEST_F(RemovePlayersScreenPage, ALeftClickKeepsTheListInItsBuiltOrder)
{
    RemovePlayersScreen screen(nullptr, {league->m_iId});
    // Taken before the click, to compare with both the order sent along and the order afterwards.
    const QList<CPlayer*> built = screen.BrowsePlayers();
    QSignalSpy opened(&screen, &RemovePlayersScreen::openPlayerInfoScreen);
    screen.OpenPlayerSlot(screen.List()->topLevelItem(2), 0);
    ASSERT_EQ(opened.size(), 1);
    // The signal carries the whole list in its built order, so the player page can browse through
    // it.
    EXPECT_EQ(opened.last().at(0).value<PlayerRef>().list, BrowseList::RowsOf(built));
    EXPECT_EQ(screen.BrowsePlayers(), built);
    EXPECT_FALSE(screen.grab().isNull());
}
} // namespace remove_players_screen_test

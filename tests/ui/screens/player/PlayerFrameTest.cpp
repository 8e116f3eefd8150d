/*
 * Checks the frame around the player pages, mostly through PlayerInfoScreen: where tabs, buttons
 * and panels sit, how browsing and restoring switch players, what is recorded on leaving, and how
 * clubs and contracts read. A test fills the fixture's world first and then builds the page,
 * because the constructor already reads the player and fills the labels. After that it looks up
 * child widgets by object name and compares text, geometry or state. Inside the namespace
 * PlayerFrame is an alias of the fixture, so the widget class has to be written ::PlayerFrame.
 */
#include "ui/screens/player/PlayerFrame.h"
#include "support/NavigationSupport.h"
#include "ui/screens/BrowseList.h"
#include "support/WindowView.h"

#include "core/sim/CSim.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/player/PlayerInfoScreen.h"
#include "ui/screens/player/PlayerScreenWorld.h"

#include <QGraphicsEffect>
#include <QMenu>
#include <QSignalSpy>
#include <QTreeWidgetItem>

namespace player_frame_test
{
using PlayerFrame = PlayerScreenWorld;

TEST_F(PlayerFrame, PlacesItsPartsFromTheScreenArea)
{
    CPlayer* p = AddSkater(alpha);
    PlayerInfoScreen screen(nullptr, {p->GetId()});
    // The column scales with the screen width: 372 * 1024 / 1280 is 297.6, and the expected 297
    // shows that the fraction is dropped, not rounded.
    EXPECT_EQ(::PlayerFrame::ColumnWidth(1280), 372);
    EXPECT_EQ(::PlayerFrame::ColumnWidth(1024), 297);
    EXPECT_EQ(Geometry(screen, "_player_list_back").x(), 967);
    EXPECT_EQ(Geometry(screen, "_player_list_forward").x(), 1127);
    const QList<QPushButton*> menus = screen.findChildren<QPushButton*>(QStringLiteral("action_menu"));
    ASSERT_EQ(menus.size(), 2);
    QList<int> xs;
    for (const QPushButton* button : menus)
    {
        xs.append(button->x());
        EXPECT_EQ(button->y(), 743);
    }
    // Sorted so that the check does not depend on the order in which the two buttons were created.
    std::sort(xs.begin(), xs.end());
    EXPECT_EQ(xs, QList<int>({952, 1117}));
    const QList<QLabel*> panels = screen.findChildren<QLabel*>(QStringLiteral("info"));
    // Ends the test here if panels[2] below would read past the end of the list.
    ASSERT_GE(panels.size(), 3);
    // The panel is as wide as ColumnWidth(1280). Its lower edge, 482 + 258 = 740, leaves three
    // pixels above the action buttons at y 743.
    EXPECT_EQ(panels[2]->geometry(), QRect(2, 482, 372, 258));
    EXPECT_EQ(Geometry(screen, "profile").x(), 0);
    EXPECT_EQ(Geometry(screen, "history").x(), 613);
    EXPECT_EQ(Geometry(screen, "tab_first").x(), 713);
}

TEST_F(PlayerFrame, BlindModeHidesTheRatingsTabAndMovesTheOthersLeft)
{
    CPlayer* p = AddSkater(alpha);
    // Has to be set before the page is built, since the tabs are checked right after construction.
    m_Date.World().m_bBlindMode = true;
    PlayerInfoScreen screen(nullptr, {p->GetId()});
    EXPECT_FALSE(Visible(screen, "ratings"));
    EXPECT_EQ(Geometry(screen, "scouting").x(), 78);
    EXPECT_FALSE(screen.findChild<QPushButton*>(QStringLiteral("profile"))->isEnabled());
}

TEST_F(PlayerFrame, BrowsingLeavesNothingOfTheFormerPlayer)
{
    CNation* canada = world.AddNation(QStringLiteral("Canada"), QStringLiteral("CAN"), 0, 100);
    CNation* sweden = world.AddNation(QStringLiteral("Sweden"), QStringLiteral("SWE"), 0, 100);
    CInjuryType* sprain = world.AddInjuryType(5, 10, 1);
    sprain->m_sName = QStringLiteral("knee sprain");
    // With team colours on, the bottom bar gets a graphics effect for a player with a club; the
    // free agent shown later must lose it again.
    g_pSettings->m_bTeamColors = true;

    // The first player has a second nation, an injury and a club, the second has none of these, so
    // a label that browsing fails to reset shows up in the checks.
    CPlayer* first = AddSkater(alpha, "First");
    first->m_iNationId = static_cast<uint16_t>(canada->m_iId);
    first->m_iSecondNationId = static_cast<uint16_t>(sweden->m_iId);
    first->m_iInjuryId = sprain->m_iId;
    first->m_iInjuryDays = 6;
    CPlayer* second = AddSkater(nullptr, "Second");
    second->m_iNationId = static_cast<uint16_t>(canada->m_iId);
    PlayerInfoScreen screen(nullptr, BrowseList::FromList({first->GetId()}, {first, second}));
    EXPECT_TRUE(Visible(screen, "_NationTwo"));
    // The separator belongs to the first nation's text while the second nation has labels of its
    // own, so hiding those is not enough: this text must change too.
    EXPECT_EQ(Text(screen, "_NationInfo"), QStringLiteral("CAN / "));
    EXPECT_TRUE(Visible(screen, "_Diagnosis"));
    EXPECT_EQ(Text(screen, "_Diagnosis"), QStringLiteral("Knee Sprain"));
    EXPECT_NE(screen.findChild<QLabel*>(QStringLiteral("bottom_bar_bg"))->graphicsEffect(), nullptr);
    EXPECT_EQ(Text<QPushButton>(screen, "_player_list_forward"), QStringLiteral("S. SECOND >>"));

    // The same widgets are filled again for the next player, so hidden states, texts and effects
    // must be set in both directions.
    screen.load_next_player();
    EXPECT_EQ(screen.GetPlayerId(), second->GetId());
    EXPECT_FALSE(Visible(screen, "_NationTwo"));
    EXPECT_FALSE(Visible(screen, "_NationTwoInfo"));
    EXPECT_EQ(Text(screen, "_NationInfo"), QStringLiteral("CAN"));
    EXPECT_FALSE(Visible(screen, "_Diagnosis"));
    EXPECT_TRUE(Visible(screen, "_Fitness"));
    EXPECT_EQ(Text(screen, "_CurrentTeam"), QStringLiteral("Free Agent"));
    EXPECT_EQ(Text(screen, "_Team"), QStringLiteral("Free Agent"));
    EXPECT_EQ(Text(screen, "_Salary"), QStringLiteral("-"));
    EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("bottom_bar_bg"))->graphicsEffect(), nullptr);
    EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("background_sub"))->graphicsEffect(), nullptr);
    // Browsing records nothing.
    EXPECT_EQ(Nav().m_vEntries[0].m_iScreenType, -1);
}

TEST_F(PlayerFrame, APlayerOutsideTheBrowseListGetsNoBrowseButtons)
{
    CPlayer* listed = AddSkater(alpha, "Listed");
    CPlayer* other = AddSkater(alpha, "Other");
    PlayerInfoScreen screen(nullptr, BrowseList::FromList({listed->GetId()}, {listed}));
    // A list of one: both buttons name the player himself.
    EXPECT_EQ(Text<QPushButton>(screen, "_player_list_back"), QStringLiteral("<< S. LISTED"));
    EXPECT_TRUE(Visible(screen, "_player_list_forward"));
    // The page still has its browse list, but this player has no place in it and so no neighbours
    // to name.
    screen.ShowPlayer(other->GetId(), false);
    EXPECT_FALSE(Visible(screen, "_player_list_back"));
    EXPECT_FALSE(Visible(screen, "_player_list_forward"));
}

TEST_F(PlayerFrame, ARetiredPageNeitherBrowsesNorActs)
{
    CPlayer* active = AddSkater(alpha, "Active");
    auto* retired = new CPlayer();
    // The index returned by append becomes the player's id, counted separately from the ids of
    // active players.
    retired->m_iId = g_RetiredPlayers.append(retired);
    world.SetName(retired, QStringLiteral("Old"), QStringLiteral("Timer"));
    retired->m_bRetired = true;
    retired->m_vPositionTable.fill(0);
    // Commissioner mode must not enable the action buttons of a retired player.
    manager->m_bCommissionerMode = true;
    // The retired index is also an index of the active list.
    ASSERT_EQ(retired->GetId(), 0);
    PlayerInfoScreen screen(nullptr,
                            BrowseList::FromList({retired->GetId(), true}, {DATABASE::GetPlayer(0), active}));
    EXPECT_FALSE(Visible(screen, "_player_list_back"));
    EXPECT_FALSE(Visible(screen, "_player_list_forward"));
    EXPECT_FALSE(Visible(screen, "tab_first"));
    EXPECT_EQ(Text(screen, "_CurrentTeam"), QStringLiteral("Retired"));
    EXPECT_EQ(Text(screen, "_Team"), QStringLiteral("Free Agent"));
    for (const char* tab : {"ratings", "season_stats", "contract"})
        EXPECT_FALSE(screen.findChild<QPushButton*>(QLatin1String(tab))->isEnabled()) << tab;
    for (QPushButton* button : screen.findChildren<QPushButton*>(QStringLiteral("action_menu")))
        EXPECT_FALSE(button->isEnabled());
    screen.load_next_player();
    EXPECT_EQ(screen.GetPlayerId(), retired->GetId());
    // The id alone would not reveal a jump to the active player of the same index, so the flag is
    // checked as well.
    EXPECT_TRUE(screen.get_retired());
}

TEST_F(PlayerFrame, AMissingPlayerShowsEmptyPanelsAndNoActions)
{
    // Two ways of having no player: a negative index, and an index at which the world holds
    // nobody.
    for (const int missing : {-1, 40})
    {
        PlayerInfoScreen screen(nullptr, {missing});
        EXPECT_EQ(screen.GetPlayer(), nullptr);
        EXPECT_EQ(Text(screen, "_Nickname"), QStringLiteral("-"));
        EXPECT_EQ(Text(screen, "_CurrentTeam"), QStringLiteral("-"));
        for (QPushButton* button : screen.findChildren<QPushButton*>(QStringLiteral("action_menu")))
            EXPECT_FALSE(button->isEnabled());
        screen.resize(1280, 768);
        // Grabbing paints the whole page, so the drawing code runs with a null player too.
        EXPECT_FALSE(screen.grab().isNull());
    }
}

TEST_F(PlayerFrame, TabsRecordNothingAndLeavingRecordsThePage)
{
    CPlayer* p = AddSkater(alpha);
    {
        PlayerInfoScreen screen(nullptr, {p->GetId()});
        // The spy must exist before the click, because it records only signals sent after it is
        // connected.
        QSignalSpy ratings(&screen, &::PlayerFrame::openPlayerRatingsScreen);
        screen.findChild<QPushButton*>(QStringLiteral("ratings"))->click();
        ASSERT_EQ(ratings.size(), 1);
        EXPECT_EQ(ratings[0][0].value<PlayerRef>(), (PlayerRef{p->GetId(), false}));
    }
    // The page above is already destroyed; having been left through a tab, it wrote no entry and
    // the type is still -1.
    EXPECT_EQ(Nav().m_vEntries[0].m_iScreenType, -1);
    {
        // Built and destroyed at once without a tab click: this way of leaving does write an
        // entry, with the player index as value 0 and the retired flag as value 1.
        PlayerInfoScreen screen(nullptr, {p->GetId(), false});
    }
    EXPECT_EQ(Nav().m_vEntries[0].m_iScreenType, PlayerInfoScreen::kScreenType);
    EXPECT_EQ(Nav().m_vEntries[0].GetValue(0).toInt(), p->GetId());
    EXPECT_EQ(Nav().m_vEntries[0].GetValue(1).toBool(), false);
}

TEST_F(PlayerFrame, ARestoredPageShowsItsPlayer)
{
    CPlayer* shown = AddSkater(alpha, "Shown");
    AddSkater(alpha, "Other");
    HistoryEntry entry;
    entry.m_iScreenType = PlayerInfoScreen::kScreenType;
    // The values must be in the order the page records them, player index first and retired flag
    // second.
    entry.SetValues({QVariant(shown->GetId()), QVariant(false)});
    PlayerInfoScreen screen(entry, nullptr);
    EXPECT_EQ(screen.GetPlayerId(), shown->GetId());
    EXPECT_EQ(screen.ShownRecord(), shown->GetId());
    EXPECT_FALSE(screen.property("retired").toBool());
}

TEST_F(PlayerFrame, ClubRowOpensTheRosterFromItsFirstCellOnly)
{
    CPlayer* p = AddSkater(alpha);
    PlayerInfoScreen screen(nullptr, {p->GetId()});
    QSignalSpy roster(&screen, &::PlayerFrame::openRosterScreen);
    QTreeWidgetItem item;
    // Column 13 of a club row carries the club index, which the signal passes on as a ClubRef in
    // its third argument.
    item.setData(13, Qt::DisplayRole, beta->GetId());
    screen.OpenTeamSlot(&item, 1);
    EXPECT_EQ(roster.size(), 0);
    screen.OpenTeamSlot(&item, 0);
    ASSERT_EQ(roster.size(), 1);
    EXPECT_EQ(roster.at(0).at(2).value<ClubRef>().club, beta->GetId());
    QTreeWidgetItem none;
    // A row with -1 has no club to open, so even its first cell must leave the signal count at 1.
    none.setData(13, Qt::DisplayRole, -1);
    screen.OpenTeamSlot(&none, 0);
    EXPECT_EQ(roster.size(), 1);
}

TEST_F(PlayerFrame, ContractPanelReadsTheExpiryAndTheRenewal)
{
    CPlayer* p = AddSkater(alpha);
    p->m_vContracts.clear();
    AddContract(p, alpha, 1);
    // The running contract covers one year and ends in 2015; the renewal follows it for two more,
    // hence 2017.
    AddContract(p, alpha, 2, CContract::KindStandard, CContract::StatusNext);
    for (const QDate& day : {QDate(2014, 10, 15), QDate(2015, 3, 1), QDate(2015, 6, 10)})
    {
        // The date moves from autumn to June of the same season and the text must stay the same.
        // The page is built after the date is set.
        m_Date.SetToday(day);
        PlayerInfoScreen screen(nullptr, {p->GetId()});
        EXPECT_EQ(Text(screen, "_SignedThrough"), QStringLiteral("2015, Renewed: 2017"))
            << day.toString().toStdString();
    }
}

TEST_F(PlayerFrame, ClubNamesAndNicknamesAreShownAsPlainText)
{
    CPlayer* p = AddSkater(alpha);
    alpha->m_sName = QStringLiteral("<b>Alpha</b>");
    PlayerInfoScreen screen(nullptr, {p->GetId()});
    // The club name must arrive with its angle brackets as entities; the nickname label gets the
    // same result through its plain text format.
    EXPECT_TRUE(Text(screen, "_CurrentTeam").contains(QStringLiteral("&lt;b&gt;")));
    EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("_Nickname"))->textFormat(), Qt::PlainText);
}
} // namespace player_frame_test

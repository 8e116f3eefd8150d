/*
 * Checks the tactics page of a game in play, where a manager edits the game's own copy of the
 * tactics. Open() constructs the page, helpers pick a line, choose from a box or drop a marker on
 * a zone, and the tests then read the arrays of the game in play. The side edited is that of the
 * active manager's club; with no game, or with a club outside it, the page is read-only.
 */
#include "ui/game/GameTacticsScreen.h"
#include "support/NavigationSupport.h"

#include "ui/game/TacticsScreen.h"
#include "ui/game/TacticsTestSupport.h"
#include "ui/screens/ShellState.h"
#include "ui/widgets/BackgroundLabel.h"
#include "ui/widgets/GroupRatingsLine.h"

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <vector>

namespace
{
using G = CGameInPlay;

// The away club's manager opens the tactics of his club's game in play.
class GameTacticsScreenFixture : public TacticsScreenTestBase
{
protected:
    void TearDown() override
    {
        // The page has to go before the base class tears down; as a member it would otherwise last
        // until the fixture itself is destroyed, after TearDown().
        m_pScreen.reset();
        TacticsScreenTestBase::TearDown();
    }
    GameTacticsScreen* Open()
    {
        // The old page is destroyed first, since make_unique alone would construct the new one
        // while the old one still lives. A pointer from an earlier Open() dangles after this.
        m_pScreen.reset();
        m_pScreen = std::make_unique<GameTacticsScreen>(nullptr);
        return m_pScreen.get();
    }
    std::unique_ptr<GameTacticsScreen> m_pScreen;
};

TEST_F_IN(GameTacticsScreen, GameTacticsScreenFixture, EditsTheManagersSideOnly)
{
    const TacticBlock club = m_pAway->m_Tactics;
    const auto homeTargets = Play().icetimeTargets[G::Home];
    const auto homeUnits = Play().unitSettings[G::Home];
    const auto homeTables = Play().zoneTables[G::Home];
    GameTacticsScreen* s = Open();
    EXPECT_FALSE(s->IsHomeSide());
    EXPECT_TRUE(s->IsEditable());
    ChooseLine(s, 4);
    Choose(s->ChoiceBox(TacticsPage::ChoiceRiskTaking), 4);
    Choose(s->ChoiceBox(TacticsPage::ChoicePullGoalieTwo), 0);
    s->IcetimeBox(false)->setValue(40);
    // The text is the marker's slot and zones are stored from 1, so slot 2 dropped on the first
    // zone puts 1 into [14][0][2].
    DropOn(s->Zones().at(0), QStringLiteral("2"));
    EXPECT_EQ(Play().unitSettings[G::Away][TacticsTarget::kRiskTaking - TacticsTarget::kZoneEntry + 4], 4);
    // The choice stores its value and not its index: entry 0 of this box gives 150.
    EXPECT_EQ(Play().pullTimes[G::Away][1], 150);
    EXPECT_EQ(Play().icetimeTargets[G::Away][13 - TacticsTarget::kFirstIcetime], 40);
    // The two shares make up 100, so setting one to 40 moves the other to 60.
    EXPECT_EQ(Play().icetimeTargets[G::Away][14 - TacticsTarget::kFirstIcetime], 60);
    EXPECT_EQ(Play().zoneTables[G::Away][14][0][2], 1);
    EXPECT_TRUE(m_pAway->m_Tactics == club) << "the club keeps its own tactics";
    EXPECT_EQ(Play().icetimeTargets[G::Home], homeTargets);
    EXPECT_EQ(Play().unitSettings[G::Home], homeUnits);
    EXPECT_TRUE(Play().zoneTables[G::Home] == homeTables);
}

TEST_F_IN(GameTacticsScreen, GameTacticsScreenFixture, TheMenTakeTheEditedPlacesAtTheNextPlacement)
{
    // The away side's first power-play unit with the puck in zone 1: its
    // right wing stands in zone 5 by the game's copy of table 14.
    Play().situation = G::AwayPowerPlay54;
    Play().zoneTables[G::Away][14][0][2] = 5;
    // The table was written directly, so the play is told of it before the men are placed. The
    // page makes its edit further down without such a call from the test, and the next placement
    // still has to follow it.
    Play().ZoneTablesChanged(G::Away);
    Sim().PlaceTeamOnZoneMap(G::Away, true, 1);
    ASSERT_EQ(Play().slotZones[G::Away][2], 5);
    // The manager moves him to zone 1 in the middle of the game.
    GameTacticsScreen* s = Open();
    ChooseLine(s, 4);
    DropOn(s->Zones().at(0), QStringLiteral("2"));
    ASSERT_EQ(Play().zoneTables[G::Away][14][0][2], 1);
    Sim().PlaceTeamOnZoneMap(G::Away, true, 1);
    EXPECT_EQ(Play().slotZones[G::Away][2], 1);
}

TEST_F_IN(GameTacticsScreen, GameTacticsScreenFixture, TheHomeClubsManagerEditsTheHomeCopy)
{
    // The fixture starts with the away club's manager; making the home club's the active one
    // switches the side.
    m_World.AddActiveManager(m_pHome);
    GameTacticsScreen* s = Open();
    EXPECT_TRUE(s->IsHomeSide());
    Choose(s->ChoiceBox(TacticsPage::ChoiceShotTargeting), 2);
    EXPECT_EQ(Play().shotTargeting[G::Home], 2);
    EXPECT_EQ(Play().shotTargeting[G::Away], 0);
}

TEST_F_IN(GameTacticsScreen, GameTacticsScreenFixture, ShowsTheGamesLinesWithTheTimeLeft)
{
    CPlayer* wing = Play().lines[G::Away][G::LineForwards][0];
    // 605 seconds are 10 minutes and 5 seconds, shown as 10:05.
    wing->m_Game.m_iGameTimeBudget = 605;
    // An empty place in the line falls back to its short name, in the list as well as on marker 4.
    Play().lines[G::Away][G::LineDefence][1] = nullptr;
    GameTacticsScreen* s = Open();
    EXPECT_EQ(s->PlaceName(TacticsPage::PlaceLW)->text(),
              QStringLiteral("%1 #%2  (MF: 10:05)").arg(wing->GetFullName()).arg(wing->GetJerseyNumber()));
    EXPECT_EQ(s->PlaceName(TacticsPage::PlaceRD)->text(), QStringLiteral("RD"));
    EXPECT_EQ(s->Marker(4)->text(), QStringLiteral("RD"));
    EXPECT_EQ(s->Marker(0)->m_iPlayerId, wing->GetId());
    EXPECT_EQ(s->findChild<QLabel*>(QStringLiteral("IcetimeDefender"))->text(),
              QStringLiteral("Defender (Minutes)"));
    ChooseLine(s, 6);
    EXPECT_EQ(s->findChild<QLabel*>(QStringLiteral("IcetimeDefender"))->text(), QStringLiteral("Defender (%)"));
}

TEST_F_IN(GameTacticsScreen, GameTacticsScreenFixture, TablesTheGameDoesNotCopyStayReadOnly)
{
    GameTacticsScreen* s = Open();
    ChooseLine(s, 5); // the 2nd power-play unit: table 16, which a game leaves empty
    // The page is not shown in this test, so isVisible() would be false regardless; isVisibleTo()
    // asks whether the note would show along with the page.
    EXPECT_TRUE(s->MapNote()->isVisibleTo(s));
    for (int slot = 0; slot < TacticsPage::kMarkers; ++slot)
        EXPECT_FALSE(s->Marker(slot)->isVisibleTo(s)) << "no place, no marker: " << slot;
    const auto tables = Play().zoneTables;
    DropOn(s->Zones().at(3), QStringLiteral("0"));
    EXPECT_TRUE(Play().zoneTables == tables);
}

TEST_F_IN(GameTacticsScreen, GameTacticsScreenFixture, LaysOutTheGamePage)
{
    // The height is set before the page is built. With 768 the lines box ends at 38 + 568 = 606,
    // the team box starts 5 lower at 611 and ends at 763, which leaves 5 to the edge.
    g_iScreenHeight = 768;
    GameTacticsScreen* s = Open();
    EXPECT_EQ(s->objectName(), QStringLiteral("GameScreen"));
    EXPECT_EQ(s->grab().size(), QSize(1280, 768));
    EXPECT_EQ(s->LinesBox()->geometry(), QRect(5, 38, 1270, 568));
    EXPECT_EQ(s->TeamBox()->geometry(), QRect(5, 611, 580, 152));
    EXPECT_EQ(s->PlaceName(TacticsPage::PlaceLD)->geometry().y(), 85);
    EXPECT_EQ(s->PlaceRatings(TacticsPage::PlaceLD)->geometry().y(), 100);
    EXPECT_EQ(s->OffensiveButton()->toolTip(),
              QStringLiteral("While your team is in possession of the puck in that zone."));
    ASSERT_EQ(s->Tabs().size(), 5);
    EXPECT_FALSE(s->Tabs().at(2)->isEnabled());
    QSignalSpy game(s, &GameTacticsScreen::openGameScreen);
    QSignalSpy lineup(s, &GameTacticsScreen::openGameLineupScreen);
    s->Tabs().at(0)->click();
    s->Tabs().at(1)->click();
    EXPECT_EQ(game.count(), 1);
    EXPECT_EQ(lineup.count(), 1);
}

TEST_F_IN(GameTacticsScreen, GameTacticsScreenFixture, RecordsNoHistoryAndStartsAfreshEachVisit)
{
    Nav().Reset();
    GameTacticsScreen* s = Open();
    ChooseLine(s, 5);
    s->DefensiveButton()->setChecked(true);
    s = Open();
    EXPECT_EQ(Nav().m_iCount, 0);
    EXPECT_EQ(s->SelectedLine(), 0);
    EXPECT_TRUE(s->IsOffensive());
    EXPECT_EQ(s->ActiveZone(), 0);
}

struct NoGameCase
{
    const char* name;
    bool noGame;
    bool noManager;
};
void PrintTo(const NoGameCase& c, std::ostream* os)
{
    *os << c.name;
}
class GameTacticsScreenReadOnly : public GameTacticsScreenFixture,
                                  public ::testing::WithParamInterface<NoGameCase>
{
};

TEST_P(GameTacticsScreenReadOnly, ShowsAnEmptyPage)
{
    const NoGameCase& c = GetParam();
    if (c.noGame)
        Play().game = nullptr;
    // A manager does exist in this case; his new club just does not play in the game.
    if (c.noManager)
        m_World.AddActiveManager(m_World.AddTeam(m_pLeague));
    const auto copy = Play().unitSettings;
    GameTacticsScreen* s = Open();
    EXPECT_FALSE(s->IsEditable());
    EXPECT_FALSE(s->ChoiceBox(TacticsPage::ChoiceTempo)->isEnabled());
    // The helpers act on the widgets from code, so the edits have to leave the game's settings
    // alone even when they do not come from a user.
    Choose(s->ChoiceBox(TacticsPage::ChoiceTempo), 0);
    DropOn(s->Zones().at(3), QStringLiteral("0"));
    EXPECT_EQ(Play().unitSettings, copy);
    EXPECT_FALSE(s->grab().isNull());
}

const NoGameCase kNoGames[] = {{"NoGameInPlay", true, false}, {"AClubNotInTheGame", false, true}};
INSTANTIATE_TEST_SUITE_P(Cases, GameTacticsScreenReadOnly, ::testing::ValuesIn(kNoGames),
                         [](const ::testing::TestParamInfo<NoGameCase>& info) { return info.param.name; });

} // namespace

/*
 * Drives the tactics screen through its own widgets and compares what they show with the clubs'
 * TacticBlock data. A test sets up the block first, calls Open(), which fills the page from it,
 * and then acts by choosing rows, clicking zones or dropping markers. Edits made through the
 * widgets are read back from the block, while edits made straight to the block reach the page only
 * after a refill such as updateScreen() or SelectActiveZone(). Parameterized fixtures repeat the
 * same steps for tables of cases, and the last part covers history entries, rendering and the
 * screen manager.
 */
#include "ui/game/TacticsScreen.h"
#include "support/NavigationSupport.h"

#include "app/UpperArea.h"
#include "core/tactics/CTacticTemplate.h"
#include "support/EntryStreams.h"
#include "support/ScreenShell.h"
#include "support/WindowView.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/game/GameTacticsScreen.h"
#include "ui/game/TacticsTestSupport.h"
#include "ui/screens/ShellState.h"
#include "ui/widgets/BackgroundLabel.h"
#include "ui/widgets/GroupRatingsLine.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace
{
// The away club's manager looks at his own club's tactics.
class TacticsScreenFixture : public TacticsScreenTestBase
{
protected:
    void TearDown() override
    {
        // The screen has to go before the base fixture takes down its own state, because a member
        // of this class would otherwise outlive TearDown() and be destroyed only with the fixture
        // object.
        m_pScreen.reset();
        TacticsScreenTestBase::TearDown();
    }
    TacticsScreen* Open()
    {
        // Without this reset, make_unique would build the new screen while the old one was still
        // alive, and the old one would be destroyed only afterwards. Pointers from an earlier
        // Open() are dangling from here on.
        m_pScreen.reset();
        m_pScreen = std::make_unique<TacticsScreen>(nullptr, ClubInView());
        return m_pScreen.get();
    }
    // This is the away club's block even after ViewClub() has put the home club on the screen, so
    // a test about another club has to look at m_pHome itself.
    TacticBlock& Club() { return m_pAway->m_Tactics; }
    // The indices after the table are the active zone and then the marker slot. The byte found
    // there is the marker's zone plus one, so Table(0)[4][3] == 21 puts marker 3 in zone 20 while
    // zone 4 is active.
    TacticBlock::ZoneTable& Table(int table) { return Club().ZoneAssignment[static_cast<size_t>(table)]; }

    std::unique_ptr<TacticsScreen> m_pScreen;
};

// --- Building and filling ---

TEST_F_IN(TacticsScreen, TacticsScreenFixture, ANewClubShowsItsDefaults)
{
    // The fixture's club may carry other values, so a default-constructed block replaces them
    // before the page is filled.
    m_pAway->m_Tactics = TacticBlock();
    TacticsScreen* s = Open();
    EXPECT_EQ(s->IcetimeBox(false)->value(), 20);
    EXPECT_EQ(s->IcetimeBox(true)->value(), 25);
    const char* const shown[] = {"Neutral", "Normal Play", "Normal", "Normal", "Normal", "Normal", "Normal",
                                 "Variable", "Skate"};
    // This runs parallel to the texts in shown: entry i of one belongs to entry i of the other,
    // and the loop bound of 9 has to follow when a choice is added.
    const TacticsPage::Choice order[] = {TacticsPage::ChoiceShotPass,       TacticsPage::ChoicePhysical,
                                         TacticsPage::ChoiceCheckingEffort, TacticsPage::ChoiceRiskTaking,
                                         TacticsPage::ChoiceTempo,          TacticsPage::ChoicePullGoalie,
                                         TacticsPage::ChoicePullGoalieTwo,  TacticsPage::ChoiceShotTargeting,
                                         TacticsPage::ChoiceZoneEntry};
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(s->ChoiceBox(order[i])->currentText(), QString::fromLatin1(shown[i])) << i;
    ChooseLine(s, 10);
    EXPECT_EQ(s->IcetimeBox(false)->value(), 20);
    EXPECT_EQ(s->IcetimeBox(true)->value(), 5);
    ChooseLine(s, 13);
    EXPECT_EQ(s->IcetimeBox(false)->value(), 75);
    EXPECT_EQ(s->IcetimeBox(true)->value(), 75);
    EXPECT_FALSE(s->IcetimeBox(true)->isEnabled());
    ChooseLine(s, 12);
    EXPECT_TRUE(s->IcetimeBox(true)->isEnabled());
}

TEST_F_IN(TacticsScreen, TacticsScreenFixture, LaysThePageOutForTheScreenWidth)
{
    // The expected heights follow from this value. The upper box ends at 33 + 518 = 551, the lower
    // ones start 5 pixels further down at 556 and end at 556 + 139 = 695, again 5 short of 700.
    g_iScreenHeight = 700;
    TacticsScreen* s = Open();
    EXPECT_EQ(s->LinesBox()->geometry(), QRect(5, 33, 1270, 518));
    EXPECT_EQ(s->TeamBox()->geometry(), QRect(5, 556, 580, 139));
    EXPECT_EQ(s->SelectedLineBox()->geometry(), QRect(590, 556, 685, 139));
    EXPECT_EQ(s->TemplateSelector()->geometry().topLeft(), QPoint(1070, 2));
    EXPECT_EQ(s->LineSelector()->geometry().topLeft(), QPoint(1115, 5));
    EXPECT_EQ(s->ChoiceBox(TacticsPage::ChoiceTempo)->geometry(), QRect(999, 205, 266, 25));
    EXPECT_EQ(s->ChoiceBox(TacticsPage::ChoiceShotTargeting)->geometry(), QRect(343, 82, 232, 25));
    EXPECT_EQ(s->PlaceName(TacticsPage::PlaceRW)->geometry(), QRect(456, 35, 228, 25));
    EXPECT_EQ(s->PlaceName(TacticsPage::PlaceRD)->geometry(), QRect(342, 72, 342, 25));
    // One pixel below the 1280 used so far picks the narrow layout, where the team box shrinks
    // from 580 to 400. The page is laid out on construction, so the new width needs a new Open().
    g_usWindowWidth = 1279;
    EXPECT_EQ(Open()->TeamBox()->width(), 400);
}

TEST_F_IN(TacticsScreen, TacticsScreenFixture, TheLineSelectorGroupsTheFifteenLines)
{
    QComboBox* lines = Open()->LineSelector();
    ASSERT_EQ(lines->count(), 20);
    EXPECT_EQ(lines->itemData(12).toInt(), 9);
    EXPECT_EQ(lines->itemText(12), QStringLiteral("2nd PK 4 on 5"));
    EXPECT_FALSE(lines->itemData(4).isValid());
    EXPECT_EQ(lines->itemData(19).toInt(), 14);
}

TEST_F_IN(TacticsScreen, TacticsScreenFixture, FillingNeverWrites)
{
    // Values no box offers: 70 minutes, a pull 100 seconds before the end.
    Club().IcetimeForwards = {70, 19, 13, 8};
    // No row stands for 100 seconds, so the pull box keeps its index, whereas the value 7 in
    // ShotPass leaves that box with no selection at all. The two kinds of box treat an unknown
    // value differently.
    Club().PullGoalie = 100;
    Club().ShotPass[0] = 7;
    // The copy is taken after the odd values are set but before the screen exists, so a write
    // during construction would show up as well.
    const TacticBlock before = Club();
    TacticsScreen* s = Open();
    EXPECT_EQ(s->IcetimeBox(false)->value(), 60);
    EXPECT_EQ(s->ChoiceBox(TacticsPage::ChoicePullGoalie)->currentIndex(), 0) << "stays where it was";
    EXPECT_EQ(s->ChoiceBox(TacticsPage::ChoiceShotPass)->currentIndex(), -1);
    for (int line : {3, 4, 3, 13, 0})
        ChooseLine(s, line);
    s->DefensiveButton()->setChecked(true);
    EXPECT_TRUE(Club() == before);
}

// --- Choices ---

struct PullCase
{
    const char* name;
    TacticsPage::Choice choice;
    // The row is what the user picks and seconds is what the block must hold afterwards. The two
    // boxes have separate scales: row 0 means 120 when down by one but 150 when down by two.
    int row;
    uint16_t seconds;
};
// googletest finds this overload by argument-dependent lookup and prints the case's name in
// failure messages instead of its raw bytes. It has to stay in the same namespace as the struct.
void PrintTo(const PullCase& c, std::ostream* os)
{
    *os << c.name;
}
class TacticsScreenPullGoalie : public TacticsScreenFixture, public ::testing::WithParamInterface<PullCase>
{
};

TEST_P(TacticsScreenPullGoalie, StoresSecondsAndShowsThemAgain)
{
    const PullCase& c = GetParam();
    TacticsScreen* s = Open();
    Choose(s->ChoiceBox(c.choice), c.row);
    EXPECT_EQ(c.choice == TacticsPage::ChoicePullGoalie ? Club().PullGoalie : Club().PullGoalieTwo, c.seconds);
    // Moving the box from code must not store anything. Row 2 differs from the row of each case,
    // so if it were stored, or if updateScreen() did not read the seconds again, the last check
    // would see 2.
    s->ChoiceBox(c.choice)->setCurrentIndex(2);
    s->updateScreen();
    EXPECT_EQ(s->ChoiceBox(c.choice)->currentIndex(), c.row);
}

const PullCase kPulls[] = {
    {"DownByOneVeryFast", TacticsPage::ChoicePullGoalie, 0, 120},
    {"DownByOneVerySlow", TacticsPage::ChoicePullGoalie, 4, 30},
    {"DownByTwoVeryFast", TacticsPage::ChoicePullGoalieTwo, 0, 150},
    {"DownByTwoSlow", TacticsPage::ChoicePullGoalieTwo, 3, 75},
};
INSTANTIATE_TEST_SUITE_P(Rows, TacticsScreenPullGoalie, ::testing::ValuesIn(kPulls),
                         [](const ::testing::TestParamInfo<PullCase>& info) { return info.param.name; });

TEST_F_IN(TacticsScreen, TacticsScreenFixture, AChoiceChangesOnlyTheSelectedLine)
{
    TacticsScreen* s = Open();
    ChooseLine(s, 11);
    // auto makes a copy here, not a reference, so the arrays keep the values from before the edits
    // and the loop can compare each line with them.
    const auto tempo = Club().Tempo;
    const auto physical = Club().PhysicalInstructions;
    Choose(s->ChoiceBox(TacticsPage::ChoiceTempo), 4);
    Choose(s->ChoiceBox(TacticsPage::ChoicePhysical), 0);
    Choose(s->ChoiceBox(TacticsPage::ChoiceShotTargeting), 3);
    for (int line = 0; line < 15; ++line)
    {
        EXPECT_EQ(Club().Tempo[line], line == 11 ? 4 : tempo[line]) << line;
        EXPECT_EQ(Club().PhysicalInstructions[line], line == 11 ? 0 : physical[line]) << line;
    }
    // Shot targeting is a single value for the whole club, unlike tempo and physical play, which
    // have an entry per line. It is therefore checked once, outside the loop.
    EXPECT_EQ(Club().ShotTargeting, 3);
    ChooseLine(s, 0);
    EXPECT_EQ(s->ChoiceBox(TacticsPage::ChoiceTempo)->currentIndex(), tempo[0]);
    ChooseLine(s, 11);
    EXPECT_EQ(s->ChoiceBox(TacticsPage::ChoiceTempo)->currentText(), QStringLiteral("Very High"));
}

// --- The selected line's places ---

TEST_F_IN(TacticsScreen, TacticsScreenFixture, ShowsThePlacesTheLineUses)
{
    TacticsScreen* s = Open();
    const CPlayer* wing = DATABASE::GetPlayer(m_pAway->GetOffenceLineSlot(0));
    EXPECT_EQ(s->PlaceName(TacticsPage::PlaceLW)->text(),
              QStringLiteral("%1 #%2").arg(wing->GetFullName()).arg(wing->GetJerseyNumber()));
    // Plain text keeps a name that happens to contain markup characters from being read as rich
    // text.
    EXPECT_EQ(s->PlaceName(TacticsPage::PlaceLW)->textFormat(), Qt::PlainText);
    EXPECT_TRUE(s->PlaceRatings(TacticsPage::PlaceLW)->Text().startsWith(QStringLiteral("OFF: ")));
    ChooseLine(s, 11); // the penalty kill 3 on 5 is empty
    // isVisibleTo() asks whether the label would show if the screen did. isVisible() would be
    // false for every child of a screen that has not been shown, and the check would prove
    // nothing.
    EXPECT_FALSE(s->PlaceName(TacticsPage::PlaceLW)->isVisibleTo(s));
    EXPECT_FALSE(s->PlaceName(TacticsPage::PlaceRW)->isVisibleTo(s));
    EXPECT_EQ(s->PlaceName(TacticsPage::PlaceC)->text(), QStringLiteral("F"));
    EXPECT_EQ(s->PlaceName(TacticsPage::PlaceLD)->text(), QStringLiteral("LD"));
    ChooseLine(s, 8);
    EXPECT_FALSE(s->PlaceName(TacticsPage::PlaceC)->isVisibleTo(s));
    EXPECT_EQ(s->PlaceName(TacticsPage::PlaceRW)->text(), QStringLiteral("F"));
    ChooseLine(s, 4);
    EXPECT_EQ(s->findChild<QLabel*>(QStringLiteral("IcetimeForwards"))->text(), QStringLiteral("Forwards (%)"));
    EXPECT_EQ(s->IcetimeBox(true)->maximum(), 100);
    ChooseLine(s, 3);
    EXPECT_EQ(s->findChild<QLabel*>(QStringLiteral("IcetimeDefender"))->text(),
              QStringLiteral("Defencemen (Minutes)"));
    EXPECT_EQ(s->IcetimeBox(true)->maximum(), 60);
}

// --- Who may edit ---

struct TacticsEditCase
{
    const char* name;
    bool ownClub;
    bool commissioner;
};
void PrintTo(const TacticsEditCase& c, std::ostream* os)
{
    *os << c.name;
}
class TacticsScreenEditing : public TacticsScreenFixture, public ::testing::WithParamInterface<TacticsEditCase>
{
};

TEST_P(TacticsScreenEditing, EnablesControlsOnlyForAClubTheManagerRuns)
{
    const TacticsEditCase& c = GetParam();
    if (!c.ownClub)
        ViewClub(m_pHome->m_iId);
    m_pManager->m_bCommissionerMode = c.commissioner;
    // Commissioner mode is left out on purpose of the expected value: the third case switches it
    // on for another club's page and still expects every control to be locked.
    const bool editable = c.ownClub;
    TacticsScreen* s = Open();
    EXPECT_EQ(s->IsEditable(), editable);
    EXPECT_EQ(s->LineSelector()->isEnabled(), editable);
    EXPECT_EQ(s->TemplateSelector()->isEnabled(), editable);
    EXPECT_EQ(s->SaveTemplateButton()->isEnabled(), editable);
    EXPECT_EQ(s->IcetimeBox(false)->isEnabled(), editable);
    EXPECT_EQ(s->ChoiceBox(TacticsPage::ChoiceTempo)->isEnabled(), editable);
    EXPECT_EQ(s->Marker(0)->m_bDragEnabled, editable);
    // The map still shows every zone in both modes.
    emit s->Zones().at(7)->labelClicked(7);
    EXPECT_EQ(s->ActiveZone(), 7);
    // The number in the object name is not the zone index plus one: zone 7 gives active_z5, while
    // zone 0 gives active_z1.
    EXPECT_EQ(s->Zones().at(7)->objectName(), QStringLiteral("active_z5"));
    s->DefensiveButton()->setChecked(true);
    EXPECT_FALSE(s->IsOffensive());
    // Switching between offence and defence only changes what the map shows, so it stays available
    // on a page that cannot be edited.
    EXPECT_TRUE(s->DefensiveButton()->isEnabled());
}

const TacticsEditCase kEdits[] = {
    {"OwnClub", true, false},
    {"AnotherClub", false, false},
    {"AnotherClubAsCommissionerAlone", false, true},
};
INSTANTIATE_TEST_SUITE_P(Clubs, TacticsScreenEditing, ::testing::ValuesIn(kEdits),
                         [](const ::testing::TestParamInfo<TacticsEditCase>& info) { return info.param.name; });

// --- Templates ---

TEST_F_IN(TacticsScreen, TacticsScreenFixture, AppliesTheTemplateTheRowNames)
{
    // The coach's templates for game situations come first in the list.
    for (uint16_t code : {0, 4, 10})
    {
        CTacticTemplate* coach = CTacticTemplate::AddFromClub(m_pHome->m_Tactics);
        coach->SituationCode = code;
        coach->m_Tactics.Tempo.fill(0);
    }
    CTacticTemplate* first = CTacticTemplate::AddFromClub(m_pHome->m_Tactics);
    first->m_sName = QStringLiteral("Trap");
    CTacticTemplate* second = CTacticTemplate::AddFromClub(m_pHome->m_Tactics);
    second->m_sName = QStringLiteral("Run and Gun");
    second->m_Tactics.Tempo.fill(4);
    second->m_Tactics.IcetimeForwards = {30, 15, 10, 5};
    second->m_Tactics.ZoneAssignment[2][5][0] = 17;
    TacticsScreen* s = Open();
    // Five templates exist but only the two without a situation code are listed. Row 1 is
    // therefore entry 4 of the whole list, and using the row as a list index would apply a coach's
    // template.
    ASSERT_EQ(s->TemplateSelector()->count(), 2);
    EXPECT_EQ(s->TemplateSelector()->itemText(1), QStringLiteral("Run and Gun"));
    emit s->Zones().at(9)->labelClicked(9);
    Choose(s->TemplateSelector(), 1);
    EXPECT_TRUE(Club() == second->m_Tactics);
    // Applying a template also takes the map from zone 9 back to zone 0, and the ice time box has
    // been refilled from the first of the new values.
    EXPECT_EQ(s->ActiveZone(), 0);
    EXPECT_EQ(s->IcetimeBox(false)->value(), 30);
}

TEST_F_IN(TacticsScreen, TacticsScreenFixture, ASavedTemplateRestoresTheClubsTactics)
{
    // A coach's template takes entry 0 of the list, so the saved one becomes entry 1 with id 1,
    // yet it is row 0 of the selector.
    CTacticTemplate::AddFromClub(m_pHome->m_Tactics)->SituationCode = 3;
    Club().Tempo.fill(3);
    Table(6)[4][3] = 9;
    const TacticBlock saved = Club();
    TacticsScreen* s = Open();
    // The spy has to be in place before the click, since it records only signals emitted after it
    // is created.
    QSignalSpy told(s, &TacticsScreen::openMessageDialog);
    s->SaveTemplateButton()->click();
    ASSERT_EQ(g_TacticTemplates.size(), 2);
    const CTacticTemplate* made = g_TacticTemplates.at(1);
    EXPECT_EQ(made->m_iId, 1);
    EXPECT_EQ(made->m_sName, QStringLiteral("Template 1"));
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.at(0).at(1).toString(), QStringLiteral("Template 1 Saved"));
    ASSERT_EQ(s->TemplateSelector()->count(), 1);

    Choose(s->ChoiceBox(TacticsPage::ChoiceTempo), 0);
    // Both kinds of data are changed after saving, one through the page and one directly, so the
    // final comparison can hold only if the template kept its own copy and all of it is applied.
    Table(6)[4][3] = 1;
    Choose(s->TemplateSelector(), 0);
    EXPECT_TRUE(Club() == saved);
}

// --- Zone map ---

struct ZoneDropCase
{
    const char* name;
    int line;
    bool offensive;
    int activeZone;
    int slot;
    int zone;
    // The expected table is written out as a number instead of being asked from ZoneTableOf(), so
    // a change in how line and mode map to tables makes these cases fail.
    int table;
};
void PrintTo(const ZoneDropCase& c, std::ostream* os)
{
    *os << c.name;
}
class TacticsScreenDrop : public TacticsScreenFixture, public ::testing::WithParamInterface<ZoneDropCase>
{
};

TEST_P(TacticsScreenDrop, SetsExactlyTheMarkersByte)
{
    const ZoneDropCase& c = GetParam();
    TacticsScreen* s = Open();
    ChooseLine(s, c.line);
    if (!c.offensive)
        s->DefensiveButton()->setChecked(true);
    emit s->Zones().at(c.activeZone)->labelClicked(static_cast<USHORT>(c.activeZone));
    TacticBlock expected = Club();
    // Exactly one byte is changed in the expected block. Dropping marker 0 on zone 13 stores 14,
    // and the comparison of whole blocks catches a write to another slot, zone or table.
    expected.ZoneAssignment[c.table][c.activeZone][c.slot] = static_cast<uint8_t>(c.zone + 1);
    DropOn(s->Zones().at(c.zone), QString::number(c.slot));
    EXPECT_TRUE(Club() == expected);
    // The marker stands where the zone stacks it: alone there, its first place.
    for (int other = 0; other < 6; ++other)
        if (other != c.slot && Table(c.table)[c.activeZone][other] == c.zone + 1)
            Table(c.table)[c.activeZone][other] = static_cast<uint8_t>(c.zone == 0 ? 2 : 1);
    // The loop above wrote to the block behind the screen's back, so the zone is selected again to
    // place the markers from the new bytes.
    s->SelectActiveZone(static_cast<USHORT>(c.activeZone));
    int x = -1, y = -1;
    s->CalculateXY(c.zone, 0, x, y);
    EXPECT_TRUE(s->Marker(c.slot)->isVisibleTo(s));
    EXPECT_EQ(s->Marker(c.slot)->geometry(), QRect(x, y, 20, 14));
}

const ZoneDropCase kZoneDrops[] = {
    {"FirstLineWingerWithThePuck", 0, true, 0, 0, 13, 0},
    {"SecondPairDefenderWithoutIt", 1, false, 12, 4, 2, 5},
    {"PowerPlayExtraAttacker", 4, true, 22, 5, 21, 14},
    {"PenaltyKillForwardInTheCorner", 8, false, 3, 1, 23, 23},
    {"FourOnFourCentre", 13, true, 10, 1, 0, 8},
};
INSTANTIATE_TEST_SUITE_P(Markers, TacticsScreenDrop, ::testing::ValuesIn(kZoneDrops),
                         [](const ::testing::TestParamInfo<ZoneDropCase>& info) { return info.param.name; });

struct RefusedCase
{
    const char* name;
    int line;
    const char* text;
    bool anotherClub;
};
void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}
class TacticsScreenRefusedDrop : public TacticsScreenFixture, public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(TacticsScreenRefusedDrop, ChangesNothing)
{
    const RefusedCase& c = GetParam();
    if (c.anotherClub)
        ViewClub(m_pHome->m_iId);
    TacticsScreen* s = Open();
    // findData() turns the line into its row, and the slot is called directly, which also reaches
    // the line when the selector is disabled for another club.
    s->SelectLineSlot(s->LineSelector()->findData(c.line));
    // Both clubs are copied, because a drop on the home club's page could go wrong by changing
    // either of them.
    const TacticBlock away = m_pAway->m_Tactics;
    const TacticBlock home = m_pHome->m_Tactics;
    DropOn(s->Zones().at(5), QString::fromLatin1(c.text));
    DropOn(s->Zones().at(5), QStringLiteral("0"), false);
    EXPECT_TRUE(m_pAway->m_Tactics == away);
    EXPECT_TRUE(m_pHome->m_Tactics == home);
}

const RefusedCase kRefused[] = {
    {"AWord", 0, "abc", false},
    {"NoMarkerSlot", 0, "7", false},
    {"AHiddenSlotOnThreeOnFive", 11, "1", false},
    {"AnotherClub", 0, "0", true},
    {"ATableNoGameReads", 5, "0", false},
};
INSTANTIATE_TEST_SUITE_P(Drops, TacticsScreenRefusedDrop, ::testing::ValuesIn(kRefused),
                         [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST_F_IN(TacticsScreen, TacticsScreenFixture, MarksTablesNoGameReads)
{
    TacticsScreen* s = Open();
    for (int line = 0; line < 15; ++line)
    {
        ChooseLine(s, line);
        // These are the lines whose zone tables go unread. They show the note and have dragging
        // switched off, although the manager runs the club.
        const bool unused = line == 5 || line == 7 || line == 9 || line == 10 || line == 12 || line == 14;
        EXPECT_EQ(s->MapNote()->isVisibleTo(s), unused) << line;
        EXPECT_EQ(s->Marker(0)->m_bDragEnabled, !unused) << line;
    }
}

struct StackCase
{
    const char* name;
    int line;
    int zone;
    std::vector<int> markers; // in stacking order
    std::vector<QPoint> at;
};
void PrintTo(const StackCase& c, std::ostream* os)
{
    *os << c.name;
}
class TacticsScreenStack : public TacticsScreenFixture, public ::testing::WithParamInterface<StackCase>
{
};

TEST_P(TacticsScreenStack, StacksMarkersSharingAZone)
{
    const StackCase& c = GetParam();
    TacticsScreen* s = Open();
    ChooseLine(s, c.line);
    auto& entry = Table(TacticsPage::ZoneTableOf(c.line, true))[6];
    // Byte 1 sends every marker to zone 0 first, so that strays do not take places in the zone
    // under test. When zone 0 is the one tested, the rest are there too, but they stack after
    // markers 3, 4 and 0 and leave those three positions as they are.
    entry.fill(1);
    for (int slot : c.markers)
        entry[static_cast<size_t>(slot)] = static_cast<uint8_t>(c.zone + 1);
    s->SelectActiveZone(6);
    for (size_t i = 0; i < c.markers.size(); ++i)
        EXPECT_EQ(s->Marker(c.markers[i])->geometry().topLeft(), c.at[i]) << c.markers[i];
}

// Stacking follows 3, 4, 0, 1, 2, 5 and not the slot numbers. The inner zone fills columns of
// three, 20 pixels apart downwards and 35 sideways; the corner at zone 21 takes four, 17 apart,
// before the fifth starts a new column at x 520.
const StackCase kStacks[] = {
    {"SixInAnInnerZone",
     4,
     10,
     {3, 4, 0, 1, 2, 5},
     {{199, 105}, {199, 125}, {199, 145}, {234, 105}, {234, 125}, {234, 145}}},
    {"ThreeInTheFirstCorner", 0, 0, {3, 4, 0}, {{3, 55}, {3, 72}, {22, 25}}},
    {"FiveInTheFarCorner",
     0,
     21,
     {3, 4, 0, 1, 2},
     {{501, 20}, {501, 37}, {501, 54}, {501, 71}, {520, 55}}},
};
INSTANTIATE_TEST_SUITE_P(Zones, TacticsScreenStack, ::testing::ValuesIn(kStacks),
                         [](const ::testing::TestParamInfo<StackCase>& info) { return info.param.name; });

TEST_F_IN(TacticsScreen, TacticsScreenFixture, HidesMarkersWithoutAPlace)
{
    // A byte of 0 means no zone, and 30 would mean zone 29, which the map cannot place. Both
    // markers must be hidden, and neither value may be used as an index into the zones.
    Table(0)[0][0] = 0;
    Table(0)[0][1] = 30;
    TacticsScreen* s = Open();
    EXPECT_FALSE(s->Marker(0)->isVisibleTo(s));
    EXPECT_FALSE(s->Marker(1)->isVisibleTo(s));
    EXPECT_TRUE(s->Marker(2)->isVisibleTo(s));
    EXPECT_EQ(s->Marker(2)->text(),
              QString::number(DATABASE::GetPlayer(m_pAway->GetOffenceLineSlot(2))->GetJerseyNumber()));
    ChooseLine(s, 11);
    EXPECT_FALSE(s->Marker(1)->isVisibleTo(s));
    EXPECT_EQ(s->Marker(0)->text(), QStringLiteral("F"));
    EXPECT_EQ(s->Marker(5)->text(), QStringLiteral("EA"));
}

TEST_F_IN(TacticsScreen, TacticsScreenFixture, AZoneEditSurvivesSaveAndLoad)
{
    TacticsScreen* s = Open();
    emit s->Zones().at(4)->labelClicked(4);
    DropOn(s->Zones().at(20), QStringLiteral("3"));
    // This stops the test if the drop did nothing, since an unedited table would pass the
    // comparison after loading too.
    ASSERT_EQ(Table(0)[4][3], 21);
    CTeam loaded;
    ASSERT_TRUE(LoadEntry(SaveEntry(*m_pAway), [&loaded](QDataStream& in) { return loaded.Load(in); }));
    EXPECT_TRUE(loaded.m_Tactics.ZoneAssignment == Club().ZoneAssignment);
}

// --- History and rendering ---

TEST_F_IN(TacticsScreen, TacticsScreenFixture, RecordsAndRestoresTheLine)
{
    // Entries left from before are dropped, so the last one read below was recorded by this
    // screen.
    Nav().Reset();
    TacticsScreen* s = Open();
    ChooseLine(s, 9);
    emit s->Zones().at(17)->labelClicked(17);
    m_pScreen.reset();
    // A count of 0 has to end the test here, because 0 - 1 cast to size_t would be a huge index on
    // the next line.
    ASSERT_GE(Nav().m_iCount, 1);
    const HistoryEntry& entry = Nav().m_vEntries[static_cast<size_t>(Nav().m_iCount - 1)];
    EXPECT_EQ(entry.m_iScreenType, 2);
    // The values are in a fixed order: club id, line, active zone. The -1 is the fallback for a
    // missing value and matches none of the expected ones.
    EXPECT_EQ(entry.GetIntValue(0, -1), m_pAway->m_iId);
    EXPECT_EQ(entry.GetIntValue(1, -1), 9);
    EXPECT_EQ(entry.GetIntValue(2, -1), 17);

    // The club it showed comes back, whichever the window has in view now.
    ViewClub(m_pHome->m_iId);
    m_pScreen = std::make_unique<TacticsScreen>(entry, nullptr);
    s = m_pScreen.get();
    EXPECT_EQ(s->ShownTeamId(), m_pAway->m_iId);
    EXPECT_EQ(s->SelectedLine(), 9);
    EXPECT_EQ(s->LineSelector()->currentIndex(), 12);
    // The entry holds zone 17, but a restored screen starts on zone 0 in offensive mode; only the
    // club and the line come back.
    EXPECT_EQ(s->ActiveZone(), 0);
    EXPECT_EQ(s->Zones().at(0)->objectName(), QStringLiteral("active_z1"));
    EXPECT_TRUE(s->IsOffensive());
    EXPECT_TRUE(s->OffensiveButton()->isChecked());
}

TEST_F_IN(TacticsScreen, TacticsScreenFixture, ADamagedEntryStartsOnTheFirstLine)
{
    HistoryEntry entry;
    entry.m_iScreenType = 2;
    entry.SetValues({QStringLiteral("club"), 99, -4});
    m_pScreen = std::make_unique<TacticsScreen>(entry, nullptr);
    EXPECT_EQ(m_pScreen->SelectedLine(), 0);
    EXPECT_EQ(m_pScreen->LineSelector()->currentIndex(), 0);
}

class TacticsScreenRender : public TacticsScreenFixture,
                            public ::testing::WithParamInterface<ClubScreenTest::RenderCase>
{
};

TEST_P(TacticsScreenRender, DrawsEveryClub)
{
    const ClubScreenTest::RenderCase& c = GetParam();
    if (c.club == ClubScreenTest::AnotherClub)
        ViewClub(m_pHome->m_iId);
    else if (c.club == ClubScreenTest::NoClub)
        ViewNoClub();
    TacticsScreen* s = Open();
    // grab() renders the widget into a pixmap without showing it, so the painting code runs for
    // each kind of club.
    EXPECT_EQ(s->grab().size(), QSize(1280, 614));
    EXPECT_EQ(s->IsEditable(), c.club == ClubScreenTest::ManagersClub);
    s->updateScreen();
    if (c.club == ClubScreenTest::NoClub)
    {
        // With no club there are no players to name, so the place shows its plain letters. The
        // drop and the save that follow have no block to work on and must simply do nothing, which
        // the empty template list confirms.
        EXPECT_EQ(s->PlaceName(TacticsPage::PlaceLW)->text(), QStringLiteral("LW"));
        DropOn(s->Zones().at(3), QStringLiteral("0"));
        s->SaveSettingsSlot();
        EXPECT_EQ(g_TacticTemplates.size(), 0);
    }
}

// --- The screen manager ---

class TacticsScreenShell : public ScreenShell<TacticsScreenFixture>
{
};

TEST_F(TacticsScreenShell, AskedForWhileShownItShowsTheClubAsItIsNow)
{
    SetRow<TacticsScreen>();
    Screens()->openTacticScreen(false);
    Settle();
    // QPointer turns null when its widget is deleted. Had the second request replaced the screen,
    // the comparison below would fail even if the new one were created at the same address.
    QPointer<QWidget> shown = Screens()->CurrentScreen();
    auto* tactics = qobject_cast<TacticsScreen*>(shown.data());
    ASSERT_NE(tactics, nullptr);
    // The block is changed without telling the screen, so the new text can appear only if the
    // second request refills the page that is already shown.
    Club().Tempo[0] = 4;
    Screens()->openTacticScreen(false);
    Settle();
    EXPECT_EQ(Screens()->CurrentScreen(), shown.data());
    EXPECT_EQ(tactics->ChoiceBox(TacticsPage::ChoiceTempo)->currentText(), QStringLiteral("Very High"));
    // The game's page opens only beside a live game view.
    Screens()->openGameTacticScreen();
    Settle();
    EXPECT_EQ(qobject_cast<GameTacticsScreen*>(Screens()->CurrentScreen()), nullptr);
    BackToStart(true);
}

INSTANTIATE_TEST_SUITE_P(Clubs, TacticsScreenRender, ::testing::ValuesIn(ClubScreenTest::kRenderCases),
                         ClubScreenTest::RenderCaseName);
} // namespace

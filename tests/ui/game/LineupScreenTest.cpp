/*
 * Builds a small club in memory, opens a LineupScreen on it and checks that drops, clicks, menu
 * actions and assistant requests leave the expected lines, labels and signals. The shared fixture
 * owns the club and the open screen; a test normally changes the club or its rules first, calls
 * Open(), acts on the screen and then reads the club's line arrays back. Table-driven tests cover
 * drops, editing rights and rendering, while single tests cover the grid, the commands and the
 * history entries a closed screen leaves. The last groups run the page inside the screen manager
 * and grab it as a picture.
 */
#include "ui/game/LineupScreen.h"
#include "app/UpperArea.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/LineTestSupport.h"
#include "support/GameDate.h"
#include "support/NavigationSupport.h"
#include "support/ScreenShell.h"
#include "support/SuiteNames.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/game/ClubScreenTestSupport.h"
#include "ui/screens/BrowseList.h"
#include "support/WindowView.h"
#include "ui/screens/ShellState.h"
#include "ui/tables/PlayerTable.h"
#include "ui/widgets/DragText.h"
#include "ui/widgets/LineupLabel.h"

#include <QAction>
#include <QCoreApplication>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QSignalSpy>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

namespace
{
using U = CTeam::LineUnit;

// Who stands in a slot: the fixture's four players, by role.
enum Who
{
    Winger,  // a left wing
    Centre,  // a centre
    Defence, // a left defenceman
    Goalie,
    // Doubles as the number of players: it sizes m_pPlayers and ends the loop that fills in ids. A
    // new role goes before it, and the drop test's letter array needs a matching entry in the same
    // position.
    Nobody
};

// Serves both as setup, saying who stands where before a drop, and as expectation, saying what a
// slot holds after it.
struct Place
{
    U unit;
    int slot;
    Who who;
};

// The screen of a small club: four dressed players, a manager at the club and
// rules that dress 22 players.
class LineupScreenFixture : public ::testing::Test
{
protected:
    // The club is put in view first because Open() builds the screen for whichever club is in
    // view. The dressed limit of 22 leaves ample room above the four players, so a test about
    // limits lowers it itself.
    void SetUp() override
    {
        ClubScreenTest::SetScreenArea();
        ViewClub(m_Lines.m_pTeam->m_iId);
        m_Lines.m_pRules->SetPlayersDressed(22);
        m_pPlayers[Winger] = m_Lines.AddDressed(3, QStringLiteral("Alfredsson"));
        m_pPlayers[Centre] = m_Lines.AddDressed(4, QStringLiteral("Backstrom"));
        m_pPlayers[Defence] = m_Lines.AddDressed(1, QStringLiteral("Dahlin"));
        m_pPlayers[Goalie] = m_Lines.AddDressed(0, QStringLiteral("Gustavsson"));
        for (CPlayer* player : m_pPlayers)
            ClubScreenTest::Listable(player);
        m_pManager = m_Lines.m_World.AddActiveManager(m_Lines.m_pTeam);
    }
    void TearDown() override
    {
        // A closing screen leaves an entry in the navigation history, so the screen goes first and
        // the entries are cleared afterwards. In the other order that entry would survive into the
        // next test.
        m_pScreen.reset();
        Nav().m_vEntries.clear();
    }

    // An empty slot is stored as -1, so Nobody maps to it. The check also keeps Nobody from
    // indexing m_pPlayers, whose last valid index is one lower.
    int Id(Who who) const { return who == Nobody ? -1 : m_pPlayers[who]->GetId(); }
    // Writes the club's arrays directly, which lets a case begin with lines that a drop would tidy
    // up, such as a goalie among the forwards. Slots that are not named keep their value. Tests
    // call it before Open(), so the screen starts out from these lines.
    void PutIntoLines(const std::vector<::Place>& places)
    {
        for (const ::Place& p : places)
            m_Lines.m_pTeam->m_aLines[p.unit][p.slot] = Id(p.who);
    }
    // Destroys the old screen before building the next, since plain assignment would construct the
    // new one while the old one still lived. The fixture keeps ownership: the returned pointer is
    // good until the next Open() or reset of m_pScreen.
    LineupScreen* Open()
    {
        m_pScreen.reset();
        m_pScreen = std::make_unique<LineupScreen>(nullptr, ClubInView());
        return m_pScreen.get();
    }
    LineupLabel* Slot(U unit, int slot) const { return m_pScreen->Slots(unit).at(slot); }
    // The drag enters the slot, then drops: the toolkit hands a drop only to
    // the widget that accepted the drag's entry.
    static void Drop(LineupLabel* label, const QMimeData* data)
    {
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        // The entry starts out refused, so it counts as accepted only if a handler accepts it. On
        // a read-only screen nothing does, and the drop then has no effect.
        enter.ignore();
        QCoreApplication::sendEvent(label, &enter);
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(label, &drop);
    }
    // Sends a release with no press before it, so the tests depend on the label reacting to the
    // release itself. The left button highlights the slot's player, the right button empties the
    // slot.
    static void Release(LineupLabel* label, Qt::MouseButton button)
    {
        QMouseEvent event(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), button, Qt::NoButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(label, &event);
    }
    // Returns a snapshot by value, one list per unit. A test can keep it as the state before an
    // action, or edit it into the expected state, without touching the club.
    QList<QList<int>> Lines() const
    {
        QList<QList<int>> lines;
        for (int u = 0; u < CTeam::LineUnitCount; ++u)
            lines << m_Lines.m_pTeam->m_aLines[u];
        return lines;
    }

    // Members are built in this order and destroyed in reverse, so the date and its world exist
    // before the club and outlast the screen.
    GameDate m_Date{QDate(2013, 10, 1)};
    LineWorld m_Lines;
    CPlayer* m_pPlayers[Nobody] = {};
    CPersonnel* m_pManager = nullptr;
    std::unique_ptr<LineupScreen> m_pScreen;
};

// --- Drops ---

// A drop on a slot: the lines before, the drag's text ("#W", "#C", "#D" and
// "#G" stand for the players' ids), whether it is this program's drag, the
// slot, and the slots that change.
struct DropCase
{
    const char* name;
    std::vector<Place> before;
    const char* text;
    bool own;
    U unit;
    int slot;
    // Only differences are listed: a slot left out is expected to keep its old value, and an empty
    // list means the drop changes nothing. A swap therefore has to name both slots.
    std::vector<Place> changed;
    bool message;
};

// GoogleTest finds this by argument lookup and prints the case's name in a failure instead of the
// raw bytes of the struct.
void PrintTo(const DropCase& c, std::ostream* os)
{
    *os << c.name;
}

// In the first row "0/#W/4" names the winger and slot 4, where he stands; dropped on slot 0, he
// and the centre change places. Without a source slot the occupant is simply displaced. Units that
// appear in the setup but not among the changes are part of the check: the forward keeps
// LinesPenaltyKill45, the defenceman keeps LinesFourOnFour and the goalie keeps the shootout,
// while the units that do not suit the new role are emptied.
const DropCase kDrops[] = {
    {"WithinAUnitTwoPlayersSwap",
     {{U::LinesForwards, 4, Winger}, {U::LinesForwards, 0, Centre}},
     "0/#W/4",
     true,
     U::LinesForwards,
     0,
     {{U::LinesForwards, 0, Winger}, {U::LinesForwards, 4, Centre}},
     false},
    {"ANewcomerDisplacesTheOccupantWhoKeepsHisOtherUnits",
     {{U::LinesForwards, 0, Centre}, {U::LinesPowerPlay54, 1, Centre}},
     "0/#W",
     true,
     U::LinesForwards,
     0,
     {{U::LinesForwards, 0, Winger}},
     false},
    {"AForwardLeavesThePairsAndTheGoal",
     {{U::LinesDefence, 1, Winger}, {U::LinesGoalies, 0, Winger}, {U::LinesPenaltyKill45, 0, Winger}},
     "0/#W",
     true,
     U::LinesForwards,
     2,
     {{U::LinesDefence, 1, Nobody}, {U::LinesGoalies, 0, Nobody}, {U::LinesForwards, 2, Winger}},
     false},
    {"ADefencemanLeavesTheForwardLines",
     {{U::LinesForwards, 5, Defence}, {U::LinesFourOnFour, 2, Defence}},
     "0/#D",
     true,
     U::LinesDefence,
     3,
     {{U::LinesForwards, 5, Nobody}, {U::LinesDefence, 3, Defence}},
     false},
    {"AGoalieLeavesEverySkatingUnitButTheShootout",
     {{U::LinesForwards, 0, Goalie},
      {U::LinesPowerPlay53, 2, Goalie},
      {U::LinesExtraAttackers, 1, Goalie},
      {U::LinesShootout, 0, Goalie}},
     "0/#G",
     true,
     U::LinesGoalies,
     1,
     {{U::LinesForwards, 0, Nobody},
      {U::LinesPowerPlay53, 2, Nobody},
      {U::LinesExtraAttackers, 1, Nobody},
      {U::LinesGoalies, 1, Goalie}},
     false},
    {"AShooterLeavesTheGoal",
     {{U::LinesGoalies, 0, Goalie}},
     "0/#G/1",
     true,
     U::LinesShootout,
     4,
     {{U::LinesGoalies, 0, Nobody}, {U::LinesShootout, 4, Goalie}},
     false},
    {"ASkaterOnAGoalieSlotOnlyGetsTheMessage",
     {{U::LinesGoalies, 0, Goalie}},
     "0/#C",
     true,
     U::LinesGoalies,
     0,
     {},
     true},
    {"AnEmptySlotDraggedOverIsRefused",
     {{U::LinesForwards, 0, Centre}},
     "0/-1/3",
     true,
     U::LinesForwards,
     0,
     {},
     false},
    {"AnIdOfNoPlayerIsRefused",
     {{U::LinesForwards, 0, Centre}},
     "0/99999",
     true,
     U::LinesForwards,
     0,
     {},
     false},
    {"TextThatIsNoDragOfTheGameIsRefused",
     {{U::LinesForwards, 0, Centre}},
     "abc",
     true,
     U::LinesForwards,
     0,
     {},
     false},
    {"ADragFromAnotherProgramIsRefused",
     {{U::LinesForwards, 0, Centre}},
     "0/#W",
     false,
     U::LinesForwards,
     0,
     {},
     false},
};

// Each row runs as a test of its own on a newly built fixture, so no drop sees lines left by
// another.
class LineupScreenDrops : public LineupScreenFixture, public ::testing::WithParamInterface<DropCase>
{
};

TEST_P(LineupScreenDrops, GiveTheLinesAndTheSlotTexts)
{
    const DropCase& c = GetParam();
    PutIntoLines(c.before);
    LineupScreen* screen = Open();
    // Taken before the drop and then overlaid with the listed changes, so the later comparison
    // also catches a change in a slot the case does not mention.
    QList<QList<int>> expected = Lines();
    for (const ::Place& p : c.changed)
        expected[p.unit][p.slot] = Id(p.who);
    QString text = QString::fromLatin1(c.text);
    // Indexed by Who, so the letters must follow the order of the enum. With the winger's id at
    // 12, for example, "0/#W/4" becomes "0/12/4"; text without a mark, such as "abc" or "0/99999",
    // passes through as it is.
    const char marks[] = {'W', 'C', 'D', 'G'};
    for (int w = Winger; w < Nobody; ++w)
        text.replace(QStringLiteral("#") + QLatin1Char(marks[w]), QString::number(Id(static_cast<Who>(w))));
    std::unique_ptr<QMimeData> data;
    if (c.own)
        data.reset(DragText::MakeMimeData(text));
    else
    {
        // Carries the same text as an own drag would, so the refusal can only come from the kind
        // of data and not from its content.
        data = std::make_unique<QMimeData>();
        data->setText(text);
    }
    QSignalSpy messages(screen, &LineupScreen::openMessageDialog);

    Drop(Slot(c.unit, c.slot), data.get());

    EXPECT_EQ(Lines(), expected);
    EXPECT_EQ(messages.count(), c.message ? 1 : 0);
    if (c.message)
    {
        EXPECT_EQ(messages.at(0).at(1).toString(), QStringLiteral("Not possible to assign a skater."));
    }
    // Every slot shows what its line holds.
    for (int u = 0; u < CTeam::LineUnitCount; ++u)
        for (int s = 0; s < CTeam::kLineSlots[u]; ++s)
        {
            // Text and stored id are checked separately, because a label could show the right name
            // and still hold an old id, which the next drag or click would use. The check also
            // runs for refused drops, where labels and lines must both stay as they were.
            const int id = expected[u][s];
            const QString shown = id < 0 ? LineupScreen::Placeholder(static_cast<U>(u), s)
                                         : DATABASE::GetPlayer(id)->GetShortName();
            EXPECT_EQ(Slot(static_cast<U>(u), s)->text(), shown) << "unit " << u << " slot " << s;
            EXPECT_EQ(Slot(static_cast<U>(u), s)->m_iPlayerId, id) << "unit " << u << " slot " << s;
        }
}

// GoogleTest builds the test names from these strings, so they must be unique and hold nothing but
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Slots, LineupScreenDrops, ::testing::ValuesIn(kDrops),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return info.param.name; });

// --- Who may edit ---

struct EditCase
{
    const char* name;
    bool ownClub;      // the manager works for the shown club
    bool farm;         // the shown club lists the manager's club as its parent
    bool commissioner; // the manager's commissioner mode
    bool several;      // a game of several human managers
    bool editable;
};

void PrintTo(const EditCase& c, std::ostream* os)
{
    *os << c.name;
}

// Working for the club or for its parent is enough alone. Commissioner mode counts only together
// with several human managers: the third row has both and may edit, while the fourth and fifth
// have one each and may not.
const EditCase kEditCases[] = {
    {"OwnClub", true, false, false, false, true},
    {"FarmClub", false, true, false, false, true},
    {"CommissionerWithSeveralManagers", false, false, true, true, true},
    {"CommissionerAlone", false, false, true, false, false},
    {"SeveralManagersWithoutCommissioner", false, false, false, true, false},
    {"AnotherClub", false, false, false, false, false},
};

class LineupScreenEditing : public LineupScreenFixture, public ::testing::WithParamInterface<EditCase>
{
};

TEST_P(LineupScreenEditing, DecidesDropsClicksDragsAndTheMenu)
{
    const EditCase& c = GetParam();
    // The fixture's manager already works for the shown club. In the other cases he moves to a new
    // club, and the farm case then links the two by writing his club into the shown club's
    // affiliates.
    if (!c.ownClub)
    {
        CTeam* other = m_Lines.m_World.AddTeam(m_Lines.m_pLeague);
        m_pManager->SetTeamId(other->m_iId);
        if (c.farm)
            m_Lines.m_pTeam->m_aiAffiliates[0] = other->m_iId;
    }
    m_pManager->m_bCommissionerMode = c.commissioner;
    m_Date.World().m_bSeveralHumanManagers = c.several;
    // The forward slot is for the right click and the shootout slot for the handlers called
    // directly. Slot 1 of the forwards stays empty to receive the drop, so a refused drop reads
    // back as -1.
    PutIntoLines({{U::LinesForwards, 0, Centre}, {U::LinesShootout, 0, Centre}});
    LineupScreen* screen = Open();

    // One decision has to reach all of these places: dragging from the list, dragging from a slot,
    // dropping on a slot and the action menu, which has no entries on a read-only club.
    EXPECT_EQ(screen->IsEditable(), c.editable);
    EXPECT_EQ(screen->DressedList()->dragEnabled(), c.editable);
    EXPECT_EQ(Slot(U::LinesForwards, 0)->m_bDragEnabled, c.editable);
    EXPECT_EQ(Slot(U::LinesForwards, 0)->acceptDrops(), c.editable);
    EXPECT_EQ(screen->ActionMenu()->actions().size(), c.editable ? 3 : 0);

    std::unique_ptr<QMimeData> data(DragText::MakeMimeData(QStringLiteral("0/%1").arg(Id(Winger))));
    Drop(Slot(U::LinesForwards, 1), data.get());
    EXPECT_EQ(m_Lines.m_pTeam->GetOffenceLineSlot(1), c.editable ? Id(Winger) : -1);
    // A right click empties the slot if the club may be edited; otherwise the centre stays.
    Release(Slot(U::LinesForwards, 0), Qt::RightButton);
    EXPECT_EQ(m_Lines.m_pTeam->GetOffenceLineSlot(0), c.editable ? -1 : Id(Centre));
    // Calling the handlers directly changes nothing on a club shown read-only.
    screen->UpdateShootoutLabel(0);
    screen->ClearShootoutLabel(0);
    EXPECT_EQ(m_Lines.m_pTeam->GetShootoutPlayer(0), c.editable ? -1 : Id(Centre));
    // The first action empties all units, so it comes after the checks that still need players in
    // the lines. A read-only screen has no action at index 0, hence the condition.
    if (c.editable)
    {
        screen->ActionMenu()->actions().at(0)->trigger();
        for (const QList<int>& line : Lines())
            EXPECT_EQ(line.count(-1), line.size());
    }
}

INSTANTIATE_TEST_SUITE_P(Clubs, LineupScreenEditing, ::testing::ValuesIn(kEditCases),
                         [](const ::testing::TestParamInfo<EditCase>& info) { return info.param.name; });

// --- The grid and the commands ---

TEST_F_IN(LineupScreen, LineupScreenFixture, ClickingAnEmptySlotReddensEveryEmptySlot)
{
    // The winger stands in three different units, so a click on one of his slots has to reach
    // across units to mark the other two.
    PutIntoLines(
        {{U::LinesForwards, 0, Winger}, {U::LinesPowerPlay54, 3, Winger}, {U::LinesShootout, 2, Winger}});
    LineupScreen* screen = Open();
    // The no-highlight value must differ from -1. Empty slots hold -1 as their player, so if the
    // two were equal a fresh screen would show all its empty slots highlighted; the plain style of
    // the empty goalie slot shows that it does not.
    EXPECT_EQ(screen->HighlightedPlayer(), LineupScreen::kNoHighlight);
    EXPECT_EQ(Slot(U::LinesGoalies, 0)->styleSheet(), LineupScreen::kSlotStyle);

    Release(Slot(U::LinesForwards, 0), Qt::LeftButton);
    EXPECT_EQ(screen->HighlightedPlayer(), Id(Winger));
    EXPECT_EQ(Slot(U::LinesPowerPlay54, 3)->styleSheet(), LineupScreen::kHighlightedSlotStyle);
    EXPECT_EQ(Slot(U::LinesShootout, 2)->styleSheet(), LineupScreen::kHighlightedSlotStyle);
    EXPECT_EQ(Slot(U::LinesGoalies, 0)->styleSheet(), LineupScreen::kSlotStyle);

    // Clicking an empty slot highlights the "player" -1, which matches the other empty slots by
    // the same comparison that finds a real player's slots. The winger's three slots lose their
    // highlight at the same time.
    Release(Slot(U::LinesGoalies, 1), Qt::LeftButton);
    EXPECT_EQ(screen->HighlightedPlayer(), -1);
    for (int u = 0; u < CTeam::LineUnitCount; ++u)
        for (LineupLabel* slot : screen->Slots(static_cast<U>(u)))
            EXPECT_EQ(slot->styleSheet(),
                      slot->m_iPlayerId < 0 ? LineupScreen::kHighlightedSlotStyle : LineupScreen::kSlotStyle);
}

TEST_F_IN(LineupScreen, LineupScreenFixture, AStaleIdInTheLinesShowsAnEmptySlot)
{
    // No player has this id. The label must fall back to the placeholder and report -1 rather than
    // the stale number, so that it behaves like any other empty slot.
    m_Lines.m_pTeam->m_aLines[U::LinesGoalies][1] = 99999;
    Open();
    EXPECT_EQ(Slot(U::LinesGoalies, 1)->text(), QStringLiteral("G2"));
    EXPECT_EQ(Slot(U::LinesGoalies, 1)->m_iPlayerId, -1);
}

TEST_F_IN(LineupScreen, LineupScreenFixture, PlaceholdersNameThePositions)
{
    Open();
    // The text depends on the unit as well as the slot number: slot 4 reads "SO5" in the shootout
    // but "P" in LinesPowerPlay54.
    EXPECT_EQ(Slot(U::LinesShootout, 0)->text(), QStringLiteral("SO1"));
    EXPECT_EQ(Slot(U::LinesShootout, 4)->text(), QStringLiteral("SO5"));
    EXPECT_EQ(Slot(U::LinesPowerPlay54, 4)->text(), QStringLiteral("P"));
    EXPECT_EQ(Slot(U::LinesPowerPlay53, 9)->text(), QStringLiteral("P"));
    EXPECT_EQ(Slot(U::LinesPowerPlay53, 8)->text(), QStringLiteral("D"));
    EXPECT_EQ(Slot(U::LinesPenaltyKill45, 6)->text(), QStringLiteral("LD"));
    EXPECT_EQ(Slot(U::LinesPenaltyKill35, 3)->text(), QStringLiteral("F"));
    EXPECT_EQ(Slot(U::LinesDefence, 7)->text(), QStringLiteral("RD"));
}

TEST_F_IN(LineupScreen, LineupScreenFixture, AskAssistantWithoutAnAssistantOnlySaysSo)
{
    // No staff are added here, so the request must end in the message alone. The centre in the
    // lines gives an unwanted clearing something to show up on.
    PutIntoLines({{U::LinesForwards, 0, Centre}});
    LineupScreen* screen = Open();
    const auto before = Lines();
    QSignalSpy messages(screen, &LineupScreen::openMessageDialog);
    screen->ActionMenu()->actions().at(1)->trigger();
    // Asserted rather than expected, because the next line reads the first recorded signal and
    // there would be none to read if the count were zero.
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.at(0).at(1).toString(), QStringLiteral("No Assistant Coach available!"));
    EXPECT_EQ(Lines(), before);
}

TEST_F_IN(LineupScreen, LineupScreenFixture, AskAssistantWithTooFewPlayersOnlySaysSo)
{
    // Now there is an assistant, but the club has just the fixture's four players. The refusal
    // must come before any line is touched, which the snapshot checks.
    m_Lines.m_World.AddStaff(CPersonnel::RoleAssistantCoach, m_Lines.m_pTeam->m_iId);
    PutIntoLines({{U::LinesForwards, 0, Centre}});
    LineupScreen* screen = Open();
    const auto before = Lines();
    QSignalSpy messages(screen, &LineupScreen::openMessageDialog);
    screen->AskAssistantSlot();
    ASSERT_EQ(messages.count(), 1);
    EXPECT_EQ(messages.at(0).at(1).toString(), QStringLiteral("Not enough players to create lineup!"));
    EXPECT_EQ(Lines(), before);
}

// Asked with a dressed set the rules would not send out, the assistant
// dresses the team anew: the rules' number, both goalies, the better of them
// in net, and lines the club may play.
TEST_F_IN(LineupScreen, LineupScreenFixture, AskAssistantDressesAFullTeamAndStartsTheBetterGoalie)
{
    // The squad comes to 22: the fixture's goalie and three skaters, one more goalie and 17 more
    // skaters. The rules want 20 dressed, 18 skaters and 2 goalies, so two of the 20 skaters must
    // stay out. The five right defencemen and the fixture's left one make six.
    m_Lines.m_World.AddStaff(CPersonnel::RoleAssistantCoach, m_Lines.m_pTeam->m_iId);
    m_Lines.m_pRules->SetEligibleSkaters(18);
    m_Lines.m_pRules->SetPlayersDressed(20);
    // Add() leaves a player undressed, unlike AddDressed(), so the better goalie starts outside
    // the lineup and the assistant has to bring him in.
    CPlayer* better = m_Lines.Add(0, 700, QStringLiteral("Lundqvist"));
    for (int a : {CPlayer::AttrGlove, CPlayer::AttrBlocker, CPlayer::AttrLowShots, CPlayer::AttrGPositioning,
                  CPlayer::AttrReflexes})
        better->SetAttribute(a, 18);
    for (int i = 0; i < 17; ++i)
        m_Lines.Add(i < 5 ? CPlayer::PosRightDefence : CPlayer::PosLeftWing + i % 3, 500,
                    QStringLiteral("Skater%1").arg(i));
    LineupScreen* screen = Open();
    screen->AskAssistantSlot();
    const CTeam& team = *m_Lines.m_pTeam;
    const auto dressed = std::count_if(team.m_lPlayers.begin(), team.m_lPlayers.end(),
                                       [](const CPlayer* p) { return p->m_bDressed; });
    EXPECT_EQ(dressed, 20);
    // The stronger goalie must take slot 0 and the fixture's goalie slot 1, so the order is
    // checked as well as the choice.
    EXPECT_EQ(team.GetLineSlot(CTeam::LinesGoalies, 0), better->GetId());
    EXPECT_EQ(team.GetLineSlot(CTeam::LinesGoalies, 1), m_pPlayers[Goalie]->GetId());
    EXPECT_TRUE(team.GetLineupFaults().isEmpty()) << team.GetLineupFaults().join("; ").toStdString();
}

// A man hurt since the lines were drawn up: the assistant's lines leave him out
// of every unit, and a healthy man is dressed in his place.
TEST_F_IN(LineupScreen, LineupScreenFixture, AskAssistantNeverKeepsAnInjuredPlayer)
{
    // With the backup goalie and 17 of the 19 new skaters dressed, the fixture's four bring the
    // dressed total to 22, above the 20 the rules name. The two skaters left undressed are healthy
    // and available.
    m_Lines.m_World.AddStaff(CPersonnel::RoleAssistantCoach, m_Lines.m_pTeam->m_iId);
    m_Lines.m_pRules->SetEligibleSkaters(18);
    m_Lines.m_pRules->SetPlayersDressed(20);
    m_Lines.Add(0, 600, QStringLiteral("Backup"))->m_bDressed = true;
    QList<CPlayer*> skaters;
    for (int i = 0; i < 19; ++i)
    {
        CPlayer* p = m_Lines.Add(i < 6 ? CPlayer::PosRightDefence : CPlayer::PosLeftWing + i % 3, 700 - i,
                                 QStringLiteral("Skater%1").arg(i));
        p->m_bDressed = i < 17;
        skaters << p;
    }
    // Index 8 is below 17, so he is dressed, and with 700 - 8 = 692 he ranks among the better
    // skaters. Rating alone would give the assistant no reason to leave him out.
    CPlayer* moore = skaters[8];
    CTeam& team = *m_Lines.m_pTeam;
    // He is placed in two units while still fit and hurt only afterwards, so the screen opens on
    // lines that still name him. The setters take the player's id first and the slot second.
    team.SetOffenceLineSlot(moore->GetId(), 6);
    team.SetPowerPlayOnePlayer(moore->GetId(), 0);
    moore->m_iInjuryId = 0;
    moore->m_iInjuryValue = 12;
    moore->m_bDayToDay = false;
    LineupScreen* screen = Open();
    screen->AskAssistantSlot();
    // Being undressed and being out of the lines are separate facts: a line could still hold the
    // id of a scratched player, so each unit is searched too.
    EXPECT_FALSE(moore->m_bDressed);
    for (int u = 0; u < CTeam::LineUnitCount; ++u)
        for (int id : team.m_aLines[u])
            EXPECT_NE(id, moore->GetId()) << "unit " << u;
    EXPECT_TRUE(team.GetLineupFaults().isEmpty()) << team.GetLineupFaults().join("; ").toStdString();
}

// Asked with 19 dressed in a league that names no dressed total, and the best
// goalie undressed behind two weaker ones, the assistant dresses the full
// team the rules allow, 2 goalies and 18 skaters, with the best goalie in net.
TEST_F_IN(LineupScreen, LineupScreenFixture, AskAssistantFillsAShortLineupAndDressesTheBestGoalie)
{
    // Dressed at the start are the fixture's four, the backup goalie and 14 new skaters: 4 + 1 +
    // 14 = 19, of whom 2 are goalies and 17 skaters. The dressed total is set to 0, so the full
    // team has to come from the two eligibility numbers, 18 + 2 = 20.
    m_Lines.m_World.AddStaff(CPersonnel::RoleAssistantCoach, m_Lines.m_pTeam->m_iId);
    m_Lines.m_pRules->SetEligibleSkaters(18);
    m_Lines.m_pRules->SetEligibleGoalies(2);
    m_Lines.m_pRules->SetPlayersDressed(0);
    m_Lines.Add(0, 600, QStringLiteral("Backup"))->m_bDressed = true;
    // His overall hides how good he is in net.
    CPlayer* best = m_Lines.Add(0, 300, QStringLiteral("Lundqvist"));
    for (int a : {CPlayer::AttrGlove, CPlayer::AttrBlocker, CPlayer::AttrLowShots, CPlayer::AttrGPositioning,
                  CPlayer::AttrReflexes})
        best->SetAttribute(a, 18);
    for (int i = 0; i < 16; ++i)
        m_Lines
            .Add(i < 5 ? CPlayer::PosRightDefence : CPlayer::PosLeftWing + i % 3, 500,
                 QStringLiteral("Skater%1").arg(i))
            ->m_bDressed = i < 14;
    const CTeam& team = *m_Lines.m_pTeam;
    // Counts afresh on each call, so the same lambda serves before and after the assistant's work.
    // Pass true for goalies and false for skaters.
    const auto dressed = [&](bool goalies)
    {
        return std::count_if(team.m_lPlayers.begin(), team.m_lPlayers.end(),
                             [&](const CPlayer* p)
                             { return p->m_bDressed && (p->m_iPosition == CPlayer::PosGoalie) == goalies; });
    };
    // Checks the setup itself: with any other number dressed, the test would no longer be about a
    // lineup one man short.
    ASSERT_EQ(dressed(true) + dressed(false), 19);
    LineupScreen* screen = Open();
    screen->AskAssistantSlot();
    EXPECT_EQ(dressed(true), 2);
    EXPECT_EQ(dressed(false), 18);
    EXPECT_TRUE(best->m_bDressed);
    EXPECT_EQ(team.GetLineSlot(CTeam::LinesGoalies, 0), best->GetId());
    EXPECT_TRUE(team.GetLineupFaults().isEmpty()) << team.GetLineupFaults().join("; ").toStdString();
}

TEST_F_IN(LineupScreen, LineupScreenFixture, DressingAtTheLimitAsksForTheRosterLimitDialog)
{
    CPlayer* extra = ClubScreenTest::Listable(m_Lines.Add(5, 500, QStringLiteral("Zetterberg")));
    // Four players are already dressed, so the limit of 4 is reached exactly and one more must be
    // refused.
    m_Lines.m_pRules->SetPlayersDressed(4);
    LineupScreen* screen = Open();
    QSignalSpy limits(screen, &LineupScreen::openRosterLimitDialog);
    screen->SetMenuPlayer(extra->GetId());
    screen->DressPlayerSlot();
    ASSERT_EQ(limits.count(), 1);
    // The first argument tells the dialog which limit was hit: 10 for the dressed total here, 11
    // in the foreigners' test. The second is the club's id.
    EXPECT_EQ(limits.at(0).at(0).toInt(), 10);
    EXPECT_EQ(limits.at(0).at(1).toInt(), m_Lines.m_pTeam->m_iId);
    EXPECT_FALSE(extra->m_bDressed);

    // The refused player is still the menu's player, so with the limit raised to 5 the same call
    // succeeds without choosing him again. The signal count staying at 1 shows that no second
    // question was asked.
    m_Lines.m_pRules->SetPlayersDressed(5);
    screen->DressPlayerSlot();
    EXPECT_TRUE(extra->m_bDressed);
    EXPECT_EQ(limits.count(), 1);
    EXPECT_TRUE(screen->DressedList()->m_PlayerList.contains(extra));
}

// The lineup dresses as the roster page does: a foreigner beyond the league's
// limit of dressed foreigners is refused with the foreigners' question.
TEST_F_IN(LineupScreen, LineupScreenFixture, DressingAForeignerBeyondTheLimitAsksTheForeignersQuestion)
{
    // The club's region holds Sweden alone and the league judges foreigners by region, so the
    // Finns count as foreign.
    CRegion* region = m_Lines.m_World.AddRegion(900);
    region->m_lNations.append(DATABASE::GetNation(LineWorld::kSweden));
    m_Lines.m_pLeague->m_bRegionForeigners = true;
    m_Lines.m_pTeam->m_iRegionId = region->m_iId;
    // The club abroad and at home alike: one dressed foreigner.
    m_Lines.m_pRules->m_iMaxForeignPlayers = 1;
    m_Lines.m_pRules->m_iMaxForeignPlayersAbroad = 1;
    // He is the one foreigner the limit allows. Only five are dressed against a limit of 22, so
    // the refusal that follows can come only from the foreigners' rule.
    m_Lines.AddDressed(5, QStringLiteral("Kane"))->m_iNationId = LineWorld::kFinland;
    CPlayer* foreigner =
        ClubScreenTest::Listable(m_Lines.Add(5, 500, QStringLiteral("Toews"), LineWorld::kFinland));
    LineupScreen* screen = Open();
    QSignalSpy limits(screen, &LineupScreen::openRosterLimitDialog);
    screen->SetMenuPlayer(foreigner->GetId());
    screen->DressPlayerSlot();
    ASSERT_EQ(limits.count(), 1);
    EXPECT_EQ(limits.at(0).at(0).toInt(), 11);
    EXPECT_FALSE(foreigner->m_bDressed);

    m_Lines.m_pRules->m_iMaxForeignPlayers = 2;
    m_Lines.m_pRules->m_iMaxForeignPlayersAbroad = 2;
    screen->DressPlayerSlot();
    EXPECT_TRUE(foreigner->m_bDressed);
    EXPECT_EQ(limits.count(), 1);
}

TEST_F_IN(LineupScreen, LineupScreenFixture, ScratchingTakesThePlayerOffTheListAndTheLines)
{
    // He stands in two units, so scratching has to clear him from both and not just from the first
    // one found.
    PutIntoLines({{U::LinesForwards, 0, Centre}, {U::LinesPowerPlay54, 1, Centre}});
    LineupScreen* screen = Open();
    ASSERT_TRUE(screen->DressedList()->m_PlayerList.contains(m_pPlayers[Centre]));
    screen->SetMenuPlayer(Id(Centre));
    screen->ScratchPlayerSlot();
    EXPECT_FALSE(m_pPlayers[Centre]->m_bDressed);
    EXPECT_EQ(m_Lines.m_pTeam->GetOffenceLineSlot(0), -1);
    EXPECT_EQ(m_Lines.m_pTeam->GetPowerPlayOnePlayer(1), -1);
    EXPECT_FALSE(screen->DressedList()->m_PlayerList.contains(m_pPlayers[Centre]));
}

// The dressed list's menu scratches the player of the row; the action menu
// names the players of the active roster who are not dressed and dresses the
// one chosen. Neither leaves the menus' other entries to run.
TEST_F_IN(LineupScreen, LineupScreenFixture, TheMenusScratchAndDressAPlayer)
{
    PutIntoLines({{U::LinesForwards, 1, Centre}});
    // The only undressed player, so the dress menu has exactly one entry and is gone once he is
    // dressed.
    CPlayer* scratched = ClubScreenTest::Listable(m_Lines.Add(5, 500, QStringLiteral("Zetterberg")));
    LineupScreen* screen = Open();
    ASSERT_NE(screen->DressMenu(), nullptr);
    ASSERT_EQ(screen->DressMenu()->actions().size(), 1);
    QAction* dress = screen->DressMenu()->actions().at(0);
    EXPECT_TRUE(dress->text().contains(scratched->GetFullName())) << dress->text().toStdString();
    dress->trigger();
    EXPECT_TRUE(scratched->m_bDressed);
    EXPECT_TRUE(screen->DressedList()->m_PlayerList.contains(scratched));
    EXPECT_EQ(m_Lines.m_pTeam->GetOffenceLineSlot(1), Id(Centre)) << "the lines are not cleared";
    EXPECT_EQ(screen->DressMenu(), nullptr) << "nobody is left to dress";

    int row = 0;
    // Finds the row by the id column instead of assuming a position in the list. The centre is
    // still dressed and listed, and that is what ends the search.
    while (screen->DressedList()->topLevelItem(row)->text(LineupScreen::kIdColumn) != QString::number(Id(Centre)))
        ++row;
    // The second argument chooses the action: 1 opens the context menu for the row, while 0, used
    // in the listing test, opens the player's page.
    screen->OpenPlayerSlot(screen->DressedList()->topLevelItem(row), 1);
    ASSERT_EQ(screen->ContextMenu()->actions().size(), 1);
    QAction* scratch = screen->ContextMenu()->actions().at(0);
    EXPECT_EQ(scratch->text(), QStringLiteral("Scratch Player"));
    scratch->trigger();
    EXPECT_FALSE(m_pPlayers[Centre]->m_bDressed);
    EXPECT_EQ(m_Lines.m_pTeam->GetOffenceLineSlot(1), -1);
    EXPECT_FALSE(screen->DressedList()->m_PlayerList.contains(m_pPlayers[Centre]));
    ASSERT_NE(screen->DressMenu(), nullptr);
    EXPECT_TRUE(screen->DressMenu()->actions().at(0)->text().contains(m_pPlayers[Centre]->GetFullName()));
}

// A club's lines the manager may not change offer neither menu.
TEST_F_IN(LineupScreen, LineupScreenFixture, AnotherClubsLinesOfferNoDressingMenus)
{
    // The other club gets one undressed and one dressed player, so both menus would have something
    // to offer. Their absence then follows from the manager's rights and not from an empty roster.
    CTeam* other = m_Lines.m_World.AddTeam(m_Lines.m_pLeague);
    ClubScreenTest::Listable(m_Lines.Add(5, 500, QStringLiteral("Zetterberg")))->SetTeamId(other->m_iId);
    CPlayer* dressed = ClubScreenTest::Listable(m_Lines.AddDressed(4, QStringLiteral("Forsberg")));
    dressed->SetTeamId(other->m_iId);
    ViewClub(other->m_iId);
    LineupScreen* screen = Open();
    EXPECT_EQ(screen->DressMenu(), nullptr);
    screen->SetMenuPlayer(dressed->GetId());
    screen->openContextMenu();
    EXPECT_TRUE(screen->ContextMenu()->actions().isEmpty());
}

// The page shows the club it was opened for, and brought back from the
// history the club it showed, whichever club the window has in view since.
TEST_F_IN(LineupScreen, LineupScreenFixture, ShowsTheClubItWasOpenedFor)
{
    CTeam* other = m_Lines.m_World.AddTeam(m_Lines.m_pLeague);
    // Starting from an empty history makes the count of 1 further down mean exactly the entry left
    // by this screen.
    Nav().Reset();
    LineupScreen* screen = Open();
    // The other club has no players and is not the manager's, so a screen that followed the view
    // would list nobody and be read-only. Four players and an editable page show that it kept its
    // own club.
    ViewClub(other->m_iId);
    screen->updateScreen();
    EXPECT_TRUE(screen->IsEditable());
    EXPECT_EQ(screen->DressedList()->m_PlayerList.size(), 4);
    EXPECT_EQ(screen->ShownRef().value<ClubRef>().club, m_Lines.m_pTeam->m_iId);
    m_pScreen.reset();
    ASSERT_EQ(Nav().m_iCount, 1);
    // The other club is still in view here, so the club can only have come from the history entry.
    m_pScreen = std::make_unique<LineupScreen>(Nav().m_vEntries[0], nullptr);
    EXPECT_TRUE(m_pScreen->IsEditable());
    EXPECT_EQ(m_pScreen->DressedList()->m_PlayerList.size(), 4);
}

TEST_F_IN(LineupScreen, LineupScreenFixture, AFreshScreenListsTheDressedPlayersByPosition)
{
    CPlayer* scratched = ClubScreenTest::Listable(m_Lines.Add(5, 500, QStringLiteral("Zetterberg")));
    LineupScreen* screen = Open();
    // A reference to the screen's own list, valid as long as the screen lives. The signal checks
    // below rely on the tree rows and this list having the same order.
    const QList<CPlayer*>& listed = screen->DressedList()->m_PlayerList;
    ASSERT_EQ(listed.size(), 4);
    EXPECT_FALSE(listed.contains(scratched));
    EXPECT_EQ(listed.first(), m_pPlayers[Goalie]);
    EXPECT_EQ(screen->DressedList()->m_iViewType, 30);
    EXPECT_EQ(screen->DressedList()->topLevelItem(0)->text(LineupScreen::kIdColumn),
              QString::number(Id(Goalie)));
    // A left click opens the player and pages through the dressed players.
    QSignalSpy opens(screen, &LineupScreen::openPlayerInfoScreen);
    screen->OpenPlayerSlot(screen->DressedList()->topLevelItem(1), 0);
    ASSERT_EQ(opens.count(), 1);
    EXPECT_EQ(opens.at(0).at(0).value<PlayerRef>().id, listed.at(1)->GetId());
    EXPECT_EQ(opens.at(0).at(0).value<PlayerRef>().list, BrowseList::RowsOf(listed));
}

TEST_F_IN(LineupScreen, LineupScreenFixture, ShowingTheLineupClearsTheInjuryAlert)
{
    // Opening the page is enough to reset the report to -1; no click or command is involved.
    m_Lines.m_pTeam->m_iInjuredPlayerToReport = Id(Winger);
    Open();
    EXPECT_EQ(m_Lines.m_pTeam->m_iInjuredPlayerToReport, -1);
}

TEST_F_IN(LineupScreen, LineupScreenFixture, HistoryRoundTripKeepsColumnsSplitAndRow)
{
    Nav().Reset();
    LineupScreen* screen = Open();
    // Changed after opening, so the entry read below must hold the state at closing and not the
    // state at the start.
    screen->TableContentSlot(3);
    screen->OpenPlayerSlot(nullptr, 1);
    m_pScreen.reset();
    ASSERT_EQ(Nav().m_iCount, 1);
    // A copy, so rebuilding the screen from it does not depend on what the history holds by then.
    const HistoryEntry entry = Nav().m_vEntries[0];
    EXPECT_EQ(entry.m_iScreenType, LineupScreen::kScreenType);
    EXPECT_EQ(entry.GetValue(1).toInt(), LineupScreen::kGoalieColumns);
    EXPECT_EQ(entry.GetValue(4).toInt(), 1);

    m_pScreen = std::make_unique<LineupScreen>(entry, nullptr);
    EXPECT_EQ(m_pScreen->ColumnMode(), LineupScreen::kGoalieColumns);
    EXPECT_EQ(m_pScreen->DressedList()->m_iViewType, 36);
    EXPECT_EQ(m_pScreen->HighlightedPlayer(), LineupScreen::kNoHighlight);
}

TEST_F_IN(LineupScreen, LineupScreenFixture, AShortEntryOfTheInGameLineupRestoresWithDefaults)
{
    // Seven values, as the in-game lineup records, over a place that held
    // something else before.
    HistoryEntry entry;
    entry.SetValues({0, 0, 0, 0, 0, 0, 0, QStringLiteral("not a row"), 7, 8, 9});
    // Value 1 is where the round-trip test finds the column mode. Here it is 77, and the screen
    // must fall back to its info columns instead of taking the number as it is.
    entry.SetValues({m_Lines.m_pTeam->m_iId, 77, -2, 0, 1, 1, true});
    entry.m_iScreenType = LineupScreen::kScreenType;
    m_pScreen = std::make_unique<LineupScreen>(entry, nullptr);
    EXPECT_EQ(m_pScreen->ColumnMode(), LineupScreen::kInfoColumns);
    EXPECT_EQ(m_pScreen->SelectedRow(), 0);
}

// --- The screen manager ---

class LineupScreenShell : public ScreenShell<LineupScreenFixture>
{
};

TEST_F(LineupScreenShell, AShownLineupAskedForAgainShowsTheClubAsItIsNow)
{
    SetRow<LineupScreen>();
    Screens()->openLineupScreen(false);
    Settle();
    // A QPointer turns null if the screen is deleted. With a raw pointer, a new screen placed at
    // the same address could pass for the old one in the comparison below.
    QPointer<QWidget> shown = Screens()->CurrentScreen();
    ASSERT_NE(qobject_cast<LineupScreen*>(shown.data()), nullptr);
    // Both changes are made behind the screen's back. The second request must keep the same widget
    // yet clear the alert and reread the lines, so returning early because the page is already
    // shown would fail here.
    m_Lines.m_pTeam->m_iInjuredPlayerToReport = Id(Winger);
    m_Lines.m_pTeam->m_aLines[U::LinesGoalies][0] = Id(Goalie);
    Screens()->openLineupScreen(false);
    Settle();
    EXPECT_EQ(Screens()->CurrentScreen(), shown.data());
    EXPECT_EQ(m_Lines.m_pTeam->m_iInjuredPlayerToReport, -1);
    EXPECT_EQ(qobject_cast<LineupScreen*>(shown.data())->Slots(U::LinesGoalies).at(0)->m_iPlayerId,
              Id(Goalie));
    BackToStart(true);
}

// --- Pictures ---

class LineupScreenRender : public LineupScreenFixture,
                           public ::testing::WithParamInterface<ClubScreenTest::RenderCase>
{
};

TEST_P(LineupScreenRender, DrawsEveryClub)
{
    const ClubScreenTest::RenderCase& c = GetParam();
    // The remaining case, the manager's own club, needs no change because the fixture already has
    // it in view.
    if (c.club == ClubScreenTest::AnotherClub)
        ViewClub(m_Lines.m_World.AddTeam(m_Lines.m_pLeague)->m_iId);
    else if (c.club == ClubScreenTest::NoClub)
        ViewNoClub();
    // Goes to the fixture's club whichever club is in view. In the case without a club the slot
    // must still show its placeholder, which proves that these lines are not picked up.
    PutIntoLines({{U::LinesForwards, 0, Centre}});
    LineupScreen* screen = Open();
    const QPixmap picture = screen->grab();
    EXPECT_EQ(picture.size(), QSize(1280, 614));
    EXPECT_EQ(screen->IsEditable(), c.club == ClubScreenTest::ManagersClub);
    if (c.club == ClubScreenTest::NoClub)
    {
        EXPECT_EQ(Slot(U::LinesForwards, 0)->text(), QStringLiteral("LW"));
        // With no club to act on, both commands have to return without doing anything; nothing is
        // compared afterwards, so getting through the calls is the check.
        screen->DressPlayerSlot();
        screen->ClearLinesSlot();
    }
}

INSTANTIATE_TEST_SUITE_P(Clubs, LineupScreenRender, ::testing::ValuesIn(ClubScreenTest::kRenderCases),
                         ClubScreenTest::RenderCaseName);
} // namespace

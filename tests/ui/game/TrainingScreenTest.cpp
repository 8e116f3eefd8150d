/*
 * Drives the training screen against a small world with one human manager, his three schedules,
 * two players and three assistant coaches. The fixture builds the world and puts the club in view;
 * a test adjusts the world first, then calls Open, then acts through sliders, slots and the coach
 * menu. Results are read both from the widgets and from the manager's schedules, since an edit has
 * to reach both. Closing a screen records a history entry, which the history tests read back and
 * reopen. The last tests run the screen under the screen manager and draw it for several clubs.
 */
#include "ui/game/TrainingScreen.h"
#include "app/UpperArea.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CTrainingSchedule.h"
#include "core/people/StaffStart.h"
#include "core/team/LineTestSupport.h"
#include "support/GameDate.h"
#include "support/NavigationSupport.h"
#include "support/ScreenShell.h"
#include "support/SuiteNames.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/game/ClubScreenTestSupport.h"
#include "support/WindowView.h"
#include "ui/tables/PlayerTable.h"
#include "ui/tables/SortMemory.h"
#include "ui/tables/Table.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSlider>
#include <QTranslator>
#include <QCoreApplication>
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace
{
// A human manager's club: the manager coaches it and keeps three schedules;
// two assistant coaches work for it and one for another club.
class TrainingScreenFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ClubScreenTest::SetScreenArea();
        CTeam* club = m_Lines.m_pTeam;
        club->m_bHumanManaged = true;
        ViewClub(club->m_iId);
        // One of the two is a goalie, which the position filter test relies on to get a list of
        // exactly one.
        for (CPlayer* player : {m_Lines.AddDressed(3, QStringLiteral("Alfredsson")),
                                m_Lines.AddDressed(0, QStringLiteral("Gustavsson"))})
            ClubScreenTest::Listable(player);
        m_pManager = m_Lines.m_World.AddActiveManager(club);
        m_pManager->m_iRole = CPersonnel::RoleManagerCoach;
        // The order fixes the indices used throughout: 0, 1 and 2. The zeros leave every area
        // untrained, so a fresh schedule reads "None".
        for (const char* name : {"Morning Skate", "Power Week", "Rest Days"})
            m_pManager->AddTrainingSchedule(QString::fromLatin1(name), 0, 0, 0, 0, 0, 0);
        m_pFirst = AddAssistant(club->m_iId, QStringLiteral("Rask"));
        // The ampersand in the surname is there for the menu text test, because Qt gives that sign
        // a meaning of its own in menus.
        m_pSecond = AddAssistant(club->m_iId, QStringLiteral("Smith & Wesson"));
        m_pElsewhere =
            AddAssistant(m_Lines.m_World.AddTeam(m_Lines.m_pLeague)->m_iId, QStringLiteral("Other"));
    }
    void TearDown() override
    {
        // Closing the screen writes a history entry, so it has to go before the entries are
        // cleared or one would be left for the next test.
        m_pScreen.reset();
        Nav().m_vEntries.clear();
    }

    CPersonnel* AddAssistant(int team, const QString& last)
    {
        CPersonnel* staff = m_Lines.m_World.AddStaff(CPersonnel::RoleAssistantCoach, team);
        m_Lines.m_World.SetName(staff, QStringLiteral("Tuukka"), last);
        return staff;
    }
    TrainingScreen* Open()
    {
        // The old screen is closed before the new one is built; a plain assignment would have both
        // alive for a moment and record the old one's history entry late. The club is taken from
        // the view, so a test changes the view before calling this.
        m_pScreen.reset();
        m_pScreen = std::make_unique<TrainingScreen>(nullptr, ClubInView());
        return m_pScreen.get();
    }
    // The row is looked up afresh at each call, so no test holds a row pointer across a refresh of
    // the list.
    QTreeWidgetItem* ScheduleRow(int i) const { return m_pScreen->Schedules()->topLevelItem(i); }
    // Finds the slider by its object name; a name that matches nothing gives null, and the callers
    // use the result unchecked.
    QSlider* Slider(const char* name) const { return m_pScreen->findChild<QSlider*>(QLatin1String(name)); }
    QString Intensity() const { return m_pScreen->findChild<QLabel*>(QStringLiteral("_Intensity"))->text(); }
    // Reads the manager's own schedules whatever club is on screen, so for another club the tests
    // go through SelectedSchedule instead.
    CTrainingSchedule* Schedule(int i) const { return m_pManager->GetTrainingSchedule(i); }
    // The coach menu's entry that assigns the staff member; null when none.
    QAction* Entry(const CPersonnel* staff) const
    {
        // An action carries the staff member's id as its data. The menu is empty until
        // FillCoachMenu has run, so that call comes first.
        for (QAction* action : m_pScreen->CoachMenu()->actions())
            if (DATABASE::GetPersonnel(action->data().toInt()) == staff)
                return action;
        return nullptr;
    }

    // Declared ahead of the world below, so the date is in place before the world is built and is
    // released after it.
    GameDate m_Date{QDate(2013, 10, 1)};
    LineWorld m_Lines;
    CPersonnel* m_pManager = nullptr;
    CPersonnel* m_pFirst = nullptr;
    CPersonnel* m_pSecond = nullptr;
    CPersonnel* m_pElsewhere = nullptr;
    std::unique_ptr<TrainingScreen> m_pScreen;
};

// --- The intensity word ---

struct IntensityCase
{
    const char* name;
    // A slider to set to 5 on top of the total; null when the total alone makes the case.
    const char* slider;
    int total; // spread over the six skater areas, ten each
    const char* word;
};

void PrintTo(const IntensityCase& c, std::ostream* os)
{
    *os << c.name;
}

// A word covers a span of ten, and the totals test both ends of the spans, such as 19 and 20.
// Goalie areas weigh double: 5 on a goalie slider counts as 10 and gives "Easy", while 5 on a
// skater slider stays at 5 and gives "Very Easy". All six skater sliders full make 60, which has a
// word of its own.
const IntensityCase kIntensities[] = {
    {"Nothing", nullptr, 0, "None"},
    {"GoaliePhysicalCountsTwice", "_GoaliePhysical", 0, "Easy"},
    {"GoalieTechniqueCountsTwice", "_GoalieTechnique", 0, "Easy"},
    {"PhysicalAlone", "_Physical", 0, "Very Easy"},
    {"Total9", nullptr, 9, "Very Easy"},
    {"Total10", nullptr, 10, "Easy"},
    {"Total19", nullptr, 19, "Easy"},
    {"Total20", nullptr, 20, "Average"},
    {"Total29", nullptr, 29, "Average"},
    {"Total30", nullptr, 30, "Above Average"},
    {"Total39", nullptr, 39, "Above Average"},
    {"Total40", nullptr, 40, "Hard"},
    {"Total49", nullptr, 49, "Hard"},
    {"Total50", nullptr, 50, "Very Hard"},
    {"Total59", nullptr, 59, "Very Hard"},
    {"Total60", nullptr, 60, "Extreme Hard"},
};

class TrainingScreenIntensity : public TrainingScreenFixture,
                                public ::testing::WithParamInterface<IntensityCase>
{
};

TEST_P(TrainingScreenIntensity, FollowsTheSlidersIntoTheSchedule)
{
    const IntensityCase& c = GetParam();
    Open();
    const char* const skaters[] = {"_Physical", "_Offense", "_Defense", "_Shooting", "_Technique", "_Tactic"};
    int left = c.total;
    for (const char* name : skaters)
    {
        // Fills the areas from the first one on, up to the maximum each: a total of 29 becomes 10,
        // 10, 9, 0, 0, 0.
        const int value = std::min(left, TrainingScreen::kAreaMaximum);
        Slider(name)->setValue(value);
        left -= value;
    }
    if (c.slider)
        Slider(c.slider)->setValue(5);
    // The label and the schedule are checked apart: the first shows that the page refreshed, the
    // second that the slider's value was stored. Schedule 0 is meant because the screen opens with
    // the first one selected.
    EXPECT_EQ(Intensity(), QString::fromLatin1(c.word));
    EXPECT_EQ(Schedule(0)->GetIntensityText(), QString::fromLatin1(c.word));
    // The list shows the word once the page refreshes.
    m_pScreen->updateScreen();
    EXPECT_EQ(ScheduleRow(0)->text(1), QString::fromLatin1(c.word));
}

INSTANTIATE_TEST_SUITE_P(Totals, TrainingScreenIntensity, ::testing::ValuesIn(kIntensities),
                         [](const ::testing::TestParamInfo<IntensityCase>& info) { return info.param.name; });

// --- Content rows ---

struct ContentCase
{
    const char* name;
    bool blind;
    // The row in the content list, with separators counted as rows.
    int row;
    int code; // -1: the code stays as it was (13 set first)
};

void PrintTo(const ContentCase& c, std::ostream* os)
{
    *os << c.name;
}

// Separators take up rows 3, 6 and 12 but have no code, so from row 5 on a row's code is the row
// less the separators above it: row 13 has three above and gives 10. Row 1 is the exception with
// code 14. In blind mode the list is shorter and the statistics rows sit three below their codes,
// so row 7 gives 10; row 11 lies past the end.
const ContentCase kContents[] = {
    {"InfoRow", false, 0, 0},
    {"ContractRow", false, 1, 14},
    {"HealthRow", false, 2, 2},
    {"FirstSeparator", false, 3, -1},
    {"GoalieRatingsRow", false, 5, 4},
    {"SecondSeparator", false, 6, -1},
    {"MentalRatingsRow", false, 7, 5},
    {"SecondGoalieRatingsRow", false, 11, 9},
    {"ThirdSeparator", false, 12, -1},
    {"SkaterStatsRow", false, 13, 10},
    {"GoalieStatsRow", false, 16, 13},
    {"BlindSkaterStatsRow", true, 7, 10},
    {"BlindGoalieStatsRow", true, 10, 13},
    {"BlindRowPastTheList", true, 11, -1},
};

class TrainingScreenContent : public TrainingScreenFixture, public ::testing::WithParamInterface<ContentCase>
{
};

TEST_P(TrainingScreenContent, RowsGiveTheColumnSets)
{
    const ContentCase& c = GetParam();
    // Blind mode is set before the screen opens, so the content list is built for it.
    m_Date.World().m_bBlindMode = c.blind;
    TrainingScreen* screen = Open();
    // Starts from the last row, which is code 13 in either mode, so that a row without a code can
    // be told from one that gives 0.
    screen->TableContentSlot(c.blind ? 10 : 16);
    ASSERT_EQ(screen->ContentCode(), 13);
    // Any column but 1 would do here; the slot must bring the sort back to column 1, and the table
    // expects that even for a separator row that leaves the code alone.
    screen->RememberedSort().column = 4;
    screen->TableContentSlot(c.row);
    EXPECT_EQ(screen->ContentCode(), c.code < 0 ? 13 : c.code);
    EXPECT_EQ(screen->Players()->m_iViewType, screen->ContentCode());
    EXPECT_EQ(screen->RememberedSort().column, 1);
}

INSTANTIATE_TEST_SUITE_P(Rows, TrainingScreenContent, ::testing::ValuesIn(kContents),
                         [](const ::testing::TestParamInfo<ContentCase>& info) { return info.param.name; });

// --- Schedules and their coaches ---

TEST_F_IN(TrainingScreen, TrainingScreenFixture, AnAssistantMovesToTheScheduleHeIsAssignedTo)
{
    // The schedule keeps the assigned coach's staff id in this field, with -1 for nobody.
    Schedule(0)->m_iClosing = m_pFirst->GetId();
    TrainingScreen* screen = Open();
    EXPECT_EQ(screen->SelectedSchedule(), Schedule(0));
    // The second argument is the mouse button: 0 selects the row, 1 stands for a right click.
    screen->OpenScheduleSlot(ScheduleRow(2), 0);
    EXPECT_EQ(screen->SelectedSchedule(), Schedule(2));

    screen->FillCoachMenu();
    ASSERT_NE(Entry(m_pFirst), nullptr);
    Entry(m_pFirst)->trigger();
    // An assistant holds one schedule at a time, so the new assignment has to release the old one.
    EXPECT_EQ(Schedule(0)->m_iClosing, -1);
    EXPECT_EQ(Schedule(2)->m_iClosing, m_pFirst->GetId());

    // Assigning him again to the schedule he already holds must keep him there; releasing his old
    // schedule after setting the new one would wipe the assignment.
    screen->FillCoachMenu();
    Entry(m_pFirst)->trigger();
    EXPECT_EQ(Schedule(2)->m_iClosing, m_pFirst->GetId());
    EXPECT_EQ(ScheduleRow(2)->text(3), m_pFirst->GetFullName());
}

TEST_F_IN(TrainingScreen, TrainingScreenFixture, TheCoachMenuListsTheClubsAssistantsOnly)
{
    TrainingScreen* screen = Open();
    screen->FillCoachMenu();
    // Two of the three assistants: the one employed by the other club is left out.
    ASSERT_EQ(screen->CoachMenu()->actions().size(), 2);
    EXPECT_EQ(Entry(m_pElsewhere), nullptr);
    // A single ampersand in a menu text marks a shortcut letter and is not drawn, so the screen
    // has to double it.
    EXPECT_EQ(Entry(m_pSecond)->text(), QStringLiteral("Assign Tuukka Smith && Wesson"));
}

TEST_F_IN(TrainingScreen, TrainingScreenFixture, AClubRunByTheComputerHasNoCoachMenu)
{
    m_Lines.m_pTeam->m_bHumanManaged = false;
    TrainingScreen* screen = Open();
    screen->FillCoachMenu();
    EXPECT_TRUE(screen->CoachMenu()->actions().isEmpty());
    // A right click selects nothing either.
    screen->OpenScheduleSlot(ScheduleRow(1), 1);
    EXPECT_EQ(screen->SelectedSchedule(), Schedule(0));
}

TEST_F_IN(TrainingScreen, TrainingScreenFixture, AnotherClubIsShownButNotEdited)
{
    ViewClub(m_pElsewhere->GetTeamId());
    CTeam* other = DATABASE::GetTeam(ClubInView().club);
    // The club is marked as run by a human, so the refusal below comes from its not being the
    // manager's own club.
    other->m_bHumanManaged = true;
    // Gives the other club's coach a schedule, so that there is something selected to refuse the
    // edit on.
    m_pElsewhere->AddTrainingSchedule(QStringLiteral("Theirs"), 0, 0, 0, 0, 0, 0);
    TrainingScreen* screen = Open();
    ASSERT_NE(screen->SelectedSchedule(), nullptr);
    EXPECT_FALSE(screen->IsEditable());
    EXPECT_FALSE(Slider("_Tactic")->isEnabled());
    EXPECT_FALSE(screen->NameEditor()->isEnabled());
    screen->FillCoachMenu();
    EXPECT_TRUE(screen->CoachMenu()->actions().isEmpty());
    // A disabled slider still moves and signals when set from code, so the slot has to turn the
    // change down itself.
    Slider("_Tactic")->setValue(7);
    EXPECT_EQ(screen->SelectedSchedule()->m_aValues[CTrainingSchedule::ValueTactic], 0);
}

TEST_F_IN(TrainingScreen, TrainingScreenFixture, TheNameIsWrittenWhenEditingFinishes)
{
    TrainingScreen* screen = Open();
    // Setting the text from code does not count as finished editing, so the stored name stays
    // until the signal is sent by hand below.
    screen->NameEditor()->setText(QStringLiteral("Camp"));
    EXPECT_EQ(Schedule(0)->m_sName, QStringLiteral("Morning Skate"));
    emit screen->NameEditor()->editingFinished();
    EXPECT_EQ(Schedule(0)->m_sName, QStringLiteral("Camp"));
    EXPECT_EQ(ScheduleRow(0)->text(0), QStringLiteral("Camp"));
}

// The schedules every coach starts with speak the player's language; their
// stored names stay the English ones, and a name the manager gave stays his.
TEST_F_IN(TrainingScreen, TrainingScreenFixture, TheStandardSchedulesAreNamedInThePlayersLanguage)
{
    const QString standard = QLatin1String(StandardTrainingSchedules().at(0).name);
    Schedule(0)->m_sName = standard;
    QTranslator german;
    // The path is relative, so the test has to run from the folder that holds the data directory.
    ASSERT_TRUE(german.load(QStringLiteral("./data/languages/rimeholt_de")));
    QCoreApplication::installTranslator(&german);
    TrainingScreen* screen = Open();
    const QString shown = ScheduleRow(0)->text(0);
    const QString edited = screen->NameEditor()->text();
    // Leaves the field without typing. The screen has to recognise the translated text as
    // unchanged, or the German name would replace the stored English one.
    emit screen->NameEditor()->editingFinished();
    const QString stored = Schedule(0)->m_sName;
    const QString own = ScheduleRow(1)->text(0);
    // The texts are copied while the translator is installed and compared after it is gone, so the
    // checks run in the usual language.
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(shown, QStringLiteral("Off. Technik / Off. Mental"));
    EXPECT_EQ(edited, shown);
    EXPECT_EQ(stored, standard) << "leaving the field as shown keeps the stored name";
    EXPECT_EQ(own, QStringLiteral("Power Week"));
}

TEST_F_IN(TrainingScreen, TrainingScreenFixture, ThePositionFilterNarrowsThePlayers)
{
    TrainingScreen* screen = Open();
    EXPECT_EQ(screen->Players()->m_PlayerList.size(), 2);
    // The header note is hidden while there are players to list; the empty list test below expects
    // it to be visible.
    EXPECT_TRUE(screen->findChild<QLabel*>(QStringLiteral("HeaderInfo"))->isHidden());
    screen->SetActiveFilter(1);
    ASSERT_EQ(screen->Players()->m_PlayerList.size(), 1);
    EXPECT_EQ(screen->Players()->m_PlayerList.first()->m_iPosition, CPlayer::PosGoalie);
    EXPECT_EQ(screen->FilterCode(), 1);
}

TEST_F_IN(TrainingScreen, TrainingScreenFixture, AnEmptyListSelectsNothing)
{
    m_pManager->m_vTrainingSchedules.clear();
    // Takes the players off the club, so the player list is empty as well as the schedule list.
    for (CPlayer* player : m_Lines.m_pTeam->m_lPlayers)
        player->SetTeamId(-1);
    TrainingScreen* screen = Open();
    EXPECT_EQ(screen->SelectedSchedule(), nullptr);
    EXPECT_EQ(screen->Schedules()->topLevelItemCount(), 0);
    EXPECT_FALSE(Slider("_Physical")->isEnabled());
    // Without a schedule the label is blank, which differs from the "None" of a schedule with all
    // areas at zero.
    EXPECT_TRUE(Intensity().isEmpty());
    EXPECT_FALSE(screen->findChild<QLabel*>(QStringLiteral("HeaderInfo"))->isHidden());
    // A row that names no schedule of the list changes nothing.
    QTreeWidgetItem stray;
    stray.setText(TrainingScreen::kScheduleIndexColumn, QStringLiteral("5"));
    screen->OpenScheduleSlot(&stray, 0);
    screen->OpenScheduleSlot(&stray, 1);
    EXPECT_EQ(screen->SelectedSchedule(), nullptr);
    // Both slots write to the selected schedule, and here there is none: returning without
    // touching a null pointer is the whole check.
    screen->SetPhysicalSlot();
    screen->SetScheduleName();
}

// --- History ---

TEST_F_IN(TrainingScreen, TrainingScreenFixture, HistoryRoundTripRecordsTheSameValues)
{
    // Starts the history from nothing, so the count of 1 below is the entry of the screen just
    // closed.
    Nav().Reset();
    Open();
    m_pScreen.reset();
    ASSERT_EQ(Nav().m_iCount, 1);
    const HistoryEntry first = Nav().m_vEntries[0];
    EXPECT_EQ(first.m_iScreenType, TrainingScreen::kScreenType);
    // The shown club's id comes first, then the state of an untouched screen. The comparison goes
    // through toInt, so true is matched as 1.
    const QList<QVariant> expected = {m_Lines.m_pTeam->m_iId, 0, 0, 1, 1, true};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(first.GetValue(i).toInt(), expected.at(i).toInt()) << "value " << i;

    // Opens from the recorded entry instead of the club in view and closes again; the entry this
    // writes must hold the same values, so going back and forth does not change the state.
    m_pScreen = std::make_unique<TrainingScreen>(first, nullptr);
    m_pScreen.reset();
    const HistoryEntry second = Nav().m_vEntries[Nav().m_iCount - 1];
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(second.GetValue(i).toInt(), expected.at(i).toInt()) << "value " << i;
}

TEST_F_IN(TrainingScreen, TrainingScreenFixture, ADamagedEntryRestoresWithDefaults)
{
    HistoryEntry entry;
    // The club's id is good, but the rest mixes numbers out of range with a text where a number
    // belongs. Bad values fall back to the defaults and the club is kept.
    entry.SetValues({m_Lines.m_pTeam->m_iId, 4711, 42, 3, QStringLiteral("x"), 0});
    entry.m_iScreenType = TrainingScreen::kScreenType;
    m_pScreen = std::make_unique<TrainingScreen>(entry, nullptr);
    EXPECT_EQ(m_pScreen->ContentCode(), 0);
    EXPECT_EQ(m_pScreen->FilterCode(), 0);
    EXPECT_EQ(m_pScreen->SplitCode(), 1);
    EXPECT_EQ(m_pScreen->TeamId(), m_Lines.m_pTeam->m_iId);
}

// --- The screen manager ---

class TrainingScreenShell : public ScreenShell<TrainingScreenFixture>
{
};

TEST_F(TrainingScreenShell, AShownTrainingScreenStaysAsItIs)
{
    SetRow<TrainingScreen>();
    Screens()->openTrainingScreen(false);
    Settle();
    // The guarded pointer turns null if the manager deletes the screen, so the comparison below
    // cannot match a new screen that happens to reuse the address.
    QPointer<QWidget> shown = Screens()->CurrentScreen();
    auto* training = qobject_cast<TrainingScreen*>(shown.data());
    ASSERT_NE(training, nullptr);
    // Moves the screen off its first content, so a second request that reset it would show in the
    // code.
    training->TableContentSlot(1);
    Screens()->openTrainingScreen(false);
    Settle();
    EXPECT_EQ(Screens()->CurrentScreen(), shown.data());
    EXPECT_EQ(training->ContentCode(), 14);
    BackToStart(true);
}

// --- Pictures ---

class TrainingScreenRender : public TrainingScreenFixture,
                             public ::testing::WithParamInterface<ClubScreenTest::RenderCase>
{
};

TEST_P(TrainingScreenRender, DrawsEveryClub)
{
    const ClubScreenTest::RenderCase& c = GetParam();
    // The view is changed before Open, which takes its club from there; the manager's own club is
    // in view already.
    if (c.club == ClubScreenTest::AnotherClub)
        ViewClub(m_pElsewhere->GetTeamId());
    else if (c.club == ClubScreenTest::NoClub)
        ViewNoClub();
    TrainingScreen* screen = Open();
    EXPECT_EQ(screen->grab().size(), QSize(1280, 614));
    EXPECT_EQ(screen->IsEditable(), c.club == ClubScreenTest::ManagersClub);
    // The other club's coach has no schedules in this fixture, so nothing is selected there, just
    // as with no club in view.
    EXPECT_EQ(screen->SelectedSchedule() != nullptr, c.club == ClubScreenTest::ManagersClub);
}

INSTANTIATE_TEST_SUITE_P(Clubs, TrainingScreenRender, ::testing::ValuesIn(ClubScreenTest::kRenderCases),
                         ClubScreenTest::RenderCaseName);
} // namespace

// The league editor's SAVE CHANGES as a commissioner meets it: what he changes
// is in the game he loads again, the days on which the structure is locked
// say so on the page, and the editor and the league's rules page read a
// league without a protected list or injury reserve the same way.
#include "ui/screens/leagueedit/LeagueEditScreen.h"

#include "core/tournament/CTournament.h"
#include "support/WindowView.h"
#include "ui/screens/league/LeagueInfoScreen.h"
#include "ui/screens/leagueedit/LeagueEditorWorld.h"
#include "ui/screens/leagueedit/StructureSelector.h"
#include "ui/widgets/OffSpinBox.h"
#include "ui/widgets/StandartLabel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>

namespace league_edit_save_reload_test
{
// Drives the editor through its widgets, found by object name, then reads the result from a second
// database loaded from the saved file. The tests note ids before saving, because after the load
// the objects have to be looked up anew by id.
class LeagueEditSaveReload : public LeagueEditorWorld
{
protected:
    // Picks an entry by its data, not by its text or position. A failed ASSERT in here ends this
    // helper only; the calling test runs on with the failure recorded.
    static void Choose(const QWidget& screen, const QString& name, const QVariantList& data)
    {
        auto* combo = screen.findChild<QComboBox*>(name);
        ASSERT_NE(combo, nullptr) << name.toStdString();
        // A StructureSelector may not hold its entries yet. Without this call findData could
        // return -1 for an entry that the opened list would offer.
        if (auto* lazy = dynamic_cast<StructureSelector*>(combo))
            lazy->EnsureFilled();
        const int at = combo->findData(data);
        ASSERT_GE(at, 0) << name.toStdString();
        combo->setCurrentIndex(at);
    }
    static void Type(const QWidget& screen, const QString& name, const QString& text)
    {
        auto* edit = screen.findChild<QLineEdit*>(name);
        ASSERT_NE(edit, nullptr) << name.toStdString();
        edit->setText(text);
    }
    // An absent notice and a hidden one both give an empty string. It asks isHidden and not
    // isVisible because these tests never show the screen, and a child of an unshown window is not
    // visible even when nobody hid it.
    static QString Notice(const QWidget& screen)
    {
        const auto* notice = screen.findChild<QLabel*>(QStringLiteral("edit_notice"));
        return notice && !notice->isHidden() ? notice->text() : QString();
    }
    // The game saved and loaded into the loader, which becomes the open game
    // (the test gives the store back at its end).
    ::testing::AssertionResult SaveAndLoadAgain(DATABASE& loader)
    {
        // The folder and the file in it are deleted when this object goes out of scope, so the
        // load has to finish within the same function.
        QTemporaryDir folder;
        if (!folder.isValid())
            return ::testing::AssertionFailure() << "no folder";
        const QString game = folder.path() + QStringLiteral("/Edited.lg");
        if (!m_Store.SaveGameTo(game))
            return ::testing::AssertionFailure() << m_Store.SaveError().toStdString();
        // The order matters: save from the old world, clear it, point g_pDatabase at the loader,
        // then load. Clearing first would leave nothing to save, and clearing after the load would
        // wipe what the test wants to read.
        TestWorld::Clear();
        // The loader belongs to the calling test, so the global must be pointed back at m_Store
        // before that local object dies.
        g_pDatabase = &loader;
        if (!loader.LoadGameFrom(game))
            return ::testing::AssertionFailure() << loader.LoadErrorText().toStdString();
        return ::testing::AssertionSuccess();
    }
    // Presses the first button with the text that is enabled and not itself hidden. A button on a
    // closed page still qualifies, since isHidden looks at the button's own state, so a caller
    // that means one page passes that page as the parent.
    static void Click(const QWidget& parent, const QString& text)
    {
        for (QPushButton* b : parent.findChildren<QPushButton*>())
            if (b->text() == text && b->isEnabled() && !b->isHidden())
                return b->click();
        ADD_FAILURE() << "no live button " << text.toStdString();
    }
    // The structure list's buttons that are live.
    static int LiveStructureButtons(const QWidget& screen)
    {
        // Counts enabled buttons below the list's container, whether shown or not; the season lock
        // must bring this to 0.
        int live = 0;
        for (const QAbstractButton* button :
             Find<QWidget>(screen, "NoHover")->findChildren<QAbstractButton*>())
            if (button->isEnabled())
                ++live;
        return live;
    }
};

TEST_F(LeagueEditSaveReload, EveryChangeIsInTheGameLoadedAgain)
{
    const int majorId = major->GetId();
    // A new club gets the next free index as its id. With n clubs in the world, the added one is
    // club n, and its name boxes are called name_n and nick_n.
    const int worldClubs = static_cast<int>(g_Teams.size());
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    EXPECT_TRUE(Notice(screen).isEmpty()) << "nothing is locked between seasons";
    auto* floor = Find<QSpinBox>(screen, "_SalaryFloor");
    ASSERT_NE(floor, nullptr);
    floor->setValue(1200000);
    // A spin box clamps what it is given, so the value is read back and asserted before it serves
    // as the expected one.
    const int floorSet = floor->value();
    ASSERT_EQ(floorSet, 1200000);
    Type(screen, QStringLiteral("div_0"), QStringLiteral("Timberline West"));
    // The argument is the division's index: 1 is the East, which the loaded club's m_iDivisionId
    // confirms below.
    screen.add_team_slot(1);
    const QString added = QString::number(worldClubs);
    Type(screen, QStringLiteral("name_") + added, QStringLiteral("Harbour City"));
    Type(screen, QStringLiteral("nick_") + added, QStringLiteral("Gulls"));
    // Club B plays in the East; the save takes it to the West.
    Choose(screen, QStringLiteral("move_1"), {1, majorId, 0, 0});
    Save(screen);

    DATABASE loader(QStringLiteral("Edited"));
    ASSERT_TRUE(SaveAndLoadAgain(loader));

    const CLeague* league = DATABASE::GetLeague(majorId);
    ASSERT_NE(league, nullptr);
    const CRules* rules = DATABASE::GetRules(league->GetRulesId());
    ASSERT_NE(rules, nullptr);
    EXPECT_EQ(rules->m_iSalaryFloor, floorSet);

    EXPECT_EQ(league->GetDivisionName(0), QStringLiteral("Timberline West"));
    // The neighbouring division was not typed into and must keep its name.
    EXPECT_EQ(league->GetDivisionName(1), QStringLiteral("East"));
    // One club more than before: the move changes a club's division and must not make a second
    // record.
    ASSERT_EQ(static_cast<int>(g_Teams.size()), worldClubs + 1);
    const CTeam* harbour = DATABASE::GetTeam(worldClubs);
    ASSERT_NE(harbour, nullptr);
    EXPECT_EQ(harbour->m_sName, QStringLiteral("Harbour City"));
    EXPECT_EQ(harbour->GetLeagueId(), majorId);
    EXPECT_EQ(harbour->m_iDivisionId, 1);
    EXPECT_TRUE(harbour->IsActive());
    const CTeam* moved = DATABASE::GetTeam(1);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->GetLeagueId(), majorId);
    EXPECT_EQ(moved->m_iDivisionId, 0);
    // The loader was declared after the screen and is therefore destroyed before it. Without this
    // line the global would point at a dead database while the screen and the fixture are still
    // being torn down.
    g_pDatabase = &m_Store;
}

// The playoffs page's REMOVE takes the relegation out at once; the game saved
// and loaded again keeps the record with its mark, and its editor offers to
// create it anew.
TEST_F(LeagueEditSaveReload, ACompetitionRemovedOnThePlayoffsPageIsGoneInTheGameLoadedAgain)
{
    // No save of the editor is called in this test; pressing the button is all that changes the
    // record before the game is written.
    const int majorId = major->GetId();
    CTournament* relegation = world.AddTournament();
    relegation->SetName(QStringLiteral("Relegation Round"));
    relegation->SetLeagueId(majorId);
    relegation->m_iKind = CTournament::KindRelegation;
    const int id = relegation->GetId();
    {
        ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
        Click(screen, QStringLiteral("PLAYOFFS"));
        ASSERT_EQ(screen.GetPage(), ::LeagueEditScreen::PagePlayoffs);
        // Searching the playoffs page alone keeps a button of the same text elsewhere on the
        // screen from being pressed.
        Click(*screen.PageWidget(::LeagueEditScreen::PagePlayoffs), QStringLiteral("REMOVE RELEGATION"));
    }
    DATABASE loader(QStringLiteral("Edited"));
    ASSERT_TRUE(SaveAndLoadAgain(loader));
    const CLeague* league = DATABASE::GetLeague(majorId);
    ASSERT_NE(league, nullptr);
    // The league's own lookup passes over a record marked as removed, while the lookup by id below
    // still finds it. Both halves are needed for the competition to be gone and yet revivable.
    EXPECT_EQ(league->GetOwnRelegation(), nullptr);
    const CTournament* kept = DATABASE::GetTournament(id);
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->m_bRemoved);
    EXPECT_EQ(kept->GetName(), QStringLiteral("Relegation Round"));
    g_pDatabase = &m_Store;
}

// A move is chosen first, then another club is removed and one added: each
// button rebuilds the list, and the chosen move must live through it, as the
// typed names do.
TEST_F(LeagueEditSaveReload, AMoveChosenBeforeAnotherEditIsSavedWithIt)
{
    const int majorId = major->GetId();
    const int worldClubs = static_cast<int>(g_Teams.size());
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    // Club D plays in the East; it goes to the West.
    Choose(screen, QStringLiteral("move_3"), {3, majorId, 0, 0});
    // Removing and adding rebuild the club list, so the choice made above has to be carried over
    // from the old rows to the new ones.
    screen.remove_team_slot(clubs[4]->GetId());
    screen.add_team_slot(0);
    // Looked up after the rebuilds, and once more after the save, because a pointer taken earlier
    // could belong to a row that no longer exists.
    const auto* move = screen.findChild<QComboBox*>(QStringLiteral("move_3"));
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->currentData(), QVariant(QVariantList{3, majorId, 0, 0})) << "the list shows the move still";
    Save(screen);
    move = screen.findChild<QComboBox*>(QStringLiteral("move_3"));
    ASSERT_NE(move, nullptr);
    // Entry 0 stands for no move. Had the choice stayed, the next save would be asked to make the
    // same move again.
    EXPECT_EQ(move->currentIndex(), 0) << "once made, the move is no longer offered as chosen";

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString game = folder.path() + QStringLiteral("/Moved.lg");
    ASSERT_TRUE(m_Store.SaveGameTo(game)) << m_Store.SaveError().toStdString();
    // The same order as in SaveAndLoadAgain: write the file, clear the world, switch the global,
    // load.
    TestWorld::Clear();
    DATABASE loader(QStringLiteral("Moved"));
    g_pDatabase = &loader;
    ASSERT_TRUE(loader.LoadGameFrom(game)) << loader.LoadErrorText().toStdString();

    const CTeam* moved = DATABASE::GetTeam(3);
    ASSERT_NE(moved, nullptr);
    EXPECT_EQ(moved->GetLeagueId(), majorId);
    EXPECT_EQ(moved->m_iDivisionId, 0);
    const CTeam* removed = DATABASE::GetTeam(4);
    ASSERT_NE(removed, nullptr);
    EXPECT_NE(removed->GetLeagueId(), majorId) << "the removed club left the league";
    EXPECT_FALSE(removed->IsActive());
    // Removing a club keeps its record, inactive and outside the league. One removed and one added
    // therefore make the count grow by one, and the ids of the other clubs stay as they were.
    ASSERT_EQ(static_cast<int>(g_Teams.size()), worldClubs + 1);
    const CTeam* added = DATABASE::GetTeam(worldClubs);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->GetLeagueId(), majorId);
    EXPECT_EQ(added->m_iDivisionId, 0);
    g_pDatabase = &m_Store;
}

TEST_F(LeagueEditSaveReload, InSeasonNamesAndRulesSaveAndThePageSaysWhatWaits)
{
    // Set before the screen is built, so that the page opens already locked.
    major->SetSeasonPhase(1);
    const int before = clubs[1]->m_iDivisionId;
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    EXPECT_TRUE(Notice(screen).contains(QStringLiteral("off-season"))) << Notice(screen).toStdString();
    EXPECT_EQ(LiveStructureButtons(screen), 0);
    EXPECT_TRUE(Find<QWidget>(screen, "action")->isEnabled()) << "SAVE CHANGES is live";
    Find<QSpinBox>(screen, "_SalaryFloor")->setValue(1100000);
    Type(screen, QStringLiteral("div_1"), QStringLiteral("Eastern Shore"));
    // Called directly, past the disabled buttons: the slot itself has to refuse, as the count of 0
    // added clubs shows after the save.
    screen.add_team_slot(1);
    Save(screen);
    EXPECT_EQ(majorRules->m_iSalaryFloor, 1100000);
    EXPECT_EQ(major->GetDivisionName(1), QStringLiteral("Eastern Shore"));
    EXPECT_EQ(screen.AddedTeamCount(), 0) << "no club is made while games are still to be played";
    EXPECT_EQ(clubs[1]->m_iDivisionId, before);

    // Once the playoffs are over the same screen takes structure changes.
    major->SetSeasonPhase(::LeagueEditScreen::kOffseason);
    // The phase changed behind the screen's back; the refresh makes it read the phase again and
    // free the buttons.
    screen.updateScreen();
    EXPECT_TRUE(Notice(screen).isEmpty());
    EXPECT_GT(LiveStructureButtons(screen), 8);
}

TEST_F(LeagueEditSaveReload, WithoutCommissionerModeNothingSavesAndThePageSaysWhy)
{
    // Names and rules may be saved during the season, but without this mode the save is closed as
    // well, hence the disabled button.
    manager->m_bCommissionerMode = false;
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    EXPECT_TRUE(Notice(screen).contains(QStringLiteral("commissioner mode")));
    EXPECT_FALSE(Find<QWidget>(screen, "action")->isEnabled());
    // setText works on a disabled box too, so a changed name really stands on the page when the
    // save is tried.
    Type(screen, QStringLiteral("_Name"), QStringLiteral("Other League"));
    Save(screen);
    EXPECT_EQ(major->GetName(), QStringLiteral("Major League"));
}

// A limit the league may go without, as the editor and the rules page show
// it, and what a save of another rule leaves of it.
struct OffLimitCase
{
    const char* name;
    // The object name is the same on the editor and on the rules page, so one string finds both
    // widgets.
    const char* widget;
    int stored;
    const char* editorText;
    const char* rulesText;
};
// Lets GoogleTest print the case by its name instead of dumping the bytes of the struct.
void PrintTo(const OffLimitCase& c, std::ostream* os)
{
    *os << c.name;
}

class LeagueEditSaveReloadOffLimits : public LeagueEditSaveReload,
                                      public ::testing::WithParamInterface<OffLimitCase>
{
protected:
    void Store(int value)
    {
        // The std::string makes this a comparison of characters; two plain char pointers would be
        // compared by address. Read picks its getter by the same test, so the two always touch the
        // same rule.
        if (std::string(GetParam().widget) == "_PlayerProtectedList")
            majorRules->SetProtectedListSize(static_cast<uint16_t>(value));
        else
            majorRules->SetInjuryCounter(value);
    }
    int Read() const
    {
        return std::string(GetParam().widget) == "_PlayerProtectedList" ? majorRules->GetProtectedListSize()
                                                                        : majorRules->GetInjuryCounter();
    }
};

TEST_P(LeagueEditSaveReloadOffLimits, EditorAndRulesPageAgreeAndASaveKeepsIt)
{
    const OffLimitCase& c = GetParam();
    // Both pages read the rule while they are built, so it is stored first.
    Store(c.stored);
    {
        ::LeagueInfoScreen rulesPage(nullptr, LeagueInView());
        EXPECT_EQ(rulesPage.findChild<StandartLabel*>(QLatin1String(c.widget))->text(),
                  QString::fromLatin1(c.rulesText));
    }
    ::LeagueEditScreen screen(nullptr, LeagueRef{major->GetId()});
    auto* box = Find<QSpinBox>(screen, c.widget);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(), QString::fromLatin1(c.editorText));
    // Another rule is changed so that the save has something to write. The limit under test must
    // come through it untouched, a 0 shown as "None" as much as a 40.
    Find<QSpinBox>(screen, "_SalaryFloor")->setValue(1000000);
    Save(screen);
    EXPECT_EQ(Read(), c.stored);
}

// Zero is the stored form of "no limit" and reads "None" on both pages. Other values differ in
// wording: 40 is "40" in the editor's box and "40 Players" on the rules page.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeagueEditSaveReloadOffLimits,
    ::testing::Values(OffLimitCase{"NoProtectedList", "_PlayerProtectedList", 0, "None", "None"},
                      OffLimitCase{"ProtectedListOfForty", "_PlayerProtectedList", 40, "40", "40 Players"},
                      OffLimitCase{"NoInjuryReserveMinimum", "_InjuryCounter", 0, "None", "None"},
                      OffLimitCase{"InjuryReserveOfSevenDays", "_InjuryCounter", 7, "7", "7 Day(s)"}),
    [](const auto& info) { return std::string(info.param.name); });

// The arrows and the keyboard of a limit box with "None" below its range.
struct StepCase
{
    const char* name;
    int from;
    int steps;
    int expected;
};
void PrintTo(const StepCase& c, std::ostream* os)
{
    *os << c.name;
}

// Needs no league or database, as the cases concern the spin box by itself.
class LeagueEditSaveReloadSteps : public ::testing::TestWithParam<StepCase>
{
};

TEST_P(LeagueEditSaveReloadSteps, TheGapBetweenNoneAndTheLowestLimitIsSkipped)
{
    // Allowed values are 0, shown as "None", and 35 to 99. Nothing from 1 to 34 may be reached by
    // stepping.
    OffSpinBox box(35, 99, QStringLiteral("None"));
    box.setValue(GetParam().from);
    box.stepBy(GetParam().steps);
    EXPECT_EQ(box.value(), GetParam().expected);
}

// The first step up from "None" lands on 35 and the rest count on from there: ten steps give 35 +
// 9 = 44. One step down from 35 goes to 0, and at 0 or 99 a step outwards changes nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, LeagueEditSaveReloadSteps,
    ::testing::Values(StepCase{"UpFromNone", 0, 1, 35}, StepCase{"DownToNone", 35, -1, 0},
                      StepCase{"TenUpFromNone", 0, 10, 44}, StepCase{"DownWithinTheRange", 40, -1, 39},
                      StepCase{"NoneStaysNoneDown", 0, -1, 0}, StepCase{"TopStaysTop", 99, 1, 99}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LeagueEditSaveReloadTyping, ANumberBelowTheLowestLimitIsRaisedToIt)
{
    OffSpinBox box(35, 99, QStringLiteral("None"));
    QString typed = QStringLiteral("20");
    int pos = 2;
    // Intermediate, not Invalid: an Invalid answer would make the box refuse the keystrokes. Qt
    // calls fixup when the editing ends on such a text.
    EXPECT_EQ(box.validate(typed, pos), QValidator::Intermediate);
    // A fresh string, since validate takes its text by reference and may alter it.
    QString fixed = QStringLiteral("20");
    box.fixup(fixed);
    EXPECT_EQ(fixed, QStringLiteral("35"));
}
} // namespace league_edit_save_reload_test

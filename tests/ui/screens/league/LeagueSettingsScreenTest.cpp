/*
 * Checks what the league settings page shows, saves and passes on, mostly without the window's
 * shell. Each test sets values in the world's league and rules records, builds the page for the
 * league in view, works its boxes and buttons, and reads the records or the emitted signals.
 * Inside the namespaces LeagueSettingsScreen is an alias of the fixture, so the page's class has
 * to be written with a leading ::. Values are set before the page is built, as the tests expect
 * them in the boxes straight away.
 */
#include "ui/screens/league/LeagueSettingsScreen.h"
#include "support/NavigationSupport.h"
#include "support/WindowView.h"

#include "ui/screens/league/LeagueScreenWorld.h"
#include "ui/screens/leagueedit/LeagueEditScreen.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalSpy>

namespace league_settings_screen_test
{
using LeagueSettingsScreen = LeagueScreenWorld;

// In these tests "value_one" is goals per game, "value_two" assists per goal and "value_three"
// penalties per game.
QDoubleSpinBox* Box(const QWidget& screen, const char* name)
{
    return screen.findChild<QDoubleSpinBox*>(QLatin1String(name));
}

TEST_F(LeagueSettingsScreen, ShowsTheAbilityLevelsOnTheTwentyPointScale)
{
    // The stored levels run to 1000 and the page shows them divided by 50 and rounded: 525 gives
    // 10.5 and shows 11, 524 gives 10.48 and shows 10, and 1000 shows 20. The good level is left
    // unset and shows 0.
    major->m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::AreaMental, CLeague::LevelMinimum)] = 525;
    major->m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::AreaMental, CLeague::LevelAverage)] = 524;
    major->m_aiAbilityLevels[CLeague::AbilityIndex(CLeague::AreaGoalie, CLeague::LevelMaximum)] = 1000;
    ::LeagueSettingsScreen screen(nullptr, LeagueInView());
    EXPECT_EQ(Text(screen, QStringLiteral("MentalMinBox")), QStringLiteral("11"));
    EXPECT_EQ(Text(screen, QStringLiteral("MentalAvBox")), QStringLiteral("10"));
    EXPECT_EQ(Text(screen, QStringLiteral("MentalGoodBox")), QStringLiteral("0"));
    EXPECT_EQ(Text(screen, QStringLiteral("GoalieMaxBox")), QStringLiteral("20"));
    // The sum is 534, the height at which the label of this row must stand.
    EXPECT_EQ(screen.findChild<QLabel*>(QStringLiteral("GoalieMaxBox"))->y(), 74 + 20 * 19 + 20 * 4);
}

TEST_F(LeagueSettingsScreen, SaveChangesWritesTheRulesAndTheLeague)
{
    majorRules->m_dGoalsPerGame = 5.326;
    majorRules->m_dAssistsPerGoal = 1.7;
    majorRules->m_dPenaltiesPerGame = 7.0;
    // The four goal averages add up to 4.5, which differs from the 5.33 in the rules. The save
    // must therefore change the league's own figure too, not only the rules record.
    major->m_adEngineAverages[CLeague::EngineGoals1] = 2;
    major->m_adEngineAverages[CLeague::EngineGoals2] = 1;
    major->m_adEngineAverages[CLeague::EngineGoals3] = 1;
    major->m_adEngineAverages[CLeague::EngineGoals4] = 0.5;
    ::LeagueSettingsScreen screen(nullptr, LeagueInView());
    // The box keeps two decimals, so 5.326 becomes 5.33 as soon as it is shown. The save then
    // writes 5.33 although nobody touched this box.
    EXPECT_DOUBLE_EQ(Box(screen, "value_one")->value(), 5.33);
    Box(screen, "value_two")->setValue(1.5);
    Box(screen, "value_three")->setValue(9.25);
    screen.findChild<QPushButton*>(QStringLiteral("action"))->click();
    EXPECT_DOUBLE_EQ(majorRules->GetGoalsPerGame(), 5.33);
    EXPECT_NEAR(major->GetGoalsPerGame(), 5.33, 1e-9);
    EXPECT_DOUBLE_EQ(majorRules->GetAssistsPerGoal(), 1.5);
    EXPECT_DOUBLE_EQ(major->GetAssistsPerGoal(), 1.5);
    EXPECT_DOUBLE_EQ(majorRules->GetPenaltiesPerGame(), 9.25);
    EXPECT_DOUBLE_EQ(major->m_adEngineAverages[CLeague::EnginePenaltiesPerGame], 9.25);
    // The minor league's rules are untouched.
    EXPECT_DOUBLE_EQ(minorRules->GetPenaltiesPerGame(), CRules().GetPenaltiesPerGame());
}

TEST_F(LeagueSettingsScreen, TheBoxesKeepTheAveragesPlayable)
{
    // Both values lie above what the boxes accept, so 40 shows as 15 and 3 as 2. The lower end
    // holds as well: setting 0.2 gives 1.
    majorRules->m_dGoalsPerGame = 40;
    majorRules->m_dAssistsPerGoal = 3;
    ::LeagueSettingsScreen screen(nullptr, LeagueInView());
    EXPECT_DOUBLE_EQ(Box(screen, "value_one")->value(), 15);
    EXPECT_DOUBLE_EQ(Box(screen, "value_two")->value(), 2);
    Box(screen, "value_one")->setValue(0.2);
    EXPECT_DOUBLE_EQ(Box(screen, "value_one")->value(), 1);
}

TEST_F(LeagueSettingsScreen, ChoosingAnotherLeagueDropsTheEdit)
{
    CLeague* other = world.AddLeague();
    other->SetName(QStringLiteral("Other League"));
    other->m_bFullyManaged = true;
    CRules* otherRules = world.AddRules(other);
    otherRules->m_dPenaltiesPerGame = 4.5;
    ::LeagueSettingsScreen screen(nullptr, LeagueInView());
    // This edit is not saved. After the change of league the box must show the other league's 4.5,
    // and the major league's rules must still hold their default and not 12.
    Box(screen, "value_three")->setValue(12);
    auto* combo = screen.findChild<QComboBox*>(QStringLiteral("LeagueCombo"));
    // The spy has to be connected before the slot runs, since it records only signals sent after
    // that. In the result at(0).at(0) is the first argument of the first signal.
    QSignalSpy inView(&screen, &::LeagueSetupScreen::showLeague);
    screen.ChangeLeagueSlot(combo->findData(other->GetId()));
    ASSERT_EQ(inView.count(), 1);
    EXPECT_EQ(inView.at(0).at(0).value<LeagueRef>().league, other->GetId());
    EXPECT_DOUBLE_EQ(Box(screen, "value_three")->value(), 4.5);
    EXPECT_DOUBLE_EQ(majorRules->GetPenaltiesPerGame(), CRules().GetPenaltiesPerGame());

    QSignalSpy rules(&screen, &::LeagueSetupScreen::openLeagueInfoScreen);
    // Clicks every sub tab, the page's own included; exactly one of them may ask for the rules
    // page.
    for (QPushButton* tab : screen.findChildren<QPushButton*>(QStringLiteral("sub_first")))
        tab->click();
    EXPECT_EQ(rules.count(), 1);
}

TEST_F(LeagueSettingsScreen, WithoutRulesNothingIsWritten)
{
    // The league now points to a rules id for which the world has no record. The old record still
    // exists, so the test can see that it keeps its default.
    major->m_iRulesId = 99;
    ::LeagueSettingsScreen screen(nullptr, LeagueInView());
    EXPECT_FALSE(Box(screen, "value_one")->isEnabled());
    // Calls the slot directly, so the save itself has to cope with the absent rules, whatever
    // state the button is in.
    screen.saveSlot();
    EXPECT_DOUBLE_EQ(majorRules->GetGoalsPerGame(), CRules().GetGoalsPerGame());
}

TEST_F(LeagueSettingsScreen, ItsHistoryEntryHoldsTheLeague)
{
    {
        ::LeagueSettingsScreen screen(nullptr, LeagueInView());
    }
    // The inner block has destroyed the page by now, and its one entry holds the screen type 52
    // and, as value 0, the league's id.
    ASSERT_EQ(Nav().m_iCount, 1);
    EXPECT_EQ(Nav().m_vEntries[0].m_iScreenType, 52);
    EXPECT_EQ(Nav().m_vEntries[0].GetValue(0).toInt(), major->GetId());
    // Brought back, it shows its own league whichever is in view.
    ViewLeague(static_cast<uint16_t>(minor->GetId()));
    ::LeagueSettingsScreen restored(Nav().m_vEntries[0], nullptr);
    EXPECT_EQ(restored.GetLeague(), major->GetId());
}
} // namespace league_settings_screen_test

namespace league_settings_screen_test
{
// Searches all push buttons of the page by their text and returns null when none carries it, so a
// test can tell an absent button from a hidden one.
QPushButton* StructureButton(const QWidget& screen)
{
    for (QPushButton* button : screen.findChildren<QPushButton*>())
        if (button->text() == QLatin1String("EDIT LEAGUE STRUCTURE"))
            return button;
    return nullptr;
}

// A commissioner reaches the league's conferences, divisions and clubs from
// the settings; the editor opens on that page.
TEST_F(LeagueSettingsScreen, ACommissionerOpensTheStructureEditorFromHere)
{
    manager->m_bCommissionerMode = false;
    {
        ::LeagueSettingsScreen plain(nullptr, LeagueInView());
        ASSERT_TRUE(StructureButton(plain));
        // isHidden() tells whether the button itself was hidden. isVisible() would be false in
        // both modes, because the page is never shown here.
        EXPECT_TRUE(StructureButton(plain)->isHidden());
    }
    manager->m_bCommissionerMode = true;
    ::LeagueSettingsScreen screen(nullptr, LeagueInView());
    QPushButton* structure = StructureButton(screen);
    ASSERT_TRUE(structure);
    EXPECT_FALSE(structure->isHidden());
    QSignalSpy opened(&screen, &::LeagueSettingsScreen::openLeagueEditScreen);
    structure->click();
    ASSERT_EQ(opened.count(), 1);
    EXPECT_FALSE(opened.at(0).at(0).toBool());
    // The editor must be built after the click, because the click leaves the request for the names
    // page that this constructor takes up.
    LeagueEditScreen editor(nullptr, LeagueRef{major->GetId()});
    EXPECT_EQ(editor.GetPage(), LeagueEditScreen::PageNames);
    EXPECT_FALSE(editor.PageWidget(LeagueEditScreen::PageNames)->isHidden());
    // The request is taken once: the next editor opens on its first page.
    LeagueEditScreen next(nullptr, LeagueRef{major->GetId()});
    EXPECT_EQ(next.GetPage(), LeagueEditScreen::PageLeague);
}

TEST_F(LeagueSettingsScreen, SaveChangesSaysItIsDone)
{
    ::LeagueSettingsScreen screen(nullptr, LeagueInView());
    // The page opens no dialog itself but sends a signal with the text, so the test needs no
    // window to catch it.
    QSignalSpy told(&screen, &::LeagueSettingsScreen::openMessageDialog);
    screen.findChild<QPushButton*>(QStringLiteral("action"))->click();
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.at(0).at(0).toString(), QStringLiteral("Saved"));
}
} // namespace league_settings_screen_test

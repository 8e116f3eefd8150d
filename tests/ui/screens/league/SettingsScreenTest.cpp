/*
 * Checks that the league settings page writes each option through to the simulation's world and
 * the hall of fame without disturbing the others. Most of it is one parameterised test: a case
 * works a widget by its object name, and pictures of the options taken before and after are
 * compared. The remaining tests cover opening the page, the aging speed choice, a slot called
 * directly and the page's navigation entry. Within the namespace SettingsScreen names the fixture,
 * so the page itself is written ::SettingsScreen.
 */
#include "core/sim/GameOptions.h"
#include "ui/screens/league/SettingsScreen.h"
#include "support/NavigationSupport.h"

#include "ui/screens/league/LeagueScreenWorld.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSpinBox>
#include <functional>

namespace settings_screen_test
{
using SettingsScreen = LeagueScreenWorld;

// A picture of every option the page edits, to see which one a widget changed.
struct Options
{
    // Held by value, so a picture stays as it was while the page goes on writing to the live
    // objects.
    CWorld world;
    CHallOfFame hall;
    // Reads through the two globals, so a fixture that has set them up must be alive at the call.
    static Options Take() { return {g_pSim->World(), *g_pHallOfFame}; }
};

struct OptionCase
{
    // Also becomes the suffix of the generated test name, so it must be unique in the suite and
    // hold just letters, digits and underscores.
    const char* name;
    std::function<void(QWidget&)> touch;
    // Holds when the option has the expected value afterwards; the case builders below ignore the
    // picture taken before.
    std::function<bool(const Options& before, const Options& after)> changed;
    std::function<bool(const Options& before, const Options& after)> sameOtherwise;
};
// GoogleTest finds this by argument-dependent lookup and prints the case's name in failures
// instead of its raw bytes.
void PrintTo(const OptionCase& c, std::ostream* os)
{
    *os << c.name;
}

// Compares the nine listed options and nothing else of the world. An option missing here could be
// overwritten by a foreign widget without any case failing.
bool SameWorld(const CWorld& a, const CWorld& b)
{
    return a.m_dInjuryFrequency == b.m_dInjuryFrequency &&
           a.m_dTrainingInjuryFrequency == b.m_dTrainingInjuryFrequency &&
           a.m_bInjuriesEnabled == b.m_bInjuriesEnabled && a.m_iPlayerPeakAge == b.m_iPlayerPeakAge &&
           a.m_iAgingSpeed == b.m_iAgingSpeed && a.m_iPhysicalPeakAge == b.m_iPhysicalPeakAge &&
           a.m_bDevelopmentEnabled == b.m_bDevelopmentEnabled && a.m_bBlindMode == b.m_bBlindMode &&
           a.m_iAutosave == b.m_iAutosave;
}

// The counterpart for the hall's fifteen options; a new one has to be added here before the cases
// can notice a stray write to it.
bool SameHall(const CHallOfFame& a, const CHallOfFame& b)
{
    return a.m_iInductionType == b.m_iInductionType && a.m_iYearsRetired == b.m_iYearsRetired &&
           a.m_iMinimumCriteria == b.m_iMinimumCriteria && a.m_iGoalieGames == b.m_iGoalieGames &&
           a.m_iGoalieWins == b.m_iGoalieWins && a.m_iGoalieShutouts == b.m_iGoalieShutouts &&
           a.m_dGoalieSavePercentage == b.m_dGoalieSavePercentage && a.m_iDefenceGames == b.m_iDefenceGames &&
           a.m_iDefencePoints == b.m_iDefencePoints && a.m_iDefenceGoals == b.m_iDefenceGoals &&
           a.m_iDefencePlusMinus == b.m_iDefencePlusMinus && a.m_iForwardPoints == b.m_iForwardPoints &&
           a.m_iForwardGoals == b.m_iForwardGoals && a.m_iForwardAssists == b.m_iForwardAssists &&
           a.m_iForwardPlusMinus == b.m_iForwardPlusMinus;
}

// Returns an action instead of acting, because the cases are built before any page exists. The
// name is kept as a bare pointer, so pass a string literal. For a QSpinBox the double is converted
// to int, 800.0 to 800.
template <class Box> std::function<void(QWidget&)> SetValue(const char* name, double value)
{
    // findChild gives null when no child has both this name and this type, so a renamed widget
    // ends in a crash here, not in a failed expectation. The box also clamps the value to its
    // range.
    return [name, value](QWidget& screen) { screen.findChild<Box*>(QLatin1String(name))->setValue(value); };
}

// Qt reports a change of index only when it differs from the current one, so a case has to choose
// another entry than the one the page opens with.
std::function<void(QWidget&)> Choose(const char* name, int index)
{
    return [name, index](QWidget& screen)
    { screen.findChild<QComboBox*>(QLatin1String(name))->setCurrentIndex(index); };
}

// Flips whatever state the box has, so the value a case expects depends on the starting one:
// Injuries expects 0 because the option starts enabled, BlindMode expects 1.
std::function<void(QWidget&)> Toggle(const char* name)
{
    return [name](QWidget& screen) { screen.findChild<QCheckBox*>(QLatin1String(name))->toggle(); };
}

// The hall's option changed, the world's did not.
template <class Member>
OptionCase HallCase(const char* name, std::function<void(QWidget&)> touch, Member member, double to)
{
    // The comparison is exact. For 0.915 it holds only if the spin box keeps at least three
    // decimals.
    return {name, std::move(touch),
            [member, to](const Options&, const Options& after) { return double(after.hall.*member) == to; },
            [member](const Options& before, const Options& after)
            {
                // Takes the old hall and carries over the one member under test. Any difference
                // that remains must be in another option: with ForwardGoals moved to 400, a
                // changed ForwardAssists still fails.
                CHallOfFame expected = before.hall;
                expected.*member = after.hall.*member;
                return SameWorld(before.world, after.world) && SameHall(expected, after.hall);
            }};
}

template <class Member>
OptionCase WorldCase(const char* name, std::function<void(QWidget&)> touch, Member member, double to)
{
    // Mirrors HallCase with the roles swapped: the hall must be untouched. Flags compare as 0.0 or
    // 1.0 after the conversion to double.
    return {name, std::move(touch),
            [member, to](const Options&, const Options& after) { return double(after.world.*member) == to; },
            [member](const Options& before, const Options& after)
            {
                CWorld expected = before.world;
                expected.*member = after.world.*member;
                return SameHall(before.hall, after.hall) && SameWorld(expected, after.world);
            }};
}

class SettingsScreenOptions : public LeagueScreenWorld, public ::testing::WithParamInterface<OptionCase>
{
};

TEST_P(SettingsScreenOptions, EachWidgetWritesOnlyItsOption)
{
    const OptionCase& c = GetParam();
    ::SettingsScreen screen(nullptr);
    // Taken after the page is built, so the comparison covers the widget's action alone;
    // BuildingThePageWritesNoOption covers the construction.
    const Options before = Options::Take();
    c.touch(screen);
    const Options after = Options::Take();
    EXPECT_TRUE(c.changed(before, after));
    // Needed beside the check above: on its own it would also pass if the widget wrote nothing.
    EXPECT_TRUE(c.sameOtherwise(before, after));
}

// The number given to the widget and the one stored can differ: AgingSpeed entry 0 stores 30,
// while AutosaveFreq entry 4 stores 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsScreenOptions,
    ::testing::Values(
        HallCase("InductionType", Choose("HofInductionType", 2), &CHallOfFame::m_iInductionType, 2),
        HallCase("YearsRetired", SetValue<QSpinBox>("HofYearsRetired", 5), &CHallOfFame::m_iYearsRetired, 5),
        HallCase("MinimumCriteria", SetValue<QSpinBox>("HofMinCriteria", 4), &CHallOfFame::m_iMinimumCriteria,
                 4),
        HallCase("GoalieGames", SetValue<QSpinBox>("HofMinGamesGoalies", 800), &CHallOfFame::m_iGoalieGames,
                 800),
        HallCase("GoalieWins", SetValue<QSpinBox>("HofMinWinsGoalies", 350), &CHallOfFame::m_iGoalieWins,
                 350),
        HallCase("GoalieShutoutsBelowTheOldMinimum", SetValue<QSpinBox>("HofMinShutoutsGoalies", 61),
                 &CHallOfFame::m_iGoalieShutouts, 61),
        HallCase("GoalieSavePercentage", SetValue<QDoubleSpinBox>("HofMinSvPctGoalies", 0.915),
                 &CHallOfFame::m_dGoalieSavePercentage, 0.915),
        HallCase("DefenceGames", SetValue<QSpinBox>("HofMinGamesDef", 1000), &CHallOfFame::m_iDefenceGames,
                 1000),
        HallCase("DefencePoints", SetValue<QSpinBox>("HofMinPointsDef", 300), &CHallOfFame::m_iDefencePoints,
                 300),
        HallCase("DefenceGoals", SetValue<QSpinBox>("HofMinGoalsDef", 150), &CHallOfFame::m_iDefenceGoals,
                 150),
        HallCase("DefencePlusMinus", SetValue<QSpinBox>("HofMinPlusMinusDef", 200),
                 &CHallOfFame::m_iDefencePlusMinus, 200),
        HallCase("ForwardPoints", SetValue<QSpinBox>("HofMinPointsOff", 1000), &CHallOfFame::m_iForwardPoints,
                 1000),
        HallCase("ForwardGoals", SetValue<QSpinBox>("HofMinGoalsOff", 400), &CHallOfFame::m_iForwardGoals,
                 400),
        HallCase("ForwardAssists", SetValue<QSpinBox>("HofMinAssistsOff", 700),
                 &CHallOfFame::m_iForwardAssists, 700),
        HallCase("ForwardPlusMinus", SetValue<QSpinBox>("HofMinPlusMinusOff", 120),
                 &CHallOfFame::m_iForwardPlusMinus, 120),
        WorldCase("Injuries", Toggle("_EnableInjury"), &CWorld::m_bInjuriesEnabled, 0),
        WorldCase("InjuryFrequency", SetValue<QDoubleSpinBox>("injury_box", 2.5), &CWorld::m_dInjuryFrequency,
                  2.5),
        WorldCase("TrainingInjuryFrequency", SetValue<QDoubleSpinBox>("injury_box_training", 0.5),
                  &CWorld::m_dTrainingInjuryFrequency, 0.5),
        WorldCase("Development", Toggle("_EnableDevelopment"), &CWorld::m_bDevelopmentEnabled, 0),
        WorldCase("AgingSpeed", Choose("AgingSpeed", 0), &CWorld::m_iAgingSpeed, 30),
        WorldCase("AutosaveDisabled", Choose("AutosaveFreq", 4), &CWorld::m_iAutosave, 4),
        WorldCase("BlindMode", Toggle("_BlindMode"), &CWorld::m_bBlindMode, 1)),
    [](const ::testing::TestParamInfo<OptionCase>& info) { return std::string(info.param.name); });

TEST_F(SettingsScreen, BuildingThePageWritesNoOption)
{
    // Values that would betray a page writing its widgets back: a box with a minimum above 60
    // would raise the first, one with two decimals would round 1.257.
    m_Hall.m_iGoalieShutouts = 60;
    m_Date.World().m_dInjuryFrequency = 1.257;
    const Options before = Options::Take();
    ::SettingsScreen screen(nullptr);
    screen.updateScreen();
    const Options after = Options::Take();
    EXPECT_TRUE(SameWorld(before.world, after.world));
    EXPECT_TRUE(SameHall(before.hall, after.hall));
    EXPECT_EQ(screen.findChild<QSpinBox*>(QStringLiteral("HofMinShutoutsGoalies"))->value(), 60);
    EXPECT_DOUBLE_EQ(screen.findChild<QDoubleSpinBox*>(QStringLiteral("HofMinSvPctGoalies"))->value(), 0.91);
    // Both peak ages are shown but locked, and neither has a case in the table above.
    EXPECT_FALSE(screen.findChild<QSpinBox*>(QStringLiteral("PlayerPeakAge"))->isEnabled());
    EXPECT_FALSE(screen.findChild<QSpinBox*>(QStringLiteral("PhysicalPeakAge"))->isEnabled());
}

TEST_F(SettingsScreen, AStoredAgingSpeedKeepsItsValueUntilAnotherSpeedIsChosen)
{
    // 42 lies between the speeds the list itself stores, 40 for entry 2 and 45 for entry 3, and is
    // shown as the latter.
    m_Date.World().m_iAgingSpeed = 42;
    ::SettingsScreen screen(nullptr);
    auto* speed = screen.findChild<QComboBox*>(QStringLiteral("AgingSpeed"));
    EXPECT_EQ(speed->currentText(), QStringLiteral("Fast"));
    // Entry 3 is already current, so Qt signals no change and 42 survives.
    speed->setCurrentIndex(3);
    EXPECT_EQ(m_Date.World().m_iAgingSpeed, 42);
    speed->setCurrentIndex(2);
    EXPECT_EQ(m_Date.World().m_iAgingSpeed, 40);
    // Coming back from entry 2 is a real change, and the entry's own 45 replaces the earlier 42.
    speed->setCurrentIndex(3);
    EXPECT_EQ(m_Date.World().m_iAgingSpeed, 45);
}

TEST_F(SettingsScreen, TheSlotsReadTheirWidgets)
{
    ::SettingsScreen screen(nullptr);
    // With signals blocked the new value does not reach the page, so the hall still holds 750
    // until the slot is called by hand and reads the widget.
    screen.findChild<QSpinBox*>(QStringLiteral("HofMinAssistsOff"))->blockSignals(true);
    screen.findChild<QSpinBox*>(QStringLiteral("HofMinAssistsOff"))->setValue(42);
    EXPECT_EQ(m_Hall.m_iForwardAssists, 750);
    screen.changeHofMinAssistsOff();
    EXPECT_EQ(m_Hall.m_iForwardAssists, 42);
    EXPECT_EQ(m_Hall.m_iForwardPlusMinus, 150);
}

TEST_F(SettingsScreen, TheGameSetupHeadingAndItsOnlySubTabLeadNowhere)
{
    {
        ::SettingsScreen screen(nullptr);
        auto* heading = screen.findChild<QPushButton*>(QStringLiteral("tab_first_selected"));
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->text(), QStringLiteral("GAME SETUP"));
        EXPECT_FALSE(heading->isEnabled());
        EXPECT_EQ(screen.findChildren<QPushButton*>(QStringLiteral("sub_first")).size(), 1);
        EXPECT_EQ(screen.findChild<QComboBox*>(QStringLiteral("LeagueCombo")), nullptr);
    }
    // Checked once the block has destroyed the page: opening and closing it leaves a single entry.
    // The assertion guards the access to entry 0.
    ASSERT_EQ(Nav().m_iCount, 1);
    EXPECT_EQ(Nav().m_vEntries[0].m_iScreenType, 59);
}

TEST(SettingsScreenAgingSpeed, MapsBetweenTheStoredSpeedAndTheChoice)
{
    // Speeds between two steps count towards the higher one: 31 gives entry 1, whose own speed is
    // 35, and 41 gives entry 3.
    EXPECT_EQ(GameOptions::AgingSpeedIndex(30), 0);
    EXPECT_EQ(GameOptions::AgingSpeedIndex(31), 1);
    EXPECT_EQ(GameOptions::AgingSpeedIndex(40), 2);
    EXPECT_EQ(GameOptions::AgingSpeedIndex(41), 3);
    EXPECT_EQ(GameOptions::AgingSpeedIndex(46), 4);
    EXPECT_EQ(GameOptions::AgingSpeedForIndex(1), 35);
    // Steps of five from 30 would give 65 for entry 7; the result stops at 50.
    EXPECT_EQ(GameOptions::AgingSpeedForIndex(7), 50);
}
} // namespace settings_screen_test

/*
 * Checks that game options travel correctly between a plain number and the world or hall of fame
 * record that holds them. Every option goes through the same pair of calls, Set to store a double
 * and Value to read it back, with an option code choosing the field. The tests look at the record
 * itself as well as the value read back, cover the aging speed, whose stored number differs from
 * its choice, and pass null records to show that these are tolerated.
 */
#include "core/sim/GameOptions.h"
#include "core/league/CHallOfFame.h"
#include "core/world/CWorld.h"

#include <gtest/gtest.h>

#include <functional>

namespace game_options_test
{
using GameOptions::Option;

// Each option saved from its box's value lands in its own field and reads
// back as the box shows it.
TEST(GameOptions, EachOptionIsSavedIntoItsFieldAndReadBack)
{
    struct Case
    {
        const char* name;
        Option option;
        double value;
        // Reads the record's member directly, without GameOptions. Were Set and Value to agree on
        // the wrong field, the round trip would still succeed, and only this check would fail.
        std::function<double(const CWorld&, const CHallOfFame&)> field;
    };
    // Values are doubles whatever the field's type: switches are given as 0 or 1, and fractions
    // such as 0.915 must survive unrounded.
    const Case cases[] = {
        {"induction", Option::HofInductionType, 2, [](auto&, auto& h) { return h.m_iInductionType; }},
        {"years retired", Option::HofYearsRetired, 5, [](auto&, auto& h) { return h.m_iYearsRetired; }},
        {"criteria", Option::HofMinCriteria, 4, [](auto&, auto& h) { return h.m_iMinimumCriteria; }},
        {"goalie games", Option::HofGoalieGames, 650, [](auto&, auto& h) { return h.m_iGoalieGames; }},
        {"save pct", Option::HofGoalieSavePercentage, 0.915,
         [](auto&, auto& h) { return h.m_dGoalieSavePercentage; }},
        {"forward +/-", Option::HofForwardPlusMinus, 120,
         [](auto&, auto& h) { return h.m_iForwardPlusMinus; }},
        {"injuries", Option::InjuriesEnabled, 0, [](auto& w, auto&) { return w.m_bInjuriesEnabled; }},
        {"injury frequency", Option::InjuryFrequency, 0.75,
         [](auto& w, auto&) { return w.m_dInjuryFrequency; }},
        {"training injuries", Option::TrainingInjuryFrequency, 2.5,
         [](auto& w, auto&) { return w.m_dTrainingInjuryFrequency; }},
        {"development", Option::DevelopmentEnabled, 0,
         [](auto& w, auto&) { return w.m_bDevelopmentEnabled; }},
        {"peak age", Option::PlayerPeakAge, 27, [](auto& w, auto&) { return w.m_iPlayerPeakAge; }},
        {"physical peak", Option::PhysicalPeakAge, 26, [](auto& w, auto&) { return w.m_iPhysicalPeakAge; }},
        {"autosave", Option::Autosave, 3, [](auto& w, auto&) { return w.m_iAutosave; }},
        {"blind mode", Option::BlindMode, 1, [](auto& w, auto&) { return w.m_bBlindMode; }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // New records for each case, so a value left by an earlier option cannot satisfy a later
        // one.
        CWorld world;
        CHallOfFame hall;
        GameOptions::Set(&world, &hall, c.option, c.value);
        EXPECT_DOUBLE_EQ(c.field(world, hall), c.value);
        EXPECT_DOUBLE_EQ(GameOptions::Value(&world, &hall, c.option), c.value);
    }
}

// The aging speed is chosen among five and stored as the speed itself.
TEST(GameOptions, TheAgingSpeedIsStoredAsTheSpeedOfTheChoice)
{
    // The choice and the stored speed are different numbers: index 3 is stored as 45 and must read
    // back as 3, not 45.
    const struct
    {
        int index;
        uint16_t speed;
    } rows[] = {{0, 30}, {1, 35}, {2, 40}, {3, 45}, {4, 50}};
    for (const auto& row : rows)
    {
        CWorld world;
        GameOptions::Set(&world, nullptr, Option::AgingSpeed, row.index);
        EXPECT_EQ(world.m_iAgingSpeed, row.speed) << row.index;
        EXPECT_DOUBLE_EQ(GameOptions::Value(&world, nullptr, Option::AgingSpeed), row.index);
    }
    // 31 lies between 30 (index 0) and 35 (index 1) and goes up to index 1, so a speed that
    // matches no choice still selects one.
    EXPECT_EQ(GameOptions::AgingSpeedIndex(31), 1) << "between two choices reads as the faster";
}

// Without its record an option reads 0 and saves nothing.
TEST(GameOptions, AnOptionWithoutItsRecordReadsZeroAndKeepsNothing)
{
    CWorld world;
    const CWorld before = world;
    // A world is given but this option lives in the hall of fame, so the missing hall alone
    // decides the result.
    EXPECT_DOUBLE_EQ(GameOptions::Value(&world, nullptr, Option::HofYearsRetired), 0.0);
    GameOptions::Set(&world, nullptr, Option::HofYearsRetired, 9);
    EXPECT_DOUBLE_EQ(GameOptions::Value(nullptr, nullptr, Option::PlayerPeakAge), 0.0);
    // Both records are null here, so the call has to return without touching either.
    GameOptions::Set(nullptr, nullptr, Option::PlayerPeakAge, 30);
    EXPECT_EQ(world.m_iPlayerPeakAge, before.m_iPlayerPeakAge);
}
} // namespace game_options_test

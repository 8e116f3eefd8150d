// The custom league's rules page keeps a salary floor the clubs can reach:
// the reach follows the salaries the league pays, not a roster at the
// minimum salary.
#include "core/league/CLeague.h"
#include "core/sim/FictionalLeague.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <ostream>

namespace fictional_salary_floor
{
struct Case
{
    const char* name;
    int floor;
    // Star, good, average and poor salaries of the league.
    int salaries[4];
    // A word the refusal holds; null when the floor is kept.
    const char* says;
};

void PrintTo(const Case& c, std::ostream* os)
{
    *os << c.name;
}

class FictionalSalaryFloor : public ::testing::TestWithParam<Case>
{
protected:
    TestWorld m_World;
};

constexpr int kCap = 60000000;

TEST_P(FictionalSalaryFloor, IsKeptWithinTheClubsReach)
{
    const Case& c = GetParam();
    const CLeague* league = m_World.AddLeague();
    FictionalWorldSettings settings;
    settings.majorLeague = league->GetId();
    FictionalWorldSettings::LeagueRules& rules = settings.leagueRules[0];
    rules.salaryCap = kCap;
    rules.salaryFloor = c.floor;
    rules.playersDressed = 20;
    rules.activeRoster = 23;
    rules.minimumSalary = 525000;
    for (int i = 0; i < 4; ++i)
        settings.leagueSettings[0].salaries[i] = c.salaries[i];
    const QString refusal = FictionalRulesRefusal(settings, 0);
    if (!c.says)
        EXPECT_TRUE(refusal.isEmpty()) << refusal.toStdString();
    else
        EXPECT_TRUE(refusal.contains(QLatin1String(c.says))) << refusal.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Floors, FictionalSalaryFloor,
    ::testing::Values(
        Case{"NoFloor", 0, {7000000, 3000000, 1100000, 525000}, nullptr},
        Case{"HalfTheCap", 30000000, {7000000, 3000000, 1100000, 525000}, nullptr},
        Case{"NearWhatTheyPay", 39000000, {7000000, 3000000, 1100000, 525000}, nullptr},
        Case{"AboveWhatTheyPay", 45000000, {7000000, 3000000, 1100000, 525000}, "out of their reach"},
        Case{"TooCloseToTheCap", 50000000, {7000000, 3000000, 1100000, 525000}, "at least"},
        Case{"AboveTheCap", 61000000, {7000000, 3000000, 1100000, 525000}, "above the salary cap"},
        Case{"ALeagueOfMinimumSalaries", 30000000, {525000, 525000, 525000, 525000}, "out of their reach"}),
    [](const auto& info) { return std::string(info.param.name); });
} // namespace fictional_salary_floor

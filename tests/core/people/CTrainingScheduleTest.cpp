/*
 * Checks that a plan's intensity word follows from the sum of its slot values, with the two goalie
 * slots counted double. Neighbouring rows pin the edges between words: 9 is Very Easy and 10 Easy,
 * 29 Average and 30 Above Average, 59 Very Hard and 60 Extreme Hard.
 */
#include "core/people/CTrainingSchedule.h"

#include <gtest/gtest.h>

TEST(CTrainingSchedule, IntensityWords)
{
    using S = CTrainingSchedule;
    struct Case
    {
        const char* name;
        std::vector<std::pair<int, uint16_t>> values;
        const char* word;
    } cases[] = {
        {"nothing planned", {}, "None"},
        {"one slot at 1", {{S::ValueTactic, 1}}, "Very Easy"},
        {"9", {{S::ValuePhysical, 4}, {S::ValueShooting, 5}}, "Very Easy"},
        {"goalie physical counts twice: 5 is 10", {{S::ValueGoaliePhysical, 5}}, "Easy"},
        {"goalie technique counts twice too: 29",
         {{S::ValueGoalieTechnique, 10}, {S::ValueOffense, 9}},
         "Average"},
        {"30", {{S::ValueDefense, 30}}, "Above Average"},
        {"49", {{S::ValueTechnique, 49}}, "Hard"},
        {"59", {{S::ValuePhysical, 20}, {S::ValueOffense, 39}}, "Very Hard"},
        {"exactly 60", {{S::ValueGoaliePhysical, 30}}, "Extreme Hard"},
        {"far beyond", {{S::ValuePhysical, 200}, {S::ValueGoalieTechnique, 200}}, "Extreme Hard"},
    };
    for (const Case& c : cases)
    {
        // Made anew for each row, so no value carries over and slots a row leaves out keep what
        // the constructor gave them.
        CTrainingPlan plan;
        for (const auto& [slot, value] : c.values)
            plan.m_aValues[slot] = value;
        EXPECT_EQ(plan.GetIntensityText(), QLatin1String(c.word)) << c.name;
    }
}

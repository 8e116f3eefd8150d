#include "core/people/StaffStart.h"

#include "core/database/RecordLists.h"
#include "core/people/CPersonnel.h"

CPersonnel* AppendNewStaff(int role, int team)
{
    auto* staff = new CPersonnel();
    staff->SetId(g_Personnel.append(staff));
    staff->Generate(role, team);
    return staff;
}

const QList<StandardTrainingSchedule>& StandardTrainingSchedules()
{
    static const QList<StandardTrainingSchedule> schedules = {
        {"Offensive Skill / Offensive Mental", {2, 1, 0, 0, 0, 0}},
        {"Offensive Skill / Defensive Skill", {2, 0, 1, 0, 0, 0}},
        {"Offensive Skill / Defensive Mental", {2, 0, 0, 1, 0, 0}},
        {"Offensive Mental / OffensiveSkill", {1, 2, 0, 0, 0, 0}},
        {"Offensive Mental / Defensive Skill", {0, 2, 1, 0, 0, 0}},
        {"Offensive Mental / Defensive Mental", {0, 2, 0, 1, 0, 0}},
        {"Defensive Skill / Defensive Mental", {0, 0, 2, 1, 0, 0}},
        {"Defensive Skill / Offensive Skill", {1, 0, 2, 0, 0, 0}},
        {"Defensive Skill / Offensive Mental", {0, 1, 2, 0, 0, 0}},
        {"Defensive Mental / Defensive Skill", {0, 0, 1, 2, 0, 0}},
        {"Defensive Mental / Offensive Skill", {1, 0, 0, 2, 0, 0}},
        {"Defensive Mental / Offensive Mental", {0, 1, 0, 2, 0, 0}},
        {"Goalie Skill / Goalie Mental", {0, 0, 0, 0, 2, 1}},
        {"Goalie Mental / Goalie Skill", {0, 0, 0, 0, 1, 2}},
    };
    return schedules;
}

/*
 * Makes staff records and supplies the training schedules that go with them. A new record joins
 * g_Personnel before it is generated. The schedule table is built once, on first use, and handed
 * out by reference. Its English names are both the text to store and the key that
 * ShownTrainingScheduleName looks up, so only an exact match is translated.
 */
#include "core/people/StaffStart.h"

#include "core/database/RecordLists.h"
#include "core/people/CPersonnel.h"

#include <QCoreApplication>

CPersonnel* AppendNewStaff(int role, int team)
{
    auto* staff = new CPersonnel();
    // The index that append returns becomes the id before Generate runs, so generation works on a
    // record already listed and numbered.
    staff->SetId(g_Personnel.append(staff));
    staff->Generate(role, team);
    return staff;
}

const QList<StandardTrainingSchedule>& StandardTrainingSchedules()
{
    // The focus named first weighs 2 and the second 1. QT_TRANSLATE_NOOP only marks a name for
    // translation and leaves it in English; its context must match the one passed to translate
    // below.
    static const QList<StandardTrainingSchedule> schedules = {
        {QT_TRANSLATE_NOOP("TrainingSchedules", "Offensive Skill / Offensive Mental"), {2, 1, 0, 0, 0, 0}},
        {QT_TRANSLATE_NOOP("TrainingSchedules", "Offensive Skill / Defensive Skill"), {2, 0, 1, 0, 0, 0}},
        {QT_TRANSLATE_NOOP("TrainingSchedules", "Offensive Skill / Defensive Mental"), {2, 0, 0, 1, 0, 0}},
        {QT_TRANSLATE_NOOP("TrainingSchedules", "Offensive Mental / OffensiveSkill"), {1, 2, 0, 0, 0, 0}},
        {QT_TRANSLATE_NOOP("TrainingSchedules", "Offensive Mental / Defensive Skill"), {0, 2, 1, 0, 0, 0}},
        {QT_TRANSLATE_NOOP("TrainingSchedules", "Offensive Mental / Defensive Mental"), {0, 2, 0, 1, 0, 0}},
        {QT_TRANSLATE_NOOP("TrainingSchedules", "Defensive Skill / Defensive Mental"), {0, 0, 2, 1, 0, 0}},
        {QT_TRANSLATE_NOOP("TrainingSchedules", "Defensive Skill / Offensive Skill"), {1, 0, 2, 0, 0, 0}},
        {QT_TRANSLATE_NOOP("TrainingSchedules", "Defensive Skill / Offensive Mental"), {0, 1, 2, 0, 0, 0}},
        {QT_TRANSLATE_NOOP("TrainingSchedules", "Defensive Mental / Defensive Skill"), {0, 0, 1, 2, 0, 0}},
        {QT_TRANSLATE_NOOP("TrainingSchedules", "Defensive Mental / Offensive Skill"), {1, 0, 0, 2, 0, 0}},
        {QT_TRANSLATE_NOOP("TrainingSchedules", "Defensive Mental / Offensive Mental"), {0, 1, 0, 2, 0, 0}},
        {QT_TRANSLATE_NOOP("TrainingSchedules", "Goalie Skill / Goalie Mental"), {0, 0, 0, 0, 2, 1}},
        {QT_TRANSLATE_NOOP("TrainingSchedules", "Goalie Mental / Goalie Skill"), {0, 0, 0, 0, 1, 2}},
    };
    return schedules;
}

QString ShownTrainingScheduleName(const QString& stored)
{
    for (const StandardTrainingSchedule& schedule : StandardTrainingSchedules())
        if (stored == QLatin1String(schedule.name))
            return QCoreApplication::translate("TrainingSchedules", schedule.name);
    return stored;
}

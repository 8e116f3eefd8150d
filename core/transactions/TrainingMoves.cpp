/*
 * Validates and applies one edit to a training schedule that a club's head coach keeps. Execute
 * runs Check first and relies on it for the pointers and the area index it then uses without
 * testing; both reach the schedule through the same lookup. A rename or a new assistant ends in
 * one world-change report, while an area value returns before it.
 */
#include "core/transactions/TrainingMoves.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/people/CPersonnel.h"
#include "core/people/CTrainingSchedule.h"
#include "core/team/CTeam.h"
#include "core/transactions/LineupMoves.h"
#include "core/world/WorldChange.h"

#include <QString>

namespace TrainingMovesLocal
{
CTrainingSchedule* ScheduleOf(const TrainingMoves::Move& m)
{
    const CPersonnel* coach = m.club ? DATABASE::GetPersonnel(m.club->GetCoachIndex()) : nullptr;
    return coach ? coach->GetTrainingSchedule(m.schedule) : nullptr;
}

bool IsAssistantOf(const CPersonnel* staff, const CTeam& club)
{
    return staff && staff->GetTeamId() == club.m_iId && staff->GetRole() == CPersonnel::RoleAssistantCoach;
}
} // namespace TrainingMovesLocal

using namespace TrainingMovesLocal;

namespace TrainingMoves
{
bool Check(const Move& m)
{
    // ScheduleOf gives null without a club, so past this line m.club can be dereferenced.
    if (!LineupMoves::MayEdit(m.club, m.manager) || !ScheduleOf(m))
        return false;
    switch (m.kind)
    {
    case Kind::SetArea:
        return m.area >= 0 && m.area < CTrainingSchedule::kValueCount && m.value >= 0 && m.value <= kAreaMaximum;
    case Kind::Rename:
        return m.name != nullptr;
    case Kind::AssignAssistant:
        return m.club->m_bHumanManaged && IsAssistantOf(m.assistant, *m.club);
    }
    return false;
}

bool Execute(const Move& m)
{
    if (!Check(m))
        return false;
    CTrainingSchedule& schedule = *ScheduleOf(m);
    switch (m.kind)
    {
    case Kind::SetArea:
        schedule.m_aValues[m.area] = static_cast<uint16_t>(m.value);
        return true;
    case Kind::Rename:
        if (schedule.m_sName == *m.name)
            return false;
        schedule.m_sName = *m.name;
        break;
    case Kind::AssignAssistant:
    {
        // An assistant runs one schedule of the coach at a time.
        const CPersonnel* coach = DATABASE::GetPersonnel(m.club->GetCoachIndex());
        // The old holder is cleared before the new one is set. Giving schedule 2 to an assistant
        // who runs schedule 0 turns 0 to -1, then writes his id into 2; in the other order the
        // loop would wipe the new entry as well.
        for (int i = 0; i < static_cast<int>(coach->m_vTrainingSchedules.size()); ++i)
            if (CTrainingSchedule* other = coach->GetTrainingSchedule(i);
                other && other->m_iClosing == m.assistant->GetId())
                other->m_iClosing = -1;
        schedule.m_iClosing = m.assistant->GetId();
        break;
    }
    }
    ReportWorldChange(WorldChange::Training);
    return true;
}
} // namespace TrainingMoves

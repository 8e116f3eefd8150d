// The league's average attendance: the mean crowd of the games of its
// regular season played so far.
#include "core/league/CLeague.h"

void CLeague::UpdateAverageAttendance()
{
    qint64 total = 0;
    qint64 played = 0;
    for (const CGame& game : std::as_const(m_vSchedule))
    {
        if (!game.IsPlayed())
            continue;
        total += game.m_iAttendance;
        ++played;
    }
    if (played > 0)
        m_iAverageAttendance = static_cast<int32_t>(total / played);
}

// A computer-run club, or a human manager's club whose assistant makes the
// roster moves, that stays below the salary floor: it brings one player more
// onto a roster with room, at a cost that lifts the payroll to the floor, so
// that the season can go on.
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"

bool CTeam::KiLiftPayrollToFloor()
{
    const CRules* rules = DATABASE::GetLeagueRules(GetLeague());
    if (!rules || rules->GetSalaryFloor() <= 0)
        return true;
    // The money owed to released players this season counts towards the floor.
    const auto gap = [&]
    {
        return static_cast<int>(qint64(rules->GetSalaryFloor()) -
                                (qint64(GetPayroll(true, true)) + m_viCompensation.value(0, 0)));
    };
    if (gap() <= 0)
        return true;
    const int maximum = rules->GetActiveRosterSize();
    if (maximum > 0 && maximum < 99 && CountRosterPlayers() >= maximum)
        return false; // a full roster is the manager's to reshape
    // One player more, at a cost above the gap: a call-up from the
    // organisation, else a free agent signed for at least the gap.
    int goalies = 0, defence = 0, forwards = 1, prospects = -99;
    KiCallUpPlayers(goalies, defence, forwards, prospects, GetCapRoom(), gap(), 0, false, true, false, false);
    UpdateRosterCounts(false);
    return gap() <= 0;
}

// A computer-run club, or a human manager's club whose assistant makes the
// roster moves, that stays below the salary floor: it brings one player more
// onto a roster with room, at a cost that lifts the payroll to the floor, so
// that the season can go on. A full roster trades its cheapest forward for
// that player: the newcomer comes first and the cheapest goes only when he
// came, so a club that finds nobody keeps the roster it had.
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

namespace
{
// The forward of the active roster whose place costs the least, a newcomer
// aside; null when the club dresses none it may move.
CPlayer* CheapestForward(const CTeam& club, const CPlayer* spared)
{
    CPlayer* cheapest = nullptr;
    for (CPlayer* player : club.m_lForwardRoster)
    {
        if (!player || player == spared || player->GetFranchiseTeamId() != club.m_iId ||
            player->HasTryoutContract())
            continue;
        if (!cheapest || player->GetSendDownCapChange(true) < cheapest->GetSendDownCapChange(true))
            cheapest = player;
    }
    return cheapest;
}
} // namespace

bool CTeam::KiLiftPayrollToFloor(const CPersonnel* manager)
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
    const bool full = maximum > 0 && maximum < 99 && CountRosterPlayers() >= maximum;
    UpdateRosterCounts(false);
    const QList<CPlayer*> before = m_lForwardRoster;
    CPlayer* leaving = full ? CheapestForward(*this, nullptr) : nullptr;
    if (full && !leaving)
        return false;
    // One player more, at a cost above the gap and above what the place of
    // the forward he replaces costs: a call-up from the organisation, else a
    // free agent signed for at least that.
    const int replaced = leaving ? std::max(0, leaving->GetSendDownCapChange(true)) : 0;
    int goalies = 0, defence = 0, forwards = 1, prospects = -99;
    const int room = GetCapRoom() + replaced;
    // In a full roster's place only one who lifts the payroll will do: the
    // cheapest of those, and none called up beyond the cap.
    KiCallUpPlayers(goalies, defence, forwards, prospects, room, gap() + replaced, 0, false, true, false, full,
                    manager);
    UpdateRosterCounts(false);
    if (leaving && CountRosterPlayers() > maximum)
    {
        CPlayer* newcomer = nullptr;
        for (CPlayer* player : m_lForwardRoster)
            if (!before.contains(player))
                newcomer = player;
        // A tryout counts for nothing on the payroll: he goes again, and the
        // forward he would have replaced stays.
        if (newcomer && newcomer->HasTryoutContract())
            RemoveTryoutPlayer(newcomer, true);
        else
        {
            int overage = 0;
            KiSendDownPlayer(leaving, overage);
        }
        UpdateRosterCounts(false);
    }
    return gap() <= 0;
}

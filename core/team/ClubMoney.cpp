#include "core/team/ClubMoney.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"

#include <algorithm>
#include <limits>

namespace
{
int Clamped(qint64 value)
{
    return static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
} // namespace

ClubMoney GetClubMoney(const CTeam& club)
{
    ClubMoney m;
    const CRules* rules = DATABASE::GetLeagueRules(club.GetLeague());
    m.leagueCap = rules ? std::max(0, rules->GetSalaryCap()) : 0;
    m.floor = rules ? std::max(0, rules->GetSalaryFloor()) : 0;
    m.capped = m.leagueCap > 0;
    m.compensation = club.GetPlayerCompensation();
    m.payroll = club.GetPayroll(true, false);
    m.rosterSalaries = club.GetPayroll(false, false);
    m.budget = club.m_iBudget;
    m.offeredSalaries = club.m_iOfferedSalaryTotal;
    m.offeredCapHits = club.GetOfferedCapHits();
    m.moneyForFreeAgents = club.GetAvailableMoney(true);
    // The roster lists each player's cap hit (his salary where no cap is
    // kept), so its footer adds up the same figures with or without a cap;
    // the season's salary bill, paid by the day, is the finances' payroll.
    m.capHit = club.GetPayroll(true, true);
    m.footerSalary = Clamped(qint64(m.capHit) + m.compensation);
    if (m.capped)
    {
        m.cap = club.GetSalaryCeiling(true);
        m.capSpare = Clamped(qint64(m.cap) - (qint64(m.capHit) + m.compensation));
    }
    return m;
}

int ClubCapHitChange(CPlayer& player, const CTeam& club, int playsFor)
{
    const int before = club.GetPayroll(true, true);
    const int team = player.GetTeamId();
    const int status = player.m_iRosterStatus;
    player.SetTeamId(playsFor);
    player.m_iRosterStatus = 0;
    const int after = club.GetPayroll(true, true);
    player.SetTeamId(team);
    player.m_iRosterStatus = status;
    return after - before;
}

#include "core/team/ClubMoney.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/people/CPlayer.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"
#include "core/team/OrganisationCapHits.h"

#include <algorithm>
#include <limits>

namespace
{
int Clamped(qint64 value)
{
    return static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The footer's cap hit in parts, from the walk the payroll adds up. Each part
// is truncated to whole dollars as the footer is; the players elsewhere take
// what the truncations leave, so the parts add up to the footer exactly.
void AddCapHitParts(const CTeam& club, ClubMoney& m)
{
    using OrganisationCapHits::Place;
    double parts[4] = {0, 0, 0, 0};
    OrganisationCapHits::Walk(club, [&parts](const CPlayer*, double amount, Place place)
                              { parts[static_cast<int>(place)] += amount; });
    m.listedCapHits = Clamped(qint64(parts[int(Place::Listed)]));
    m.waiverCapHits = Clamped(qint64(parts[int(Place::Waivers)]));
    // The injured count while the rest stays below the floor, as the payroll does.
    const double counted = parts[int(Place::Listed)] + parts[int(Place::Waivers)] + parts[int(Place::Elsewhere)];
    if (m.floor > m.compensation + counted)
        m.injuredCapHits = Clamped(qint64(parts[int(Place::Injured)]));
    m.elsewhereCapHits =
        Clamped(qint64(m.capHit) - m.listedCapHits - m.waiverCapHits - m.injuredCapHits);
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
    m.salaryPaid = club.m_iSalarySpending;
    m.salaryToPay = Clamped(qint64(m.payroll) - m.salaryPaid);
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
        const CLeague* league = club.GetLeague();
        if (m.cap != m.leagueCap)
            m.capToday = league && league->GetSeasonPhase() == CLeague::PhaseRegularSeason
                             ? ClubMoney::CapToday::SavedRoom
                             : ClubMoney::CapToday::OffSeasonTolerance;
    }
    AddCapHitParts(club, m);
    return m;
}

int ClubCapHitChange(CPlayer& player, const CTeam& club, int playsFor)
{
    const int before = club.GetPayroll(true, true);
    const int team = player.GetTeamId();
    const int status = player.m_iRosterStatus;
    player.SetTeamId(playsFor);
    player.m_iRosterStatus = RosterActive;
    const int after = club.GetPayroll(true, true);
    player.SetTeamId(team);
    player.m_iRosterStatus = status;
    return after - before;
}

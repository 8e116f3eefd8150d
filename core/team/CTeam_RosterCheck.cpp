// The fit of a club's organisation to its league's rules (its steps are
// OrganisationFit's), the entry of the computer's roster check (its steps are
// RosterCheck's) and the cut of the payroll to the cap. The check runs for
// every club whose check is due, every day, and recurses into the affiliates:
// every count and money value it reads comes from the club's indexes of who
// plays for it and who belongs to it.
#include "core/team/CTeam.h"

#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/sortkeys/PlayerSortKeys.h"
#include "core/sortkeys/SortLists.h"
#include "core/team/OrganisationFit.h"
#include "core/team/RosterCheck.h"

#include <algorithm>
#include <cmath>

void CTeam::KiFitOrganisationRoster(bool rosterOnly)
{
    OrganisationFit(*this, rosterOnly).Run();
}

void CTeam::KiFitPayrollToCap()
{
    CLeague* league = GetLeague();
    const CRules* rules = DATABASE::GetLeagueRules(league);
    if (!league || !rules)
        return;
    QList<CPlayer*> players;
    qint64 total = 0;
    for (const int id : m_vOrganisationIds)
    {
        CPlayer* p = DATABASE::GetPlayer(id);
        if (!p || p->m_bRetired || p->GetFranchiseTeamId() != m_iId || p->IsOnLoan())
            continue;
        players.append(p);
        if (const CContract* c = p->GetContract())
            total += static_cast<qint64>(std::trunc(c->GetCapHit(p)));
    }
    SortPlayers(players, ComparePlayerOverallDesc);
    const int cap = rules->GetSalaryCap();
    qint64 excess = total + 2LL * league->m_aiContractBasis[2] - cap;
    if (cap > 0 && excess > 0)
    {
        excess = static_cast<qint64>(std::trunc(excess * 1.05));
        qint64 before = excess + 1;
        while (excess > 0 && excess < before)
        {
            before = excess;
            for (CPlayer* p : std::as_const(players))
            {
                CContract* c = p->GetContract();
                if (!c)
                    continue;
                const double h = c->GetCapHit(p);
                const int cut = static_cast<int>(std::trunc(h * 0.9));
                if (cut > rules->m_iMinimumSalary)
                {
                    excess -= static_cast<qint64>(std::trunc(h - h * 0.9));
                    OrganisationFit::SetRemainingSalary(*c, cut);
                    c->m_iFixedCapHit = cut;
                }
                if (excess < 1)
                    break;
            }
        }
    }
    if (cap <= 0)
        return;
    bool ended = false;
    for (CPlayer* p : std::as_const(players))
        if (CContract* next = p->GetContract(true))
        {
            next->m_iStatus = CContract::StatusEnded;
            ended = true;
        }
    if (ended)
        BuildExpiringContractsList();
}

void CTeam::KiCheckRoster(const CPersonnel* manager)
{
    RosterCheck(*this, manager).Run();
}

// The player's contracts as the texts and pages read them: this season's salary
// and the cap hit.

#include "core/people/CPlayer.h"

int CPlayer::GetSalary() const
{
    const CContract* contract = GetContract();
    if (!contract)
        return 0;
    // A two-way contract pays the minor-league amount away from the contract's club.
    const bool minors = contract->IsTwoWay() && m_iTeamId != contract->m_iContractTeamId;
    return std::max(0, contract->GetYearSalary(contract->m_iCurrentYear, minors ? 1 : 0));
}

int CPlayer::GetCapHit(int mode) const
{
    const CContract* contract = GetContract();
    if (!contract)
        return 0;
    const bool useSalaries = mode == 2 ? m_iFranchiseTeamId == m_iTeamId : mode != 0;
    return static_cast<int>(contract->GetCapHit(this, useSalaries));
}

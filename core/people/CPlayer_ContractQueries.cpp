/*
 * Looks up the contract that applies to a player and reads this season's pay and cap hit from it.
 * Lookups scan m_vContracts from the front, so list order decides between several matches. The
 * salary and cap queries build on GetContract with its default arguments and give 0 when it finds
 * nothing.
 */
#include "core/people/CPlayer.h"

namespace
{
template <class Player> auto FindContract(Player& player, auto&& wanted) -> decltype(&player.m_vContracts[0])
{
    for (auto& contract : player.m_vContracts)
        if (wanted(contract))
            return &contract;
    return nullptr;
}
} // namespace

const CContract* CPlayer::GetTryoutContract() const
{
    return FindContract(*this, [](const CContract& c) { return c.m_iKind == CContract::KindTryout; });
}

CContract* CPlayer::GetTryoutContract()
{
    return const_cast<CContract*>(std::as_const(*this).GetTryoutContract());
}

const CContract* CPlayer::GetContract(bool next, bool tryoutFirst) const
{
    // A request for the next contract ignores tryoutFirst and never falls back to the current one.
    if (next)
        return FindContract(*this, [](const CContract& c) { return c.m_iStatus == CContract::StatusNext; });
    if (tryoutFirst)
        if (const CContract* tryout = GetTryoutContract())
            return tryout;
    return FindContract(*this, [](const CContract& c) { return c.m_iStatus == CContract::StatusCurrent; });
}

CContract* CPlayer::GetContract(bool next, bool tryoutFirst)
{
    return const_cast<CContract*>(std::as_const(*this).GetContract(next, tryoutFirst));
}

CContract* CPlayer::AppendContract()
{
    m_vContracts.append(CContract());
    CContract& added = m_vContracts.last();
    // The number equals the index in the list, so removing entries calls for renumbering. The
    // returned pointer holds only until the list next grows or shrinks.
    added.m_iNumber = m_vContracts.size() - 1;
    return &added;
}

// This season's salary and the cap hit, as the texts and pages read them.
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
    // Mode 0 never uses salaries, mode 2 only while the franchise and team ids agree, and other
    // modes always do.
    const bool useSalaries = mode == 2 ? m_iFranchiseTeamId == m_iTeamId : mode != 0;
    return static_cast<int>(contract->GetCapHit(this, useSalaries));
}

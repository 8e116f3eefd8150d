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
    added.m_iNumber = m_vContracts.size() - 1;
    return &added;
}

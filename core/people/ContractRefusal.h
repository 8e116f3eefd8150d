#pragma once

class CContract;

// Why a player will not talk terms with a club. The code stands in the offer's
// asked salary (CContract::m_iAskedSalary) in place of a demand, as saved games
// keep it, together with the refused status and no rounds left.
enum class ContractRefusal : int
{
    // His demand itself is a refusal.
    Demand = -1,
    // A junior contract in a league outside his junior path.
    OutsideJuniorPath = -97,
    // An unrestricted free agent of the club's organisation who will not renew
    // and tests the market.
    WillNotRenew = -98,
    // He will not play for the club at all.
    NotForThisClub = -99,
};

// The asked salary that carries the refusal.
constexpr int RefusalSalary(ContractRefusal refusal)
{
    return static_cast<int>(refusal);
}

// True when the asked salary is this refusal.
constexpr bool IsRefusal(int askedSalary, ContractRefusal refusal)
{
    return askedSalary == RefusalSalary(refusal);
}

// Player keys of the contract in force.
#include "core/sortkeys/PlayerSortKeys.h"

#include "core/people/CPlayer.h"
#include "core/sortkeys/SortKeyDefinitions.h"

namespace PlayerContractKeys
{
void Type(const CPlayer* p, const SortContext&, SortKey& k)
{
    // Only the text is written, without the flag that Term puts in front. For a player without a
    // contract the key stays as it was handed in.
    if (const CContract* contract = p->GetContract())
        k.m_sText = contract->GetTypeText();
}

// Having no contract is a value of its own, below every contract term, so a
// list mixing both kinds keeps one order whichever players are compared.
template <auto Member> void Term(const CPlayer* p, const SortContext&, SortKey& k)
{
    const CContract* contract = p->GetContract();
    // Slot 0 outranks slot 1. A contract whose member is 0 gives 1 and 0, while a player without a
    // contract gives 0 in slot 0, so the two never tie.
    k.Set(0, contract ? 1 : 0);
    // Guards the access through the null pointer. Slot 1 needs no value without a contract,
    // because slot 0 already decides against anyone who has one.
    if (contract)
        k.Set(1, contract->*Member);
}

void TerminationClause(const CPlayer* p, const SortContext&, SortKey& k)
{
    // The same flag as in Term, here followed by a text instead of a number.
    const CContract* contract = p->GetContract();
    k.Set(0, contract ? 1 : 0);
    if (contract)
        k.m_sText = contract->GetTerminationClauseText();
}

void Length(const CPlayer* p, const SortContext&, SortKey& k)
{
    const CContract* contract = p->GetContract();
    // No flag here: 0 stands both for no contract and for a contract with 0 years left, and the
    // two tie on this key.
    k.Set(contract ? contract->GetRemainingYears() : 0);
}

void Salary(const CPlayer* p, const SortContext&, SortKey& k)
{
    // Asked of the player, not of the contract, so GetSalary decides what a player without a
    // contract counts as.
    k.Set(p->GetSalary());
}

void RosterCapHit(const CPlayer* p, const SortContext&, SortKey& k)
{
    // Differs from CapHit only in the argument to GetCapHit; with equal arguments the two columns
    // would sort alike.
    k.Set(p->GetCapHit(1));
}

void CapHit(const CPlayer* p, const SortContext&, SortKey& k)
{
    k.Set(p->GetCapHit(2));
}

// The keys of the table below.
constexpr auto PromisedRole = Term<&CContract::m_iTeamRole>;
constexpr auto NoTradeClause = Term<&CContract::m_bNoTradeClause>;
constexpr auto NoMovementClause = Term<&CContract::m_bNoMovementClause>;
constexpr auto MinorOption = Term<&CContract::m_bMinorOption>;
} // namespace PlayerContractKeys

// Both rows of a pair share one key function, so a change to it affects both directions. The last
// argument stays Asc even where the key itself runs Desc.
PLAYER_KEY(ComparePlayerContractTypeAsc, PlayerContractKeys::Type, Asc, Asc)
PLAYER_KEY(ComparePlayerContractTypeDesc, PlayerContractKeys::Type, Desc, Asc)
PLAYER_KEY(ComparePlayerPromisedRoleAsc, PlayerContractKeys::PromisedRole, Asc, Asc)
PLAYER_KEY(ComparePlayerPromisedRoleDesc, PlayerContractKeys::PromisedRole, Desc, Asc)
PLAYER_KEY(ComparePlayerTerminationClauseAsc, PlayerContractKeys::TerminationClause, Asc, Asc)
PLAYER_KEY(ComparePlayerTerminationClauseDesc, PlayerContractKeys::TerminationClause, Desc, Asc)
PLAYER_KEY(ComparePlayerNoTradeClauseAsc, PlayerContractKeys::NoTradeClause, Asc, Asc)
PLAYER_KEY(ComparePlayerNoTradeClauseDesc, PlayerContractKeys::NoTradeClause, Desc, Asc)
PLAYER_KEY(ComparePlayerNoMovementClauseAsc, PlayerContractKeys::NoMovementClause, Asc, Asc)
PLAYER_KEY(ComparePlayerNoMovementClauseDesc, PlayerContractKeys::NoMovementClause, Desc, Asc)
PLAYER_KEY(ComparePlayerMinorOptionAsc, PlayerContractKeys::MinorOption, Asc, Asc)
PLAYER_KEY(ComparePlayerMinorOptionDesc, PlayerContractKeys::MinorOption, Desc, Asc)
PLAYER_KEY(ComparePlayerContractLengthAsc, PlayerContractKeys::Length, Asc, Asc)
PLAYER_KEY(ComparePlayerContractLengthDesc, PlayerContractKeys::Length, Desc, Asc)
PLAYER_KEY(ComparePlayerSalaryAsc, PlayerContractKeys::Salary, Asc, Asc)
PLAYER_KEY(ComparePlayerSalaryDesc, PlayerContractKeys::Salary, Desc, Asc)
PLAYER_KEY(ComparePlayerRosterCapHitAsc, PlayerContractKeys::RosterCapHit, Asc, Asc)
PLAYER_KEY(ComparePlayerRosterCapHitDesc, PlayerContractKeys::RosterCapHit, Desc, Asc)
PLAYER_KEY(ComparePlayerCapHitAsc, PlayerContractKeys::CapHit, Asc, Asc)
PLAYER_KEY(ComparePlayerCapHitDesc, PlayerContractKeys::CapHit, Desc, Asc)

/*
 * Sorts the unemployed into four pools by trade and marks the least known men above kPoolSize in
 * each as retired; their records stay in g_Personnel.
 */
#include "core/sim/StaffPoolBalance.h"

#include "core/database/RecordLists.h"
#include "core/people/CPersonnel.h"
#include "core/sortkeys/SortLists.h"
#include "core/sortkeys/StaffSortKeys.h"

#include <QList>
#include <array>

namespace StaffPoolBalanceLocal
{
// The trade a staff member's pool counts him in; -1 for owners and the like.
int TradeOf(const CPersonnel& person)
{
    // The result is the index into the four pools of RetireSurplusUnemployed, so a fifth trade
    // needs a larger array there.
    switch (person.GetRole())
    {
    case CPersonnel::RoleManagerCoach:
    case CPersonnel::RoleGeneralManager:
        return 0;
    case CPersonnel::RoleHeadCoach:
        return 1;
    case CPersonnel::RoleAssistantCoach:
        return 2;
    case CPersonnel::RoleScout:
        return 3;
    default:
        return -1;
    }
}
} // namespace StaffPoolBalanceLocal

int StaffPoolBalance::RetireSurplusUnemployed()
{
    using namespace StaffPoolBalanceLocal;
    std::array<QList<CPersonnel*>, 4> pools;
    for (CPersonnel* person : g_Personnel)
    {
        if (!person || person->m_bInactive || person->m_bStaffRetired || person->m_bHumanManager ||
            person->GetTeamId() != -1)
            continue;
        if (const int trade = TradeOf(*person); trade >= 0)
            pools[trade].append(person);
    }
    int left = 0;
    for (QList<CPersonnel*>& pool : pools)
    {
        if (pool.size() <= kPoolSize)
            continue;
        // Ascending order puts the lowest reputation first: of 103 men, those at 0, 1 and 2 leave
        // and 100 stay.
        SortStaff(pool, CompareStaffReputationAsc);
        for (qsizetype i = 0; i < pool.size() - kPoolSize; ++i)
        {
            pool.at(i)->m_bStaffRetired = true;
            ++left;
        }
    }
    return left;
}

// The pool of staff without a club, from which the clubs hire their general
// managers, coaches and scouts: topped up once a year so that there is
// always someone to hire.
#include "core/database/CNation.h"
#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/people/CPersonnel.h"
#include "core/world/CWorld.h"

#include <array>

namespace CHelperStaffPoolLocal
{
constexpr int kPoolSize = 100;

// The pool's groups in the order they are refilled, and the role a new member
// of each gets; general managers who also coach count with the managers.
struct StaffGroup
{
    int role;
    int alsoCounted;
};
constexpr std::array<StaffGroup, 4> kGroups = {
    {{CPersonnel::RoleGeneralManager, CPersonnel::RoleManagerCoach},
     {CPersonnel::RoleHeadCoach, -1},
     {CPersonnel::RoleAssistantCoach, -1},
     {CPersonnel::RoleScout, -1}}};
} // namespace CHelperStaffPoolLocal

void CHelper::KiRefillStaffPool() const
{
    using namespace CHelperStaffPoolLocal;
    std::array<int, kGroups.size()> unemployed = {};
    for (const CPersonnel* person : g_Personnel)
    {
        if (!person || person->m_bInactive || person->m_bStaffRetired || person->GetTeamId() != -1)
            continue;
        for (size_t g = 0; g < kGroups.size(); ++g)
            if (person->GetRole() == kGroups[g].role || person->GetRole() == kGroups[g].alsoCounted)
                ++unemployed[g];
    }

    // A historical world's newcomers come from North America.
    const bool historical = IsHistoricalGame();
    for (size_t g = 0; g < kGroups.size(); ++g)
    {
        for (int n = unemployed[g]; n < kPoolSize; ++n)
        {
            auto* person = new CPersonnel();
            person->m_iId = g_Personnel.append(person);
            person->Generate(kGroups[g].role, -1);
            if (!historical)
                continue;
            const QString name =
                g_Random.NextReal() < 0.6 ? QStringLiteral("Canada") : QStringLiteral("The United States");
            const int nationIndex = FindNationByName(name);
            const CNation* nation = DATABASE::GetNation(nationIndex);
            if (!nation)
                continue;
            person->SetNationality(static_cast<uint16_t>(nationIndex));
            person->SetBirthCityId(nation->PickRandomCity());
        }
    }
}

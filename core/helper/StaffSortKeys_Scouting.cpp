// Staff keys of a scout's judgement, in the rating words the lists show.
#include "core/sortkeys/StaffSortKeys.h"

#include "core/helper/CHelper.h"
#include "core/people/CPersonnel.h"
#include "core/sortkeys/SortKeyDefinitions.h"

namespace StaffKeys
{
// Two ratings under one word are equal here, as the list shows them.
int RatingBand(uint16_t rating)
{
    return CHelper::GetRatingWordIndex(rating);
}

void ScoutingAbility(const CPersonnel* s, const SortContext&, SortKey& k)
{
    k.Set(0, RatingBand(s->m_iScoutAbilities));
    k.Set(1, RatingBand(s->m_iScoutPotential));
}

void ScoutingPotential(const CPersonnel* s, const SortContext&, SortKey& k)
{
    k.Set(0, RatingBand(s->m_iScoutPotential));
    k.Set(1, RatingBand(s->m_iScoutAbilities));
}
} // namespace StaffKeys

STAFF_KEY(CompareStaffScoutingAbilityAsc, StaffKeys::ScoutingAbility, Asc, Asc)
STAFF_KEY(CompareStaffScoutingAbilityDesc, StaffKeys::ScoutingAbility, Desc, Asc)
STAFF_KEY(CompareStaffScoutingPotentialAsc, StaffKeys::ScoutingPotential, Asc, Asc)
STAFF_KEY(CompareStaffScoutingPotentialDesc, StaffKeys::ScoutingPotential, Desc, Asc)

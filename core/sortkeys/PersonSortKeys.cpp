#include "core/sortkeys/PersonSortKeys.h"

#include "core/people/CPerson.h"
#include "core/sortkeys/SortKeyDefinitions.h"

namespace PersonKeys
{
// The name itself is the key; the tie-break would only repeat it.
void LastName(const CPerson* p, const SortContext&, SortKey& k)
{
    k.m_sText = p->GetLastName();
}

void Age(const CPerson* p, const SortContext&, SortKey& k)
{
    k.Set(p->GetAge());
}
} // namespace PersonKeys

PERSON_KEY(ComparePersonLastNameAsc, PersonKeys::LastName, Asc, None)
PERSON_KEY(ComparePersonLastNameDesc, PersonKeys::LastName, Desc, None)
PERSON_KEY(ComparePersonAgeAsc, PersonKeys::Age, Asc, Asc)
PERSON_KEY(ComparePersonAgeDesc, PersonKeys::Age, Desc, Asc)

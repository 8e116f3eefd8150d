#pragma once

#include "core/sortkeys/SortLists.h"

class CPerson;

// Keys of the head that players and staff members share; they serve both lists.
// Last name in text order (Asc) or reverse text order (Desc), with no further step.
bool ComparePersonLastNameAsc(const CPerson* a, const CPerson* b);
bool ComparePersonLastNameDesc(const CPerson* a, const CPerson* b);
// Age in whole years today; equal ages by last name in text order.
bool ComparePersonAgeAsc(const CPerson* a, const CPerson* b);
bool ComparePersonAgeDesc(const CPerson* a, const CPerson* b);

#pragma once

#include <array>

class CTeam;

// The first two clubs that name `parent` as theirs (CTeam::GetAffiliate(1)
// and (2)), -1 for none: a roster check asks both for each man another
// organisation placed on a club.
std::array<int, 2> FirstTwoAffiliates(const CTeam& parent);

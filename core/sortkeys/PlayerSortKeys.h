#pragma once

class CPlayer;

// Higher true ability first, then last names in ascending order; a missing
// player counts as ability 0 with an empty name.
bool ComparePlayerAbility(const CPlayer* a, const CPlayer* b);
// The same with the true potential.
bool ComparePlayerPotential(const CPlayer* a, const CPlayer* b);
// Lower level of the current manager's team's report first (none counts as 0),
// then higher true ability.
bool ComparePlayerReportLevel(const CPlayer* a, const CPlayer* b);
// The two scratch sort values, greater first (the first, then the second); no
// name tie-break. A missing player counts as 0.
bool ComparePlayerSortValueDesc(const CPlayer* a, const CPlayer* b);
// The scratch ranking score, greater first (Desc) or smaller first (Asc), then
// last names ascending; a missing player counts as 0 (Desc) or 9999 (Asc).
bool ComparePlayerRankingScoreDesc(const CPlayer* a, const CPlayer* b);
bool ComparePlayerRankingScoreAsc(const CPlayer* a, const CPlayer* b);
// The second scratch ranking score, greater first, then last names ascending.
bool ComparePlayerAltRankingScore(const CPlayer* a, const CPlayer* b);
// Higher ability as seen without a club first, then last names in ascending
// order; also the free-agent order.
bool CompareSeenAbilityDescending(const CPlayer* a, const CPlayer* b);
// The draft-prospect order: the higher draft ranking score first, then last
// names in ascending order; a missing player counts as score 0 with an empty name.
bool CompareDraftProspects(const CPlayer* a, const CPlayer* b);

class CPerson;
// The younger first, then last names in ascending order; a missing person ranks last.
bool ComparePersonAgeAsc(const CPerson* a, const CPerson* b);

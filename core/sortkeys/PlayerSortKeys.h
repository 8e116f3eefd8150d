#pragma once

class CPlayer;
class CTeam;

// Higher true ability first, then last names in ascending order; a missing
// player counts as ability 0 with an empty name.
bool ComparePlayerAbility(const CPlayer* a, const CPlayer* b);
// The same with the true potential.
bool ComparePlayerPotential(const CPlayer* a, const CPlayer* b);
// Higher potential as the club sees it (its scout report, else its scouting)
// first, then last names; bind the club to sort with it.
bool ComparePlayerPotentialSeenByDesc(const CTeam* club, const CPlayer* a, const CPlayer* b);
// Lower level of the current manager's team's report first (none counts as 0),
// then higher true ability.
bool ComparePlayerReportLevel(const CPlayer* a, const CPlayer* b);
// Higher ranking score (the scratch value a caller fills just before sorting)
// first, then last names in ascending order; a missing player counts as 0.
bool ComparePlayerRankingScoreDesc(const CPlayer* a, const CPlayer* b);
// Higher ability as seen without a club first, then last names in ascending
// order; also the free-agent order.
bool CompareSeenAbilityDescending(const CPlayer* a, const CPlayer* b);
// The draft-prospect order: the higher draft ranking score first, then last
// names in ascending order; a missing player counts as score 0 with an empty name.
bool CompareDraftProspects(const CPlayer* a, const CPlayer* b);

class CPerson;
// The younger first, then last names in ascending order; a missing person ranks last.
bool ComparePersonAgeAsc(const CPerson* a, const CPerson* b);

#pragma once
// What a league pays a player of his rank: the players under contract with
// its clubs, ranked by what they are worth (their ability, the young counted
// for part of what they will become), are paid from the league's poor basis
// for the weakest through its average at the 45th percentile and its good
// basis at the 85th up to its star basis for the best. The shipped world's
// opening rosters are paid so.
class CLeague;
class CPlayer;

namespace LeagueSalaryRanks
{
// What a player is worth by this measure.
double ValueOf(const CPlayer& player);
// The salary of a rank from 0 (the weakest) to 1 (the best).
double SalaryForRank(const CLeague& league, double rank);
} // namespace LeagueSalaryRanks

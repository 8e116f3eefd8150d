#pragma once
// What a league pays a player of his rank: the players under contract with
// its clubs, ranked by what they are worth (their ability, the young counted
// for part of what they will become), are paid from the league's poor basis
// for the weakest through its average at the 45th percentile and its good
// basis at the 85th up to its star basis for the best. The opening rosters
// are paid so, and the market asks so of a free agent: he is worth what the
// league pays the players he would rank among.
class CLeague;
class CPlayer;

namespace LeagueSalaryRanks
{
// Leagues with fewer players under contract have no ranks to speak of; the
// market then prices on the salary scale of abilities alone.
constexpr int kMinRankedPlayers = 100;

// What a player is worth by this measure.
double ValueOf(const CPlayer& player);
// The salary of a rank from 0 (the weakest) to 1 (the best).
double SalaryForRank(const CLeague& league, double rank);
// The share of the league's contracted players worth less than the value, or
// -1 when the league ranks too few. The ranks are taken once a day.
double RankOf(const CLeague& league, double value);
} // namespace LeagueSalaryRanks

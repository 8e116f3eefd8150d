/*
 * Weighs a player's worth from ability and youth, and turns a rank into a salary along straight
 * lines between the league's contract bases.
 */
#include "core/team/LeagueSalaryRanks.h"

#include "core/league/CLeague.h"
#include "core/people/CPlayer.h"

#include <algorithm>
#include <iterator>

double LeagueSalaryRanks::ValueOf(const CPlayer& player)
{
    const int age = player.GetAge();
    // At age 20 with ability 50 and potential 70 this adds 5 * 0.075 * 20 = 7.5; from 25 on it
    // adds nothing.
    const double growth = age < 25 ? (25 - age) * 0.075 * (player.m_dPotential - player.m_dAbility) : 0;
    return player.m_dAbility + growth;
}

double LeagueSalaryRanks::SalaryForRank(const CLeague& league, double rank)
{
    const double max = league.m_aiContractBasis[0];
    const double good = league.m_aiContractBasis[1];
    const double average = league.m_aiContractBasis[2];
    const double min = league.m_aiContractBasis[3];
    struct Step
    {
        double rank;
        double salary;
    };
    const Step steps[] = {{0.0, min}, {0.45, average}, {0.85, good}, {0.97, (good + max) / 2}, {1.0, max}};
    rank = std::clamp(rank, 0.0, 1.0);
    // Rank 0.65 lies halfway between 0.45 and 0.85, so it pays midway between average and good.
    for (int i = 1; i < static_cast<int>(std::size(steps)); ++i)
        if (rank <= steps[i].rank)
            return steps[i - 1].salary + (steps[i].salary - steps[i - 1].salary) *
                                             (rank - steps[i - 1].rank) / (steps[i].rank - steps[i - 1].rank);
    return max;
}

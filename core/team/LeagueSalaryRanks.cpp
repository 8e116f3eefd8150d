#include "core/team/LeagueSalaryRanks.h"

#include "core/database/DATABASE.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CContract.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "core/team/MarketSalaryDay.h"

#include <QHash>
#include <algorithm>
#include <iterator>
#include <vector>

namespace LeagueSalaryRanksLocal
{
struct Ranks
{
    unsigned scope = 0;
    std::vector<double> values; // ascending
};

QHash<int, Ranks>& Kept()
{
    static QHash<int, Ranks> kept;
    return kept;
}

std::vector<double> ValuesOf(const CLeague& league)
{
    std::vector<double> values;
    for (const CPlayer* player : g_Players)
    {
        if (!player || player->m_bRetired || player->m_bInactive)
            continue;
        const CTeam* franchise = DATABASE::GetTeam(player->GetFranchiseTeamId());
        const CContract* contract =
            franchise && franchise->GetLeagueId() == league.GetId() ? player->GetContract() : nullptr;
        if (!contract || contract->m_iKind == CContract::KindJunior || player->HasTryoutContract())
            continue;
        values.push_back(LeagueSalaryRanks::ValueOf(*player));
    }
    std::sort(values.begin(), values.end());
    return values;
}
} // namespace LeagueSalaryRanksLocal

double LeagueSalaryRanks::ValueOf(const CPlayer& player)
{
    const int age = player.GetAge();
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
    for (int i = 1; i < static_cast<int>(std::size(steps)); ++i)
        if (rank <= steps[i].rank)
            return steps[i - 1].salary + (steps[i].salary - steps[i - 1].salary) *
                                             (rank - steps[i - 1].rank) / (steps[i].rank - steps[i - 1].rank);
    return max;
}

double LeagueSalaryRanks::RankOf(const CLeague& league, double value)
{
    using namespace LeagueSalaryRanksLocal;
    // The day's work asks of thousands of players: the ranks are taken once
    // for it. A question outside it ranks afresh.
    const unsigned scope = MarketSalaryDay::OpenScope();
    std::vector<double> fresh;
    const std::vector<double>* kept = &fresh;
    if (scope != 0)
    {
        Ranks& ranks = Kept()[league.GetId()];
        if (ranks.scope != scope)
        {
            ranks.values = ValuesOf(league);
            ranks.scope = scope;
        }
        kept = &ranks.values;
    }
    else
        fresh = ValuesOf(league);
    const std::vector<double>& values = *kept;
    if (static_cast<int>(values.size()) < kMinRankedPlayers)
        return -1;
    const auto below = std::lower_bound(values.begin(), values.end(), value) - values.begin();
    return double(below) / double(values.size() - 1);
}

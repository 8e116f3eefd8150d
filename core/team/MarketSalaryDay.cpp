#include "core/team/MarketSalaryDay.h"

#include "core/people/CPerson.h"
#include "core/people/UnattachedPlayers.h"

#include <unordered_map>

namespace MarketSalaryDayLocal
{
struct Kept
{
    int open = 0;
    int season = -1;
    unsigned long long renewals = ~0ull;
    std::unordered_map<long long, MarketSalaryDay::Performance> weights;
};

Kept& Store()
{
    static Kept kept;
    return kept;
}

long long Key(int player, int league)
{
    return (static_cast<long long>(player) << 20) | static_cast<long long>(league + 1);
}

// The kept weights hold for the season and the records they were weighed on.
Kept* Current()
{
    Kept& kept = Store();
    if (kept.open <= 0)
        return nullptr;
    const int season = CPerson::CurrentSeason();
    const unsigned long long renewals = UnattachedPlayers::Renewals();
    if (kept.season != season || kept.renewals != renewals)
    {
        kept.weights.clear();
        kept.season = season;
        kept.renewals = renewals;
    }
    return &kept;
}
} // namespace MarketSalaryDayLocal

MarketSalaryDay::Scope::Scope()
{
    ++MarketSalaryDayLocal::Store().open;
}

MarketSalaryDay::Scope::~Scope()
{
    MarketSalaryDayLocal::Kept& kept = MarketSalaryDayLocal::Store();
    if (--kept.open <= 0)
    {
        kept.open = 0;
        kept.weights.clear();
        kept.season = -1;
    }
}

bool MarketSalaryDay::Find(int player, int league, Performance& out)
{
    MarketSalaryDayLocal::Kept* kept = MarketSalaryDayLocal::Current();
    if (!kept)
        return false;
    const auto it = kept->weights.find(MarketSalaryDayLocal::Key(player, league));
    if (it == kept->weights.end())
        return false;
    out = it->second;
    return true;
}

void MarketSalaryDay::Keep(int player, int league, const Performance& weights)
{
    if (MarketSalaryDayLocal::Kept* kept = MarketSalaryDayLocal::Current())
        kept->weights[MarketSalaryDayLocal::Key(player, league)] = weights;
}

#include "core/team/MarketSalaryDay.h"

#include "core/database/RecordLists.h"
#include "core/people/CPerson.h"
#include "core/people/UnattachedPlayers.h"

#include <vector>

namespace MarketSalaryDayLocal
{
// One slot per player and asking league (and one for no league), in a flat
// table: the clubs of a day ask about the same few thousand players again and
// again, and a slot counts only when its stamp is the table's.
struct Slot
{
    unsigned stamp = 0;
    // How often the record had been made into a new player when the weights
    // were kept: a later one is somebody else.
    unsigned renewals = 0;
    MarketSalaryDay::Performance weights;
};

struct Kept
{
    int open = 0;
    int season = -1;
    unsigned long long closings = ~0ull;
    qsizetype worldSize = 0;
    unsigned stamp = 1;
    int leagues = 0;
    std::vector<Slot> table;

    // Every slot kept so far stops counting.
    void Forget()
    {
        if (++stamp == 0)
        {
            table.clear();
            stamp = 1;
        }
        leagues = static_cast<int>(g_Leagues.size()) + 1;
    }

    // The slot of the player and league, or null for one the table does not hold.
    Slot* At(int player, int league, bool grow)
    {
        const int column = league + 1;
        if (player < 0 || column < 0 || column >= leagues)
            return nullptr;
        const size_t at = static_cast<size_t>(player) * static_cast<size_t>(leagues) + column;
        if (at >= table.size())
        {
            if (!grow)
                return nullptr;
            table.resize((static_cast<size_t>(player) + 1) * static_cast<size_t>(leagues));
        }
        return &table[at];
    }
};

Kept& Store()
{
    static Kept kept;
    return kept;
}

// The kept weights hold for the season and the player list they were weighed
// in; a record made into a new player drops only his own (the clubs of a day
// make tryouts between their looks at the same thousands of free agents). A
// list that lost records may give their places to others.
Kept* Current()
{
    Kept& kept = Store();
    if (kept.open <= 0)
        return nullptr;
    const int season = CPerson::CurrentSeason();
    const unsigned long long closings = UnattachedPlayers::Closings();
    if (kept.season != season || kept.closings != closings || g_Players.size() < kept.worldSize)
    {
        kept.Forget();
        kept.season = season;
        kept.closings = closings;
    }
    kept.worldSize = g_Players.size();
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
        kept.Forget();
        kept.season = -1;
    }
}

bool MarketSalaryDay::Find(int player, int league, Performance& out)
{
    MarketSalaryDayLocal::Kept* kept = MarketSalaryDayLocal::Current();
    const MarketSalaryDayLocal::Slot* slot = kept ? kept->At(player, league, false) : nullptr;
    if (!slot || slot->stamp != kept->stamp || slot->renewals != UnattachedPlayers::RenewalsOf(player))
        return false;
    out = slot->weights;
    return true;
}

void MarketSalaryDay::Keep(int player, int league, const Performance& weights)
{
    MarketSalaryDayLocal::Kept* kept = MarketSalaryDayLocal::Current();
    if (MarketSalaryDayLocal::Slot* slot = kept ? kept->At(player, league, true) : nullptr)
    {
        slot->stamp = kept->stamp;
        slot->renewals = UnattachedPlayers::RenewalsOf(player);
        slot->weights = weights;
    }
}

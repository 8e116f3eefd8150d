#include "core/team/MarketSalaryDay.h"

#include "core/database/RecordLists.h"
#include "core/people/CPerson.h"
#include "core/people/UnattachedPlayers.h"

#include <algorithm>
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

struct FloorSlot
{
    unsigned stamp = 0;
    unsigned renewals = 0;
    MarketSalaryDay::FloorKey key;
    int shift = 0;
    int price = 0;
};
// A long career's world keeps one for each of ten thousand players and each league.
static_assert(sizeof(FloorSlot) <= 48);

// A table of slots by player and league; `noLeague` tells whether it holds a
// column for a question without a league too.
template <class SlotKind, bool noLeague> struct Kept
{
    int season = -1;
    unsigned long long closings = ~0ull;
    qsizetype worldSize = 0;
    unsigned stamp = 1;
    int leagues = 0;
    std::vector<SlotKind> table;

    // Every slot kept so far stops counting.
    void Forget()
    {
        if (++stamp == 0)
        {
            table.clear();
            stamp = 1;
        }
        leagues = static_cast<int>(g_Leagues.size()) + int(noLeague);
    }

    // The slots hold for the season and the player list they were kept in;
    // a record made into a new player drops only his own (the clubs of a day
    // make tryouts between their looks at the same thousands of free agents).
    // A list that lost records may give their places to others.
    void Check()
    {
        const int now = CPerson::CurrentSeason();
        const unsigned long long closed = UnattachedPlayers::Closings();
        if (season != now || closings != closed || g_Players.size() < worldSize)
        {
            Forget();
            season = now;
            closings = closed;
        }
        worldSize = g_Players.size();
    }

    // The slot of the player and league, or null for one the table does not hold.
    SlotKind* At(int player, int league, bool grow)
    {
        const int column = league + int(noLeague);
        if (player < 0 || column < 0 || column >= leagues)
            return nullptr;
        const size_t at = static_cast<size_t>(player) * static_cast<size_t>(leagues) + column;
        if (at >= table.size())
        {
            if (!grow)
                return nullptr;
            // Room for the world's players and a few more at once: grown a
            // slot at a time the table would stand at up to twice its size.
            const size_t rows = static_cast<size_t>(player) + 1;
            const size_t room = std::max(rows, static_cast<size_t>(g_Players.size()) * 17 / 16);
            if (table.capacity() < rows * static_cast<size_t>(leagues))
                table.reserve(room * static_cast<size_t>(leagues));
            table.resize(rows * static_cast<size_t>(leagues));
        }
        return &table[at];
    }

    // The player's slot when it still holds.
    const SlotKind* Holding(int player, int league)
    {
        const SlotKind* slot = At(player, league, false);
        if (!slot || slot->stamp != stamp || slot->renewals != UnattachedPlayers::RenewalsOf(player))
            return nullptr;
        return slot;
    }

    SlotKind* Keeping(int player, int league)
    {
        SlotKind* slot = At(player, league, true);
        if (slot)
        {
            slot->stamp = stamp;
            slot->renewals = UnattachedPlayers::RenewalsOf(player);
        }
        return slot;
    }
};

struct DayKept : Kept<Slot, true>
{
    int open = 0;
};

DayKept& Store()
{
    static DayKept kept;
    return kept;
}

// The season weights hold while the day's work runs.
DayKept* Current()
{
    DayKept& kept = Store();
    if (kept.open <= 0)
        return nullptr;
    kept.Check();
    return &kept;
}

using FloorTable = Kept<FloorSlot, false>;

FloorTable& Floors(MarketSalaryDay::FloorLook::Kind kind)
{
    static FloorTable least;
    static FloorTable asked;
    return kind == MarketSalaryDay::FloorLook::Asked ? asked : least;
}
} // namespace MarketSalaryDayLocal

MarketSalaryDay::Scope::Scope()
{
    ++MarketSalaryDayLocal::Store().open;
}

MarketSalaryDay::Scope::~Scope()
{
    MarketSalaryDayLocal::DayKept& kept = MarketSalaryDayLocal::Store();
    if (--kept.open <= 0)
    {
        kept.open = 0;
        kept.Forget();
        kept.season = -1;
    }
}

bool MarketSalaryDay::Find(int player, int league, Performance& out)
{
    MarketSalaryDayLocal::DayKept* kept = MarketSalaryDayLocal::Current();
    const MarketSalaryDayLocal::Slot* slot = kept ? kept->Holding(player, league) : nullptr;
    if (!slot)
        return false;
    out = slot->weights;
    return true;
}

void MarketSalaryDay::Keep(int player, int league, const Performance& weights)
{
    MarketSalaryDayLocal::DayKept* kept = MarketSalaryDayLocal::Current();
    if (MarketSalaryDayLocal::Slot* slot = kept ? kept->Keeping(player, league) : nullptr)
        slot->weights = weights;
}

MarketSalaryDay::FloorLook::FloorLook(Kind kind) : m_Kind(kind)
{
    MarketSalaryDayLocal::FloorTable& table = MarketSalaryDayLocal::Floors(kind);
    table.Check();
    m_pTable = &table;
}

bool MarketSalaryDay::FloorLook::Find(int player, int league, const FloorKey& key, int shift,
                                      int& price) const
{
    const MarketSalaryDayLocal::FloorSlot* slot =
        static_cast<MarketSalaryDayLocal::FloorTable*>(m_pTable)->Holding(player, league);
    if (!slot || (m_Kind == Asked ? slot->shift != shift : slot->shift > shift) || !(slot->key == key))
        return false;
    price = slot->price;
    return true;
}

void MarketSalaryDay::FloorLook::Keep(int player, int league, const FloorKey& key, int shift, int price) const
{
    if (MarketSalaryDayLocal::FloorSlot* slot =
            static_cast<MarketSalaryDayLocal::FloorTable*>(m_pTable)->Keeping(player, league))
    {
        slot->key = key;
        slot->shift = shift;
        slot->price = price;
    }
}

#pragma once

#include <sys/types.h>

// The game's memory over a long career. Where the build finds it, the game and
// its long-run bench are linked with a slab allocator (see CMakeLists.txt):
// it keeps blocks of one size together, so the records a career adds day
// after day (a message, a season line, an injury) do not settle one by one in
// the holes the day's short-lived lists leave all over the system allocator's
// pools, each hole's page kept resident for a few small blocks. Over ten
// seasons of the shipped world the game then holds a tenth less and grows by
// a third less a season. The functions below answer for the allocator in use.

// True when the slab allocator serves the program's blocks.
bool UsesSlabAllocator();

// Hands the pages of memory the game has freed back to the system. The
// allocator keeps freed pages for the next use; across a long career, with
// the day's games and the saves made on threads of their own, each with its
// own pool, those kept pages add up season after season. Called at the turn
// of the season, when the finished season's working lists are gone: calling
// it more often would make the days fault the same pages in again.
void ReturnFreedMemory();

// The allocator's pools the game's threads share, at most. Left to itself the
// allocator gives every thread that allocates while the others run a pool of
// its own, up to eight a core: the day's games on a thread a core and the
// save's threads beside them. A game's records that grow on those threads
// (a season line, an injury, a coach's record) then lie scattered over a
// dozen pools, each of them kept resident for a few small blocks, and the
// game's memory grew by several megabytes a season. A single pool keeps the
// least, but the day's games and the save's threads then wait for each other
// at every allocation they cannot serve from their own small store: the
// games took a sixth longer and the save's game thread a third. Four pools
// keep most of the memory and cost the games no time one can measure.
inline constexpr int kMemoryPools = 4;

// The size from which a block gets pages of its own, which go back to the
// system the moment it is freed. Each save builds its files in buffers of a
// few megabytes, the load reads whole files, the rollover makes the new
// schedules in large lists. Left to itself the allocator raises this size to
// the largest block freed so far, so after the first save every later
// buffer is cut from the pools the threads share; the small records the days
// make beside it (a season line, an injury, a message) then settle in the
// holes it leaves, and those pages stay resident, mostly free, season after
// season: the game's memory grew three times as fast as what it holds. With
// the size fixed a career holds a fifth less; each save pays for it in the
// pages its buffers take afresh, a few milliseconds of the game thread's time.
inline constexpr int kOwnPagesFromBytes = 128 * 1024;

// Called once at the start, before any thread but the game's is made: the
// allocator fixes its limit once a few threads have made pools of their own.
// Also keeps the size above fixed.
void LimitMemoryPools();

// While one lives, the calling thread's own store of freed blocks stands
// aside, emptied: each block the thread makes is cut from the pools' runs,
// from the oldest run with room, and each block it frees goes back to its
// run. The turn of the season moves the blocks a career keeps for good to
// blocks made so, and they close up in the runs the older ones fill. Through
// the thread's store each move would take the block the last one freed, and
// nothing would close up. Where the allocator keeps no such store (the
// system's allocator), nothing changes.
class ThreadStoreAside
{
public:
    ThreadStoreAside();
    ~ThreadStoreAside();
    ThreadStoreAside(const ThreadStoreAside&) = delete;
    ThreadStoreAside& operator=(const ThreadStoreAside&) = delete;
    // The store was set aside, and comes back when this ends.
    bool SetAside() const { return m_bSetAside; }

private:
    bool m_bSetAside = false;
};

// While one lives, the pages that freed runs leave stay with the allocator
// for its next blocks instead of going back to the system run by run; they
// all go back when it is released (or ends), as ReturnFreedMemory gives them.
// Each run given back makes every thread of the game drop its view of those
// pages: the turn of the season frees thousands of runs (the season's game
// lines of every player) and paid a tenth of a second for it. Where the
// allocator gives pages back only when asked (the system's allocator), only
// the release's trim remains.
class FreedPagesHeld
{
public:
    FreedPagesHeld();
    ~FreedPagesHeld() { Release(); }
    FreedPagesHeld(const FreedPagesHeld&) = delete;
    FreedPagesHeld& operator=(const FreedPagesHeld&) = delete;
    void Release();

private:
    bool m_bReleased = false;
    bool m_bHeld = false;
    ssize_t m_iKeptFor = 0; // how long the pools kept freed pages before (ms)
};

// The allocator's pools made so far (0 where the allocator does not tell).
int CountMemoryPools();

// What the allocator holds from the system for its pools (held), how much of
// it is free for later (spare), and the large blocks it maps apart (mapped;
// the slab allocator counts those in its pools), in bytes.
struct PoolFigures
{
    int pools = 0;
    double held = 0;
    double spare = 0;
    double mapped = 0;
};
PoolFigures TakePoolFigures();

// The bytes the game's blocks hold now, those in the pools and those with
// pages of their own, without the room the allocator keeps for later, and the
// runs the record pools hold (0 where the allocator does not tell).
double HeapBytesInUse();

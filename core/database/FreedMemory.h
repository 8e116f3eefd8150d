#pragma once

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

// Called once at the start, before any thread but the game's is made: the
// allocator fixes its limit once a few threads have made pools of their own.
void LimitMemoryPools();

// The allocator's pools made so far (0 where the allocator does not tell).
int CountMemoryPools();

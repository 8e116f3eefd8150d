#pragma once

// Hands the pages of memory the game has freed back to the system. The
// allocator keeps freed pages for the next use; across a long career, with
// the day's games and the saves made on threads of their own, each with its
// own pool, those kept pages add up season after season. Called at the turn
// of the season, when the finished season's working lists are gone: calling
// it more often would make the days fault the same pages in again.
void ReturnFreedMemory();

#pragma once

#include "core/database/Prefetch.h"

#include <cstddef>

class CPlayer;

// What the day's walks read of most men lies at the head of a player's record:
// his number and flags, his club and organisation, where his contracts lie,
// his roster place, his injury, energy and fitness, his position and whether
// he would cross to another continent. A walk that reads little more of each
// man asks for the head alone: the whole record, a thousand bytes, filled the
// cache with lines such a walk never reads, and pushed out what the day
// would read again.
namespace PlayerRecordHead
{
inline constexpr std::size_t kBytes = 192;

// Asks for the head of the record; a null pointer asks for nothing.
inline void AskFor(const CPlayer* player)
{
    Prefetch::Block(player, kBytes);
}
} // namespace PlayerRecordHead

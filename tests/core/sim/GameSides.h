#pragma once
// The two sides of a game in play as the engine indexes them, shared by the
// engine's tests (they are compiled in batches, where each name is defined once).
#include "core/sim/CGameInPlay.h"

inline constexpr int kHome = CGameInPlay::Home;
inline constexpr int kAway = CGameInPlay::Away;

#pragma once

#include <array>

// How often the match engine has chosen an action in each of the rink's 24
// zones (zone n at place n - 1), over every game that counts them since the
// program started; a tuning aid read in debug mode. Never saved.
constexpr int kZoneCount = 24;
extern std::array<int, kZoneCount> g_ZoneCounters;

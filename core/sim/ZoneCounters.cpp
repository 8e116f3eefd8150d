/*
 * Holds the single shared array of counters, zero at program start.
 */
#include "core/sim/ZoneCounters.h"

std::array<int, kZoneCount> g_ZoneCounters = {};

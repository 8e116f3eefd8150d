#pragma once

#include "core/database/CRandom.h"

#include <cstdint>
#include <vector>

// Helpers for tests that script the draws of CRandom.

// The largest 32-bit word: the draw that maps to exactly 1.
inline constexpr uint32_t kLargestWord = CRandom::kLargestWord;

// Scripted reals: the values, then n copies of the filler.
inline std::vector<double> Draws(std::vector<double> values, int n = 0, double filler = 0.5)
{
    values.insert(values.end(), static_cast<size_t>(n), filler);
    return values;
}

#pragma once

#include <cmath>

// The nearest integer, halves rounded upward (negative values too).
inline int RoundHalfUp(double x)
{
    return static_cast<int>(std::floor(x + 0.5));
}

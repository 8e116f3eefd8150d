#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

// The nearest integer, halves rounded upward (negative values too): the
// floor of x + 0.5, taken as its truncation, one less where that lies above
// it. A value beyond the int range gives the lowest int, as the floor's
// conversion does on the machines the game runs on.
inline int RoundHalfUp(double x)
{
    const double y = x + 0.5;
    const int whole = static_cast<int>(y);
    return whole - static_cast<int>(y < whole && whole != std::numeric_limits<int>::min());
}

// The whole part of an amount, held within the int range (money kept in ints
// must not wrap when a rule multiplies a large salary).
inline int TruncateToInt(double x)
{
    if (!(x > std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (x >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(x);
}

#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

// The nearest integer, halves rounded upward (negative values too).
inline int RoundHalfUp(double x)
{
    return static_cast<int>(std::floor(x + 0.5));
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

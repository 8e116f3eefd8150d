#pragma once

#include <algorithm>

// A game rating pushed by a line's physical play for the step: up to 20 at
// most, down to 1 at least, as far as the push goes; no push leaves it be.
// The push never turns a higher rating into a lower one than another's, so
// the top rating of a line pushed is the top rating pushed.
inline int PushedRating(int value, int delta)
{
    if (delta == 0)
        return value;
    const int pushed = value + delta;
    return delta > 0 ? std::min(20, pushed) : std::max(1, pushed);
}

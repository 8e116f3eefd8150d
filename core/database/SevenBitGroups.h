#pragma once

#include <cstdint>

// A number in groups of seven bits, lowest first, each byte but the last with
// its high bit set: small numbers take one byte, a 16-bit word at most three,
// a 32-bit one at most five. The packed season lines and the pruned messages'
// headers keep their words so.
template <class Out> void WriteSevenBitGroups(uint32_t value, Out put)
{
    while (value >= 0x80)
    {
        put(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    put(static_cast<uint8_t>(value));
}

// Reads one number; returns where the next one starts.
inline const uint8_t* ReadSevenBitGroups(const uint8_t* in, uint32_t& value)
{
    value = 0;
    for (int shift = 0;; shift += 7)
    {
        const uint8_t b = *in++;
        value |= uint32_t(b & 0x7f) << shift;
        if (!(b & 0x80))
            return in;
    }
}

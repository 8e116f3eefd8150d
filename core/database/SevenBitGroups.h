#pragma once

#include <cstdint>
#include <type_traits>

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

// A signed word with its sign folded into the lowest bit: 0, -1, 1, -2 ...
// become 0, 1, 2, 3 ..., so that a small number either side of zero takes
// a single group.
template <class Word> constexpr Word FoldSign(Word word)
{
    static_assert(std::is_unsigned_v<Word>);
    const Word sign = (word >> (8 * sizeof(Word) - 1)) ? Word(~Word(0)) : Word(0);
    return static_cast<Word>(static_cast<Word>(word << 1) ^ sign);
}

template <class Word> constexpr Word UnfoldSign(Word folded)
{
    static_assert(std::is_unsigned_v<Word>);
    return static_cast<Word>((folded >> 1) ^ ((folded & 1u) ? Word(~Word(0)) : Word(0)));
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

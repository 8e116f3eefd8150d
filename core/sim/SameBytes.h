#pragma once

#include <cstdint>
#include <cstring>

// Two plain values hold the same bytes: compared sixteen bytes at a time
// (the last eight and four bytes of a record that is not made of whole
// blocks on their own), with no early way out, for the small fixed records
// the match engine looks at every step.
template <class T> inline bool SameBytes(const T& a, const T& b)
{
    using Block = uint64_t __attribute__((vector_size(16)));
    constexpr int kBlocks = sizeof(T) / sizeof(Block);
    constexpr int kTail = sizeof(T) % sizeof(Block);
    static_assert(kTail % 4 == 0, "whole words of four bytes");
    const auto* x = reinterpret_cast<const unsigned char*>(&a);
    const auto* y = reinterpret_cast<const unsigned char*>(&b);
    Block differs = {};
    // Laid out block by block: the records are a few blocks long, and a
    // loop would cost as much again as the compares.
#pragma GCC unroll 16
    for (int i = 0; i < kBlocks; ++i)
    {
        Block u, v;
        std::memcpy(&u, x + i * sizeof(Block), sizeof u);
        std::memcpy(&v, y + i * sizeof(Block), sizeof v);
        differs |= u ^ v;
    }
    uint64_t rest = differs[0] | differs[1];
    constexpr int kAt = kBlocks * sizeof(Block);
    if constexpr (kTail >= 8)
    {
        uint64_t u, v;
        std::memcpy(&u, x + kAt, sizeof u);
        std::memcpy(&v, y + kAt, sizeof v);
        rest |= u ^ v;
    }
    if constexpr (kTail % 8 == 4)
    {
        uint32_t u, v;
        std::memcpy(&u, x + kAt + kTail - 4, sizeof u);
        std::memcpy(&v, y + kAt + kTail - 4, sizeof v);
        rest |= u ^ v;
    }
    return rest == 0;
}

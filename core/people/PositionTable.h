#pragma once

#include <array>
#include <cstdint>

// A player's positions: entry 2p the rating of position p, 2p + 1 his
// training points towards it. The table lies in the player's record itself:
// the computer's searches ask thousands of players a day for their best
// position, and a table in a block of its own made each of them wait for
// memory a second time.
class PositionTable
{
public:
    static constexpr int kSize = 12;

    int size() const { return kSize; }
    // 0 outside the table.
    int16_t value(int i) const { return i >= 0 && i < kSize ? m_a[static_cast<std::size_t>(i)] : 0; }
    int16_t at(int i) const { return m_a.at(static_cast<std::size_t>(i)); }
    int16_t& operator[](int i) { return m_a[static_cast<std::size_t>(i)]; }
    int16_t operator[](int i) const { return m_a[static_cast<std::size_t>(i)]; }
    const int16_t* constData() const { return m_a.data(); }
    void fill(int16_t v) { m_a.fill(v); }
    const int16_t* begin() const { return m_a.data(); }
    const int16_t* end() const { return m_a.data() + kSize; }
    bool operator==(const PositionTable& other) const = default;

private:
    std::array<int16_t, kSize> m_a{};
};

#pragma once

#include <array>

// A short list of at most N entries kept in place: the match engine's per-step
// candidate lists, which must not allocate. Appends past the capacity are dropped.
template <typename T, int N>
struct FixedList
{
    static constexpr int kCapacity = N;
    std::array<T, N> items = {};
    int count = 0;

    void Append(const T& value)
    {
        if (count < N)
            items[count++] = value;
    }
    void Clear() { count = 0; }
    // Keeps the first n entries.
    void Truncate(int n)
    {
        if (n >= 0 && n < count)
            count = n;
    }
    int Size() const { return count; }
    bool IsEmpty() const { return count == 0; }
    const T& operator[](int i) const { return items[i]; }
    T& operator[](int i) { return items[i]; }
    const T* begin() const { return items.data(); }
    const T* end() const { return items.data() + count; }
};

#pragma once

#include <atomic>

// A field of a record whose every change is counted, over all the records
// that carry a field of its kind: an index kept beside a list of records
// (who manages as a human, which clubs name which as their parent) knows by
// the count alone whether it must look at the records again. It reads and is
// assigned as the value it holds; a write of the value it already holds is no
// change.
template <class T, class Kind> class ChangeCounted
{
public:
    ChangeCounted() = default;
    ChangeCounted(T value) : m_Value(value) {}
    ChangeCounted(const ChangeCounted& other) = default;
    ChangeCounted& operator=(const ChangeCounted& other) { return *this = other.m_Value; }
    ChangeCounted& operator=(T value)
    {
        if (value != m_Value)
        {
            m_Value = value;
            s_Changes.fetch_add(1, std::memory_order_relaxed);
        }
        return *this;
    }
    operator T() const { return m_Value; }

    // How often a field of this kind changed, in any record.
    static unsigned long long Changes() { return s_Changes.load(std::memory_order_relaxed); }

private:
    T m_Value{};
    static inline std::atomic<unsigned long long> s_Changes{0};
};

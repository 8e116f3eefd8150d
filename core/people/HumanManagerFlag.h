#pragma once

#include <atomic>

// Whether a human manages as this man. Every change of it is counted, so that
// a list of the game's human managers kept beside the staff knows when it has
// to look at the staff again.
class HumanManagerFlag
{
public:
    HumanManagerFlag() = default;
    HumanManagerFlag(const HumanManagerFlag& other) = default;
    HumanManagerFlag& operator=(const HumanManagerFlag& other) { return *this = other.m_bValue; }
    HumanManagerFlag& operator=(bool value)
    {
        if (value != m_bValue)
        {
            m_bValue = value;
            s_Changes.fetch_add(1, std::memory_order_relaxed);
        }
        return *this;
    }
    operator bool() const { return m_bValue; }

    // How often any man's flag changed.
    static unsigned long long Changes() { return s_Changes.load(std::memory_order_relaxed); }

private:
    bool m_bValue = false;
    static inline std::atomic<unsigned long long> s_Changes{0};
};

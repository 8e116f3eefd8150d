#pragma once

#include <QtGlobal>
#include <atomic>

// How many times some kind of record has changed in this run: what is kept of
// those records (a fingerprint, an index) stands while the count it was taken
// at does. The save's threads read it while the game's thread waits for them.
class ChangeCount
{
public:
    quint64 Value() const { return m_count.load(std::memory_order_relaxed); }
    void Note() { m_count.fetch_add(1, std::memory_order_relaxed); }

private:
    std::atomic<quint64> m_count{0};
};

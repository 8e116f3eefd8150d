#pragma once

#include <QList>
#include <QVariant>
#include <array>

// One screen the manager left: its type and the values its restoring
// constructor reads back, in an order of the screen's own.
class HistoryEntry
{
public:
    static constexpr int kValueCount = 13;
    static constexpr int kCapacity = 10;

    HistoryEntry();
    // All values back to -1; the screen type is the caller's.
    void Clear();
    // Writes item i over value i; values behind the list keep what they held.
    void SetValues(const QList<QVariant>& values);
    QVariant GetValue(int i) const;
    // Value i as an int; the fallback when it holds no number (a shorter entry
    // of the same type leaves the values of an older one behind its list).
    int GetIntValue(int i, int fallback) const;

    int m_iScreenType = -1;

private:
    std::array<QVariant, kValueCount> m_Values;
};

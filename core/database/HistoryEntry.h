#pragma once

#include <QList>
#include <QVariant>
#include <array>
#include <vector>

// One screen the manager left: its type and the values its restoring
// constructor reads back, in an order of the screen's own.
class HistoryEntry
{
public:
    static constexpr int kValueCount = 11;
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

// Empty until the first game opens, then exactly ten entries.
extern std::vector<HistoryEntry> g_History;

// Records the screen being left (called from its destructor).
void PushHistoryEntry(int screenType, const QList<QVariant>& values);
// Ten empty entries, both places 0, both flags cleared: every game opening.
void ResetHistory();
// Back step: possible when the current place is above 0. Moves the place and
// sets the back flag only when possible.
bool BeginHistoryBack();
// Next step: possible when a stored entry lies after the current one.
bool BeginHistoryNext();
// The screen of a step could not be opened: the place and flags go back to
// where they were before the step, so the shown screen keeps its position.
void UndoHistoryStep();

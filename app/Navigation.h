#pragma once

#include "ui/screens/ScreenHistory.h"

#include <functional>
#include <vector>

// The main window's way back and forward through the screens the manager
// left: up to ten entries, the place of the shown screen among them, and the
// flags of a step under way (a back step records the screen it leaves at the
// place it stepped from; a next step records nothing). Empty until the first
// game opens, then exactly ten entries.
class Navigation : public ScreenHistory
{
public:
    static constexpr int kCapacity = HistoryEntry::kCapacity;

    void Record(int screenType, const QList<QVariant>& values) override;
    void Reset() override;
    bool CanGoBack() const override { return m_iCurrent > 0; }
    bool CanGoForward() const override { return m_iCurrent < m_iCount - 1; }

    // Back step: possible when the current place is above 0. Moves the place and
    // sets the back flag only when possible.
    bool BeginBack();
    // Next step: possible when a stored entry lies after the current one.
    bool BeginNext();
    // The screen of a step could not be opened: the place and flags go back to
    // where they were before the step, so the shown screen keeps its position.
    void UndoStep();
    // The entry at the current place, or null when the place holds none.
    const HistoryEntry* CurrentEntry() const;

    std::vector<HistoryEntry> m_vEntries;
    // Place of the screen shown now; equal to the count when that screen is
    // newer than every stored entry.
    int m_iCurrent = 0;
    // Entries 0 to count - 1 hold screens that were left, oldest first.
    int m_iCount = 0;
    // Set by a back step: the next record treats the screen being left as left by it.
    bool m_bBack = false;
    // Set by a next step: the next record stores nothing.
    bool m_bSuppress = false;
    // Called whenever a record has stored the screen it left: the screen goes
    // after the bar was brought up to date for the next one, so the ways back
    // and forward may open only then.
    std::function<void()> m_EntryStored;

private:
    void Store(int place, int screenType, const QList<QVariant>& values);
    // The oldest entry falls out; the last place is free for the newest.
    void DropOldest();
};

#pragma once

#include "ui/screens/HistoryEntry.h"

#include <QList>
#include <QVariant>

// Where a screen the manager leaves is recorded, so that back and next can
// bring it back as it was left. The main window owns the history in use (its
// Navigation) and hands it in here for as long as it lives; while none is in
// use, a screen left records nothing.
class ScreenHistory
{
public:
    virtual ~ScreenHistory() = default;
    // The screen being left, with the values its restoring constructor reads.
    virtual void Record(int screenType, const QList<QVariant>& values) = 0;
    // A game opens: ten empty entries, no way back or forward.
    virtual void Reset() = 0;
    virtual bool CanGoBack() const = 0;
    virtual bool CanGoForward() const = 0;

    // The history in use, or null.
    static ScreenHistory* InUse();
    // Puts `history` in use (null: none) and returns the one it replaces.
    static ScreenHistory* Use(ScreenHistory* history);
};

// Records the screen being left (called from its destructor) in the history in use.
void PushHistoryEntry(int screenType, const QList<QVariant>& values);
// Every game opening: the history in use starts afresh.
void ResetHistory();
// A mouse's back or forward button finds a screen to go to.
bool CanStepBack();
bool CanStepForward();

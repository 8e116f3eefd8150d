#pragma once

#include <QString>
#include <functional>

// What a new game's set-up tells the progress dialog: open it with a maximum,
// move it to a step with a text, close it. Any of them may be empty.
struct NewGameProgress
{
    std::function<void(int max)> open;
    std::function<void(int step, const QString& text)> update;
    std::function<void()> close;

    // Opens the bar and lets the interface repaint (the progress hook).
    void Open(int max) const;
    // Moves the bar and lets the interface repaint (the progress hook).
    void Update(int step, const QString& text) const;
    void Close() const;
};

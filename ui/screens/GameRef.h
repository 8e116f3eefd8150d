#pragma once

#include <QMetaType>

// A game as its box score and its post-game pages are opened for it: its
// index in the schedule of a league or, when competition is 0 or above, of
// that competition (a competition's game is still looked up through a league).
struct GameRef
{
    int league = -1;
    int competition = -1;
    int game = -1;

    friend bool operator==(const GameRef&, const GameRef&) = default;
};
Q_DECLARE_METATYPE(GameRef)

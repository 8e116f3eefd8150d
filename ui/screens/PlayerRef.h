#pragma once

#include <QMetaType>

// A player as his pages are opened for him: his index in the active list, or
// in the retired list when retired is set (the two lists share indices).
struct PlayerRef
{
    int id = -1;
    bool retired = false;

    friend bool operator==(const PlayerRef&, const PlayerRef&) = default;
};
Q_DECLARE_METATYPE(PlayerRef)

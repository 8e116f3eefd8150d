#pragma once

#include <QHash>

class CPlayer;

// Where the players of the opening rosters come from. A club's own
// generator has a player born near the club; a real league of these years
// mixes nations on every club: the major league about half Canadian, a
// quarter American and the rest from the European hockey nations, its farm
// league more North American still, and a European league mostly of its
// own nation with a few imports from abroad.
enum class ShippedRosterOrigin
{
    MajorLeague,
    FarmLeague,
    EuropeanLeague,
};

// Draws the player's nation for a roster of the given kind (homeNation: the
// European league's own, by name) and, where it changes, gives him a birth
// city, a name and a text id of that nation. `club` counts the players of his
// club so far by nation: no nation holds more than about two thirds of a
// North American club, and a European club takes an import every sixth man
// while its imports stay within what its league lets it dress (`imports`).
void MixShippedNation(CPlayer& player, ShippedRosterOrigin origin, const char* homeNation,
                      const QHash<int, int>& club, int imports);

#pragma once

#include <QList>

class CPlayer;

// The players of the world whom no club's organisation holds and who have not
// retired, in the order of the world's player list (and perhaps some who have
// joined a club or retired during the day). Every club that looks for free
// agents on a day reads the same list instead of walking the whole world
// again; each use still checks the player as he stands at that moment. When the
// day turns the list drops whoever no longer belongs, so that each day begins
// with the list a walk over the world would make; a player who leaves his
// organisation, a record that comes into the list and a record made into a new
// player are put in their places in it. The world is walked again when a
// record goes out of the player list or is put in another's place, when a
// player's organisation changed without passing by the word below, and on the
// first look of a day after a retired flag changed.
namespace UnattachedPlayers
{
const QList<CPlayer*>& List();

// The organisation of the player `player` changed to `organisation` (-1 none).
void NoteOrganisationChanged(int player, int organisation);

// The record `player` became a new player: he is on the list afresh, and
// whatever was kept of the record's former player no longer holds.
void NoteRenewed(int player);

// Counts the records made into new players and the player lists closed.
unsigned long long Renewals();

// How often the record `player` was made into a new player since the player
// list last closed: what was kept of the record holds while this stands.
unsigned RenewalsOf(int player);

// Counts the player lists closed.
unsigned long long Closings();

// The player list closes: the records the list points to are freed.
void Forget();
} // namespace UnattachedPlayers

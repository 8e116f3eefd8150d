#pragma once

#include <QVector>

// The players whose rights in a league every club of it may sign (a code
// below -1), kept for the day in the order of the world's player list (and
// perhaps some whose rights have closed since), so that the clubs' daily look
// at the market need not walk the whole world. Every use still checks the
// player as he stands at that moment. A player whose rights open during the
// day comes into the list at his place. Each league's list is read from the
// world when it is first asked for (a day's market looks at one or two
// leagues); the lists are made afresh when the day turns, when a record comes
// into the world or is made into a new player, and when the player list closes.
namespace OpenRights
{
const QVector<int>& List(int league);

// Of the league's list, the players whom no club's organisation holds (and
// perhaps some whom one has taken since, or who have retired since), in the
// same order: the free agents every club of the league may sign. Retired men
// are not read into it.
const QVector<int>& Unattached(int league);

// A player's rights in the league are about to open to every club.
void NoteOpened(int player, int league);

// A player's organisation is none now (or a club that is not there): where
// his rights stand open, he is a free agent now.
void NoteLeftOrganisation(int player);
} // namespace OpenRights

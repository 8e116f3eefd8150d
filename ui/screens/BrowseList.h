#pragma once

#include <QList>

class CPlayer;

// The players of the list that was shown last, in display order: the player
// screens page through it with their next and previous steps. The list
// screens fill it as they show their lists; it is forgotten whenever the
// world's records go (a game closed, another loaded in its place).
extern QList<CPlayer*> g_BrowsePlayers;
// Place in g_BrowsePlayers of the player the player screens show; -1 when he
// is not in the list (the screens then offer no next and previous steps).
extern int g_iBrowseIndex;

// Makes the player with that index current: its first place in the browse
// list, or -1 when the list does not hold him.
void SetBrowsePlayer(int playerIndex);
// The player after (before) the current one, wrapping round at the ends; null
// for an empty list. The current place itself does not move.
CPlayer* GetNextBrowsePlayer();
CPlayer* GetPreviousBrowsePlayer();
// Empties the list; a closed game leaves no player behind.
void ClearBrowsePlayers();

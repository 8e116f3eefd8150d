#pragma once

#include <QList>

class CPlayer;

// The players the last name search found (the top bar's box or the search
// page's), in the order found; the search page lists them. Emptied when a game
// closes or another is loaded, since its records go with the game.
extern QList<CPlayer*> g_SearchResultList;

#pragma once

#include <QStringList>

// The play-by-play of the game being played live, one entry a line, its marks
// removed: the game's set-up empties it, the live game view adds every step's
// lines, and the play-by-play report reads it.
extern QStringList g_PlayByPlayLines;

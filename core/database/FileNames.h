#pragma once

#include <QString>

// Turns a name taken from the world (a game, club or league name, a text id)
// into one safe file or folder name: no path separators, no "..", no control
// characters, no reserved device names, no leading or trailing dots or blanks.
// The writer and the reader of a file both call this, so they agree on the name.
// An empty result becomes "_".
QString SanitizeFileName(const QString& name);

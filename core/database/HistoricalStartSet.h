#pragma once

#include "core/database/RecordList.h"

#include <QString>

class CPlayer;
class CTeam;

// The historical start set "Historical.quick" in "quickstart_games" of the
// user's data folder: the real players and clubs that a historical world
// takes its seasons from.

// The path of a file of the set; empty while the folder table has no user folder.
QString HistoricalStartSetFile(const QString& fileName);

// Reads every player of the set's "players.dat" into the list, each by the
// rules of the file's own version. A missing, unknown or damaged file leaves
// the list empty, writes one log line naming the file and gives false: the
// callers then skip their historical step rather than run it on an empty set.
bool ReadHistoricalStartSetPlayers(RecordList<CPlayer>& players);

// Reads every club of the set's "teams.dat" the same way. The clubs' player
// lists name the set's players, not the world's: a caller keeps none of them.
bool ReadHistoricalStartSetClubs(RecordList<CTeam>& clubs);

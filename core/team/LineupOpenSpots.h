#pragma once

#include <QString>
#include <QStringList>

class CTeam;

// A unit of the lines (CTeam::LineUnit) as the lineup screen names it.
QString LineUnitName(int unit);

// The places of the club's lines that name nobody, as the lineup screen would
// show them ("backup goalie", "forward lines, place 7"): the places a game
// sends out (the forward lines and defence pairs the tactics give ice time,
// the special teams, both goalies). Empty when every such place is taken.
QStringList LineupOpenSpots(const CTeam& team);

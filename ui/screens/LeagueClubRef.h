#pragma once

#include <QMetaType>

// A league's club history as it is opened: the league whose clubs it lists
// and the club whose seasons it shows (-1: the league's index of its clubs; a
// league of -1 is the league in view).
struct LeagueClubRef
{
    int league = -1;
    int club = -1;

    friend bool operator==(const LeagueClubRef&, const LeagueClubRef&) = default;
};
Q_DECLARE_METATYPE(LeagueClubRef)

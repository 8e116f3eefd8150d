#pragma once

#include <QMetaType>

// A league as its pages are opened for it: its index among the leagues.
struct LeagueRef
{
    int league = 0;

    friend bool operator==(const LeagueRef&, const LeagueRef&) = default;
};
Q_DECLARE_METATYPE(LeagueRef)

#pragma once

#include <QMetaType>

// A league as its pages are opened for it: its index among the leagues.
struct LeagueRef
{
    int league = 0;

    friend bool operator==(const LeagueRef&, const LeagueRef&) = default;
};
Q_DECLARE_METATYPE(LeagueRef)

// No league of its own: a league's page asked for with it shows the league in view.
inline constexpr LeagueRef kLeagueInView{-1};

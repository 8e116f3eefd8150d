#pragma once

#include "app/Navigator.h"
#include "app/Selection.h"

#include <QVariant>

// The window's view as a test sets it: through Navigator, as the pages, the
// menus and the top bar put a club or a league there. A club or a league that
// names no record leaves the view as it was, as the window does.
inline void ViewClub(int club)
{
    Navigator::PutInView(QVariant::fromValue(ClubRef{club}));
}
inline void ViewLeague(int league)
{
    Navigator::PutInView(QVariant::fromValue(LeagueRef{league}));
}
// No club in view; the league stays.
inline void ViewNoClub()
{
    const LeagueRef league = Navigator::InView().League();
    Navigator::ClearView();
    ViewLeague(league.league);
}
// The club and the league in view, as the window opens their pages.
inline ClubRef ClubInView()
{
    return Navigator::InView().Club();
}
inline LeagueRef LeagueInView()
{
    return Navigator::InView().League();
}

#pragma once

#include "core/sortkeys/SortKey.h"
#include "core/world/WorldChange.h"
#include "ui/screens/ClubRef.h"
#include "ui/screens/LeagueRef.h"

#include <cstdint>

// What the top bar and its menus have in view: the club and the league whose
// pages open without a record of their own. The window keeps the one view
// (Navigator), which the top bar, the menus it opens and the navigation read;
// a screen is given its record when it opens and never reads the view; the
// engine never sees it.
struct Selection
{
    // The club whose screens are shown; -1 (or an index that finds no club) for none.
    int m_iCurrentTeamId = -1;
    // The league that the league and history screens have selected.
    uint16_t m_usSelectedLeagueId = 0;

    // The league and the club in view, as the pages are opened for them.
    LeagueRef League() const { return {m_usSelectedLeagueId}; }
    ClubRef Club() const { return {m_iCurrentTeamId}; }

    // The sort context of the club and league in view: the world's manager at
    // the keys and the records the two name (no draft: a draft's list sets its own).
    SortContext InView() const;

    // Follows a change the engine made to the world: once the leagues
    // themselves changed, the league selection is back at the first.
    void Follow(WorldChange change);
};

#pragma once

#include "core/sortkeys/SortKey.h"
#include "core/world/WorldChange.h"
#include "ui/screens/ClubRef.h"
#include "ui/screens/LeagueRef.h"
#include "ui/tables/ListScope.h"

#include <QVariant>
#include <cstdint>

// What the top bar and its menus have in view: the club and the league whose
// pages open without a record of their own. The window writes it (Navigator);
// the engine never reads it. A sort of a list shown on a screen without a club
// or league of its own takes its context from here.
struct Selection
{
    // The club whose screens are shown; -1 (or an index that finds no club) for none.
    int m_iCurrentTeamId = -1;
    // The league that the league and history screens have selected.
    uint16_t m_usSelectedLeagueId = 0;

    // The league and the club in view, as the pages are opened for them.
    LeagueRef League() const { return {m_usSelectedLeagueId}; }
    ClubRef Club() const { return {m_iCurrentTeamId}; }
    QVariant LeagueArgument() const { return QVariant::fromValue(League()); }
    QVariant ClubArgument() const { return QVariant::fromValue(Club()); }

    // The sort context of a list on a screen: the world's manager at the keys
    // and the club and league in view (no draft: a draft's list sets its own).
    SortContext InView() const;

    // Follows a change the engine made to the world: once the leagues
    // themselves changed, the league selection is back at the first.
    void Follow(WorldChange change);
};

// What the window has in view; Navigator writes it.
extern Selection g_Selection;

#pragma once

#include "core/sortkeys/SortKey.h"
#include "core/world/WorldChange.h"
#include "ui/screens/ClubRef.h"
#include "ui/screens/LeagueRef.h"

#include <QDate>
#include <QVariant>
#include <cstdint>

// What the screens have in view: the club and the league their menus and
// lists show, and the day of the league schedule (a draft's screens are opened
// for their draft). The screens set
// it and read it; the engine never does. A sort of a list shown on a screen
// takes its context from here.
struct Selection
{
    // The club whose screens are shown; -1 (or an index that finds no club) for none.
    int m_iCurrentTeamId = -1;
    // The league that the league and history screens have selected.
    uint16_t m_usSelectedLeagueId = 0;
    // The schedule's day as a distance from today. It outlives the schedule
    // screen: a freshly opened schedule shows today, and a schedule refreshed
    // after a simulated day keeps its distance from the new today.
    int m_iScheduleDaysFromToday = 0;

    // The league and the club in view, as the pages are opened for them.
    LeagueRef League() const { return {m_usSelectedLeagueId}; }
    ClubRef Club() const { return {m_iCurrentTeamId}; }
    QVariant LeagueArgument() const { return QVariant::fromValue(League()); }
    QVariant ClubArgument() const { return QVariant::fromValue(Club()); }

    // The day the league schedule shows.
    QDate ScheduleDay() const;
    // Shows the given day in the schedule; an invalid day shows today.
    void ShowScheduleDay(const QDate& day);

    // The sort context of a list on a screen: the world's manager at the keys
    // and the club and league in view (no draft: a draft's list sets its own).
    SortContext InView() const;

    // Follows a change the engine made to the world: once the leagues
    // themselves changed, the league selection is back at the first.
    void Follow(WorldChange change);
};

// The window's selection, set by the screens as the player moves through them.
extern Selection g_Selection;

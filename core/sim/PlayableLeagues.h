#pragma once

#include <QList>

class CLeague;
class CNation;

// The choice of the leagues a new game plays, made before the managers are
// set up: the leagues on offer, grouped by their nation, and the world made
// to follow the choice.
namespace PlayableLeagues
{
struct NationLeagues
{
    const CNation* nation = nullptr;
    // Ordered by league value, highest first.
    QList<CLeague*> leagues;
};

// Every league of the world that can be played (active and fully managed),
// under its nation; the nations in name order. A league whose nation is not
// in the world's list is listed under no nation (null) at the end.
QList<NationLeagues> Choices();

// True when at least one league of the world would be played.
bool AnyChosen();

// Makes the world follow the leagues' fully-managed flags as the player left
// them: a league kept on gets its competitions' dates, a league switched off
// loses its schedule, its calendar events and its clubs' franchise lists, its
// competitions are not held and competitions elsewhere stop taking clubs from
// them. `initiallyManaged` holds the leagues that were playable when the
// choice was offered. False, with nothing changed, when no league is chosen.
bool Apply(const QList<const CLeague*>& initiallyManaged);
} // namespace PlayableLeagues

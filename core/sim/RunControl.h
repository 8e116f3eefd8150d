#pragma once

#include <QDate>

class CPersonnel;
class CWorld;

// The run of days as the manager steers it: the date a run to a date plays
// to, his stop (Escape, the stop buttons, closing the window), and what the
// world asks once when a run reaches its day. The window's run of days and
// its menus call these; the run itself is the engine's.
namespace RunControl
{
// The day a run to a date plays to (a run to a day that is no later than
// today plays none).
void SetTarget(CWorld& world, const QDate& target);

// The run of days ends after the day in progress; a dismissal waiting to be
// told is never overwritten. Nothing without a manager.
void Stop(CPersonnel* manager);
// A new run starts: a stop asked for before it no longer holds (a dismissal
// waiting to be told stays).
void Start(CPersonnel& manager);
// Whether the manager asked the run to stop.
bool StopAsked(const CPersonnel& manager);

// The expansion of a world of today's leagues is offered on 1 July 2015, once:
// whether the offer stands today (a run stops there), and the offer made.
bool ExpansionOffered(const CWorld& world);
void ExpansionOfferMade(CWorld& world);
// The day the offer stands for.
QDate ExpansionDay();
} // namespace RunControl

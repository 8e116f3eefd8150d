// The event calendar: adding and retiring the game's dated league events.
#include "core/database/DATABASE.h"

#include "core/news/CLeagueEvent.h"
#include "core/world/CWorld.h"

#include <memory>

// Puts the event into the first slot whose event is disabled and appends only when there is none,
// so the list does not grow with every retired event. Slot order is therefore not date order. An
// event that is merely done keeps its slot.
void DATABASE::AddEvent(const QDate& date, int type, int owner, const QString& label)
{
    auto event = std::make_unique<CLeagueEvent>();
    event->m_Date = date;
    event->m_iType = type;
    event->m_iOwnerId = owner;
    // A null label becomes an empty, non-null text; QDataStream encodes the two differently.
    event->m_sText = label.isNull() ? QString(QLatin1String("")) : label;
    event->m_bRepeats = CLeagueEvent::IsRepeatingType(type);
    for (int i = 0; i < m_lLeagueEvents.size(); ++i)
    {
        const CLeagueEvent* old = m_lLeagueEvents.at(i);
        if (old && old->m_bDisabled)
        {
            // The slot must match the list position, and it has to be set before the move empties
            // the pointer.
            event->m_iSlot = i;
            m_lLeagueEvents.replace(i, std::move(event));
            return;
        }
    }
    event->m_iSlot = m_lLeagueEvents.size();
    m_lLeagueEvents.append(std::move(event));
}

// Matches the owner exactly; -1 is no wildcard here. The events stay in the list until AddEvent
// takes over their slots.
bool DATABASE::DisableEvents(int type, int owner)
{
    for (CLeagueEvent* event : m_lLeagueEvents)
        if (event && event->m_iType == type && event->m_iOwnerId == owner)
            event->m_bDisabled = true;
    return true;
}

namespace DATABASEEventsFileLocal
{
QDate Today()
{
    return CurrentWorld() ? CurrentWorld()->GetDate() : QDate();
}

bool TypeMatches(const CLeagueEvent& e, int type)
{
    // Here -1 stands for any type below kSeasonEventTypes, not for every type.
    return type == -1 ? e.m_iType < CLeagueEvent::kSeasonEventTypes : e.m_iType == type;
}

bool OwnerMatches(const CLeagueEvent& e, int owner)
{
    return owner == -1 || e.m_iOwnerId == owner;
}
} // namespace DATABASEEventsFileLocal

bool DATABASE::HasEventToday(int type, int owner, bool includeRetired, bool tomorrow) const
{
    using namespace DATABASEEventsFileLocal;
    const QDate day = tomorrow ? Today().addDays(1) : Today();
    for (const CLeagueEvent* e : m_lLeagueEvents)
        if (e && e->m_Date == day && TypeMatches(*e, type) && OwnerMatches(*e, owner) &&
            (includeRetired || (!e->m_bDone && !e->m_bDisabled)))
            return true;
    return false;
}

// Unlike HasEventToday by default flags, this also returns events that are done or disabled; the
// lowest slot wins.
CLeagueEvent* DATABASE::FindEventToday(int type, int owner) const
{
    using namespace DATABASEEventsFileLocal;
    const QDate day = Today();
    for (CLeagueEvent* e : m_lLeagueEvents)
        if (e && e->m_Date == day && TypeMatches(*e, type) && OwnerMatches(*e, owner))
            return e;
    return nullptr;
}

// The type must match exactly, without the -1 wildcard. Done events count, disabled ones do not.
bool DATABASE::HasEventOnDate(int type, int owner, const QDate& date) const
{
    using namespace DATABASEEventsFileLocal;
    for (const CLeagueEvent* e : m_lLeagueEvents)
        if (e && !e->m_bDisabled && e->m_Date == date && e->m_iType == type && OwnerMatches(*e, owner))
            return true;
    return false;
}

bool DATABASE::HasUpcomingEvent(int type, int owner, int daysLimit) const
{
    using namespace DATABASEEventsFileLocal;
    const QDate today = Today();
    for (const CLeagueEvent* e : m_lLeagueEvents)
    {
        if (!e || e->m_bDone || e->m_bDisabled || e->m_iType != type || !OwnerMatches(*e, owner))
            continue;
        if (!e->m_Date.isValid() || e->m_Date <= today)
            continue;
        // The limit is inclusive and today itself never counts: on 1 March a limit of 7 accepts 8
        // March but not 9 March. Zero or less means no limit.
        if (daysLimit > 0 && today.daysTo(e->m_Date) > daysLimit)
            continue;
        return true;
    }
    return false;
}

// Takes the highest matching slot, whatever the event's date or state.
CLeagueEvent* DATABASE::FindLastEvent(int type, int owner) const
{
    using namespace DATABASEEventsFileLocal;
    for (int i = m_lLeagueEvents.size() - 1; i >= 0; --i)
    {
        CLeagueEvent* e = m_lLeagueEvents.at(i);
        if (e && e->m_iType == type && OwnerMatches(*e, owner))
            return e;
    }
    return nullptr;
}

// Handles every open event that matches: with postpone false it is marked done, otherwise its date
// moves by a week, a month or a year for unit 0, 1 or 2. Another unit leaves the date alone.
bool DATABASE::PostponeEvent(const QDate& date, int type, int owner, bool postpone, int unit)
{
    using namespace DATABASEEventsFileLocal;
    for (CLeagueEvent* e : m_lLeagueEvents)
    {
        if (!e || e->m_bDone || e->m_bDisabled || e->m_Date != date || e->m_iType != type ||
            !OwnerMatches(*e, owner))
            continue;
        if (!postpone)
        {
            e->m_bDone = true;
            continue;
        }
        // QDate keeps month and year steps within the calendar: 31 January plus a month becomes
        // the last day of February.
        if (unit == 0)
            e->m_Date = e->m_Date.addDays(7);
        else if (unit == 1)
            e->m_Date = e->m_Date.addMonths(1);
        else if (unit == 2)
            e->m_Date = e->m_Date.addYears(1);
    }
    return false;
}

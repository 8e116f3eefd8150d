// The event calendar: adding and retiring the game's dated league events.
#include "core/database/DATABASE.h"

#include "core/news/CLeagueEvent.h"

#include <memory>

void DATABASE::AddEvent(const QDate& date, int type, int owner, const QString& label)
{
    auto event = std::make_unique<CLeagueEvent>();
    event->m_Date = date;
    event->m_iType = type;
    event->m_iOwnerId = owner;
    event->m_sText = label.isNull() ? QString(QLatin1String("")) : label;
    event->m_bRepeats = CLeagueEvent::IsRepeatingType(type);
    for (int i = 0; i < m_lLeagueEvents.size(); ++i)
    {
        const CLeagueEvent* old = m_lLeagueEvents.at(i);
        // Only a disabled event gives up its place; a null place is passed over, not filled.
        if (old && old->m_bDisabled)
        {
            // The slot is the list index: with five events and the third disabled, the new one
            // gets slot 2.
            event->m_iSlot = i;
            m_lLeagueEvents.replace(i, std::move(event));
            return;
        }
    }
    // Taken before the append, while the size is still the new event's index.
    event->m_iSlot = m_lLeagueEvents.size();
    m_lLeagueEvents.append(std::move(event));
}

bool DATABASE::DisableEvents(int type, int owner)
{
    // Matches stay in the list, so other events keep their slots.
    for (CLeagueEvent* event : m_lLeagueEvents)
        if (event && event->m_iType == type && event->m_iOwnerId == owner)
            event->m_bDisabled = true;
    // True even when nothing matched.
    return true;
}

/*
 * Shows the events of one league as a two-column list of date and text. Both constructors end in
 * BuildLayout, which creates the table and fills it at once through updateScreen. A later
 * updateScreen call empties the table and reads the events anew. The league number is the whole
 * state of the page and is what the history entry stores.
 */
#include "ui/screens/league/LeagueEventsScreen.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/helper/CHelper.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/sortkeys/RecordSortKeys.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/tables/Table.h"

#include <algorithm>

LeagueEventsScreen::LeagueEventsScreen(QWidget* parent, LeagueRef league)
    : LeagueTabScreen(parent, kScreenType), m_iLeague(static_cast<uint16_t>(league.league))
{
    BuildLayout();
}

// Reads back the single value that SaveHistoryEntry writes, so the two must agree on its place.
LeagueEventsScreen::LeagueEventsScreen(const HistoryEntry& entry, QWidget* parent)
    : LeagueTabScreen(parent, kScreenType), m_iLeague(static_cast<uint16_t>(entry.GetValue(0).toInt()))
{
    BuildLayout();
}

LeagueEventsScreen::~LeagueEventsScreen()
{
    SaveHistoryEntry();
}

void LeagueEventsScreen::SaveHistoryEntry()
{
    PushHistoryEntry(kScreenType, {QVariant(int(m_iLeague))});
}

void LeagueEventsScreen::BuildLayout()
{
    using namespace LeagueScreenFrame;
    SetUpScreen(this, true);
    BuildLeagueTabRow(this, TabLeagueEvents, m_iLeague);
    BuildSubBar(this);
    BuildBottomBar(this);
    m_pList = BuildList(this, QRect(2, 55, ScreenWidth() - 4, ScreenHeight() - 83), QLatin1String(kEventList),
                        QSize(70, 15), true);
    updateScreen();
}

void LeagueEventsScreen::updateScreen()
{
    const CLeague* league = DATABASE::GetLeague(m_iLeague);

    // Hidden while it is refilled, so the table is not redrawn for each row.
    m_pList->hide();
    m_pList->clear();
    m_pList->setColumnCount(2);
    m_pList->SetColumns({200, 0}, {tr("DATE"), tr("EVENT")});
    m_pList->headerItem()->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
    m_pList->headerItem()->setTextAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);

    if (league && g_pDatabase)
    {
        for (const CLeagueEvent* event : LeagueCalendar(league->GetId()))
        {
            // The table given as parent owns the row, and clear() deletes it at the next refill.
            auto* row = new TableItem(m_pList);
            row->setText(0, g_pHelper ? g_pHelper->GetDateTextLong(event->m_Date) : event->m_Date.toString());
            row->setText(1, event->m_sText);
        }
    }
    m_pList->show();
}

// The list is new but the events still belong to the database, so the pointers are not to be
// deleted or kept for long.
QList<const CLeagueEvent*> LeagueEventsScreen::LeagueCalendar(int league)
{
    QList<const CLeagueEvent*> events;
    if (!g_pDatabase)
        return events;
    for (const CLeagueEvent* event : g_pDatabase->LeagueEvents())
        if (event && event->m_iOwnerId == league && !event->m_bDisabled)
            events.append(event);
    // The stable sort keeps events of equal sort order as the database lists them.
    std::stable_sort(events.begin(), events.end(), CompareLeagueEventDate);
    return events;
}

/*
 * Lines up as many day widgets as the window width allows at construction and passes their link
 * clicks on as its own signal. The days get their dates from setDaysLabel, which does nothing
 * without a simulation.
 */
#include "ui/widgets/Calendar.h"

#include "core/database/GlobalState.h"
#include "core/sim/CSim.h"
#include "ui/screens/ShellState.h"
#include "ui/widgets/CalendarDay.h"
#include "ui/widgets/StyledBackground.h"

Calendar::Calendar(QWidget* parent) : QWidget(parent)
{
    BuildDays();
}

int Calendar::DaysForScreenWidth(int screenWidth)
{
    // Only whole days count: a width of 1280 leaves 618 pixels, and 618 / 181 gives 3 days.
    const int room = screenWidth - 662;
    return room > 0 ? room / CalendarDay::kWidth : 0;
}

void Calendar::BuildDays()
{
    const int count = DaysForScreenWidth(g_usWindowWidth);
    for (int i = 0; i < count; ++i)
    {
        auto* day = new CalendarDay(this);
        day->setGeometry(i * CalendarDay::kWidth, 0, CalendarDay::kWidth, CalendarDay::kHeight);
        connect(day, &CalendarDay::openLabelLink, this, &Calendar::openLabelLink);
        m_Days.push_back(day);
    }
}

void Calendar::setDaysLabel()
{
    if (!g_pSim)
        return;
    // The strip always starts with yesterday.
    QDate date = g_pSim->World().GetDate().addDays(-1);
    for (CalendarDay* day : m_Days)
    {
        day->SetDate(date);
        date = date.addDays(1);
    }
}

void Calendar::paintEvent(QPaintEvent*)
{
    PaintStyledBackground(this);
}

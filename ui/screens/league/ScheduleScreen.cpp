/*
 * Shows one league's games for one day and lets the user step from day to day. Both constructors
 * end in BuildLayout(), which creates the fixed widgets once and then calls updateScreen(). Every
 * change of day alters m_Day and calls updateScreen() again, which puts a new ScrollLabel for that
 * day into the scroll area and passes its signals on. League and date are saved as a history
 * entry, from which the second constructor restores the page.
 */
#include "ui/screens/league/ScheduleScreen.h"

#include "core/database/DATABASE.h"
#include "core/league/CLeague.h"
#include "ui/screens/DraftRooms.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/league/ScrollLabel.h"

#include <QLabel>
#include <QPushButton>
#include <QScrollArea>

ScheduleScreen::ScheduleScreen(QWidget* parent, LeagueRef league)
    : LeagueTabScreen(parent, kScreenType), m_iLeague(static_cast<uint16_t>(league.league))
{
    BuildLayout();
}

ScheduleScreen::ScheduleScreen(const HistoryEntry& entry, QWidget* parent)
    : LeagueTabScreen(parent, kScreenType), m_iLeague(static_cast<uint16_t>(entry.GetValue(0).toInt()))
{
    // Reads year, month and day in the order SaveHistoryEntry() writes them. Values that form no
    // date, such as three zeros, show today.
    m_Day.Show(QDate(entry.GetValue(1).toInt(), entry.GetValue(2).toInt(), entry.GetValue(3).toInt()));
    BuildLayout();
}

ScheduleScreen::~ScheduleScreen()
{
    SaveHistoryEntry();
}

void ScheduleScreen::SaveHistoryEntry()
{
    // The date is saved, not the distance from today, so an entry reopened some simulated days
    // later still shows the same day.
    const QDate day = m_Day.Day();
    PushHistoryEntry(kScreenType, {QVariant(int(m_iLeague)), QVariant(day.year()), QVariant(day.month()),
                                   QVariant(day.day())});
}

void ScheduleScreen::BuildLayout()
{
    using namespace LeagueScreenFrame;
    const int w = ScreenWidth();
    const int h = ScreenHeight();
    SetUpScreen(this, true);
    BuildLeagueTabRow(this, TabSchedule, m_iLeague);
    BuildSubBar(this);
    BuildBottomBar(this);
    // Must be set before updateScreen() at the end, which computes its heights from it.
    m_iContentBottom = h - 25;

    m_pScrollArea = new QScrollArea(this);
    m_pScrollArea->setObjectName(QStringLiteral("schedule_area"));
    m_pScrollArea->setFrameShape(QFrame::NoFrame);
    // The labels keep inside the width; only the day's length scrolls.
    m_pScrollArea->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pDateLabel = new QLabel(this);
    m_pDateLabel->setObjectName(QLatin1String(kDateLabel));
    m_pDateLabel->setGeometry(w - 230, 30, 110, 21);
    m_pDateLabel->setAlignment(Qt::AlignCenter);

    auto* prev = new QPushButton(tr("PREV"), this);
    prev->setObjectName(QLatin1String(kDayButton));
    prev->setGeometry(w - 330, 30, 90, 22);
    connect(prev, &QPushButton::clicked, this, &ScheduleScreen::prevDaySlot);
    auto* next = new QPushButton(tr("NEXT"), this);
    next->setObjectName(QLatin1String(kDayButton));
    next->setGeometry(w - 110, 30, 90, 22);
    connect(next, &QPushButton::clicked, this, &ScheduleScreen::nextDaySlot);
    updateScreen();
}

ScrollLabel* ScheduleScreen::GetScrollLabel() const
{
    // Null as long as the scroll area holds no container.
    return qobject_cast<ScrollLabel*>(m_pScrollArea->widget());
}

void ScheduleScreen::updateScreen()
{
    m_pLeague = DATABASE::GetLeague(m_iLeague);
    const QDate day = m_Day.Day();
    m_pDateLabel->setText(QStringLiteral("%1 / %2 / %3").arg(day.month()).arg(day.day()).arg(day.year()));

    auto* container = new ScrollLabel(this, m_iLeague, day);
    // Rounding up gives an odd last game its own row: 5 games need (5 + 1) / 2 = 3 rows.
    m_iGameCount = static_cast<uint16_t>(container->GetGameLabels().size());
    const int w = LeagueScreenFrame::ScreenWidth();
    // Room for two labels a row, and never less than the visible area.
    int height = ((m_iGameCount + 1) / 2) * ScrollLabel::kRowPitch + 10;
    if (height < m_iContentBottom - 49)
        height = m_iContentBottom - 49;
    container->setGeometry(0, 53, w - 13, height);
    connect(container, &ScrollLabel::openBoxscoreScreen, this, &ScheduleScreen::openBoxscoreScreen);
    connect(container, &ScrollLabel::openGameScreen, this, &ScheduleScreen::openGameScreen);
    connect(container, &ScrollLabel::openGamePreviewScreen, this, &ScheduleScreen::openGamePreviewScreen);
    connect(container, &ScrollLabel::openMessageDialog, this, &ScheduleScreen::openMessageDialog);

    // The area is 57 less than the content bottom and the container at least 49 less, so a day
    // with few games still fills the view.
    m_pScrollArea->setGeometry(0, 53, w, m_iContentBottom - 57);
    // The scroll area lets the former day's container go with its labels.
    m_pScrollArea->setWidget(container);
}

void ScheduleScreen::ShowDay(const QDate& day)
{
    m_Day.Show(day);
    updateScreen();
}

void ScheduleScreen::prevDaySlot()
{
    // Only the distance changes; Day() turns it into a date, so the ends of months and years need
    // no care here.
    --m_Day.m_iDaysFromToday;
    updateScreen();
}

void ScheduleScreen::nextDaySlot()
{
    ++m_Day.m_iDaysFromToday;
    updateScreen();
}

void ScheduleScreen::openLeagueInfoSlot()
{
    // The entry is saved before the signal goes out, so this page is already in the history when
    // the next one is asked for.
    SaveHistoryEntry();
    close();
    emit openLeagueInfoScreen(false);
}

void ScheduleScreen::openLeagueStandingsSlot()
{
    SaveHistoryEntry();
    close();
    emit openStandingsScreen(false);
}

void ScheduleScreen::openLeagueDraftSlot()
{
    SaveHistoryEntry();
    close();
    emit openDraftScreen(DraftRooms::RoomOf(-1, m_iLeague));
}

void ScheduleScreen::openLeagueRosterSlot()
{
    close();
    emit openLeagueRosterScreen(false, LeagueScreenFrame::kFreeAgentList);
}

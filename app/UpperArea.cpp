#include "app/UpperArea.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "ui/widgets/Calendar.h"

#include <QLabel>

UpperArea::UpperArea(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("upper_area"));
    setGeometry(0, 0, g_usWindowWidth, kHeight);
    auto* background = new QLabel(this);
    background->setObjectName(QStringLiteral("upper_area_bg"));
    background->setGeometry(0, 0, g_usWindowWidth, kHeight);

    m_pCalendar = new Calendar(this);
    m_pCalendar->setGeometry(592, 0, g_usWindowWidth - 662, 36);
    connect(m_pCalendar, &Calendar::openLabelLink, this, &UpperArea::openLabelLink);
}

void UpperArea::UpdateUpperArea()
{
    if (m_pCalendar && g_pDatabase && g_pDatabase->IsGameOpen())
        m_pCalendar->setDaysLabel();
    update();
}

void UpperArea::UpdateUpperAreaInfo(int nation, int league, int team, int player, int personal, int gameMenu,
                                    bool retired, bool zev)
{
    m_Info = Info{nation, league, team, player, personal, gameMenu, retired, zev};
    update();
}

void UpperArea::SetUpperArea(int mode, int page)
{
    Q_UNUSED(mode);
    Q_UNUSED(page);
    const CPersonnel* manager = DATABASE::GetPersonnel(g_usCurrentManagerId);
    const CTeam* club = manager ? DATABASE::GetTeam(manager->m_iTeamId) : nullptr;
    if (!club)
        return;
    g_iCurrentTeamId = club->m_iId;
    if (club->GetLeagueId() >= 0)
        g_usSelectedLeagueId = static_cast<uint16_t>(club->GetLeagueId());
    UpdateUpperArea();
}

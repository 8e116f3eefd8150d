#include "app/UpperArea.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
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

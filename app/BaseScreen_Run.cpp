#include "app/BaseScreen.h"
#include "app/DayRunner.h"
#include "app/UpperArea.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/screens/SimScreen.h"
#include "ui/screens/market/TransferCenterScreen.h"

#include <QPushButton>

void BaseScreen::SetUpDayRunner()
{
    m_pDayRunner = new DayRunner(*m_pUpperArea, this);
    // A run asked for by a menu or dialog starts once that has closed.
    connect(this, &BaseScreen::progressWorld, m_pDayRunner, &DayRunner::Queue);
}

void BaseScreen::HandStopButton(QWidget* screen)
{
    if (!m_pDayRunner)
        return;
    if (const auto* page = qobject_cast<SimScreen*>(screen))
        m_pDayRunner->SetStopButton(page->StopButton());
    else if (const auto* centre = qobject_cast<TransferCenterScreen*>(screen))
        m_pDayRunner->SetStopButton(centre->StopButton());
}

#include "app/BaseScreen.h"
#include "app/DayRunner.h"
#include "app/Navigator.h"
#include "app/UpperArea.h"
#include "core/database/DATABASE.h"
#include "core/database/Log.h"
#include "core/league/CLeague.h"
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
    // A new page of the run shows the run's next step at once.
    m_SimPace.Restart();
    if (!m_pDayRunner)
        return;
    if (const auto* page = qobject_cast<SimScreen*>(screen))
        m_pDayRunner->SetStopButton(page->StopButton());
    else if (const auto* centre = qobject_cast<TransferCenterScreen*>(screen))
        m_pDayRunner->SetStopButton(centre->StopButton());
}

void BaseScreen::openSimScreen()
{
    // Also over an empty screen area (a game without a home page yet), never
    // over the live game.
    if (!m_pGameScreen && CurrentScreenType() != kSimScreen)
    {
        if (CanBuild(kSimScreen, false))
        {
            CloseCurrentScreen();
            UpdateScreenArea();
            closeDialog();
            QWidget* screen = BuildScreen(kSimScreen, false, Navigator::LeagueArgument());
            m_pSimScreen = m_pCurrentScreen = screen;
            if (screen)
            {
                HandStopButton(screen);
                screen->show();
            }
        }
        else
            LogLine(QStringLiteral("Screens - openSimScreen: no sim page in this version"));
    }
    RefreshTopBar(TopBar::League);
}

void BaseScreen::updateSimScreen(QString step, int league, bool standings, bool start)
{
    const CLeague* shown = DATABASE::GetLeague(league < 0 ? 0 : league);
    const bool offseason = shown && shown->GetSeasonPhase() == CLeague::PhaseOffSeason;
    const int type = m_pCurrentScreen ? CurrentScreenType() : -1;
    if (type != kSimScreen && type != kTransferCenterScreen)
        return;
    // The page that suits the league's phase comes at once.
    if (type == kSimScreen && offseason)
        openTransferCenterScreen(false, false);
    else if (type == kTransferCenterScreen && !offseason)
        openSimScreen();
    else
    {
        const SimPagePace::Step paced = m_SimPace.Take(standings, start);
        if (!paced.due)
            return;
        if (auto* sim = qobject_cast<SimScreen*>(m_pCurrentScreen.data()))
            sim->UpdateSimScreen(step, paced.standings);
        else if (auto* centre = qobject_cast<TransferCenterScreen*>(m_pCurrentScreen.data()))
        {
            centre->UpdateTransferCenter(step);
            if (paced.start)
                centre->UpdateTransferCenterTables();
        }
    }
    RefreshTopBar(TopBar::League);
}

// What a run of days in the window costs beside its days: the page and the top
// bar are refreshed by the days, never by the number of clubs in the world.
#include "app/BaseScreen.h"
#include "app/DayRunner.h"
#include "app/UpperArea.h"
#include "core/sim/CSim.h"
#include "support/ScreenShell.h"
#include "ui/game/MenuTestWorld.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
// The window's run of days over the real day of the engine, whose progress
// steps reach the page as the program wires them; no autosave.
class RunRefresh : public ScreenShell<MenuTestWorld>
{
protected:
    void SetUp() override
    {
        World().m_iAutosave = 99;
        m_Feed = QObject::connect(g_pSim, &CSim::UpdateSimScreen, Screens(), &BaseScreen::updateSimScreen);
        // Every step a frame of its own, as on a machine that takes its time:
        // the page asks the bar at every step the engine reports.
        Screens()->SetSimPageClock([this] { return m_iNowMs += 1000; });
    }
    void TearDown() override
    {
        Screens()->SetSimPageClock({});
        QObject::disconnect(m_Feed);
        Screens()->openStartScreen();
        Settle();
    }
    void RunDays(int days)
    {
        World().m_dSimTarget = Today().addDays(days);
        Screens()->GetDayRunner()->Run(-5);
        Settle();
    }
    struct Counts
    {
        int restyles = 0;
        int refreshes = 0;
        int steps = 0;
    };
    // A week's run: the bar's restyles and refreshes, and the progress steps
    // the engine reported.
    Counts RunWeek()
    {
        const UpperArea& bar = *Screens()->GetUpperArea();
        QSignalSpy steps(g_pSim, &CSim::UpdateSimScreen);
        const Counts before{bar.Restyles(), bar.RunRefreshes(), 0};
        const QDate start = Today();
        RunDays(7);
        EXPECT_EQ(Today(), start.addDays(7)) << "the week is played";
        return {bar.Restyles() - before.restyles, bar.RunRefreshes() - before.refreshes,
                static_cast<int>(steps.count())};
    }

    QMetaObject::Connection m_Feed;
    qint64 m_iNowMs = 0;
};

TEST_F(RunRefresh, TheTopBarIsRestyledByTheDaysNotByTheClubs)
{
    // The bar takes the look of a run once before the weeks are counted.
    RunDays(1);
    const Counts few = RunWeek();
    for (int i = 0; i < 120; ++i)
        world.AddTeam(league);
    const Counts many = RunWeek();
    ASSERT_GT(many.steps, few.steps + 7 * 100) << "the club day reports a step for every club";
    EXPECT_EQ(many.restyles, few.restyles);
    // A new date, a new record: a refresh or two a day at most.
    EXPECT_LE(few.refreshes, 2 * 7);
    EXPECT_LE(many.refreshes, 2 * 7);
    EXPECT_GE(many.refreshes, 7) << "the bar shows every new day";
}
} // namespace

/*
 * Runs DayRunner against an UpperArea bar and checks where a run stops and which signals the bar
 * sends. The parameterised suite covers the stop day for each target code, and the single tests
 * cover stop requests, dismissal, a missing manager and the screen shown afterwards. Days are
 * simulated by the fixture's hook, which advances the date, counts the day and then calls the
 * test's own onDay. Signal spies must be attached before Run, since they record only what is sent
 * after that.
 */
#include "app/UpperArea.h"
#include "core/database/ActingManager.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/helper/CHelper.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/news/CLeagueEvent.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "support/NavigationSupport.h"
#include "ui/app/SimRunWorld.h"
#include "ui/screens/ShellState.h"

#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <functional>

namespace
{
// One run to a target: setUp may be null and runs after the start date is set, and days is how far
// the run must go.
struct TargetCase
{
    const char* name;
    QDate start;
    int code;
    std::function<void(SimRunWorld&)> setUp;
    int days;
};

void PrintTo(const TargetCase& c, std::ostream* os)
{
    *os << c.name;
}

using SimRun = SimRunWorld;

class SimRunTargets : public SimRunWorld, public ::testing::WithParamInterface<TargetCase>
{
};

TEST_P(SimRunTargets, StopOnTheTargetDay)
{
    const TargetCase& c = GetParam();
    m_Date.SetToday(c.start);
    if (c.setUp)
        c.setUp(*this);
    UpperArea bar(nullptr);
    DayRunner runner(bar);
    // The run is over when Run returns, so the count and the date can be checked straight away.
    // Both are compared because the count alone would miss a date moved by something other than
    // the day hook.
    runner.Run(c.code);
    EXPECT_EQ(days, c.days);
    EXPECT_EQ(m_Date.World().GetDate(), c.start.addDays(c.days));
}

// Puts a draft on the given date and links it to the league by the id that append returns. An
// event of type 2 is added only when the manager keeps the draft, so in the delegated case the
// date can be found only through the draft record.
void DraftOn(SimRunWorld& w, const QDate& date, bool keeps)
{
    auto* draft = new CDraft();
    draft->m_iId = g_Drafts.append(draft);
    draft->m_dateDraft = date;
    w.league->m_iDraftOneId = draft->m_iId;
    w.manager->m_bOwnDraft = keeps;
    if (keeps)
        g_pDatabase->AddEvent(date, 2, w.league->GetId());
}

// The codes -1 to -6 ask for one day, the next Monday, month or year, a chosen date and the next
// game; the other cases pass an event type. A start that already lies on a boundary moves to the
// next one: Monday 20 October 2014 runs 7 days, not 0. From 15 January the first of February is 17
// days away. A chosen date or a game that is today gives 0 days.
INSTANTIATE_TEST_SUITE_P(
    UpperArea, SimRunTargets,
    ::testing::Values(
        TargetCase{"OneDay", QDate(2014, 10, 15), -1, nullptr, 1},
        TargetCase{"NextMondayFromSunday", QDate(2014, 10, 19), -2, nullptr, 1},
        TargetCase{"NextMondayFromMonday", QDate(2014, 10, 20), -2, nullptr, 7},
        TargetCase{"NextMonthFromTheLastOfJanuary", QDate(2015, 1, 31), -3, nullptr, 1},
        TargetCase{"NextMonthFromTheFifteenth", QDate(2015, 1, 15), -3, nullptr, 17},
        TargetCase{"NextYearFromNewYearsEve", QDate(2014, 12, 31), -4, nullptr, 1},
        TargetCase{"ChosenDate", QDate(2014, 10, 15), -5,
                   [](SimRunWorld& w) { w.m_Date.World().m_dSimTarget = QDate(2014, 10, 25); }, 10},
        TargetCase{"ChosenDateTodayEndsAtOnce", QDate(2014, 10, 15), -5,
                   [](SimRunWorld& w) { w.m_Date.World().m_dSimTarget = QDate(2014, 10, 15); }, 0},
        TargetCase{"ChosenDateInThePastEndsAtOnce", QDate(2014, 10, 15), -5,
                   [](SimRunWorld& w) { w.m_Date.World().m_dSimTarget = QDate(2014, 9, 1); }, 0},
        TargetCase{"NextGameOnAGameDaySimulatesNothing", QDate(2014, 10, 15), -6,
                   [](SimRunWorld& w) { w.AddGame(QDate(2014, 10, 15)); }, 0},
        TargetCase{"NextGameStopsOnTheMorningOfTheGame", QDate(2014, 10, 15), -6,
                   [](SimRunWorld& w) { w.AddGame(QDate(2014, 10, 18)); }, 3},
        TargetCase{"NextGameWithoutAClubIsOneDay", QDate(2014, 10, 15), -6,
                   [](SimRunWorld& w)
                   {
                       // The game three days ahead stays in the schedule, so the single day comes
                       // from the manager having no club and not from a lack of games.
                       w.AddGame(QDate(2014, 10, 18));
                       w.manager->SetTeamId(-1);
                   },
                   1},
        TargetCase{"SeasonEvent", QDate(2014, 10, 15), CLeagueEvent::TypeTradingDeadline,
                   [](SimRunWorld& w) {
                       g_pDatabase->AddEvent(QDate(2014, 10, 19), CLeagueEvent::TypeTradingDeadline,
                                             w.league->GetId());
                   },
                   4},
        TargetCase{"DraftKeptStopsOnDraftDay", QDate(2014, 10, 15), 2,
                   [](SimRunWorld& w) { DraftOn(w, QDate(2014, 10, 20), true); }, 5},
        TargetCase{"DraftDelegatedStopsOnDraftDay", QDate(2014, 10, 15), 2,
                   [](SimRunWorld& w) { DraftOn(w, QDate(2014, 10, 20), false); }, 5},
        TargetCase{"ExpansionDayInAStandardGame", QDate(2015, 6, 28), -5,
                   [](SimRunWorld& w)
                   {
                       // The target is 5 days away, but the run must break off after 3, on 1 July.
                       // The historical case below has the same dates and flag and differs only in
                       // the world kind, which lets it go the full 5 days.
                       w.m_Date.World().m_dSimTarget = QDate(2015, 7, 3);
                       w.m_Date.World().m_bExpandIn2015 = true;
                   },
                   3},
        TargetCase{"ExpansionDayNotInAHistoricalGame", QDate(2015, 6, 28), -5,
                   [](SimRunWorld& w)
                   {
                       w.m_Date.World().m_dSimTarget = QDate(2015, 7, 3);
                       w.m_Date.World().m_bExpandIn2015 = true;
                       w.m_Date.World().m_iWorldKind = 2;
                   },
                   5}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

// Starting on Tuesday 30 June, the run to the next Monday passes 1 July, sends the signal and
// clears the flag. The date is then set back, so the second run reaches 1 July again and must stay
// silent because the flag is gone.
TEST_F(SimRun, TheExpansionDialogOpensOncePerGame)
{
    m_Date.SetToday(QDate(2015, 6, 30));
    m_Date.World().m_bExpandIn2015 = true;
    UpperArea bar(nullptr);
    DayRunner runner(bar);
    QSignalSpy expand(&bar, &UpperArea::openExpandLeagueDialog);
    runner.Run(-2);
    ASSERT_EQ(expand.count(), 1);
    EXPECT_FALSE(m_Date.World().m_bExpandIn2015);
    m_Date.SetToday(QDate(2015, 6, 30));
    runner.Run(-1);
    EXPECT_EQ(expand.count(), 1);
}

TEST_F(SimRun, AStopRequestLetsTheDayCompleteAndEndsTheRun)
{
    UpperArea bar(nullptr, &Nav());
    DayRunner runner(bar);
    // Combined with && on each day, so one enabled button on a single day leaves it false for
    // good.
    bool buttonsOffDuringTheRun = true;
    onDay = [&]
    {
        buttonsOffDuringTheRun = buttonsOffDuringTheRun && !bar.PlayButton()->isEnabled() &&
                                 !bar.BackButton()->isEnabled() && !bar.NextButton()->isEnabled();
        // A screen's information update during the run must not wake the back button.
        bar.UpdateUpperAreaInfo(-1, -1, club->GetId(), -1, -1);
        // The fixture has already counted the day when onDay runs, so the request comes at the end
        // of the third day and no fourth may follow. Left alone, the run to the next year would
        // take 78 days from 15 October.
        if (days == 3)
            manager->RequestStop();
    };
    // Position 2 of 2 is the end of the history: there is something to go back to and nothing
    // ahead. That is why the back button must be enabled after the run and the next button must
    // not.
    Nav().m_iCurrent = 2;
    Nav().m_iCount = 2;
    QSignalSpy home(&bar, qOverload<bool>(&UpperArea::openHomeScreen));
    QSignalSpy page(&bar, &UpperArea::openSimScreen);
    runner.Run(-4);
    EXPECT_EQ(days, 3);
    EXPECT_TRUE(buttonsOffDuringTheRun);
    EXPECT_EQ(page.count(), 1);
    ASSERT_EQ(home.count(), 1);
    EXPECT_FALSE(home.at(0).at(0).toBool());
    // Afterwards the buttons follow the history again, and the next run starts afresh.
    EXPECT_TRUE(bar.PlayButton()->isEnabled());
    EXPECT_TRUE(bar.BackButton()->isEnabled());
    EXPECT_FALSE(bar.NextButton()->isEnabled());
    EXPECT_FALSE(g_bMultiDayRun);
    // The hook refers to this test's local variables and checks buttons for a long run, so it is
    // removed before the one-day run.
    onDay = nullptr;
    runner.Run(-1);
    // The counter carries on across runs: 3 days before and 1 now. A stop request left over from
    // the first run could have kept it at 3.
    EXPECT_EQ(days, 4);
    // The counters changed above go back to zero, so this test's history does not stay behind in
    // Nav().
    Nav().m_iCurrent = 0;
    Nav().m_iCount = 0;
}

TEST_F(SimRun, EscapeOnTheBarAsksForAStopButKeepsADismissal)
{
    // No run is active here. sendEvent delivers the key press before it returns, so the status can
    // be read on the next line.
    UpperArea bar(nullptr);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&bar, &escape);
    EXPECT_EQ(manager->GetManagerStatus(), CPersonnel::kStopRequested);
    // The dismissal replaces the stop request, and the second Escape must not overwrite it, or the
    // manager would never be told.
    manager->SetManagerStatus(CPersonnel::kManagerDismissed);
    QCoreApplication::sendEvent(&bar, &escape);
    EXPECT_EQ(manager->GetManagerStatus(), CPersonnel::kManagerDismissed);
}

TEST_F(SimRun, ADismissalOnTheLastDayIsToldAfterTheRun)
{
    UpperArea bar(nullptr);
    DayRunner runner(bar);
    onDay = [&]
    {
        // The dismissal alone has to end the run: nobody asks for a stop, and the next year is
        // still far off.
        if (days == 2)
            manager->SetManagerStatus(CPersonnel::kManagerDismissed);
    };
    QSignalSpy messages(&bar, &UpperArea::openMessageDialog);
    QSignalSpy news(&bar, &UpperArea::openManagerNewsScreen);
    runner.Run(-4);
    EXPECT_EQ(days, 2);
    ASSERT_EQ(messages.count(), 1);
    // The message text is the signal's second argument.
    EXPECT_EQ(messages.at(0).at(1).toString(), QStringLiteral("You have been released!"));
    EXPECT_EQ(news.count(), 1);
    // The status is cleared once the news has been given, so the same dismissal is not reported
    // again by a later run.
    EXPECT_EQ(manager->GetManagerStatus(), 0);
}

TEST_F(SimRun, NoActiveManagerRunsNothing)
{
    // The fixture has already made a manager active, so this undoes that part before the run. The
    // run must then return without opening the simulation page or leaving the buttons off.
    SetActingManager(kNoManager);
    UpperArea bar(nullptr);
    DayRunner runner(bar);
    QSignalSpy page(&bar, &UpperArea::openSimScreen);
    runner.Run(-4);
    EXPECT_EQ(days, 0);
    EXPECT_EQ(page.count(), 0);
    EXPECT_TRUE(bar.PlayButton()->isEnabled());
}

TEST_F(SimRun, AOneDayRunLeavesTheButtonsAndRefreshesTheScreen)
{
    UpperArea bar(nullptr);
    DayRunner runner(bar);
    QSignalSpy page(&bar, &UpperArea::openSimScreen);
    QSignalSpy refresh(&bar, &UpperArea::updateMainScreen);
    QSignalSpy menu(&bar, &UpperArea::updateSimMenu);
    runner.Run(-1);
    // Longer runs open the simulation page, as the stop request test shows; a single day stays on
    // the current screen and sends one refresh for it and one for the menu.
    EXPECT_EQ(page.count(), 0);
    EXPECT_EQ(refresh.count(), 1);
    EXPECT_EQ(menu.count(), 1);
}

TEST_F(SimRun, TheOffseasonShowsTheTransferCentre)
{
    // Phase 2 is set before the run because the screen opened at its end depends on it. From
    // Wednesday 15 October the run to Monday takes 5 days, so this covers the end of a longer run.
    league->SetSeasonPhase(2);
    UpperArea bar(nullptr);
    DayRunner runner(bar);
    QSignalSpy centre(&bar, &UpperArea::openTransferCenterScreen);
    runner.Run(-2);
    ASSERT_EQ(centre.count(), 1);
    EXPECT_FALSE(centre.at(0).at(0).toBool());
    EXPECT_TRUE(centre.at(0).at(1).toBool());
}
} // namespace

#include "app/DayRunner.h"

#include "app/BaseScreen.h"
#include "app/UpperArea.h"
#include "support/ScreenShell.h"
#include "support/SuiteNames.h"
#include "ui/game/MenuTestWorld.h"
#include "ui/screens/SimScreen.h"
#include "ui/screens/market/TransferCenterScreen.h"
#include "ui/tables/Table.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QWindow>
#include <gtest/gtest.h>

#include <functional>

namespace
{
// What the player does on the third day of a run to next year.
enum class Act
{
    ClickStop,    // clicks the stop button of the page the run shows
    PressEscape,  // presses Escape over the page
    ClickAnother, // clicks another button of the page
};

struct RunCase
{
    const char* name;
    int seasonPhase; // 2: the off-season, where the run shows the transfer centre
    Act act;
    int days; // simulated before the run ends
};

void PrintTo(const RunCase& c, std::ostream* os)
{
    *os << c.name;
}

// Where the desktop delivers the pointer's events at the widget's place: to
// the window, which hands them on to the widget under the pointer.
struct WindowPoint
{
    QWindow* window = nullptr;
    QPointF at;     // in the window
    QPointF global; // on the screen
};
WindowPoint PointOf(QWidget* widget, qreal offset)
{
    const QPointF global = widget->mapToGlobal(QPointF(offset, offset));
    return {widget->window()->windowHandle(), widget->window()->mapFromGlobal(global), global};
}

void Click(QWidget* widget)
{
    const WindowPoint p = PointOf(widget, 5);
    ASSERT_NE(p.window, nullptr) << "the page is on screen";
    QMouseEvent press(QEvent::MouseButtonPress, p.at, p.global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, p.at, p.global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(p.window, &press);
    QApplication::sendEvent(p.window, &release);
}

// The screen manager's run of days, asked for as the play menu asks for it.
// A run that nothing stops ends after thirty days, as if the player had
// pressed Escape then.
class DayRunnerCases : public ScreenShell<MenuTestWorld>, public ::testing::WithParamInterface<RunCase>
{
protected:
    void TearDown() override
    {
        DayRunner::SetDaySimulation({});
        Screens()->openStartScreen();
        Settle();
    }
};

TEST_P(DayRunnerCases, ThePageOfTheRunHandsItTheStopButton)
{
    const RunCase& c = GetParam();
    league->SetSeasonPhase(c.seasonPhase);
    DayRunner* runner = Screens()->GetDayRunner();
    ASSERT_NE(runner, nullptr);
    int days = 0;
    bool otherClicked = false;
    QByteArray pageClass;
    bool pagesOwnButton = false;
    DayRunner::SetDaySimulation(
        [&]
        {
            // The day reports its progress to the page, as the engine's does.
            Screens()->updateSimScreen(QString(), league->GetId(), true, true);
            ++days;
            m_Date.SetToday(Today().addDays(1));
            if (days == 3)
            {
                QWidget* page = Screens()->CurrentScreen();
                QAbstractButton* handed = runner->StopButton();
                ASSERT_NE(page, nullptr);
                pageClass = page->metaObject()->className();
                if (const auto* sim = qobject_cast<SimScreen*>(page))
                    pagesOwnButton = handed && handed == sim->StopButton();
                else if (const auto* centre = qobject_cast<TransferCenterScreen*>(page))
                    pagesOwnButton = handed && handed == centre->StopButton();
                switch (c.act)
                {
                case Act::ClickStop:
                    ASSERT_NE(handed, nullptr);
                    Click(handed);
                    break;
                case Act::PressEscape:
                {
                    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                    QApplication::sendEvent(page, &escape);
                    break;
                }
                case Act::ClickAnother:
                {
                    auto* other = new QPushButton(QStringLiteral("Other"), page);
                    other->show();
                    QObject::connect(other, &QPushButton::clicked, [&] { otherClicked = true; });
                    Click(other);
                    break;
                }
                }
            }
            if (days >= 30)
                manager->RequestStop();
        });
    emit Screens()->progressWorld(-4);
    EXPECT_EQ(days, 0) << "the run waits for the event loop";
    QCoreApplication::processEvents();
    Settle();
    EXPECT_EQ(days, c.days);
    EXPECT_FALSE(otherClicked) << "only the stop button takes clicks during the run";
    EXPECT_FALSE(runner->IsRunning());
    EXPECT_EQ(pageClass, c.seasonPhase == 2 ? "TransferCenterScreen" : "SimScreen");
    EXPECT_TRUE(pagesOwnButton) << "the page of the run handed its stop button over";
    // The bar takes clicks again, and the next run starts afresh.
    EXPECT_TRUE(Screens()->GetUpperArea()->PlayButton()->isEnabled());
    const int before = days;
    runner->Run(-1);
    EXPECT_EQ(days, before + 1);
}

// What reaches a widget of the page from the pointer.
class PointerEvents : public QObject
{
public:
    int moves = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        moves += type == QEvent::MouseMove || type == QEvent::HoverMove || type == QEvent::HoverEnter ||
                 type == QEvent::Enter;
        return false;
    }
};

void MoveOver(QWidget* widget)
{
    const WindowPoint p = PointOf(widget, 8);
    ASSERT_NE(p.window, nullptr) << "the page is on screen";
    QMouseEvent move(QEvent::MouseMove, p.at, p.global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(p.window, &move);
}

class DayRunnerPointer : public ScreenShell<MenuTestWorld>
{
protected:
    void TearDown() override
    {
        DayRunner::SetDaySimulation({});
        Screens()->openStartScreen();
        Settle();
    }
};

// The pointer passing over the sim page's tables during a run draws no row
// anew; the stop button still lights up under it.
TEST_F_IN(DayRunner, DayRunnerPointer, APointerMovingOverThePageHoversOnlyTheStopButton)
{
    DayRunner* runner = Screens()->GetDayRunner();
    ASSERT_NE(runner, nullptr);
    PointerEvents table, button;
    int days = 0;
    DayRunner::SetDaySimulation(
        [&]
        {
            Screens()->updateSimScreen(QString(), league->GetId(), true, true);
            ++days;
            m_Date.SetToday(Today().addDays(1));
            auto* page = qobject_cast<SimScreen*>(Screens()->CurrentScreen());
            ASSERT_NE(page, nullptr);
            if (days == 1)
            {
                page->StandingsTable()->viewport()->installEventFilter(&table);
                runner->StopButton()->installEventFilter(&button);
            }
            if (days == 2)
            {
                MoveOver(page->StandingsTable()->viewport());
                MoveOver(runner->StopButton());
            }
            if (days >= 3)
                manager->RequestStop();
        });
    emit Screens()->progressWorld(-4);
    QCoreApplication::processEvents();
    Settle();
    ASSERT_EQ(days, 3);
    EXPECT_EQ(table.moves, 0) << "the standings' rows were hovered during the run";
    EXPECT_GT(button.moves, 0) << "the stop button shows the pointer over it";
}

INSTANTIATE_TEST_SUITE_P(
    DayRunner, DayRunnerCases,
    ::testing::Values(RunCase{"TheSimPagesStopButton", 1, Act::ClickStop, 3},
                      RunCase{"EscapeOverTheSimPage", 1, Act::PressEscape, 3},
                      RunCase{"AnotherButtonOfTheSimPageTakesNoClick", 1, Act::ClickAnother, 30},
                      RunCase{"TheTransferCentresStopButton", 2, Act::ClickStop, 3},
                      RunCase{"AnotherButtonOfTheTransferCentreTakesNoClick", 2, Act::ClickAnother, 30}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });
} // namespace

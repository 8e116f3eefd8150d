#include "app/DayRunner.h"
#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/database/ShellServices.h"
#include "core/league/CLeague.h"
#include "core/news/CMessage.h"
#include "core/news/CMessageLink.h"
#include "core/people/CPerson.h"
#include "core/people/CPersonnel.h"
#include "core/sim/CSim.h"
#include "core/sim/RunControl.h"
#include "core/sim/WorldAudit.h"
#include "core/team/CTeam.h"
#include "core/transactions/CDraft.h"
#include "core/transactions/NewsAnswers.h"
#include "ui/screens/RunType.h"
#include "app/Navigator.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/news/ManagerNewsScreen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <optional>

// The run of simulated days: the only thing that moves the world forward.
// Each pass first checks the active manager's inbox and the club of every
// human manager; only when none of them stopped the run is the day simulated
// (today's games, then the day's work with the date step). The pass then
// tests whether the target has been reached.

namespace DayRunnerLocal
{
constexpr int kAuditLinesPerDay = 50;

DayRunner::DaySimulation& CustomDay()
{
    static DayRunner::DaySimulation simulate;
    return simulate;
}

// In debug mode the world checks itself after every day and writes what it
// finds to the trace log; the player never sees it.
void AuditDay()
{
    if (!g_bDebugMode)
        return;
    static WorldAudit::Auditor auditor;
    WorldAudit::TraceDay(auditor, kAuditLinesPerDay);
}

// False when the day's automatic save failed: the run stops there.
bool SimulateDay(QString& failure)
{
    if (CustomDay())
    {
        CustomDay()();
        return true;
    }
    if (!g_pSim)
        return true;
    g_pSim->SimDay(ActingManager());
    QString message;
    const QMetaObject::Connection said =
        QObject::connect(g_pSim, &CSim::AutosaveFailed, [&message](const QString& text) { message = text; });
    const bool saved = g_pSim->AdvanceWorldDate(ActingManager());
    QObject::disconnect(said);
    AuditDay();
    if (!saved)
        failure = message;
    return saved;
}

// The season events a run can go to, by their calendar event type.
bool IsEventCode(int type)
{
    static const int kCodes[] = {2, 5, 6, 12, 14, 17, 18, 19, 20, 21, 22, 23, 25, 39};
    return std::find(std::begin(kCodes), std::end(kCodes), type) != std::end(kCodes);
}

// While a run of several days is on screen, the window takes no input but
// Escape and a click on the stop button the shown screen handed over, which
// ask the run to stop after the day in progress; closing the window asks the
// same. The day's progress steps let the event loop run, so both are seen at
// once.
class RunInputGuard : public QObject
{
public:
    explicit RunInputGuard(const DayRunner& runner) : m_Runner(runner), m_Saved(GetProgressHook())
    {
        qApp->installEventFilter(this);
        SetProgressHook([] { QCoreApplication::processEvents(QEventLoop::AllEvents); });
    }
    ~RunInputGuard() override
    {
        qApp->removeEventFilter(this);
        SetProgressHook(m_Saved);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        switch (event->type())
        {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape)
                RequestStop();
            return true;
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::Wheel:
        case QEvent::ContextMenu:
            return true;
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        // A pointer moving over the page hovers nothing but the stop button: the
        // rows and buttons it passed would be drawn anew at every move, and
        // nothing of the page but the button takes the pointer during a run.
        // What the pointer leaves is still told, so that nothing stays lit.
        case QEvent::MouseMove:
        case QEvent::HoverEnter:
        case QEvent::HoverMove:
        case QEvent::Enter:
        case QEvent::ToolTip:
            // The desktop hands a click to the window first, which passes it on
            // to the widget under the pointer: only that widget's copy is judged.
            if (!watched->isWidgetType())
                return false;
            return watched != m_Runner.StopButton();
        case QEvent::Close:
            if (watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow())
            {
                RequestStop();
                event->ignore();
                return true;
            }
            return false;
        default:
            return false;
        }
    }

private:
    static void RequestStop()
    {
        RunControl::Stop(ActingManager());
    }
    const DayRunner& m_Runner;
    std::function<void()> m_Saved;
};
} // namespace DayRunnerLocal

using namespace DayRunnerLocal;

void DayRunner::SetDaySimulation(DaySimulation simulate)
{
    CustomDay() = std::move(simulate);
}

QDate DayRunner::RunTargetDate(int type, const QDate& today, const QDate& stored)
{
    switch (type)
    {
    case RunOneDay:
        return today.addDays(1);
    case RunToNextWeek:
        return today.addDays(8 - today.dayOfWeek());
    case RunToNextMonth:
    {
        const QDate next = today.addMonths(1);
        return QDate(next.year(), next.month(), 1);
    }
    case RunToNextYear:
        return QDate(today.year() + 1, 1, 1);
    case RunToDate:
        return stored;
    case RunToNextGame:
        return today;
    default:
        return QDate();
    }
}

void DayRunner::StopWithMessage(UpperArea::RunPass& pass, const QString& title, const QString& text)
{
    pass.stop = true;
    pass.handled = true;
    emit m_Bar.openMessageDialog(title, text, UpperArea::tr("Ok"), QString(), QString());
}

bool DayRunner::CheckUnansweredMessage(const CPersonnel& manager, UpperArea::RunPass& pass)
{
    if (!g_pDatabase)
        return false;
    QList<CMessage*> messages;
    g_pDatabase->GetInboxMessages(messages, 2010, false, ActingManager());
    for (const CMessage* message : std::as_const(messages))
    {
        if (!message || !message->m_bMayInterrupt)
            continue;
        const CMessageLink* link = g_pDatabase->FindMessageLink(message->m_iNumber, manager.m_iId);
        if (!link || !link->m_bAwaitsAnswer || link->m_bAnswered)
            continue;
        const int code = message->m_iAnswerCode;
        // A job offer can be taken up on the day after it came only; after
        // that day it no longer holds up the season.
        if (code == CMessage::AnswerOfferSheet || code == CMessage::AnswerCompensation ||
            (code == CMessage::AnswerJobOffer && manager.m_bBreakMessage &&
             NewsAnswers::IsJobOfferOpen(*message, CPerson::Today())))
        {
            Navigator::PutInView(QVariant::fromValue(ClubRef{manager.m_iTeamId}));
            emit m_Bar.openManagerNewsScreen(false, -1);
            StopWithMessage(pass, UpperArea::tr("Attention!"), UpperArea::tr("You have to answer a PM!"));
            return true;
        }
    }
    return false;
}

DayRunner::DayRunner(UpperArea& bar, QObject* parent) : QObject(parent), m_Bar(bar) {}

void DayRunner::Run(int type)
{
    CPersonnel* manager = ActingManager();
    // No run without an active manager, and never a run inside a run.
    if (!manager || !g_pSim || m_bRunning)
        return;
    // A dismissal that waits to be told outlives the new run's start.
    RunControl::Start(*manager);
    CTeam* club = DATABASE::GetTeam(manager->m_iTeamId);
    // The next game of a manager without a club: one day.
    if (type == RunToNextGame && !club)
        type = RunOneDay;
    const CLeague* league = club ? DATABASE::GetLeague(club->GetLeagueId()) : DATABASE::GetLeague(0);
    CWorld& world = g_pSim->World();
    const QDate target = RunTargetDate(type, world.GetDate(), world.m_dSimTarget);
    const bool severalDays = type != RunOneDay;

    std::optional<RunInputGuard> guard;
    g_bMultiDayRun = severalDays;
    if (severalDays)
    {
        m_bRunning = true;
        m_Bar.SetRunning(true);
        m_Bar.DisableButtons();
        guard.emplace(*this);
        if (league && league->GetSeasonPhase() == CLeague::PhaseOffSeason)
            emit m_Bar.openTransferCenterScreen(false, true);
        else
            emit m_Bar.openSimScreen();
    }
    g_pSim->SetSimPageShown(severalDays);
    if (league && league->m_vSchedule.isEmpty())
        LogLine(QStringLiteral("Progress World - No Games Scheduled (%1)").arg(league->GetAbbreviation()));

    UpperArea::RunPass pass;
    // A chosen date that is today or already past: nothing to run.
    if (type == RunToDate && (!target.isValid() || target <= world.GetDate()))
        pass.stop = true;
    while (!pass.stop)
    {
        if (RunControl::StopAsked(*manager))
            pass.stop = true;
        CheckUnansweredMessage(*manager, pass);
        if (type == RunToNextGame && !pass.stop && club->HasGameToday(true))
        {
            pass.stop = true;
            emit m_Bar.openHomeScreen(false);
        }
        const QList<CPersonnel*> humans = g_HumanManagers;
        for (CPersonnel* human : humans)
            m_Bar.RunClubChecks(human, human == manager, pass);
        if (pass.stop)
            break;

        const QDate simulated = world.GetDate();
        QString failure;
        const bool saved = SimulateDay(failure);
        // The bar shows the new day while the run goes on.
        m_Bar.UpdateUpperArea();
        if (!saved)
        {
            StopWithMessage(pass, UpperArea::tr("Auto-Save"), failure);
            break;
        }

        bool reached = target.isValid() && world.GetDate() == target;
        if (!reached && club && league)
        {
            const int owner = league->GetId();
            const bool event = g_pDatabase && g_pDatabase->HasEventToday(type, owner, false, false);
            if (type == 2 || type == 23)
            {
                const CDraft* draft =
                    DATABASE::GetDraft(type == 2 ? league->GetDraftOneId() : league->GetDraftTwoId());
                reached = manager->m_bOwnDraft ? event : draft && simulated == draft->GetDate().addDays(-1);
            }
            else if (IsEventCode(type))
                reached = event;
        }
        if (reached || RunControl::ExpansionOffered(world))
            break;
    }

    g_pSim->SetSimPageShown(false);
    g_bMultiDayRun = false;
    if (severalDays)
    {
        guard.reset();
        m_bRunning = false;
        m_Bar.SetRunning(false);
        m_Bar.EnableButtons();
        if (!pass.handled)
            emit m_Bar.openHomeScreen(false);
        else
            emit m_Bar.updateMainScreen();
    }
    else
    {
        emit m_Bar.updateMainScreen();
        emit m_Bar.updateSimMenu();
    }
    if (RunControl::ExpansionOffered(world))
    {
        emit m_Bar.openExpandLeagueDialog(0);
        RunControl::ExpansionOfferMade(world);
    }
}

void DayRunner::Queue(int type)
{
    QTimer::singleShot(0, this, [this, type] { Run(type); });
}

void UpperArea::SetDaySimulation(std::function<void()> simulate)
{
    DayRunner::SetDaySimulation(std::move(simulate));
}

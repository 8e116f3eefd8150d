// A month of the shipped world in the real window, then the same month
// headless, in one process on the same threads: what the window costs a player
// beyond the engine.
//
// The window is the program's own (its settings, folders, skin and fonts in a
// home of the bench's own), offscreen unless a platform is named. A new game
// starts from the quick-start set as the new-game dialogs start it, with a
// human manager at the major league's first club who leaves
// every area of his club to his assistant and lets no injury, message or trade
// stop a run, so that the morning checks answer themselves. The run of days
// goes from the set's first day to the same day a month later with the sim
// page shown, as the sim-to-date dialog asks for it. A check that still stops
// the run (a message for the player) is noted and the run asked for again, as
// a player would after reading it. Then the game is closed, the same set
// started again the same way, and the same days played as the engine plays
// them headless: the morning checks answered by the computer, today's games
// and the day's work, no window and no progress.
//
// The last line holds window_month_s, headless_month_s and their ratio, with
// the threads, the days and the games of each part and what the window did
// meanwhile (the sim page's signals, the top bar's refreshes and restyles, the
// run's stops).
//
//   rimeholt_window_bench [--set NAME] [--days N | --season] [--seed N] [--threads N]
//                         [--team-colours] [--pointer-on-stop] [--no-headless]
#include "app/BaseScreen.h"
#include "app/DayRunner.h"
#include "app/FolderSetup.h"
#include "app/Main.h"
#include "app/SimPagePace.h"
#include "app/SkinSetup.h"
#include "app/UpperArea.h"
#include "core/database/ActingManager.h"
#include "core/database/CRandom.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/FreedMemory.h"
#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "core/database/PlatformFolders.h"
#include "core/database/RecordLists.h"
#include "core/database/ShellServices.h"
#include "core/database/SteadyHashing.h"
#include "core/league/CGame.h"
#include "core/league/CLeague.h"
#include "core/people/CPerson.h"
#include "core/people/CPersonnel.h"
#include "core/sim/CSim.h"
#include "core/sim/MorningChecks.h"
#include "core/sim/NewGameFinish.h"
#include "core/sim/QuickstartGame.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/SimScreen.h"
#include "ui/tables/Table.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <ctime>

namespace
{
// The program's application with a clock on the paint events of the sim
// page's tables, by the part of the page they show.
class PaintClockApp : public QApplication
{
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::Paint)
            return QApplication::notify(receiver, event);
        QElapsedTimer clock;
        clock.start();
        // A widget painted inside another's paint is counted with the outer one.
        ++m_iPaintDepth;
        const bool done = QApplication::notify(receiver, event);
        --m_iPaintDepth;
        const qint64 ns = clock.nsecsElapsed();
        if (m_bCountWidgets && m_iPaintDepth == 0)
        {
            SimScreen::PartCost& cost = widgetPaints[WidgetName(receiver)];
            ++cost.refills;
            cost.totalNs += ns;
            cost.maxNs = std::max(cost.maxNs, ns);
        }
        const auto part = m_Watched.constFind(receiver);
        if (part == m_Watched.constEnd())
            return done;
        SimScreen::PartCost& cost = paints[*part];
        ++cost.refills;
        cost.totalNs += ns;
        cost.maxNs = std::max(cost.maxNs, ns);
        return done;
    }
    // The widget's class and name, and its parent's, which tell a viewport or
    // a label of the page from another.
    static QString WidgetName(const QObject* receiver)
    {
        const QObject* parent = receiver->parent();
        return QStringLiteral("%1:%2<%3:%4")
            .arg(QString::fromLatin1(receiver->metaObject()->className()), receiver->objectName(),
                 parent ? QString::fromLatin1(parent->metaObject()->className()) : QString(),
                 parent ? parent->objectName() : QString());
    }
    // The paints of the window's run, by widget, from now on.
    void CountWidgets(bool on) { m_bCountWidgets = on; }
    // The tables of a new sim page: the viewports their rows are painted on.
    void Watch(const SimScreen& page)
    {
        m_Watched.clear();
        for (const Table* table : page.findChildren<Table*>())
        {
            SimScreen::Part part = SimScreen::PartLeaders;
            if (table == page.StandingsTable() || table == page.StandingsTableTwo())
                part = SimScreen::PartStandings;
            else if (table == page.MessageTable())
                part = SimScreen::PartMessages;
            m_Watched.insert(table->viewport(), part);
        }
    }

    std::array<SimScreen::PartCost, SimScreen::PartCount> paints{};
    QHash<QString, SimScreen::PartCost> widgetPaints;

private:
    QHash<const QObject*, SimScreen::Part> m_Watched;
    int m_iPaintDepth = 0;
    bool m_bCountWidgets = false;
};

void AddCost(SimScreen::PartCost& sum, const SimScreen::PartCost& cost)
{
    sum.refills += cost.refills;
    sum.totalNs += cost.totalNs;
    sum.maxNs = std::max(sum.maxNs, cost.maxNs);
}

// Seconds of CPU time of the calling thread, or of the whole process.
double CpuSeconds(clockid_t clock)
{
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}

int CountPlayedGames()
{
    int played = 0;
    for (const CLeague* league : g_Leagues)
        if (league)
            for (const CGame& game : league->m_vSchedule)
                played += game.m_bPlayed;
    for (const CTournament* competition : g_Tournaments)
        if (competition)
            for (uint16_t i = 0; i < competition->GetGameCount(); ++i)
                if (const CGame* game = competition->GetGame(i))
                    played += game->m_bPlayed;
    return played;
}

// The offscreen platform's screen is 800 x 600 unless told otherwise: the
// window gets the room of a common desktop.
QString OffscreenConfig(const QString& folder)
{
    const QString path = folder + QStringLiteral("/offscreen.json");
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1280, "height": 800,
                       "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    return path;
}

// The settings a player of this desktop keeps: the window of 1280 x 768.
void WriteSettings(bool teamColours)
{
    CSettings settings;
    settings.m_sWindowSize = QStringLiteral("1280 * 768");
    settings.m_bWindowed = true;
    settings.m_bTeamColors = teamColours;
    QDir().mkpath(PlatformFolders::ConfigFolder());
    SaveGameFile(PlatformFolders::ConfigFolder() + QStringLiteral("/settings.dat"),
                 [&settings](QDataStream& out) { return settings.Save(out); });
}

// A new game from the set as the new-game dialogs start one: the manager at
// the major league's first club, every area of his club left to
// his assistant, no injury, message or trade that stops his runs.
bool StartGame(const QString& setName, const QString& gameName)
{
    const QString set = QuickstartGame::SetFolder(setName);
    const QuickstartGame::Outcome started = QuickstartGame::Start(set, gameName, {});
    if (!started.ok)
    {
        std::fprintf(stderr, "The set %s could not be started: %s\n", qPrintable(set),
                     qPrintable(started.text));
        return false;
    }
    TakeActingManagerFromWorld();
    CPersonnel* manager = NewGame::AppendHumanManager();
    manager->m_bHumanManager = true;
    manager->m_iRole = CPersonnel::RoleManagerCoach;
    // The major league's first club: the shipped world's busiest calendar.
    for (const CTeam* team : g_Teams)
        if (team && team->m_iLeagueId == 0)
        {
            NewGame::SetStartTeam(*manager, team->m_iId);
            break;
        }
    NewGame::FinishNewGame(manager->m_iId, {});
    TakeActingManagerFromWorld();
    manager = ActingManager();
    if (!manager || !DATABASE::GetTeam(manager->m_iTeamId))
    {
        std::fprintf(stderr, "The new game has no manager at a club\n");
        return false;
    }
    manager->m_bOwnLineups = manager->m_bOwnRosterMoves = manager->m_bOwnTransactions = false;
    manager->m_bOwnTrades = manager->m_bOwnTactics = manager->m_bOwnDraft = false;
    manager->m_bOwnScouting = manager->m_bOwnTraining = false;
    manager->m_bBreakDtdInjury = manager->m_bBreakInjury = manager->m_bBreakMessage = false;
    manager->m_bBreakTradeProposal = manager->m_bBreakDraftDay = manager->m_bBreakDisabledList = false;
    return true;
}

QDate SeasonEnd()
{
    const CLeague* major = DATABASE::GetLeague(0);
    return major ? major->m_dSeasonEnd : QDate();
}

// A press and a release on the stop button, through the window as the
// desktop delivers them; or only the pointer resting on it.
void PointAt(QWidget* button, bool click)
{
    QWindow* window = button ? button->window()->windowHandle() : nullptr;
    if (!window)
        return;
    const QPointF local = button->window()->mapFromGlobal(button->mapToGlobal(QPoint(10, 10)));
    const QPointF global = button->mapToGlobal(QPointF(10, 10));
    QMouseEvent move(QEvent::MouseMove, local, global, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &move);
    if (!click)
        return;
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(window, &press);
    QCoreApplication::sendEvent(window, &release);
}
} // namespace

int main(int argc, char** argv)
{
    UseSteadyHashing();
    LimitMemoryPools();
    // A home of the bench's own: the player's settings and games stay untouched.
    QTemporaryDir home;
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("APPDATA", (home.path() + QStringLiteral("/appdata")).toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + QStringLiteral("/.config")).toLocal8Bit());
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + OffscreenConfig(home.path())).toLocal8Bit());

    PaintClockApp app(argc, argv);
    QCoreApplication::setApplicationName(PlatformFolders::ApplicationName());
    QCoreApplication::setOrganizationName(PlatformFolders::OrganisationName());
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("set"), QStringLiteral("The quick-start set to start from."),
                      QStringLiteral("name"), QStringLiteral("OpeningDay.quick")});
    parser.addOption({QStringLiteral("days"), QStringLiteral("Days to play (default: a month)."),
                      QStringLiteral("days"), QStringLiteral("0")});
    parser.addOption({QStringLiteral("season"), QStringLiteral("Plays to the major league's season end.")});
    parser.addOption({QStringLiteral("seed"), QStringLiteral("Seed of the world's dice for both parts."),
                      QStringLiteral("seed"), QStringLiteral("2014")});
    parser.addOption({QStringLiteral("threads"), QStringLiteral("Threads that play the day's games."),
                      QStringLiteral("threads"), QString::number(CSim::DefaultDayGameThreads())});
    parser.addOption({QStringLiteral("team-colours"), QStringLiteral("The top bar in the club's colours.")});
    parser.addOption(
        {QStringLiteral("pointer-on-stop"), QStringLiteral("The pointer rests on the stop button.")});
    parser.addOption({QStringLiteral("no-headless"), QStringLiteral("Plays the window's part alone.")});
    parser.process(app);
    const QString setName = parser.value(QStringLiteral("set"));
    const uint seed = parser.value(QStringLiteral("seed")).toUInt();
    const int threads = parser.value(QStringLiteral("threads")).toInt();
    const bool season = parser.isSet(QStringLiteral("season"));

    PlatformFolders::SetDocumentsFolder(home.path() + QStringLiteral("/Documents"));
    WriteSettings(parser.isSet(QStringLiteral("team-colours")));
    const QString skinPath = FolderSetup::FindSkinFolder(QCoreApplication::applicationDirPath());
    if (!SkinSetup::Apply(app, skinPath))
        std::fprintf(stderr, "No skin found above %s\n", qPrintable(QCoreApplication::applicationDirPath()));

    Main window;
    window.show();
    window.Init();
    auto* screens = qobject_cast<BaseScreen*>(window.centralWidget());
    if (!screens || !g_pSim)
    {
        std::fprintf(stderr, "The window has no screen manager\n");
        return 1;
    }
    g_pSim->SetDayGameThreads(threads);

    // --- The window's month ---
    if (!StartGame(setName, QStringLiteral("Window Bench")))
        return 1;
    screens->createGame();
    QCoreApplication::processEvents();
    const QDate first = CPerson::Today();
    const int days = parser.value(QStringLiteral("days")).toInt();
    const QDate target = season     ? SeasonEnd().addDays(1)
                         : days > 0 ? first.addDays(days)
                                    : first.addMonths(1);
    const int daysToPlay = static_cast<int>(first.daysTo(target));

    int pageSignals = 0;
    QObject::connect(g_pSim, &CSim::UpdateSimScreen, [&pageSignals] { ++pageSignals; });
    UpperArea* bar = screens->GetUpperArea();
    QStringList stops;
    QObject::connect(bar, &UpperArea::openMessageDialog,
                     [&stops](const QString& title, const QString& text)
                     { stops << title + QStringLiteral(": ") + text; });
    const bool pointerOnStop = parser.isSet(QStringLiteral("pointer-on-stop"));
    // The pointer comes to rest on the stop button once the page is up.
    QObject::connect(g_pSim, &CSim::UpdateSimScreen,
                     [&]
                     {
                         if (!pointerOnStop)
                             return;
                         static bool placed = false;
                         DayRunner* runner = screens->GetDayRunner();
                         if (!placed && runner && runner->StopButton())
                         {
                             placed = true;
                             PointAt(runner->StopButton(), false);
                         }
                     });

    // The sim page of the run in progress, and what its parts cost over all runs.
    QPointer<SimScreen> page;
    std::array<SimScreen::PartCost, SimScreen::PartCount> refills{};
    QObject::connect(g_pSim, &CSim::UpdateSimScreen,
                     [&]
                     {
                         if (page)
                             return;
                         page = screens->findChild<SimScreen*>();
                         if (page)
                             app.Watch(*page);
                     });
    const auto takePageCosts = [&]
    {
        if (!page)
            return;
        for (int part = 0; part < SimScreen::PartCount; ++part)
            AddCost(refills[part], page->Cost(static_cast<SimScreen::Part>(part)));
        page = nullptr;
    };

    const int refreshesBefore = bar->RunRefreshes();
    const int restylesBefore = bar->Restyles();
    g_Random.InitGenrand(seed);
    const int gamesBefore = CountPlayedGames();
    double windowSeconds = 0;
    double windowMainCpu = 0, windowProcessCpu = 0;
    int runs = 0;
    QTimer::singleShot(0,
                       [&]
                       {
                           std::fprintf(stderr, "window: %d days from %s\n", daysToPlay,
                                        qPrintable(first.toString(Qt::ISODate)));
                           app.CountWidgets(true);
                           const double mainBefore = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
                           const double processBefore = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
                           QElapsedTimer timer;
                           timer.start();
                           // A run a check stopped is asked for again, as often as days are left.
                           while (CPerson::Today() < target && runs <= daysToPlay)
                           {
                               ++runs;
                               g_pSim->World().m_dSimTarget = target;
                               screens->GetDayRunner()->Run(-5);
                               takePageCosts();
                               screens->closeDialog();
                           }
                           windowSeconds = timer.nsecsElapsed() / 1e9;
                           windowMainCpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - mainBefore;
                           windowProcessCpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
                           app.CountWidgets(false);
                           std::fprintf(stderr, "window: %d runs, %.2f s\n", runs, windowSeconds);
                           QCoreApplication::exit(0);
                       });
    app.exec();
    const int barRefreshes = bar->RunRefreshes() - refreshesBefore;
    const int barRestyles = bar->Restyles() - restylesBefore;
    const int windowDays = static_cast<int>(first.daysTo(CPerson::Today()));
    const int windowGames = CountPlayedGames() - gamesBefore;
    for (const QString& stop : std::as_const(stops))
        std::fprintf(stderr, "the run stopped: %s\n", qPrintable(stop));

    // --- The same days headless ---
    double headlessSeconds = 0;
    double headlessMainCpu = 0, headlessProcessCpu = 0;
    int headlessDays = 0, headlessGames = 0;
    if (!parser.isSet(QStringLiteral("no-headless")))
    {
        screens->openStartScreen();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        CloseGameOfWindow();
        // Nothing of the window hears the engine now, and nothing lets it breathe.
        QObject::disconnect(g_pSim, nullptr, nullptr, nullptr);
        SetProgressHook({});
        if (!StartGame(setName, QStringLiteral("Headless Bench")))
            return 1;
        g_Random.InitGenrand(seed);
        const int before = CountPlayedGames();
        const double mainBefore = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        const double processBefore = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        QElapsedTimer timer;
        timer.start();
        while (CPerson::Today() < target)
        {
            // The human manager's morning, the computer answering for him.
            MorningChecks::RunAnswered(ActingManager());
            g_pSim->SimDay(ActingManager());
            if (!g_pSim->AdvanceWorldDate(ActingManager()))
                break;
            ++headlessDays;
        }
        headlessSeconds = timer.nsecsElapsed() / 1e9;
        headlessMainCpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - mainBefore;
        headlessProcessCpu = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processBefore;
        headlessGames = CountPlayedGames() - before;
    }

    // A part of the page should be refilled and painted within one frame of the page's pace.
    static const char* const kPartNames[SimScreen::PartCount] = {"standings", "leaders", "messages"};
    const auto ms = [](qint64 ns) { return ns / 1e6; };
    for (int part = 0; part < SimScreen::PartCount; ++part)
    {
        const SimScreen::PartCost& refill = refills[part];
        const SimScreen::PartCost& paint = app.paints[part];
        std::printf("page=%s refills=%d refill_mean_ms=%.2f refill_max_ms=%.2f paints=%d paint_mean_ms=%.2f "
                    "paint_max_ms=%.2f budget_ms=%d\n",
                    kPartNames[part], refill.refills, refill.refills ? ms(refill.totalNs) / refill.refills : 0.0,
                    ms(refill.maxNs), paint.refills, paint.refills ? ms(paint.totalNs) / paint.refills : 0.0,
                    ms(paint.maxNs), static_cast<int>(SimPagePace::kFrameMs));
    }
    // The widgets whose paints took longest over the window's run.
    QList<QPair<qint64, QString>> painted;
    for (auto it = app.widgetPaints.cbegin(); it != app.widgetPaints.cend(); ++it)
        painted.append({it.value().totalNs, it.key()});
    std::sort(painted.begin(), painted.end(), std::greater<>());
    for (const auto& [ns, name] : painted.mid(0, 8))
    {
        const SimScreen::PartCost& cost = app.widgetPaints.value(name);
        std::printf("paint_widget=%s paints=%d total_ms=%.1f max_ms=%.2f\n", qPrintable(name), cost.refills,
                    ms(ns), ms(cost.maxNs));
    }
    // Where the time went: the game thread's own work (the page, the books,
    // its share of the games) and all threads' together.
    std::printf("cpu window_main_s=%.2f headless_main_s=%.2f window_all_s=%.2f headless_all_s=%.2f\n",
                windowMainCpu, headlessMainCpu, windowProcessCpu, headlessProcessCpu);
    std::printf("first_day=%s days=%d games=%d runs=%d stops=%lld sim_page_signals=%d bar_refreshes=%d "
                "bar_restyles=%d headless_days=%d headless_games=%d threads=%d window_month_s=%.2f "
                "headless_month_s=%.2f ratio=%.2f\n",
                qPrintable(first.toString(Qt::ISODate)), windowDays, windowGames, runs,
                static_cast<long long>(stops.size()), pageSignals, barRefreshes, barRestyles, headlessDays,
                headlessGames, g_pSim->DayGameThreads(), windowSeconds, headlessSeconds,
                headlessSeconds > 0 ? windowSeconds / headlessSeconds : 0.0);
    std::fflush(stdout);
    CloseGameOfWindow();
    return 0;
}

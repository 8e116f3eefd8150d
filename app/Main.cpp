#include "app/Main.h"

#include "app/BaseScreen.h"
#include "app/SkinSetup.h"
#include "core/database/ActingManager.h"
#include "core/database/CSavedGameList.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/PlatformFolders.h"
#include "core/database/ShellServices.h"
#include "core/helper/CHelper.h"
#include "core/league/CHallOfFame.h"
#include "core/people/CPersonnelHooks.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "ui/screens/ShellState.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QTranslator>

Main::Main()
{
    setGeometry(0, 0, 0, 0);
    setWindowTitle(QStringLiteral("Rimeholt 2014"));
    // Beside the program, as its fonts: started from another folder the
    // window had no icon.
    setWindowIcon(QIcon(
        SkinSetup::InstallationPath(QCoreApplication::applicationDirPath(), QStringLiteral("rimeholt.ico"))));
}

Main::~Main()
{
    FreeGlobalObjects();
}

bool Main::IsDebugArgument(const QString& argument)
{
    return argument.contains(QLatin1String("debugmode"), Qt::CaseInsensitive) ||
           argument.contains(QLatin1String("tracemode"), Qt::CaseInsensitive);
}

QSize Main::WindowSizeFor(const QString& resolution, const QSize& available)
{
    static const struct
    {
        const char* text;
        int w, h;
    } sizes[] = {{"1024 * 768", 1024, 768},   {"1280 * 1024", 1280, 1024}, {"1600 * 1200", 1600, 1200},
                 {"1152 * 864", 1152, 864},   {"1280 * 768", 1280, 768},   {"1280 * 800", 1280, 800},
                 {"1360 * 768", 1360, 768},   {"1440 * 900", 1440, 900},   {"1680 * 1050", 1680, 1050},
                 {"1920 * 1200", 1920, 1200}, {"2560 * 1600", 2560, 1600}, {"1920 * 1080", 1920, 1080},
                 {"1600 * 900", 1600, 900}};
    // A text the settings dialog never offers (an empty or foreign settings
    // file) gets the smallest window rather than none at all.
    QSize size(1024, 768);
    if (resolution == QLatin1String("Maximized"))
        size = available;
    for (const auto& s : sizes)
        if (resolution == QLatin1String(s.text))
            size = QSize(s.w, s.h);
    if (size.width() > available.width() || size.height() > available.height())
        size = available;
    return size;
}

std::unique_ptr<CSettings> Main::ReadOrCreateSettings(const QString& configFolder)
{
    auto settings = std::make_unique<CSettings>();
    const QString path = configFolder + QStringLiteral("/settings.dat");
    if (QFile::exists(path))
    {
        LogLine(QStringLiteral("Startup - settings.dat found!"));
        // A damaged file is left on disk untouched and the game runs with the
        // defaults; the next save of the settings replaces it.
        if (!ReadGameFile(path, [&settings](QDataStream& in) { return settings->Load(in); }))
            LogLine(QStringLiteral("Startup - settings.dat could not be read, default settings used!"));
        return settings;
    }

    LogLine(QStringLiteral("Startup - settings.dat not found, try to create it!"));
    // A fresh profile may not have its application-data folder yet.
    QDir().mkpath(PlatformFolders::AppDataFolder());
    QDir dir(PlatformFolders::AppDataFolder());
    const struct
    {
        QString name;
        const char* notFound;
        const char* failed;
    } steps[] = {
        {PlatformFolders::OrganisationName(), "Startup - Pub-Folder not found, try to create it!",
         "Startup - Not able to create Pub-Folder!"},
        {PlatformFolders::ApplicationName(), "Startup - App-Folder not found, try to create it!",
         "Startup - Not able to create App-Folder!"},
        {QStringLiteral("config"), "Startup - config folder not found, try to create it!",
         "Startup - Not able to create config-Folder!"},
    };
    // The config folder normally sits below the application-data folder; a test
    // or a moved profile may name another one, which is then created whole.
    const bool standardPlace =
        QDir::cleanPath(configFolder) == QDir::cleanPath(PlatformFolders::ConfigFolder());
    if (standardPlace)
    {
        for (const auto& step : steps)
        {
            if (!dir.cd(step.name))
            {
                LogLine(QString::fromLatin1(step.notFound));
                if (!dir.mkdir(step.name))
                    LogLine(QString::fromLatin1(step.failed));
                dir.cd(step.name);
            }
        }
    }
    else if (!QDir().mkpath(configFolder))
    {
        LogLine(QStringLiteral("Startup - Not able to create config-Folder!"));
    }

    settings->m_sWindowSize = QStringLiteral("1024 * 768");
    settings->m_iCurrency = 0;
    settings->m_iDateFormat = 0;
    settings->m_iLanguage = 0;
    SaveGameFile(path, [&settings](QDataStream& out) { return settings->Save(out); });
    return settings;
}

void Main::Init()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect available = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);

    OpenLogFile(QStringLiteral("crash_report.txt"));

    g_pSettings = ReadOrCreateSettings(PlatformFolders::ConfigFolder()).release();

    // Language 0 is English and needs no file.
    m_pTranslator = new QTranslator(this);
    if (g_pSettings->m_iLanguage == 1)
        (void)m_pTranslator->load(QStringLiteral("./data/languages/rimeholt_de"));
    else if (g_pSettings->m_iLanguage == 2)
        (void)m_pTranslator->load(QStringLiteral("./data/languages/rimeholt_fr"));
    QCoreApplication::installTranslator(m_pTranslator);

    const QSize frameExtra = frameGeometry().size() - geometry().size();
    const int fx = frameExtra.width();
    const int fy = frameExtra.height();
    const QSize client(available.width() - fx, available.height() - fy);
    const QSize size = WindowSizeFor(g_pSettings->m_sWindowSize, client);
    setFixedSize(size);
    setGeometry(fx / 2, fy - fx / 2, size.width(), size.height());
    const QRect desktop = screen ? screen->virtualGeometry() : available;
    move((desktop.width() - size.width()) / 2, (desktop.height() - size.height()) / 2);

    if (g_pSettings->m_bWindowed)
    {
        g_usWindowWidth = static_cast<uint16_t>(size.width());
        g_usWindowHeight = static_cast<uint16_t>(size.height());
    }
    else
    {
        setWindowState(Qt::WindowFullScreen);
        g_usWindowWidth = static_cast<uint16_t>(width());
        g_usWindowHeight = static_cast<uint16_t>(height());
    }

    g_pHelper = new CHelper();

    // From the program's own folder: a start from a shortcut or another
    // folder wore the desktop's fonts, and the skin's captions ran out of
    // their buttons.
    SkinSetup::LoadFonts(QCoreApplication::applicationDirPath());

    auto* screens = new BaseScreen(this);
    connect(this, &Main::CloseGame, screens, &BaseScreen::openCloseGameDialog);

    g_pSim = new CSim();
    // The staff, draft and season rules hand a club to the computer's roster check.
    UseComputerRosterCheck();
    connect(g_pSim, &CSim::OpenProgressBar, screens, &BaseScreen::openProgressDialog);
    connect(g_pSim, &CSim::CloseProgressBar, screens, &BaseScreen::closeProgressDialog);
    connect(g_pSim, &CSim::UpdateProgressBar, screens, &BaseScreen::updateProgressDialog);
    screens->FollowEngine(*g_pSim);
    // A run of several days feeds the sim page.
    connect(g_pSim, &CSim::UpdateSimScreen, screens, &BaseScreen::updateSimScreen);
    connect(g_pSim, &CSim::openSimScreen, screens, &BaseScreen::openSimScreen);

    setCentralWidget(screens);
    screens->show();
    g_pHallOfFame = new CHallOfFame();
}

void Main::closeEvent(QCloseEvent* event)
{
    // The first close only asks; the question's yes closes the window again.
    if (!g_bQuitConfirmed)
    {
        event->ignore();
        emit CloseGame();
        return;
    }
    FreeGlobalObjects();
    event->accept();
}

void Main::FreeGlobalObjects()
{
    if (g_pDatabase)
    {
        g_pDatabase->CloseGame();
        delete g_pDatabase;
        g_pDatabase = nullptr;
    }
    delete g_pHelper;
    g_pHelper = nullptr;
    delete g_pSettings;
    g_pSettings = nullptr;
    delete g_pSim;
    g_pSim = nullptr;
    delete g_pSavedGames;
    g_pSavedGames = nullptr;
    delete g_pHallOfFame;
    g_pHallOfFame = nullptr;
    ClearHints();
}

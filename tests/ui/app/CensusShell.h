#pragma once

#include "app/BaseScreen.h"
#include "app/SkinSetup.h"
#include "core/database/ActingManager.h"
#include "core/database/CRandom.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/ShellServices.h"
#include "core/helper/CHelper.h"
#include "core/sim/CSim.h"
#include "support/FileCopies.h"
#include "support/NavigationSupport.h"
#include "support/TestFolders.h"
#include "ui/app/CensusChecks.h"
#include "ui/app/CensusLanguage.h"
#include "ui/game/live/LiveViewStyle.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/team/TeamInfoScreen.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPalette>
#include <QTranslator>
#include <gtest/gtest.h>

namespace census
{
// The build folder, taken as the test program starts: the suites below work
// in folders of their own.
inline const QString& BuildFolder()
{
    static const QString folder = QDir(QStringLiteral(RIMEHOLT_SOURCE_DIR)).absolutePath();
    return folder;
}
[[maybe_unused]] inline const bool kBuildFolderTaken = !BuildFolder().isEmpty();

// The program as a player first sees it: the skin worn from the start, the
// smallest window the preferences offer (1024 x 768), and a fresh install's
// folders with the shipped database and name files. One for a whole suite.
class Shell : public ::testing::Test
{
protected:
    static void OpenShell()
    {
        // RIMEHOLT_CENSUS_LANGUAGE (de, fr) runs the census in that language
        // of the game's, so that each translation is held to its room too.
        const QString language = qEnvironmentVariable("RIMEHOLT_CENSUS_LANGUAGE");
        if (!language.isEmpty())
        {
            s_pTranslator = new QTranslator();
            if (s_pTranslator->load(QStringLiteral("./data/languages/rimeholt_") + language))
                QCoreApplication::installTranslator(s_pTranslator);
            else
                ADD_FAILURE() << "no built translation data/languages/rimeholt_" << language.toStdString();
            // The game's settings name the language too: dates and ordinals
            // follow them, as they do for a player who chose it.
            s_pOldSettings = g_pSettings;
            if (!g_pSettings)
                g_pSettings = &s_Settings;
            s_iOldLanguage = g_pSettings->m_iLanguage;
            g_pSettings->m_iLanguage = language == QLatin1String("de") ? 1 : language == QLatin1String("fr") ? 2 : 0;
        }
        // The census's worlds are drawn from one seed: every run meets the
        // same players, the same games and the same markers on the rink.
        g_Random.InitGenrand(kWorldSeed);
        s_OldPalette = QApplication::palette();
        s_OldSheet = qApp->styleSheet();
        SkinSetup::LoadFonts(BuildFolder());
        SkinSetup::Apply(*qApp, BuildFolder() + QStringLiteral("/data/skins/default"));
        s_pFolders = new TestFolders(true);
        s_pOldSim = g_pSim;
        g_pSim = new CSim();
        // The display helper the program makes as it starts: without it every
        // list of players stays empty and the census reads no rows.
        s_pOldHelper = g_pHelper;
        g_pHelper = &s_Helper;
        g_usWindowWidth = 1024;
        g_usWindowHeight = 768;
        // The top bar's full height, whatever a test run before left there.
        g_usUpperAreaHeight = kUpperAreaFullHeight;
        s_pScreens = new BaseScreen(nullptr);
        s_pScreens->show();
        // The live game's tab and name styles of the skin, as the game reads them.
        s_OldStyles = LiveViewStyle::Settings();
        LiveViewStyle::Settings().ReadButtonStyles(BuildFolder() + QStringLiteral("/data/skins/default"));
        // A fresh install's database folder and name files.
        const QString root = s_pFolders->Root();
        s_OldFolders = g_FolderList;
        g_FolderList =
            QStringList{root, root, root + "/config", root + "/user", root + "/cust", root + "/saves"};
        QDir(root).mkpath(QStringLiteral("saves"));
        // Two quick-start sets, so that the set list shows rows to read.
        for (const char* set : {"Majors.quick", "OpeningDay.quick"})
        {
            const QString folder = root + QStringLiteral("/user/quickstart_games/") + QLatin1String(set);
            QDir().mkpath(folder);
            QFile info(folder + QStringLiteral("/info.dat"));
            if (info.open(QIODevice::WriteOnly))
                info.write("set");
        }
        QDir(root).mkpath(QStringLiteral("ManagerPics"));
        const QString shipped = QStringLiteral("/data/database/Rimeholt Hockey World");
        CopyFiles(BuildFolder() + shipped, root + shipped.mid(5));
        CopyFiles(BuildFolder() + QStringLiteral("/default_data/database"), root + "/cust/database",
                  {"names.txt", "first_names.txt", "nick_names.txt", "penalties.csv"});
        CopyFiles(BuildFolder() + QStringLiteral("/default_data/database/nation_flags"),
                  root + "/cust/database/nation_flags");
    }
    static void CloseShell()
    {
        Settle();
        delete s_pScreens;
        s_pScreens = nullptr;
        Settle();
        if (g_pDatabase)
        {
            DATABASE closing(QStringLiteral("closing"));
            closing.CloseGame();
            delete g_pDatabase;
            g_pDatabase = nullptr;
        }
        g_FolderList = s_OldFolders;
        LiveViewStyle::Settings() = s_OldStyles;
        delete g_pSim;
        g_pSim = s_pOldSim;
        g_pHelper = s_pOldHelper;
        SetActingManager(0);
        delete s_pFolders;
        s_pFolders = nullptr;
        qApp->setStyleSheet(s_OldSheet);
        QApplication::setPalette(s_OldPalette);
        if (s_pTranslator)
        {
            QCoreApplication::removeTranslator(s_pTranslator);
            g_pSettings->m_iLanguage = s_iOldLanguage;
            g_pSettings = s_pOldSettings;
        }
        delete s_pTranslator;
        s_pTranslator = nullptr;
    }
    void TearDown() override
    {
        while (s_pScreens && s_pScreens->CurrentDialog())
        {
            s_pScreens->closeDialog();
            Settle();
        }
        if (s_pScreens)
        {
            s_pScreens->closeProgressDialog();
            // The club page opens as a pop-up over the screen, which the
            // player closes himself: left open, it would lie over the screens
            // the next visits open.
            for (TeamInfoScreen* popup :
                 s_pScreens->findChildren<TeamInfoScreen*>(Qt::FindDirectChildrenOnly))
                popup->close();
        }
        Settle();
    }

public:
    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
        {
            QCoreApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    static BaseScreen* Screens() { return s_pScreens; }
    static QString Root() { return s_pFolders->Root(); }

    // The findings on the window as it stands, one line each.
    static QString Findings(const QString& screen)
    {
        Settle();
        QStringList findings = Survey(s_pScreens, screen);
        // In another language of the game's, no English may be left.
        const QString language = qEnvironmentVariable("RIMEHOLT_CENSUS_LANGUAGE");
        if (!language.isEmpty())
            findings << EnglishLeft(s_pScreens, screen, language);
        return findings.join(QLatin1Char('\n'));
    }

protected:
    static constexpr uint32_t kWorldSeed = 9;
    static inline TestFolders* s_pFolders = nullptr;
    static inline BaseScreen* s_pScreens = nullptr;
    static inline CSim* s_pOldSim = nullptr;
    static inline CHelper s_Helper;
    static inline CHelper* s_pOldHelper = nullptr;
    static inline QStringList s_OldFolders;
    static inline QPalette s_OldPalette;
    static inline QString s_OldSheet;
    static inline CSettings s_OldStyles;
    static inline CSettings s_Settings;
    static inline CSettings* s_pOldSettings = nullptr;
    static inline int s_iOldLanguage = 0;
    static inline QTranslator* s_pTranslator = nullptr;
};
} // namespace census

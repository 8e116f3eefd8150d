/*
 * Starts the real Main window in a fresh set of folders, closes it through its own question, and
 * checks what is left in the globals, the folders and the log. The first test does this twice in
 * the same folders, so the second pass meets the files the first one installed. The later tests
 * call the settings, window size and argument functions of Main directly, without opening a
 * window. Log files have to be closed before they are read back.
 */
#include "app/BaseScreen.h"
#include "app/Main.h"
#include "app/UpperArea.h"
#include "core/database/CSavedGameList.h"
#include "core/database/CSettings.h"
#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/PlatformFolders.h"
#include "core/database/ShellServices.h"
#include "core/helper/CHelper.h"
#include "core/league/CHallOfFame.h"
#include "core/sim/CSim.h"
#include "support/TestFolders.h"
#include "ui/dialogs/CloseGameDialog.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/newgame/StartScreen.h"
#include "ui/screens/ShellState.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QSettings>

#include <QFile>
#include <QFileInfo>

namespace
{
// A file that cannot be opened gives an empty array, so checks that a text is present fail, while
// checks that a text is absent would pass.
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}
} // namespace

TEST(Startup, TheProgramStartsInAFreshHomeAndQuitsWhenAsked)
{
    TestFolders folders(true);
    {
        // The inner block ends the life of both QFile objects, which flushes and closes them
        // before the program opens the same paths.
        QFile old(QStringLiteral("crash_report.txt"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("line of an earlier run\n");
        // The installation's hints, read from the working folder.
        QDir().mkpath(QStringLiteral("data/misc"));
        QFile hints(QStringLiteral("data/misc/hints.txt"));
        ASSERT_TRUE(hints.open(QIODevice::WriteOnly));
        hints.write("Check the standings.\n");
    }
    g_bQuitConfirmed = false;
    // The program starts in a folder of its own, not its installation's: the
    // skin's fonts and the window icon still come from the program's folder.
    QFontDatabase::removeAllApplicationFonts();
    // Application fonts and substitutions belong to the whole process. Clearing them means that
    // the font check below can succeed only if the start itself loads the skin's font.
    QFont::removeSubstitutions(QStringLiteral("Rimeholt Headline"));
    for (int start = 1; start <= 2; ++start)
    {
        // The second start runs in debug mode, with a folder for the trace log.
        if (start == 2)
        {
            QDir().mkpath(QStringLiteral("data/debug"));
            g_bDebugMode = true;
        }
        // Created inside the loop, so each pass builds and destroys its own window, as two
        // separate launches would.
        Main window;
        window.show();
        window.Init();
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Rimeholt 2014"));
        EXPECT_FALSE(window.windowIcon().pixmap(32).isNull()) << "the icon is the installation's";
        // QFontInfo reports the font that is really used, not the one asked for, so a missing
        // substitution would show up as another family.
        EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Rimeholt Headline"))).family().toStdString(), "Bebas Neue")
            << "the headline font is the skin's";
        EXPECT_TRUE(window.isVisible());
        // A fatal check, as the settings and the rest of the start depend on this file. On the
        // first pass it has just been created, on the second it is the one left from before.
        ASSERT_TRUE(QFile::exists(PlatformFolders::ConfigFolder() + QStringLiteral("/settings.dat")));
        ASSERT_NE(g_pSettings, nullptr);
        EXPECT_EQ(g_pSettings->m_sWindowSize, QStringLiteral("1024 * 768"));

        // Without installation data the working folder's "data" becomes the
        // player's, filled from the shipped data.
        ASSERT_EQ(g_FolderList.size(), 6);
        // Made absolute because the folder list holds full paths, while the test works with paths
        // relative to the working folder.
        const QString user = QDir(QStringLiteral("data")).absolutePath();
        EXPECT_EQ(g_FolderList.at(DMPT_USER), user);
        EXPECT_EQ(g_FolderList.at(DMPT_SAVES), user + QStringLiteral("/saved_games"));
        EXPECT_TRUE(QFile::exists(user + QStringLiteral("/database/names.txt")));
        EXPECT_TRUE(QFile::exists(user + QStringLiteral("/text/english.xml")));
        ASSERT_NE(g_pHelper, nullptr);
        EXPECT_FALSE(g_pHelper->GetDefaultSkaterPicture().isNull());
        EXPECT_FALSE(g_pHelper->GetDefaultStaffPicture().isNull());
        EXPECT_FALSE(g_pSettings->m_asSkinStyles[CSettings::kStyleNormal].isEmpty());
        EXPECT_NE(g_pSavedGames, nullptr);
        EXPECT_NE(g_pHallOfFame, nullptr);
        EXPECT_FALSE(g_strCurrentHint.isEmpty());

        auto* screens = qobject_cast<BaseScreen*>(window.centralWidget());
        ASSERT_NE(screens, nullptr);
        ASSERT_NE(screens->GetUpperArea(), nullptr);
        EXPECT_FALSE(screens->GetUpperArea()->isVisible());
        auto* startScreen = qobject_cast<StartScreen*>(screens->CurrentScreen());
        ASSERT_NE(startScreen, nullptr);
        EXPECT_TRUE(startScreen->isVisible());
        EXPECT_EQ(startScreen->geometry(), QRect(0, 0, g_usWindowWidth, g_usWindowHeight));
        EXPECT_TRUE(startScreen->VersionLabel()->text().startsWith(QStringLiteral("Version 1.7 Build 36, ")));
        EXPECT_EQ(screens->GetProgressDialog(), nullptr) << "the installation's progress dialog is closed";

        // The first close only asks; the question's yes closes the window.
        window.close();
        // The close was turned down, since the window is still visible, and the question now
        // stands as the current dialog.
        EXPECT_TRUE(window.isVisible());
        auto* question = qobject_cast<CloseGameDialog*>(screens->CurrentDialog());
        ASSERT_NE(question, nullptr);
        // A yes-or-no question answers with its own words.
        EXPECT_EQ(question->OkButton()->text(), QStringLiteral("YES"));
        EXPECT_EQ(question->CancelButton()->text(), QStringLiteral("NO"));
        question->CancelButton()->click();
        // Objects given to deleteLater are destroyed only when their DeferredDelete event is
        // handled. No event loop runs here, so the event is delivered by hand; otherwise the
        // dialog could still be there for the next check.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(screens->CurrentDialog(), nullptr);
        EXPECT_TRUE(window.isVisible());
        window.close();
        question = qobject_cast<CloseGameDialog*>(screens->CurrentDialog());
        ASSERT_NE(question, nullptr);
        // The click is handled synchronously, so the window is already hidden and the globals are
        // released when the next lines look at them.
        question->OkButton()->click();
        EXPECT_FALSE(window.isVisible());
        EXPECT_EQ(g_pSettings, nullptr);
        EXPECT_EQ(g_pHelper, nullptr);
        EXPECT_EQ(g_pSim, nullptr);
        EXPECT_EQ(g_pSavedGames, nullptr);
        EXPECT_EQ(g_pHallOfFame, nullptr);
        EXPECT_TRUE(g_Hints.isEmpty());
        // The confirmed quit would otherwise carry over into the second pass, where the first
        // close must ask again.
        g_bQuitConfirmed = false;

        // Closing comes before reading, so that everything logged has reached the file.
        CloseLogFiles();
        const QByteArray log = ReadAll(QStringLiteral("crash_report.txt"));
        // The old line is gone because a start begins the log anew. The second pass relies on this
        // too: the first pass's installation message would otherwise still be found.
        EXPECT_FALSE(log.contains("earlier run"));
        // indexOf gives -1 for a text that is not there, so the comparisons check both that a
        // message exists and that it comes in the right order.
        const int begun = log.indexOf("Startup - Start game-start process!");
        const int first = log.indexOf("Startup - First start!");
        const int finished = log.indexOf("Startup - Start finished, load Startscreen!");
        EXPECT_GE(begun, 0);
        EXPECT_GT(finished, begun);
        if (start == 1)
        {
            EXPECT_TRUE(log.contains("Startup - settings.dat not found, try to create it!"));
            EXPECT_TRUE(log.contains("Startup - config folder not found, try to create it!"));
            EXPECT_GT(first, begun);
            EXPECT_LT(first, finished);
            // The folders are recorded in the desktop's settings store.
            QSettings store(PlatformFolders::OrganisationName(), PlatformFolders::ApplicationName());
            // The stored path uses backslashes, so the expected one is converted before comparing.
            EXPECT_EQ(store.value(QStringLiteral("user_data")).toString(),
                      QString(user).replace(QLatin1Char('/'), QLatin1Char('\\')));
        }
        else
        {
            EXPECT_TRUE(log.contains("Startup - settings.dat found!"));
            EXPECT_EQ(first, -1) << "the second start installs nothing";
            const QByteArray trace = ReadAll(QStringLiteral("data/debug/debug.txt"));
            EXPECT_TRUE(trace.contains("g_FolderList path (1, DMPT_APP):"));
            EXPECT_TRUE(trace.contains(QStringLiteral("g_FolderList path (12):\n%1").arg(user).toUtf8()));
            // Debug mode is a global and would stay on for the tests that follow.
            g_bDebugMode = false;
        }
    }
}

TEST(Startup, SecondStartReadsTheSavedSettings)
{
    TestFolders folders(true);
    // No window is started here, so the test opens the log itself to be able to read the message
    // at the end.
    OpenLogFile(QStringLiteral("crash_report.txt"));
    auto created = Main::ReadOrCreateSettings(PlatformFolders::ConfigFolder());
    created->m_iCurrency = 2;
    created->m_sLastGameName = QStringLiteral("Spring");
    // Changing the returned object does not touch the file. Only this save puts the new values
    // there for the second read to find.
    ASSERT_TRUE(SaveGameFile(PlatformFolders::ConfigFolder() + QStringLiteral("/settings.dat"),
                             [&](QDataStream& out) { return created->Save(out); }));
    auto read = Main::ReadOrCreateSettings(PlatformFolders::ConfigFolder());
    EXPECT_EQ(read->m_iCurrency, 2);
    EXPECT_EQ(read->m_sLastGameName, QStringLiteral("Spring"));
    CloseLogFiles();
    EXPECT_TRUE(ReadAll(QStringLiteral("crash_report.txt")).contains("Startup - settings.dat found!"));
}

TEST(Startup, DamagedSettingsFileGivesDefaultsAndSaysSo)
{
    TestFolders folders(true);
    OpenLogFile(QStringLiteral("crash_report.txt"));
    auto created = Main::ReadOrCreateSettings(PlatformFolders::ConfigFolder());
    // Both values differ from what the damaged file must give back, so the checks below can tell
    // saved values from defaults.
    created->m_sWindowSize = QStringLiteral("1920 * 1080");
    created->m_bWindowed = false;
    const QString path = PlatformFolders::ConfigFolder() + QStringLiteral("/settings.dat");
    ASSERT_TRUE(SaveGameFile(path, [&](QDataStream& out) { return created->Save(out); }));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // Cut right after the window size: the file's window size must not be used.
    file.resize(4 + 2 * created->m_sWindowSize.size());
    file.close();
    auto read = Main::ReadOrCreateSettings(PlatformFolders::ConfigFolder());
    // The size could still be read from the cut file, so an empty one shows that a partial read is
    // thrown away as a whole.
    EXPECT_TRUE(read->m_sWindowSize.isEmpty());
    EXPECT_TRUE(read->m_bWindowed);
    EXPECT_EQ(read->m_abPageHelp.size(), 13);
    // The damaged file keeps its 26 bytes: reading it must not replace it with a new one.
    EXPECT_EQ(QFileInfo(path).size(), 4 + 2 * created->m_sWindowSize.size());
    CloseLogFiles();
    EXPECT_TRUE(ReadAll(QStringLiteral("crash_report.txt")).contains("settings.dat could not be read"));
}

TEST(Startup, WindowSizes)
{
    // 1440 * 900 fits into this area and is used as it is. 1600 * 1200 fits in width but not in
    // height, and gets the whole area instead of being cut on one side. 800 * 600 and an empty
    // text both fall back to 1024 x 768.
    const QSize available(1600, 1000);
    const struct
    {
        const char* text;
        QSize size;
    } cases[] = {
        {"1024 * 768", {1024, 768}}, {"1440 * 900", {1440, 900}}, {"1920 * 1080", available},
        {"1600 * 1200", available},  {"Maximized", available},    {"800 * 600", {1024, 768}},
        {"", {1024, 768}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Main::WindowSizeFor(QString::fromLatin1(c.text), available), c.size) << c.text;
    // On a small screen even the fallback gives way to the available area.
    EXPECT_EQ(Main::WindowSizeFor(QStringLiteral("800 * 600"), QSize(1000, 700)), QSize(1000, 700));
}

TEST(Startup, DebugArguments)
{
    EXPECT_TRUE(Main::IsDebugArgument(QStringLiteral("--DEBUGMODE")));
    // The word may have other characters around it, and the line above shows that capitals are
    // accepted too. The shorter "-debug" is not enough.
    EXPECT_TRUE(Main::IsDebugArgument(QStringLiteral("xtracemodex")));
    EXPECT_FALSE(Main::IsDebugArgument(QStringLiteral("-debug")));
}

#include "app/Main.h"
#include "core/database/CSettings.h"
#include "core/database/GameStream.h"
#include "core/database/Log.h"
#include "core/database/PlatformFolders.h"
#include "support/TestFolders.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

namespace
{
QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    return f.readAll();
}
} // namespace

TEST(Startup, FirstStartCreatesConfigAndEmptiesTheLog)
{
    TestFolders folders(true);
    {
        QFile old(QStringLiteral("crash_report.txt"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("line of an earlier run\n");
    }
    g_bQuitConfirmed = false;
    {
        Main window;
        window.Init();
        EXPECT_EQ(window.windowTitle(), QStringLiteral("Rimeholt 2014"));
        const QString settingsPath = PlatformFolders::ConfigFolder() + QStringLiteral("/settings.dat");
        EXPECT_TRUE(settingsPath.startsWith(folders.AppData()));
        ASSERT_TRUE(QFile::exists(settingsPath));
        ASSERT_NE(g_pSettings, nullptr);
        EXPECT_EQ(g_pSettings->m_sWindowSize, QStringLiteral("1024 * 768"));

        // The first close only asks; confirmed, it frees the game's objects.
        g_bQuitConfirmed = true;
        window.close();
        EXPECT_EQ(g_pSettings, nullptr);
    }
    CloseLogFiles();
    const QByteArray log = ReadAll(QStringLiteral("crash_report.txt"));
    EXPECT_FALSE(log.contains("earlier run"));
    EXPECT_TRUE(log.contains("Startup - settings.dat not found, try to create it!"));
    EXPECT_TRUE(log.contains("Startup - config folder not found, try to create it!"));
    g_bQuitConfirmed = false;
}

TEST(Startup, SecondStartReadsTheSavedSettings)
{
    TestFolders folders(true);
    OpenLogFile(QStringLiteral("crash_report.txt"));
    auto created = Main::ReadOrCreateSettings(PlatformFolders::ConfigFolder());
    created->m_iCurrency = 2;
    created->m_sLastGameName = QStringLiteral("Spring");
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
    EXPECT_TRUE(read->m_sWindowSize.isEmpty());
    EXPECT_TRUE(read->m_bWindowed);
    EXPECT_EQ(read->m_abPageHelp.size(), 13);
    EXPECT_EQ(QFileInfo(path).size(), 4 + 2 * created->m_sWindowSize.size());
    CloseLogFiles();
    EXPECT_TRUE(ReadAll(QStringLiteral("crash_report.txt")).contains("settings.dat could not be read"));
}

TEST(Startup, WindowSizes)
{
    const QSize available(1600, 1000);
    const struct
    {
        const char* text;
        QSize size;
    } cases[] = {
        {"1024 * 768", {1024, 768}}, {"1440 * 900", {1440, 900}},   {"1920 * 1080", available},
        {"1600 * 1200", available},  {"Maximized", available},      {"800 * 600", {1024, 768}},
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
    EXPECT_TRUE(Main::IsDebugArgument(QStringLiteral("xtracemodex")));
    EXPECT_FALSE(Main::IsDebugArgument(QStringLiteral("-debug")));
}

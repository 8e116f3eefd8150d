/*
 * Checks when the text of a game's steps is kept and where it is written. Lines are gathered with
 * Append, and Write puts them in game.txt and returns its path. Keeping text is switched on by the
 * global debug mode or by the constructor's argument. The fixture redirects the global folder
 * table to a temporary directory, so every test works on its own files.
 */
#include "core/sim/GameStepText.h"
#include "core/database/GlobalState.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace
{
// The folder table pointed at a temporary installation: "install/data" and the
// customisable data "custom".
class GameStepTextFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The folder table and debug flag are globals shared with other tests, so they are saved
        // before being replaced and put back in TearDown.
        m_Saved = g_FolderList;
        m_bDebug = g_bDebugMode;
        QDir(m_Dir.path()).mkpath("install/data");
        QDir(m_Dir.path()).mkpath("custom");
        g_FolderList = QStringList{m_Dir.filePath("install"),
                                   m_Dir.filePath("install/data"),
                                   m_Dir.path(),
                                   m_Dir.path(),
                                   m_Dir.filePath("custom"),
                                   m_Dir.path()};
    }
    void TearDown() override
    {
        g_FolderList = m_Saved;
        g_bDebugMode = m_bDebug;
    }
    static QString Read(const QString& path)
    {
        QFile f(path);
        // A file that cannot be opened reads as an empty string, so a missing file fails the
        // comparisons with expected text.
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    QTemporaryDir m_Dir;
    QStringList m_Saved;
    bool m_bDebug = false;
};

TEST_F(GameStepTextFolders, NothingIsKeptOrWrittenUnlessAskedFor)
{
    g_bDebugMode = false;
    GameStepText text;
    text.Append({"**The game is over"});
    EXPECT_TRUE(text.Lines().isEmpty());
    EXPECT_TRUE(text.Write().isEmpty());
    EXPECT_FALSE(QFile::exists(m_Dir.filePath("install/game.txt")));
}

TEST_F(GameStepTextFolders, DebugModeWritesTheLinesBesideTheDataFolder)
{
    g_bDebugMode = true;
    GameStepText text;
    text.Append({"**We are ready to drop the puck!", "Faceoff: ||won"});
    // An empty line is still a line: it adds the second newline at the end of the expected text.
    text.Append({QString()});
    const QString path = text.Write();
    EXPECT_EQ(path, m_Dir.filePath("install/game.txt"));
    EXPECT_EQ(Read(path), "**We are ready to drop the puck!\nFaceoff: ||won\n\n");

    // The next game replaces the text of the last one.
    GameStepText next(true);
    next.Append({"**The game is over"});
    next.Write();
    EXPECT_EQ(Read(path), "**The game is over\n");
}

TEST_F(GameStepTextFolders, WithoutAnInstallationFolderTheTextGoesToTheDebugFolder)
{
    // The parent folder "missing" is never created, which forces the fallback. SetUp makes
    // "custom" but not "custom/debug", so Write has to create that itself.
    g_FolderList[DMPT_DATA] = m_Dir.filePath("missing/data");
    GameStepText text(true);
    text.Append({"**The game is over"});
    EXPECT_EQ(text.Write(), m_Dir.filePath("custom/debug/game.txt"));
    EXPECT_EQ(Read(m_Dir.filePath("custom/debug/game.txt")), "**The game is over\n");
}
} // namespace

#include "core/database/ShellServices.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/people/CPlayer.h"
#include "support/TestFolders.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <QFile>

namespace shell_services_test
{
// Three players in the browse list, in the order a list screen showed them,
// and no hints.
class ShellServices : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (int i = 0; i < 3; ++i)
            m_Players[i] = m_World.AddPlayer();
        g_BrowsePlayers = {m_Players[0], m_Players[1], m_Players[2]};
        ClearHints();
    }
    void TearDown() override
    {
        ClearBrowsePlayers();
        ClearHints();
    }

    QString WriteHints(const QByteArray& text)
    {
        const QString path = m_Folders.Root() + QStringLiteral("/hints.txt");
        QFile file(path);
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
        return path;
    }

    TestWorld m_World;
    TestFolders m_Folders;
    CPlayer* m_Players[3] = {};
};

TEST_F(ShellServices, BrowseStepsWrapRoundAtBothEnds)
{
    const struct Case
    {
        const char* name;
        int current;
        int next;
        int previous;
    } cases[] = {{"middle", 1, 2, 0}, {"last", 2, 0, 1}, {"first", 0, 1, 2}};
    for (const Case& c : cases)
    {
        SetBrowsePlayer(c.current);
        EXPECT_EQ(g_iBrowseIndex, c.current) << c.name;
        EXPECT_EQ(GetNextBrowsePlayer(), m_Players[c.next]) << c.name;
        EXPECT_EQ(GetPreviousBrowsePlayer(), m_Players[c.previous]) << c.name;
        EXPECT_EQ(g_iBrowseIndex, c.current) << c.name << ": a step does not move the list";
    }
}

TEST_F(ShellServices, BrowsePlayerOutsideTheListGivesFirstAndLast)
{
    CPlayer* other = m_World.AddPlayer();
    SetBrowsePlayer(3);
    EXPECT_EQ(g_iBrowseIndex, -1);
    EXPECT_EQ(GetNextBrowsePlayer(), m_Players[0]);
    EXPECT_EQ(GetPreviousBrowsePlayer(), m_Players[2]);
    EXPECT_NE(other, nullptr);
}

TEST_F(ShellServices, BrowseListOfOneAndEmptyList)
{
    g_BrowsePlayers = {m_Players[1]};
    SetBrowsePlayer(1);
    EXPECT_EQ(GetNextBrowsePlayer(), m_Players[1]);
    EXPECT_EQ(GetPreviousBrowsePlayer(), m_Players[1]);
    g_BrowsePlayers.clear();
    SetBrowsePlayer(1);
    EXPECT_EQ(g_iBrowseIndex, -1);
    EXPECT_EQ(GetNextBrowsePlayer(), nullptr);
    EXPECT_EQ(GetPreviousBrowsePlayer(), nullptr);
}

TEST_F(ShellServices, ClosingTheGameForgetsTheBrowsedPlayers)
{
    SetBrowsePlayer(2);
    DATABASE game(QStringLiteral("Closing"));
    game.SetGameOpen(true);
    game.CloseGame();
    EXPECT_FALSE(game.IsGameOpen());
    EXPECT_TRUE(g_BrowsePlayers.isEmpty());
    EXPECT_EQ(g_iBrowseIndex, -1);
    EXPECT_EQ(GetNextBrowsePlayer(), nullptr);
}

TEST_F(ShellServices, HintBlankLinesAreSkippedAndTheOrderIsAShuffle)
{
    // Draws of 0 swap every hint k with the first: a, b, c, d becomes d, a, b, c.
    const QString path = WriteHints("a\n\nb\nc\n\nd\n");
    LoadHints(path, [] { return 0; });
    EXPECT_EQ(g_Hints, (QStringList{"d", "a", "b", "c"}));
    EXPECT_EQ(g_strCurrentHint, QStringLiteral("d"));
    EXPECT_EQ(g_iHintIndex, 1);
}

TEST_F(ShellServices, AnOverlongHintIsCutAndTheNextHintIsRead)
{
    const QString path = WriteHints(QByteArray(2 * 1024 * 1024, 'h') + "\nshort\n");
    LoadHints(path, [] { return 0; });
    ASSERT_EQ(g_Hints.size(), 2);
    EXPECT_EQ(g_Hints.at(0), QStringLiteral("short"));
    EXPECT_EQ(g_Hints.at(1).size(), 1024);
}

TEST_F(ShellServices, AHintShuffleDrawWidensWhenFifteenBitsCannotReachEveryPlace)
{
    // With 40,000 hints the last places need a second 15-bit draw.
    QByteArray text;
    for (int i = 0; i < 40000; ++i)
        text += QByteArray::number(i) + '\n';
    const QString path = WriteHints(text);
    int draws = 0;
    LoadHints(path,
              [&draws]
              {
                  ++draws;
                  return 1;
              });
    EXPECT_EQ(draws, 32767 + 2 * (39999 - 32767));
    QStringList sorted = g_Hints;
    sorted.sort();
    QStringList expected;
    for (int i = 0; i < 40000; ++i)
        expected.append(QString::number(i));
    expected.sort();
    EXPECT_EQ(sorted, expected) << "a shuffle loses and doubles nothing";
}

TEST_F(ShellServices, AHintStaysNinetyMillisecondsPerCharacter)
{
    const QString forty(40, QLatin1Char('x'));
    g_Hints = {forty, QStringLiteral("second")};
    NextHintAt(1000);
    EXPECT_EQ(g_strCurrentHint, forty);
    for (int64_t t : {1001, 2000, 4600})
    {
        NextHintAt(t);
        EXPECT_EQ(g_strCurrentHint, forty) << "at " << t;
    }
    NextHintAt(4601);
    EXPECT_EQ(g_strCurrentHint, QStringLiteral("second"));
    NextHintAt(100000);
    EXPECT_EQ(g_strCurrentHint, forty) << "after the last hint the first comes again";
}

TEST_F(ShellServices, MissingHintFileShowsNoHint)
{
    LoadHints(m_Folders.Root() + QStringLiteral("/missing.txt"), [] { return 0; });
    EXPECT_TRUE(g_Hints.isEmpty());
    EXPECT_TRUE(g_strCurrentHint.isEmpty());
}

TEST_F(ShellServices, VersionText)
{
    EXPECT_EQ(GetVersionText(), QStringLiteral("1.7 Build 36"));
}
} // namespace shell_services_test

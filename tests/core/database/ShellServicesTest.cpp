/*
 * Checks the shell's small services: the hook that runs when a game closes, the hint list with its
 * shuffle and display timing, and the version text. The hint tests write a text file, load it
 * through LoadHints with a scripted draw in place of chance, and read the result from the globals
 * g_Hints, g_strCurrentHint and g_iHintIndex. Since those globals outlive a test, the fixture
 * clears them before and after.
 */
#include "core/database/ShellServices.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/people/CPlayer.h"
#include "support/TestFolders.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <QFile>
#include <functional>

namespace shell_services_test
{
// No hints to begin with.
class ShellServices : public ::testing::Test
{
protected:
    void SetUp() override { ClearHints(); }
    void TearDown() override { ClearHints(); }

    // The bytes go out without text translation, so line ends reach the loader just as the test
    // spelled them. Leaving the function closes the file, so the text is on disk before LoadHints
    // opens it.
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
};

TEST_F(ShellServices, ClosingTheGameTellsTheInterfaceItsRecordsWent)
{
    // The hook is shared state, so the one found here is put back at the end. The counting hook
    // holds a reference to the local counter and must be replaced before this test returns.
    const std::function<void()> installed = GetRecordsGoneHook();
    int gone = 0;
    SetRecordsGoneHook([&gone] { ++gone; });
    DATABASE game(QStringLiteral("Closing"));
    game.SetGameOpen(true);
    game.CloseGame();
    EXPECT_FALSE(game.IsGameOpen());
    EXPECT_EQ(gone, 1);
    SetRecordsGoneHook({});
    game.CloseGame();
    EXPECT_EQ(gone, 1) << "without a hook closing tells nobody";
    SetRecordsGoneHook(installed);
}

TEST_F(ShellServices, HintBlankLinesAreSkippedAndTheOrderIsAShuffle)
{
    // Draws of 0 swap every hint k with the first: a, b, c, d becomes d, a, b, c.
    const QString path = WriteHints("a\n\nb\nc\n\nd\n");
    LoadHints(path, [] { return 0; });
    // Step by step: b a c d after k = 1, c a b d after k = 2, d a b c after k = 3.
    EXPECT_EQ(g_Hints, (QStringList{"d", "a", "b", "c"}));
    EXPECT_EQ(g_strCurrentHint, QStringLiteral("d"));
    // Loading already shows the first hint, so the index points at the one to come next.
    EXPECT_EQ(g_iHintIndex, 1);
}

TEST_F(ShellServices, AnOverlongHintIsCutAndTheNextHintIsRead)
{
    // The long line is 2 MiB and is kept as 1024 characters. With two hints the single draw of 0
    // swaps them, which is why the short one is expected first.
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
    // Hint k picks among k + 1 places. Up to k = 32767 one draw of 32768 values reaches them all;
    // the other 7232 hints take two draws, 47231 in total.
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
    // The first call shows the hint and starts its time: 40 characters at 90 ms are 3600 ms, so it
    // still stands at 4600 and gives way at 4601.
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

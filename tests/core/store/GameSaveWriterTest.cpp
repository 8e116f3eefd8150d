// The save's writer: a save handed over while the one before is still on its
// way follows it to the disk, and is not written when that one failed.
#include "core/store/GameSaveWriter.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace
{
class GameSaveWriterFollow : public ::testing::Test
{
protected:
    // The game's folder as the last good save left it.
    void WriteLastSave() const
    {
        ASSERT_TRUE(m_Dir.isValid());
        ASSERT_TRUE(QDir().mkpath(Game()));
        QFile last(Game() + "/teams.dat");
        ASSERT_TRUE(last.open(QIODevice::WriteOnly | QIODevice::Truncate));
        last.write("last good save");
    }
    void TearDown() override { GameSaveWriter::HoldJobsForTests(false); }

    QString Game() const { return m_Dir.path() + "/Spring.lg"; }
    QByteArray Teams() const
    {
        QFile file(Game() + "/teams.dat");
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // A job whose history names a file that is not there fails as a disk would fail it.
    GameSaveJob Job(const QByteArray& teams, bool follows, bool fails = false) const
    {
        GameSaveJob job;
        job.game = Game();
        job.lastFolder = Game();
        job.followsSaveInFlight = follows;
        // The world's file goes first: a refused save names the file that failed the one before, not its own.
        job.files.append({QStringLiteral("world.dat"), GameFileBytes{teams, {}, {}, {}}});
        GameFileBytes bytes;
        bytes.own = teams;
        if (fails)
        {
            bytes.sources << m_Dir.path() + "/gone.dat";
            bytes.references.append(GameFileBytes::Reference{teams.size(), 0, 0, 4});
        }
        job.files.append({QStringLiteral("teams.dat"), bytes});
        return job;
    }

    QTemporaryDir m_Dir;
};

struct FollowCase
{
    const char* name;
    bool firstFails;
    bool follows;
    bool secondWritten;
    bool secondRefused;
    const char* teams; // what the game's folder holds after both
};

const FollowCase kFollowCases[] = {
    {"both go through, in their order", false, true, true, false, "second week"},
    {"the first fails: the one that follows it is refused", true, true, false, true, "last good save"},
    {"the first fails: one made after its end is written", true, false, true, false, "second week"},
};
} // namespace

TEST_F(GameSaveWriterFollow, ASaveThatFollowsGoesAfterTheOneBeforeAndOnlyWhenItGotThere)
{
    for (const FollowCase& c : kFollowCases)
    {
        SCOPED_TRACE(c.name);
        WriteLastSave();
        GameSaveWriter writer;
        // The disk is busy: both saves are handed over before the first writes anything.
        GameSaveWriter::HoldJobsForTests(true);
        writer.Start(Job("first week", false, c.firstFails));
        writer.Start(Job("second week", c.follows));
        EXPECT_EQ(writer.Pending(), 2);
        GameSaveWriter::HoldJobsForTests(false);
        GameSaveOutcome first;
        ASSERT_TRUE(writer.Take(first));
        EXPECT_EQ(first.written, !c.firstFails);
        GameSaveOutcome second;
        ASSERT_TRUE(writer.Take(second));
        EXPECT_EQ(second.written, c.secondWritten);
        EXPECT_EQ(second.refused, c.secondRefused);
        if (c.secondRefused)
        {
            EXPECT_EQ(second.failedFile.toStdString(), "teams.dat") << "the file that failed the save before";
        }
        EXPECT_FALSE(writer.Take(second)) << "each outcome is handed over once";
        EXPECT_EQ(Teams().toStdString(), c.teams);
        EXPECT_FALSE(QDir(Game() + ".saving").exists());
    }
}

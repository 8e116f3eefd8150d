// A folder rewritten whole: what a program killed at any point of the swap
// leaves beside the folder resolves to the newest whole copy, and the live
// folder loses no file while the new one is made.
#include "core/database/FolderSwap.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>

namespace
{
class FolderSwapRecovery : public ::testing::Test
{
protected:
    void TearDown() override { FolderSwap::SetStepHookForTests({}); }

    QString Live() const { return m_Dir.path() + "/Spring.lg"; }

    static void Write(const QString& path, const QByteArray& bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    static QByteArray Read(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(none)");
    }
    // A folder of a save: its world file says which save it is.
    static void MakeSave(const QString& folder, const QByteArray& which)
    {
        Write(folder + "/world.dat", which);
        Write(folder + "/teams.dat", "teams of " + which);
        Write(folder + "/graphics/logo_teams/gulls.png", "logo");
    }
    // The names beside the folder in the parent, the folder's own included.
    QStringList Entries() const
    {
        return QDir(m_Dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
    }

    QTemporaryDir m_Dir;
};

// What a stopped swap can leave: the live folder ("old"), the staging folder
// half made, the ready folder whole ("new"), the previous folder (whole, or
// half removed beside the live one).
struct RecoveryCase
{
    const char* name;
    const char* live;     // the world file of each folder present; null: absent
    const char* staging;  // half made: no world file when "-"
    const char* ready;
    const char* previous; // "-": half removed, no world file
    const char* expected; // the world file under the live name afterwards; null: no folder
    FolderSwap::Recovery recovery;
};

const RecoveryCase kRecoveryCases[] = {
    {"the live folder alone", "old", nullptr, nullptr, nullptr, "old", FolderSwap::Recovery::Nothing},
    {"killed while the new files were written", "old", "-", nullptr, nullptr, "old",
     FolderSwap::Recovery::StagingCleared},
    {"killed once the new folder was whole", "old", nullptr, "new", nullptr, "new",
     FolderSwap::Recovery::SwapFinished},
    {"killed with the old folder aside", nullptr, nullptr, "new", "old", "new",
     FolderSwap::Recovery::SwapFinished},
    {"killed before the old folder was removed", "new", nullptr, nullptr, "old", "new",
     FolderSwap::Recovery::PreviousRemoved},
    {"killed while the old folder was removed", "new", nullptr, nullptr, "-", "new",
     FolderSwap::Recovery::PreviousRemoved},
    {"the old folder aside alone", nullptr, nullptr, nullptr, "old", "old", FolderSwap::Recovery::PreviousBack},
    {"the old folder aside and a half-made one", nullptr, "-", nullptr, "old", "old",
     FolderSwap::Recovery::PreviousBack},
    {"a first save whole", nullptr, nullptr, "new", nullptr, "new", FolderSwap::Recovery::SwapFinished},
    {"a first save half made", nullptr, "-", nullptr, nullptr, nullptr, FolderSwap::Recovery::StagingCleared},
    {"a half-removed old folder and a whole new one", "old", nullptr, "new", "-", "new",
     FolderSwap::Recovery::SwapFinished},
    {"nothing at all", nullptr, nullptr, nullptr, nullptr, nullptr, FolderSwap::Recovery::Nothing},
};
} // namespace

TEST_F(FolderSwapRecovery, EveryLeftOverOfAStoppedSwapResolvesToTheNewestWholeFolder)
{
    for (const RecoveryCase& c : kRecoveryCases)
    {
        SCOPED_TRACE(c.name);
        for (const QString& entry : Entries())
            QDir(m_Dir.path() + "/" + entry).removeRecursively();
        if (c.live)
            MakeSave(Live(), c.live);
        if (c.staging)
            Write(FolderSwap::StagingPath(Live()) + "/teams.dat", "half");
        if (c.ready)
            MakeSave(FolderSwap::ReadyPath(Live()), c.ready);
        if (c.previous && QByteArray(c.previous) == "-")
            Write(FolderSwap::PreviousPath(Live()) + "/graphics/logo_teams/gulls.png", "logo");
        else if (c.previous)
            MakeSave(FolderSwap::PreviousPath(Live()), c.previous);

        // What a list of saved games reads before anything is moved.
        const QString whole = FolderSwap::WholeCopy(Live());
        if (c.expected)
        {
            EXPECT_EQ(Read(whole + "/world.dat").toStdString(), c.expected);
        }

        EXPECT_EQ(FolderSwap::Recover(Live()), c.recovery);
        if (c.expected)
        {
            EXPECT_EQ(Read(Live() + "/world.dat").toStdString(), c.expected);
            EXPECT_EQ(Read(Live() + "/teams.dat").toStdString(), std::string("teams of ") + c.expected);
            EXPECT_EQ(Entries(), QStringList{"Spring.lg"});
        }
        else
        {
            EXPECT_TRUE(Entries().isEmpty()) << Entries().join(' ').toStdString();
        }
        EXPECT_EQ(FolderSwap::Recover(Live()), FolderSwap::Recovery::Nothing) << "a second look finds nothing";
    }
}

// The program's start resolves every game of the folder, and leaves folders
// that are not the swap's alone.
TEST_F(FolderSwapRecovery, TheStartResolvesEveryGameOfTheFolder)
{
    MakeSave(m_Dir.path() + "/Spring.lg", "old");
    MakeSave(FolderSwap::ReadyPath(m_Dir.path() + "/Spring.lg"), "new");
    MakeSave(FolderSwap::PreviousPath(m_Dir.path() + "/Autumn.lg"), "autumn");
    Write(FolderSwap::StagingPath(m_Dir.path() + "/Winter.lg") + "/teams.dat", "half");
    MakeSave(m_Dir.path() + "/notes", "not a game");
    FolderSwap::RecoverAll(m_Dir.path());
    EXPECT_EQ(Entries(), (QStringList{"Autumn.lg", "Spring.lg", "notes"}));
    EXPECT_EQ(Read(m_Dir.path() + "/Spring.lg/world.dat"), "new");
    EXPECT_EQ(Read(m_Dir.path() + "/Autumn.lg/world.dat"), "autumn");
}

// While the new folder is made and put in place, the live folder keeps every
// file it had, and what the new one did not write again reaches it through
// the sub-folders, as the same file on the disk.
TEST_F(FolderSwapRecovery, TheLiveFolderStaysWholeUntilTheNewOneTakesItsPlace)
{
    MakeSave(Live(), "old");
    Write(Live() + "/messages/message1.txt", "Gold for the captain");
    struct stat before{};
    ASSERT_EQ(::stat(QFile::encodeName(Live() + "/teams.dat").constData(), &before), 0);

    QStringList steps;
    FolderSwap::SetStepHookForTests(
        [&](FolderSwap::Step step, int)
        {
            steps << FolderSwap::StepName(step);
            // Until the new folder is in place, the live one is the old save, whole.
            if (step < FolderSwap::Step::OldAside)
            {
                EXPECT_EQ(Read(Live() + "/world.dat"), "old") << FolderSwap::StepName(step);
                EXPECT_EQ(Read(Live() + "/messages/message1.txt"), "Gold for the captain");
                EXPECT_EQ(Read(Live() + "/graphics/logo_teams/gulls.png"), "logo");
            }
        });
    ASSERT_TRUE(FolderSwap::BeginStaging(Live()));
    Write(FolderSwap::StagingPath(Live()) + "/world.dat", "new");
    ASSERT_TRUE(FolderSwap::CarryOver(Live()));
    ASSERT_TRUE(FolderSwap::Commit(Live()));

    EXPECT_EQ(Read(Live() + "/world.dat"), "new");
    EXPECT_EQ(Read(Live() + "/teams.dat"), "teams of old");
    EXPECT_EQ(Read(Live() + "/messages/message1.txt"), "Gold for the captain");
    EXPECT_EQ(Read(Live() + "/graphics/logo_teams/gulls.png"), "logo");
    EXPECT_EQ(Entries(), QStringList{"Spring.lg"});
    struct stat after{};
    ASSERT_EQ(::stat(QFile::encodeName(Live() + "/teams.dat").constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino) << "an unchanged file is linked, not copied";
    EXPECT_EQ(steps.first().toStdString(), "staging cleared");
    EXPECT_TRUE(steps.contains("entry carried over"));
    EXPECT_TRUE(steps.contains("ready"));
    EXPECT_TRUE(steps.contains("old aside"));
    EXPECT_TRUE(steps.contains("new in place"));
    EXPECT_EQ(steps.last().toStdString(), "done");
}

// A swap that cannot go on leaves the live folder as it was and no ready
// folder that a later start would take for a whole save.
TEST_F(FolderSwapRecovery, ASwapThatFailsLeavesTheLiveFolderAndNoReadyOne)
{
    // A name the disk takes with the staging and the ready ending, but not
    // with the previous one: the old folder cannot step aside.
    const QString live = m_Dir.path() + "/" + QString(248, 'g');
    MakeSave(live, "old");
    ASSERT_TRUE(FolderSwap::BeginStaging(live));
    Write(FolderSwap::StagingPath(live) + "/world.dat", "new");
    ASSERT_TRUE(FolderSwap::CarryOver(live));
    QString error;
    EXPECT_FALSE(FolderSwap::Commit(live, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Read(live + "/world.dat"), "old");
    EXPECT_EQ(Read(live + "/teams.dat"), "teams of old");
    EXPECT_EQ(Entries(), QStringList{QString(248, 'g')}) << "neither a staging nor a ready folder is left";
}

// A file written whole: the old one stays under its name until the new one
// is on the disk, and a write that fails leaves it as it was.
TEST_F(FolderSwapRecovery, AFileWrittenWholeReplacesTheOldOneOnlyWhenWritten)
{
    const QString path = m_Dir.path() + "/settings.dat";
    Write(path, "old settings");
    ASSERT_TRUE(FolderSwap::WriteFileWhole(path, "new settings"));
    EXPECT_EQ(Read(path), "new settings");
    EXPECT_EQ(Entries(), QStringList{"settings.dat"}) << "no temporary file is left";
    QString error;
    EXPECT_FALSE(FolderSwap::WriteFileWhole(m_Dir.path() + "/missing/settings.dat", "lost", &error));
    EXPECT_FALSE(error.isEmpty());
}

// A folder of files written whole (a quick-start set, a database folder):
// the files that changed are written, the others and whatever else the
// folder holds come over; a write that fails leaves the folder as it was.
TEST_F(FolderSwapRecovery, AFolderOfFilesIsWrittenWholeOrNotAtAll)
{
    struct Case
    {
        const char* name;
        QMap<QString, QByteArray> files;
        bool written;
        const char* world;   // world.dat afterwards
        const char* teams;   // teams.dat afterwards
        const char* picture; // graphics/player_pics/new.png afterwards
    };
    const Case cases[] = {
        {"a changed file and a new picture",
         {{"world.dat", "new"}, {"teams.dat", "teams of old"}, {"graphics/player_pics/new.png", "face"}},
         true,
         "new",
         "teams of old",
         "face"},
        // A name that is a folder in the live one cannot become a file.
        {"a file that cannot be written",
         {{"world.dat", "new"}, {"graphics", "not a folder"}},
         false,
         "old",
         "teams of old",
         "(none)"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QDir(Live()).removeRecursively();
        MakeSave(Live(), "old");
        Write(Live() + "/notes.txt", "kept");
        QString error;
        EXPECT_EQ(FolderSwap::WriteFolder(Live(), c.files, {}, &error), c.written) << error.toStdString();
        EXPECT_EQ(error.isEmpty(), c.written);
        EXPECT_EQ(Read(Live() + "/world.dat").toStdString(), c.world);
        EXPECT_EQ(Read(Live() + "/teams.dat").toStdString(), c.teams);
        EXPECT_EQ(Read(Live() + "/graphics/player_pics/new.png").toStdString(), c.picture);
        EXPECT_EQ(Read(Live() + "/graphics/logo_teams/gulls.png"), "logo");
        EXPECT_EQ(Read(Live() + "/notes.txt"), "kept");
        EXPECT_EQ(Entries(), QStringList{"Spring.lg"});
    }
}

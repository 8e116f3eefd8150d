// A save that the program does not live to finish: a child process saves the
// game again and again and is killed, at a random moment or at a named step
// of the swap; after every kill the game's folder loads whole and holds the
// save before the kill or the one the kill interrupted, never a mix of them.
#include "core/database/DATABASE.h"
#include "core/database/FolderSwap.h"
#include "core/database/GlobalState.h"
#include "core/database/KeptRecordBytes.h"
#include "core/database/RecordLists.h"
#include "core/database/CArena.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/SaveFolders.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <csignal>
#include <map>
#include <memory>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
// The mark a save leaves in four of its files, spread over the order in
// which the files are written and carried over: a folder that mixes two saves
// shows two marks.
struct Marks
{
    QString team, league, arena, world;

    static QString Of(int save) { return QStringLiteral("save %1").arg(save); }
    static Marks Read()
    {
        return {g_Teams.at(0)->m_sName, g_Leagues.at(0)->m_sName, g_Arenas.at(0)->m_sName,
                CurrentWorld()->m_sFtpAddress};
    }
    static void Set(int save)
    {
        g_Teams.at(0)->m_sName = Of(save);
        g_Leagues.at(0)->m_sName = Of(save);
        g_Arenas.at(0)->m_sName = Of(save);
        CurrentWorld()->m_sFtpAddress = Of(save);
    }
    // The save all four marks agree on; -1 for a mix.
    int Save() const
    {
        if (league != team || arena != team || world != team || !team.startsWith(QLatin1String("save ")))
            return -1;
        return team.mid(5).toInt();
    }
};

// A kill at a named step: the child stops itself there, in its `save`th save.
struct StepCase
{
    FolderSwap::Step step;
    int index;
    int save;
};

const StepCase kStepCases[] = {
    {FolderSwap::Step::StagingCleared, 0, 1},   {FolderSwap::Step::FileWritten, 0, 1},
    {FolderSwap::Step::FileWritten, 2, 1},      {FolderSwap::Step::FilesSynced, 0, 1},
    {FolderSwap::Step::EntryCarried, 0, 1},     {FolderSwap::Step::EntryCarried, 3, 1},
    {FolderSwap::Step::EntryCarried, 10, 2},    {FolderSwap::Step::StagingSynced, 0, 1},
    {FolderSwap::Step::Ready, 0, 1},            {FolderSwap::Step::OldAside, 0, 1},
    {FolderSwap::Step::OldAside, 0, 2},         {FolderSwap::Step::NewInPlace, 0, 1},
    {FolderSwap::Step::PreviousRemoving, 0, 1}, {FolderSwap::Step::PreviousRemoving, 5, 1},
    {FolderSwap::Step::PreviousRemoving, 15, 2}, {FolderSwap::Step::Done, 0, 1},
};

// The side folders of the game, as the kill left them: the name of the state.
QString LeftOver(const QString& game)
{
    QStringList present;
    if (QFileInfo::exists(game))
        present << QStringLiteral("live");
    if (QFileInfo::exists(FolderSwap::StagingPath(game)))
        present << QStringLiteral("staging");
    if (QFileInfo::exists(FolderSwap::ReadyPath(game)))
        present << QStringLiteral("ready");
    if (QFileInfo::exists(FolderSwap::PreviousPath(game)))
        present << QStringLiteral("previous");
    return present.join(QLatin1String(" + "));
}

class SaveKill : public ::testing::Test
{
protected:
    void TearDown() override
    {
        m_pStore.reset();
        TestWorld::Clear();
    }

    QString Game() const { return m_Folders.Saves() + "/Kill.lg"; }

    // A small world with a record in every file, saved once as save 0.
    void SaveFirst()
    {
        m_pStore = std::make_unique<DATABASE>("Kill");
        g_pDatabase = m_pStore.get();
        m_World.BuildStandardWorld();
        CLeague* league = m_World.AddLeague();
        m_World.AddRules(league);
        CTeam* home = m_World.AddTeam(league);
        m_World.AddTeam(league);
        for (int i = 0; i < 8; ++i)
        {
            CPlayer* player = m_World.AddPlayer();
            player->m_iTeamId = home->m_iId;
        }
        g_HumanManagers.append(m_World.AddActiveManager(home));
        m_World.AddArena("Gull Arena");
        m_World.AddTournament();
        m_World.AddPlayerTemplate("Sniper");
        DATABASE::RepairNullNames();
        m_pStore->SetupGameFolder();
        // A game's pictures and message texts travel with its folder.
        QDir().mkpath(Game() + "/graphics/player_pics");
        for (int i = 0; i < 6; ++i)
        {
            QFile picture(Game() + QStringLiteral("/graphics/player_pics/%1.png").arg(i));
            ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
            picture.write("picture");
        }
        Marks::Set(0);
        ASSERT_TRUE(m_pStore->SaveGame()) << m_pStore->SaveError().toStdString();
    }

    // The game as the next program finds it: the folder loads, its marks agree.
    int Load(const char* what)
    {
        g_pDatabase = nullptr;
        m_pStore.reset();
        TestWorld::Clear();
        KeptRecordBytes::Clear();
        m_pStore = std::make_unique<DATABASE>("Kill");
        g_pDatabase = m_pStore.get();
        m_pStore->SetupGameFolder();
        if (!m_pStore->LoadGame())
        {
            ADD_FAILURE() << what << ": " << m_pStore->LoadErrorText().toStdString();
            return -2;
        }
        EXPECT_EQ(LeftOver(Game()).toStdString(), "live") << what << ": nothing is left beside the game";
        EXPECT_EQ(g_Arenas.size(), 1);
        const Marks marks = Marks::Read();
        EXPECT_NE(marks.Save(), -1) << what << ": a mix of saves: " << marks.team.toStdString() << " / "
                                    << marks.league.toStdString() << " / " << marks.arena.toStdString()
                                    << " / " << marks.world.toStdString();
        EXPECT_EQ(QFileInfo(Game() + "/graphics/player_pics/5.png").size(), 7) << what;
        return marks.Save();
    }

    // A child that saves saves first+1, first+2, ... and reports each one
    // that returned; killed at `step` of its `atSave`th save when given.
    // Returns the child's end and the saves it reported.
    struct Child
    {
        pid_t pid = -1;
        int pipe = -1;
    };
    Child StartChild(int first, const StepCase* stop)
    {
        int ends[2];
        if (::pipe(ends) != 0)
            return {};
        const pid_t pid = ::fork();
        if (pid == 0)
        {
            ::close(ends[0]);
            int saves = 0;
            if (stop)
                FolderSwap::SetStepHookForTests(
                    [stop, &saves](FolderSwap::Step step, int index)
                    {
                        if (step == stop->step && index == stop->index && saves + 1 == stop->save)
                            ::raise(SIGKILL);
                    });
            for (saves = 0; saves < (stop ? stop->save : 1000000); ++saves)
            {
                Marks::Set(first + saves + 1);
                if (!m_pStore->SaveGame())
                    ::_exit(3);
                const int saved = first + saves + 1;
                if (::write(ends[1], &saved, sizeof saved) != sizeof saved)
                    ::_exit(4);
            }
            // The step was never reached.
            ::_exit(7);
        }
        ::close(ends[1]);
        return {pid, ends[0]};
    }
    // Waits for the child's end; the last save it reported, `first` for none.
    static int Reap(const Child& child, int first, int& status)
    {
        ::waitpid(child.pid, &status, 0);
        int last = first;
        int saved = 0;
        while (::read(child.pipe, &saved, sizeof saved) == sizeof saved)
            last = saved;
        ::close(child.pipe);
        return last;
    }

    SaveFolders m_Folders;
    TestWorld m_World;
    GameDate m_Date{QDate(2014, 1, 12)};
    std::unique_ptr<DATABASE> m_pStore;
    std::map<QString, int> m_LeftOvers; // the states the kills left, counted
};
} // namespace

// The child stops itself at each named step of the swap: before the new
// folder is ready the game holds the save before, from then on the new one.
TEST_F(SaveKill, AKillAtEveryStepOfTheSwapLeavesTheSaveBeforeOrTheNewOneWhole)
{
    SaveFirst();
    int saved = 0;
    for (const StepCase& c : kStepCases)
    {
        const std::string what = std::string("killed at ") + FolderSwap::StepName(c.step) + " " +
                                 std::to_string(c.index) + " of save " + std::to_string(c.save);
        SCOPED_TRACE(what);
        const int first = saved + 100;
        const Child child = StartChild(first, &c);
        ASSERT_GT(child.pid, 0);
        int status = 0;
        const int reported = Reap(child, first, status);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended with " << status << " (7: the step was never reached)";
        EXPECT_EQ(reported, first + c.save - 1);
        const QString state = LeftOver(Game());
        const int loaded = Load(what.c_str());
        const bool newWhole = c.step >= FolderSwap::Step::Ready;
        const int before = c.save == 1 ? saved : first + c.save - 1;
        EXPECT_EQ(loaded, newWhole ? first + c.save : before) << "left: " << state.toStdString();
        saved = loaded;
    }
}

// Killed after a random delay, many times: whatever the moment, the game
// loads whole with the last save that returned or the one after it. The
// delays are drawn from a seeded generator; RIMEHOLT_SAVE_KILLS sets how many
// kills (a longer campaign by hand).
TEST_F(SaveKill, AKillAtARandomMomentLeavesTheLastSaveOrTheNextOneWhole)
{
    SaveFirst();
    // How long one save takes here, to spread the kills over a few of them.
    QElapsedTimer timer;
    timer.start();
    for (int i = 1; i <= 3; ++i)
    {
        Marks::Set(i);
        ASSERT_TRUE(m_pStore->SaveGame());
    }
    const qint64 saveUs = std::max<qint64>(200, timer.nsecsElapsed() / 3000);
    int saved = Load("the saves before the kills");
    ASSERT_EQ(saved, 3);

    const int kills = qEnvironmentVariableIsSet("RIMEHOLT_SAVE_KILLS")
                          ? qEnvironmentVariableIntValue("RIMEHOLT_SAVE_KILLS")
                          : 20;
    std::mt19937 random(137);
    std::uniform_int_distribution<qint64> delay(0, saveUs * 4);
    for (int kill = 0; kill < kills; ++kill)
    {
        const std::string what = "kill " + std::to_string(kill);
        SCOPED_TRACE(what);
        const int first = (kill + 1) * 10000;
        const Child child = StartChild(first, nullptr);
        ASSERT_GT(child.pid, 0);
        ::usleep(static_cast<useconds_t>(delay(random)));
        ::kill(child.pid, SIGKILL);
        int status = 0;
        const int reported = Reap(child, saved, status);
        ++m_LeftOvers[LeftOver(Game())];
        const int loaded = Load(what.c_str());
        if (reported == saved)
            EXPECT_TRUE(loaded == saved || loaded == first + 1) << loaded << " after " << reported;
        else
            EXPECT_TRUE(loaded == reported || loaded == reported + 1) << loaded << " after " << reported;
        saved = loaded;
        if (HasFailure())
            break;
    }
    std::string seen;
    for (const auto& [state, count] : m_LeftOvers)
        seen += "  " + state.toStdString() + ": " + std::to_string(count) + "\n";
    std::printf("%d kills; what they left beside the game before it loaded:\n%s", kills, seen.c_str());
}

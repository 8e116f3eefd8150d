// Saving a new game's world as a quick-start set: the set's files and logos,
// its "info.dat", the open game left as it was, the set listed by the
// quick-start list afterwards and a game started from it; the names refused.
#include "ui/dialogs/SaveQuickstartDialog.h"
#include "core/database/CSavedGameList.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/FolderSwap.h"
#include "core/database/GameFolderCopy.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/database/UnsavedDays.h"
#include "core/league/CHallOfFame.h"
#include "core/league/CLeague.h"
#include "core/news/CMessage.h"
#include "core/sim/QuickstartGame.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/dialogs/LoadQuickstartDialog.h"
#include "ui/tables/Table.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QSignalSpy>
#include <QTextEdit>
#include <memory>

using namespace dialog_test;

namespace
{
// Saves the open game "Autumn Game" as a quick-start set through the dialog and checks the set's
// folder, the game left behind and a new game started from the set. The set-up builds a league
// with two clubs, saves it with one message and adds pictures to its folder. Save() fills in the
// dialog, presses the button and returns the one message expected, whether the set was written or
// refused. Sets are looked for in "quickstart_games" under the test's root, apart from the saved
// games, so the tests can watch both places.
class SaveQuickstartDialogSet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        CLeague* league = m_World.AddLeague();
        league->m_sName = "Northern League";
        m_World.AddRules(league);
        CTeam* club = m_World.AddTeam(league);
        club->m_sName = "Harbour Gulls";
        // A second club without a manager, so the game started from the set can be checked for two
        // teams.
        m_World.AddTeam(league)->m_sName = "Pine Ridge";
        m_World.AddActiveManager(club);
        DATABASE::RepairNullNames();

        m_pStore = std::make_unique<DATABASE>("Autumn Game");
        g_pDatabase = m_pStore.get();
        m_pStore->SetupGameFolder();
        auto* news = new CMessage;
        news->SetSubject(QStringLiteral("Welcome"));
        // Added before the save, so the open game has news of its own. The tests need it to show
        // that a set is written without messages while the game keeps its one.
        m_pStore->AddMessage(news, false);
        ASSERT_TRUE(m_pStore->SaveGame()) << m_pStore->SaveError().toStdString();
        m_pStore->SetGameOpen(true);
        // One picture for each of four folders, so a set that took only the logos would differ
        // from the game in its tree of pictures.
        Write("Autumn Game.lg/graphics/logo_teams/harbour gulls.png", "logo");
        Write("Autumn Game.lg/graphics/logo_leagues/northern league.png", "league logo");
        Write("Autumn Game.lg/graphics/player_pics/ari.png", "a player's face");
        Write("Autumn Game.lg/graphics/personnel_pics/coach.png", "the manager's face");
    }
    void TearDown() override
    {
        // Cleared first, so the global does not point at a destroyed store.
        g_pDatabase = nullptr;
        m_pStore.reset();
    }

    // Every file below the folder, relative path -> bytes.
    static QMap<QString, QByteArray> Tree(const QString& folder)
    {
        QMap<QString, QByteArray> tree;
        for (const QString& relative : GameFolderCopy::TreeFiles(folder))
        {
            // An unreadable file gets a marker instead of empty bytes, so it does not pass for an
            // empty file when two trees are compared. Comparing the maps checks names and contents
            // at once.
            QFile file(folder + "/" + relative);
            tree.insert(relative,
                        file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>"));
        }
        return tree;
    }
    void Write(const QString& path, const QByteArray& bytes) const
    {
        const QString full = m_Folders.Saves() + "/" + path;
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The name includes the ending: the set saved as "Autumn" is at SetPath("Autumn.quick").
    QString SetPath(const QString& name) const { return m_Folders.Root() + "/quickstart_games/" + name; }

    struct Said
    {
        QString title;
        QString text;
    };
    // Types the name and the description, presses SAVE and gives the message shown.
    Said Save(const QString& name, const QString& description)
    {
        SaveQuickstartDialog dialog(&m_Parent, 600, 300, "Save Game as a Quickstart Game", QString(), "SAVE",
                                    "CANCEL", QString());
        // Needed because the dialog is a local variable and must not be deleted by its own
        // closing.
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        QSignalSpy messages(&dialog, &SaveQuickstartDialog::openMessageDialog);
        dialog.NameField()->setText(name);
        dialog.DescriptionField()->setPlainText(description);
        dialog.OkButton()->click();
        // Success is announced through the same signal as a refusal, so exactly one message is
        // expected either way and the title tells them apart. With none, the empty result makes
        // the caller's check of the title fail instead of reading past the end of the spy.
        EXPECT_EQ(messages.count(), 1);
        if (messages.isEmpty())
            return {};
        return {messages.at(0).at(0).toString(), messages.at(0).at(1).toString()};
    }

    WindowSize m_Window{1280, 768};
    TestSavesFolders m_Folders;
    QWidget m_Parent;
    GameDate m_Date{QDate(2014, 9, 30)};
    TestWorld m_World;
    OpenGameRecords m_Records;
    std::unique_ptr<DATABASE> m_pStore;
};

TEST_F(SaveQuickstartDialogSet, OffersTheNameAndDescriptionToChange)
{
    SaveQuickstartDialog dialog(&m_Parent, 600, 300, "Save Game as a Quickstart Game", QString(), "SAVE",
                                "CANCEL", QString());
    EXPECT_EQ(dialog.NameField()->text(), QStringLiteral("My Quickstart"));
    EXPECT_EQ(dialog.DescriptionField()->toPlainText(), QStringLiteral("Enter a description here!"));
    EXPECT_TRUE(Renders(dialog));
}

TEST_F(SaveQuickstartDialogSet, WritesTheWorldTheLogosAndTheInfoAndLeavesTheGameAlone)
{
    const QString folder = m_pStore->GetFolderName();
    // Whether the list file exists is noted rather than assumed; the test only asks that saving a
    // set does not change it.
    const bool listed = QFile::exists(m_Folders.Saves() + "/saved_games.dat");
    // Without this the check at the end would prove little: days must count as saved before the
    // set is written for them to count as saved afterwards.
    ASSERT_FALSE(HasUnsavedDays());
    const Said said = Save("Autumn", "Two clubs on the last day of September");
    EXPECT_EQ(said.title, QStringLiteral("Quickstart Saved")) << said.text.toStdString();

    const QString set = SetPath("Autumn.quick");
    for (const char* file : {"players.dat", "teams.dat", "leagues.dat", "world.dat", "names.dat", "trade.dat",
                             "league_event.dat", "graphics/logo_teams/harbour gulls.png",
                             "graphics/logo_leagues/northern league.png"})
        EXPECT_TRUE(QFileInfo::exists(set + "/" + file)) << file;
    // No news: a set starts afresh. Its pictures are the game's, every folder of them.
    EXPECT_FALSE(QFileInfo::exists(set + "/messages.dat"));
    const QString game = m_Folders.Saves() + "/Autumn Game.lg/graphics";
    // Compares the whole tree, so the player and personnel pictures are covered as well as the two
    // logos named above.
    EXPECT_EQ(Tree(set + "/graphics"), Tree(game));
    QString description, name;
    // The description comes back before the name, so the two variables are passed in that order.
    ASSERT_TRUE(QuickstartGame::ReadInfo(set + "/info.dat", description, name));
    EXPECT_EQ(description, QStringLiteral("Two clubs on the last day of September"));
    EXPECT_EQ(name, QStringLiteral("Autumn"));

    // The open game keeps its news, its folder and its place in the list.
    EXPECT_EQ(m_pStore->Messages().size(), 1);
    EXPECT_EQ(m_pStore->GetFolderName(), folder);
    EXPECT_EQ(QDir(m_Folders.Saves()).entryList(QDir::Dirs | QDir::NoDotAndDotDot),
              QStringList{"Autumn Game.lg"});
    EXPECT_EQ(QFile::exists(m_Folders.Saves() + "/saved_games.dat"), listed);
    // Saved today as before: leaving asks nothing.
    EXPECT_FALSE(HasUnsavedDays());
}

TEST_F(SaveQuickstartDialogSet, TheQuickstartListShowsTheSetAndAGameStartsFromIt)
{
    Save("Autumn", "Two clubs on the last day of September");
    LoadQuickstartDialog list(&m_Parent, 600, 500, "Load a Quickstart Game", "", "CREATE GAME", "CANCEL", "");
    Table* rows = list.SetList();
    ASSERT_EQ(rows->topLevelItemCount(), 1);
    // The name is shown by a label placed in the row's first column, not by the item's own text.
    auto* label = qobject_cast<QLabel*>(rows->itemWidget(rows->topLevelItem(0), 0));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->text(), QStringLiteral("Autumn"));
    // Calls the slot directly in place of a click on the row; it fills the text field with the
    // set's description.
    list.OpenGameSlot(rows->topLevelItem(0), 0);
    EXPECT_EQ(list.findChild<QTextEdit*>()->toPlainText(),
              QStringLiteral("Two clubs on the last day of September"));

    // The start from the set reads it back whole.
    m_pStore->SetGameOpen(false);
    // The fixture still owns the old store; only the global lets go of it. Clearing the world
    // makes sure that the clubs found later were read from the set and are not left from the
    // set-up.
    g_pDatabase = nullptr;
    TestWorld::Clear();
    // The game's folder takes its name only once the set's copy in it is
    // whole and on the disk: what the saved games hold when the copy is made.
    QStringList steps;
    QStringList savesAtReady;
    const QString saves = g_FolderList.value(DMPT_SAVES);
    // The hook is called at each step of the folder swap. The listing is taken at the first
    // "ready" only, which works because the step's name is added to the list after the test for
    // it.
    FolderSwap::SetStepHookForTests(
        [&](FolderSwap::Step step, int)
        {
            if (!steps.contains(QStringLiteral("ready")) && step == FolderSwap::Step::Ready)
                savesAtReady = QDir(saves).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
            steps << FolderSwap::StepName(step);
        });
    const QuickstartGame::Outcome started =
        QuickstartGame::Start(QuickstartGame::SetFolder("Autumn.quick"), "From Autumn", NewGameProgress());
    // Removed before the first ASSERT, because the hook refers to local variables that are gone
    // once the test returns.
    FolderSwap::SetStepHookForTests({});
    ASSERT_TRUE(started.ok) << started.text.toStdString();
    // The name the finished copy has before it takes the game's own. At that step the saves folder
    // must hold this name and not yet "From Autumn.lg".
    const QString ready = QFileInfo(FolderSwap::ReadyPath(g_pDatabase->GameFolderPath())).fileName();
    EXPECT_TRUE(savesAtReady.contains(ready)) << savesAtReady.join(", ").toStdString();
    EXPECT_FALSE(savesAtReady.contains(QStringLiteral("From Autumn.lg"))) << "no half game under its name";
    const qsizetype synced = steps.indexOf(QStringLiteral("files synced"));
    // indexOf() gives -1 for a step that did not happen, which would pass the comparison below, so
    // it is ruled out first. A missing "ready" also gives -1 and fails that comparison.
    EXPECT_GE(synced, 0);
    EXPECT_LT(synced, steps.indexOf(QStringLiteral("ready"))) << steps.join(", ").toStdString();
    ASSERT_EQ(g_Teams.size(), 2);
    EXPECT_EQ(g_Teams.at(0)->m_sName, QStringLiteral("Harbour Gulls"));
    // The game the set was made from had one message, so zero here shows that its news did not
    // come along.
    EXPECT_EQ(g_pDatabase->Messages().size(), 0);
    // The game from the set shows the set's crests and faces.
    const QString started_ = g_pDatabase->GameFolderPath() + "/graphics";
    EXPECT_EQ(Tree(started_), Tree(SetPath("Autumn.quick") + "/graphics"));
    EXPECT_TRUE(Tree(started_).contains("personnel_pics/coach.png"));
    // The start put a new store in the global, and the test has to delete it. The global then goes
    // back to the fixture's store, which the unique_ptr owns.
    delete g_pDatabase;
    g_pDatabase = m_pStore.get();
}

// One refused name: the label used in the test's name, the text typed into the field and a part of
// the message expected.
struct RefusedCase
{
    const char* name;
    const char* entered;
    const char* text;
};
// gtest finds this by the type of its argument, so it has to stay in the same namespace as
// RefusedCase. Failures then show the label instead of raw bytes.
void PrintTo(const RefusedCase& c, std::ostream* os)
{
    *os << c.name;
}
// Adds the parameter to the fixture above, so each case runs with a fresh world, store and
// folders.
class SaveQuickstartDialogRefused : public SaveQuickstartDialogSet,
                                    public ::testing::WithParamInterface<RefusedCase>
{
};

TEST_P(SaveQuickstartDialogRefused, SaysWhyAndWritesNothing)
{
    const RefusedCase& c = GetParam();
    // This name is refused only if a set already has it, so the first save creates it. That
    // happens before the folder is listed, so the set is part of the expected state.
    if (QString::fromLatin1(c.entered) == QLatin1String("Taken"))
        Save("Taken", "first");
    // The listing includes "." and "..", so a folder that does not exist gives an empty list and
    // an empty folder does not. A refusal that merely created the folder would be noticed too.
    const QStringList before = QDir(m_Folders.Root() + "/quickstart_games").entryList(QDir::AllEntries);
    const Said said = Save(QString::fromLatin1(c.entered), "second");
    EXPECT_EQ(said.title, QStringLiteral("Error!"));
    EXPECT_TRUE(said.text.contains(QLatin1String(c.text))) << said.text.toStdString();
    EXPECT_EQ(QDir(m_Folders.Root() + "/quickstart_games").entryList(QDir::AllEntries), before);
    // From "quickstart_games", the name "../x" would lead to "x.quick" one level up, where the
    // listing above does not look.
    EXPECT_FALSE(QFileInfo::exists(m_Folders.Root() + "/x.quick"));
}

// The last argument builds each test's name from the case's label, so labels must be unique and
// hold only letters, digits or underscores. An empty name and one that leads out of the folder
// share the same message.
INSTANTIATE_TEST_SUITE_P(SaveQuickstartDialogSet, SaveQuickstartDialogRefused,
                         ::testing::Values(RefusedCase{"NameTaken", "Taken", "already exists"},
                                           RefusedCase{"LeadsOutOfTheSetsFolder", "../x",
                                                       "cannot be empty or hold"},
                                           RefusedCase{"Empty", "", "cannot be empty or hold"}),
                         [](const auto& info) { return std::string(info.param.name); });
} // namespace

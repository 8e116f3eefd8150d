// Saving the open game under a new name: the names refused, the copy of the
// game's folder, and what a failure leaves behind.
#include "ui/dialogs/SaveAsDialog.h"
#include "core/database/CSavedGameList.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/FolderSwap.h"
#include "core/database/GameFolderCopy.h"
#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "core/league/CHallOfFame.h"
#include "core/league/CLeague.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/TestWorld.h"
#include "ui/dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>

using namespace dialog_test;

namespace
{
// Drives the dialog that saves the open game under a new name, against real folders on the disk.
// The set-up swaps the global list, settings, hall of fame and store for the fixture's own, builds
// a small world, saves it as "Spring" and adds pictures and messages to its folder; the tear-down
// puts the globals back. Most tests go through SaveAs(), which types a name, presses OK and
// returns the errors shown, and then compare the folders, the store's name and the saved-games
// list with what they expect. An empty result means only that no error was shown, not that a copy
// was made.
class SaveAsDialogCopy : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The old pointers are kept for TearDown. The list, the settings and the hall are in place
        // before the store is built, so whatever the first save reaches through these globals
        // belongs to the fixture.
        m_pOldList = g_pSavedGames;
        g_pSavedGames = &m_List;
        m_pOldSettings = g_pSettings;
        g_pSettings = &m_Settings;
        m_pOldHall = g_pHallOfFame;
        g_pHallOfFame = &m_Hall;
        m_pOldStore = g_pDatabase;

        CLeague* league = m_World.AddLeague();
        league->m_sName = "Northern League";
        m_World.AddRules(league);
        CTeam* club = m_World.AddTeam(league);
        club->m_sName = "Harbour Gulls";
        m_World.AddActiveManager(club);
        DATABASE::RepairNullNames();

        m_pStore = std::make_unique<DATABASE>("Spring");
        g_pDatabase = m_pStore.get();
        m_pStore->SetupGameFolder();
        // When this fails, gtest skips the test body but still runs TearDown, so the swapped
        // globals are put back in that case too.
        ASSERT_TRUE(m_pStore->SaveGame()) << m_pStore->SaveError().toStdString();
        m_pStore->SetGameOpen(true);
        // These go straight to the disk after the save, so the folder holds files that no later
        // save of the records would recreate: if they turn up under the new name, they were
        // copied.
        Write("Spring.lg/graphics/logo_teams/harbour gulls.png", "logo");
        Write("Spring.lg/graphics/logo_leagues/northern league.png", "league logo");
        Write("Spring.lg/messages/1.txt", "Welcome");
        Write("Spring.lg/graphics/other/kept.txt", "kept beside the pictures");
        Write("Spring.lg/graphics/personnel_pics/manager.png", "the manager's face");
        Write("Spring.lg/graphics/player_pics/ari.png", "a player's face");
    }
    void TearDown() override
    {
        // A write fault outlives the test that set it, so it is cleared here whatever way the test
        // ended.
        SetGameFileWriteFault(QString());
        // The global lets go of the store before the store is destroyed, and the store goes while
        // the fixture's hall, settings and list are still installed.
        g_pDatabase = m_pOldStore;
        m_pStore.reset();
        g_pHallOfFame = m_pOldHall;
        g_pSettings = m_pOldSettings;
        g_pSavedGames = m_pOldList;
    }

    QString Saves() const { return m_Folders.Saves(); }
    // Makes the missing parent folders first, because QFile does not create them. The file is
    // flushed and closed when it goes out of scope, so the bytes are on the disk when the method
    // returns.
    void Write(const QString& path, const QByteArray& bytes) const
    {
        const QString full = Saves() + "/" + path;
        QDir().mkpath(QFileInfo(full).path());
        QFile file(full);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // A file that cannot be opened gives the same empty array as an empty file, so a test that
    // needs the file to exist must also check for bytes or compare the list of files.
    QByteArray Read(const QString& path) const
    {
        QFile file(Saves() + "/" + path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Sorted by name, so a test can compare the whole list: "Late Spring.lg" comes before
    // "Spring.lg".
    QStringList Folders() const
    {
        return QDir(Saves()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    }

    // Types the name, presses OK and gives the error messages sent.
    // The texts of the progress steps go to `steps` when given.
    QStringList SaveAs(const QString& name, QStringList* steps = nullptr)
    {
        SaveAsDialog dialog(&m_Parent, 600, 300, "Save Game as ...", QString(), "SAVE", "CANCEL", QString());
        // The dialog lives on the stack, so closing it must not make Qt delete it as well.
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        QSignalSpy messages(&dialog, &SaveAsDialog::openMessageDialog);
        if (steps)
            QObject::connect(&dialog, &SaveAsDialog::UpdateProgressBar, &dialog,
                             [steps](int, const QString& text) { steps->append(text); });
        dialog.NameField()->setText(name);
        // click() runs the connected slots before it returns, so the spy already holds every
        // message of the attempt when the loop below reads it.
        dialog.OkButton()->click();
        QStringList texts;
        for (const QList<QVariant>& message : messages)
        {
            EXPECT_EQ(message.at(0).toString(), "Error!");
            texts << message.at(1).toString();
        }
        return texts;
    }

    // Members are destroyed in the reverse of this order, so the world, the date and the parent
    // widget are gone before the saves folders are.
    WindowSize m_Window{1280, 768};
    TestSavesFolders m_Folders;
    QWidget m_Parent;
    GameDate m_Date{QDate(2014, 1, 12)};
    TestWorld m_World;
    CSavedGameList m_List;
    CSettings m_Settings;
    CHallOfFame m_Hall;
    std::unique_ptr<DATABASE> m_pStore;
    CSavedGameList* m_pOldList = nullptr;
    CSettings* m_pOldSettings = nullptr;
    CHallOfFame* m_pOldHall = nullptr;
    DATABASE* m_pOldStore = nullptr;
};

// The name is offered without the ".lg" of its folder. The field starts at half of the dialog's
// width of 600 and ends at 300 + 275 = 575. The button reads "OK" although the dialog is given
// "SAVE".
TEST_F(SaveAsDialogCopy, TheFieldSuggestsTheOpenGamesName)
{
    SaveAsDialog dialog(&m_Parent, 600, 300, "Save Game as ...", QString(), "SAVE", "CANCEL", QString());
    EXPECT_EQ(dialog.NameField()->text(), "Spring");
    EXPECT_EQ(dialog.NameField()->geometry(), QRect(300, 95, 275, 20));
    EXPECT_EQ(dialog.OkButton()->text(), "OK");
    EXPECT_TRUE(Renders(dialog));
}

TEST_F(SaveAsDialogCopy, RefusedNamesCreateNothing)
{
    struct Case
    {
        const char* name;
        const char* message;
    };
    // The expected texts also fix which rule answers when several could: ".." is refused for
    // holding "..", not for its dots at the ends, and "../Spring" names both forbidden parts in
    // one message. "  Spring " counts as taken because the spaces around it are dropped before the
    // comparison.
    const Case cases[] = {
        {"", "Invalid Game Name! A game needs a name: its folder and its place in the list of saved games "
             "take it."},
        {"   ", "Invalid Game Name! A game needs a name: its folder and its place in the list of saved games "
                "take it."},
        {"North/South", "Invalid Game Name! A game name cannot contain \"/\"."},
        {"x/y", "Invalid Game Name! A game name cannot contain \"/\"."},
        {"..", "Invalid Game Name! A game name cannot contain \"..\"."},
        {"../Spring", "Invalid Game Name! A game name cannot contain \"/\", \"..\"."},
        {"NUL", "Invalid Game Name! \"NUL\" is a name the system keeps for a device."},
        {"Spring.", "Invalid Game Name! A game name cannot begin or end with a dot."},
        {"Spring", "This game name already exists!"},
        {"  Spring ", "This game name already exists!"},
    };
    const QString longName(300, QLatin1Char('s'));
    const QString tooLong =
        "Invalid Game Name! A game name can have at most 60 characters; this one has 300.";
    EXPECT_EQ(SaveAs(longName), QStringList{tooLong});
    EXPECT_EQ(Folders(), QStringList{"Spring.lg"});
    for (const Case& c : cases)
    {
        EXPECT_EQ(SaveAs(c.name), QStringList{c.message}) << c.name;
        // Checked after each name, so a folder left behind is reported with the name that caused
        // it.
        EXPECT_EQ(Folders(), QStringList{"Spring.lg"}) << c.name;
        EXPECT_EQ(m_pStore->GetGameName(), "Spring");
    }
}

TEST_F(SaveAsDialogCopy, TheTreeIsCopiedAndLaterSavesGoToTheNewFolder)
{
    QStringList texts;
    // Spaces at the ends are dropped and each run of spaces inside becomes one, so "  Late
    // Spring " is saved as "Late Spring".
    EXPECT_TRUE(SaveAs("  Late   Spring ", &texts).isEmpty());
    EXPECT_EQ(Folders(), (QStringList{"Late Spring.lg", "Spring.lg"}));
    EXPECT_EQ(m_pStore->GetGameName(), "Late Spring");
    EXPECT_EQ(m_pStore->GetFolderName(), "Late Spring.lg");
    EXPECT_EQ(m_Settings.m_sLastGameName, "Late Spring.lg");
    // The copy holds every folder and file of the game; only the records,
    // saved anew under the new name, may differ.
    EXPECT_EQ(GameFolderCopy::TreeFiles(Saves() + "/Late Spring.lg"),
              GameFolderCopy::TreeFiles(Saves() + "/Spring.lg"));
    for (const QString& relative : GameFolderCopy::TreeFiles(Saves() + "/Spring.lg"))
    {
        // The record files are written again by the save under the new name, so their bytes may
        // differ; every other file has to match byte for byte. The comparison of the two file
        // lists above rules out a match between two missing files.
        if (!relative.endsWith(".dat"))
        {
            EXPECT_EQ(Read("Late Spring.lg/" + relative), Read("Spring.lg/" + relative))
                << relative.toStdString();
        }
    }
    EXPECT_EQ(Read("Late Spring.lg/graphics/personnel_pics/manager.png"), "the manager's face");
    EXPECT_FALSE(Read("Late Spring.lg/world.dat").isEmpty());
    ASSERT_NE(m_List.Find("Late Spring", false), nullptr);
    EXPECT_NE(m_List.Find("Spring", false), nullptr) << "the old game stays listed";

    EXPECT_TRUE(texts.contains("Copy Files ..."));
    EXPECT_TRUE(texts.contains("Copy Team Logos ..."));
    EXPECT_TRUE(texts.contains("Copy Player Pics ..."));
    EXPECT_TRUE(texts.contains("Copy Messages ..."));
    EXPECT_TRUE(texts.contains("Load Data ..."));

    const QByteArray oldWorld = Read("Spring.lg/world.dat");
    // Changes the world so that the next save has something new to write. If the store still
    // pointed at the old folder, "Spring.lg/world.dat" would change and the comparison with the
    // bytes read before would fail.
    m_Date.World().m_iAutosave = 3;
    ASSERT_TRUE(m_pStore->SaveGame());
    EXPECT_EQ(Read("Spring.lg/world.dat"), oldWorld) << "the old folder keeps its last save";
    EXPECT_NE(Read("Late Spring.lg/world.dat"), oldWorld);
}

TEST_F(SaveAsDialogCopy, AFailedCopyLeavesNoFolderBehind)
{
    // The link points at a file that does not exist, so it is found in the folder but cannot be
    // read, and the copy fails on a file whose name the message must give.
    ASSERT_TRUE(QFile::link(Saves() + "/nowhere.txt", Saves() + "/Spring.lg/messages/2.txt"));
    const QStringList messages = SaveAs("Winter");
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.at(0).contains("2.txt")) << messages.at(0).toStdString();
    EXPECT_EQ(Folders(), QStringList{"Spring.lg"});
    EXPECT_EQ(m_pStore->GetGameName(), "Spring");
    // Removes the link itself. The second attempt uses the same name, so leftovers of the first
    // that block it would show up as an error.
    QFile::remove(Saves() + "/Spring.lg/messages/2.txt");
    EXPECT_TRUE(SaveAs("Winter").isEmpty()) << "the name is free for another try";
}

// What the disk holds at an instant in the middle of the copy (taken while
// the messages are copied) is what a program killed there leaves: the next
// start finds no game under the new name, and nothing else beside the old one.
TEST_F(SaveAsDialogCopy, ACopyStoppedHalfWayLeavesNoGameUnderTheNewName)
{
    // The folder and the flag are declared outside the block because the slot holds references to
    // both while the dialog lives.
    QTemporaryDir instant;
    ASSERT_TRUE(instant.isValid());
    bool taken = false;
    {
        SaveAsDialog dialog(&m_Parent, 600, 300, "Save Game as ...", QString(), "SAVE", "CANCEL", QString());
        dialog.setAttribute(Qt::WA_DeleteOnClose, false);
        QObject::connect(&dialog, &SaveAsDialog::UpdateProgressBar, &dialog,
                         [&](int, const QString& text)
                         {
                             // Only the first "Copy Messages ..." step is used. The slot runs
                             // inside the copy, which waits until the snapshot is finished.
                             if (taken || text != "Copy Messages ...")
                                 return;
                             taken = GameFolderCopy::CopyTree(Saves(), instant.path());
                         });
        dialog.NameField()->setText("Winter");
        dialog.OkButton()->click();
    }
    ASSERT_TRUE(taken);
    EXPECT_EQ(Folders(), (QStringList{"Spring.lg", "Winter.lg"})) << "the copy itself went through";
    // Recovery runs on the snapshot, not on the real saves folder, where the dialog has meanwhile
    // finished "Winter.lg". Whatever the unfinished copy had put on the disk must be gone
    // afterwards, with "Spring.lg" kept.
    FolderSwap::RecoverAll(instant.path());
    EXPECT_EQ(QDir(instant.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name),
              QStringList{"Spring.lg"});
}

TEST_F(SaveAsDialogCopy, AFailedSaveRemovesTheNewFolderAndKeepsTheGame)
{
    // Set beforehand, so that the check at the end can tell a value left alone or put back from
    // one that names the new folder.
    m_Settings.m_sLastGameName = "Spring.lg";
    // Makes the writing of this one file fail, so the attempt breaks at the save of the records.
    // By then the store may already have taken the new name, hence the checks of its name, its
    // folder, the settings and the list.
    SetGameFileWriteFault("world.dat");
    const QStringList messages = SaveAs("Winter");
    SetGameFileWriteFault(QString());
    ASSERT_EQ(messages.size(), 1);
    EXPECT_TRUE(messages.at(0).contains("world.dat")) << messages.at(0).toStdString();
    EXPECT_EQ(Folders(), QStringList{"Spring.lg"});
    EXPECT_EQ(m_pStore->GetGameName(), "Spring");
    EXPECT_EQ(m_pStore->GetFolderName(), "Spring.lg");
    EXPECT_EQ(m_Settings.m_sLastGameName, "Spring.lg");
    EXPECT_EQ(m_List.Find("Winter", false), nullptr);
}

// No message appears here either, so the folder list is what shows that nothing was saved.
TEST_F(SaveAsDialogCopy, WithoutAnOpenGameOkDoesNothing)
{
    m_pStore->SetGameOpen(false);
    EXPECT_TRUE(SaveAs("Winter").isEmpty());
    EXPECT_EQ(Folders(), QStringList{"Spring.lg"});
}

TEST_F(SaveAsDialogCopy, CancelClosesAndChangesNothing)
{
    // This dialog is on the heap and deletes itself on closing; the QPointer turns null when that
    // happens.
    QPointer<SaveAsDialog> dialog =
        new SaveAsDialog(&m_Parent, 600, 300, "Save Game as ...", QString(), "SAVE", "CANCEL", QString());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->show();
    dialog->NameField()->setText("Winter");
    dialog->CancelButton()->click();
    // Closing only posts the deletion, and no event loop runs in the test, so the posted event is
    // delivered by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(dialog, nullptr);
    EXPECT_EQ(Folders(), QStringList{"Spring.lg"});
}
} // namespace

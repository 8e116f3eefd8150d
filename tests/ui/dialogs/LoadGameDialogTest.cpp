// The load dialog: which saved games it lists, how a row is chosen, and what
// DELETE may remove.
#include "ui/dialogs/LoadGameDialog.h"
#include "core/database/CSavedGameList.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "ui/dialogs/DialogTestSupport.h"
#include "ui/tables/Table.h"
#include "ui/widgets/ReadableColour.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>

using namespace dialog_test;

namespace
{
// Drives the load dialog over real folders in a temporary saves directory and a saved-games list
// owned by the fixture. AddGame() makes a folder together with its list entry, and the entry can
// be altered before Open() builds the rows from the list. A row is chosen through SelectSave(),
// which marks it; the labels, OK and DELETE then follow that mark. The global list and database
// pointers are replaced in SetUp and put back in TearDown.
class LoadGameDialogList : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_pOldList = g_pSavedGames;
        g_pSavedGames = &m_List;
        m_pOldStore = g_pDatabase;
        // With no database there is no open game, so a deletion cannot be refused on that ground
        // unless a test sets one up.
        g_pDatabase = nullptr;
    }
    void TearDown() override
    {
        g_pDatabase = m_pOldStore;
        g_pSavedGames = m_pOldList;
    }

    QString Saves() const { return m_Folders.Saves(); }
    // A game's folder with a file and a subfolder, and its entry in the list.
    CSavedGameEntry* AddGame(const QString& name, const QString& league = "Northern League",
                             const QDate& date = QDate(2014, 1, 12))
    {
        // mkpath also makes the game's own folder, which has to exist before the file below can be
        // opened. The nested folders mean that a deletion must work recursively.
        QDir(Saves()).mkpath(name + ".lg/graphics/logo_teams");
        QFile file(Saves() + "/" + name + ".lg/world.dat");
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("world");
        CSavedGameEntry* entry = m_List.Find(name, true);
        entry->m_sGameName = name;
        // The folder name is relative to the saves folder, and it is what the load signal carries
        // later.
        entry->m_sFolderName = name + ".lg";
        entry->m_sLeagueName = league;
        entry->m_dGameDate = date;
        return entry;
    }
    std::unique_ptr<LoadGameDialog> Open()
    {
        auto dialog = std::make_unique<LoadGameDialog>(&m_Parent, 800, 532, "Load Game", QString(), "OK",
                                                       "CANCEL", QString());
        // The unique_ptr is the owner, so closing must not delete the dialog too.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        return dialog;
    }
    static QStringList Games(const LoadGameDialog& dialog)
    {
        QStringList games;
        // Names come back in row order, so comparing the lists checks the order as well as the
        // content.
        for (int i = 0; i < dialog.List()->topLevelItemCount(); ++i)
            games << dialog.List()->topLevelItem(i)->text(0);
        return games;
    }
    static QString Label(const LoadGameDialog& dialog, const char* name)
    {
        return dialog.findChild<QLabel*>(name)->text();
    }
    static bool Enabled(const LoadGameDialog& dialog, const char* name)
    {
        return Button(dialog, name)->isEnabled();
    }

    WindowSize m_Window{1280, 768};
    TestSavesFolders m_Folders;
    QWidget m_Parent;
    CSavedGameList m_List;
    CSavedGameList* m_pOldList = nullptr;
    DATABASE* m_pOldStore = nullptr;
};

// The list writes its dates in the order the preferences choose, as every
// other page does.
// The rules' grey of a damaged row, as it reads on the list's rows.
QColor DamagedOn(const QTreeWidget* list)
{
    return ReadableColour::OnRows(QColor(128, 128, 128), list);
}

TEST_F(LoadGameDialogList, TheDatesFollowThePreferencesOrder)
{
    CSettings settings;
    CSettings* saved = g_pSettings;
    g_pSettings = &settings;
    // The default date, 12 January 2014, reads differently in the two orders: 1/12/2014 with
    // format 0 and 12/1/2014 with format 1.
    AddGame("Spring");
    for (const auto& [format, text] : {std::pair{0, "1/12/2014"}, std::pair{1, "12/1/2014"}})
    {
        settings.m_iDateFormat = static_cast<uint16_t>(format);
        // A new dialog is opened for each format, after the setting has changed, so that its rows
        // are written with it.
        auto dialog = Open();
        EXPECT_EQ(dialog->List()->topLevelItem(0)->text(2), QLatin1String(text)) << format;
    }
    // The settings are a local object, so the global pointer must leave them before the test ends.
    g_pSettings = saved;
}

TEST_F(LoadGameDialogList, ListsNamedLiveGamesAndNothingIsChosen)
{
    AddGame("Spring");
    // AddGame hands back the entry itself, so its flags can be set before the dialog reads the
    // list.
    AddGame("Gone")->m_bMissing = true;
    AddGame("Nameless")->m_sGameName.clear();
    // A game without a league or a date is still listed, with its date cell left empty. A missing
    // or nameless one is left out.
    AddGame("Undated", "", QDate());
    auto dialog = Open();
    EXPECT_EQ(Games(*dialog), (QStringList{"Spring", "Undated"}));
    EXPECT_EQ(dialog->List()->topLevelItem(0)->text(2), "1/12/2014") << "month first, as the preferences say";
    EXPECT_EQ(dialog->List()->topLevelItem(1)->text(2), "");
    EXPECT_EQ(dialog->List()->geometry(), QRect(25, 70, 558, 382));
    EXPECT_EQ(dialog->findChild<QLabel*>("_League")->geometry(), QRect(588, 200, 150, 20));
    EXPECT_EQ(Button(*dialog, "dialog_button_delete")->geometry(), QRect(20, 474, 97, 33));
    // With no row chosen there is nothing to load or delete, so both buttons start disabled.
    EXPECT_FALSE(Enabled(*dialog, "dialog_button_ok"));
    EXPECT_FALSE(Enabled(*dialog, "dialog_button_delete"));
    EXPECT_EQ(dialog->SelectedEntry(), nullptr);
    EXPECT_TRUE(Renders(*dialog));
}

TEST_F(LoadGameDialogList, AnEmptyListStillHasItsHeaders)
{
    auto dialog = Open();
    EXPECT_EQ(dialog->List()->topLevelItemCount(), 0);
    EXPECT_EQ(dialog->List()->headerItem()->text(1), "League");
    EXPECT_TRUE(Renders(*dialog));
}

TEST_F(LoadGameDialogList, TheMarkedEntryIsPreselected)
{
    AddGame("Spring");
    AddGame("Autumn", "Coastal League")->m_bPreselect = true;
    auto dialog = Open();
    // The entry is used on the next line, so a null has to end the test here.
    ASSERT_NE(dialog->SelectedEntry(), nullptr);
    EXPECT_EQ(dialog->SelectedEntry()->m_sGameName, "Autumn");
    EXPECT_EQ(Label(*dialog, "_League"), "Coastal League");
    EXPECT_TRUE(Enabled(*dialog, "dialog_button_ok"));
}

TEST_F(LoadGameDialogList, AClickMarksTheRowInRedAndOkLoadsTheMarkedRow)
{
    AddGame("Spring");
    AddGame("Autumn", "Coastal League", QDate(2015, 3, 5));
    auto dialog = Open();
    // Passing column 2 shows that a click on the date marks the row from its first cell on.
    dialog->SelectSave(dialog->List()->topLevelItem(1), 2);
    EXPECT_EQ(dialog->List()->topLevelItem(1)->foreground(0).color(), QColor(147, 15, 15));
    // The others keep the list's own colour, readable on the skin's dark list.
    for (int column = 0; column < 3; ++column)
        EXPECT_FALSE(dialog->List()->topLevelItem(0)->data(column, Qt::ForegroundRole).isValid()) << column;
    EXPECT_EQ(Label(*dialog, "_League"), "Coastal League");
    EXPECT_EQ(Label(*dialog, "_Date"), "3/5/2015");
    EXPECT_TRUE(Enabled(*dialog, "dialog_button_delete"));

    // The list's own current row may wander; the marked row is what loads.
    dialog->List()->setCurrentItem(dialog->List()->topLevelItem(0));
    QSignalSpy load(dialog.get(), &LoadGameDialog::LoadGame);
    Button(*dialog, "dialog_button_ok")->click();
    ASSERT_EQ(load.count(), 1);
    // The signal carries the folder name, "Autumn.lg", not the name of the game.
    EXPECT_EQ(load.at(0).at(0).toString(), "Autumn.lg");
}

// On the skin's dark list the marked row keeps the rules' red on a light
// ground of its own, and the damaged grey is taken lighter until it reads;
// the ground goes with the mark.
TEST_F(LoadGameDialogList, TheMarksReadOnADarkList)
{
    AddGame("Spring");
    AddGame("Broken", "Coastal League", QDate(2015, 3, 5))->m_sDamage = "The file is missing.";
    auto dialog = Open();
    QPalette dark = dialog->List()->palette();
    // By the WCAG formula, the red mark reaches a contrast of only about 1.9 on this base colour,
    // and plain grey 128 about 4.3 here and 3.9 on the alternate colour. Both fall short of the
    // 4.5 asked for below.
    dark.setColor(QPalette::Base, QColor(14, 30, 46));
    dark.setColor(QPalette::AlternateBase, QColor(20, 38, 56));
    // The palette changes after the dialog has opened, so colours worked out for the earlier one
    // are not good enough here.
    dialog->List()->setPalette(dark);
    dialog->SelectSave(dialog->List()->topLevelItem(0), 0);
    QTreeWidgetItem* marked = dialog->List()->topLevelItem(0);
    QTreeWidgetItem* broken = dialog->List()->topLevelItem(1);
    for (int column = 0; column < 3; ++column)
    {
        EXPECT_EQ(marked->foreground(column).color(), QColor(147, 15, 15)) << column;
        EXPECT_GE(
            ReadableColour::Contrast(marked->foreground(column).color(), marked->background(column).color()),
            4.5)
            << column;
        EXPECT_FALSE(broken->data(column, Qt::BackgroundRole).isValid()) << column;
        // The damaged row has no ground of its own, so either of the list's two alternating
        // colours may lie behind it, and its text must read on both.
        for (QPalette::ColorRole ground : {QPalette::Base, QPalette::AlternateBase})
            EXPECT_GE(ReadableColour::Contrast(broken->foreground(column).color(), dark.color(ground)), 4.5)
                << column;
    }
    // Moving the mark must take the light ground off the old row and lay it under the new one,
    // even where that row is damaged.
    dialog->SelectSave(broken, 0);
    EXPECT_FALSE(marked->data(0, Qt::BackgroundRole).isValid()) << "the ground goes with the mark";
    EXPECT_TRUE(broken->data(0, Qt::BackgroundRole).isValid());
}

// A game the list's scan found damaged says so in its row, in grey, with the
// reason on hover and beside the list once chosen; OK still hands it to the
// load, which refuses it with its own message.
TEST_F(LoadGameDialogList, ADamagedGameIsMarkedAndTellsWhy)
{
    const QString reason = "The file \"players.dat\" is not the size it was saved with.";
    AddGame("Spring");
    // The damage is set before Open(), because the row's text, hover text and colour are expected
    // as soon as the list appears.
    AddGame("Broken", "Coastal League", QDate(2015, 3, 5))->m_sDamage = reason;
    auto dialog = Open();
    QTreeWidgetItem* broken = dialog->List()->topLevelItem(1);
    EXPECT_EQ(broken->text(0), "Broken");
    EXPECT_EQ(broken->text(1), "(damaged) Coastal League");
    EXPECT_EQ(broken->text(2), "3/5/2015");
    for (int column = 0; column < 3; ++column)
    {
        EXPECT_EQ(broken->toolTip(column), reason) << column;
        EXPECT_EQ(broken->foreground(column).color(), DamagedOn(dialog->List())) << column;
    }
    // The sound game gets no hover text.
    EXPECT_EQ(dialog->List()->topLevelItem(0)->toolTip(0), QString());

    dialog->SelectSave(broken, 0);
    // The red mark takes precedence over the grey while the row is chosen.
    EXPECT_EQ(broken->foreground(0).color(), QColor(147, 15, 15));
    // The "(damaged)" prefix belongs to the row's cell; the label beside the list shows the plain
    // league name.
    EXPECT_EQ(Label(*dialog, "_League"), "Coastal League");
    EXPECT_EQ(Label(*dialog, "_Damage"), reason);
    dialog->SelectSave(dialog->List()->topLevelItem(0), 0);
    // Choosing a sound game must clear the reason left by the damaged one.
    EXPECT_EQ(Label(*dialog, "_Damage"), QString());
    EXPECT_EQ(broken->foreground(1).color(), DamagedOn(dialog->List())) << "unmarked, it is grey again";

    // Spring was chosen last, so the damaged row has to be marked again before OK.
    dialog->SelectSave(broken, 0);
    QSignalSpy load(dialog.get(), &LoadGameDialog::LoadGame);
    Button(*dialog, "dialog_button_ok")->click();
    ASSERT_EQ(load.count(), 1);
    EXPECT_EQ(load.at(0).at(0).toString(), "Broken.lg");
    EXPECT_TRUE(Renders(*dialog));
}

TEST_F(LoadGameDialogList, DeleteAsksQuestionElevenThenRemovesOnlyThatFolder)
{
    AddGame("Spring");
    AddGame("Autumn");
    auto dialog = Open();
    dialog->SelectSave(dialog->List()->topLevelItem(0), 0);
    QSignalSpy question(dialog.get(), &LoadGameDialog::openQuestionDialog);
    // The button merely asks. The removal itself is in deleteButtonSlot(), which the test calls
    // further down in place of a yes to the question.
    Button(*dialog, "dialog_button_delete")->click();
    ASSERT_EQ(question.count(), 1);
    EXPECT_EQ(question.at(0).at(0).toInt(), 11);
    EXPECT_TRUE(QDir(Saves() + "/Spring.lg").exists()) << "nothing goes before the answer";

    // The current row is moved to Autumn between the question and the answer. The deletion must
    // still hit Spring, the marked row, or the wrong game would be lost.
    dialog->List()->setCurrentItem(dialog->List()->topLevelItem(1));
    dialog->deleteButtonSlot();
    EXPECT_FALSE(QDir(Saves() + "/Spring.lg").exists());
    EXPECT_TRUE(QFile::exists(Saves() + "/Autumn.lg/world.dat"));
    EXPECT_EQ(Games(*dialog), (QStringList{"Autumn"}));
    // The entry stays in the saved-games list and is flagged as missing, which keeps it out of the
    // rows.
    EXPECT_TRUE(m_List.at(0)->m_bMissing);
    // The mark goes with the row, so a second deletion has no target and the button is disabled
    // again.
    EXPECT_EQ(dialog->SelectedEntry(), nullptr);
    EXPECT_FALSE(Enabled(*dialog, "dialog_button_delete"));
}

TEST_F(LoadGameDialogList, AGameWhoseFolderIsGoneOnlyLosesItsRow)
{
    AddGame("Spring");
    // The folder disappears before the dialog opens, but the row is still listed because the
    // entry's missing flag is not set. Deleting then succeeds without anything on disk to remove.
    QDir(Saves() + "/Spring.lg").removeRecursively();
    auto dialog = Open();
    dialog->SelectSave(dialog->List()->topLevelItem(0), 0);
    dialog->deleteButtonSlot();
    EXPECT_TRUE(Games(*dialog).isEmpty());
}

TEST_F(LoadGameDialogList, FoldersOutsideTheSavesOrOfTheOpenGameAreRefused)
{
    QTemporaryDir outside;
    QDir(outside.path()).mkpath("Elsewhere.lg");
    // This folder is real, ends in .lg and sits beside the saves folder, so "../Sibling.lg" has to
    // be refused for its place and not for its name.
    QDir(m_Folders.Root()).mkpath("Sibling.lg");
    struct Case
    {
        const char* name;
        QString folder;
    };
    const Case cases[] = {
        {"empty", ""},
        {"absolute", outside.path() + "/Elsewhere.lg"},
        {"parent", ".."},
        {"up and over", "../Sibling.lg"},
        {"not a game folder", "config"},
    };
    for (const Case& c : cases)
    {
        CSavedGameEntry* entry = AddGame("Bad");
        // The entry is redirected after AddGame has made a proper folder, so the row looks
        // ordinary and the folder name alone is at fault.
        entry->m_sFolderName = c.folder;
        auto dialog = Open();
        dialog->SelectSave(dialog->List()->topLevelItem(0), 0);
        QSignalSpy message(dialog.get(), &LoadGameDialog::openMessageDialog);
        dialog->deleteButtonSlot();
        EXPECT_EQ(message.count(), 1) << c.name;
        // A refusal shows one message and leaves the entry unflagged, so the game stays listed.
        EXPECT_FALSE(entry->m_bMissing) << c.name;
        // An empty path is how DeletableFolder() says no.
        EXPECT_TRUE(LoadGameDialog::DeletableFolder(c.folder).isEmpty()) << c.name;
        // Empties the list so that the next case's entry is row 0 again.
        m_List.Clear();
    }
    // These folders are checked on disk as well, since a message alone would not prove that
    // nothing was removed.
    EXPECT_TRUE(QDir(outside.path() + "/Elsewhere.lg").exists());
    EXPECT_TRUE(QDir(m_Folders.Root() + "/Sibling.lg").exists());
    EXPECT_TRUE(QDir(Saves()).exists());

    AddGame("Open");
    // The store has the same name as the saved game and is set as open, which makes this entry the
    // open game. Its folder name is otherwise acceptable.
    DATABASE store("Open");
    store.SetGameOpen(true);
    g_pDatabase = &store;
    auto dialog = Open();
    dialog->SelectSave(dialog->List()->topLevelItem(0), 0);
    dialog->deleteButtonSlot();
    EXPECT_TRUE(QFile::exists(Saves() + "/Open.lg/world.dat")) << "the open game keeps its folder";
    EXPECT_EQ(Games(*dialog), (QStringList{"Open"}));
    // The store is local to this test, so the global pointer is cleared before it goes out of
    // scope.
    g_pDatabase = nullptr;
}
} // namespace

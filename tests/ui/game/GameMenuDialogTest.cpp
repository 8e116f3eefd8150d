// The game menu: which entries a game of one or several managers, a
// commissioner and a new game show, and where they lead.
#include "ui/game/GameMenuDialog.h"

#include "ui/game/MenuTestWorld.h"

#include "core/database/ActingManager.h"
#include "core/database/CSavedGameList.h"
#include "support/QuickstartStartState.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

namespace
{
class GameMenuDialogCases : public MenuTestWorld
{
};

struct ShowCase
{
    const char* name;
    bool several;
    bool commissioner;
    bool hasManager;
    bool newGame;
    bool manageGms;
    bool onlineLeagues;
    bool quickstart;
};
void PrintTo(const ShowCase& c, std::ostream* os)
{
    *os << c.name;
}
class GameMenuDialogShows : public GameMenuDialogCases, public ::testing::WithParamInterface<ShowCase>
{
};

TEST_P(GameMenuDialogShows, EntriesFollowTheManagersAndTheNewGame)
{
    const ShowCase& c = GetParam();
    World().m_bSeveralHumanManagers = c.several;
    World().m_bNewGame = c.newGame;
    manager->m_bCommissionerMode = c.commissioner;
    if (!c.hasManager)
        SetActingManager(kNoManager);
    GameMenuDialog menu(nullptr);
    EXPECT_EQ(Shown(Entry(menu, QStringLiteral("Manage Human GMs"))), c.manageGms);
    EXPECT_EQ(Shown(Entry(menu, QStringLiteral("Manage Online Leagues"))), c.onlineLeagues);
    EXPECT_EQ(Shown(Entry(menu, QStringLiteral("Save as Quickstart"))), c.quickstart);
    for (const char* always : {"Save Current Game", "Save Game As...", "Select Human GM", "Start Screen",
                               "Exit Rimeholt", "Setup / Options", "Hockey News Network"})
        EXPECT_TRUE(Shown(Entry(menu, QString::fromLatin1(always)))) << always;

    // Hidden manager entries take no row: "Start Screen" moves up by them.
    const int hiddenRows = (c.manageGms ? 0 : 1) + (c.onlineLeagues ? 0 : 1);
    EXPECT_EQ(Entry(menu, QStringLiteral("Start Screen"))->y(), 55 + 20 * 7 - 20 * hiddenRows);
    // A hidden quick-start entry keeps its row empty.
    EXPECT_EQ(Entry(menu, QStringLiteral("Hockey News Network"))->y(), 55 + 20 * 4);
}

INSTANTIATE_TEST_SUITE_P(
    Games, GameMenuDialogShows,
    ::testing::Values(ShowCase{"OneManager", false, true, true, false, false, false, false},
                      ShowCase{"SeveralWithoutCommissioner", true, false, true, false, false, true, false},
                      ShowCase{"SeveralCommissioner", true, true, true, false, true, true, false},
                      ShowCase{"SeveralNoActiveManager", true, true, false, false, false, true, false},
                      ShowCase{"NewGame", false, false, true, true, false, false, true}),
    [](const ::testing::TestParamInfo<ShowCase>& info) { return std::string(info.param.name); });

TEST_F(GameMenuDialogCases, EntriesCloseTheMenuAndAskForTheirDialog)
{
    GameMenuDialog menu(nullptr);
    QSignalSpy close(&menu, &GameMenuDialog::closeComplexMenu);
    QSignalSpy select(&menu, &GameMenuDialog::openSelectGmDialog);
    QSignalSpy saveAs(&menu, &GameMenuDialog::openSaveAsDialog);
    QSignalSpy quit(&menu, &GameMenuDialog::openCloseGameDialog);
    Entry(menu, QStringLiteral("Select Human GM"))->click();
    Entry(menu, QStringLiteral("Save Game As..."))->click();
    EXPECT_EQ(close.count(), 2);
    ASSERT_EQ(select.count(), 1);
    EXPECT_FALSE(select.at(0).at(0).toBool());
    EXPECT_EQ(saveAs.count(), 1);
    // Leaving the game asks first, above the menu, which stays.
    Entry(menu, QStringLiteral("Exit Rimeholt"))->click();
    EXPECT_EQ(quit.count(), 1);
    EXPECT_EQ(close.count(), 2);
}

// A save that succeeds says so above the menu, which stays open.
TEST_F(GameMenuDialogCases, ASavedGameSaysSoAndTheMenuStays)
{
    const QuickstartStartState folders; // the folders, settings and hall of fame a save writes
    g_pDatabase = &m_Store;
    CSavedGameList games;
    CSavedGameList* oldGames = g_pSavedGames;
    g_pSavedGames = &games;
    m_Store.SetupGameFolder();
    GameMenuDialog menu(nullptr);
    QSignalSpy message(&menu, &GameMenuDialog::openMessageDialog);
    QSignalSpy close(&menu, &GameMenuDialog::closeComplexMenu);
    Entry(menu, QStringLiteral("Save Current Game"))->click();
    ASSERT_EQ(message.count(), 1);
    EXPECT_EQ(message.at(0).at(0).toString().toStdString(), "Game Saved")
        << message.at(0).at(1).toString().toStdString();
    EXPECT_EQ(close.count(), 0) << "the menu stays open for the next entry";
    g_pSavedGames = oldGames;
    g_pDatabase = nullptr; // the menu world's own store, not the folders' to delete
}

TEST_F(GameMenuDialogCases, AFailedSaveSaysWhyAndTheMenuStays)
{
    // Without a folder for saved games nothing can be saved.
    const QStringList folders = g_FolderList;
    g_FolderList.clear();
    GameMenuDialog menu(nullptr);
    QSignalSpy open(&menu, &GameMenuDialog::openProgressDialog);
    QSignalSpy closeBar(&menu, &GameMenuDialog::closeProgressDialog);
    QSignalSpy message(&menu, &GameMenuDialog::openMessageDialog);
    QSignalSpy close(&menu, &GameMenuDialog::closeComplexMenu);
    Entry(menu, QStringLiteral("Save Current Game"))->click();
    ASSERT_EQ(open.count(), 1);
    EXPECT_EQ(open.at(0).at(0).toInt(), 15);
    EXPECT_EQ(closeBar.count(), 1);
    ASSERT_EQ(message.count(), 1);
    EXPECT_FALSE(message.at(0).at(1).toString().isEmpty());
    EXPECT_EQ(close.count(), 0);
    g_FolderList = folders;
}

TEST_F(GameMenuDialogCases, ASecondSaveClickDuringASaveStartsNoSecondSave)
{
    GameMenuDialog menu(nullptr);
    int saves = 0;
    QObject::connect(&menu, &GameMenuDialog::openProgressDialog,
                     [&]
                     {
                         ++saves;
                         // A click that reaches the menu while the first save runs.
                         menu.SaveGame();
                     });
    menu.SaveGame();
    EXPECT_EQ(saves, 1);
}
} // namespace

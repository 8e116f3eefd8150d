// Leaving and entering a game at the screen manager: a game with days played
// since its last save asks before the start screen's ways out (a new game, a
// loaded one, the end of the program) drop it; a loaded game whose manager
// logs in with a password asks for it and refuses a wrong one.
#include "app/BaseScreen.h"
#include "core/database/ActingManager.h"
#include "core/database/CSavedGameList.h"
#include "core/database/CSettings.h"
#include "core/database/DATABASE.h"
#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/database/UnsavedDays.h"
#include "core/league/CHallOfFame.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "support/GameDate.h"
#include "support/ScreenShell.h"
#include "support/TestWorld.h"
#include "ui/dialogs/CloseGameDialog.h"
#include "ui/dialogs/EnterGameNameDialog.h"
#include "ui/dialogs/LeaveGameDialog.h"
#include "ui/dialogs/LoadGameDialog.h"
#include "ui/dialogs/LoadQuickstartDialog.h"
#include "ui/dialogs/MessageDialog.h"
#include "ui/dialogs/SelectGmDialog.h"
#include "ui/newgame/StartScreen.h"
#include "ui/screens/ShellState.h"
#include "ui/tables/Table.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace
{
class GameSession : public ScreenShell<>
{
protected:
    void SetUp() override
    {
        Screens()->closeDialog();
        Screens()->closeProgressDialog();
        Settle();
        m_pOldList = g_pSavedGames;
        g_pSavedGames = &m_List;
        m_pOldSettings = g_pSettings;
        g_pSettings = &m_Settings;
        m_pOldHall = g_pHallOfFame;
        g_pHallOfFame = &m_Hall;

        m_pWorld = std::make_unique<TestWorld>();
        CLeague* league = m_pWorld->AddLeague();
        league->m_sName = "Northern League";
        m_pWorld->AddRules(league);
        CTeam* club = m_pWorld->AddTeam(league);
        club->m_sName = "Harbour Gulls";
        m_pManager = m_pWorld->AddActiveManager(club);
        DATABASE::RepairNullNames();
    }
    void TearDown() override
    {
        while (LeaveQuestion())
        {
            LeaveQuestion()->close();
            Settle();
        }
        while (Screens()->CurrentDialog())
        {
            Screens()->closeDialog();
            Settle();
        }
        if (g_pDatabase)
        {
            g_pDatabase->SetGameOpen(false);
            delete g_pDatabase;
            g_pDatabase = nullptr;
        }
        m_pWorld.reset();
        g_pHallOfFame = m_pOldHall;
        g_pSettings = m_pOldSettings;
        g_pSavedGames = m_pOldList;
    }
    // An open game saved on 1 October.
    void OpenSavedGame()
    {
        g_pDatabase = new DATABASE("Spring");
        g_pDatabase->SetupGameFolder();
        ASSERT_TRUE(g_pDatabase->SaveGame()) << g_pDatabase->SaveError().toStdString();
        g_pDatabase->SetGameOpen(true);
    }
    // The game saved and closed, as it lies in the saved games.
    void SaveAndClose()
    {
        OpenSavedGame();
        g_pDatabase->SetGameOpen(false);
        delete g_pDatabase;
        g_pDatabase = nullptr;
    }
    static LeaveGameDialog* LeaveQuestion() { return Screens()->findChild<LeaveGameDialog*>(); }
    StartScreen* Start()
    {
        Screens()->openStartScreen();
        Settle();
        return qobject_cast<StartScreen*>(Screens()->CurrentScreen());
    }
    static QPushButton* Button(StartScreen* screen, const char* name)
    {
        return screen->findChild<QPushButton*>(QLatin1String(name));
    }

    GameDate m_Date{QDate(2013, 10, 1)};
    std::unique_ptr<TestWorld> m_pWorld;
    CPersonnel* m_pManager = nullptr;
    CSavedGameList m_List;
    CSettings m_Settings;
    CHallOfFame m_Hall;
    CSavedGameList* m_pOldList = nullptr;
    CSettings* m_pOldSettings = nullptr;
    CHallOfFame* m_pOldHall = nullptr;
};

struct WayOut
{
    const char* name;
    const char* button;
    // The dialog the way out opens once the player agreed to leave.
    std::function<bool(QWidget*)> opened;
};
void PrintTo(const WayOut& c, std::ostream* os)
{
    *os << c.name;
}
class GameSessionWaysOut : public GameSession, public ::testing::WithParamInterface<WayOut>
{
};

TEST_P(GameSessionWaysOut, UnsavedDaysAskToSaveCancelOrLeave)
{
    const WayOut& c = GetParam();
    OpenSavedGame();
    StartScreen* screen = Start();
    ASSERT_NE(screen, nullptr);

    // Saved today: the way out opens at once.
    EXPECT_FALSE(HasUnsavedDays());
    Button(screen, c.button)->click();
    Settle();
    EXPECT_EQ(LeaveQuestion(), nullptr);
    EXPECT_TRUE(c.opened(Screens()->CurrentDialog()));
    Screens()->closeDialog();
    Settle();

    // A day later: the question, and CANCEL (or Escape) keeps the game.
    m_Date.SetToday(QDate(2013, 10, 2));
    EXPECT_TRUE(HasUnsavedDays());
    for (const bool escape : {false, true})
    {
        Button(screen, c.button)->click();
        QPointer<LeaveGameDialog> question = LeaveQuestion();
        ASSERT_FALSE(question.isNull());
        EXPECT_TRUE(question->isVisible());
        EXPECT_EQ(Screens()->CurrentDialog(), nullptr) << "nothing opens behind the question";
        if (escape)
            QTest::keyClick(question, Qt::Key_Escape);
        else
            question->CancelButton()->click();
        Settle();
        EXPECT_TRUE(question.isNull());
        EXPECT_EQ(Screens()->CurrentDialog(), nullptr);
        ASSERT_NE(g_pDatabase, nullptr);
        EXPECT_TRUE(g_pDatabase->IsGameOpen());
    }

    // SAVE writes the day and then takes the way out.
    Button(screen, c.button)->click();
    ASSERT_NE(LeaveQuestion(), nullptr);
    LeaveQuestion()->SaveButton()->click();
    Settle();
    EXPECT_EQ(LeaveQuestion(), nullptr);
    EXPECT_TRUE(c.opened(Screens()->CurrentDialog()));
    ASSERT_NE(m_List.Find("Spring", false), nullptr);
    EXPECT_EQ(m_List.Find("Spring", false)->m_dGameDate, QDate(2013, 10, 2));
    Screens()->closeDialog();
    Settle();

    // DON'T SAVE takes it without a save.
    m_Date.SetToday(QDate(2013, 10, 3));
    Button(screen, c.button)->click();
    ASSERT_NE(LeaveQuestion(), nullptr);
    LeaveQuestion()->LeaveButton()->click();
    Settle();
    EXPECT_EQ(LeaveQuestion(), nullptr);
    EXPECT_TRUE(c.opened(Screens()->CurrentDialog()));
    EXPECT_EQ(m_List.Find("Spring", false)->m_dGameDate, QDate(2013, 10, 2));
}

template <class Dialog> bool Is(QWidget* w)
{
    return qobject_cast<Dialog*>(w) != nullptr;
}
INSTANTIATE_TEST_SUITE_P(
    GameSession, GameSessionWaysOut,
    ::testing::Values(WayOut{"LoadGame", StartScreen::kLoad, Is<LoadGameDialog>},
                      WayOut{"NewGameFromASet", StartScreen::kModern, Is<EnterGameNameDialog>},
                      WayOut{"NewGameFromASavedSet", StartScreen::kQuickstart, Is<LoadQuickstartDialog>}),
    [](const ::testing::TestParamInfo<WayOut>& info) { return std::string(info.param.name); });

// EXIT, the window's close and the game menu's exit reach the same question;
// saved today, the plain quit question asks.
TEST_F(GameSession, QuittingWithUnsavedDaysAsksFirst)
{
    OpenSavedGame();
    StartScreen* screen = Start();
    ASSERT_NE(screen, nullptr);
    Button(screen, StartScreen::kExit)->click();
    EXPECT_EQ(LeaveQuestion(), nullptr);
    EXPECT_NE(qobject_cast<CloseGameDialog*>(Screens()->CurrentDialog()), nullptr);
    Screens()->closeDialog();
    Settle();

    m_Date.SetToday(QDate(2013, 10, 2));
    for (const bool exitButton : {true, false})
    {
        if (exitButton)
            Button(screen, StartScreen::kExit)->click();
        else
            Screens()->openCloseGameDialog();
        QPointer<LeaveGameDialog> question = LeaveQuestion();
        ASSERT_FALSE(question.isNull());
        EXPECT_EQ(qobject_cast<CloseGameDialog*>(Screens()->CurrentDialog()), nullptr);
        question->CancelButton()->click();
        Settle();
        EXPECT_TRUE(question.isNull());
        EXPECT_FALSE(g_bQuitConfirmed);
        EXPECT_TRUE(g_pDatabase->IsGameOpen());
    }

    // SAVE writes the day, then the program ends.
    Screens()->openCloseGameDialog();
    ASSERT_NE(LeaveQuestion(), nullptr);
    LeaveQuestion()->SaveButton()->click();
    Settle();
    EXPECT_TRUE(g_bQuitConfirmed);
    ASSERT_NE(m_List.Find("Spring", false), nullptr);
    EXPECT_EQ(m_List.Find("Spring", false)->m_dGameDate, QDate(2013, 10, 2));
    g_bQuitConfirmed = false;
    Screens()->show();

    // DON'T SAVE ends it without a save.
    m_Date.SetToday(QDate(2013, 10, 3));
    Screens()->openCloseGameDialog();
    ASSERT_NE(LeaveQuestion(), nullptr);
    LeaveQuestion()->LeaveButton()->click();
    Settle();
    EXPECT_TRUE(g_bQuitConfirmed);
    EXPECT_EQ(m_List.Find("Spring", false)->m_dGameDate, QDate(2013, 10, 2));
    g_bQuitConfirmed = false;
    Screens()->show();
}

// Quitting waits for an autosave still on its way to the disk; one the disk
// failed is told, as a failed save, and the program stays open; the days it
// held are unsaved, so the next quit asks to save them.
TEST_F(GameSession, QuittingAfterAnAutosaveTheDiskFailedTellsItFirst)
{
    OpenSavedGame();
    ASSERT_NE(Start(), nullptr);
    m_Date.SetToday(QDate(2013, 10, 2));
    SetGameFileSyncFault(QStringLiteral("world.dat"));
    ASSERT_TRUE(g_pDatabase->AutosaveGame()) << g_pDatabase->SaveError().toStdString();
    g_pDatabase->SettleSaving();
    SetGameFileSyncFault(QString());

    Screens()->openCloseGameDialog();
    Settle();
    EXPECT_EQ(LeaveQuestion(), nullptr);
    EXPECT_EQ(qobject_cast<CloseGameDialog*>(Screens()->CurrentDialog()), nullptr);
    ASSERT_NE(Screens()->CurrentDialog(), nullptr) << "the message of the failed save";
    const QList<QLabel*> labels = Screens()->CurrentDialog()->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](const QLabel* label)
                            { return label->text().contains(QLatin1String("world.dat")); }));
    EXPECT_FALSE(g_bQuitConfirmed);
    Screens()->closeDialog();
    Settle();

    Screens()->openCloseGameDialog();
    QPointer<LeaveGameDialog> question = LeaveQuestion();
    ASSERT_FALSE(question.isNull()) << "the day the failed save held is unsaved";
    question->CancelButton()->click();
    Settle();
    EXPECT_FALSE(g_bQuitConfirmed);
}

// A manager who logs in with a password is asked for it when his game is
// loaded; a wrong one does not let him in.
TEST_F(GameSession, ALoadedGameAsksForTheManagersPassword)
{
    m_pManager->m_bUsePassword = true;
    m_pManager->SetPassword(QStringLiteral("abc"));
    const int manager = m_pManager->m_iId;
    SaveAndClose();

    Screens()->loadGame(QStringLiteral("Spring.lg"));
    Settle();
    ASSERT_NE(g_pDatabase, nullptr);
    ASSERT_TRUE(g_pDatabase->IsGameOpen());
    EXPECT_EQ(ActingManagerId(), kNoManager);
    auto* login = qobject_cast<SelectGmDialog*>(Screens()->CurrentDialog());
    ASSERT_NE(login, nullptr);
    EXPECT_EQ(login->CancelButton(), nullptr) << "the player must log in";
    ASSERT_EQ(login->List()->topLevelItemCount(), 1);
    login->OpenManagerSlot(login->List()->topLevelItem(0), 0);
    login->PasswordField()->setText(QStringLiteral("abd"));
    EXPECT_FALSE(login->OkButton()->isEnabled());
    login->okReactionSlot();
    EXPECT_EQ(ActingManagerId(), kNoManager);
    login->PasswordField()->setText(QStringLiteral("abc"));
    EXPECT_TRUE(login->OkButton()->isEnabled());
    login->OkButton()->click();
    EXPECT_EQ(ActingManagerId(), manager);
}

// A save the load refuses tells why, changes none of its files, and leaves
// CONTINUE with the last game that loaded.
TEST_F(GameSession, ARefusedLoadKeepsTheGameContinueLoads)
{
    SaveAndClose();
    const QString saves = g_FolderList.value(DMPT_SAVES);
    QFile players(saves + "/Spring.lg/players.dat");
    ASSERT_TRUE(players.open(QIODevice::ReadWrite));
    ASSERT_TRUE(players.resize(players.size() - 7));
    players.close();
    QFile::copy(saves + "/Spring.lg/players.dat", saves + "/cut-players.dat");
    m_Settings.SetLastGameName("Autumn.lg");

    Screens()->loadGame(QStringLiteral("Spring.lg"));
    Settle();
    EXPECT_EQ(g_pDatabase, nullptr);
    auto* message = qobject_cast<MessageDialog*>(Screens()->CurrentDialog());
    ASSERT_NE(message, nullptr);
    const QList<QLabel*> labels = message->findChildren<QLabel*>();
    EXPECT_TRUE(std::any_of(labels.begin(), labels.end(),
                            [](const QLabel* label)
                            { return label->text().contains(QLatin1String("players.dat")); }));
    EXPECT_EQ(m_Settings.m_sLastGameName, "Autumn.lg");
    QFile kept(saves + "/Spring.lg/players.dat"), cut(saves + "/cut-players.dat");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly) && cut.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), cut.readAll()) << "the refused save is left as it was";
}

// Without a password the saved manager goes on at once.
TEST_F(GameSession, ALoadedGameWithoutPasswordGoesOnAsTheSavedManager)
{
    const int manager = m_pManager->m_iId;
    SaveAndClose();
    Screens()->loadGame(QStringLiteral("Spring.lg"));
    Settle();
    EXPECT_EQ(ActingManagerId(), manager);
    EXPECT_EQ(qobject_cast<SelectGmDialog*>(Screens()->CurrentDialog()), nullptr);
}
} // namespace

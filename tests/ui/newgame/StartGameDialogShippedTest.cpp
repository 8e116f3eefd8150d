// The database a fresh install ships, started through the new-game dialog:
// each kind of start ends in a saved game with the form's manager at his club.
#include "ui/newgame/StartGameDialog.h"

#include "app/BaseScreen.h"
#include "app/UpperArea.h"
#include "ui/dialogs/ProgressDialog.h"
#include "ui/newgame/StartScreen.h"
#include "ui/screens/manager/HomeScreen.h"
#include "support/ScreenShell.h"

#include "core/database/ActingManager.h"
#include "core/database/CNation.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/people/CSkaterSeasonLine.h"
#include "core/sim/CSim.h"
#include "core/store/DatabaseFolderWriter.h"
#include "core/store/DatabaseImport.h"
#include "core/team/CTeam.h"
#include "support/DatabaseFolderWriter.h"
#include "support/FileCopies.h"
#include "support/SuiteNames.h"
#include "support/TestFolders.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace
{
// Starts new games from the shipped database through the dialog's own buttons, form fields and
// slots, and checks what is left on disk and in the global records. ShippedDatabaseTest copies the
// database, the name files and the pictures under a test root and points g_FolderList at it. A
// start then runs in a fixed order: a start button reads the world, ContinueSlot leaves the
// manager's page, SelectTeam picks the club, and a second ContinueSlot writes and opens the game.
// The fixture's TearDown closes that world and puts the globals back. The historical case first
// writes a database of its own, and the last test goes the same way from the start screen.
const char* const kShippedName = "Rimeholt Hockey World";

// The source folder, taken as the test program starts (the flag below makes it
// so): the screen manager's suite later works in a folder of its own.
const QString& SourceFolder()
{
    // The static is set on the first call and kept. absolutePath() resolves a relative path
    // against the working folder of that moment, so a later change of working folder does not move
    // the result.
    static const QString folder = QDir(QStringLiteral(RIMEHOLT_SOURCE_DIR)).absolutePath();
    return folder;
}
// Nothing reads this flag. Its initialiser matters, because it calls SourceFolder() while the
// program's globals are being set up, before a test can change the working folder.
[[maybe_unused]] const bool kSourceFolderTaken = !SourceFolder().isEmpty();

QString ShippedFolder()
{
    return SourceFolder() + QStringLiteral("/data/database/") + QLatin1String(kShippedName);
}

// One row of the parameterised test. The button is the object name the test clicks, and the set is
// the folder under quickstart_games where players.dat must appear. The name goes into both the
// saved game's name and the test's name, so it must be unique and hold just letters, digits or
// underscores, as gtest demands.
struct ShippedStart
{
    const char* name;
    const char* button;
    const char* set;
    bool withClub;
};
// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ShippedStart. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const ShippedStart& c, std::ostream* os)
{
    *os << c.name;
}

class ShippedDatabaseTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The program's clock, as a fresh start of the program has it.
        m_pOldSim = g_pSim;
        // The global points into the fixture object here, so TearDown must put the old pointer
        // back before m_Sim is destroyed with the fixture.
        g_pSim = &m_Sim;
        m_OldFolders = g_FolderList;
        const QString root = m_Folders.Root();
        g_FolderList =
            QStringList{root, root, root + "/config", root + "/user", root + "/cust", root + "/saves"};
        QDir(root).mkpath(QStringLiteral("saves"));
        // A failed assertion in SetUp skips the test body, but gtest still runs TearDown. TearDown
        // therefore has to cope with a set-up that stopped half way, for instance with g_pDatabase
        // still null.
        ASSERT_TRUE(CopyFiles(SourceFolder() + QStringLiteral("/data/ManagerPics"), root + "/ManagerPics"));
        // The installation's database folder and the player's name files, as a fresh install has them.
        ASSERT_TRUE(CopyFiles(ShippedFolder(), root + "/database/" + QLatin1String(kShippedName)))
            << "the build writes the shipped database into data/database";
        // Just these four files are copied. The nation flags stay behind, so the test that needs
        // them copies them itself.
        ASSERT_TRUE(CopyFiles(SourceFolder() + QStringLiteral("/default_data/database"), root + "/cust/database",
                              {"names.txt", "first_names.txt", "nick_names.txt", "penalties.csv"}));
    }
    void TearDown() override
    {
        // No event loop turns in these tests, so deletions queued with deleteLater() would stay
        // pending. They are carried out first, while the world and the folder list that a dialog
        // may still use are in place.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // CloseGame is called on a throwaway object, so the world is closed in the same way
        // whether or not the test set g_pDatabase.
        DATABASE closing(QStringLiteral("closing"));
        closing.CloseGame();
        delete g_pDatabase;
        g_pDatabase = nullptr;
        g_FolderList = m_OldFolders;
        g_pSim = m_pOldSim;
        SetActingManager(0);
    }

    TestFolders m_Folders;
    QStringList m_OldFolders;
    CSim m_Sim;
    CSim* m_pOldSim = nullptr;
};

// Adds the parameter to the shared fixture and nothing else. The set-up comes from
// ShippedDatabaseTest, and the TEST_P body reads its row through GetParam().
class StartGameDialogShipped : public ShippedDatabaseTest, public ::testing::WithParamInterface<ShippedStart>
{
};
} // namespace

TEST_F_IN(StartGameDialogShipped, ShippedDatabaseTest, IsListedWithItsDescriptionAndNoHistoricalStart)
{
    // The constructor alone is enough to list the databases and set the buttons. No page has to be
    // built by the test first.
    StartGameDialog dialog;
    const auto* combo = dialog.findChild<QComboBox*>(QLatin1String(StartGameDialog::kDatabaseCombo));
    ASSERT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->itemText(0), QLatin1String(kShippedName));
    EXPECT_TRUE(dialog.findChild<QTextEdit*>(QLatin1String(StartGameDialog::kDescription))
                    ->toPlainText()
                    .contains(QStringLiteral("ready for a new season")));
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QLatin1String(StartGameDialog::kContinueButton))->isEnabled());
    EXPECT_TRUE(dialog.findChild<QPushButton*>(QLatin1String(StartGameDialog::kOpeningDayButton))->isEnabled());
    EXPECT_FALSE(dialog.findChild<QPushButton*>(QLatin1String(StartGameDialog::kHistoricalButton))->isEnabled())
        << "no club of the shipped world has a past season";
    // grab() paints the dialog into a pixmap, so its drawing code runs without a window on screen.
    // The check is that a picture comes out, not what it shows.
    EXPECT_FALSE(dialog.grab().isNull());
}

TEST_P(StartGameDialogShipped, EndsInASavedGameWithTheFormsManagerAtHisClub)
{
    const ShippedStart& c = GetParam();
    auto* dialog = new StartGameDialog();
    // A spy records just the signals sent after it is made, so both must exist before the click
    // below.
    QSignalSpy created(dialog, &StartGameDialog::CreateGame);
    QSignalSpy messages(dialog, &StartGameDialog::openMessageDialog);
    dialog->findChild<QPushButton*>(QLatin1String(c.button))->click();
    // The second argument of openMessageDialog is its text, so a refused start shows its reason in
    // the test's output. value() gives an empty default when there is no such entry, which keeps
    // the expression valid for an empty list.
    ASSERT_EQ(messages.size(), 0) << messages.value(0).value(1).toString().toStdString();
    ASSERT_EQ(dialog->GetPage(), StartGameDialog::PageCreateUser);
    const QString game = QStringLiteral("Shipped %1").arg(QLatin1String(c.name));
    dialog->findChild<QLineEdit*>(QLatin1String(StartGameDialog::kGameName))->setText(game);
    dialog->findChild<QLineEdit*>(QLatin1String(StartGameDialog::kFirstName))->setText(QStringLiteral("Tove"));
    dialog->findChild<QLineEdit*>(QLatin1String(StartGameDialog::kLastName))->setText(QStringLiteral("Lindqvist"));
    // One step moves from picture 0 to picture 1, so the face expected later is entry 1 of the
    // list. Choosing another than the first shows that the choice itself is carried into the game.
    dialog->NextPicSlot();
    ASSERT_GT(dialog->ManagerPictures().size(), 1);
    // QImage's comparison also looks at the pixel format, so both sides are converted to ARGB32.
    // Otherwise the same picture loaded in another format would count as different.
    const QImage face = QImage(dialog->ManagerPictures().at(1)).convertToFormat(QImage::Format_ARGB32);
    dialog->ContinueSlot();
    ASSERT_EQ(dialog->GetPage(), StartGameDialog::PageSelectTeam);
    // A club of the major league, chosen by its name so that the check below
    // does not rest on the club keeping its place in the list.
    int club = -1;
    QString clubName;
    // Without a club the value stays at -1, which SelectTeam takes as "No Team".
    if (c.withClub)
    {
        for (const CTeam* team : g_Teams)
            if (team->GetLeagueId() == 0 && team->m_bActive)
            {
                club = team->m_iId;
                clubName = team->m_sName;
                break;
            }
        ASSERT_GE(club, 0);
    }
    // SelectTeam is given the club's record id, not its row in the tree.
    dialog->SelectTeam(club);
    EXPECT_FALSE(dialog->grab().isNull());
    // This last step does the whole start: it writes the quick-start set, saves the game, opens it
    // and sends CreateGame once. The checks below look at each of these results.
    dialog->ContinueSlot();
    ASSERT_EQ(messages.size(), 0) << messages.value(0).value(1).toString().toStdString();
    EXPECT_EQ(created.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(m_Folders.Root() + QStringLiteral("/quickstart_games/") +
                                  QLatin1String(c.set) + QStringLiteral("/players.dat")));
    EXPECT_TRUE(QFileInfo::exists(m_Folders.Root() + QStringLiteral("/saves/") + game + QStringLiteral(".lg")));
    ASSERT_NE(g_pDatabase, nullptr);
    EXPECT_TRUE(g_pDatabase->IsGameOpen());
    CPersonnel* manager = nullptr;
    for (CPersonnel* staff : g_Personnel)
        if (staff->m_bHumanManager)
            manager = staff;
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->GetLastName(), QStringLiteral("Lindqvist"));
    // The face chosen on the form is his, in the game's folder, found again by a fresh look-up.
    EXPECT_TRUE(QFileInfo::exists(m_Folders.Root() + QStringLiteral("/saves/") + game +
                                  QStringLiteral(".lg/graphics/personnel_pics/") +
                                  manager->GetPictureFileName(QStringLiteral(".png"))));
    // Drops the picture held in memory together with its state. Otherwise GetPicture() could
    // answer with the image already there, and the file in the game's folder would go untested.
    manager->m_pPicture = QImage();
    manager->m_iPictureState = 0;
    EXPECT_EQ(manager->GetPicture().convertToFormat(QImage::Format_ARGB32), face);
    if (c.withClub)
    {
        const CTeam* team = DATABASE::GetTeam(manager->GetTeamId());
        ASSERT_NE(team, nullptr);
        EXPECT_EQ(team->m_sName, clubName);
        EXPECT_GT(team->GetContractCount(), 20) << "the club has its players under contract";
    }
    else
        EXPECT_EQ(manager->GetTeamId(), -1);
    EXPECT_GT(g_Players.size(), 1000);
}

// The first and third rows share a button and a set and differ just in the club, so they tell a
// manager with a club from one without. The lambda makes the row's name the last part of the
// test's name, as in "Current".
INSTANTIATE_TEST_SUITE_P(Starts, StartGameDialogShipped,
                         ::testing::Values(ShippedStart{"Current", StartGameDialog::kContinueButton, "Majors.quick", true},
                                           ShippedStart{"OpeningDay", StartGameDialog::kOpeningDayButton,
                                                        "OpeningDay.quick", true},
                                           ShippedStart{"CurrentWithoutAClub", StartGameDialog::kContinueButton,
                                                        "Majors.quick", false}),
                         [](const ::testing::TestParamInfo<ShippedStart>& info) { return std::string(info.param.name); });

TEST_F_IN(StartGameDialogShipped, ShippedDatabaseTest, ItsNationsShowTheFlagsOfThePlayersData)
{
    ASSERT_TRUE(CopyFiles(SourceFolder() + QStringLiteral("/default_data/database/nation_flags"),
                          m_Folders.Root() + QStringLiteral("/cust/database/nation_flags")));
    auto* dialog = new StartGameDialog();
    QSignalSpy messages(dialog, &StartGameDialog::openMessageDialog);
    dialog->findChild<QPushButton*>(QLatin1String(StartGameDialog::kContinueButton))->click();
    ASSERT_EQ(messages.size(), 0) << messages.value(0).value(1).toString().toStdString();
    // With an empty list the loop below would check nothing and still pass.
    ASSERT_FALSE(g_Nations.empty());
    for (const CNation* nation : g_Nations)
        EXPECT_FALSE(nation->GetFlag().isNull()) << nation->GetName().toStdString();
    // The start is left on the manager's page, so the test queues the dialog's deletion itself.
    // TearDown carries it out before the world is closed.
    dialog->deleteLater();
}

namespace
{
// The shipped world given a past: read, its major league named as the old one
// a historical start looks for, every club of it with last season in that
// league and every player of those clubs with a season line there, and
// written again as a database of its own.
bool WriteDatabaseWithAPast(const QString& root, const QString& from)
{
    DatabaseImport import(DatabaseImport::Options{false, 2013});
    const QString names = root + QStringLiteral("/cust/database");
    if (!import.Read(from + QStringLiteral("/master_info.dat"), names, names + QStringLiteral("/penalties.csv")))
        return false;
    // Moves what was read into the global lists. The changes below work on g_Leagues, g_Teams and
    // g_Players, so they have to come after it.
    dbwriter::PutReadDatabaseInWorld(import);
    g_Leagues.at(0)->m_sAbbreviation = QStringLiteral("NHL");
    for (CTeam* team : g_Teams)
        if (team->GetLeagueId() == 0)
        {
            CTeamHistoryEntry entry(team->m_iId);
            // Last season is 2012, one before the 2013 handed to the import. The players' season
            // lines below use the same year, so club and player histories agree.
            entry.m_iSeason = 2012;
            entry.m_iLeagueId = 0;
            entry.m_sName = team->m_sName;
            entry.m_sNickname = team->m_sNickname;
            entry.m_sAbbreviation = team->m_sAbbreviation;
            team->m_vHistory.append(entry);
        }
    for (CPlayer* player : g_Players)
        if (const CTeam* team = DATABASE::GetTeam(player->m_iTeamId); team && team->GetLeagueId() == 0)
        {
            CSkaterSeasonLine line;
            line.m_iSeason = 2012;
            line.m_iTeamId = static_cast<uint16_t>(team->m_iId);
            line.m_iKind = 1;
            line.m_iGamesPlayed = 82;
            player->m_lSkaterSeasonLines.push_back(line);
        }
    // The result is kept instead of returned at once, because the world must still be closed after
    // a failed write as well. Writing comes before closing, since the records changed above are
    // what is to be saved.
    const bool written = DatabaseFolderWriter::Write(
        root + QStringLiteral("/database/Past"),
        DatabaseFolderWriter::Files({QStringLiteral("Past"), QStringLiteral("Tester"), QStringLiteral("With a past")}));
    DATABASE closing(QStringLiteral("closing"));
    closing.CloseGame();
    return written;
}
} // namespace

TEST_F_IN(StartGameDialogShipped, ShippedDatabaseTest, AWrittenDatabaseWithAPastStartsAHistoricalGame)
{
    const QString root = m_Folders.Root();
    ASSERT_TRUE(WriteDatabaseWithAPast(root, root + "/database/" + QLatin1String(kShippedName)));
    // With the shipped folder gone, the written one is the single entry in the list, so the dialog
    // shows it without a choice by the test.
    QDir(root + "/database/" + QLatin1String(kShippedName)).removeRecursively();
    auto* dialog = new StartGameDialog();
    ASSERT_EQ(dialog->DatabasePaths().size(), 1);
    auto* historical = dialog->findChild<QPushButton*>(QLatin1String(StartGameDialog::kHistoricalButton));
    ASSERT_TRUE(historical->isEnabled()) << "its clubs played last season in the old major league";
    QSignalSpy created(dialog, &StartGameDialog::CreateGame);
    QSignalSpy messages(dialog, &StartGameDialog::openMessageDialog);
    historical->click();
    ASSERT_EQ(messages.size(), 0) << messages.value(0).value(1).toString().toStdString();
    ASSERT_EQ(dialog->GetPage(), StartGameDialog::PageCreateUser);
    dialog->findChild<QLineEdit*>(QLatin1String(StartGameDialog::kGameName))->setText(QStringLiteral("Past"));
    dialog->findChild<QLineEdit*>(QLatin1String(StartGameDialog::kLastName))->setText(QStringLiteral("Lindqvist"));
    dialog->ContinueSlot();
    ASSERT_EQ(dialog->GetPage(), StartGameDialog::PageSelectTeam);
    ASSERT_GT(g_Teams.size(), 0);
    // The name is taken from place 0 of the list and the club is chosen by id 0, which relies on
    // ids being places in the list. The copy is made before the start and compared with the
    // manager's club after it.
    const QString clubName = g_Teams.at(0)->m_sName;
    dialog->SelectTeam(0);
    dialog->ContinueSlot();
    ASSERT_EQ(messages.size(), 0) << messages.value(0).value(1).toString().toStdString();
    EXPECT_EQ(created.size(), 1);
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/quickstart_games/Historical.quick/players.dat")));
    EXPECT_TRUE(QFileInfo::exists(root + QStringLiteral("/saves/Past.lg")));
    const CPersonnel* manager = nullptr;
    for (const CPersonnel* staff : g_Personnel)
        if (staff->m_bHumanManager)
            manager = staff;
    ASSERT_NE(manager, nullptr);
    const CTeam* team = DATABASE::GetTeam(manager->GetTeamId());
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(team->m_sName, clubName);
}

namespace
{
// Puts the screen helpers used below, such as BackToStart, Shown and Settle, on top of the shipped
// database's set-up.
class StartGameDialogShippedPlay : public ScreenShell<ShippedDatabaseTest>
{
};
} // namespace

// The player's way: the start screen offers the installed database, its
// button opens the new-game dialog, and the game it starts opens at home.
TEST_F(StartGameDialogShippedPlay, TheStartScreenLeadsToAGameAtTheChosenClub)
{
    // The club home page as the game has it (another suite may have put a stand-in there).
    SetRow<HomeScreen>();
    BackToStart(true);
    auto* start = Shown<StartScreen>();
    ASSERT_NE(start, nullptr);
    auto* button = start->findChild<QPushButton*>(QLatin1String(StartScreen::kDatabase));
    ASSERT_NE(button, nullptr);
    // isHidden() asks about the button's own state. isVisible() would also depend on its parent
    // windows being on screen.
    ASSERT_FALSE(button->isHidden());
    button->click();
    // The dialog belongs to the screens here, not to the test. The cast gives null if another
    // dialog is open, which the next line catches.
    auto* dialog = qobject_cast<StartGameDialog*>(Screens()->CurrentDialog());
    ASSERT_NE(dialog, nullptr);
    dialog->findChild<QPushButton*>(QLatin1String(StartGameDialog::kContinueButton))->click();
    ASSERT_EQ(dialog->GetPage(), StartGameDialog::PageCreateUser);
    dialog->findChild<QLineEdit*>(QLatin1String(StartGameDialog::kGameName))->setText(QStringLiteral("Played"));
    dialog->findChild<QLineEdit*>(QLatin1String(StartGameDialog::kLastName))->setText(QStringLiteral("Lindqvist"));
    dialog->ContinueSlot();
    ASSERT_EQ(dialog->GetPage(), StartGameDialog::PageSelectTeam);
    int club = -1;
    for (const CTeam* team : g_Teams)
        if (team->GetLeagueId() == 0 && team->m_bActive)
        {
            club = team->m_iId;
            break;
        }
    ASSERT_GE(club, 0);
    dialog->SelectTeam(club);
    dialog->ContinueSlot();
    Settle();
    ASSERT_NE(g_pDatabase, nullptr);
    EXPECT_TRUE(g_pDatabase->IsGameOpen());
    EXPECT_EQ(Screens()->CurrentScreenType(), BaseScreen::kHomeScreen);
    // Here the manager comes from ActingManager(), not from a search of the staff, so the test
    // also proves that the new game has made him the acting one.
    const CPersonnel* manager = ActingManager();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(manager->m_bHumanManager);
    EXPECT_EQ(manager->GetLastName(), QStringLiteral("Lindqvist"));
    EXPECT_EQ(manager->GetTeamId(), club);
    EXPECT_TRUE(QFileInfo::exists(m_Folders.Root() + QStringLiteral("/saves/Played.lg")));
    // Leaves the game's home screen while its world still exists. The fixture's TearDown deletes
    // g_pDatabase afterwards.
    BackToStart(true);
}

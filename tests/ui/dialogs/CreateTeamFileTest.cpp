// The online league's dialog: who may do what, the upload and download of team
// files through a real FTP server on 127.0.0.1, and a whole round from the
// manager's copy of the game to the commissioner's.
#include "ui/dialogs/CreateTeamFile.h"
#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "core/database/PlatformFolders.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/team/CTeam.h"
#include "export/LeagueExport.h"
#include "export/TeamFile.h"
#include "support/EntryStreams.h"
#include "support/FtpServer.h"
#include "support/GameDate.h"
#include "support/StoreInUse.h"
#include "support/TestWorld.h"
#include "ui/dialogs/DialogTestSupport.h"

#include <QDirIterator>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

using namespace dialog_test;

namespace
{
// A file that cannot be opened yields the text "(missing)" rather than empty bytes, so a missing
// file and an empty one stay distinguishable in a comparison.
QByteArray FileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(missing)");
}

// Clubs 0 and 1 run by human managers (club 1 by the commissioner), club 2 by
// the computer; players 0 and 1 of club 0.
class CreateTeamFileDialog : public ::testing::Test
{
protected:
    void SetUp() override { Build(QStringLiteral("Harbour"), QStringLiteral("Gulls")); }

    // Runs from SetUp and again in tests that need other club names or a second, unchanged copy of
    // the world. It replaces every club, person and player, so pointers taken before a call must
    // be looked up again afterwards; only m_pManager and m_pCommissioner are renewed here.
    void Build(const QString& name, const QString& nickname)
    {
        TestWorld::Clear();
        // The user name lives in the world state, not in the records that were just cleared.
        // Emptying it gives each dialog the same start, which the anonymous test relies on.
        m_Date.World().m_sFtpUserName.clear();
        CTeam* clubs[3];
        for (CTeam*& c : clubs)
        {
            c = m_World.AddTeam();
            c->m_bActive = true;
        }
        clubs[0]->m_sName = name;
        clubs[0]->m_sNickname = nickname;
        clubs[1]->m_sName = QStringLiteral("Ridge");
        clubs[1]->m_sNickname = QStringLiteral("Owls");
        clubs[2]->m_sName = QStringLiteral("Fjord");
        clubs[2]->m_sNickname = QStringLiteral("Seals");
        m_pCommissioner = m_World.AddActiveManager(clubs[1]);
        m_pCommissioner->m_bCommissionerMode = true;
        m_pManager = m_World.AddActiveManager(clubs[0]);
        // A manager's team id alone names the club; these lines set the link back from the club
        // and mark it as human-run. Club 2 is left out, and tests that need a third human club set
        // its flag themselves.
        for (CPersonnel* m : {m_pManager, m_pCommissioner})
        {
            CTeam* own = DATABASE::GetTeam(m->GetTeamId());
            own->m_iGeneralManagerId = m->m_iId;
            own->m_bHumanManaged = true;
        }
        // Both players belong to club 0, as franchise and as current team, with positions 3 and 4.
        // The whole-round test changes player 0 and expects him back from the team file.
        for (int i = 0; i < 2; ++i)
        {
            CPlayer* p = m_World.AddPlayer();
            p->m_iPosition = 3 + i;
            p->SetFranchiseTeamId(0);
            p->SetTeamId(0);
        }
    }

    void PlayAs(const CPersonnel* manager) { SetActingManager(static_cast<uint16_t>(manager->m_iId)); }

    // The caller owns the dialog although m_Parent is its Qt parent. Destroying it first takes it
    // off the parent's child list, so it is not deleted twice. The timeouts are set low because
    // the failure test gives the buttons only ten seconds to come back.
    std::unique_ptr<CreateTeamFile> Open()
    {
        auto dialog =
            std::make_unique<CreateTeamFile>(&m_Parent, 600, 510, QStringLiteral("Manage Online League"),
                                             QString(), QString(), QString(), QString());
        dialog->Transfer()->SetTimeouts(3, 3, 3);
        return dialog;
    }
    // Finds the fields by object name, so renaming one in the dialog breaks this helper. The user
    // is always the test server's; only address and password vary, which lets a failure case pass
    // a wrong password.
    static void Fill(CreateTeamFile& d, const QString& address,
                     const QString& password = FtpServer::kPassword)
    {
        d.findChild<QLineEdit*>(QStringLiteral("ftp_address"))->setText(address);
        d.findChild<QLineEdit*>(QStringLiteral("user_name"))->setText(QString::fromLatin1(FtpServer::kUser));
        d.findChild<QLineEdit*>(QStringLiteral("password"))->setText(password);
    }
    // Called straight after a click that starts a transfer, before the event loop runs again, so
    // it sees the dialog as it is while the transfer is under way.
    static bool AllDisabled(const CreateTeamFile& d)
    {
        for (QPushButton* b : {d.CreateButton(), d.ImportButton(), d.UploadButton(), d.DownloadButton(),
                               d.CsvButton(), d.CloseButton()})
            if (b->isEnabled())
                return false;
        return true;
    }
    // Waits until the dialog gives its buttons back; false when it never does.
    static bool WaitForButtons(const CreateTeamFile& d, int ms = 20000)
    {
        // Spins the event loop while it waits, which lets the transfer proceed. The close button
        // serves as the sign because it does not depend on the role, whereas upload or download
        // may rightly stay disabled after the transfer. It returns at once if the button is
        // already enabled, hence the AllDisabled checks before it.
        return QTest::qWaitFor([&] { return d.CloseButton()->isEnabled(); }, ms);
    }
    QString TeamFiles() const { return TeamFile::TeamFilesFolder(); }
    QString Import() const { return TeamFile::ImportFolder(); }

    // Members are built in this order and destroyed in reverse, so the folders and the parent
    // widget outlive the world and the store declared after them.
    WindowSize m_Window{1280, 768};
    TestSavesFolders m_Folders;
    QWidget m_Parent;
    GameDate m_Date{QDate(2014, 11, 1)};
    TestWorld m_World;
    StoreInUse m_Store{QStringLiteral("Online")};
    CPersonnel* m_pManager = nullptr;
    CPersonnel* m_pCommissioner = nullptr;
};

TEST_F(CreateTeamFileDialog, AManagerWithAClubWritesAndSendsButDoesNotFetch)
{
    PlayAs(m_pManager);
    const auto d = Open();
    EXPECT_TRUE(d->CreateButton()->isEnabled());
    EXPECT_TRUE(d->UploadButton()->isEnabled());
    EXPECT_FALSE(d->ImportButton()->isEnabled());
    EXPECT_FALSE(d->DownloadButton()->isEnabled());
    EXPECT_TRUE(d->CsvButton()->isEnabled());
    EXPECT_TRUE(d->CloseButton()->isEnabled());
    // The text is searched among all labels, since the caption has no object name to find it by.
    // It must contain the club's name and nickname, here "Harbour" and "Gulls".
    bool named = false;
    for (const QLabel* l : d->findChildren<QLabel*>())
        named = named || l->text() == QStringLiteral("Create Harbour Gulls Teamfile");
    EXPECT_TRUE(named);
}

TEST_F(CreateTeamFileDialog, ACommissionerWithoutAClubFetchesButDoesNotWrite)
{
    // Team id -1 means no club. Together with the download test, where a commissioner who has a
    // club can also create, this shows that writing depends on the club and fetching on the
    // commissioner mode.
    m_pCommissioner->SetTeamId(-1);
    PlayAs(m_pCommissioner);
    const auto d = Open();
    EXPECT_FALSE(d->CreateButton()->isEnabled());
    EXPECT_FALSE(d->UploadButton()->isEnabled());
    EXPECT_TRUE(d->ImportButton()->isEnabled());
    EXPECT_TRUE(d->DownloadButton()->isEnabled());
    bool plain = false;
    for (const QLabel* l : d->findChildren<QLabel*>())
        plain = plain || l->text() == QStringLiteral("Create Teamfile");
    EXPECT_TRUE(plain);
}

TEST_F(CreateTeamFileDialog, WithoutAManagerOnlyTheExportAndOkWork)
{
    SetActingManager(kNoManager);
    const auto d = Open();
    EXPECT_FALSE(d->CreateButton()->isEnabled());
    EXPECT_FALSE(d->UploadButton()->isEnabled());
    EXPECT_FALSE(d->ImportButton()->isEnabled());
    EXPECT_FALSE(d->DownloadButton()->isEnabled());
    EXPECT_TRUE(d->CsvButton()->isEnabled());
}

TEST_F(CreateTeamFileDialog, AnEmptyUserNameBecomesAnonymousAndThePasswordIsMasked)
{
    m_Date.World().m_sFtpPassword = QStringLiteral("hidden");
    PlayAs(m_pManager);
    const auto d = Open();
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("user_name"))->text(), QStringLiteral("anonymous"));
    // Opening the dialog is enough to write the default back to the world state; no button has
    // been pressed yet.
    EXPECT_EQ(m_Date.World().m_sFtpUserName, QStringLiteral("anonymous"));
    EXPECT_EQ(d->findChild<QLineEdit*>(QStringLiteral("password"))->echoMode(), QLineEdit::Password);
}

struct ExportCase
{
    const char* name;
    // A pointer to the getter lets one test body serve every export button.
    QPushButton* (CreateTeamFile::*button)() const;
    const char* folder;
    const char* file;
};
// GoogleTest finds this overload by argument lookup and prints the case name in failure messages;
// without it the struct would appear as raw bytes.
void PrintTo(const ExportCase& c, std::ostream* os)
{
    *os << c.name;
}
class CreateTeamFileExport : public CreateTeamFileDialog, public ::testing::WithParamInterface<ExportCase>
{
};

// Each export has its button, writes its files below the game's "exports" and
// tells the player where they went.
TEST_P(CreateTeamFileExport, TheButtonWritesTheFilesAndSaysWhere)
{
    const ExportCase& c = GetParam();
    // The abbreviation becomes the start of the standings file name, "NHL" giving
    // "NHL_standings.html", so the two must change together. All clubs are then put into this one
    // league.
    CLeague* league = m_World.AddLeague();
    league->SetAbbreviation(QStringLiteral("NHL"));
    league->m_bActive = true;
    league->m_bFullyManaged = true;
    for (CTeam* team : g_Teams)
        team->m_iLeagueId = league->GetId();
    PlayAs(m_pManager);
    const auto d = Open();
    // A unique_ptr offers no ->* operator, so the dialog is dereferenced before the member pointer
    // is applied.
    QPushButton* button = ((*d).*(c.button))();
    ASSERT_TRUE(button);
    // isVisibleTo asks whether the button would show if the dialog were shown, so the test need
    // not open a window.
    EXPECT_TRUE(button->isVisibleTo(d.get()));
    EXPECT_TRUE(button->isEnabled());
    // The spy has to exist before the click. The export finishes within click(), so exactly one
    // message is counted without waiting.
    QSignalSpy told(d.get(), &CreateTeamFile::openMessageDialogLong);
    button->click();
    const QString folder = LeagueExport::ExportsFolder(QLatin1String(c.folder)).absolutePath();
    EXPECT_TRUE(QFileInfo::exists(folder + QLatin1Char('/') + QLatin1String(c.file))) << folder.toStdString();
    ASSERT_EQ(told.count(), 1);
    EXPECT_EQ(told.at(0).at(0).toString(), QStringLiteral("Export Done"));
    // The message shows the path with the platform's own separators, so the folder is converted
    // before the search.
    EXPECT_TRUE(told.at(0).at(1).toString().contains(QDir::toNativeSeparators(folder)));
}

INSTANTIATE_TEST_SUITE_P(
    CreateTeamFileDialog, CreateTeamFileExport,
    ::testing::Values(ExportCase{"Html", &CreateTeamFile::HtmlButton, "html", "NHL_standings.html"},
                      ExportCase{"Csv", &CreateTeamFile::CsvButton, "csv", "league_data.csv"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CreateTeamFileDialog, KeptFoldersOpenOnlyWithTheHostTheyBelongTo)
{
    PlayAs(m_pManager);
    // The world names one host while the settings hold folders for another. The dialog must then
    // show "league.example:2121" alone and not append "/a/b", which would lead to folders on the
    // wrong server.
    m_Date.World().m_sFtpAddress = QStringLiteral("league.example:2121");
    QSettings(PlatformFolders::OrganisationName(), PlatformFolders::ApplicationName())
        .setValue(QStringLiteral("online_league/ftp_address"), QStringLiteral("other.example/a/b"));
    EXPECT_EQ(Open()->findChild<QLineEdit*>(QStringLiteral("ftp_address"))->text(),
              QStringLiteral("league.example:2121"));
}

TEST_F(CreateTeamFileDialog, UploadWithoutATeamFileDoesNothing)
{
    PlayAs(m_pManager);
    const auto d = Open();
    QSignalSpy messages(d.get(), &CreateTeamFile::openMessageDialogLong);
    // No team file was created first, so the click must start no transfer: there is no message,
    // and the button stays enabled.
    d->UploadButton()->click();
    EXPECT_TRUE(messages.isEmpty());
    EXPECT_TRUE(d->UploadButton()->isEnabled());
}

class CreateTeamFileFtp : public CreateTeamFileDialog
{
protected:
    // The server and the settings path come before the base SetUp, so no dialog is opened with the
    // user's real settings. When the skip is taken, the base SetUp and the test body do not run,
    // but GoogleTest still calls TearDown, which therefore has to work without them.
    void SetUp() override
    {
        if (!FtpServer::Available())
            GTEST_SKIP()
                << "python3-pyftpdlib is not installed: the FTP tests need it for a local FTP server "
                   "(apt-get install python3-pyftpdlib)";
        ASSERT_TRUE(m_Server.Start());
        // The dialog keeps the typed address in the program's settings: each
        // test program keeps its own, so that the test programs ctest runs
        // side by side do not read each other's addresses.
        ASSERT_TRUE(m_Settings.isValid());
        // setPath affects only QSettings objects created afterwards, so it must precede the first
        // dialog.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_Settings.path());
        CreateTeamFileDialog::SetUp();
    }
    void TearDown() override
    {
        CreateTeamFileDialog::TearDown();
        // Qt has no getter for this path, so the default is worked out again: XDG_CONFIG_HOME when
        // set, otherwise ".config" in the home folder.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           qEnvironmentVariable("XDG_CONFIG_HOME", QDir::homePath() + QStringLiteral("/.config")));
    }
    FtpServer m_Server;
    QTemporaryDir m_Settings;
};

struct UploadCase
{
    const char* name;
    const char* folders; // after the host
    // Relative to the server's root, and empty for the root itself. It is kept apart from the
    // typed folders because several spellings, such as "/a/b" and "/a/b/", must end in the same
    // place.
    const char* serverFolder;
    // UTF-8, as one case holds a non-ASCII letter; it is decoded with fromUtf8, unlike the other
    // fields.
    const char* club;
};

void PrintTo(const UploadCase& c, std::ostream* os)
{
    *os << c.name;
}

const UploadCase kUploads[] = {
    {"HostAlone", "", "", "Harbour"},
    {"TwoFolders", "/a/b", "a/b", "Harbour"},
    {"TwoFoldersFinalSlash", "/a/b/", "a/b", "Harbour"},
    {"BlankAndNonAsciiName", "/a", "a", "Tromsø Ice"},
};

class CreateTeamFileUpload : public CreateTeamFileFtp, public ::testing::WithParamInterface<UploadCase>
{
};

TEST_P(CreateTeamFileUpload, SendsTheFileUnchanged)
{
    const UploadCase& c = GetParam();
    // Rebuilds the world with the case's club, because the name decides the file name: "Harbour"
    // with "Hawks" gives "HarbourHawks.dat".
    Build(QString::fromUtf8(c.club), QStringLiteral("Hawks"));
    PlayAs(m_pManager);
    // The target folders are made before the upload, so the case tests how the address is taken
    // apart and not whether folders get created.
    m_Server.Root().mkpath(QString::fromLatin1(c.serverFolder) + QStringLiteral("/."));
    const auto d = Open();
    QSignalSpy messages(d.get(), &CreateTeamFile::openMessageDialogLong);
    // Upload sends the file that Create wrote, so this click must come first. Its message is entry
    // 0 of the spy, and the upload's result is entry 1.
    d->CreateButton()->click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].at(1).toString(), QStringLiteral("Teamfile successfully created"));

    Fill(*d, m_Server.Address() + QString::fromLatin1(c.folders));
    d->UploadButton()->click();
    EXPECT_TRUE(AllDisabled(*d));
    ASSERT_TRUE(WaitForButtons(*d));
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1].at(0).toString(), QStringLiteral("Attention"));
    EXPECT_EQ(messages[1].at(1).toString(), QStringLiteral("Upload Finished."));
    const QString name = QString::fromUtf8(c.club) + QStringLiteral("Hawks.dat");
    // Compares the server's copy with the local one byte for byte. For "a/b" the server's file is
    // a/b/HarbourHawks.dat below its root.
    EXPECT_EQ(FileBytes(m_Server.Root().filePath(QDir(QString::fromLatin1(c.serverFolder)).filePath(name))),
              FileBytes(QDir(TeamFiles()).filePath(name)));
    EXPECT_TRUE(d->UploadButton()->isEnabled());
    // After a transfer the buttons return according to the role and are not all switched on: this
    // manager still may not download.
    EXPECT_FALSE(d->DownloadButton()->isEnabled());
    // The world keeps the host alone; the address opens whole again, from the
    // settings, which never hold the password.
    EXPECT_EQ(m_Date.World().m_sFtpAddress, m_Server.Address());
    const auto again = Open();
    EXPECT_EQ(again->findChild<QLineEdit*>(QStringLiteral("ftp_address"))->text(),
              m_Server.Address() + QString::fromLatin1(c.folders));
    const QString settings =
        QSettings(PlatformFolders::OrganisationName(), PlatformFolders::ApplicationName()).fileName();
    // Needed before the next check, since a missing file would read as "(missing)" and contain no
    // password either.
    EXPECT_TRUE(QFile::exists(settings));
    EXPECT_FALSE(FileBytes(settings).contains(FtpServer::kPassword));
}

INSTANTIATE_TEST_SUITE_P(Addresses, CreateTeamFileUpload, ::testing::ValuesIn(kUploads),
                         [](const ::testing::TestParamInfo<UploadCase>& info) { return info.param.name; });

class CreateTeamFileUploadFailure : public CreateTeamFileFtp,
                                    public ::testing::WithParamInterface<FtpFailureCase>
{
};

TEST_P(CreateTeamFileUploadFailure, SaysUploadNotPossibleAndGivesTheButtonsBack)
{
    const FtpFailureCase& c = GetParam();
    PlayAs(m_pManager);
    // Declared before the dialog, so it is destroyed after it and the stalled server outlives the
    // transfer that talks to it. It is started only for case 2.
    FtpServer stalled;
    int port = m_Server.Port();
    // Server 1 picks a port nobody listens on, and 2 one that accepts no progress. With any other
    // value the running server is used, leaving the case's folders or password as the cause of the
    // failure.
    if (c.server == 1)
        port = FtpServer::ClosedPort();
    if (c.server == 2)
    {
        ASSERT_TRUE(stalled.StartStalled());
        port = stalled.Port();
    }
    const auto d = Open();
    QSignalSpy messages(d.get(), &CreateTeamFile::openMessageDialogLong);
    d->CreateButton()->click();
    Fill(*d, QStringLiteral("127.0.0.1:%1%2").arg(port).arg(QString::fromLatin1(c.folders)),
         QString::fromLatin1(c.password));
    d->UploadButton()->click();
    ASSERT_TRUE(WaitForButtons(*d, 10000));
    // The first message comes from creating the file, which must succeed even here; the second is
    // the failed upload.
    ASSERT_EQ(messages.size(), 2);
    EXPECT_EQ(messages[1].at(0).toString(), QStringLiteral("Error"));
    EXPECT_EQ(messages[1].at(1).toString(), QStringLiteral("Upload Not Possible"));
    EXPECT_TRUE(d->CreateButton()->isEnabled());
    EXPECT_TRUE(d->UploadButton()->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Failures, CreateTeamFileUploadFailure, ::testing::ValuesIn(kFtpFailures),
                         [](const ::testing::TestParamInfo<FtpFailureCase>& info)
                         { return info.param.name; });

TEST_F(CreateTeamFileFtp, DownloadFetchesTheFilesTheServerHoldsAndPassesOverTheRest)
{
    // Four human clubs: a file on the server, an empty one, none, and a
    // non-ASCII name.
    DATABASE::GetTeam(2)->m_bHumanManaged = true;
    // The file name joins name and nickname with nothing between them but keeps blanks inside
    // either, so this club's file is "TromsøIce Hawks.dat".
    CTeam* fourth = m_World.AddTeam();
    fourth->m_sName = QStringLiteral("Tromsø");
    fourth->m_sNickname = QStringLiteral("Ice Hawks");
    fourth->m_bHumanManaged = true;
    m_Server.Root().mkpath(QStringLiteral("league"));
    // An ASSERT in a lambda leaves only the lambda, not the test. The file closes when the lambda
    // ends, so its bytes are on disk before the download starts.
    const auto put = [&](const QString& name, const QByteArray& bytes)
    {
        QFile f(m_Server.Root().filePath(QStringLiteral("league/") + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    };
    put(QStringLiteral("HarbourGulls.dat"), "gulls");
    put(QStringLiteral("RidgeOwls.dat"), QByteArray());
    put(QStringLiteral("TromsøIce Hawks.dat"), "hawks");

    PlayAs(m_pCommissioner);
    const auto d = Open();
    Fill(*d, m_Server.Address() + QStringLiteral("/league"));
    d->DownloadButton()->click();
    EXPECT_TRUE(AllDisabled(*d));
    ASSERT_TRUE(WaitForButtons(*d));
    // Success is reported in the progress label here, not in a message box as for an upload. Clubs
    // whose file is empty or absent do not turn the result into an error.
    EXPECT_EQ(d->ProgressLabel()->text(), QStringLiteral("Download finished."));
    // Sorted by name, so the comparison does not depend on the order in which files arrived. The
    // empty RidgeOwls.dat must not be left behind in the import folder.
    QStringList arrived = QDir(Import()).entryList(QDir::Files, QDir::Name);
    EXPECT_EQ(arrived,
              (QStringList{QStringLiteral("HarbourGulls.dat"), QStringLiteral("TromsøIce Hawks.dat")}));
    EXPECT_EQ(FileBytes(QDir(Import()).filePath(QStringLiteral("TromsøIce Hawks.dat"))), QByteArray("hawks"));
    EXPECT_TRUE(d->DownloadButton()->isEnabled());
    EXPECT_TRUE(d->CreateButton()->isEnabled());
}

TEST_F(CreateTeamFileFtp, AClubNameWithSeparatorsWritesNothingOutsideTheImportFolder)
{
    CTeam* sly = DATABASE::GetTeam(2);
    // Joined plainly, these two would give "../../evil/x.dat", a path that climbs out of the
    // import folder.
    sly->m_sName = QStringLiteral("../../evil");
    sly->m_sNickname = QStringLiteral("/x");
    sly->m_bHumanManaged = true;
    // The server's file is named by the same function that names the clubs' files, so the download
    // really finds it and the check below is not met by an empty result.
    const QString name = TeamFile::FileNameOf(*sly);
    EXPECT_FALSE(name.contains(QLatin1Char('/')));
    EXPECT_FALSE(name.contains(QStringLiteral("..")));
    m_Server.Root().mkpath(QStringLiteral("league"));
    QFile f(m_Server.Root().filePath(QStringLiteral("league/") + name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("sly");
    // f lives until the end of the test, so without this call the three bytes could still sit in
    // its buffer when the server reads the file.
    f.close();

    PlayAs(m_pCommissioner);
    const auto d = Open();
    Fill(*d, m_Server.Address() + QStringLiteral("/league"));
    d->DownloadButton()->click();
    ASSERT_TRUE(WaitForButtons(*d));
    EXPECT_EQ(QDir(Import()).entryList(QDir::Files), QStringList{name});
    // Searches by content and not by name, so a copy that landed elsewhere under another name
    // would be found too. Each hit must lie directly in the import folder.
    QDirIterator it(m_Folders.Root(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QString path = it.next();
        if (FileBytes(path) == "sly")
        {
            EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(Import()).absoluteFilePath())
                << path.toStdString();
        }
    }
}

TEST_F(CreateTeamFileFtp, AWholeRoundGivesTheCommissionerTheManagersRecords)
{
    // The manager's copy: a roster change, the file written and sent.
    PlayAs(m_pManager);
    m_pManager->m_iReputation = 66;
    CPlayer* changed = DATABASE::GetPlayer(0);
    changed->m_iJerseyNumber = 88;
    changed->m_bTeamFileChanged = true;
    // The records are kept as serialised bytes because the world they live in is replaced below.
    // Comparing bytes later covers every field that is saved, not just the ones changed here.
    const QByteArray manager = SaveEntry(*m_pManager);
    const QByteArray club = SaveEntry(*DATABASE::GetTeam(0));
    const QByteArray player = SaveEntry(*changed);
    {
        // The inner block destroys the dialog before Build replaces the world it was opened on,
        // and the wait makes sure the upload has ended by then.
        const auto d = Open();
        d->CreateButton()->click();
        Fill(*d, m_Server.Address());
        d->UploadButton()->click();
        ASSERT_TRUE(WaitForButtons(*d));
    }

    // The commissioner's copy of the same day: fetch and import.
    Build(QStringLiteral("Harbour"), QStringLiteral("Gulls"));
    // Removes the manager's local file, so the records can reach the commissioner only by way of
    // the server.
    QDir(TeamFiles()).removeRecursively();
    PlayAs(m_pCommissioner);
    const auto d = Open();
    QSignalSpy messages(d.get(), &CreateTeamFile::openMessageDialogLong);
    Fill(*d, m_Server.Address());
    d->DownloadButton()->click();
    ASSERT_TRUE(WaitForButtons(*d));
    d->ImportButton()->click();
    // The download sends no message, so the import's is the first and only one. It counts one file
    // because only club 0's was uploaded.
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages[0].at(0).toString(), QStringLiteral("Done"));
    EXPECT_EQ(messages[0].at(1).toString(), QStringLiteral("1 file successfully imported."));
    // m_pManager was renewed by Build, so this reads the commissioner's copy, which had the
    // unchanged reputation until the import.
    EXPECT_EQ(SaveEntry(*DATABASE::GetPersonnel(m_pManager->m_iId)), manager);
    EXPECT_EQ(SaveEntry(*DATABASE::GetTeam(0)), club);
    EXPECT_EQ(SaveEntry(*DATABASE::GetPlayer(0)), player);

    // The password reached the world state, which keeps it only protected.
    EXPECT_EQ(m_Date.World().m_sFtpPassword, QString::fromLatin1(FtpServer::kPassword));
    QByteArray world;
    {
        QDataStream out(&world, QIODevice::WriteOnly);
        // Prepares the stream before the world is written to it, so that the bytes searched below
        // come from a regular save.
        PrepareGameStream(out);
        ASSERT_TRUE(m_Store.Store().SaveWorld(out));
    }
    const QString password = QString::fromLatin1(FtpServer::kPassword);
    // The password is looked for in two encodings, since a plain UTF-8 search would miss a QString
    // written by a data stream. The letter "A", for example, becomes the bytes 00 41.
    QByteArray utf16;
    for (const QChar c : password) // as a data stream writes a text: big-endian UTF-16
        utf16.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    EXPECT_FALSE(world.contains(password.toUtf8()));
    EXPECT_FALSE(world.contains(utf16));
    // Repeats the search over every file below the test's folders, which extends the check from
    // the saved world to whatever else the round has written there.
    QDirIterator it(m_Folders.Root(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
    {
        const QByteArray bytes = FileBytes(it.next());
        EXPECT_FALSE(bytes.contains(password.toUtf8()) || bytes.contains(utf16))
            << it.filePath().toStdString();
    }
}
} // namespace

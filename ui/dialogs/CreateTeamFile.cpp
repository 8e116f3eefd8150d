/*
 * Handles the team files of an online league and the CSV and HTML exports from one box. Creating,
 * importing and exporting report by message within their click, while upload and download start an
 * FTP transfer and go on when its finished signal arrives, with m_iMode telling which step has
 * ended. An upload is a single transfer; a download first lists the server and then fetches the
 * wanted files one after another. A transfer locks the buttons, and its last step sets them again
 * by the acting manager's club and commissioner mode.
 */
#include "ui/dialogs/CreateTeamFile.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "core/database/PlatformFolders.h"
#include "core/database/RecordLists.h"
#include "core/people/CPersonnel.h"
#include "core/sim/CSim.h"
#include "core/team/CTeam.h"
#include "core/world/TeamFileAccount.h"
#include "export/LeagueExport.h"
#include "export/TeamFile.h"
#include "ui/widgets/HeaderLabel.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>

namespace CreateTeamFileLocal
{
// The name becomes the object name, by which a style sheet can tell a panel ("info") from a row
// ("entry_label"). The parent owns the label, so callers may drop the returned pointer.
QLabel* Label(QWidget* parent, const QString& text, const char* name, int x, int y, int width,
              int height = 20)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(x, y, width, height);
    return label;
}

QPushButton* Button(QWidget* parent, const QString& text, int x, int y, int width)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QStringLiteral("action"));
    button->setGeometry(x, y, width, 20);
    return button;
}

QLineEdit* Field(QWidget* parent, const char* name, const QString& text, int x, int y, int width)
{
    auto* field = new QLineEdit(parent);
    field->setObjectName(QLatin1String(name));
    field->setGeometry(x, y, width, 20);
    field->setText(text);
    return field;
}

// The server's folders are kept in the program's settings with the host they
// belong to, so that the league's address reads whole when the dialog opens
// again; the game keeps only the host (and the password only protected).
const char* const kAddressKey = "online_league/ftp_address";

using TeamFileAccount::HostOf;

// The kept address is used only when its host equals the host stored in the game; otherwise the
// bare host is returned. The settings belong to the program and not to one game, so an address
// kept for host A must not appear in a game whose host is B: that game gets plain B.
QString RememberedAddress(const QString& host)
{
    QSettings store(PlatformFolders::OrganisationName(), PlatformFolders::ApplicationName());
    const QString kept = store.value(QLatin1String(kAddressKey)).toString();
    return !kept.isEmpty() && HostOf(kept) == host ? kept : host;
}

void RememberAddress(const QString& address)
{
    QSettings store(PlatformFolders::OrganisationName(), PlatformFolders::ApplicationName());
    store.setValue(QLatin1String(kAddressKey), address.trimmed());
}

// The club id a team file begins with; -1 when it cannot be read.
int ClubOfFile(const QString& path)
{
    int club = -1;
    ReadGameFile(path,
                 [&](QDataStream& in)
                 {
                     qint32 id = -1;
                     in >> id;
                     // A failed read sets the number to 0 and not back to -1, so without the
                     // stream check a truncated file would pass for one of club 0.
                     club = StreamOk(in) ? id : -1;
                     return true;
                 });
    return club;
}
} // namespace CreateTeamFileLocal

using namespace CreateTeamFileLocal;

CreateTeamFile::CreateTeamFile(QWidget* parent, int width, int height, const QString& title,
                               const QString& displayText, const QString& okButton,
                               const QString& cancelButton, const QString& helpButton)
    : BaseDialog(parent, width, height, title, displayText, okButton, cancelButton, helpButton)
{
    // The panels share this width, and the rows split it by fractions. With a box 565 wide, w is
    // 500: the Create button starts at 30 + 300 + 2 = 332 and is 200 - 3 = 197 wide, so it ends at
    // 529, just inside the panel's edge at 530.
    const int w = m_pBox->width() - 65;
    const CTeam* club = Club();

    Label(m_pBox, QString(), "info", 30, 65, w, 60);
    auto* header = new HeaderLabel(m_pBox);
    header->setText(tr("MANAGE TEAMFILES"));
    header->setGeometry(30, 65, w, 20);
    Label(m_pBox, club ? tr("Create %1 Teamfile").arg(club->GetFullName(-1)) : tr("Create Teamfile"),
          "entry_label", 30, 85, int(0.6 * w));
    m_pCreate = Button(m_pBox, tr("Create"), 30 + int(0.6 * w) + 2, 85, int(0.4 * w) - 3);
    Label(m_pBox, tr("Import Teamfiles"), "entry_label", 30, 105, int(0.6 * w));
    m_pImport = Button(m_pBox, tr("Import"), 30 + int(0.6 * w) + 2, 105, int(0.4 * w) - 3);

    Label(m_pBox, QString(), "info", 30, 125, w, 105);
    header = new HeaderLabel(m_pBox);
    header->setText(tr("UPLOAD / DOWNLOAD TEAMFILES"));
    header->setGeometry(30, 125, w, 20);
    // An empty user name becomes the anonymous login, and stays so.
    CWorld* world = g_pSim ? &g_pSim->World() : nullptr;
    // Without a running simulation the fields show a default account, and nothing is stored.
    const TeamFileAccount::Account account = world ? TeamFileAccount::Of(*world) : TeamFileAccount::Account();
    if (world && world->m_sFtpUserName.isEmpty())
        TeamFileAccount::Save(*world, account);
    const int fieldX = 30 + int(0.4 * w) + 2;
    Label(m_pBox, tr("Enter Address"), "entry_label", 30, 145, int(0.4 * w));
    m_pAddress = Field(m_pBox, "ftp_address", RememberedAddress(account.host),
                       fieldX, 145, int(0.6 * w));
    Label(m_pBox, tr("User Name"), "entry_label", 30, 165, int(0.4 * w));
    m_pUser =
        Field(m_pBox, "user_name", account.user, fieldX, 165, int(0.6 * w));
    Label(m_pBox, tr("Password"), "entry_label", 30, 185, int(0.4 * w));
    m_pPassword =
        Field(m_pBox, "password", account.password, fieldX, 185, int(0.6 * w));
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pProgress = Label(m_pBox, QString(), "entry_label", 32, 205, int(0.4 * w));
    m_pDownload = Button(m_pBox, tr("Download"), 30 + int(0.6 * w), 205, int(0.2 * w));
    m_pUpload = Button(m_pBox, tr("Upload"), 30 + int(0.8 * w) + 2, 205, int(0.2 * w) - 6);

    Label(m_pBox, QString(), "info", 30, 245, w, 105);
    header = new HeaderLabel(m_pBox);
    header->setText(tr("GENERATE OUTPUT"));
    header->setGeometry(30, 245, w, 20);
    Label(m_pBox, tr("Create CSV Output"), "entry_label", 30, 265, int(0.7 * w));
    m_pCsv = Button(m_pBox, tr("Create"), 30 + int(0.7 * w) + 2, 265, int(0.3 * w));
    // The league pages of an online league's web site.
    Label(m_pBox, tr("Create HTML Output"), "entry_label", 30, 285, int(0.7 * w));
    m_pHtml = Button(m_pBox, tr("Create"), 30 + int(0.7 * w) + 2, 285, int(0.3 * w));

    // This OK belongs to the dialog itself and is wired to closeSlot. The frame's own OK exists
    // only when a caption is passed, and SetButtonsEnabled does not reach it.
    m_pClose = new QPushButton(tr("OK"), m_pBox);
    m_pClose->setObjectName(QStringLiteral("ok_button"));
    m_pClose->setGeometry(m_pBox->width() - 120, m_pBox->height() - 58, 100, 33);

    connect(m_pCreate, &QPushButton::clicked, this, &CreateTeamFile::createFileSlot);
    connect(m_pImport, &QPushButton::clicked, this, &CreateTeamFile::importFilesSlot);
    connect(m_pUpload, &QPushButton::clicked, this, &CreateTeamFile::uploadFileSlot);
    connect(m_pDownload, &QPushButton::clicked, this, &CreateTeamFile::downloadFilesSlot);
    connect(m_pCsv, &QPushButton::clicked, this, &CreateTeamFile::createCsvSlot);
    connect(m_pHtml, &QPushButton::clicked, this, &CreateTeamFile::createHtmlSlot);
    connect(m_pClose, &QPushButton::clicked, this, &CreateTeamFile::closeSlot);
    // Touches all seven buttons, so it has to come after the last of them is created.
    RestoreButtons();

    m_pFtp = new FtpTransfer(m_pBox);
    connect(m_pFtp, &FtpTransfer::progress, this, &CreateTeamFile::transferProgress);
    // The names come in a signal of their own and are kept here, because finished carries only an
    // error flag and a text. They must have arrived before finished starts the first download.
    connect(m_pFtp, &FtpTransfer::listed, this,
            [this](const QStringList& names) { m_RemoteListing = names; });
    connect(m_pFtp, &FtpTransfer::finished, this,
            [this](bool error, const QString&) { uploadDownloadDone(error); });
}

CPersonnel* CreateTeamFile::Manager() const
{
    return DATABASE::GetPersonnel(ActingManagerId() == kNoManager ? -1 : ActingManagerId());
}

// Looked up anew on each call, so a change of manager or club takes effect at the next use. The
// result can be null, which callers have to check.
CTeam* CreateTeamFile::Club() const
{
    const CPersonnel* manager = Manager();
    return manager ? DATABASE::GetTeam(manager->GetTeamId()) : nullptr;
}

bool CreateTeamFile::IsCommissioner() const
{
    const CPersonnel* manager = Manager();
    return manager && manager->IsCommissionerMode();
}

// The close button is locked along with the others, so the dialog cannot be left through it in the
// middle of a transfer.
void CreateTeamFile::SetButtonsEnabled(bool enabled)
{
    for (QPushButton* b : {m_pCreate, m_pImport, m_pUpload, m_pDownload, m_pCsv, m_pHtml, m_pClose})
        b->setEnabled(enabled);
}

// Works the states out afresh and does not simply enable everything. A manager with a club who is
// no commissioner may create and upload but not import or download; a commissioner without a club
// has it the other way round.
void CreateTeamFile::RestoreButtons()
{
    const bool club = Club() != nullptr;
    const bool commissioner = IsCommissioner();
    m_pCreate->setEnabled(club);
    m_pUpload->setEnabled(club);
    m_pImport->setEnabled(commissioner);
    m_pDownload->setEnabled(commissioner);
    m_pCsv->setEnabled(true);
    m_pHtml->setEnabled(true);
    m_pClose->setEnabled(true);
}

void CreateTeamFile::Message(const QString& title, const QString& text)
{
    emit openMessageDialogLong(title, text, QString(), QString(), QString());
}

// Reads the fields at the moment a transfer starts and stores them on the way: the whole address
// goes to the program settings, the account to the game if one is running. The typed user and
// password replace whatever parsing the address put into the endpoint.
FtpTransfer::Endpoint CreateTeamFile::TakeEndpoint()
{
    FtpTransfer::Endpoint endpoint = FtpTransfer::ParseAddress(m_pAddress->text());
    endpoint.user = m_pUser->text();
    endpoint.password = m_pPassword->text();
    RememberAddress(m_pAddress->text());
    if (g_pSim)
        TeamFileAccount::Save(g_pSim->World(), {m_pAddress->text(), endpoint.user, endpoint.password});
    return endpoint;
}

void CreateTeamFile::createFileSlot()
{
    const CTeam* club = Club();
    const CPersonnel* manager = Manager();
    const QString folder = TeamFile::TeamFilesFolder();
    if (!club || !manager)
        return;
    // The empty test has to come first, since a QDir made from an empty path means the current
    // directory.
    if (!folder.isEmpty() && TeamFile::Write(QDir(folder), *club, *manager))
        Message(tr("Done"), tr("Teamfile successfully created"));
    else
        Message(tr("Error"), tr("The teamfile could not be written."));
}

void CreateTeamFile::importFilesSlot()
{
    const QString folder = TeamFile::ImportFolder();
    // With no folder an empty summary stands in, so the click is still answered by a message.
    const TeamFile::ImportSummary summary =
        folder.isEmpty() ? TeamFile::ImportSummary() : TeamFile::ImportFolder(QDir(folder));
    Message(TeamFile::SummaryTitle(summary), TeamFile::SummaryText(summary));
}

void CreateTeamFile::uploadFileSlot()
{
    const CTeam* club = Club();
    const QString folder = TeamFile::TeamFilesFolder();
    if (!club || folder.isEmpty())
        return;
    QString file;
    const QDir dir(folder);
    // The club's file is recognised by the id it begins with, not by its name. The entries are
    // sorted by name, so among several files of the club the first in that order is taken.
    for (const QString& name : dir.entryList(QDir::Files, QDir::Name))
    {
        if (ClubOfFile(dir.filePath(name)) == club->m_iId)
        {
            file = dir.filePath(name);
            break;
        }
    }
    m_iMode = ModeUploading;
    if (file.isEmpty())
        return;
    SetButtonsEnabled(false);
    m_Endpoint = TakeEndpoint();
    m_pFtp->Upload(m_Endpoint, file);
}

void CreateTeamFile::downloadFilesSlot()
{
    const QString folder = TeamFile::ImportFolder();
    if (folder.isEmpty())
        return;
    SetButtonsEnabled(false);
    // Creates missing parent folders too, and does no harm when the folder already exists.
    QDir().mkpath(folder);
    m_Endpoint = TakeEndpoint();
    // Emptied first, or a second download would append the same names again.
    m_DownloadList.clear();
    // The wanted files are those of the clubs run by human managers. The list can hold null
    // entries, hence the test before the flag.
    for (const CTeam* club : g_Teams)
        if (club && club->m_bHumanManaged)
            m_DownloadList.append(TeamFile::FileNameOf(*club));
    // The mode must be set before the transfer starts, because uploadDownloadDone chooses the next
    // step by it.
    m_iMode = ModeListing;
    // Names from an earlier listing would otherwise count as present on the server.
    m_RemoteListing.clear();
    m_pFtp->List(m_Endpoint);
}

void CreateTeamFile::startDownload()
{
    m_iDownloadIndex = 0;
    m_iMode = ModeDownloading;
    downloadNextFile();
}

// Starts at most one transfer per call; uploadDownloadDone calls it again when that one ends. With
// A, B and C wanted and only A and C on the server, index 0 fetches A, the next call skips 1 and
// fetches C at 2, and the one after finds index 3 equal to the size and finishes.
void CreateTeamFile::downloadNextFile()
{
    // Names the server does not hold are passed over at once.
    while (m_iDownloadIndex < m_DownloadList.size() &&
           !m_RemoteListing.contains(m_DownloadList[m_iDownloadIndex]))
        ++m_iDownloadIndex;
    // An empty list, or one with no name on the server, ends here as well, without any transfer.
    if (m_iDownloadIndex >= m_DownloadList.size())
    {
        m_pProgress->setText(tr("Download finished."));
        RestoreButtons();
        return;
    }
    const QString name = m_DownloadList[m_iDownloadIndex];
    m_sLocalPath = QDir(TeamFile::ImportFolder()).filePath(name);
    m_pFtp->Download(m_Endpoint, name, m_sLocalPath);
}

void CreateTeamFile::uploadDownloadDone(bool error)
{
    switch (m_iMode)
    {
    case ModeUploading:
        if (error)
            Message(tr("Error"), tr("Upload Not Possible"));
        else
            Message(tr("Attention"), tr("Upload Finished."));
        RestoreButtons();
        break;
    case ModeListing:
        startDownload();
        break;
    case ModeDownloading:
        // The index must move on before the next call, which would otherwise fetch the same file
        // again.
        ++m_iDownloadIndex;
        downloadNextFile();
        break;
    default:
        break;
    }
}

// The file number is the place in the wanted list, with skipped names counted: if the second of
// three is not on the server, the display goes from "File 1 of 3" to "File 3 of 3". While the
// server is being listed the text stays as it is.
void CreateTeamFile::transferProgress(qint64 bytesSent, qint64 bytesTotal)
{
    if (m_iMode == ModeUploading)
        m_pProgress->setText(QStringLiteral("%1 / %2").arg(bytesSent).arg(bytesTotal));
    else if (m_iMode == ModeDownloading)
        m_pProgress->setText(tr("File %1 of %2: %3 / %4")
                                 .arg(m_iDownloadIndex + 1)
                                 .arg(m_DownloadList.size())
                                 .arg(bytesSent)
                                 .arg(bytesTotal));
}

// Turns the export's callbacks into this dialog's signals. The lambdas hold the dialog's pointer,
// so the returned object must not be used after the dialog is gone.
ExportProgress CreateTeamFile::Progress()
{
    return {[this](int max) { emit OpenProgressBar(max); },
            [this](int step, const QString& text) { emit UpdateProgressBar(step, text); },
            [this] { emit CloseProgressBar(); }};
}

// The text in done needs a %1, which receives the folder in the platform's own notation.
void CreateTeamFile::ReportExport(const QDir& folder, const QString& pattern, const QString& done)
{
    const int written = int(folder.entryList({pattern}, QDir::Files).size());
    if (written > 0)
        Message(tr("Export Done"), done.arg(QDir::toNativeSeparators(folder.absolutePath())));
    else
        Message(tr("Error!"),
                tr("Nothing could be written to\n%1").arg(QDir::toNativeSeparators(folder.absolutePath())));
}

void CreateTeamFile::createCsvSlot()
{
    const QDir folder = LeagueExport::ExportsFolder(QStringLiteral("csv"));
    LeagueExport::WriteCsv(folder, Progress());
    ReportExport(folder, QStringLiteral("*.csv"), tr("The CSV files were written to\n%1"));
}

void CreateTeamFile::createHtmlSlot()
{
    const QDir folder = LeagueExport::ExportsFolder(QStringLiteral("html"));
    const CPersonnel* manager = ActingManager();
    // The acting manager's club goes along with the export; without a manager, null is passed.
    LeagueExport::WriteHtml(folder, Progress(), manager ? DATABASE::GetTeam(manager->GetTeamId()) : nullptr);
    ReportExport(folder, QStringLiteral("*_standings.html"), tr("The league pages were written to\n%1"));
}

void CreateTeamFile::closeSlot()
{
    // A message shown meanwhile took the shell's place of the current dialog:
    // the dialog closes itself as well.
    close();
    // Still sent from a live object: close() hides the dialog, and even a widget set to delete
    // itself on closing is deleted only later, from the event loop.
    emit closeDialog();
}

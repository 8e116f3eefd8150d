#include "ui/newgame/StartGameDialog.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/sim/CSim.h"
#include "core/sim/NewGameFolder.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTreeWidget>

namespace
{
// A combo of records: the display text with the record's list index as item
// data, sorted by text.
QComboBox* RecordCombo(QWidget* parent, const char* name, const QList<QPair<QString, int>>& entries)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    for (const auto& [text, index] : entries)
        combo->addItem(text, index);
    combo->model()->sort(0, Qt::AscendingOrder);
    return combo;
}
} // namespace

StartGameDialog::StartGameDialog(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("StartGameDialog"));
    setAttribute(Qt::WA_DeleteOnClose);
}

StartGameDialog::~StartGameDialog() = default;

QString StartGameDialog::DatabaseRoot()
{
    if (g_FolderList.size() <= DMPT_DATA)
        return QString();
    return g_FolderList.at(DMPT_DATA) + QStringLiteral("/database/");
}

QString StartGameDialog::ManagerPicturesFolder()
{
    if (g_FolderList.size() <= DMPT_DATA)
        return QString();
    return g_FolderList.at(DMPT_DATA) + QStringLiteral("/ManagerPics/");
}

QStringList StartGameDialog::FindDatabases(const QString& databaseRoot)
{
    QStringList paths;
    if (databaseRoot.isEmpty())
        return paths;
    QDirIterator it(databaseRoot, {QStringLiteral("master_info.dat")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        paths.append(it.next());
    return paths;
}

QStringList StartGameDialog::FindManagerPictures(const QString& folder)
{
    QStringList paths;
    if (folder.isEmpty())
        return paths;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files))
        paths.append(dir.filePath(name));
    return paths;
}

void StartGameDialog::BuildDatabasePage()
{
    m_iPage = PageDatabase;
    m_iDatabase = 0;
    m_lDatabasePaths = FindDatabases(DatabaseRoot());
    auto* combo = new QComboBox(this);
    combo->setObjectName(QLatin1String(kDatabaseCombo));
    for (const QString& path : m_lDatabasePaths)
        combo->addItem(QFileInfo(path).dir().dirName());
    combo->setGeometry(30, 75, 300, 20);
    connect(combo, &QComboBox::activated, this, &StartGameDialog::selectDatabase);
    auto* next = new QPushButton(tr("Current"), this);
    next->setObjectName(QLatin1String(kContinueButton));
    next->setGeometry(30, 110, 120, 25);
}

void StartGameDialog::BuildCreateUserPage()
{
    m_iPage = PageCreateUser;
    m_iNation = 0;
    m_iPicture = 0;
    m_iFavTeam = -1;
    m_lManagerPics = FindManagerPictures(ManagerPicturesFolder());

    QList<QPair<QString, int>> nations, leagues;
    for (int i = 0; i < g_Nations.size(); ++i)
        nations.append({g_Nations.at(i)->GetName(), i});
    for (int i = 0; i < g_Leagues.size(); ++i)
        leagues.append({g_Leagues.at(i)->GetName(), i});
    auto* nation = RecordCombo(this, kNationCombo, nations);
    nation->setGeometry(30, 240, 250, 20);
    connect(nation, &QComboBox::activated, this, &StartGameDialog::SelectNation);
    auto* favLeague = RecordCombo(this, kFavTeamLeague, leagues);
    favLeague->setGeometry(30, 265, 250, 20);
    m_iFavTeamLeague = static_cast<uint16_t>(favLeague->count() > 0 ? favLeague->itemData(0).toInt() : 0);
    connect(favLeague, &QComboBox::activated, this, &StartGameDialog::SelectFavTeamLeague);
    auto* favTeam = new QComboBox(this);
    favTeam->setObjectName(QLatin1String(kFavTeam));
    favTeam->setGeometry(30, 290, 250, 20);
    connect(favTeam, &QComboBox::activated, this, &StartGameDialog::SelectFavTeam);

    auto* picture = new QLabel(this);
    picture->setObjectName(QLatin1String(kManagerPic));
    picture->setGeometry(200, 20, 117, 143);
    picture->setScaledContents(true);
    auto* prev = new QPushButton(QStringLiteral("<"), this);
    prev->setObjectName(QLatin1String(kPrevPicButton));
    prev->setGeometry(170, 75, 25, 25);
    connect(prev, &QPushButton::clicked, this, &StartGameDialog::PrevPicSlot);
    auto* next = new QPushButton(QStringLiteral(">"), this);
    next->setObjectName(QLatin1String(kNextPicButton));
    next->setGeometry(323, 75, 25, 25);
    connect(next, &QPushButton::clicked, this, &StartGameDialog::NextPicSlot);
    ShowPicture();
    UpdateScreen();
}

void StartGameDialog::BuildSelectTeamPage()
{
    m_iPage = PageSelectTeam;
    m_iLeague = 0;
    m_iTeam = 0;
    QList<QPair<QString, int>> leagues;
    for (int i = 0; i < g_Leagues.size(); ++i)
        if (g_Leagues.at(i)->IsFullyManaged())
            leagues.append({g_Leagues.at(i)->GetName(), i});
    auto* league = RecordCombo(this, kLeagueCombo, leagues);
    league->setGeometry(30, 45, 175, 20);
    connect(league, &QComboBox::activated, this, &StartGameDialog::SelectLeague);
    auto* tree = new QTreeWidget(this);
    tree->setObjectName(QLatin1String(kTeamTree));
    tree->setGeometry(30, 75, 175, 400);
    tree->setHeaderLabels({tr("Team"), tr("Id")});
    connect(tree, &QTreeWidget::itemClicked, this, &StartGameDialog::ChangeTeamSlot);
    auto* label = new QLabel(this);
    label->setObjectName(QLatin1String(kTeamLabel));
    // Club names come from the database: shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(230, 45, 300, 20);
    UpdateScreen();
}

void StartGameDialog::UpdateScreen()
{
    const int season = g_pSim ? g_pSim->World().m_iSeasonYear : -1;
    if (m_iPage == PageCreateUser)
    {
        auto* combo = findChild<QComboBox*>(QLatin1String(kFavTeam));
        if (!combo)
            return;
        combo->clear();
        for (int i = 0; i < g_Teams.size(); ++i)
            if (g_Teams.at(i)->GetLeagueId() == m_iFavTeamLeague)
                combo->addItem(g_Teams.at(i)->GetFullName(season), i);
        combo->model()->sort(0, Qt::AscendingOrder);
    }
    else if (m_iPage == PageSelectTeam)
    {
        if (auto* tree = findChild<QTreeWidget*>(QLatin1String(kTeamTree)))
        {
            tree->clear();
            for (int i = 0; i < g_Teams.size(); ++i)
                if (g_Teams.at(i)->GetLeagueId() == m_iLeague)
                    new QTreeWidgetItem(tree, {g_Teams.at(i)->GetFullName(season), QString::number(i)});
            new QTreeWidgetItem(tree, {tr("No Team"), QStringLiteral("-1")});
            tree->sortItems(0, Qt::AscendingOrder);
        }
        if (auto* label = findChild<QLabel*>(QLatin1String(kTeamLabel)))
        {
            const CTeam* team = DATABASE::GetTeam(m_iTeam);
            label->setText(team ? team->GetFullName(season) : tr("No Team"));
        }
    }
}

int StartGameDialog::ComboData(const char* name, int iNumber) const
{
    const auto* combo = findChild<QComboBox*>(QLatin1String(name));
    if (!combo)
    {
        LogLine(QStringLiteral("StartGameDialog::ComboData - no combo %1 ").arg(QLatin1String(name)));
        return 0;
    }
    return combo->itemData(iNumber, Qt::UserRole).toInt();
}

void StartGameDialog::CancelSlot()
{
    close();
}

void StartGameDialog::SelectNation(int iNumber)
{
    m_iNation = static_cast<uint16_t>(ComboData(kNationCombo, iNumber));
}

void StartGameDialog::SelectFavTeamLeague(int iNumber)
{
    m_iFavTeamLeague = static_cast<uint16_t>(ComboData(kFavTeamLeague, iNumber));
    UpdateScreen();
}

void StartGameDialog::SelectFavTeam(int iNumber)
{
    m_iFavTeam = ComboData(kFavTeam, iNumber);
}

void StartGameDialog::SelectLeague(int iNumber)
{
    m_iLeague = static_cast<uint16_t>(ComboData(kLeagueCombo, iNumber));
    UpdateScreen();
}

void StartGameDialog::SelectTeam(int iNumber)
{
    m_iTeam = iNumber;
    UpdateScreen();
}

void StartGameDialog::ChangeTeamSlot(QTreeWidgetItem* item, int column)
{
    if (column != 0 || !item)
        return;
    m_iTeam = item->text(1).toInt();
    UpdateScreen();
}

void StartGameDialog::PrevPicSlot()
{
    if (m_iPicture > 0)
        --m_iPicture;
    ShowPicture();
}

void StartGameDialog::NextPicSlot()
{
    if (m_iPicture + 1 < m_lManagerPics.size())
        ++m_iPicture;
    ShowPicture();
}

void StartGameDialog::ShowPicture()
{
    auto* label = findChild<QLabel*>(QLatin1String(kManagerPic));
    if (!label || m_iPicture >= m_lManagerPics.size())
        return;
    // A file that is no readable picture leaves the label empty.
    label->setPixmap(QPixmap(m_lManagerPics.at(m_iPicture)));
}

void StartGameDialog::selectDatabase(int iNumber)
{
    if (iNumber >= 0 && iNumber < m_lDatabasePaths.size())
        m_iDatabase = static_cast<uint16_t>(iNumber);
}

void StartGameDialog::import()
{
    auto* next = findChild<QPushButton*>(QLatin1String(kContinueButton));
    if (next)
        next->setEnabled(false);
    emit OpenProgressBar(25);

    // Only a folder the scan found below the installation's database folder is read.
    const QString path = m_lDatabasePaths.value(m_iDatabase);
    const QString root = QDir(DatabaseRoot()).canonicalPath();
    const QString canonical = QFileInfo(path).canonicalFilePath();
    QString error;
    if (path.isEmpty() || root.isEmpty() || !canonical.startsWith(root + QLatin1Char('/')))
        error = tr("No database was found.");
    else
    {
        const int season = g_pSim ? g_pSim->World().m_iSeasonYear : 2013;
        m_pImport = std::make_unique<DatabaseImport>(DatabaseImport::Options{m_bOpeningDay, season});
        const QString custom = g_FolderList.value(DMPT_CUST);
        const QString names = custom + QStringLiteral("/database");
        const bool read = m_pImport->Read(canonical, names, names + QStringLiteral("/penalties.csv"),
                                          [this](int step, const QString& text)
                                          {
                                              emit UpdateProgressBar(step, tr(text.toLatin1().constData()));
                                              QCoreApplication::processEvents();
                                          });
        if (read)
        {
            // The new world takes the place of whatever was open (closing it
            // frees the old text engine too).
            DATABASE closing(QStringLiteral("closing"));
            closing.CloseGame();
            NewGameFolder::NewTextEngine();
            m_pImport->CommitWorld();
            delete g_pDatabase;
            g_pDatabase = new DATABASE(QStringLiteral("test"));
        }
        else
            error = tr("The database file %1 is damaged and cannot be read.")
                        .arg(QFileInfo(m_pImport->ErrorFile()).fileName());
    }
    if (next)
        next->setEnabled(true);
    emit CloseProgressBar();
    if (!error.isEmpty())
        emit openMessageDialog(tr("Error!"), error, tr("OK"), QString(), QString());
}

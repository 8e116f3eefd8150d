/*
 * Leads from a database folder on disk to a running game through four pages in one popup:
 * database, league detail, user and team. ContinueSlot acts on m_iPage; leaving a page removes its
 * widgets, does its work and sets up the next page. import() puts the database's world in place of
 * the open one, DatabaseStart selects and builds it, and StartTheGame writes it as a quick-start
 * set and starts from that set. m_bWorking holds off Continue and Cancel during long steps.
 * Widgets are found by object name, so building, reading and removing must use the same names.
 */
#include "ui/newgame/StartGameDialog.h"

#include "core/database/ActingManager.h"
#include "core/database/CNation.h"
#include "core/database/DATABASE.h"
#include "core/database/GameStream.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/people/CPlayer.h"
#include "core/sim/CSim.h"
#include "core/sim/NewGameFinish.h"
#include "core/sim/NewGameLeagues.h"
#include "core/sim/NewGameFolder.h"
#include "core/sim/QuickstartGame.h"
#include "core/store/DatabaseStart.h"
#include "core/team/CTeam.h"
#include "ui/screens/ShellState.h"
#include "ui/tables/Header.h"
#include "ui/tables/Table.h"
#include "ui/tables/TableItem.h"
#include "ui/widgets/FitCaption.h"
#include "ui/widgets/StyledBackground.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTableWidget>
#include <QTextEdit>

namespace StartGameDialogLocal
{
// A combo of records: the display text with the record's list index as item
// data, sorted by text.
QComboBox* RecordCombo(QWidget* parent, const char* name, const QList<QPair<QString, int>>& entries)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    // The list index travels with the entry as item data, because sorting changes the rows: record
    // 5 may end up in row 0 but still carries 5. Handlers must therefore go through ComboData and
    // not use the row as an index.
    for (const auto& [text, index] : entries)
        combo->addItem(text, index);
    // Sorting moves the entry shown along with its row: the list goes on
    // showing the world's first record, and the page takes the entry shown.
    combo->model()->sort(0, Qt::AscendingOrder);
    return combo;
}

QLabel* Label(QWidget* parent, const char* name, const QRect& geometry, const QString& text = QString())
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setGeometry(geometry);
    return label;
}

// Unlike RecordCombo this keeps the given order and stores no data, so an entry is known by its
// row. The roster set combo relies on that.
QComboBox* Combo(QWidget* parent, const char* name, const QRect& geometry, const QStringList& entries)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(QLatin1String(name));
    combo->setGeometry(geometry);
    combo->addItems(entries);
    return combo;
}

QSpinBox* Spin(QWidget* parent, const char* name, const QRect& geometry, int min, int max, int value)
{
    auto* spin = new QSpinBox(parent);
    spin->setObjectName(QLatin1String(name));
    spin->setGeometry(geometry);
    spin->setRange(min, max);
    spin->setValue(value);
    return spin;
}

QLineEdit* Line(QWidget* parent, const char* name, const QRect& geometry, const QString& text)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(geometry);
    return edit;
}

// Gives -1 as long as no simulation exists. Club names are asked for by season, so the pages pass
// this on to GetFullName.
int Season()
{
    return g_pSim ? g_pSim->World().m_iSeasonYear : -1;
}

// The columns of a roster set after position and name: header and attribute.
struct RosterColumn
{
    // The header is kept untranslated and goes through tr() when FillRoster builds the columns.
    // The list is built once, so translating here would fix it to the language of the first call.
    const char* header;
    int attribute;
};
// The position in this list is m_iRosterSet and the row of the roster set combo, so both must keep
// the same order. Set 0 is empty because FillRoster adds its age, shooting side and nationality
// columns itself.
const QList<QList<RosterColumn>>& RosterSets()
{
    using P = CPlayer;
    static const QList<QList<RosterColumn>> sets = {
        {},
        {{QT_TRANSLATE_NOOP("StartGameDialog", "Agg"), P::AttrAggression},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Bra"), P::AttrBravery},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Det"), P::AttrDetermination},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Tea"), P::AttrTeamplayer},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Lea"), P::AttrLeadership},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Tem"), P::AttrTemperament},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Coa"), P::AttrCoachability}},
        {{QT_TRANSLATE_NOOP("StartGameDialog", "Acc"), P::AttrAcceleration},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Agi"), P::AttrAgility},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Bal"), P::AttrBalance},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Spe"), P::AttrSpeed},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Sta"), P::AttrStamina},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Str"), P::AttrStrength},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Fig"), P::AttrFighting},
         {QT_TRANSLATE_NOOP("StartGameDialog", "GRe"), P::AttrReflexes},
         {QT_TRANSLATE_NOOP("StartGameDialog", "GSt"), P::AttrGoalieStamina}},
        {{QT_TRANSLATE_NOOP("StartGameDialog", "Scr"), P::AttrScreening},
         {QT_TRANSLATE_NOOP("StartGameDialog", "GOp"), P::AttrGettingOpen},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Pas"), P::AttrPassing},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Puc"), P::AttrPuckhandling},
         {QT_TRANSLATE_NOOP("StartGameDialog", "ShA"), P::AttrShootingAccuracy},
         {QT_TRANSLATE_NOOP("StartGameDialog", "ShR"), P::AttrShootingRange},
         {QT_TRANSLATE_NOOP("StartGameDialog", "OfR"), P::AttrOffensiveRead}},
        {{QT_TRANSLATE_NOOP("StartGameDialog", "Che"), P::AttrChecking},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Fac"), P::AttrFaceoffs},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Hit"), P::AttrHitting},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Pos"), P::AttrPositioning},
         {QT_TRANSLATE_NOOP("StartGameDialog", "ShB"), P::AttrShotBlocking},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Pok"), P::AttrPokechecking},
         {QT_TRANSLATE_NOOP("StartGameDialog", "DeR"), P::AttrDefensiveRead}},
        {{QT_TRANSLATE_NOOP("StartGameDialog", "Pos"), P::AttrGPositioning},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Pas"), P::AttrGPassing},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Pok"), P::AttrGPokecheck},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Blo"), P::AttrBlocker},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Glo"), P::AttrGlove},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Reb"), P::AttrRebound},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Rec"), P::AttrRecovery},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Puc"), P::AttrGPuckhandling},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Low"), P::AttrLowShots},
         {QT_TRANSLATE_NOOP("StartGameDialog", "MTo"), P::AttrMentalToughness},
         {QT_TRANSLATE_NOOP("StartGameDialog", "Ska"), P::AttrGSkating}},
    };
    return sets;
}

// The team list and the roster both get the object name kTeamTree, so a search by name could not
// tell them apart. The dialog reaches them through m_pTeamTable and m_pRosterTable instead.
Table* MakeTable(QWidget* parent, const QRect& geometry)
{
    auto* table = new Table(parent);
    table->setObjectName(QLatin1String(StartGameDialog::kTeamTree));
    auto* header = new Header(Qt::Horizontal, parent);
    header->setObjectName(QStringLiteral("Header"));
    table->setHeader(header);
    table->setUniformRowHeights(true);
    table->setGeometry(geometry);
    table->setIconSize(QSize(70, 15));
    table->setSortingEnabled(true);
    return table;
}
} // namespace StartGameDialogLocal

using namespace StartGameDialogLocal;

StartGameDialog::StartGameDialog(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("Popup"));
    // Closing the dialog also destroys it, so close() is enough to reach the clean-up in the
    // destructor. The deletion is deferred to the event loop, which lets a slot finish after
    // calling close().
    setAttribute(Qt::WA_DeleteOnClose);
    const QWidget* area = parentWidget();
    const int width = area ? area->width() : 900;
    const int height = area ? area->height() : 550;
    // The popup is centred on its parent: a parent of 1200 by 700 puts it at 150, 75. The fallback
    // of 900 by 550 puts it at 0, 0.
    setGeometry(width / 2 - 450, height / 2 - 275, 900, 550);

    const auto button = [this](const char* name, const QString& text, int x)
    {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(x, 497, 100, 22);
        return b;
    };
    // This one button stays through all pages. It starts the current season on the first page and
    // is renamed to Continue once the database has been read.
    connect(button(kContinueButton, tr("Current"), 620), &QPushButton::clicked, this,
            &StartGameDialog::ContinueSlot);
    connect(button(kOpeningDayButton, tr("Opening Day"), 510), &QPushButton::clicked, this,
            &StartGameDialog::OpeningDayStart);
    connect(button(kHistoricalButton, tr("Historical"), 400), &QPushButton::clicked, this,
            &StartGameDialog::HistoricalStart);
    connect(button(kCancelButton, tr("Cancel"), 730), &QPushButton::clicked, this,
            &StartGameDialog::CancelSlot);
    setFocusPolicy(Qt::StrongFocus);
    // The page is built last because the database page looks up the start buttons by name to
    // switch them on or off; they have to exist by then.
    CreateScreen();
}

// Runs after every close. A world counts as left over once import() has committed it and until
// StartTheGame sets m_bStarted, so cancelling on a later page or failing to start ends here, while
// a started game is left alone.
StartGameDialog::~StartGameDialog()
{
    // A world read for a game that never started leaves nothing behind.
    if (m_bWorldRead && !m_bStarted)
    {
        DATABASE closing(QStringLiteral("closing"));
        closing.CloseGame();
        delete g_pDatabase;
        g_pDatabase = nullptr;
    }
}

// Escape takes the same way as the Cancel button, including its refusal while a world is being
// read or built. Other keys go on to QWidget.
void StartGameDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
    {
        event->accept();
        CancelSlot();
        return;
    }
    QWidget::keyPressEvent(event);
}

void StartGameDialog::paintEvent(QPaintEvent*)
{
    PaintStyledBackground(this);
}

// The folder list may not be filled yet, and at() must not be called beyond its end. The empty
// result is understood by FindDatabases, which then finds nothing.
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

// A database is recognised by a master_info.dat at any depth below the root. The order is whatever
// the directory scan yields; it must not change afterwards, since the combo's rows and m_iDatabase
// are positions in this list.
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

// The entry is named after the first folder below the root: Classic/master_info.dat gives
// "Classic", and so does Classic/extra/master_info.dat. Names can repeat, so a choice is kept by
// its position and not by its name.
QString StartGameDialog::DatabaseEntryName(const QString& databaseRoot, const QString& masterInfoPath)
{
    const QString relative = QDir(databaseRoot).relativeFilePath(masterInfoPath);
    return relative.section(QLatin1Char('/'), 0, 0);
}

QStringList StartGameDialog::FindManagerPictures(const QString& folder)
{
    QStringList paths;
    // QDir takes an empty path for the working directory, so without this check its files would be
    // offered as manager pictures.
    if (folder.isEmpty())
        return paths;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(QDir::Files))
        paths.append(dir.filePath(name));
    return paths;
}

// Historical is tested before opening day, in the same order as in StartKind. The two must agree,
// or a world built one way would be kept under the name of another.
QString StartGameDialog::SetName() const
{
    if (m_bHistorical)
        return QStringLiteral("Historical.quick");
    return m_bOpeningDay ? QStringLiteral("OpeningDay.quick") : QStringLiteral("Majors.quick");
}

// Adds the widgets of the page in m_iPage and removes none; the step that left the page before has
// to have done that.
void StartGameDialog::CreateScreen()
{
    switch (m_iPage)
    {
    case PageDatabase:
        BuildDatabasePage();
        break;
    case PageLeagueDetail:
        BuildLeagueDetailPage();
        break;
    case PageCreateUser:
        BuildCreateUserPage();
        break;
    case PageSelectTeam:
        BuildSelectTeamPage();
        break;
    default:
        break;
    }
}

void StartGameDialog::BuildDatabasePage()
{
    m_iPage = PageDatabase;
    m_iDatabase = 0;
    const QString root = DatabaseRoot();
    m_lDatabasePaths = FindDatabases(root);
    Label(this, "headerBlack", {30, 20, 150, 25}, tr("Select Database"));
    auto* combo = new QComboBox(this);
    combo->setObjectName(QLatin1String(kDatabaseCombo));
    combo->setGeometry(200, 20, 165, 23);
    combo->view()->setMinimumHeight(50);
    for (const QString& path : m_lDatabasePaths)
        combo->addItem(DatabaseEntryName(root, path));
    // The activated signal comes from a choice by the user, not from filling the combo, so the
    // first database is shown by an explicit call at the end.
    connect(combo, &QComboBox::activated, this, &StartGameDialog::ShowDatabase);
    Label(this, "name", {30, 60, 150, 25}, tr("Database Name:"));
    Label(this, "author", {30, 100, 150, 25}, tr("Database Author:"));
    Label(this, "description", {30, 150, 150, 25}, tr("Description:"));
    // A database's texts are shown as they stand, never as markup.
    Label(this, kName, {200, 60, 150, 25})->setTextFormat(Qt::PlainText);
    Label(this, kAuthor, {200, 100, 150, 25})->setTextFormat(Qt::PlainText);
    auto* description = new QTextEdit(this);
    description->setObjectName(QLatin1String(kDescription));
    description->setGeometry(200, 150, 500, 300);
    description->setReadOnly(true);
    description->setAcceptRichText(false);
    if (m_lDatabasePaths.isEmpty())
    {
        // Nothing to start from: the three start buttons stay off.
        for (const char* name : {kContinueButton, kOpeningDayButton, kHistoricalButton})
            if (auto* b = findChild<QPushButton*>(QLatin1String(name)))
                b->setEnabled(false);
        description->setPlainText(tr("No database was found in the folder %1.").arg(QDir::toNativeSeparators(root)));
        return;
    }
    ShowDatabase(0);
}

// Also records the choice that import() reads later. All three texts are set even if the file
// cannot be opened, so nothing of the database shown before remains.
void StartGameDialog::ShowDatabase(int iNumber)
{
    if (iNumber < 0 || iNumber >= m_lDatabasePaths.size())
        return;
    m_iDatabase = static_cast<uint16_t>(iNumber);
    // The file begins with the name, the author and the description, in this order.
    QString texts[3];
    QFile file(m_lDatabasePaths.at(iNumber));
    if (file.open(QIODevice::ReadOnly))
    {
        QDataStream in(&file);
        // The stream has to be prepared before the first read, since settings of a QDataStream
        // affect only what is read after them.
        PrepareGameStream(in);
        // A short file leaves the texts it lacks empty.
        for (QString& text : texts)
            if (in.status() == QDataStream::Ok)
            {
                // Reading goes through a temporary string, and the text is taken over only if the
                // stream is still in order, so a half-read string is not shown.
                QString read;
                in >> read;
                if (in.status() == QDataStream::Ok)
                    text = read;
            }
    }
    if (auto* name = findChild<QLabel*>(QLatin1String(kName)))
        name->setText(texts[0]);
    if (auto* author = findChild<QLabel*>(QLatin1String(kAuthor)))
        author->setText(texts[1]);
    if (auto* description = findChild<QTextEdit*>(QLatin1String(kDescription)))
        description->setPlainText(texts[2]);
    // A historical start takes the clubs with a past in the old major leagues;
    // a database without any offers none.
    if (auto* historical = findChild<QPushButton*>(QLatin1String(kHistoricalButton)))
        historical->setEnabled(DatabaseImport::HasHistoricalClubs(m_lDatabasePaths.at(iNumber)));
}

void StartGameDialog::BuildLeagueDetailPage()
{
    m_iPage = PageLeagueDetail;
    Label(this, "headerLeagueDetail", {30, 20, 150, 25}, tr("League Detail"));
    // The rows follow the staged leagues one to one, and LeaveLeagueDetailPage uses the row number
    // as the index into the same list. Without an import the table is empty.
    const int rows = m_pImport ? m_pImport->Staging().leagues.size() : 0;
    m_pLeagueDetailTable = new QTableWidget(rows, 2, this);
    m_pLeagueDetailTable->setGeometry(50, 75, 500, 400);
    m_pLeagueDetailTable->verticalHeader()->hide();
    m_pLeagueDetailTable->setHorizontalHeaderLabels({tr("League"), tr("Detail")});
    m_pLeagueDetailTable->setColumnWidth(0, 350);
    m_pLeagueDetailTable->setColumnWidth(1, 125);
    for (int i = 0; i < rows; ++i)
    {
        const CLeague* league = m_pImport->Staging().leagues.at(i);
        m_pLeagueDetailTable->setItem(i, 0, new QTableWidgetItem(league ? league->GetName() : QString()));
        auto* combo = new QComboBox();
        combo->setObjectName(QStringLiteral("_LeagueDetailCombo%1").arg(i));
        combo->addItems({tr("Low Detail"), tr("Medium Detail"), tr("Full Detail")});
        // The row of the entry is what SetDetailLevel receives, so the order low, medium, full is
        // fixed; 2 is full detail.
        combo->setCurrentIndex(2);
        m_pLeagueDetailTable->setCellWidget(i, 1, combo);
    }
    // A child added to a window that is already visible stays hidden until it is shown.
    m_pLeagueDetailTable->show();
}

// Builds the form for the human manager from the world's nations, leagues and clubs, so the world
// must be selected first. The choices made in the record combos are kept in members as they
// happen; the text and number fields are read when LeaveCreateUserPage runs.
void StartGameDialog::BuildCreateUserPage()
{
    m_iPage = PageCreateUser;
    m_iPicture = 0;
    m_iFavTeam = -1;
    m_lManagerPics = FindManagerPictures(ManagerPicturesFolder());

    Label(this, "headerCreateUser", {30, 20, 150, 25}, tr("Create User"));
    auto* picture = Label(this, kManagerPic, {200, 20, 117, 143});
    picture->setScaledContents(true);
    auto* prev = new QPushButton(QStringLiteral("<"), this);
    prev->setObjectName(QLatin1String(kPrevPicButton));
    prev->setGeometry(170, 75, 25, 25);
    connect(prev, &QPushButton::clicked, this, &StartGameDialog::PrevPicSlot);
    auto* next = new QPushButton(QStringLiteral(">"), this);
    next->setObjectName(QLatin1String(kNextPicButton));
    next->setGeometry(323, 75, 25, 25);
    connect(next, &QPushButton::clicked, this, &StartGameDialog::NextPicSlot);

    Label(this, "headerGameName", {420, 75, 100, 25}, tr("Game Name"));
    Line(this, kGameName, {525, 75, 200, 25}, QString());
    Label(this, "headerFirstName", {30, 200, 80, 25}, tr("First Name"));
    Line(this, kFirstName, {115, 200, 147, 25}, QStringLiteral("Joe"));
    Label(this, "headerLastName", {320, 200, 80, 25}, tr("Last Name"));
    Line(this, kLastName, {425, 200, 165, 25}, QStringLiteral("Vessarin"));
    Label(this, "headerNickName", {620, 200, 80, 25}, tr("Nick Name"));
    Line(this, kNickName, {705, 200, 150, 25}, QStringLiteral("Nick"));
    Label(this, "headerBirthday", {30, 240, 80, 25}, tr("Birthday"));
    auto* month = Spin(this, kMonth, {115, 240, 40, 25}, 1, 12, 1);
    Spin(this, kDay, {165, 240, 40, 25}, 1, 31, 1);
    auto* year = Spin(this, kYear, {210, 240, 50, 25}, 1970, 1980, 1980);
    // The day never passes the last day of the month chosen.
    connect(month, &QSpinBox::valueChanged, this, &StartGameDialog::FitDayToMonth);
    connect(year, &QSpinBox::valueChanged, this, &StartGameDialog::FitDayToMonth);
    // Called once by hand, because the boxes were connected after their first values were set.
    FitDayToMonth();

    QList<QPair<QString, int>> nations, leagues;
    for (int i = 0; i < g_Nations.size(); ++i)
        nations.append({g_Nations.at(i)->ShownName(), i});
    for (int i = 0; i < g_Leagues.size(); ++i)
        leagues.append({g_Leagues.at(i)->GetName(), i});
    Label(this, "headerNationality", {320, 240, 80, 25}, tr("Nationality"));
    auto* nation = RecordCombo(this, kNationCombo, nations);
    nation->setGeometry(425, 240, 165, 23);
    nation->view()->setMinimumHeight(298);
    connect(nation, &QComboBox::activated, this, &StartGameDialog::SelectNation);
    // The nation chosen is the one the combo shows.
    m_iNation = static_cast<uint16_t>(nation->currentData().toInt());
    Label(this, "headerJob", {620, 240, 50, 25}, tr("Job"));
    Combo(this, "_JobCombo", {705, 240, 145, 23}, {tr("GM / Head Coach"), tr("General Manager"), tr("Coach")});
    Label(this, "headerPlayingExperience", {30, 280, 125, 25}, tr("Playing Experience"));
    Combo(this, "_PlayingExperienceCombo", {165, 280, 145, 23},
          {tr("Non-Professional"), tr("Semi-Professional"), tr("Professional")});
    Label(this, "FavTeamLabel", {30, 320, 130, 25}, tr("Favourite Team"));
    auto* favLeague = RecordCombo(this, kFavTeamLeague, leagues);
    favLeague->setGeometry(175, 320, 200, 23);
    // The league is taken from the entry shown after sorting, not from row 0 of the unsorted list.
    // With no leagues currentData is invalid and toInt gives 0.
    m_iFavTeamLeague = static_cast<uint16_t>(favLeague->currentData().toInt());
    connect(favLeague, &QComboBox::activated, this, &StartGameDialog::SelectFavTeamLeague);
    // The combo stays empty here; UpdateScreen at the end of the page fills it for the favourite
    // league.
    auto* favTeam = new QComboBox(this);
    favTeam->setObjectName(QLatin1String(kFavTeam));
    favTeam->setGeometry(380, 320, 175, 23);
    connect(favTeam, &QComboBox::activated, this, &StartGameDialog::SelectFavTeam);
    auto* fire = new QCheckBox(tr("Can be fired"), this);
    fire->setObjectName(QLatin1String(kFire));
    fire->setGeometry(30, 360, 130, 20);
    fire->setChecked(true);
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    {
        w->show();
        // The page's places are the English captions' widths; the lists of
        // records show names as they stand.
        const bool records = w->objectName() == QLatin1String(kNationCombo) ||
                             w->objectName() == QLatin1String(kFavTeamLeague) ||
                             w->objectName() == QLatin1String(kFavTeam);
        if (!records && (qobject_cast<QLabel*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QComboBox*>(w)))
            FitCaption(w);
    }
    ShowPicture();
    UpdateScreen();
}

// Lowering the maximum pulls the day down with it: 31 becomes 29 for February 1980 and 28 for
// February 1979. This keeps the three boxes a valid date, which LeaveCreateUserPage relies on for
// the birthday.
void StartGameDialog::FitDayToMonth()
{
    auto* month = findChild<QSpinBox*>(QLatin1String(kMonth));
    auto* day = findChild<QSpinBox*>(QLatin1String(kDay));
    auto* year = findChild<QSpinBox*>(QLatin1String(kYear));
    if (!month || !day || !year)
        return;
    day->setMaximum(QDate(year->value(), month->value(), 1).daysInMonth());
}

void StartGameDialog::BuildSelectTeamPage()
{
    m_iPage = PageSelectTeam;
    Label(this, "headerSelectTeam", {30, 20, 175, 25}, tr("Select a team"));
    // Only fully managed leagues are offered, but each keeps its index in g_Leagues. UpdateScreen
    // compares that index with GetLeagueId() of the clubs, so a league's id has to equal its place
    // in the list.
    QList<QPair<QString, int>> leagues;
    for (int i = 0; i < g_Leagues.size(); ++i)
        if (g_Leagues.at(i)->IsFullyManaged())
            leagues.append({g_Leagues.at(i)->GetName(), i});
    auto* league = RecordCombo(this, kLeagueCombo, leagues);
    league->setGeometry(180, 20, 220, 23);
    league->view()->setMinimumHeight(298);
    connect(league, &QComboBox::activated, this, &StartGameDialog::SelectLeague);
    // The page starts on what it shows: the league of the combo and no club
    // until one is clicked.
    m_iLeague = static_cast<uint16_t>(league->currentData().toInt());
    m_iTeam = -1;
    m_iRosterSet = 0;
    auto* label = Label(this, kTeamLabel, {430, 20, 200, 25}, tr("No Team"));
    // Club names come from the database: shown as they are, never as markup.
    label->setTextFormat(Qt::PlainText);
    m_pTeamTable = MakeTable(this, {30, 75, 175, 400});
    connect(m_pTeamTable, &QTreeWidget::itemClicked, this, &StartGameDialog::ChangeTeamSlot);
    // These six entries stand in the order of RosterSets, and their row is used directly as
    // m_iRosterSet.
    auto* sets = Combo(this, kRosterSetCombo, {700, 45, 150, 23},
                       {tr("Info"), tr("Mental"), tr("Physical"), tr("Offensive"), tr("Defensive"), tr("Goalie")});
    connect(sets, &QComboBox::activated, this, &StartGameDialog::SelectRosterSet);
    m_pRosterTable = MakeTable(this, {250, 75, 600, 400});
    for (QWidget* w : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        w->show();
    UpdateScreen();
}

// Refills the lists that depend on the current choices. On the user page that is the favourite
// club combo; on the team page it is the club list, the roster and the club label. Other pages
// have nothing to refresh.
void StartGameDialog::UpdateScreen()
{
    const int season = Season();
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
        return;
    }
    if (m_iPage != PageSelectTeam)
        return;
    if (m_pTeamTable)
    {
        m_pTeamTable->clear();
        // The header sizes only the columns it has.
        m_pTeamTable->setColumnCount(2);
        m_pTeamTable->SetColumns({175, 50}, {tr("Team"), QStringLiteral("Id")});
        for (int i = 0; i < g_Teams.size(); ++i)
            if (g_Teams.at(i)->GetLeagueId() == m_iLeague)
            {
                auto* item = new TableItem(m_pTeamTable);
                item->setText(0, g_Teams.at(i)->GetFullName(season));
                // The second column carries the club's index in g_Teams, which ChangeTeamSlot
                // reads back from the clicked row. It is stored as a number for display, so the
                // row's text gives the same figure.
                item->setData(1, Qt::DisplayRole, i);
            }
        // This row lets the user go back to having no club: its -1 becomes m_iTeam, and FillRoster
        // then lists no players.
        auto* none = new TableItem(m_pTeamTable);
        none->setText(0, tr("No Team"));
        none->setData(1, Qt::DisplayRole, -1);
        m_pTeamTable->m_SortColumns = TableSortColumns::None();
        m_pTeamTable->sortItems(0, Qt::AscendingOrder);
    }
    FillRoster();
    if (auto* label = findChild<QLabel*>(QLatin1String(kTeamLabel)))
    {
        const CTeam* team = DATABASE::GetTeam(m_iTeam);
        label->setText(team ? team->GetFullName(season) : tr("No Team"));
    }
}

void StartGameDialog::FillRoster()
{
    if (!m_pRosterTable)
        return;
    m_pRosterTable->clear();
    // value() gives an empty set for an index out of range, so an unknown set would show position
    // and name without failing.
    const auto& set = RosterSets().value(m_iRosterSet);
    QList<int> widths = {45, 0};
    QStringList labels = {tr("Pos"), tr("Player")};
    if (m_iRosterSet == 0)
    {
        widths << 100 << 75 << 175;
        labels << tr("Age") << tr("Shoots") << tr("Nationality");
    }
    for (const RosterColumn& column : set)
    {
        widths << 35;
        labels << tr(column.header);
    }
    // The last column names the row's player for the list's position and
    // name orders; it is never shown.
    const int idColumn = labels.size();
    // The index was taken before this last column was appended, so it points at it. The info set
    // has five visible columns, giving index 5; the mental set has 2 + 7, giving index 9.
    widths << 0;
    labels << QString();
    m_pRosterTable->setColumnCount(labels.size());
    m_pRosterTable->SetColumns(widths, labels);
    m_pRosterTable->setColumnHidden(idColumn, true);
    if (m_iTeam > -1)
        for (int i = 0; i < g_Players.size(); ++i)
        {
            const CPlayer* player = g_Players.at(i);
            // The player's team id is compared with an index in g_Teams, so the two have to be the
            // same number.
            if (player->GetTeamId() != m_iTeam)
                continue;
            auto* item = new TableItem(m_pRosterTable);
            item->setText(0, player->GetPositionShort());
            item->setText(1, player->GetFullName());
            // c runs through the columns in the order in which the labels were added above. A
            // column added in one place must be added at the same position in the other.
            int c = 2;
            if (m_iRosterSet == 0)
            {
                item->setText(c++, player->GetAgeText());
                item->setText(c++, player->GetShootsText());
                // The value for no nation is sorted out before the lookup, and the cell stays
                // empty for it.
                const CNation* nation =
                    player->GetNationId() == CPerson::kNoNation ? nullptr : DATABASE::GetNation(player->GetNationId());
                item->setText(c++, nation ? nation->ShownName() : QString());
            }
            // Attributes are stored as numbers rather than text; sorted as text, 10 would come
            // before 9.
            for (const RosterColumn& column : set)
                item->setData(c++, Qt::DisplayRole, int(player->m_aAttributes[column.attribute]));
            item->setText(idColumn, QString::number(i));
        }
    TableSortColumns columns = TableSortColumns::None();
    columns.m_iIdColumn = idColumn;
    columns.m_iPosition = 0;
    columns.m_iLastName = 1;
    m_pRosterTable->m_SortColumns = columns;
    // Sorting by name comes last, once the rows are filled and the table knows which columns hold
    // position, name and player index.
    m_pRosterTable->sortItems(1, Qt::AscendingOrder);
}

// Turns a combo row into the record index stored with it. A missing combo is logged and gives 0,
// and so does a row without data; callers cannot tell that from the first record.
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
    // Not while a world is read or built: the run finishes first.
    if (m_bWorking)
        return;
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

// The club chosen before stays chosen when the league changes, so the label and the roster go on
// showing it until another row is clicked.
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

// The clamp to 0 to 5 matches the six roster sets.
void StartGameDialog::SelectRosterSet(int iNumber)
{
    m_iRosterSet = static_cast<uint16_t>(std::clamp(iNumber, 0, 5));
    UpdateScreen();
}

// Only a click on the name column chooses a club. UpdateScreen clears the team table and so
// deletes the clicked item, which is why the index is read first and the item must not be touched
// afterwards.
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

// The list does not wrap around at either end. Adding 1 on the left instead of subtracting 1 from
// the size on the right also keeps the index at 0 when there are no pictures.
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
    ShowDatabase(iNumber);
}

void StartGameDialog::HistoricalStart()
{
    // The method can be called without a click, so the button's state is checked here as well: it
    // is off for a database without historical clubs.
    const auto* historical = findChild<QPushButton*>(QLatin1String(kHistoricalButton));
    if (historical && !historical->isEnabled())
        return;
    m_bHistorical = true;
    ContinueSlot();
}

void StartGameDialog::OpeningDayStart()
{
    m_bOpeningDay = true;
    ContinueSlot();
}

// A widget is hidden at once but deleted later, because this can run inside a signal handler. Its
// name is cleared meanwhile, so a search for the same name cannot return a widget that is about to
// go.
void StartGameDialog::RemoveWidgets(std::initializer_list<const char*> names)
{
    for (const char* name : names)
        for (QWidget* widget : findChildren<QWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly))
        {
            widget->hide();
            widget->setObjectName(QString());
            widget->deleteLater();
        }
}

void StartGameDialog::Fail(const QString& text)
{
    emit CloseProgressBar();
    emit openMessageDialog(tr("Error!"), text, tr("OK"), QString(), QString());
}

// The callbacks hold a pointer to this dialog and turn progress into its signals, so the object
// must not be used after the dialog is gone.
NewGameProgress StartGameDialog::Progress()
{
    NewGameProgress progress;
    progress.open = [this](int max) { emit OpenProgressBar(max); };
    progress.update = [this](int step, const QString& text) { emit UpdateProgressBar(step, text); };
    progress.close = [this] { emit CloseProgressBar(); };
    return progress;
}

DatabaseStart::Kind StartGameDialog::StartKind() const
{
    if (m_bHistorical)
        return DatabaseStart::Kind::Historical;
    return m_bOpeningDay ? DatabaseStart::Kind::OpeningDay : DatabaseStart::Kind::Current;
}

// One button serves every page, so this decides by m_iPage what pressing it means. The user page
// may refuse to be left, for example over the game's name; it then stays as it is, with its input
// intact.
void StartGameDialog::ContinueSlot()
{
    // The long steps let the interface breathe; a second press waits.
    if (m_bWorking)
        return;
    switch (m_iPage)
    {
    case PageDatabase:
        LeaveDatabasePage();
        break;
    case PageLeagueDetail:
        LeaveLeagueDetailPage();
        break;
    case PageCreateUser:
        if (LeaveCreateUserPage())
        {
            m_iPage = PageSelectTeam;
            CreateScreen();
        }
        break;
    case PageSelectTeam:
        StartTheGame();
        break;
    default:
        break;
    }
}

void StartGameDialog::LeaveDatabasePage()
{
    if (m_lDatabasePaths.isEmpty())
        return;
    // import() has already shown its message by the time it returns false, so the dialog just
    // closes.
    if (!import())
    {
        close();
        return;
    }
    // The Continue and Cancel buttons are not in the list, since the following pages need them.
    // The opening day and historical buttons go, because the kind of start is settled from here
    // on.
    RemoveWidgets({"headerBlack", "name", kName, "author", kAuthor, "description", kHistoricalButton,
                   kOpeningDayButton, kDatabaseCombo, kDescription});
    if (auto* next = findChild<QPushButton*>(QLatin1String(kContinueButton)))
        next->setText(tr("Continue"));
    m_iPage = PageLeagueDetail;
    CreateScreen();
    // Every league goes into the world in full detail: the page is not waited on.
    ContinueSlot();
}

void StartGameDialog::LeaveLeagueDetailPage()
{
    RemoveWidgets({"headerLeagueDetail"});
    auto* next = findChild<QPushButton*>(QLatin1String(kContinueButton));
    if (next)
        next->setEnabled(false);
    if (m_pLeagueDetailTable)
    {
        for (int i = 0; i < m_pLeagueDetailTable->rowCount(); ++i)
        {
            // The levels have to be written to the staged leagues before SelectWorld runs below,
            // as it works on the same staging.
            const auto* combo = qobject_cast<QComboBox*>(m_pLeagueDetailTable->cellWidget(i, 1));
            if (CLeague* league = m_pImport->Staging().leagues.at(i); league && combo)
                NewGame::SetDetailLevel(*league, combo->currentIndex());
        }
        m_pLeagueDetailTable->hide();
        m_pLeagueDetailTable->deleteLater();
        // The table is deleted later by the event loop; the null keeps this pointer from being
        // used after that.
        m_pLeagueDetailTable = nullptr;
    }
    m_bWorking = true;
    const NewGameProgress progress = Progress();
    const DatabaseStart::Kind kind = StartKind();
    DatabaseStart(m_pImport->Staging(), kind, progress).SelectWorld();
    m_bWorking = false;
    if (next)
        next->setEnabled(true);
    emit CloseProgressBar();
    m_iPage = PageCreateUser;
    CreateScreen();
}

// Returns false and leaves the page untouched if the game's name is refused. Otherwise the input
// is copied to m_Form before the widgets holding it are removed. Team and picture are missing from
// the form at this point and are added in StartTheGame.
bool StartGameDialog::LeaveCreateUserPage()
{
    const auto text = [this](const char* name)
    {
        const auto* edit = findChild<QLineEdit*>(QLatin1String(name));
        // Outer spaces go and inner runs shrink to one: "  My   Game " becomes "My Game". The name
        // is checked and stored in this form.
        return edit ? edit->text().simplified() : QString();
    };
    NewGameFolder check;
    if (!check.Check(text(kGameName)))
    {
        emit openMessageDialog(tr("Error!"), check.Error(), tr("OK"), QString(), QString());
        return false;
    }
    const auto value = [this](const char* name)
    {
        const auto* spin = findChild<QSpinBox*>(QLatin1String(name));
        return spin ? spin->value() : 1;
    };
    m_Form.gameName = text(kGameName);
    m_Form.firstName = text(kFirstName);
    m_Form.lastName = text(kLastName);
    m_Form.nickName = text(kNickName);
    m_Form.birthday = QDate(value(kYear), value(kMonth), value(kDay));
    m_Form.nation = m_iNation;
    const auto* fire = findChild<QCheckBox*>(QLatin1String(kFire));
    // A missing box counts as checked, the same as the state the box starts in.
    m_Form.canBeFired = !fire || fire->isChecked();
    RemoveWidgets({"headerCreateUser", "headerGameName", kGameName, kFirstName, kLastName, kNickName,
                   "headerFirstName", "headerLastName", "headerNickName", "headerBirthday", "headerNationality",
                   "headerJob", "headerPlayingExperience", "FavTeamLabel", kManagerPic, kYear, kMonth, kDay,
                   kNationCombo, "_JobCombo", "_PlayingExperienceCombo", kFavTeamLeague, kFavTeam,
                   kNextPicButton, kPrevPicButton, kFire});
    return true;
}

// Builds the world, writes it out, closes it and loads it again under the game's name; only then
// is the human manager added. Each failure on the way shows a message and closes the dialog with
// m_bStarted still false, so the destructor clears up.
void StartGameDialog::StartTheGame()
{
    auto* next = findChild<QPushButton*>(QLatin1String(kContinueButton));
    // The page's input is blocked while the world is made.
    if (next)
        next->setEnabled(false);
    m_bWorking = true;
    const NewGameProgress progress = Progress();
    const DatabaseStart::Kind kind = StartKind();
    DatabaseStart(m_pImport->Staging(), kind, progress).BuildWorld(ActingManager());
    emit CloseProgressBar();

    // The world is kept as a quick-start set of the player's and the game
    // starts from that set, as every start from a set does.
    const QString folder = QuickstartGame::KeepDatabaseWorld(SetName());
    // An empty folder name means that the set could not be written. The world is still open here
    // and is closed by the destructor.
    if (folder.isEmpty())
    {
        m_bWorking = false;
        Fail(tr("The new world could not be written to %1.")
                 .arg(QDir::toNativeSeparators(QuickstartGame::DatabaseSetFolder(SetName()))));
        close();
        return;
    }
    {
        DATABASE closing(QStringLiteral("closing"));
        closing.CloseGame();
        delete g_pDatabase;
        // The pointer must be null from here on: if the start below fails, the destructor deletes
        // it a second time, which does nothing for a null pointer.
        g_pDatabase = nullptr;
        // The window's state of the game closed goes with it, as on every
        // other start: the start screen had put the top bar away, and every
        // screen of the new game came out as tall as the whole window.
        CloseGameOfWindow();
    }
    const QuickstartGame::Outcome outcome = QuickstartGame::Start(folder, m_Form.gameName, progress);
    if (!outcome.ok)
    {
        m_bWorking = false;
        emit CloseProgressBar();
        emit openMessageDialog(outcome.title, outcome.text, tr("OK"), QString(), QString());
        close();
        return;
    }
    TakeActingManagerFromWorld();
    CPersonnel* manager = NewGame::AppendHumanManager();
    // The form was stored before the team page existed, so the club and the picture are added to a
    // copy now. A team of -1 means that no club was chosen.
    NewGame::ManagerForm form = m_Form;
    form.team = m_iTeam;
    if (m_iPicture < m_lManagerPics.size())
        form.picture = QImage(m_lManagerPics.at(m_iPicture));
    NewGame::ApplyManagerForm(*manager, form);
    NewGame::FinishNewGame(manager->m_iId, progress);
    // Taken from the world a second time, since the human manager was added and the new game
    // finished only after the first call.
    TakeActingManagerFromWorld();
    // This must be set before close(), or the destructor would take the running game for an
    // abandoned world and close it.
    m_bStarted = true;
    m_bWorking = false;
    emit CloseProgressBar();
    emit CreateGame();
    close();
}

// Reads the chosen database and, if that succeeds, makes it the open world. Its result tells
// LeaveDatabasePage whether to go on. m_pImport is kept after success, because the later pages
// still work on its staging.
bool StartGameDialog::import()
{
    auto* next = findChild<QPushButton*>(QLatin1String(kContinueButton));
    if (next)
        next->setEnabled(false);
    // The read lets the interface breathe: Cancel waits until it is done.
    m_bWorking = true;
    emit OpenProgressBar(25);

    // Only a folder the scan found below the installation's database folder is read.
    const QString path = m_lDatabasePaths.value(m_iDatabase);
    // Both paths are made canonical, which resolves links and "..", so they can be compared as
    // text. A folder or file that does not exist gives an empty string.
    const QString root = QDir(DatabaseRoot()).canonicalPath();
    const QString canonical = QFileInfo(path).canonicalFilePath();
    QString error;
    // The slash belongs to the comparison: without it a root of /data/database would also accept a
    // file below /data/database2.
    if (path.isEmpty() || root.isEmpty() || !canonical.startsWith(root + QLatin1Char('/')))
        error = tr("No database was found.");
    else
    {
        m_pImport = std::make_unique<DatabaseImport>(
            DatabaseImport::Options{m_bOpeningDay, DatabaseStart::NewWorldSeason()});
        const QString custom = g_FolderList.value(DMPT_CUST);
        const QString names = custom + QStringLiteral("/database");
        const bool read = m_pImport->Read(canonical, names, names + QStringLiteral("/penalties.csv"),
                                          [this](int step, const QString& text)
                                          {
                                              emit UpdateProgressBar(step, tr(text.toLatin1().constData()));
                                              // Handling events here keeps the window alive but
                                              // also lets clicks through in the middle of the
                                              // read; m_bWorking is what turns Continue and Cancel
                                              // away.
                                              QCoreApplication::processEvents();
                                          });
        // The open world is closed only after the whole database has been read, so a damaged file
        // leaves it as it was. The order matters from here: close the old world, then commit the
        // new one, then mark it as read for the destructor.
        if (read)
        {
            // The new world takes the place of whatever was open (closing it
            // frees the old text engine too).
            DATABASE closing(QStringLiteral("closing"));
            closing.CloseGame();
            NewGameFolder::NewTextEngine();
            m_pImport->CommitWorld();
            m_bWorldRead = true;
            // The nations show their flags from the dialog's first page on, as
            // those of a loaded game do.
            NewGame::LoadFlags(custom);
            delete g_pDatabase;
            g_pDatabase = new DATABASE(QStringLiteral("test"));
        }
        else
        {
            // The name of the failing file is fetched before the import object is destroyed just
            // below.
            error = tr("The database file %1 is damaged and cannot be read.")
                        .arg(QFileInfo(m_pImport->ErrorFile()).fileName());
            m_pImport.reset();
        }
    }
    m_bWorking = false;
    if (next)
        next->setEnabled(true);
    // The progress bar is closed on every path, before a message is shown.
    emit CloseProgressBar();
    if (!error.isEmpty())
        emit openMessageDialog(tr("Error!"), error, tr("OK"), QString(), QString());
    return error.isEmpty();
}

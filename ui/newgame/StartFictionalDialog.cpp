/*
 * Leads the player through the pages that shape a fictional league, makes its world and hands over
 * to the manager set-up. createDialog() builds the page in m_iPage; okReactionSlot() reads that
 * page into m_Settings, applies it to the base world and picks the next page or the other league.
 * Names, settings, rules and playoffs are gone through for the major league first and then for the
 * minor one, with m_iCurrentLeague telling which. Fields are found again by object name, so the
 * code that builds a page and the code that reads it must spell the names alike. import() has to
 * load the base world before the first OK, and m_bBusy shuts out OK and CANCEL while it or
 * CreateWorld() runs.
 */
#include "ui/newgame/StartFictionalDialog.h"

#include "core/database/ActingManager.h"
#include "core/database/CCity.h"
#include "core/database/CNation.h"
#include "core/database/CRegion.h"
#include "core/database/CRules.h"
#include "core/database/DATABASE.h"
#include "core/database/FileNames.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/sim/CSim.h"
#include "core/sim/FictionalLeague.h"
#include "core/sim/NewGameLeagues.h"
#include "core/sim/FictionalNamesRefusal.h"
#include "core/sim/NewGameFolder.h"
#include "core/team/CTeam.h"
#include "core/tournament/CTournament.h"
#include "core/transactions/CDraft.h"
#include "ui/screens/ShellState.h"
#include "ui/widgets/MoneySpinBox.h"
#include "ui/widgets/StandartLabel.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStringListModel>

#include <algorithm>
#include <functional>

namespace
{
// Every combo of the wizard opens a list tall enough to pick from.
void SetListHeight(QComboBox* combo, int height)
{
    combo->view()->setMinimumHeight(height);
}

// Returns the widget so that creating, placing and storing fit in one expression. The show() is
// needed because Qt leaves a child added to an already visible parent hidden; a caller that wants
// the widget hidden must hide it afterwards.
template <class T> T* Placed(T* widget, int x, int y, int width, int height = 20)
{
    widget->setGeometry(x, y, width, height);
    widget->show();
    return widget;
}

// The text is set as plain text, so that characters such as < or & in it are shown as they are and
// not read as markup.
StandartLabel* RowLabel(QWidget* parent, const QString& text, int x, int y, int width)
{
    auto* label = new StandartLabel(parent);
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return Placed(label, x, y, width);
}

// Sorts a filled combo by its texts: its own items move under a sort proxy.
void SortCombo(QComboBox* combo)
{
    // QComboBox::setModel() deletes the old model when the combo is its parent, so the source
    // model must move under the proxy before the proxy is set. Afterwards the rows follow the
    // sorted order: find an entry by its data, not by the order in which it was added.
    QAbstractItemModel* source = combo->model();
    auto* proxy = new QSortFilterProxyModel(combo);
    source->setParent(proxy);
    proxy->setSourceModel(source);
    proxy->sort(0, Qt::AscendingOrder);
    combo->setModel(proxy);
}
} // namespace

StartFictionalDialog::StartFictionalDialog(QWidget* parent, int width, int height, const QString& title,
                                           const QString& displayText, const QString& okButton,
                                           const QString& cancelButton, const QString& helpButton)
    : BaseDialog(parent, width, height, title, displayText, okButton, cancelButton, helpButton)
{
    setObjectName(QStringLiteral("StartFictionalDialog"));
    m_iPage = 0;
    // The height left for a page inside the box; pages start at y 70, below the title.
    const int areaHeight = height - 135;
    // A plain page is a bare container that ShowPage() shows and hides directly.
    const auto plain = [&](int page)
    {
        m_pContainers[page] = new QWidget(m_pBox);
        m_pContainers[page]->setGeometry(25, 70, g_usWindowWidth, areaHeight);
    };
    // A scrolled page also gets a scroll area, and the two stay separate until FinishScrollPage()
    // puts the container inside. The area's index is not the page's: pages 1, 4 and 5 use areas 0,
    // 1 and 2, and ShowPage() and FinishScrollPage() rely on the same pairing.
    const auto scrolled = [&](int page, int area)
    {
        m_pContainers[page] = new QWidget(m_pBox);
        auto* scroll = new QScrollArea(m_pBox);
        scroll->setObjectName(QLatin1String(kScrollArea));
        scroll->setFrameShape(QFrame::NoFrame);
        scroll->setWidgetResizable(false);
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->setGeometry(25, 70, width - 45, areaHeight);
        m_pScrollAreas[area] = scroll;
    };
    plain(0);
    scrolled(1, 0);
    // ShowPage() hides the scroll area of a scrolled page, not its container. Until the container
    // sits inside its area it is a direct child of the box and would appear over the first page,
    // so it is hidden here.
    m_pContainers[1]->hide();
    plain(2);
    plain(3);
    scrolled(4, 1);
    scrolled(5, 2);
    m_pContainers[4]->hide();
    m_pContainers[5]->hide();
    plain(6);
    // Set before the first page is built; changeDraftDate() takes its year from here while no
    // simulation runs.
    m_Settings.startYear = 2013;
    // Builds page 0. As this happens in the constructor, before import() can be called on the
    // object, the structure page must not depend on leagues of the base world.
    createDialog();
}

StartFictionalDialog::~StartFictionalDialog()
{
    // Competitions the world never took are the wizard's to free.
    qDeleteAll(m_Settings.setAsideCompetitions);
    m_Settings.setAsideCompetitions.clear();
    // A base world read but never turned into a game leaves nothing behind.
    if (m_bImported && m_iPage < 7 && !g_pDatabase)
    {
        // Page 7 is set only after CreateFictionalGame() reported Created; from then on the world
        // belongs to the running game and must not be closed here. CloseGame() is a member, so a
        // short-lived DATABASE object is made to call it on.
        DATABASE closing(QStringLiteral("closing"));
        closing.CloseGame();
    }
}

CLeague* StartFictionalDialog::CurrentLeague() const
{
    // A negative index stands for no league. The result can be null, and the pages check for that
    // before they use it.
    return m_iCurrentLeague >= 0 ? DATABASE::GetLeague(m_iCurrentLeague) : nullptr;
}

// Turns the progress callbacks of the import and of the world creation into the wizard's signals.
// The callbacks capture this, so the returned object must not outlive the dialog.
NewGameProgress StartFictionalDialog::Progress()
{
    NewGameProgress progress;
    progress.open = [this](int max) { emit OpenProgressBar(max); };
    progress.update = [this](int step, const QString& text) { emit UpdateProgressBar(step, text); };
    progress.close = [this] { emit CloseProgressBar(); };
    return progress;
}

// Only sends the message; page and settings stay as they are. The caller decides whether to stay
// on the page, build it again or end the wizard.
void StartFictionalDialog::ShowError(const QString& text)
{
    emit openMessageDialog(tr("Error!"), text, tr("OK"), QString(), QString());
}

void StartFictionalDialog::ReplacePageTitle(int page, const QString& text)
{
    // The page is shown once a league: the other league's title gives way.
    for (QLabel* label : m_pContainers[page]->findChildren<QLabel*>(QLatin1String(kTitle)))
        if (label->y() == 0)
            delete label;
    // Section headings carry the same object name as the page title, so the test for y 0 is what
    // spares them. The new title must therefore also be placed at y 0, or the next call would not
    // find it.
    AddTitle(m_pContainers[page], text, 5, 0, m_pBox->width() - 60);
}

// The object name shared by these labels is what ReplacePageTitle() searches for. Plain text keeps
// a league name with markup characters readable in a heading.
QLabel* StartFictionalDialog::AddTitle(QWidget* container, const QString& text, int x, int y, int width)
{
    auto* label = new QLabel(container);
    label->setObjectName(QLatin1String(kTitle));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    return Placed(label, x, y, width);
}

// Makes one page visible and hides the others. For a scrolled page the switch is its scroll area;
// the container is shown along with it, because the constructor hid it.
void StartFictionalDialog::ShowPage(int page)
{
    // The position in this array is the index into m_pScrollAreas, so the order must match the
    // constructor and FinishScrollPage().
    static constexpr int kScrolledPages[3] = {1, 4, 5};
    for (int i = 0; i < kPages; ++i)
    {
        bool scrolled = false;
        for (int a = 0; a < 3; ++a)
            if (kScrolledPages[a] == i)
            {
                m_pScrollAreas[a]->setVisible(i == page);
                scrolled = true;
            }
        if (!scrolled)
            m_pContainers[i]->setVisible(i == page);
        else if (i == page)
            m_pContainers[i]->show();
    }
}

// Ends the building of a scrolled page, once its rows are placed and their total height is known.
// The area does not resize its widget, so the height given here decides how far the page scrolls.
void StartFictionalDialog::FinishScrollPage(int page, int height)
{
    const int area = page == 1 ? 0 : page == 4 ? 1 : 2;
    m_pContainers[page]->setGeometry(0, 0, g_usWindowWidth, height);
    // setWidget() makes the container a child of the scroll area, which owns it from then on.
    // m_pContainers keeps pointing to it, and a page that is built again finds it already in
    // place.
    if (m_pScrollAreas[area]->widget() != m_pContainers[page])
        m_pScrollAreas[area]->setWidget(m_pContainers[page]);
    m_pContainers[page]->show();
}

// Shows and builds the page in m_iPage. Past the last page nothing is left to build: the call goes
// on to okReactionSlot(), which closes the wizard and opens the manager set-up. CreateWorld() uses
// this by setting page 7 and calling here.
void StartFictionalDialog::createDialog()
{
    if (m_iPage >= kPages)
    {
        okReactionSlot();
        return;
    }
    ShowPage(m_iPage);
    switch (m_iPage)
    {
    case 0:
        BuildStructurePage();
        break;
    case 1:
        BuildNamesPage();
        break;
    case 2:
        BuildDraftPage();
        break;
    case 3:
        BuildSettingsPage();
        break;
    case 4:
        BuildRulesPage();
        break;
    case 5:
        BuildPlayoffsPage();
        break;
    default:
        BuildNamePage();
        break;
    }
}

// --- The league structure ---

void StartFictionalDialog::BuildStructurePage()
{
    QWidget* page = m_pContainers[0];
    // The page is built once; the combo serves as the sign that it exists, so choices already made
    // are kept.
    if (page->findChild<QComboBox*>(QLatin1String(kStructureCombo)))
        return;
    // Puts structure 0 into the settings to match row 0, which the combo shows at first. Without
    // it an OK with no click on the combo would leave the settings without a selected structure.
    SelectFictionalStructure(m_Settings, 0);
    const int w = m_pBox->width() - 50;
    const int first = w / 2;
    // About half the width, with the integer division done first: for a w of 1000, w / 3 is 333
    // and the result 499.
    const int other = static_cast<int>((w / 3) * 1.5);

    AddTitle(page, tr("SELECT LEAGUE STRUCTURE:"), 0, 0, w);
    RowLabel(page, tr("Select a Pre-Defined Structure"), 0, 20, first)
        ->setObjectName(QStringLiteral("start_year_label"));
    auto* structures = new QComboBox(page);
    structures->setObjectName(QLatin1String(kStructureCombo));
    for (int i = 0; i < FictionalStructures().size(); ++i)
        structures->addItem(tr(FictionalStructures().at(i).text), i);
    structures->setCurrentIndex(0);
    SetListHeight(structures, 320);
    Placed(structures, first, 20, other);
    // activated is sent for a choice by the player, not for setCurrentIndex(). updateDialog() can
    // therefore set the combos of this page without calling the slots again.
    connect(structures, &QComboBox::activated, this, &StartFictionalDialog::selectPreDefinedStructure);

    // The free shaping of a structure stays hidden; it follows the chosen row.
    QList<QWidget*> hidden;
    // These widgets are gathered in a list and hidden together at the end, since Placed() shows
    // each one as it is set.
    hidden << AddTitle(page, tr("MODIFY STRUCTURE"), 0, 20, w);
    hidden << RowLabel(page, tr("Number of Conferences"), 0, 20, other);
    hidden.last()->setObjectName(QStringLiteral("start_year_label"));
    auto* confs = new QComboBox(page);
    confs->setObjectName(QLatin1String(kConfsCombo));
    // The list has no entry for 1. The number is also stored as item data, because row and value
    // differ: row 1 stands for 2 conferences.
    for (const int n : {0, 2, 3, 4, 5, 6, 7, 8})
        confs->addItem(QString::number(n), n);
    SetListHeight(confs, 50);
    connect(confs, &QComboBox::activated, this, &StartFictionalDialog::selectNumConfs);
    hidden << Placed(confs, other, 20, other);
    hidden << RowLabel(page, tr("Number of Divisions (each Conference)"), 0, 20, other);
    hidden.last()->setObjectName(QLatin1String(kDivsLabel));
    auto* divs = new QComboBox(page);
    divs->setObjectName(QLatin1String(kDivsCombo));
    for (const int n : {0, 2, 3, 4})
        divs->addItem(QString::number(n), n);
    SetListHeight(divs, 50);
    connect(divs, &QComboBox::activated, this, &StartFictionalDialog::selectNumDivs);
    hidden << Placed(divs, other, 20, other);
    hidden << RowLabel(page, tr("Number of Teams"), 0, 20, other);
    hidden.last()->setObjectName(QLatin1String(kTeamsLabel));
    auto* teams = new QComboBox(page);
    teams->setObjectName(QLatin1String(kTeamsCombo));
    // The range for a league without groups; updateDialog() fills the list again to suit the
    // chosen structure.
    for (int n = 4; n <= 60; ++n)
        teams->addItem(QString::number(n), n);
    SetListHeight(teams, 50);
    connect(teams, &QComboBox::activated, this, &StartFictionalDialog::selectNumTeams);
    hidden << Placed(teams, other, 20, other);
    hidden << AddTitle(page, tr("MINOR LEAGUE"), 0, 20, w);
    hidden << RowLabel(page, tr("Add a Minor League"), 0, 20, other);
    hidden.last()->setObjectName(QStringLiteral("start_year_label"));
    auto* minor = new QCheckBox(page);
    minor->setObjectName(QLatin1String(kMinorLeagueBox));
    // Although hidden, this box is read by ReadStructure() and again when the names page is left,
    // so its checked state here is what switches the minor league on.
    minor->setChecked(true);
    hidden << Placed(minor, other, 20, other);
    for (QWidget* widget : hidden)
        widget->hide();

    // Adds a heading and, 20 below it, a label with its check box. A block takes two rows of 20,
    // hence the steps of 40 between the calls. The boxes start unchecked and are read by name in
    // ReadStructure().
    const auto box = [&](const QString& title, const QString& label, const char* name, int y)
    {
        AddTitle(page, title, 0, y, w);
        RowLabel(page, label, 0, y + 20, other)->setObjectName(QStringLiteral("start_year_label"));
        auto* check = new QCheckBox(page);
        check->setObjectName(QLatin1String(name));
        check->setChecked(false);
        Placed(check, other, y + 20, other);
    };
    box(tr("DRAFT"), tr("Hold Amateur Draft"), kDraftBox, 40);
    box(tr("PLAYOFFS"), tr("Schedule Playoffs"), kPlayoffsBox, 80);
    box(tr("FICTIONAL PLAYERS"), tr("Use Fictional Players"), kFictionalPlayersBox, 120);
}

void StartFictionalDialog::selectPreDefinedStructure(int index)
{
    auto* structures = Find<QComboBox>(0, QLatin1String(kStructureCombo));
    if (!structures)
        return;
    // The structure's number comes from the item data and not from the row, so the list could be
    // ordered differently without choosing the wrong structure.
    SelectFictionalStructure(m_Settings, structures->itemData(index).toInt());
    updateDialog();
}

void StartFictionalDialog::selectNumConfs(int index)
{
    // Stores the choice in m_Settings and lets updateDialog() bring labels and lists into line
    // with it; the settings lead and the widgets follow.
    if (auto* combo = Find<QComboBox>(0, QLatin1String(kConfsCombo)))
        m_Settings.conferences = static_cast<uint16_t>(combo->itemData(index).toInt());
    updateDialog();
}

void StartFictionalDialog::selectNumDivs(int index)
{
    if (auto* combo = Find<QComboBox>(0, QLatin1String(kDivsCombo)))
        m_Settings.divisions = static_cast<uint16_t>(combo->itemData(index).toInt());
    updateDialog();
}

void StartFictionalDialog::selectNumTeams(int)
{
    // The count of teams follows from the structure; the choice is only shown.
    updateDialog();
}

// Copies conferences and divisions from m_Settings into the fields of the structure page. It does
// not write to the settings, so it can be called after any change to them.
void StartFictionalDialog::updateDialog()
{
    if (m_iPage != 0)
        return;
    const int conferences = m_Settings.conferences;
    const int divisions = m_Settings.divisions;
    // findData() gives -1 for a number that is not in the list, and the combo then shows no
    // choice.
    if (auto* confs = Find<QComboBox>(0, QLatin1String(kConfsCombo)))
        confs->setCurrentIndex(confs->findData(conferences));
    if (auto* label = Find<QLabel>(0, QLatin1String(kDivsLabel)))
        label->setText(conferences != 0 ? tr("Number of Divisions (each Conference):")
                                        : tr("Number of Divisions:"));
    if (auto* divs = Find<QComboBox>(0, QLatin1String(kDivsCombo)))
        divs->setCurrentIndex(divs->findData(divisions));
    if (auto* label = Find<QLabel>(0, QLatin1String(kTeamsLabel)))
        label->setText(divisions != 0     ? tr("Number of Teams (each Division):")
                       : conferences != 0 ? tr("Number of Teams (each Conference):")
                                          : tr("Number of Teams:"));
    if (auto* teams = Find<QComboBox>(0, QLatin1String(kTeamsCombo)))
    {
        // The list depends on the number of groups, so it is emptied and filled anew; otherwise
        // the entries would pile up with every change.
        teams->clear();
        int groups = 1;
        // Counts the groups the teams are spread over, so that the whole league stays at 60 teams
        // or fewer. With 2 conferences of 3 divisions there are 6 groups, 60 / 6 + 1 is 11, and 4
        // to 10 teams per division are offered. With 8 conferences of 4 divisions there are 32
        // groups, 60 / 32 + 1 is 2, and the list stays empty. Without groups it runs from 4 to 60.
        if (conferences >= 2 && divisions >= 2)
            groups = conferences * divisions;
        else if (divisions == 0 && conferences > 1)
            groups = conferences;
        else if (divisions > 1 && conferences == 0)
            groups = divisions;
        for (int n = 4; n < 60 / groups + 1; ++n)
            teams->addItem(QString::number(n), n);
    }
}

// Takes the check boxes into m_Settings when page 0 is left; a box that does not exist counts as
// unchecked. Conferences and divisions are not read here, as the combo slots stored them when they
// were chosen.
void StartFictionalDialog::ReadStructure()
{
    const auto checked = [this](const char* name)
    {
        const auto* box = Find<QCheckBox>(0, QLatin1String(name));
        return box && box->isChecked();
    };
    m_Settings.minorLeagueFlag = checked(kMinorLeagueBox);
    m_Settings.amateurDraftFlag = checked(kDraftBox);
    m_Settings.playoffsFlag = checked(kPlayoffsBox);
    m_Settings.fictionalPlayers = checked(kFictionalPlayersBox);
    // The major league is 0 and the minor league 1. okReactionSlot() uses these ids as indexes for
    // the stored names, settings and rules, so they cannot be changed here alone.
    m_Settings.majorLeague = 0;
    m_Settings.minorLeague = 1;
}

// --- League and team names ---

QStandardItemModel* StartFictionalDialog::NationModel()
{
    if (m_pNationModel)
        return m_pNationModel;
    m_pNationModel = new QStandardItemModel(m_pContainers[1]);
    for (int i = 0; i < g_Nations.size(); ++i)
    {
        const CNation* nation = g_Nations.at(i);
        if (!nation)
            continue;
        auto* item = new QStandardItem(nation->ShownName());
        const QImage flag = nation->GetFlag();
        if (!flag.isNull())
            item->setIcon(QIcon(QPixmap::fromImage(flag)));
        // Qt::UserRole is the role findData() and currentData() use by default. The index into
        // g_Nations has to be stored, because skipped null entries and the sorting make the row
        // differ from it.
        item->setData(i, Qt::UserRole);
        item->setEditable(false);
        m_pNationModel->appendRow(item);
    }
    return m_pNationModel;
}

// Collects the places of a nation once and shares the model among the city fields of that nation,
// so that a page full of teams does not walk g_Cities for every row.
QStringListModel* StartFictionalDialog::CityModel(int nation)
{
    if (QStringListModel* model = m_CityModels.value(nation))
        return model;
    QStringList places;
    for (const CCity* city : g_Cities)
        if (city && city->GetNationId() == nation)
            places.append(city->GetFullPlaceName());
    auto* model = new QStringListModel(places, m_pContainers[1]);
    m_CityModels.insert(nation, model);
    return model;
}

// Replaces the suggestions of a city field. The completer and its model are children of the page
// and not of the field, so the field does not delete the old completer. It is removed here, by
// deleteLater() in case it is still handling an event; the shared model stays.
void StartFictionalDialog::SetCityCompleter(QLineEdit* edit, int nation)
{
    QCompleter* old = edit->completer();
    auto* completer = new QCompleter(CityModel(nation), m_pContainers[1]);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    edit->setCompleter(completer);
    if (old && old != completer)
        old->deleteLater();
}

void StartFictionalDialog::BuildNamesPage()
{
    QWidget* page = m_pContainers[1];
    // The page is built first for the major and then for the minor league, from the current league
    // alone.
    CLeague* league = CurrentLeague();
    // The other league's rows were read already: the page starts afresh.
    qDeleteAll(page->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
    // The widgets are deleted first, then what is left among the direct children: models, sort
    // proxies and completers. The second search runs after the first deletion, so it cannot return
    // an object that is already gone.
    qDeleteAll(page->findChildren<QObject*>(Qt::FindDirectChildrenOnly));
    // The nation model and the city models were children of the page and have just been deleted.
    // The cached pointers must be dropped before NationModel() or CityModel() runs again, or they
    // would hand out dead objects.
    m_pNationModel = nullptr;
    m_CityModels.clear();
    if (!league)
        return;
    const int L = league->GetId();
    const QString l = QString::number(L);
    const int w = m_pBox->width() - 60;
    const int labelW = w / 2;
    const int fieldX = 5 + w / 2;
    const int fieldW = static_cast<int>((w / 3) * 1.5);
    int y = 0;

    AddTitle(page, tr("SET LEAGUE & TEAM NAMES:"), 5, y, w);
    y += 20;
    // The nation combos share one sorted list of the nations.
    auto* nationsSorted = new QSortFilterProxyModel(page);
    // The proxy is a child of the page and not of a combo, so the combos can share it and deleting
    // one of them leaves it alive.
    nationsSorted->setSourceModel(NationModel());
    nationsSorted->sort(0, Qt::AscendingOrder);
    const CNation* homeNation = DATABASE::GetNation(m_Settings.homeNation);
    // The combos identify a nation by its index in g_Nations, so the home nation is turned into
    // its list index; with no home nation, index 0 is used.
    const int homeNationIndex = homeNation ? homeNation->GetListIndex() : 0;

    RowLabel(page, tr("Select Nation:"), 5, y, labelW);
    auto* nation = new QComboBox(page);
    // The field names of this page end in the league's id, and the team fields have the team's id
    // before it, as in _TeamName5_1 for team 5 of league 1. ReadNames() and changeTeamNation() put
    // the same strings together to find the fields.
    nation->setObjectName(QStringLiteral("_SelectNation%1").arg(l));
    nation->setModel(nationsSorted);
    nation->setCurrentIndex(nation->findData(homeNationIndex));
    SetListHeight(nation, 50);
    Placed(nation, fieldX, y, fieldW);
    y += 20;

    RowLabel(page, tr("Select a Region (optional):"), 5, y, labelW);
    auto* region = new QComboBox(page);
    region->setObjectName(QStringLiteral("_SelectRegion%1").arg(l));
    // -1 stands for no region, both here and in what ReadNames() returns.
    region->addItem(QStringLiteral(" - "), -1);
    for (const CRegion* r : g_Regions)
        if (r)
            region->addItem(r->GetName(), r->GetId());
    SortCombo(region);
    const CRegion* homeRegion = DATABASE::GetRegion(m_Settings.homeRegion);
    // Looked up after the sorting, as that changes the rows. If the region is not in the list,
    // findData() gives -1 and the first row is taken instead of an empty choice.
    region->setCurrentIndex(std::max(0, region->findData(homeRegion ? homeRegion->GetId() : -1)));
    SetListHeight(region, 50);
    Placed(region, fieldX, y, fieldW);
    y += 20;

    // Places one labelled field and moves y down a row. The builders on this page share y, so the
    // order of the calls is the order on the screen.
    const auto lineRow = [&](const QString& label, const QString& name, const QString& text, int width)
    {
        RowLabel(page, label, 5, y, labelW);
        auto* edit = new QLineEdit(text, page);
        edit->setObjectName(name);
        Placed(edit, fieldX, y, width);
        y += 20;
    };
    lineRow(tr("League Name"), QStringLiteral("_LeagueName%1").arg(l), league->GetName(), fieldW);
    lineRow(tr("League Abbreviation"), QStringLiteral("_LeagueAbb%1").arg(l), league->GetAbbreviation(),
            fieldW);

    // Splits the width into six columns that together fill w, apart from rounding. For a w of 900,
    // nameW is 150 and u is 200, which gives 150, 150, 60, 140, 200 and 200.
    const int nameW = w / 4 - 75;
    const int u = (2 * nameW + 300) / 3;
    const int widths[6] = {nameW, nameW, static_cast<int>(0.3 * u), static_cast<int>(0.7 * u), u, u};
    const auto header = [&]
    {
        const QString texts[6] = {tr("TEAM NAME"), tr("TEAM NICKNAME"), tr("ABB."),
                                  tr("PARENT"),    tr("NATION"),        tr("CITY")};
        int x = 5;
        for (int i = 0; i < 6; ++i)
        {
            AddTitle(page, texts[i], x, y, widths[i]);
            x += widths[i];
        }
        y += 20;
    };
    // Adds a team's row; the inner edit() moves x on by the column's width, so the fields must be
    // created from left to right.
    const auto teamRow = [&](CTeam& team)
    {
        const QString t = QString::number(team.m_iId);
        int x = 5;
        const auto edit = [&](const QString& name, const QString& text, int column)
        {
            auto* field = new QLineEdit(text, page);
            if (!name.isEmpty())
                field->setObjectName(name);
            Placed(field, x, y, widths[column]);
            x += widths[column];
            return field;
        };
        edit(QStringLiteral("_TeamName%1_%2").arg(t, l), team.GetDisplayName(true), 0);
        edit(QStringLiteral("_TeamNickName%1_%2").arg(t, l), team.GetNickname(), 1);
        // The abbreviation for the season comes first, and the team's general one is used when
        // that is empty.
        edit(QStringLiteral("_TeamAbb%1_%2").arg(t, l),
             team.m_sSeasonAbbreviation.isEmpty() ? team.GetAbbreviation() : team.m_sSeasonAbbreviation, 2);
        const CTeam* parent =
            team.m_aiAffiliates[0] >= 0 ? DATABASE::GetTeam(team.m_aiAffiliates[0]) : nullptr;
        // The parent club is shown for information: its field gets no object name, and ReadNames()
        // does not read it.
        edit(QString(), parent ? parent->GetNickname() : tr("None"), 3);

        // The city id is checked against the list before the lookup. A team without a valid city
        // gets an empty city field, the first nation of the list, and no suggestions until a
        // nation is chosen.
        const CCity* city = team.m_iCityId >= 0 && team.m_iCityId < g_Cities.size()
                                ? DATABASE::GetCity(team.m_iCityId)
                                : nullptr;
        auto* teamNation = new QComboBox(page);
        teamNation->setObjectName(QStringLiteral("_TeamNation%1_%2").arg(t, l));
        teamNation->setModel(nationsSorted);
        teamNation->setCurrentIndex(city ? teamNation->findData(city->GetNationId()) : 0);
        SetListHeight(teamNation, 50);
        // t is captured by value because it is a local of this row, while the lambda runs later.
        // The nation chosen here is not read by ReadNames(); it serves to select which cities are
        // suggested.
        connect(teamNation, &QComboBox::activated, this, [this, t] { changeTeamNation(t); });
        Placed(teamNation, x, y, widths[4]);
        x += widths[4];

        QLineEdit* cityEdit =
            edit(QStringLiteral("_TeamCity%1_%2").arg(t, l), city ? city->GetFullPlaceName() : QString(), 5);
        if (city)
            SetCityCompleter(cityEdit, city->GetNationId());
        y += 20;
    };
    // Adds a row for the active teams of this league that pass the test, in the order of g_Teams.
    // Teams of the other league and inactive ones get no row, and ReadNames() skips them for that
    // reason.
    const auto teamsWhere = [&](const std::function<bool(const CTeam&)>& inGroup)
    {
        for (CTeam* team : g_Teams)
            if (team && team->m_bActive && team->GetLeagueId() == L && inGroup(*team))
                teamRow(*team);
    };
    const auto groupRow = [&](const QString& label, const QString& name, const QString& text)
    {
        RowLabel(page, label, 5, y, labelW);
        auto* field = new QLineEdit(text, page);
        field->setObjectName(name);
        Placed(field, fieldX, y, labelW);
        y += 20;
    };
    // n is the number in the field's name, and slot is the division's id in the league and in the
    // teams. With conferences n already counts from 1; without them it starts at 0, so the label
    // adds 1.
    const auto divisionRow = [&](int n, int slot)
    {
        groupRow(tr("Division %1 Name").arg(m_Settings.conferences > 0 ? n : n + 1), // counted from 1
                 QStringLiteral("_Div%1_%2").arg(n).arg(L),
                 league->GetDivisionName(slot));
        header();
        teamsWhere([slot](const CTeam& team) { return team.m_iDivisionId == slot; });
    };

    const int conferences = m_Settings.conferences;
    const int divisions = m_Settings.divisions;
    if (conferences > 0)
    {
        // The number runs on across the conferences, while a conference has four slots of its own.
        // If two conferences have two divisions each, the numbers 1, 2, 3 and 4 go with the slots
        // 0, 1, 4 and 5. ReadNames() must count in the same way, or names would end up in the
        // wrong division.
        int running = 0;
        for (int c = 0; c < conferences; ++c)
        {
            groupRow(tr("Conference %1 Name").arg(c + 1), QStringLiteral("_Conf%1_%2").arg(c).arg(L),
                     league->GetConferenceName(c));
            if (divisions > 0)
            {
                for (int d = 0; d < FictionalConferenceDivisions(m_Settings, c); ++d)
                    divisionRow(++running, 4 * c + d);
            }
            else
            {
                header();
                teamsWhere([c](const CTeam& team) { return team.m_iConferenceId == c; });
            }
        }
    }
    else if (divisions > 0)
    {
        for (int d = 0; d < divisions; ++d)
            divisionRow(d, d);
    }
    else
    {
        header();
        teamsWhere([](const CTeam&) { return true; });
    }
    // By now y is the sum of the rows, which is the height the page needs for scrolling.
    FinishScrollPage(1, y);
}

// Reacts to a nation chosen in a team's row. activated is also sent when the same nation is picked
// again, so the city is emptied in that case too.
void StartFictionalDialog::changeTeamNation(const QString& team)
{
    const CLeague* league = CurrentLeague();
    if (!league)
        return;
    const QString l = QString::number(league->GetId());
    auto* combo = Find<QComboBox>(1, QStringLiteral("_TeamNation%1_%2").arg(team, l));
    auto* city = Find<QLineEdit>(1, QStringLiteral("_TeamCity%1_%2").arg(team, l));
    if (!combo || !city)
        return;
    // Tells a row without a usable number from nation 0, as toInt() gives 0 in both cases.
    bool ok = false;
    const int nation = combo->currentData().toInt(&ok);
    if (!ok || nation < 0 || nation >= g_Nations.size())
        return;
    // The old city belongs to the former nation, so the field is emptied before the suggestions of
    // the new one are set.
    city->clear();
    const CNation* record = DATABASE::GetNation(nation);
    SetCityCompleter(city, record ? record->GetListIndex() : nation);
    city->show();
}

// Gathers the texts of the names page for the current league without changing the world or the
// settings. okReactionSlot() can thus refuse the result and leave the player's typing in the
// fields. Without a league the default values are returned.
FictionalWorldSettings::LeagueNames StartFictionalDialog::ReadNames() const
{
    FictionalWorldSettings::LeagueNames names;
    const CLeague* league = CurrentLeague();
    if (!league)
        return names;
    const QString l = QString::number(league->GetId());
    const auto text = [this](const QString& name)
    {
        const auto* edit = Find<QLineEdit>(1, name);
        return edit ? edit->text() : QString();
    };
    if (const auto* nation = Find<QComboBox>(1, QStringLiteral("_SelectNation%1").arg(l)))
        names.nation = nation->currentData().toInt();
    if (const auto* region = Find<QComboBox>(1, QStringLiteral("_SelectRegion%1").arg(l)))
        names.region = region->currentData().isValid() ? region->currentData().toInt() : -1;
    names.name = text(QStringLiteral("_LeagueName%1").arg(l));
    names.abbreviation = text(QStringLiteral("_LeagueAbb%1").arg(l));

    const int conferences = m_Settings.conferences;
    const int divisions = m_Settings.divisions;
    // A name is added only when its field exists, so an emptied field gives an empty name, while a
    // missing field gives no entry at all.
    const auto division = [&](int n, int slot)
    {
        if (Find<QLineEdit>(1, QStringLiteral("_Div%1_%2").arg(n).arg(l)))
            names.divisionNames.insert(slot, text(QStringLiteral("_Div%1_%2").arg(n).arg(l)));
    };
    if (conferences > 0)
    {
        // Counts in step with BuildNamesPage(): the number runs on across the conferences and the
        // slot is four times the conference plus the division.
        int running = 0;
        for (int c = 0; c < conferences; ++c)
        {
            if (Find<QLineEdit>(1, QStringLiteral("_Conf%1_%2").arg(c).arg(l)))
                names.conferenceNames.insert(c, text(QStringLiteral("_Conf%1_%2").arg(c).arg(l)));
            if (divisions > 0)
                for (int d = 0; d < FictionalConferenceDivisions(m_Settings, c); ++d)
                    division(++running, 4 * c + d);
        }
    }
    else
        for (int d = 0; d < divisions; ++d)
            division(d, d);

    // Only the clubs that have a row are read.
    for (const CTeam* team : g_Teams)
    {
        if (!team)
            continue;
        // The team's name field is the sign that BuildNamesPage() made a row for it; the league's
        // id in the field name keeps the two leagues apart.
        const QString t = QString::number(team->m_iId);
        if (!Find<QLineEdit>(1, QStringLiteral("_TeamName%1_%2").arg(t, l)))
            continue;
        FictionalWorldSettings::TeamNames entry;
        entry.team = team->m_iId;
        entry.name = text(QStringLiteral("_TeamName%1_%2").arg(t, l));
        entry.nickname = text(QStringLiteral("_TeamNickName%1_%2").arg(t, l));
        entry.abbreviation = text(QStringLiteral("_TeamAbb%1_%2").arg(t, l));
        entry.city = text(QStringLiteral("_TeamCity%1_%2").arg(t, l));
        names.teams.append(entry);
    }
    return names;
}

// --- The amateur draft ---

void StartFictionalDialog::BuildDraftPage()
{
    QWidget* page = m_pContainers[2];
    // Built once; the name field is the sign that the page exists. It is shown for the major
    // league, which okReactionSlot() selects before coming here.
    if (page->findChild<QLineEdit*>(QLatin1String(kDraftName)))
        return;
    const CLeague* league = CurrentLeague();
    const CDraft* draft = DATABASE::GetDraft(m_Settings.amateurDraft);
    const int w = m_pBox->width() - 60;
    const int first = w / 2;
    const int other = static_cast<int>((w / 3) * 1.5);
    const int fieldX = 5 + first;

    AddTitle(page, tr("SET DRAFT OPTIONS (%1)").arg(league ? league->GetName().toUpper() : QString(), 0), 5,
             0, w);
    RowLabel(page, tr("Draft Name"), 5, 20, first);
    auto* name = new QLineEdit(draft ? draft->GetName() : QString(), page);
    name->setObjectName(QLatin1String(kDraftName));
    Placed(name, fieldX, 20, other);

    // The range is set before the value, since a spin box forces a value into the range it has at
    // that moment.
    const auto spin = [&](const char* objectName, int min, int max, int value)
    {
        auto* box = new QSpinBox(page);
        box->setObjectName(QLatin1String(objectName));
        box->setRange(min, max);
        box->setValue(value);
        return box;
    };
    // The draft's day is fixed: its fields exist but are never shown.
    RowLabel(page, tr("Draft Date (Month)"), 5, 20, other)->hide();
    QSpinBox* month = Placed(spin(kDraftMonth, 1, 12, 6), fieldX, 20, other);
    month->hide();
    RowLabel(page, tr("Draft Date (Day)"), 5, 20, other)->hide();
    Placed(spin(kDraftDay, 1, 31, 21), fieldX, 20, other)->hide();
    // Connected after both date fields exist and have their values, so that building the page does
    // not start the correction of the day.
    connect(month, &QSpinBox::valueChanged, this, &StartFictionalDialog::changeDraftDate);

    RowLabel(page, tr("Draft Rounds"), 5, 40, other);
    Placed(spin(kDraftRounds, 3, 20, 7), fieldX, 40, other);
    RowLabel(page, tr("Draft Order Type"), 5, 60, other);
    auto* order = new QComboBox(page);
    order->setObjectName(QLatin1String(kDraftOrderType));
    order->addItem(tr("Standings"));
    order->addItem(tr("Lottery"));
    order->setCurrentIndex(0);
    SetListHeight(order, 50);
    Placed(order, fieldX, 60, other);
    RowLabel(page, tr("Minimum Age"), 5, 80, other);
    // The ages stay as typed: a minimum above the maximum is refused when the
    // page is left.
    Placed(spin(kDraftMinAge, 0, 99, 18), fieldX, 80, other);
    RowLabel(page, tr("Maximum Age"), 5, 100, other);
    Placed(spin(kDraftMaxAge, 0, 99, 20), fieldX, 100, other);
}

// Fits the day to the length of the month. February 2013 has 28 days, so a 31 becomes 28 and 28 is
// the new maximum. A later change to a longer month raises the maximum again but does not bring
// the old day back.
void StartFictionalDialog::changeDraftDate()
{
    auto* month = Find<QSpinBox>(2, QLatin1String(kDraftMonth));
    auto* day = Find<QSpinBox>(2, QLatin1String(kDraftDay));
    if (!month || !day)
        return;
    const int year = g_pSim ? g_pSim->World().GetDate().year() : m_Settings.startYear;
    const int days = QDate(year, month->value(), 1).daysInMonth();
    if (day->value() > days)
        day->setValue(days);
    day->setMaximum(days);
}

// Reads the draft page into a fresh set of options; a field that does not exist leaves the
// default. Whether the options fit together is decided in okReactionSlot() before they are stored.
FictionalWorldSettings::DraftOptions StartFictionalDialog::ReadDraftOptions() const
{
    FictionalWorldSettings::DraftOptions options;
    const auto value = [this](const char* name, int fallback)
    {
        const auto* box = Find<QSpinBox>(2, QLatin1String(name));
        return box ? box->value() : fallback;
    };
    if (const auto* name = Find<QLineEdit>(2, QLatin1String(kDraftName)))
        options.name = name->text();
    options.month = value(kDraftMonth, options.month);
    options.day = value(kDraftDay, options.day);
    options.rounds = static_cast<uint16_t>(value(kDraftRounds, options.rounds));
    options.minAge = value(kDraftMinAge, options.minAge);
    options.maxAge = value(kDraftMaxAge, options.maxAge);
    // A combo without a choice has index -1, which would turn into 65535 in the unsigned 16-bit
    // field, so 0 is the lowest value taken.
    if (const auto* order = Find<QComboBox>(2, QLatin1String(kDraftOrderType)))
        options.orderType = static_cast<uint16_t>(std::max(0, order->currentIndex()));
    return options;
}

// --- League settings, rules and playoffs ---

namespace
{
// The four typical salaries of the settings page, from star down to poor.
constexpr const char* kSalaryNames[4] = {"_SalaryStar%1", "_SalaryGood%1", "_SalaryAverage%1",
                                         "_SalaryPoor%1"};
} // namespace

// Runs once for each league that is set up. The boxes have the league's id in their names, so the
// two leagues get separate boxes at the same places and a box is reused only for its own league.
void StartFictionalDialog::BuildSettingsPage()
{
    QWidget* page = m_pContainers[3];
    CLeague* league = CurrentLeague();
    CRules* rules = DATABASE::GetRules(m_iCurrentRules);
    ReplacePageTitle(
        3, tr("EDIT LEAGUE SETTINGS (%1)").arg(league ? league->GetName().toUpper() : QString(), 0));
    if (!league)
        return;
    const QString l = QString::number(league->GetId());
    const int w = m_pBox->width() - 60;
    const int labelW = w / 2;
    const int fieldX = 5 + w / 2;
    const int fieldW = static_cast<int>((w / 3) * 1.5);
    int y = 20;
    const auto label = [&](const QString& text, int row) { return RowLabel(page, text, 5, row, labelW); };
    // Looks for the box before making one, so a second visit sets the value of the existing box.
    // Range and step are given at creation only.
    const auto spin = [&](const QString& name, int min, int max, int step, int row)
    {
        auto* box = page->findChild<QSpinBox*>(name);
        if (!box)
        {
            box = new QSpinBox(page);
            box->setObjectName(name);
            box->setRange(min, max);
            box->setSingleStep(step);
        }
        return Placed(box, fieldX, row, fieldW);
    };

    label(tr("Trade Frequency (0 - 100, higher -> more trades)"), y);
    spin(QStringLiteral("_TradeFrequency%1").arg(l), 0, 99, 1, y)->setValue(25);
    y += 20;
    AddTitle(page, tr("PLAYER SALARIES"), 5, y, w);
    y += 20;

    // The minor league never pays more than the major league at any level.
    const CLeague* major = DATABASE::GetLeague(m_Settings.majorLeague);
    // The minor league's page reads the major league's contract basis as its upper limit, so the
    // major league's settings page has to be finished first; okReactionSlot() keeps that order.
    const bool capped = major && league != major;
    if (capped)
        NewGame::HoldContractBasisWithin(*league, *major);
    const QString salaryLabels[4] = {tr("Typical Salary (Star)"), tr("Typical Salary (Good)"),
                                     tr("Typical Salary (Average)"), tr("Typical Salary (Poor)")};
    // These slots are in the order of kSalaryNames and of the labels, star to poor; i selects from
    // all of them and from the contract basis, so the order must stay the same.
    void (StartFictionalDialog::*salarySlots[4])() = {
        &StartFictionalDialog::changeSalaryStar, &StartFictionalDialog::changeSalaryGood,
        &StartFictionalDialog::changeSalaryAverage, &StartFictionalDialog::changeSalaryPoor};
    for (int i = 0; i < 4; ++i)
    {
        label(salaryLabels[i], y);
        const QString name = QString::fromLatin1(kSalaryNames[i]).arg(l);
        auto* box = page->findChild<MoneySpinBox*>(name);
        if (!box)
        {
            box = new MoneySpinBox(page);
            box->setObjectName(name);
            box->setRange(10000, 15000000);
            box->setSingleStep(100000);
            box->ShowChosenCurrency();
        }
        // The limit is set before the value, so that the box cannot show more than the major
        // league pays at this level.
        if (capped)
            box->setMaximum(major->m_aiContractBasis[i]);
        box->setValue(league->m_aiContractBasis[i]);
        // Connected after the value is set, so a first filling does not make the boxes correct one
        // another. The unique connection keeps a reused box from calling its slot twice.
        connect(box, &QSpinBox::valueChanged, this, salarySlots[i], Qt::UniqueConnection);
        Placed(box, fieldX, y, fieldW);
        y += 20;
    }

    AddTitle(page, tr("GAME ENGINE SETTINGS"), 5, y, w);
    y += 20;
    const auto real = [&](const QString& text, const QString& name, double value)
    {
        label(text, y);
        auto* box = page->findChild<QDoubleSpinBox*>(name);
        if (!box)
        {
            box = new QDoubleSpinBox(page);
            box->setObjectName(name);
            box->setRange(0.0, 100.0);
            box->setSingleStep(0.01);
            box->setDecimals(2);
        }
        box->setValue(value);
        Placed(box, fieldX, y, fieldW);
        y += 20;
    };
    real(tr("Goals / Game"), QStringLiteral("_GoalsPerGame%1").arg(l), 5.44);
    real(tr("Assists / Goal"), QStringLiteral("_AssistsPerGoal%1").arg(l), 1.72);
    real(tr("Penalties / Game"), QStringLiteral("_PenaltiesPerGame%1").arg(l), 6.64);

    // The schedule follows from the chosen structure: its fields stay hidden.
    y -= 20;
    // The games of the chosen structure are written into the rules first, because the hidden field
    // below reads its value back from them.
    if (rules)
        NewGame::SetSeasonGames(*rules, m_Settings.gamesPerTeam);
    QList<QWidget*> hidden;
    hidden << AddTitle(page, tr("SCHEDULE SETTINGS"), 5, y, w);
    hidden << label(tr("Games per Team"), y);
    // Hidden, yet read by ReadLeagueSettings(), so what is set here is what goes into the
    // settings. The values also pass through the ranges of the boxes: 100 games against division
    // teams would come back as 98.
    QSpinBox* games = spin(QStringLiteral("_RegSeasonGames%1").arg(l), 0, 200, 2, y);
    games->setValue(rules ? rules->GetRegularSeasonGames() : m_Settings.gamesPerTeam);
    hidden << games;
    hidden << label(tr("Games vs. Division Teams"), y);
    QSpinBox* inDivision = spin(QStringLiteral("_GamesInDiv%1").arg(l), 0, 98, 2, y);
    inDivision->setValue(league->m_iGamesVsDivision);
    inDivision->setEnabled(league->GetDivisionCount() > 0);
    hidden << inDivision;
    hidden << label(tr("Games vs. Conference Teams"), y);
    QSpinBox* inConference = spin(QStringLiteral("_GamesInConf%1").arg(l), 0, 98, 2, y);
    inConference->setValue(league->m_iGamesVsConference);
    inConference->setEnabled(league->GetConferenceCount() > 0);
    hidden << inConference;
    hidden << label(tr("Maximum Games per Week"), y);
    QSpinBox* perWeek = spin(QStringLiteral("_GamesPerWeek%1").arg(l), 1, 7, 2, y);
    // The league holds a fractional number and the box a whole one: 3.5 becomes 3, and anything
    // below 1 is raised to the minimum of 1.
    perWeek->setValue(static_cast<int>(league->m_dMaxGamesPerWeek));
    hidden << perWeek;
    for (QWidget* widget : hidden)
        widget->hide();
}

// Finds the salary box of the current league, with level 0 for star down to 3 for poor. It returns
// null for another level, without a league or before the box exists, and the salary slots then do
// nothing.
MoneySpinBox* StartFictionalDialog::SalaryBox(int level) const
{
    const CLeague* league = CurrentLeague();
    if (!league || level < 0 || level > 3)
        return nullptr;
    return Find<MoneySpinBox>(3, QString::fromLatin1(kSalaryNames[level]).arg(league->GetId()));
}

// Together the four slots keep star >= good >= average >= poor. A slot corrects its neighbours,
// and their valueChanged carries the correction on. With 1000000, 800000, 500000 and 300000,
// lowering star to 400000 brings good to 400000 and then average too, while poor stays. It ends
// there because setting an unchanged value sends no signal.
void StartFictionalDialog::changeSalaryStar()
{
    MoneySpinBox* star = SalaryBox(0);
    MoneySpinBox* good = SalaryBox(1);
    if (star && good && good->value() > star->value())
        good->setValue(star->value());
}

// A middle level has to look both ways: lowering it pulls the level below down, and raising it
// pushes the level above up.
void StartFictionalDialog::changeSalaryGood()
{
    MoneySpinBox* star = SalaryBox(0);
    MoneySpinBox* good = SalaryBox(1);
    MoneySpinBox* average = SalaryBox(2);
    if (!star || !good || !average)
        return;
    if (average->value() > good->value())
        average->setValue(good->value());
    if (star->value() < good->value())
        star->setValue(good->value());
}

// Works like changeSalaryGood() one level lower; a change to good goes on from there to star
// through the signal.
void StartFictionalDialog::changeSalaryAverage()
{
    MoneySpinBox* good = SalaryBox(1);
    MoneySpinBox* average = SalaryBox(2);
    MoneySpinBox* poor = SalaryBox(3);
    if (!good || !average || !poor)
        return;
    if (poor->value() > average->value())
        poor->setValue(average->value());
    if (good->value() < average->value())
        good->setValue(average->value());
}

// The lowest level can only push upwards. If poor rises to 600000 over an average of 500000,
// average follows to 600000, and its own slot then checks good.
void StartFictionalDialog::changeSalaryPoor()
{
    MoneySpinBox* average = SalaryBox(2);
    MoneySpinBox* poor = SalaryBox(3);
    if (average && poor && average->value() < poor->value())
        average->setValue(poor->value());
}

// Reads the settings page for the current league, hidden schedule fields included. A missing field
// falls back to the default, to the league's present value or to the games of the chosen
// structure, so the result is complete either way.
FictionalWorldSettings::LeagueSettings StartFictionalDialog::ReadLeagueSettings() const
{
    FictionalWorldSettings::LeagueSettings values;
    const CLeague* league = CurrentLeague();
    if (!league)
        return values;
    const QString l = QString::number(league->GetId());
    const auto whole = [&](const char* name, int fallback)
    {
        const auto* box = Find<QSpinBox>(3, QString::fromLatin1(name).arg(l));
        return box ? box->value() : fallback;
    };
    const auto real = [&](const char* name, double fallback)
    {
        const auto* box = Find<QDoubleSpinBox>(3, QString::fromLatin1(name).arg(l));
        return box ? box->value() : fallback;
    };
    values.tradeFrequency = static_cast<uint16_t>(whole("_TradeFrequency%1", values.tradeFrequency));
    // The salary boxes are spin boxes of a derived class, so the same reader for whole numbers
    // finds them by name.
    for (int i = 0; i < 4; ++i)
        values.salaries[i] = whole(kSalaryNames[i], league->m_aiContractBasis[i]);
    values.goalsPerGame = real("_GoalsPerGame%1", values.goalsPerGame);
    values.assistsPerGoal = real("_AssistsPerGoal%1", values.assistsPerGoal);
    values.penaltiesPerGame = real("_PenaltiesPerGame%1", values.penaltiesPerGame);
    values.gamesPerTeam = static_cast<uint16_t>(whole("_RegSeasonGames%1", m_Settings.gamesPerTeam));
    values.gamesInDivision = static_cast<uint16_t>(whole("_GamesInDiv%1", league->m_iGamesVsDivision));
    values.gamesInConference = static_cast<uint16_t>(whole("_GamesInConf%1", league->m_iGamesVsConference));
    values.gamesPerWeek = whole("_GamesPerWeek%1", static_cast<int>(league->m_dMaxGamesPerWeek));
    return values;
}

// --- The game's name and the new world ---

void StartFictionalDialog::BuildNamePage()
{
    QWidget* page = m_pContainers[6];
    if (auto* name = page->findChild<QLineEdit*>(QLatin1String(kGameName)))
    {
        // createDialog() comes back here after a refused name: the field is emptied and takes the
        // focus for another try.
        name->clear();
        name->setFocus();
        return;
    }
    const int w = m_pBox->width() - 60;
    AddTitle(page, tr("ENTER A NAME FOR THE GAME"), 5, 0, w);
    RowLabel(page, tr("Name"), 5, 20, w / 2);
    auto* name = new QLineEdit(page);
    name->setObjectName(QLatin1String(kGameName));
    Placed(name, 5 + w / 2, 20, static_cast<int>((w / 3) * 1.5));
    name->setFocus();
    // Enter in the field counts as OK. This way does not pass through the OK button, so disabling
    // the button alone would not stop it.
    connect(name, &QLineEdit::returnPressed, this, &StartFictionalDialog::okReactionSlot);
}

// Checks the name, makes the world and acts on the result. Success goes on to the manager set-up,
// a failed graphics folder ends the wizard, and the other failures return to the name page.
void StartFictionalDialog::CreateWorld()
{
    const auto* field = Find<QLineEdit>(6, QLatin1String(kGameName));
    // The name is checked before the world is made, with the message every
    // new game gives.
    NewGameFolder check;
    if (!check.Check(field ? field->text() : QString()))
    {
        // The message comes before createDialog(), which empties the name field.
        ShowError(check.Error());
        createDialog();
        return;
    }
    const NewGameProgress progress = Progress();
    // Set while the world is made, so that OK, Enter in the name field and CANCEL are turned away
    // if they arrive during the progress signals.
    m_bBusy = true;
    if (OkButton())
        OkButton()->setEnabled(false);
    const FictionalGameResult result =
        CreateFictionalGame(field ? field->text() : QString(), m_Settings, progress);
    // Must be cleared before the result is handled: on success createDialog() calls
    // okReactionSlot(), which returns at once while the flag is set, and the manager set-up would
    // not open.
    m_bBusy = false;
    if (OkButton())
        OkButton()->setEnabled(true);
    switch (result)
    {
    case FictionalGameResult::Created:
        // Done before createDialog(), because that call already closes the wizard and opens the
        // manager set-up.
        TakeActingManagerFromWorld();
        m_iPage = 7;
        createDialog();
        return;
    case FictionalGameResult::GraphicsFolderFailed:
        // The world cannot be finished: the wizard ends and the start screen
        // shows again.
        emit CloseProgressBar();
        emit closeDialog();
        ShowError(tr("Could not create graphics folder!"));
        return;
    case FictionalGameResult::InvalidName:
        // Builds its text from the name in the field, so it has to run before createDialog() below
        // clears it.
        ShowError(GameNameRefusal((field ? field->text() : QString()).simplified()));
        break;
    case FictionalGameResult::NameExists:
        ShowError(tr("This game name already exists!"));
        break;
    case FictionalGameResult::GameFolderFailed:
        ShowError(tr("Could not create game folder!"));
        break;
    }
    // Another name may be tried.
    createDialog();
}

// --- Opening and the page flow ---

void StartFictionalDialog::import()
{
    // Turns OK and CANCEL away while the base world is read; the settings cannot be applied before
    // it is complete.
    m_bBusy = true;
    if (OkButton())
        OkButton()->setEnabled(false);
    const NewGameProgress progress = Progress();
    // The import fills setAsideCompetitions, which the wizard owns and the destructor frees if
    // something is left in it.
    const HistoricalImportResult result =
        ImportFictionalBaseSet(FictionalBaseSetFolder(), m_Settings.setAsideCompetitions, progress);
    m_bBusy = false;
    if (OkButton())
        OkButton()->setEnabled(true);
    // Anything but Loaded ends the wizard, and the result selects the message. m_bImported stays
    // false, so the destructor does not try to close a world.
    if (result != HistoricalImportResult::Loaded)
    {
        emit CloseProgressBar();
        emit closeDialog();
        if (result == HistoricalImportResult::OldVersion)
            emit openMessageDialog(tr("Old Database Version!"),
                                   tr("This save is from an old version. Please start a new game."), tr("OK"),
                                   QString(), QString());
        else if (result == HistoricalImportResult::Damaged)
            ShowError(tr("The base world of the fictional league is damaged and cannot be read."));
        else
            ShowError(tr("Invalid Database Version!"));
        return;
    }
    m_bImported = true;
}

void StartFictionalDialog::okReactionSlot()
{
    if (m_bBusy)
        return;
    // The flag as it was on entry. The names page may change it from the check box and therefore
    // asks m_Settings again instead of using this copy.
    const bool minor = m_Settings.minorLeagueFlag;
    // League and rules change together, since the settings page reads both and must not mix the
    // two leagues.
    const auto toMajor = [this]
    {
        m_iCurrentLeague = m_Settings.majorLeague;
        m_iCurrentRules = m_Settings.majorRules;
    };
    const auto toMinor = [this]
    {
        m_iCurrentLeague = m_Settings.minorLeague;
        m_iCurrentRules = m_Settings.minorRules;
    };
    // Taken before a page handler moves to another league, so it tells whose page is being left.
    const bool onMinor = m_iCurrentLeague == m_Settings.minorLeague;
    switch (m_iPage)
    {
    case 0:
        ReadStructure();
        if (!ApplyFictionalStructure(m_Settings))
        {
            emit closeDialog();
            ShowError(tr("The base world holds no leagues to shape."));
            return;
        }
        toMajor();
        m_iPage = 1;
        break;
    case 1:
    {
        const CLeague* league = CurrentLeague();
        const int id = league ? league->GetId() : 0;
        // Names are kept in a place per league id, and 0 and 1 are the ones used. Another id is
        // passed over without storing anything.
        if (id == 0 || id == 1)
        {
            // Checked before anything is stored. On a refusal the function returns without
            // createDialog(), so the page is not built again and the typed names remain.
            const FictionalWorldSettings::LeagueNames names = ReadNames();
            if (const QString refusal = FictionalNamesRefusal(names); !refusal.isEmpty())
                return ShowError(refusal);
            m_Settings.names[id] = names;
            ApplyFictionalNames(m_Settings, id);
        }
        if (auto* box = Find<QCheckBox>(0, QLatin1String(kMinorLeagueBox)))
            m_Settings.minorLeagueFlag = box->isChecked();
        // After the major league the page number stays 1 and createDialog() builds the names page
        // again for the minor league. After the minor league the wizard goes back to the major
        // one, and the draft page comes only if a draft was asked for.
        if (m_Settings.minorLeagueFlag && !onMinor)
            toMinor();
        else
        {
            toMajor();
            m_iPage = m_Settings.amateurDraftFlag ? 2 : 3;
        }
        break;
    }
    case 2:
    {
        const FictionalWorldSettings::DraftOptions draft = ReadDraftOptions();
        if (const QString refusal = FictionalDraftRefusal(draft); !refusal.isEmpty())
        {
            ShowError(refusal);
            return;
        }
        m_Settings.draft = draft;
        ApplyFictionalDraft(m_Settings);
        toMajor();
        m_iPage = 3;
        break;
    }
    case 3:
        if (const CLeague* league = CurrentLeague(); league && (league->GetId() == 0 || league->GetId() == 1))
        {
            // The major league passes here first. Its settings are thus applied before the minor
            // league's page takes its salary limits from the major league.
            m_Settings.leagueSettings[league->GetId()] = ReadLeagueSettings();
            ApplyFictionalLeagueSettings(m_Settings, league->GetId());
        }
        if (minor && !onMinor)
            toMinor();
        else
        {
            toMajor();
            m_iPage = 4;
        }
        break;
    case 4:
        if (const CLeague* league = CurrentLeague(); league && (league->GetId() == 0 || league->GetId() == 1))
        {
            // The check reads the rules out of m_Settings, so the new ones must be stored before
            // it runs. The old ones are kept aside and put back on a refusal, and the page stays
            // as the player left it.
            const FictionalWorldSettings::LeagueRules kept = m_Settings.leagueRules[league->GetId()];
            m_Settings.leagueRules[league->GetId()] = ReadLeagueRules();
            if (const QString refusal = FictionalRulesRefusal(m_Settings, league->GetId()); !refusal.isEmpty())
            {
                m_Settings.leagueRules[league->GetId()] = kept;
                ShowError(refusal);
                return;
            }
            ApplyFictionalRules(m_Settings, league->GetId());
        }
        if (minor && !onMinor)
        {
            toMinor();
            // The playoffs page needs its own index besides league and rules, so it is set
            // whenever the rules page moves on.
            m_iCurrentPlayoffs = m_Settings.minorPlayoffs;
        }
        else
        {
            toMajor();
            m_iCurrentPlayoffs = m_Settings.majorPlayoffs;
            // Without playoffs the wizard skips page 5 for both leagues and goes straight to the
            // game's name.
            m_iPage = m_Settings.playoffsFlag ? 5 : 6;
        }
        break;
    case 5:
        // Applied before the league changes, while m_iCurrentLeague and m_iCurrentPlayoffs still
        // belong to the page being left.
        ApplyPlayoffsPage();
        if (minor && m_iCurrentLeague == m_Settings.majorLeague)
        {
            toMinor();
            m_iCurrentPlayoffs = m_Settings.minorPlayoffs;
        }
        else
            m_iPage = 6;
        break;
    case 6:
        // CreateWorld() calls createDialog() itself where it is needed, hence the return instead
        // of a break, which would build the page a second time.
        CreateWorld();
        return;
    default:
        // Reached with page 7, after the world was made; the wizard closes and the manager set-up
        // takes over.
        close();
        emit openAddManagerDialog();
        return;
    }
    createDialog();
}

void StartFictionalDialog::cancelReactionSlot()
{
    // Not while the base world is read or the world is made; once made, the
    // manager set-up has taken over.
    if (m_bBusy || m_iPage >= kPages)
        return;
    // Only closes the dialog. A base world that was read but not made into a game is closed by the
    // destructor.
    close();
}

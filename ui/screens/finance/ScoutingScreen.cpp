/*
 * Shows the active manager the scouts of his club and lets him direct them, or shows a plain
 * notice for a club he may not direct. Both constructors choose a scout id and then call
 * BuildPage, which builds the table, the notice, the buttons and the menu before the first
 * updateScreen. A click on a row stores the scout in m_iScoutId, and the menu's slots act on that
 * id. Changes to assignments go through ScoutingMoves, after which updateScreen reads the staff
 * anew.
 */
#include "ui/screens/finance/ScoutingScreen.h"

#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "core/transactions/ScoutingMoves.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/ShellState.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/screens/office/OfficeScreenFrame.h"
#include "ui/tables/Header.h"
#include "ui/tables/PersonnelTable.h"
#include "ui/tables/SortMemory.h"
#include "ui/widgets/HeaderLabel.h"

#include <QCursor>
#include <QMenu>
#include <QPushButton>

namespace ScoutingScreenLocal
{
// The staff view of scouts and their assignments.
constexpr int kScoutJobView = 4;

// Takes the first match in the order of g_Personnel; -1 means the club has no scout.
int FirstScoutOf(int team)
{
    for (const CPersonnel* person : g_Personnel)
        if (person && person->m_iTeamId == team && person->m_iRole == CPersonnel::RoleScout)
            return person->m_iId;
    return -1;
}
} // namespace ScoutingScreenLocal

using namespace ScoutingScreenLocal;

ScoutingScreen::ScoutingScreen(QWidget* parent, ClubRef club)
    : FinanceTabScreen(parent, kScreenType, club),
      m_iScoutId(FirstScoutOf(club.club))
{
    BuildPage();
}

// The club is the third value of the entry and the scout the first, as SaveHistoryEntry writes
// them.
ScoutingScreen::ScoutingScreen(const HistoryEntry& entry, QWidget* parent)
    : FinanceTabScreen(parent, kScreenType, ClubRef{entry.GetValue(2).toInt()}),
      m_iScoutId(entry.GetValue(0).toInt())
{
    BuildPage();
}

ScoutingScreen::~ScoutingScreen()
{
    SaveHistoryEntry();
}

void ScoutingScreen::SaveHistoryEntry()
{
    // The middle value is a constant that the constructor does not read, but it keeps the club at
    // index 2.
    PushHistoryEntry(kScreenType, {m_iScoutId, -1, m_iTeamId});
}

void ScoutingScreen::BuildPage()
{
    BuildFrame(TabScouting);
    const int W = LeagueScreenFrame::ScreenWidth();
    const int H = LeagueScreenFrame::ScreenHeight();
    auto* header = new Header(Qt::Horizontal, this);
    header->setObjectName(QStringLiteral("Header"));
    m_pScoutTable = new PersonnelTable(this);
    m_pScoutTable->setObjectName(QStringLiteral("ScoutList"));
    m_pScoutTable->setHeader(header);
    m_pScoutTable->setGeometry(2, 55, W - 4, H - 28 - 55);
    m_pScoutTable->setIconSize(QSize(70, 45));
    m_pScoutTable->EnableCustomSort();
    connect(header, &Header::changeEnter, m_pScoutTable, &PersonnelTable::prepareTooltip);
    connect(m_pScoutTable, &PersonnelTable::BackSlotClicked, this, &ScoutingScreen::BackSlotClicked);
    connect(m_pScoutTable, &PersonnelTable::NextSlotClicked, this, &ScoutingScreen::NextSlotClicked);
    connect(m_pScoutTable, &QTreeWidget::itemClicked, this, &ScoutingScreen::OpenScoutSlot);
    m_pNoInfo = new HeaderLabel(this);
    m_pNoInfo->setObjectName(QStringLiteral("HeaderInfo"));
    m_pNoInfo->setText(tr("NO INFO AVAILABLE"));
    // The notice lies at the top of the table's area, so updateScreen shows one of the two and
    // hides the other.
    m_pNoInfo->setGeometry(2, 55, W - 4, 25);
    m_pNoInfo->hide();
    m_pAssignButton = OfficeScreenFrame::BuildAction(this, tr("AI ASSIGN SCOUTS"), W, 195);
    // Both buttons start disabled; updateScreen enables them once it knows whose club this is.
    m_pAssignButton->setEnabled(false);
    connect(m_pAssignButton, &QPushButton::clicked, this, &ScoutingScreen::AssignScouts);
    m_pClearButton = OfficeScreenFrame::BuildAction(this, tr("CLEAR ASSIGNMENTS"), W - 205, 195);
    m_pClearButton->setEnabled(false);
    connect(m_pClearButton, &QPushButton::clicked, this, &ScoutingScreen::ClearScouts);
    m_pContextMenu = new QMenu(this);
    updateScreen();
}

bool ScoutingScreen::IsOwnClub() const
{
    // The single test of whether the page may act; both the display and ClearJobSlot rely on it.
    return ScoutingMoves::MayDirect(m_pTeam, ActiveManager());
}

void ScoutingScreen::updateScreen()
{
    // The top bar was told of the club when the page was opened.
    StartRefresh(false);
    const bool own = IsOwnClub();
    if (own)
    {
        QList<CPersonnel*> staff;
        // No role is tested here: the table gets the club's whole staff along with the scout view.
        for (CPersonnel* person : g_Personnel)
            if (person && person->m_iTeamId == m_iTeamId)
                staff << person;
        m_pScoutTable->m_PersonnelList = staff;
        m_pScoutTable->m_iViewType = kScoutJobView;
        m_pScoutTable->m_SortColumns = TableSortColumns::None();
        m_pScoutTable->m_SortColumns.m_iIdColumn = kIdColumn;
        // The remembered sorting goes into the header first, because the next call sorts by the
        // section the header reports.
        m_pScoutTable->header()->setSortIndicator(m_Sort.column, m_Sort.ascending ? Qt::AscendingOrder
                                                                                  : Qt::DescendingOrder);
        m_pScoutTable->customSortByColumn(m_pScoutTable->header()->sortIndicatorSection());
        m_pScoutTable->show();
        m_pNoInfo->hide();
    }
    else
    {
        m_pScoutTable->clear();
        m_pScoutTable->hide();
        m_pNoInfo->show();
    }
    // Only the active manager acts on his club's scouts: another human
    // manager's club is not his to run.
    m_pAssignButton->setEnabled(own && m_pTeam->m_bHumanManaged);
    // The ownership test stands first, so m_pTeam is not read on a page he may not direct.
    m_pClearButton->setEnabled(own && m_pTeam->m_bHumanManaged);
}

void ScoutingScreen::OpenScoutSlot(QTreeWidgetItem* item, int button)
{
    // A row without a staff member gives a negative id and the click is ignored.
    const int id = StaffIdOfRow(item, m_usIdColumn);
    if (id < 0)
        return;
    if (button == 0)
    {
        emit openStaffInfoScreen(id);
        return;
    }
    // Must be set before the menu opens, as its slots take no argument and read the scout from
    // here.
    m_iScoutId = id;
    OpenScoutContextMenu();
}

QMenu* ScoutingScreen::BuildScoutContextMenu()
{
    // Clearing deletes the actions the menu owns and their connections with them, so repeated
    // fills don't make one choice fire twice.
    m_pContextMenu->clear();
    connect(m_pContextMenu->addAction(tr("Assign Job")), &QAction::triggered, this,
            &ScoutingScreen::AddNewJobSlot);
    connect(m_pContextMenu->addAction(tr("Clear Job")), &QAction::triggered, this,
            &ScoutingScreen::ClearJobSlot);
    return m_pContextMenu;
}

void ScoutingScreen::OpenScoutContextMenu()
{
    BuildScoutContextMenu()->exec(QCursor::pos());
}

void ScoutingScreen::AddNewJobSlot()
{
    // Only asks for the dialog. The table does not change until updateScreen runs again, which
    // ReloadScoutScreenSlot offers to others.
    emit openAddScoutJobDialog(m_iScoutId);
}

void ScoutingScreen::ClearJobSlot()
{
    // Recall is given the scout alone, without club or manager, so the right to act is tested
    // here. AssignAll and RecallAll receive both.
    if (IsOwnClub())
        ScoutingMoves::Recall(DATABASE::GetPersonnel(m_iScoutId));
    updateScreen();
}

void ScoutingScreen::ReloadScoutScreenSlot()
{
    updateScreen();
}

void ScoutingScreen::AssignScouts()
{
    ScoutingMoves::AssignAll(m_pTeam, ActiveManager());
    updateScreen();
}

void ScoutingScreen::ClearScouts()
{
    ScoutingMoves::RecallAll(m_pTeam, ActiveManager());
    updateScreen();
}

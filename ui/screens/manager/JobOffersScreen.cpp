/*
 * Lists the clubs whose job the acting manager may go for and carries out his choice. updateScreen
 * asks IsJobListed about each club and stores the club's id in a hidden cell of its row. A click
 * reads that id into m_iClub, which the menu's slots then use, so the click has to come first.
 * Applying is passed on by a signal, while a take-over runs here through ManagerJobs under a flag
 * shared by all screens of this type, after which the list is rebuilt.
 */
#include "ui/screens/manager/JobOffersScreen.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/sim/ManagerJobs.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "ui/screens/ScreenHistory.h"
#include "ui/screens/history/HistoryFrame.h"
#include "ui/screens/league/LeagueScreenFrame.h"
#include "ui/tables/Table.h"

#include <QCursor>
#include <QMenu>

namespace JobOffersScreenLocal
{
// The club of the manager's newest career entry; -1 without one.
int LastClub(const CPersonnel& manager)
{
    constexpr int kEntryWidth = 8;
    const int size = manager.m_lHistory.size();
    // The history is a flat list with eight numbers to an entry, the newest at the end, and the
    // club comes first in each. With 24 numbers the newest entry starts at index 16.
    return size >= kEntryWidth ? manager.m_lHistory.at(size - kEntryWidth) : -1;
}

QIcon Icon(const QImage& image)
{
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}

// Set while a take-over runs: its progress lets the window breathe, and a
// second take-over must not start inside the first.
bool s_bTakingOver = false;
} // namespace JobOffersScreenLocal

JobOffersScreen::JobOffersScreen(QWidget* parent) : ManagerTabScreen(parent, kScreenType)
{
    BuildLayout();
}

JobOffersScreen::JobOffersScreen(const HistoryEntry&, QWidget* parent) : ManagerTabScreen(parent, kScreenType)
{
    BuildLayout();
}

JobOffersScreen::~JobOffersScreen()
{
    // Inside a destructor the call reaches this class's own version, not one of a derived class.
    SaveHistoryEntry();
}

void JobOffersScreen::SaveHistoryEntry()
{
    // The entry carries no data, which is why the constructor taking a history entry ignores it
    // and builds the page afresh.
    PushHistoryEntry(kScreenType, {});
}

void JobOffersScreen::BuildLayout()
{
    ManagerScreenFrame::BuildManagerFrame(this, ManagerScreenFrame::TabJobs);
    m_pMenu = new QMenu(this);
    const int w = LeagueScreenFrame::ScreenWidth();
    const int h = LeagueScreenFrame::ScreenHeight();
    m_pTable = LeagueScreenFrame::BuildList(this, QRect(2, 54, w - 4, h - 54 - 28),
                                            QStringLiteral("alternate_row_color"), QSize(70, 15), false);
    m_pTable->m_SortColumns = TableSortColumns::None();
    // The row's id is read from this column, which lies one past the five that are shown (0 to 4).
    m_pTable->m_SortColumns.m_iIdColumn = kTeamColumn;
    connect(m_pTable, &Table::itemClicked, this, &JobOffersScreen::OpenTeamSlot);
    updateScreen();
}

bool JobOffersScreen::IsJobListed(const CPersonnel& manager, const CTeam& team, bool skipLastClub)
{
    if (!team.m_bActive)
        return false;
    const CLeague* league = DATABASE::GetLeague(team.m_iLeagueId);
    if (!league || !league->IsFullyManaged())
        return false;
    // Commissioner mode is decided here, before owner, opening, reputation and last club are
    // looked at, so skipLastClub has no effect in it.
    if (manager.IsCommissionerMode())
        return true;
    return DATABASE::GetPersonnel(team.GetOwnerIndex()) && team.m_bPendingManager &&
           manager.m_iReputation >= league->GetPrestigeLevel() && team.GetManagerIndex() != manager.m_iId &&
           !(skipLastClub && JobOffersScreenLocal::LastClub(manager) == team.m_iId);
}

void JobOffersScreen::updateScreen()
{
    using namespace JobOffersScreenLocal;
    m_pTable->clear();
    m_pTable->setColumnCount(5);
    m_pTable->SetColumns({30, 220, 30, 0, 175},
                         {QString(), tr("TEAM"), QString(), tr("LEAGUE"), tr("OBJECTIVE")});
    for (int column : {1, 3, 4})
        m_pTable->headerItem()->setTextAlignment(column, Qt::AlignLeft);
    const CPersonnel* manager = ActingManager();
    // Without an acting manager the table is left with its headers only, and the empty note is not
    // updated.
    if (!manager)
        return;
    int listed = 0;
    for (CTeam* team : g_Teams)
    {
        if (!team || !IsJobListed(*manager, *team, true))
            continue;
        ++listed;
        // Used without a null check, since IsJobListed has already turned down clubs whose league
        // isn't found.
        const CLeague* league = DATABASE::GetLeague(team->m_iLeagueId);
        auto* row = new TableItem(m_pTable);
        row->setIcon(0, Icon(team->GetLogo()));
        row->setText(1, team->GetFullName(-1));
        row->setIcon(2, Icon(league->GetLogo()));
        row->setText(3, league->GetName());
        row->setText(4, team->GetBoardGoalText());
        row->setText(kTeamColumn, QString::number(team->m_iId));
    }
    m_pTable->sortItems(3, Qt::AscendingOrder);
    HistoryFrame::ShowEmptyNote(m_pTable,
                                tr("No club has a job open for you today. A club that parts with its manager "
                                   "lists the job here; the list is looked at afresh every day."),
                                listed == 0);
}

void JobOffersScreen::OpenTeamSlot(QTreeWidgetItem* item, int button)
{
    if (!item)
        return;
    // Set before either branch, because both the home screen signal and the menu's slots work on
    // this club.
    m_iClub = item->text(kTeamColumn).toInt();
    if (button == 0)
        emit openTeamHomeScreen(false, {m_iClub});
    else
        openContextMenu();
}

void JobOffersScreen::openContextMenu()
{
    // Clearing deletes the menu's own actions along with their connections, so repeated clicks
    // don't pile up entries.
    m_pMenu->clear();
    const CPersonnel* manager = ActingManager();
    if (!manager)
        return;
    // Commissioner mode comes first, so such a manager may take over a club even while he has one.
    // Otherwise a manager with a team gets no menu.
    if (manager->IsCommissionerMode())
        connect(m_pMenu->addAction(tr("Take Over Team")), &QAction::triggered, this,
                &JobOffersScreen::take_over_slot);
    else if (manager->m_iTeamId < 0)
        connect(m_pMenu->addAction(tr("Apply For Job")), &QAction::triggered, this,
                &JobOffersScreen::apply_slot);
    else
        return;
    if (m_bShowMenu)
        m_pMenu->exec(QCursor::pos());
}

void JobOffersScreen::apply_slot()
{
    emit openApplyForJobScreen(false, {m_iClub});
}

void JobOffersScreen::take_over_slot()
{
    CPersonnel* manager = ActingManager();
    CTeam* club = DATABASE::GetTeam(m_iClub);
    // The take-over stands last in the condition, so it runs only when both the manager and the
    // club were found.
    if (!manager || !club || !TakeOverTeam(*this, *manager, *club))
        return;
    emit showClub({club->m_iId});
    // The list and the top bar show the manager's new place at once.
    updateScreen();
    emit UpdateUpperArea();
}

bool JobOffersScreen::TakeOverTeam(ManagerTabScreen& screen, CPersonnel& manager, CTeam& club)
{
    using namespace JobOffersScreenLocal;
    if (s_bTakingOver)
        return false;
    s_bTakingOver = true;
    // The club's manager and head coach go, the club he leaves hires, he signs
    // for five years and the news is filed.
    ManagerJobs::Progress progress;
    // Both callbacks hold the screen by reference, so it has to outlive the take-over.
    progress.open = [&screen](int steps) { emit screen.openProgressDialog(steps); };
    progress.step = [&screen](int step)
    { emit screen.updateProgressDialog(step, tr("Create Scouting Reports")); };
    const bool taken = ManagerJobs::TakeOver(manager, club, progress);
    if (taken)
        emit screen.closeProgressDialog();
    // Cleared whether or not the take-over succeeded; left set, it would refuse every later one.
    s_bTakingOver = false;
    return taken;
}

/*
 * Lists the human managers and acts on the one clicked: a click in any column but the first opens
 * a menu that hands him back to the computer or gives him a club. The clicked row is turned into a
 * personnel record kept in m_pSelected, which the menu and its slots work on, so a slot must cope
 * with it being null. ManagerJobs does the actual moves and also decides which menu entries are
 * enabled. After each action the list is refilled from the records instead of being patched.
 */
#include "ui/dialogs/AddRemoveGmDialog.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/sim/ManagerJobs.h"
#include "core/sortkeys/LeagueSortKeys.h"
#include "core/sortkeys/TeamSortKeys.h"
#include "core/team/CTeam.h"
#include "ui/dialogs/SelectGmDialog.h"
#include "ui/tables/Header.h"
#include "ui/tables/Table.h"
#include "ui/widgets/ContextMenu.h"

#include <QCursor>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <algorithm>

namespace AddRemoveGmDialogLocal
{
// The hand-over from row to record: this column's text is the personnel index, so it must stay in
// step with the columns SelectGmDialog fills.
constexpr int kIndexColumn = 2;

// Qt menus take a single "&" as a shortcut mark and swallow it; doubled, "Smith & Co" is sent as
// "Smith && Co" and shown as written.
QString MenuText(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

// A missing logo becomes an empty icon, so no null pixmap is made from it.
QIcon Icon(const QImage& image)
{
    return image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image));
}
} // namespace AddRemoveGmDialogLocal

AddRemoveGmDialog::AddRemoveGmDialog(QWidget* parent, int width, int height, const QString& title,
                                     const QString& displayText, const QString& okButton,
                                     const QString& cancelButton, const QString& helpButton)
    : BaseDialog(parent, width, height, title, displayText, okButton, cancelButton, helpButton)
{
    m_pContextMenu = new ContextMenu(this);
    m_pList = new Table(m_pBox);
    SelectGmDialog::SetUpManagerList(m_pList, new Header(Qt::Horizontal, this));
    m_pList->setGeometry(30, 65, width - 65, 300);
    connect(m_pList, &QTreeWidget::itemClicked, this, &AddRemoveGmDialog::OpenManagerSlot);

    auto* add = new QPushButton(tr("ADD MANAGER"), m_pBox);
    add->setObjectName(QStringLiteral("dialog_button_ok"));
    add->setGeometry(25, height - 58, 150, 33);
    connect(add, &QPushButton::clicked, this, &AddRemoveGmDialog::AddManagerSlot);
    auto* closeButton = new QPushButton(tr("CLOSE"), m_pBox);
    closeButton->setObjectName(QStringLiteral("dialog_button_ok"));
    closeButton->setGeometry(width - 135, height - 58, 110, 33);
    connect(closeButton, &QPushButton::clicked, this, &AddRemoveGmDialog::CloseDialogSlot);
    updateDialog();
}

void AddRemoveGmDialog::updateDialog()
{
    SelectGmDialog::FillManagerList(m_pList);
}

void AddRemoveGmDialog::OpenManagerSlot(QTreeWidgetItem* item, int column)
{
    if (!item)
        return;
    // The record is kept, not the row, because refilling the list replaces the rows.
    m_pSelected = DATABASE::GetPersonnel(item->text(AddRemoveGmDialogLocal::kIndexColumn).toInt());
    if (column == 0)
        updateDialog();
    else
        openContextMenu();
}

QString AddRemoveGmDialog::RemoveRefusal(const CPersonnel& manager)
{
    return ManagerJobs::CheckHandOver(manager, ActingManagerId());
}

void AddRemoveGmDialog::openContextMenu(bool show)
{
    // Cleared before the check, so that with nobody selected the menu is left empty and not filled
    // for an earlier manager.
    m_pContextMenu->clear();
    if (!m_pSelected)
        return;
    QAction* remove = m_pContextMenu->addAction(
        tr("Remove %1").arg(AddRemoveGmDialogLocal::MenuText(m_pSelected->GetFullName())), this,
        &AddRemoveGmDialog::SetGmToAISlot);
    // The entry stays visible but disabled, with the reason as its tooltip; an empty reason means
    // he can be removed.
    const QString refusal = RemoveRefusal(*m_pSelected);
    remove->setEnabled(refusal.isEmpty());
    remove->setToolTip(refusal);

    QMenu* teams = m_pContextMenu->addMenu(tr("Select Team"));
    // One connection serves the whole tree, since QMenu also reports actions triggered in its
    // submenus. ChangeTeam tells the clubs apart by the index stored in each action's data.
    connect(teams, &QMenu::triggered, this, &AddRemoveGmDialog::ChangeTeam);
    teams->addAction(tr("Start Unemployed"))->setData(-1);
    teams->addSeparator();
    QList<CLeague*> leagues;
    for (CLeague* league : g_Leagues)
        if (league && league->IsActive() && league->IsFullyManaged())
            leagues.append(league);
    // Only the local list of pointers is sorted; the order of the global records, which indexes
    // refer to, is untouched.
    std::stable_sort(leagues.begin(), leagues.end(), CompareLeagueName);
    for (const CLeague* league : leagues)
    {
        QMenu* sub = teams->addMenu(AddRemoveGmDialogLocal::Icon(league->GetLogo()),
                                    AddRemoveGmDialogLocal::MenuText(league->GetName()));
        QList<CTeam*> clubs;
        for (CTeam* team : g_Teams)
            if (team && team->m_iLeagueId == league->GetId())
                clubs.append(team);
        std::stable_sort(clubs.begin(), clubs.end(), CompareTeamFullName);
        for (const CTeam* team : clubs)
        {
            QAction* action = sub->addAction(AddRemoveGmDialogLocal::Icon(team->GetLogo()),
                                             AddRemoveGmDialogLocal::MenuText(team->GetFullName(-1)));
            action->setData(team->m_iId);
            // A club another human manager runs is not to be had.
            action->setEnabled(ManagerJobs::CheckTakeOver(*m_pSelected, *team).isEmpty());
        }
    }
    if (show)
        m_pContextMenu->popup(QCursor::pos());
}

void AddRemoveGmDialog::SetGmToAISlot()
{
    // Uses the same acting manager as RemoveRefusal, so the move is judged as the menu showed it.
    if (m_pSelected)
        ManagerJobs::HandOver(*m_pSelected, ActingManagerId());
    updateDialog();
}

void AddRemoveGmDialog::ChangeTeam(QAction* action)
{
    if (!action || !m_pSelected)
        return;
    if (CTeam* team = DATABASE::GetTeam(action->data().toInt()))
    {
        // The callbacks turn the progress of the scouting reports into this dialog's signals, so
        // ManagerJobs needs to know nothing of the progress bar.
        ManagerJobs::Progress progress;
        progress.open = [this](int max) { emit OpenProgressBar(max); };
        progress.step = [this](int step) { emit UpdateProgressBar(step, tr("Create Scouting Reports")); };
        if (ManagerJobs::TakeOver(*m_pSelected, *team, progress))
            emit CloseProgressBar();
    }
    updateDialog();
}

void AddRemoveGmDialog::AddManagerSlot()
{
    // The new manager becomes the selected one at once, without a click on his row.
    m_pSelected = &ManagerJobs::Join();
    updateDialog();
}

void AddRemoveGmDialog::CloseDialogSlot()
{
    close();
}

// Nothing waits for a confirmation here: each action takes effect when it is chosen.
void AddRemoveGmDialog::okReactionSlot() {}

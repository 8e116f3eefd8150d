#include "ui/dialogs/AddRemoveGmDialog.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/league/CLeague.h"
#include "core/people/CPersonnel.h"
#include "core/sim/NewGameFinish.h"
#include "core/sortkeys/LeagueSortKeys.h"
#include "core/sortkeys/TeamSortKeys.h"
#include "core/team/CTeam.h"
#include "core/transactions/StaffJobs.h"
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
constexpr int kIndexColumn = 2;

QString MenuText(QString text)
{
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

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
    m_pSelected = DATABASE::GetPersonnel(item->text(AddRemoveGmDialogLocal::kIndexColumn).toInt());
    if (column == 0)
        updateDialog();
    else
        openContextMenu();
}

QString AddRemoveGmDialog::RemoveRefusal(const CPersonnel& manager)
{
    if (manager.m_iId == ActingManagerId())
        return tr("The active manager cannot be removed.");
    int humans = 0;
    for (const CPersonnel* person : g_Personnel)
        humans += person && person->m_bHumanManager;
    if (manager.m_bHumanManager && humans < 2)
        return tr("The game needs at least one human manager.");
    return QString();
}

void AddRemoveGmDialog::openContextMenu(bool show)
{
    m_pContextMenu->clear();
    if (!m_pSelected)
        return;
    QAction* remove = m_pContextMenu->addAction(
        tr("Remove %1").arg(AddRemoveGmDialogLocal::MenuText(m_pSelected->GetFullName())), this,
        &AddRemoveGmDialog::SetGmToAISlot);
    const QString refusal = RemoveRefusal(*m_pSelected);
    remove->setEnabled(refusal.isEmpty());
    remove->setToolTip(refusal);

    QMenu* teams = m_pContextMenu->addMenu(tr("Select Team"));
    connect(teams, &QMenu::triggered, this, &AddRemoveGmDialog::ChangeTeam);
    teams->addAction(tr("Start Unemployed"))->setData(-1);
    teams->addSeparator();
    QList<CLeague*> leagues;
    for (CLeague* league : g_Leagues)
        if (league && league->IsActive() && league->IsFullyManaged())
            leagues.append(league);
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
            action->setEnabled(!NewGame::HasOtherHumanManager(*team, m_pSelected));
        }
    }
    if (show)
        m_pContextMenu->popup(QCursor::pos());
}

void AddRemoveGmDialog::SetGmToAISlot()
{
    if (!m_pSelected || !RemoveRefusal(*m_pSelected).isEmpty())
        return;
    m_pSelected->m_bHumanManager = false;
    m_pSelected->m_bUsePassword = false;
    m_pSelected->SetPassword(QString());
    g_HumanManagers.removeAll(m_pSelected);
    StaffJobs::LeaveTeam(*m_pSelected);
    updateDialog();
}

void AddRemoveGmDialog::ChangeTeam(QAction* action)
{
    if (!action || !m_pSelected)
        return;
    CTeam* team = DATABASE::GetTeam(action->data().toInt());
    if (team && team->m_iId != m_pSelected->m_iTeamId && !NewGame::HasOtherHumanManager(*team, m_pSelected))
    {
        StaffJobs::TakeOverRunningTeam(*m_pSelected, team);
        NewGame::Progress progress;
        progress.open = [this](int max) { emit OpenProgressBar(max); };
        progress.update = [this](int step, const QString& text) { emit UpdateProgressBar(step, text); };
        progress.close = [this] { emit CloseProgressBar(); };
        NewGame::ScoutLeagueForNewManager(*team, progress);
    }
    updateDialog();
}

void AddRemoveGmDialog::AddManagerSlot()
{
    CPersonnel* manager = NewGame::AppendHumanManager();
    manager->m_iRole = CPersonnel::RoleManagerCoach;
    manager->m_bOwnLineups = manager->m_bOwnRosterMoves = manager->m_bOwnTransactions = true;
    manager->m_bOwnTrades = manager->m_bOwnTactics = true;
    manager->SetBirthDate(1980, 1, 1);
    if (!g_HumanManagers.contains(manager))
        g_HumanManagers.append(manager);
    m_pSelected = manager;
    updateDialog();
}

void AddRemoveGmDialog::CloseDialogSlot()
{
    close();
}

void AddRemoveGmDialog::okReactionSlot() {}

/*
 * Lists the human managers and makes the chosen one the acting manager. A click on a row sets
 * m_pSelected, and updateDialog then decides from him and the typed password whether OK is
 * enabled; each change of the password text runs the same check again. OK sets the acting manager
 * first and then signals the screens to follow him. The two static list methods depend on no
 * dialog instance, so another dialog can build the same list.
 */
#include "ui/dialogs/SelectGmDialog.h"

#include "core/database/ActingManager.h"
#include "core/database/DATABASE.h"
#include "core/database/GlobalState.h"
#include "core/database/RecordLists.h"
#include "core/people/CPersonnel.h"
#include "core/team/CTeam.h"
#include "ui/tables/Header.h"
#include "ui/tables/Table.h"
#include "ui/widgets/HeaderLabel.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace SelectGmDialogLocal
{
// FillManagerList writes the staff index into this hidden column and OpenManagerSlot reads it
// back, so both must use the same number.
constexpr int kIndexColumn = 2;
} // namespace SelectGmDialogLocal

// Sorting is off, so the rows keep the order in which FillManagerList adds them.
void SelectGmDialog::SetUpManagerList(Table* list, Header* header)
{
    list->setHeader(header);
    list->setUniformRowHeights(true);
    list->setIconSize(QSize(70, 15));
    list->setSortingEnabled(false);
}

// Clears the list first, so it can be called again without doubling rows.
void SelectGmDialog::FillManagerList(Table* list)
{
    list->clear();
    list->setColumnCount(3);
    list->SetColumns({-200, 200, 1}, {tr("NAME"), tr("TEAM"), QString()});
    list->setColumnHidden(SelectGmDialogLocal::kIndexColumn, true);
    for (int section = 0; section < 7 && section < list->columnCount(); ++section)
        list->headerItem()->setTextAlignment(section, Qt::AlignLeft | Qt::AlignVCenter);
    for (const CPersonnel* manager : g_Personnel)
    {
        // Empty slots and staff who are not human managers are skipped, so a row's position says
        // nothing about the staff index. That is why the index is stored in the row itself.
        if (!manager || !manager->m_bHumanManager)
            continue;
        const CTeam* team = DATABASE::GetTeam(manager->m_iTeamId);
        auto* row = new TableItem(list);
        row->setText(0, manager->GetFullName());
        // A manager whose team is not found is still listed, with "-" as his club.
        row->setText(1, team ? team->GetFullName(-1) : QStringLiteral("-"));
        row->setText(SelectGmDialogLocal::kIndexColumn, QString::number(manager->m_iId));
        row->setTextAlignment(0, Qt::AlignLeft | Qt::AlignVCenter);
        row->setTextAlignment(1, Qt::AlignLeft | Qt::AlignVCenter);
    }
}

SelectGmDialog::SelectGmDialog(QWidget* parent, int width, int height, const QString& title,
                               const QString& displayText, const QString& okButton,
                               const QString& cancelButton, const QString& helpButton)
    : BaseDialog(parent, width, height, title, displayText, okButton, cancelButton, helpButton)
{
    // All widths derive from w. With a width of 565, w is 500: the label runs from 32 to 232, the
    // field from 232 to 529, and the list above ends at 530.
    const int w = width - 65;
    m_pList = new Table(m_pBox);
    SetUpManagerList(m_pList, new Header(Qt::Horizontal, this));
    m_pList->setGeometry(30, 65, w, 300);
    connect(m_pList, &QTreeWidget::itemClicked, this, &SelectGmDialog::OpenManagerSlot);
    FillManagerList(m_pList);

    auto* info = new QLabel(m_pBox);
    info->setObjectName(QStringLiteral("info"));
    info->setGeometry(30, 385, w, 60);
    auto* heading = new HeaderLabel(m_pBox);
    heading->setText(tr("PASSWORD"));
    heading->setGeometry(30, 385, w, 20);
    m_pPasswordLabel = new QLabel(m_pBox);
    m_pPasswordLabel->setObjectName(QStringLiteral("entry_label"));
    m_pPasswordLabel->setTextFormat(Qt::PlainText);
    m_pPasswordLabel->setGeometry(32, 405, static_cast<int>(w * 0.4), 20);
    m_pPassword = new QLineEdit(m_pBox);
    m_pPassword->setObjectName(QStringLiteral("_Password"));
    m_pPassword->setGeometry(30 + static_cast<int>(w * 0.4) + 2, 405, static_cast<int>(w * 0.6 - 3), 20);
    m_pPassword->setEchoMode(QLineEdit::Password);
    connect(m_pPassword, &QLineEdit::textChanged, this, &SelectGmDialog::updateDialog);
    // A password typed in full (Return, or the field left) that is not the
    // manager's is said so below the field; typing again clears the line.
    m_pPasswordRefusal = new QLabel(m_pBox);
    m_pPasswordRefusal->setObjectName(QStringLiteral("password_refusal"));
    m_pPasswordRefusal->setTextFormat(Qt::PlainText);
    m_pPasswordRefusal->setWordWrap(true);
    m_pPasswordRefusal->setGeometry(32, 428, w - 2, 20);
    m_pPasswordRefusal->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pPasswordRefusal->setStyleSheet(QStringLiteral("QLabel { color : red; }"));
    m_pPasswordRefusal->hide();
    connect(m_pPassword, &QLineEdit::editingFinished, this, &SelectGmDialog::ShowPasswordRefusal);
    m_bOkAllowed = false;
    // Must come after all widgets are created, because updateDialog uses the password label, the
    // field and the refusal line without a null check.
    updateDialog();
}

// Only a click in the name column selects; a click on the club leaves the selection as it was. A
// password already typed is kept and checked against the new manager at once by updateDialog.
void SelectGmDialog::OpenManagerSlot(QTreeWidgetItem* item, int column)
{
    if (!item || column != 0)
        return;
    m_pSelected = DATABASE::GetPersonnel(item->text(SelectGmDialogLocal::kIndexColumn).toInt());
    updateDialog();
}

void SelectGmDialog::ShowPasswordRefusal()
{
    // An empty field is not called wrong, so leaving it untouched shows nothing. Managers without
    // a password are never refused.
    const bool refused = m_pSelected && m_pSelected->m_bUsePassword && !m_pPassword->text().isEmpty() &&
                         !m_pSelected->CheckPassword(m_pPassword->text());
    m_pPasswordRefusal->setText(
        refused ? tr("Wrong password for %1: it is typed exactly as it was set, letter case included.")
                      .arg(m_pSelected->GetFullName())
                : QString());
    m_pPasswordRefusal->setVisible(refused);
}

// Runs after each selection and each change of the password text. It hides the refusal first,
// since that line belongs to the earlier input; ShowPasswordRefusal brings it back when editing
// ends.
void SelectGmDialog::updateDialog()
{
    m_pPasswordRefusal->hide();
    if (m_pSelected && !m_pSelected->m_bUsePassword)
    {
        m_bOkAllowed = true;
        m_pPassword->setEnabled(false);
    }
    else if (m_pSelected)
    {
        m_pPassword->setEnabled(true);
        // Compared exactly, letter case included.
        m_bOkAllowed = m_pSelected->CheckPassword(m_pPassword->text());
    }
    m_pPasswordLabel->setText(m_pSelected ? tr("%1 Password").arg(m_pSelected->GetFullName())
                                          : tr("Password"));
    if (OkButton())
        OkButton()->setEnabled(m_bOkAllowed);
}

void SelectGmDialog::okReactionSlot()
{
    // The condition is tested again here, so the slot does nothing without an allowed selection
    // even if it is called by another way than the button.
    if (!m_pSelected || !m_bOkAllowed)
        return;
    const int index = m_pSelected->m_iId;
    // Set before the signals below, so that slots they call directly already find the new acting
    // manager.
    SetActingManager(static_cast<uint16_t>(index));
    // His club and its league come into view.
    if (const CTeam* team = DATABASE::GetTeam(m_pSelected->m_iTeamId))
    {
        emit showClub({team->m_iId});
        emit showLeague({team->m_iLeagueId});
    }
    emit UpdateUpperAreaInfo(-1, -1, -1, -1, index);
    emit updateUpperAreaButtons();
    emit updateMainScreen();
    emit closeDialog();
}

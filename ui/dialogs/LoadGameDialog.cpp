/*
 * Lists the saved games of the global list and lets the player load or delete one. FillList builds
 * the rows and SelectSave marks one; loading and deleting then work on SelectedEntry, which maps
 * the marked row back to its entry. Rows only borrow their entries, so the global list must keep
 * them alive while the dialog shows them. Loading is handed on as a signal with the folder name,
 * while deleting happens here, and only for folders that DeletableFolder accepts.
 */
#include "ui/dialogs/LoadGameDialog.h"

#include "core/database/CSavedGameList.h"
#include "core/database/DATABASE.h"
#include "core/database/FileNames.h"
#include "core/database/GlobalState.h"
#include "core/database/Log.h"
#include "core/helper/CHelper.h"
#include "ui/tables/Table.h"
#include "ui/widgets/ReadableColour.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>

namespace LoadGameDialogLocal
{
// Both lie past the three columns that are shown: one carries the entry's pointer, the other the
// row's number as text.
constexpr int kEntryColumn = 3;
constexpr int kRowColumn = 4;
const QColor kMarked(147, 15, 15);
// The marked row's ground: light, so that its red reads on the skin's dark list.
const QColor kMarkedGround(232, 232, 232);
// A game whose folder is not as its save left it stands out, in grey.
const QColor kDamaged(128, 128, 128);
} // namespace LoadGameDialogLocal

using namespace LoadGameDialogLocal;

namespace
{
// Gives null for a null item and for one without a stored pointer, so callers can pass on whatever
// topLevelItem returned.
CSavedGameEntry* EntryOf(const QTreeWidgetItem* item)
{
    return item ? static_cast<CSavedGameEntry*>(item->data(kEntryColumn, Qt::UserRole).value<void*>())
                : nullptr;
}
} // namespace

LoadGameDialog::LoadGameDialog(QWidget* parent, int width, int height, const QString& title,
                               const QString& displayText, const QString& okButton,
                               const QString& cancelButton, const QString& helpButton)
    : BaseDialog(parent, width, height, title, displayText, okButton, cancelButton, helpButton)
{
    // A width of 600 gives 600 / 4.3 * 3, cut to 418, so the details beside the list start at 25 +
    // 418 + 5 = 448.
    const int listWidth = static_cast<int>(width / 4.3 * 3);
    m_pList = new Table(m_pBox);
    m_pList->setGeometry(25, 70, listWidth, height - 150);
    m_pList->setUniformRowHeights(true);
    // The number stored in a row has to stay its index in the list, because the marked row is
    // looked up by it. Sorting would break that.
    m_pList->setSortingEnabled(false);
    connect(m_pList, &QTreeWidget::itemClicked, this, &LoadGameDialog::SelectSave);

    const int x = 25 + listWidth + 5;
    auto* league = new QLabel(m_pBox);
    league->setObjectName(QStringLiteral("_League"));
    league->setTextFormat(Qt::PlainText);
    league->setGeometry(x, 200, 150, 20);
    auto* date = new QLabel(m_pBox);
    date->setObjectName(QStringLiteral("_Date"));
    date->setGeometry(x, 220, 150, 20);
    auto* damage = new QLabel(m_pBox);
    damage->setObjectName(QStringLiteral("_Damage"));
    damage->setTextFormat(Qt::PlainText);
    damage->setWordWrap(true);
    damage->setGeometry(x, 245, 150, 80);

    auto* remove = new QPushButton(tr("DELETE"), m_pBox);
    remove->setObjectName(QStringLiteral("dialog_button_delete"));
    remove->setGeometry(20, height - 58, 97, 33);
    connect(remove, &QPushButton::clicked, this, &LoadGameDialog::deleteButtonClickedSlot);

    // Comes last because it reaches the labels and buttons by object name; run earlier, it would
    // find none, and a preselected game would show no details.
    FillList();
}

// Clearing deletes the old items, so the choice is reset along with them. The method can be run
// again at any time, as it is after a deletion.
void LoadGameDialog::FillList()
{
    m_pList->clear();
    m_pList->setColumnCount(3);
    m_pList->SetColumns({100, -130, 100}, {tr("Game"), tr("League"), tr("Date")});
    m_usRows = 0;
    m_iSelected = -1;
    m_iSelectedRow = -1;
    int preselect = -1;
    for (int i = 0; g_pSavedGames && i < g_pSavedGames->size(); ++i)
    {
        CSavedGameEntry* entry = g_pSavedGames->at(i);
        // Skipped entries take no row number, so a row is not an index into the global list: with
        // the second of three entries missing, the third becomes row 1.
        if (!entry || entry->m_bMissing || entry->m_sGameName.isEmpty())
            continue;
        auto* item = new TableItem(m_pList);
        item->setText(0, entry->m_sGameName);
        item->setText(1, entry->m_sLeagueName);
        item->setText(2, entry->m_dGameDate.isValid()
                             ? HelperOrDefault().GetDateTextNumeric(entry->m_dGameDate)
                             : QString());
        if (!entry->m_sDamage.isEmpty())
        {
            // The row says it at a glance; the reason is a hover away and
            // beside the list once the row is chosen.
            item->setText(1, tr("(damaged) %1").arg(entry->m_sLeagueName));
            for (int column = 0; column < 3; ++column)
            {
                item->setToolTip(column, entry->m_sDamage);
                item->setForeground(column, ReadableColour::OnRows(kDamaged, m_pList));
            }
        }
        item->setData(kEntryColumn, Qt::UserRole, QVariant::fromValue(static_cast<void*>(entry)));
        item->setText(kRowColumn, QString::number(m_usRows));
        entry->m_iEntryId = m_usRows;
        // The first preselected entry wins; later ones are ignored.
        if (entry->m_bPreselect && preselect < 0)
            preselect = m_usRows;
        ++m_usRows;
    }
    if (preselect >= 0)
        SelectSave(m_pList->topLevelItem(preselect), 0);
    UpdateButtons();
}

void LoadGameDialog::UpdateButtons()
{
    const bool chosen = m_iSelected != -1;
    if (auto* ok = findChild<QPushButton*>(QStringLiteral("dialog_button_ok")))
        ok->setEnabled(chosen);
    if (auto* remove = findChild<QPushButton*>(QStringLiteral("dialog_button_delete")))
        remove->setEnabled(chosen);
}

// Repaints every row and not just the old and the new one, so no earlier mark has to be
// remembered. A null item counts as row 0. The mark's red goes before the grey of a damaged game,
// which returns once another row is chosen.
void LoadGameDialog::SelectSave(QTreeWidgetItem* item, int)
{
    m_iSelected = 0;
    m_iSelectedRow = item ? item->text(kRowColumn).toInt() : 0;
    for (int row = 0; row < m_pList->topLevelItemCount(); ++row)
    {
        QTreeWidgetItem* each = m_pList->topLevelItem(row);
        const CSavedGameEntry* entry = EntryOf(each);
        const bool damaged = entry && !entry->m_sDamage.isEmpty();
        // The rows not marked go back to the list's own colour, which the skin
        // sets: a fixed dark one is lost on a dark list.
        for (int column = 0; column < 3; ++column)
        {
            if (row == m_iSelectedRow || damaged)
                each->setForeground(
                    column, row == m_iSelectedRow ? kMarked : ReadableColour::OnRows(kDamaged, m_pList));
            else
                each->setData(column, Qt::ForegroundRole, QVariant());
            if (row == m_iSelectedRow)
                each->setBackground(column, kMarkedGround);
            else
                each->setData(column, Qt::BackgroundRole, QVariant());
        }
    }
    const QTreeWidgetItem* selected = m_pList->topLevelItem(m_iSelectedRow);
    if (auto* league = findChild<QLabel*>(QStringLiteral("_League")))
        league->setText(EntryOf(selected) ? EntryOf(selected)->m_sLeagueName : QString());
    if (auto* date = findChild<QLabel*>(QStringLiteral("_Date")))
        date->setText(selected ? selected->text(2) : QString());
    if (auto* damage = findChild<QLabel*>(QStringLiteral("_Damage")))
        damage->setText(EntryOf(selected) ? EntryOf(selected)->m_sDamage : QString());
    UpdateButtons();
}

// An index outside the list yields a null item and so a null entry; callers have to test the
// result even after a choice was made.
CSavedGameEntry* LoadGameDialog::SelectedEntry() const
{
    if (m_iSelected == -1)
        return nullptr;
    return EntryOf(m_pList->topLevelItem(m_iSelectedRow));
}

void LoadGameDialog::okReactionSlot()
{
    const CSavedGameEntry* entry = SelectedEntry();
    if (!entry)
        return;
    // Copied before closing, so that the signal does not depend on the entry or the list any more.
    const QString folder = entry->m_sFolderName;
    close();
    emit LoadGame(folder);
}

void LoadGameDialog::cancelReactionSlot()
{
    close();
}

void LoadGameDialog::deleteButtonClickedSlot()
{
    // Nothing chosen, nothing to ask about: the player is told why.
    if (!SelectedEntry())
    {
        emit openMessageDialog(tr("Delete Game"),
                               m_usRows == 0 ? tr("There is no saved game to delete.")
                                             : tr("Choose the saved game to delete first."),
                               QStringLiteral("OK"), QString(), QString());
        return;
    }
    // Nothing is removed yet: deleteButtonSlot does that, and it reads the selection afresh.
    emit openQuestionDialog(11);
}

// The name is tested first and the disk second. Anything the file-name rules would change is
// refused, as is a bare ".lg", before a path is built from it. The result is the canonical path,
// which deleteSaveSlot then removes.
QString LoadGameDialog::DeletableFolder(const QString& folderName)
{
    const QString saves = g_FolderList.value(DMPT_SAVES);
    if (saves.isEmpty() || folderName.isEmpty() || SanitizeFileName(folderName) != folderName ||
        !folderName.endsWith(QStringLiteral(".lg")) || folderName == QStringLiteral(".lg"))
        return QString();
    const QFileInfo folder(saves + QLatin1Char('/') + folderName);
    if (folder.isSymLink() || !folder.isDir())
        return QString();
    const QString canonical = folder.canonicalFilePath();
    // With links resolved on both sides, the folder's parent must be the saves folder itself; a
    // folder deeper down or elsewhere fails.
    if (QFileInfo(canonical).dir().canonicalPath() != QFileInfo(saves).canonicalFilePath())
        return QString();
    if (g_pDatabase && g_pDatabase->IsGameOpen())
    {
        const QString open = QFileInfo(g_pDatabase->GameFolderPath()).canonicalFilePath();
        // Canonical paths are compared, so the open game is recognised even if its path is spelled
        // differently.
        if (!open.isEmpty() && open == canonical)
            return QString();
    }
    return canonical;
}

void LoadGameDialog::deleteButtonSlot()
{
    CSavedGameEntry* entry = SelectedEntry();
    if (!entry)
        return;
    const QString name = entry->m_sFolderName;
    const bool plainName =
        !name.isEmpty() && SanitizeFileName(name) == name && name.endsWith(QStringLiteral(".lg"));
    // This separates a folder that is gone from one that is refused, as DeletableFolder returns an
    // empty string for both.
    const bool exists =
        plainName && QFileInfo::exists(g_FolderList.value(DMPT_SAVES) + QLatin1Char('/') + name);
    // A folder that is already gone only leaves its row; any other that may
    // not be deleted stays, with its row.
    if (!plainName || (exists && DeletableFolder(name).isEmpty()))
    {
        LogLine(QStringLiteral("LoadGameDialog - refused to delete \"%1\"").arg(name));
        emit openMessageDialog(tr("Error!"), tr("This saved game cannot be deleted."), QStringLiteral("OK"),
                               QString(), QString());
        return;
    }
    if (exists)
        deleteSaveSlot(name);
    // FillList skips missing entries, so the flag takes the row away while the entry itself stays
    // in the global list.
    entry->m_bMissing = true;
    FillList();
}

void LoadGameDialog::deleteSaveSlot(QString saveDir)
{
    // Checked again here because the slot is public and can be called with any name, not only from
    // deleteButtonSlot.
    const QString folder = DeletableFolder(saveDir);
    if (folder.isEmpty())
        return;
    // Removal may stop partway; a failure is only logged, and the caller gets no result.
    if (!QDir(folder).removeRecursively())
        LogLine(QStringLiteral("LoadGameDialog - \"%1\" could not be removed whole").arg(folder));
}
